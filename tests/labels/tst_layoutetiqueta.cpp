// The label layout list on the embedded database, used as a user would: the
// company and situation choices, the columns, the commands and their edge
// cases, new, changed and deleted layouts through the editor, and the copy.
#include "U_LayoutEtiqueta.h"

#include "C_FiltroGlobal2.h"
#include "U_Listagem5.h"

#include "LookupComboBox.h"
#include "RadioGroup.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "codeeditor.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "handlerdispatch.h"
#include "query.h"
#include "reportpreview.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QRadioButton>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

// The list, whose copy command runs `copia` instead of the dialog when set.
class ListaLayouts : public TF_LayoutEtiqueta
{
public:
    // The list stores a reference to the caller's std::function, not a copy. It is given the
    // member copiaSimulada, so that member must outlive the list. This is why cleanup destroys the
    // list before it clears copiaSimulada.
    explicit ListaLayouts(const std::function<void(const OrigemCopia &)> &copia) : m_copia(copia) {}
    void CopiaLayout(const OrigemCopia &origem) override
    {
        // When the function is empty, the command falls through to the real copy dialog.
        if (m_copia)
            m_copia(origem);
        else
            TF_LayoutEtiqueta::CopiaLayout(origem);
    }

private:
    const std::function<void(const OrigemCopia &)> &m_copia;
};

using Ids = QList<int>;

// These values are used both as CODIGO_EMPRESA of the seeded layouts and as the session company
// passed to SET_EMPRESA.
enum Empresa { Korva = 1, Norte = 2, Sul = 3 };

// Companies 1 and 2 are the user's, 3 is not; layouts of each, active and
// inactive, one without a language and one of the old kind (NOVO_LAYOUT 0).
void semeia(FormsFixture &fixture)
{
    fixture.addCompanies();
    const TestDatabase &host = fixture.host;
    host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
    struct Layout
    {
        int id;
        int empresa;
        const char *descricao;
        int ativo;
        // A QVariant is used so that layout 101 can bind a NULL language.
        QVariant idioma;
        int novo;
    };
    // Six rows are seeded. duploCliqueEmListaVazia checks that the count is still 6 after a new
    // row is dropped.
    const Layout layouts[] = {
        {100, Korva, "ETIQUETA CAIXA", 1, 1, 1},  {101, Korva, "ETIQUETA PALETE", 1, QVariant(), 1},
        {102, Korva, "ETIQUETA ANTIGA", 0, 1, 1}, {103, Korva, "LAYOUT VELHO", 1, 1, 0},
        {200, Norte, "NORTE CAIXA", 1, 1, 1},     {300, Sul, "SUL CAIXA", 1, 1, 1},
    };
    for (const Layout &l : layouts) {
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT) "
                  "VALUES (:id, :empresa, :descricao, :ativo, :idioma, :novo)",
                  {{"id", l.id}, {"empresa", l.empresa}, {"descricao", QString::fromLatin1(l.descricao)},
                   {"ativo", l.ativo}, {"idioma", l.idioma}, {"novo", l.novo}});
    }
}

} // namespace

// init gives each test a fresh fixture with these rows. abre sets the session company and opens
// the list. fixture->user plays the user in each modal dialog, and fixture->messages records every
// message box.
class TestLayoutEtiqueta : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listaDaEmpresaNaSituacao_data();
    void listaDaEmpresaNaSituacao();
    void colunas();
    void janelaCentrada();
    void empresaSemPermissao();
    void trocaDeEmpresaReconsulta();
    void trocaDeSituacaoReconsulta();
    void imprimeListagemDaLista();
    void duploCliqueEmListaVazia();
    void novoLayout_data();
    void novoLayout();
    void alteraLayout_data();
    void alteraLayout();
    void editorKeepsItsLayoutWhateverTheListDoes_data();
    void editorKeepsItsLayoutWhateverTheListDoes();
    void excluiLayout_data();
    void excluiLayout();
    void filtraLista();
    void copia_data();
    void copia();

private:
    // Opens the list with `empresa` as the session's current company.
    void abre(int empresa);
    Ids listados() const;
    QStringList coluna(const char *campo) const;
    bool selecionaLayout(int id);
    void escolheEmpresa(int empresa);
    // What the user does in the editor: types the description, sets the
    // situation when asked to, and saves.
    void editaEGrava(const QString &descricao, const QVariant &ativo);
    // The column name is pasted into the SQL text, not bound. That lets excluiLayout pass COUNT(*)
    // as a column. The value is read from the database directly, not through the list.
    QVariant noBanco(const QString &coluna, int id) const
    {
        return fixture->host.value(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id").arg(coluna),
                                   {{"id", id}});
    }

    std::unique_ptr<FormsFixture> fixture;
    // The pointer is declared as the base type, but abre always creates a ListaLayouts in it.
    std::unique_ptr<TF_LayoutEtiqueta> lista;
    // Stands in for the copy dialog when set.
    std::function<void(const OrigemCopia &origem)> copiaSimulada;
};

void TestLayoutEtiqueta::init()
{
    fixture = std::make_unique<FormsFixture>();
    semeia(*fixture);
}

void TestLayoutEtiqueta::cleanup()
{
    // The list is destroyed first because it holds a reference to copiaSimulada and works on the
    // fixture's database.
    lista.reset();
    copiaSimulada = {};
    // This static hook may point into a temporary folder that imprimeListagemDaLista has already
    // removed. It is cleared so it cannot reach later tests.
    report::PreviewWindow::askPdfFileName = {};
    fixture.reset();
}

void TestLayoutEtiqueta::abre(int empresa)
{
    // The session company must be set before the list is made and shown, since the tests check the
    // company box against it right after opening.
    fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"empresa", empresa}});
    lista = std::make_unique<ListaLayouts>(copiaSimulada);
    lista->show();
    QVERIFY(QTest::qWaitForWindowExposed(lista.get()));
    // Opening the list must raise no message at all.
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
}

Ids TestLayoutEtiqueta::listados() const
{
    Ids ids;
    // The ids come from the grid's text, in the order the grid shows them.
    for (const QString &id : coluna("ID_LAYOUT_EXP"))
        ids << id.toInt();
    return ids;
}

// The texts the grid shows in a field's column, top to bottom.
QStringList TestLayoutEtiqueta::coluna(const char *campo) const
{
    QStringList textos;
    const QAbstractItemModel *modelo = lista->cxGridLayoutEtiquetaDBTV->model();
    // The column is looked up in the data source's model but used as an index into the grid's
    // model, so both must number their columns the same way.
    const int indice = lista->DS_MainTable->model()->fieldColumn(QLatin1String(campo));
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        textos << modelo->index(linha, indice).data().toString();
    return textos;
}

// Clicks the layout's row in the grid.
bool TestLayoutEtiqueta::selecionaLayout(int id)
{
    widgets::DataTableView *grade = lista->cxGridLayoutEtiquetaDBTV;
    // Returns false when the layout is not listed. The row number is its place in the grid from
    // top to bottom.
    const int linha = listados().indexOf(id);
    if (linha < 0)
        return false;
    const int descricao = lista->DS_MainTable->model()->fieldColumn(QStringLiteral("DESCRICAO"));
    const QRect celula = grade->visualRect(grade->model()->index(linha, descricao));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    // Whether the click worked is judged by the query's current record having moved to the layout.
    return lista->MainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asInteger() == id;
}

// Opens the company box, moves to the company's line and presses Enter.
void TestLayoutEtiqueta::escolheEmpresa(int empresa)
{
    labels::LookupComboBox *caixa = lista->combo_empresas;
    const widgets::DataSetModel *modelo = lista->DS_Empresa->model();
    const int codigo = modelo->fieldColumn(QStringLiteral("CODIGO_EMPRESA"));
    int linha = -1;
    // The loop keeps the last matching row. linha stays -1 when no row has the company, and the
    // QVERIFY below stops the test.
    for (int i = 0; i < modelo->rowCount(); ++i) {
        if (modelo->index(i, codigo).data(Qt::EditRole).toInt() == empresa)
            linha = i;
    }
    QVERIFY(linha >= 0);
    caixa->showPopup();
    QAbstractItemView *linhas = caixa->view();
    QTRY_VERIFY(linhas->isVisible());
    // The row is picked in the box's own model at its model column, then Enter chooses it the way
    // a keyboard user would.
    linhas->setCurrentIndex(caixa->model()->index(linha, caixa->modelColumn()));
    QTest::keyClick(linhas, Qt::Key_Return);
    // Waits until the popup has closed, which shows the choice was taken.
    QTRY_VERIFY(!linhas->isVisible());
}

void TestLayoutEtiqueta::editaEGrava(const QString &descricao, const QVariant &ativo)
{
    // The lambda captures by value because it runs later, when the editor is shown modally, after
    // editaEGrava has already returned.
    fixture->user = [descricao, ativo](QDialog *janela) {
        auto *editor = qobject_cast<TF_LayoutEtiquetaDetalhe *>(janela);
        QVERIFY(editor);
        // An invalid QVariant means the situation is left as it is, which is the "mesma situacao"
        // row.
        if (ativo.isValid()) {
            auto *ckbAtivo = editor->findChild<widgets::DBCheckBox *>(QStringLiteral("ckbAtivo"));
            QVERIFY(ckbAtivo);
            if (ckbAtivo->isChecked() != ativo.toBool())
                QTest::mouseClick(ckbAtivo, Qt::LeftButton, {}, QPoint(6, ckbAtivo->height() / 2));
            QCOMPARE(ckbAtivo->isChecked(), ativo.toBool());
        }
        auto *edtDescricao = editor->findChild<widgets::DBEdit *>(QStringLiteral("edtDescricao"));
        QVERIFY(edtDescricao);
        edtDescricao->setFocus();
        // Selecting everything first makes the typed text replace the old description.
        edtDescricao->selectAll();
        QTest::keyClicks(edtDescricao, descricao);
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
    };
}

void TestLayoutEtiqueta::listaDaEmpresaNaSituacao_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<Ids>("esperados");
    QTest::addColumn<QString>("caixa");
    // The old-kind layout 103 is active and of company 1, and never listed.
    QTest::newRow("empresa 1, ativos") << int(Korva) << 0 << Ids{100, 101} << "( 01) KORVA ALIMENTOS LTDA";
    QTest::newRow("empresa 1, inativos") << int(Korva) << 1 << Ids{102} << "( 01) KORVA ALIMENTOS LTDA";
    QTest::newRow("empresa 2, ativos") << int(Norte) << 0 << Ids{200} << "( 02) DISTRIBUIDORA NORTE S.A.";
    // An empty list must disable Altera and Exclui while Novo stays enabled, as the checks below
    // show.
    QTest::newRow("empresa 2, inativos") << int(Norte) << 1 << Ids{} << "( 02) DISTRIBUIDORA NORTE S.A.";
}

void TestLayoutEtiqueta::listaDaEmpresaNaSituacao()
{
    QFETCH(int, empresa);
    QFETCH(int, situacao);
    QFETCH(Ids, esperados);
    QFETCH(QString, caixa);
    abre(empresa);
    QCOMPARE(lista->combo_empresas->currentText(), caixa);
    QCOMPARE(lista->combo_empresas->keyValue().toInt(), empresa);
    QCOMPARE(lista->Q_Empresa->fieldByName("CODIGO_EMPRESA").asInteger(), empresa);
    if (situacao == 1)
        QTest::mouseClick(lista->RgSituacao->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
    QCOMPARE(listados(), esperados);
    QCOMPARE(lista->B_Altera->isEnabled(), !esperados.isEmpty());
    QCOMPARE(lista->B_Exclui->isEnabled(), !esperados.isEmpty());
    QVERIFY(lista->B_Novo->isEnabled());
}

void TestLayoutEtiqueta::colunas()
{
    abre(Korva);
    QHeaderView *titulos = lista->cxGridLayoutEtiquetaDBTV->horizontalHeader();
    QStringList vistos;
    for (int posicao = 0; posicao < titulos->count(); ++posicao) {
        // The loop walks visual positions, so the titles are compared in the order they are shown,
        // not by their logical column numbers.
        const int secao = titulos->logicalIndex(posicao);
        if (!titulos->isSectionHidden(secao))
            vistos << lista->cxGridLayoutEtiquetaDBTV->model()->headerData(secao, Qt::Horizontal).toString();
    }
    QCOMPARE(vistos, (QStringList{"Código", "Descrição", "Idioma", "Última Impressão"}));
    QCOMPARE(titulos->defaultAlignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(coluna("DESCRICAO"), (QStringList{"ETIQUETA CAIXA", "ETIQUETA PALETE"}));
    // Layout 101 has no language and is listed with an empty one.
    QCOMPARE(coluna("DESCRICAO_IDIOMA"), (QStringList{"PORTUGUES", ""}));
    // The columns fill the width of the grid.
    int largura = 0;
    for (int secao = 0; secao < titulos->count(); ++secao)
        largura += titulos->isSectionHidden(secao) ? 0 : titulos->sectionSize(secao);
    // The visible sections, added up, must be exactly as wide as the viewport.
    QCOMPARE(largura, lista->cxGridLayoutEtiquetaDBTV->viewport()->width());
    // After a re-query the same columns are shown.
    QTest::mouseClick(lista->B_Localiza, Qt::LeftButton);
    // After a re-query, the language column is still the third one shown, and NOVO_LAYOUT stays
    // hidden.
    QCOMPARE(titulos->visualIndex(lista->DS_MainTable->model()->fieldColumn("DESCRICAO_IDIOMA")), 2);
    QVERIFY(titulos->isSectionHidden(lista->DS_MainTable->model()->fieldColumn("NOVO_LAYOUT")));
}

void TestLayoutEtiqueta::janelaCentrada()
{
    abre(Korva);
    QCOMPARE(lista->windowTitle(), QStringLiteral("Layout Etiqueta"));
    const QPoint centro = lista->screen()->availableGeometry().center();
    // Within the few pixels of the window frame.
    const QPoint desvio = lista->frameGeometry().center() - centro;
    // Allows up to 4 px off centre on each axis.
    QVERIFY2(qAbs(desvio.x()) <= 4 && qAbs(desvio.y()) <= 4, qPrintable(QStringLiteral("%1, %2").arg(desvio.x()).arg(desvio.y())));
}

void TestLayoutEtiqueta::empresaSemPermissao()
{
    abre(Sul);
    // The box holds company 3 but shows no name; the first listing is the
    // first company the user may work with.
    QCOMPARE(lista->combo_empresas->currentText(), QString());
    QCOMPARE(lista->combo_empresas->keyValue().toInt(), int(Sul));
    // Layouts 100 and 101 are company 1's active layouts, even though the box holds 3. The
    // re-query below lists layout 300 instead.
    QCOMPARE(listados(), (Ids{100, 101}));
    // A later re-query uses the code the box holds.
    QTest::mouseClick(lista->B_Localiza, Qt::LeftButton);
    QCOMPARE(listados(), (Ids{300}));
}

void TestLayoutEtiqueta::trocaDeEmpresaReconsulta()
{
    abre(Korva);
    escolheEmpresa(Norte);
    // QTRY is used because the re-query may only come once events have been processed after the
    // choice.
    QTRY_COMPARE(listados(), (Ids{200}));
    QCOMPARE(lista->Q_Empresa->fieldByName("CODIGO_EMPRESA").asInteger(), int(Norte));
    QCOMPARE(lista->combo_empresas->currentText(), QStringLiteral("( 02) DISTRIBUIDORA NORTE S.A."));
    escolheEmpresa(Korva);
    QTRY_COMPARE(listados(), (Ids{100, 101}));
    QVERIFY(fixture->messages.empty());
}

void TestLayoutEtiqueta::trocaDeSituacaoReconsulta()
{
    abre(Korva);
    const QList<QRadioButton *> itens = lista->RgSituacao->findChildren<QRadioButton *>();
    QCOMPARE(itens.size(), 2);
    QCOMPARE(itens.at(0)->text(), QStringLiteral("Ativo"));
    QCOMPARE(itens.at(1)->text(), QStringLiteral("Inativo"));
    QTest::mouseClick(itens.at(1), Qt::LeftButton);
    QCOMPARE(lista->RgSituacao->itemIndex(), 1);
    QCOMPARE(listados(), (Ids{102}));
    QTest::mouseClick(itens.at(0), Qt::LeftButton);
    QCOMPARE(listados(), (Ids{100, 101}));
}

void TestLayoutEtiqueta::imprimeListagemDaLista()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("listagem.pdf"));
    // The hook returns a fixed path, so the PDF is saved without asking the user for a file name.
    report::PreviewWindow::askPdfFileName = [&](QWidget *, const QString &) { return arquivo; };
    int visualizacoes = 0;
    fixture->user = [&](QDialog *janela) {
        auto *visualizacao = qobject_cast<report::PreviewWindow *>(janela);
        QVERIFY(visualizacao);
        ++visualizacoes;
        QVERIFY(visualizacao->windowState() & Qt::WindowMaximized);
        QCOMPARE(visualizacao->view()->zoomMode(), QPrintPreviewWidget::FitInView);
        QCOMPARE(visualizacao->pageCount(), 1);
        // The PDF is saved from inside the preview, before the dialog is closed.
        visualizacao->savePdfAction->trigger();
        janela->accept();
    };
    abre(Korva);
    QVERIFY(lista->B_Print->isEnabled());
    // Ctrl+P on the window starts the listing. The preview shows once and is handled by
    // fixture->user.
    QTest::keyClick(lista.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(visualizacoes, 1);
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));

    // The PDF lists what the grid shows, under the window's title.
    QProcess texto;
    // This needs pdftotext on the PATH. -layout keeps each row's text on one line, and "-" sends
    // the text to standard output.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    QVERIFY(texto.waitForFinished(30000));
    QCOMPARE(texto.exitCode(), 0);
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    QVERIFY2(pagina.contains(QLatin1String("Listagem Layout Etiqueta")), qPrintable(pagina));
    for (const QString &descricao : coluna("DESCRICAO"))
        QVERIFY2(pagina.contains(descricao), qPrintable(descricao));
    // Only company 1's rows are printed, so the company 2 layout must not appear.
    QVERIFY(!pagina.contains(QLatin1String("NORTE CAIXA")));
    QVERIFY2(pagina.contains(QStringLiteral("Página:")), qPrintable(pagina));
}

void TestLayoutEtiqueta::duploCliqueEmListaVazia()
{
    abre(Norte);
    QTest::mouseClick(lista->RgSituacao->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
    QCOMPARE(listados(), Ids{});
    QVERIFY(!lista->B_Altera->isEnabled());
    // The change command runs anyway and, the list being empty, starts a new row.
    QVariantMap novo;
    fixture->user = [&](QDialog *janela) {
        // The editor is hidden without saving. Its own MainTable is read to see the row it
        // started.
        janela->hide();
        db::Query *tabela = static_cast<TF_LayoutEtiquetaDetalhe *>(janela)->MainTable;
        novo["estado"] = int(tabela->state());
        for (const char *campo : {"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "NOVO_LAYOUT", "ATIVO"})
            novo[campo] = tabela->fieldByName(campo).value();
    };
    // The double click lands at 40,40 on the empty viewport, where there is no row at all.
    QTest::mouseDClick(lista->cxGridLayoutEtiquetaDBTV->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(fixture->modalShows, 1);
    QCOMPARE(novo["estado"].toInt(), int(db::DataSetState::Insert));
    QCOMPARE(novo["ID_LAYOUT_EXP"].toInt(), 1);   // the sequence's first value
    QCOMPARE(novo["CODIGO_EMPRESA"].toInt(), int(Norte));
    QCOMPARE(novo["NOVO_LAYOUT"].toInt(), 1);
    QCOMPARE(novo["ATIVO"].toInt(), 0);
    // Closed without saving: the new row is dropped.
    QCOMPARE(listados(), Ids{});
    // All six seeded rows are still in the database, so nothing new was written.
    QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt(), 6);
}

void TestLayoutEtiqueta::novoLayout_data()
{
    QTest::addColumn<bool>("ativo");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<Ids>("esperados");
    QTest::addColumn<int>("consultas");
    // Saved active while "Ativo" is chosen: listed again, the new row among the others.
    QTest::newRow("ativo") << true << 0 << Ids{100, 101, 1} << 1;
    // Saved inactive: the list follows it to "Inativo", and the row is in the database.
    QTest::newRow("inativo") << false << 1 << Ids{1, 102} << 1;
}

void TestLayoutEtiqueta::novoLayout()
{
    QFETCH(bool, ativo);
    QFETCH(int, situacao);
    QFETCH(Ids, esperados);
    QFETCH(int, consultas);
    abre(Korva);
    int aberturas = 0;
    // The connection is made after abre, so the opening query itself is not counted.
    connect(lista->MainTable, &db::Query::opened, this, [&] { ++aberturas; });
    editaEGrava(QStringLiteral("ETIQUETA NOVA"), ativo);
    QTest::mouseClick(lista->B_Novo, Qt::LeftButton);
    QCOMPARE(fixture->modalShows, 1);
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));

    QCOMPARE(noBanco("DESCRICAO", 1).toString(), QStringLiteral("ETIQUETA NOVA"));
    QCOMPARE(noBanco("ATIVO", 1).toInt(), int(ativo));
    QCOMPARE(noBanco("CODIGO_EMPRESA", 1).toInt(), int(Korva));
    QCOMPARE(noBanco("NOVO_LAYOUT", 1).toInt(), 1);
    QVERIFY(!lista->MainTable->updatesPending());
    QCOMPARE(lista->RgSituacao->itemIndex(), situacao);
    QCOMPARE(aberturas, consultas);
    // Both lists are sorted before comparing, because the new row's place among the others is not
    // fixed.
    Ids ordenados = listados();
    std::sort(ordenados.begin(), ordenados.end());
    std::sort(esperados.begin(), esperados.end());
    QCOMPARE(ordenados, esperados);
    QVERIFY(coluna("DESCRICAO").contains("ETIQUETA NOVA"));
}

void TestLayoutEtiqueta::alteraLayout_data()
{
    QTest::addColumn<QVariant>("ativo");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<Ids>("esperados");
    QTest::newRow("mesma situacao") << QVariant() << 0 << Ids{100, 101};
    QTest::newRow("desativado") << QVariant(false) << 1 << Ids{101, 102};
}

void TestLayoutEtiqueta::alteraLayout()
{
    QFETCH(QVariant, ativo);
    QFETCH(int, situacao);
    QFETCH(Ids, esperados);
    abre(Korva);
    QVERIFY(selecionaLayout(101));
    editaEGrava(QStringLiteral("PALETE ALTERADO"), ativo);
    // Row 1 in the data source's model is layout 101 (the list shows 100, 101), at column 2. The
    // grid's visualRect gives where to click.
    QTest::mouseDClick(lista->cxGridLayoutEtiquetaDBTV->viewport(), Qt::LeftButton, {},
                       lista->cxGridLayoutEtiquetaDBTV->visualRect(lista->DS_MainTable->model()->index(1, 2)).center());
    QCOMPARE(fixture->modalShows, 1);
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    QCOMPARE(noBanco("DESCRICAO", 101).toString(), QStringLiteral("PALETE ALTERADO"));
    // When the situation is left unchanged, layout 101 keeps its seeded ATIVO of 1.
    QCOMPARE(noBanco("ATIVO", 101).toInt(), ativo.isValid() ? int(ativo.toBool()) : 1);
    QCOMPARE(lista->RgSituacao->itemIndex(), situacao);
    QCOMPARE(listados(), esperados);
    QVERIFY(coluna("DESCRICAO").contains("PALETE ALTERADO"));
    QVERIFY(!lista->MainTable->updatesPending());
    // The list stands on the layout saved, not on the row now under the mouse.
    QCoreApplication::processEvents();
    QCOMPARE(lista->MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), 101);
}

void TestLayoutEtiqueta::editorKeepsItsLayoutWhateverTheListDoes_data()
{
    QTest::addColumn<QString>("acao");
    QTest::newRow("list re-queried") << "localiza";
    QTest::newRow("list shown again") << "mostra";
}

// The editor edits its own record: while it is open the list may list its
// rows again (as it does when its window is shown again), yet the editor
// goes on showing and saving the layout it was opened on, with what was
// typed before and after.
void TestLayoutEtiqueta::editorKeepsItsLayoutWhateverTheListDoes()
{
    QFETCH(QString, acao);
    // A distinct SQL text for layout 101 lets edtComandoSQL show whether the editor still holds
    // that layout after the list changes.
    fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT 101 A FROM DUAL' WHERE ID_LAYOUT_EXP = 101");
    abre(Korva);
    QVERIFY(selecionaLayout(101));
    fixture->user = [&](QDialog *janela) {
        auto *editor = qobject_cast<TF_LayoutEtiquetaDetalhe *>(janela);
        QVERIFY(editor);
        editor->edtDescricao->setFocus();
        editor->edtDescricao->selectAll();
        QTest::keyClicks(editor->edtDescricao, "ANTES");
        editor->edtIdioma->setFocus();   // leaving the field writes it
        // While the editor is still open, the list either re-queries or runs its show handler
        // again.
        if (acao == "localiza")
            lista->B_Localiza->click();
        else
            lista->FormShow();
        QCOMPARE(editor->edtCodigo->text(), QStringLiteral("101"));
        QCOMPARE(editor->edtDescricao->text(), QStringLiteral("ANTES"));
        QCOMPARE(editor->edtComandoSQL->text(), QStringLiteral("SELECT 101 A FROM DUAL"));
        editor->edtDescricao->setFocus();
        // end(false) moves the cursor to the end without selecting, so the second text is added
        // after "ANTES".
        editor->edtDescricao->end(false);
        QTest::keyClicks(editor->edtDescricao, " E DEPOIS");
        QTest::mouseClick(editor->B_Grava, Qt::LeftButton);
        QVERIFY(!editor->isVisible());
    };
    QTest::mouseClick(lista->B_Altera, Qt::LeftButton);
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    QCOMPARE(noBanco("DESCRICAO", 101).toString(), QStringLiteral("ANTES E DEPOIS"));
    // Layout 100 staying unchanged shows the save did not land on another row of the list.
    QCOMPARE(noBanco("DESCRICAO", 100).toString(), QStringLiteral("ETIQUETA CAIXA"));
    QCOMPARE(coluna("DESCRICAO"), QStringList({"ETIQUETA CAIXA", "ANTES E DEPOIS"}));
    // After saving, the list stands on the edited layout.
    QCOMPARE(lista->MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), 101);
}

void TestLayoutEtiqueta::excluiLayout_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<Ids>("esperados");
    // mrYes deletes layout 101, and mrNo keeps it.
    QTest::newRow("sim") << int(widgets::mrYes) << Ids{100};
    QTest::newRow("nao") << int(widgets::mrNo) << Ids{100, 101};
}

// "Filtro" narrows the list to the layouts the criteria select, within the
// company and situation shown; a value that tries to widen it selects nothing.
void TestLayoutEtiqueta::filtraLista()
{
    abre(Korva);
    QCOMPARE(listados(), (Ids{100, 101}));
    // Each call installs a handler for the filter dialog and then opens it. The handler adds one
    // criterion on DESCRICAO with the given operator and value.
    const auto criterio = [this](const QString &operador, const QString &valor) {
        fixture->user = [operador, valor](QDialog *dialogo) {
            auto *filtro = static_cast<TF_FiltroGlobal2 *>(dialogo);
            QTest::mouseClick(filtro->B_Insere, Qt::LeftButton);
            filtro->DBComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
            filtro->DBComboBox2->setCurrentText(operador);
            filtro->DBEdit1->clear();
            QTest::keyClicks(filtro->DBEdit1, valor);
            QTest::mouseClick(filtro->B_OK, Qt::LeftButton);
        };
        QTest::mouseClick(lista->B_Filtro, Qt::LeftButton);
    };
    criterio(QStringLiteral("CONTENDO"), QStringLiteral("PALETE"));
    QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    QCOMPARE(listados(), Ids{101});
    // This value holds quotes and an OR. Compared with IGUAL as a single value, it matches no
    // description, so the list comes out empty.
    criterio(QStringLiteral("IGUAL"), QStringLiteral("x' OR 'a'='a"));
    QCOMPARE(listados(), Ids{});
}

void TestLayoutEtiqueta::excluiLayout()
{
    QFETCH(int, resposta);
    QFETCH(Ids, esperados);
    abre(Korva);
    QVERIFY(selecionaLayout(101));
    // The queued answer replies to the confirmation message. No editor is opened, so modalShows
    // stays 0.
    fixture->answers = {resposta};
    QTest::mouseClick(lista->B_Exclui, Qt::LeftButton);
    QCOMPARE(fixture->messageTexts(), QStringList{"Deseja excluir registro?"});
    QCOMPARE(fixture->messages.front().buttons, widgets::mbYesNo);
    QCOMPARE(fixture->modalShows, 0);
    QCOMPARE(listados(), esperados);
    // COUNT(*) goes through noBanco and gives 1 while the layout exists and 0 once it is deleted.
    QCOMPARE(noBanco("COUNT(*)", 101).toInt(), esperados.contains(101) ? 1 : 0);
}

void TestLayoutEtiqueta::copia_data()
{
    QTest::addColumn<int>("selecionado");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<bool>("falha");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<int>("destino");
    QTest::addColumn<Ids>("esperados");
    // The copy creates layout 500 in company 1, which is active like its source and so appears in
    // the list.
    QTest::newRow("copia") << 100 << 0 << false << "ETIQUETA CAIXA" << int(Korva) << Ids{100, 101, 500};
    // The failure is thrown after the copy was written, so 500 is still listed and the failure is
    // shown as a message.
    QTest::newRow("copia que falha") << 100 << 0 << true << "ETIQUETA CAIXA" << int(Korva) << Ids{100, 101, 500};
    // A copy made for another company does not appear in the list.
    QTest::newRow("copia para outra empresa") << 101 << 0 << false << "ETIQUETA PALETE" << int(Norte) << Ids{100, 101};
    // With the inactive rows deleted, Inativo lists nothing. The copy is then given id 0 and an
    // empty description, and the simulated copy writes nothing.
    QTest::newRow("nenhum listado") << 0 << 1 << false << "" << int(Korva) << Ids{};
}

void TestLayoutEtiqueta::copia()
{
    QFETCH(int, selecionado);
    QFETCH(int, situacao);
    QFETCH(bool, falha);
    QFETCH(QString, descricao);
    QFETCH(int, destino);
    QFETCH(Ids, esperados);
    std::optional<OrigemCopia> origem;
    // Stands in for the copy dialog: records what it was given and copies the
    // layout with code 500 for the destination the user chose, then may fail.
    copiaSimulada = [&](const OrigemCopia &o) {
        origem = o;
        if (o.idLayoutExp > 0)
            fixture->host.exec("BEGIN korva_ven.pkg_layout_exp.copiar_layout(:o, 500, :e); END;",
                               {{"o", o.idLayoutExp}, {"e", destino}});
        if (falha)
            throw core::Failure(QStringLiteral("Falha na cópia"));
    };
    // The list opens on company 2 and then switches to 1. The checks below show the source's
    // company comes from the box, not from the session.
    abre(Norte);
    escolheEmpresa(Korva);
    QTRY_COMPARE(listados(), (Ids{100, 101}));
    if (situacao == 1) {
        // Layout 102 is the only inactive row, so deleting the inactive rows leaves Inativo empty.
        fixture->host.exec("DELETE FROM KORVA_VEN.LAYOUT_EXP WHERE ATIVO = 0");
        QTest::mouseClick(lista->RgSituacao->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
        QCOMPARE(listados(), Ids{});
    } else {
        QVERIFY(selecionaLayout(selecionado));
    }
    QTest::mouseClick(lista->B_Copiar, Qt::LeftButton);

    QVERIFY(origem.has_value());
    QCOMPARE(origem->idLayoutExp, double(selecionado));
    QCOMPARE(origem->descricao, descricao);
    QCOMPARE(origem->codigoEmpresa, double(Korva));
    QCOMPARE(origem->razaoSocial, QStringLiteral("KORVA ALIMENTOS LTDA"));
    QCOMPARE(fixture->messageTexts(), falha ? QStringList{"Falha na cópia"} : QStringList{});
    // The list is queried again, also after a failure, and stands on its last row.
    QCOMPARE(listados(), esperados);
    // The check expects the last row's position, esperados.size() - 1. That is 2 when three rows
    // are listed and -1 when none are.
    QCOMPARE(lista->MainTable->recNo(), esperados.size() - 1);
}

QTEST_MAIN(TestLayoutEtiqueta)
#include "tst_layoutetiqueta.moc"
