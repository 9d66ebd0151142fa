// The label layout editor driven as a user would, offscreen on the embedded
// database, owned by a small stand-in for the list window: the list's main
// query (cached updates, its update statements, its new-layout defaults and
// its after-post writers) and its data source.
#include "C_PesquisaGlobal5.h"
#include "ConsultaEtiqueta.h"
#include "datatableview.h"
#include "RadioGroup.h"
#include "U_LayoutEtiqueta.h"
#include "PaginaZPL.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "codeeditor.h"
#include "codeeditormarks.h"
#include "datasource.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbtext.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "listateste.h"
#include "query.h"

#include <QGroupBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QString DescricaoSQL = QStringLiteral("SELECT 1 A FROM DUAL");

// The placeholders of `columns`, as the variables window lists them.
QStringList placeholders(const QStringList &columns)
{
    // Keeps the order of the columns, so the comparison in validation also checks that order:
    // {"MAIS", "ANO"} gives {"<<MAIS>>", "<<ANO>>"}.
    QStringList list;
    for (const QString &column : columns)
        list << "<<" + column + ">>";
    return list;
}

} // namespace

// Most tests drive ListaTeste's editor through edit. The two tests that build the real
// TF_LayoutEtiqueta window point form at that window's editor for their duration. init's user hook
// sends each dialog the fixture shows to noEditor or naPesquisa, and message boxes take their
// answers from fixture->answers in turn.
class TestLayoutEtiquetaDetalhe : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> fixture;
    std::unique_ptr<ListaTeste> lista;
    // Replaced by the real window's editor in the tests that build TF_LayoutEtiqueta, and set back
    // to lista->editor at the end of those tests.
    TF_LayoutEtiquetaDetalhe *form = nullptr;
    // What the user does in the editor and in the language lookup.
    std::function<void()> noEditor;
    // Runs while the lookup is shown, so it must choose a row or cancel; the lookup's Query holds
    // the rows on offer.
    std::function<void(TF_PesquisaGlobal5 *)> naPesquisa;

    // The column name is pasted into the statement, so only column names written in this file are
    // passed to it.
    QString texto(int id, const QString &coluna) const
    {
        return fixture->host
            .value(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id").arg(coluna),
                   {{"id", id}})
            .toString();
    }

    void addLayout(int id, const QString &sql, const QString &z203, const QString &z300, const QString &z600)
    {
        // Inserts with company 1, active, and the description "LAYOUT <id>"; layout 1 becomes
        // "LAYOUT 1", which layoutOfTheForm expects.
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                           "SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                           "VALUES (:id, 1, :d, 1, 1, :s, :a, :b, :c)",
                           {{"id", id}, {"d", QStringLiteral("LAYOUT %1").arg(id)}, {"s", sql}, {"a", z203}, {"b", z300}, {"c", z600}});
    }

    void selectPage(QWidget *page)
    {
        QTabBar *barra = form->pgCtrl->tabBar();
        // Clicks the tab as a mouse would, so the form's page-change handling runs; the comparison
        // fails when that handling keeps the old page.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(page)).center());
        QCOMPARE(form->pgCtrl->currentWidget(), page);
    }

    static void typeInto(QWidget *controle, const QString &text)
    {
        controle->setFocus();
        // Keys go in at the control's cursor, so callers set the cursor first when the place
        // matters.
        QTest::keyClicks(controle, text);
    }

    // Shows the editor on layout `id` (0: a new layout) and runs `user` in it.
    void edit(int id, std::function<void()> user)
    {
        noEditor = std::move(user);
        // Zero starts an insert on the list's query; any other id moves the list to that row and
        // opens it for change. Either way, the editor works on the list's current row.
        if (id == 0) {
            form->NovoRegistro(*lista->MainTable);
        } else {
            lista->moveTo(id);
            form->AlteraRegistro(*lista->MainTable);
        }
        // The form is hidden once the showing returns, whether or not the callback closed it, so
        // the next edit starts from a hidden editor.
        form->hide();
    }

    static void moveListTo(TF_LayoutEtiqueta &janela, int id)
    {
        // Walks the rows from the first and returns with the cursor on the match, which B_Altera
        // then opens; running past the last row fails the test.
        db::Query *q = janela.MainTable;
        for (q->first(); !q->eof(); q->next()) {
            if (q->fieldByName("ID_LAYOUT_EXP").asInteger() == id)
                return;
        }
        QFAIL("no such layout in the list");
    }

    widgets::CodeEditor *editorOf(int resolution) const
    {
        // 203 and 300 pick their own pages, and any other value picks the 600 dpi page; the
        // helpers below follow the same rule.
        return resolution == 203 ? form->tabCodigoZPL203dpi->editor : resolution == 300 ? form->tabCodigoZPL300dpi->editor : form->tabCodigoZPL600dpi->editor;
    }
    QWidget *pageOf(int resolution) const
    {
        return resolution == 203 ? form->tabCodigoZPL203dpi
                                 : resolution == 300 ? form->tabCodigoZPL300dpi : form->tabCodigoZPL600dpi;
    }
    widgets::FlatToolButton *editButtonOf(int resolution) const
    {
        return resolution == 203 ? form->tabCodigoZPL203dpi->btnHabilitaEdicao
                                 : resolution == 300 ? form->tabCodigoZPL300dpi->btnHabilitaEdicao : form->tabCodigoZPL600dpi->btnHabilitaEdicao;
    }
    widgets::FlatToolButton *addFieldsButtonOf(int resolution) const
    {
        return resolution == 203 ? form->tabCodigoZPL203dpi->btnAdicionarCampos
                                 : resolution == 300 ? form->tabCodigoZPL300dpi->btnAdicionarCampos : form->tabCodigoZPL600dpi->btnAdicionarCampos;
    }
    static QString columnOf(int resolution)
    {
        // The 203 dpi template has the unsuffixed column: 300 gives LAYOUT_ETIQUETA_300DPI.
        return resolution == 203 ? QStringLiteral("LAYOUT_ETIQUETA")
                                 : QStringLiteral("LAYOUT_ETIQUETA_%1DPI").arg(resolution);
    }

    // Layout 3 for the placeholder check: two columns, NOME and CODIGO.
    void addPlaceholderLayout(const QString &z203, const QString &z300)
    {
        // The query's columns are NOME and CODIGO, which the marks are checked against. The 600
        // dpi template holds no placeholder.
        addLayout(3, "SELECT 'Maria' NOME, 7 CODIGO FROM DUAL", z203, z300, "^XA^XZ");
        // Reopened so that row 3, inserted after the list was opened, is in the list when edit(3)
        // moves to it.
        lista->MainTable->close();
        lista->MainTable->open();
    }

    void validateQuery()
    {
        selectPage(form->tabSQLPrincipal);
        // Validating layout 3's query yields the columns that the templates' placeholders are
        // checked against.
        QTest::mouseClick(form->btnValidaSQL, Qt::LeftButton);
        // Searches every message so far, not only the last one.
        QVERIFY2(fixture->messageTexts().contains("SQL validado com sucesso!"),
                 qPrintable(fixture->messageTexts().join('\n')));
    }

    void leaveWithoutWriting()
    {
        // No answers the close question, so any pending text is discarded.
        fixture->answers = {int(widgets::mrNo)};
        form->B_Sair->click();
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        // Two languages for the lookup tests; searching "ESP" leaves only ESPANHOL, id 2.
        fixture->host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        fixture->host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPANHOL')");
        // Layout 1's query names CODIGO twice, in different case, and DATA once; all three of its
        // templates are non-empty. Layout 2 has empty 300 and 600 dpi templates.
        addLayout(1, "SELECT :CODIGO C, :codigo D, :DATA E FROM DUAL", "^XA^FDum^XZ", "^XA^FDtres^XZ", "^XA^FDseis^XZ");
        addLayout(2, DescricaoSQL, "^XA^FDdois^XZ", "", "");
        // The global lookup the form opens, built on the fixture's database and deleted in cleanup
        // before the fixture goes.
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5(fixture->dataBase());
        lista = std::make_unique<ListaTeste>();
        // New layouts take code 100, which the tests on new layouts read back.
        lista->proximoCodigo = 100;
        form = lista->editor;
        fixture->user = [this](QDialog *dialogo) {
            // Each dialog the fixture shows goes to its matching callback; a dialog whose callback
            // is unset gets nothing.
            if (dialogo == form) {
                if (noEditor)
                    noEditor();
            } else if (auto *pesquisa = qobject_cast<TF_PesquisaGlobal5 *>(dialogo)) {
                if (naPesquisa)
                    naPesquisa(pesquisa);
            }
        };
    }

    void cleanup()
    {
        // Teardown clears the callbacks first, then the list and its editor, then the global
        // lookup, and last the fixture that holds the database.
        noEditor = nullptr;
        naPesquisa = nullptr;
        lista.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        fixture.reset();
    }

    void layoutOfTheForm()
    {
        edit(1, [this] {
            QCOMPARE(form->windowTitle(), QStringLiteral("Detalhes Layout Etiqueta"));
            QStringList paginas;
            for (int i = 0; i < form->pgCtrl->count(); ++i)
                paginas << form->pgCtrl->tabText(i);
            // Page titles in tab order; only the 600 dpi title has a space before "dpi".
            QCOMPARE(paginas, (QStringList{"SQL Principal", "ZPL 203dpi", "ZPL 300dpi", "ZPL 600 dpi", "Pacotes GRF"}));
            QCOMPARE(form->pgCtrl->currentWidget(), form->tabSQLPrincipal);
            QCOMPARE(form->edtCodigo->text(), QStringLiteral("1"));
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("LAYOUT 1"));
            QVERIFY(form->ckbAtivo->isChecked());
            QVERIFY(form->isMaximized());
            const std::vector<std::pair<QString, QString>> dicas{
                {"btnHabilitaEdicaoSQL", "Habilitar SQL para Edição"},
                {"btnCarregarParametros", "Atualizar Lista de Parâmetros"},
                {"btnValidaSQL", "Validar sintaxe SQL"},
                {"btnHabilitaEdicaoZPL600dpi", "Habilitar Código ZPL para Edição"},
                {"btnAdicionarCampos300dpi", "Adicionar Campos"},
                {"btnParametrosEtiqueta", "Parâmetros Etiqueta"},
                {"btnRedesenhar300dpi", "Redesenhar Etiqueta"},
                {"SpeedButton12", "Imprimir Etiqueta"},
                {"SpeedButton7", "Girar Imagem"},
                {"btnMaisZoom", "Zoom(+)"},
                {"SpeedButton16", "Zoom(-)"}};
            // Tooltips are checked by object name, and a missing button fails with its name.
            for (const auto &[nome, dica] : dicas) {
                auto *botao = form->findChild<QToolButton *>(nome);
                QVERIFY2(botao, qPrintable(nome));
                QCOMPARE(botao->toolTip(), dica);
            }
            // Printing, redrawing and turning each have an icon of their own.
            QList<QImage> icones;
            for (const char *nome : {"btnRedesenhar", "SpeedButton3", "btnGirarImagem"}) {
                const auto *botao = form->findChild<QToolButton *>(QLatin1String(nome));
                QVERIFY2(botao && !botao->icon().isNull(), nome);
                // Icons are compared as 22 by 22 images, so two buttons that share a pixmap would
                // fail.
                const QImage icone = botao->icon().pixmap(22, 22).toImage();
                QVERIFY2(!icones.contains(icone), nome);
                icones << icone;
            }
            // On showing, each template editor is locked and its Adicionar Campos button is
            // disabled.
            for (int r : {203, 300, 600}) {
                QVERIFY(editorOf(r)->isLocked());
                QVERIFY(!addFieldsButtonOf(r)->isEnabled());
            }
            QVERIFY(form->edtComandoSQL->isLocked());
            QVERIFY(form->edtComandoSQL->isReadOnly());
            form->B_Sair->click();
        });
        QVERIFY(fixture->messages.empty());
    }

    void showingLoadsTheQueryAndItsParameters()
    {
        edit(1, [this] {
            // The query is loaded at showing, becomes the document's baseline, and is not yet
            // being edited.
            QCOMPARE(form->edtComandoSQL->text(), texto(1, "SQL"));
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), texto(1, "SQL"));
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Sql));
            QVERIFY(form->documento->isLoaded(layouts::LayoutText::Sql));
            // One row per named parameter: CODIGO and codigo are one parameter.
            QCOMPARE(form->vlParametros->rowCount(), 2);
            // CODIGO keeps the case of its first appearance in the query, and DATA follows it.
            QCOMPARE(form->vlParametros->item(0, 0)->text(), QStringLiteral("CODIGO"));
            QCOMPARE(form->vlParametros->item(1, 0)->text(), QStringLiteral("DATA"));
            // The templates come with their pages.
            QVERIFY(form->tabCodigoZPL203dpi->editor->text().isEmpty());
            form->B_Sair->click();
        });
    }

    void unlockTypeAndLockWritesTheQuery()
    {
        edit(2, [this] {
            // Unlocking starts an edit of the SQL text in the document.
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QVERIFY(!form->edtComandoSQL->isLocked());
            QVERIFY(form->documento->isEditing(layouts::LayoutText::Sql));
            form->edtComandoSQL->setCursorPosition(0, DescricaoSQL.size());
            typeInto(form->edtComandoSQL, " WHERE 1 = :UM");
            // The second click locks the editor, which writes the text and moves the baseline to
            // it.
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QVERIFY(form->edtComandoSQL->isLocked());
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Sql));
            QCOMPARE(texto(2, "SQL"), DescricaoSQL + " WHERE 1 = :UM");
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), DescricaoSQL + " WHERE 1 = :UM");
            // Locking saved the row and put it back into edit state.
            QCOMPARE(lista->MainTable->state(), db::DataSetState::Edit);
            // Refreshing the parameters reads the edited query, where only :UM remains, giving one
            // row.
            QTest::mouseClick(form->btnCarregarParametros, Qt::LeftButton);
            QCOMPARE(form->vlParametros->rowCount(), 1);
            form->B_Sair->click();
        });
        QVERIFY(fixture->messages.empty());
        // No transaction is left open after the writes.
        QVERIFY(!fixture->dataBase().inTransaction());
    }

    void unlockAndLockWithoutChangeSavesTheRowOnly()
    {
        edit(2, [this] {
            form->edtDescricao->setFocus();
            QTest::keyClick(form->edtDescricao, Qt::Key_End);
            QTest::keyClicks(form->edtDescricao, " NOVA");
            // Tab leaves the description field, so its value reaches the row before the lock
            // saves.
            QTest::keyClick(form->edtDescricao, Qt::Key_Tab);
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            // Unlocking and locking at once leaves the query unchanged, yet the row with its new
            // description is saved.
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QCOMPARE(texto(2, "DESCRICAO"), QStringLiteral("LAYOUT 2 NOVA"));
            QCOMPARE(texto(2, "SQL"), DescricaoSQL);
            QCOMPARE(lista->MainTable->state(), db::DataSetState::Edit);
            form->B_Sair->click();
        });
        QVERIFY(fixture->messages.empty());
    }

    void templateCycle_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::newRow("203 dpi") << 203;
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }

    void templateCycle()
    {
        QFETCH(int, resolution);
        // Stored text of the page's column, read before the showing.
        const QString antes = texto(1, columnOf(resolution));
        edit(1, [&] {
            selectPage(pageOf(resolution));
            widgets::CodeEditor *editor = editorOf(resolution);
            QCOMPARE(editor->text(), antes);
            QVERIFY(editor->isLocked());
            QTest::mouseClick(editButtonOf(resolution), Qt::LeftButton);
            QVERIFY(!editor->isLocked());
            QVERIFY(addFieldsButtonOf(resolution)->isEnabled());
            QVERIFY(form->documento->isEditing(layouts::LayoutText::Zpl203));
            editor->setCursorPosition(0, 3);
            typeInto(editor, "^FO10,10");
            QTest::mouseClick(editButtonOf(resolution), Qt::LeftButton);
            QVERIFY(editor->isLocked());
            QVERIFY(!addFieldsButtonOf(resolution)->isEnabled());
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
            form->B_Sair->click();
        });
        // For example, at 300 dpi "^XA^FDtres^XZ" becomes "^XA^FO10,10^FDtres^XZ".
        QCOMPARE(texto(1, columnOf(resolution)), QString(antes.left(3) + "^FO10,10" + antes.mid(3)));
        for (int outra : {203, 300, 600}) {
            if (outra != resolution)
                QCOMPARE(texto(1, columnOf(outra)), fixture->host.value(
                    QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1").arg(columnOf(outra))).toString());
        }
        QVERIFY(fixture->messages.empty());
    }

    void blanksAroundTemplatesDoNotCountButInTheQueryTheyDo()
    {
        edit(2, [this] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            form->tabCodigoZPL203dpi->editor->setCursorPosition(0, 0);
            // Three blanks go in before the template, yet the stored text must come back without
            // them.
            typeInto(form->tabCodigoZPL203dpi->editor, "   ");
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            QCOMPARE(texto(2, "LAYOUT_ETIQUETA"), QStringLiteral("^XA^FDdois^XZ"));

            selectPage(form->tabSQLPrincipal);
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setCursorPosition(0, DescricaoSQL.size());
            typeInto(form->edtComandoSQL, "  ");
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            // Blanks after the query are kept: the two spaces are stored.
            QCOMPARE(texto(2, "SQL"), DescricaoSQL + "  ");
            form->B_Sair->click();
        });
    }

    void emptyTextAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes writes the empty text") << int(widgets::mrYes);
        QTest::newRow("no keeps the editor unlocked") << int(widgets::mrNo);
    }

    void emptyTextAsksFirst()
    {
        QFETCH(int, answer);
        // After a "no" the row's change stays in the cache: closing asks about it, and "no" discards it.
        fixture->answers = {answer, int(widgets::mrNo)};
        edit(2, [&] {
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setFocus();
            form->edtComandoSQL->selectAll();
            // Select all, then Delete, empties the query before the lock asks about it.
            QTest::keyClick(form->edtComandoSQL, Qt::Key_Delete);
            QVERIFY(form->edtComandoSQL->text().isEmpty());
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            // Yes locks the editor and writes the empty text; No keeps it unlocked, with the
            // baseline still the stored query.
            QCOMPARE(form->edtComandoSQL->isLocked(), answer == widgets::mrYes);
            QCOMPARE(form->documento->isEditing(layouts::LayoutText::Sql), answer != widgets::mrYes);
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), answer == widgets::mrYes ? QString() : DescricaoSQL);
            QVERIFY(!fixture->dataBase().inTransaction());
            // Leave without writing anything more.
            form->documento->setEditing(layouts::LayoutText::Sql, false);
            form->B_Sair->click();
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(fixture->messageTexts().value(0), QStringLiteral("ATENÇÃO! O campo SQL está vazio. Deseja processeguir?"));
        // The empty-text question is asked exactly once; the later close question has a different
        // text.
        QCOMPARE(fixture->messageTexts().count(QStringLiteral("ATENÇÃO! O campo SQL está vazio. Deseja processeguir?")), 1);
        // Only Yes wrote the empty query, which reads back as an empty string.
        QCOMPARE(texto(2, "SQL"), answer == widgets::mrYes ? QString() : DescricaoSQL);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<bool>("sql");
        QTest::addColumn<bool>("zpl");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("closed");
        const QString sobreSQL = "Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?";
        // The two close questions differ only in naming SQL or ZPL.
        const QString sobreZPL = "Atenção! O código ZPL está em modo de edição, deseja gravar os ajustes?";
        QTest::newRow("sql, yes") << true << false << int(widgets::mrYes) << sobreSQL << true << true;
        // With both texts pending, the SQL question comes first.
        QTest::newRow("sql and zpl, yes") << true << true << int(widgets::mrYes) << sobreSQL << true << true;
        QTest::newRow("zpl, yes") << false << true << int(widgets::mrYes) << sobreZPL << true << true;
        QTest::newRow("zpl, no") << false << true << int(widgets::mrNo) << sobreZPL << false << true;
        // Cancel keeps the form open and writes nothing.
        QTest::newRow("sql, cancel") << true << false << int(widgets::mrCancel) << sobreSQL << false << false;
    }

    void closeQuestion()
    {
        QFETCH(bool, sql);
        QFETCH(bool, zpl);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, written);
        QFETCH(bool, closed);
        fixture->answers = {answer};
        edit(1, [&] {
            if (zpl) {
                selectPage(form->tabCodigoZPL300dpi);
                QTest::mouseClick(form->tabCodigoZPL300dpi->btnHabilitaEdicao, Qt::LeftButton);
                form->tabCodigoZPL300dpi->editor->setCursorPosition(0, 0);
                // The 300 dpi template gets "^FX" in front of its "^XA".
                typeInto(form->tabCodigoZPL300dpi->editor, "^FX");
            }
            if (sql) {
                selectPage(form->tabSQLPrincipal);
                QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
                form->edtComandoSQL->setCursorPosition(0, 0);
                typeInto(form->edtComandoSQL, "--x");
                // Return adds a line break, so a written query starts with "--x\n".
                QTest::keyClick(form->edtComandoSQL, Qt::Key_Return);
            }
            QTest::mouseClick(form->B_Sair, Qt::LeftButton);
            // Closed means that the form is no longer visible.
            QCOMPARE(!form->isVisible(), closed);
            if (!closed) {
                // The second close answers No, which discards the pending texts.
                fixture->answers = {int(widgets::mrNo)};
                QTest::mouseClick(form->B_Sair, Qt::LeftButton);
            }
        });
        QCOMPARE(fixture->messageTexts().value(0), question);
        if (sql)
            QCOMPARE(texto(1, "SQL").startsWith("--x\n"), written);
        // Checked only when the template alone was pending: Yes stores "^FX^XA^FDtres^XZ", and No
        // keeps "^XA^FDtres^XZ".
        if (zpl && !sql)
            QCOMPARE(texto(1, "LAYOUT_ETIQUETA_300DPI"), written ? QStringLiteral("^FX^XA^FDtres^XZ") : QStringLiteral("^XA^FDtres^XZ"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("fields");
        // A query of blanks only counts as no query at all.
        QTest::newRow("empty") << "  " << QStringList{} << "É necessário informar o SQL!" << QStringList{};
        QTest::newRow("rejected") << "SELECT nada FROM" << QStringList{} << "Falha na validação do SQL!" << QStringList{};
        // Refused before the server sees them: the languages are still there afterwards.
        QTest::newRow("delete") << "delete from korva_pcp.idioma" << QStringList{} << printing::MensagemSQLNaoConsulta()
                                << QStringList{};
        // The block's :ID is one parameter, hence one value.
        QTest::newRow("block") << "begin delete from korva_pcp.idioma where id_idioma = :ID; end;" << QStringList{"1"}
                               << printing::MensagemSQLNaoConsulta() << QStringList{};
        QTest::newRow("query, then another statement")
            << "select 1 a from dual; delete from korva_pcp.idioma" << QStringList{} << printing::MensagemSQLNaoConsulta()
            << QStringList{};
        // :N and :n are one parameter, so there are three values, in the order N, D, T; the date
        // is day/month/year, and the text holds a single quote.
        QTest::newRow("number, date and text")
            << "SELECT :N + 1 MAIS, TO_CHAR(:D, 'YYYY') ANO, :T TEXTO FROM DUAL WHERE :n = 2"
            << QStringList{"2", "25/12/2026", "d'agua"} << "SQL validado com sucesso!"
            << QStringList{"<<MAIS>>", "<<ANO>>", "<<TEXTO>>"};
    }

    void validation()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QStringList, fields);
        edit(2, [&] {
            // The columns are preset, so a case that must keep them can be told apart from one
            // that replaces them.
            form->documento->setColumns({"ANTIGO"});
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setText(sql);
            QTest::mouseClick(form->btnCarregarParametros, Qt::LeftButton);
            // One row per distinct parameter of the text just set.
            QCOMPARE(form->vlParametros->rowCount(), values.size());
            for (int i = 0; i < values.size(); ++i)
                form->vlParametros->item(i, 1)->setText(values[i]);
            fixture->answers = {int(widgets::mrYes)};
            QTest::mouseClick(form->btnValidaSQL, Qt::LeftButton);
            // An empty query keeps the preset columns; any other query sets the columns to what
            // the validation found.
            if (sql.trimmed().isEmpty())
                QCOMPARE(form->documento->columns(), QStringList{"ANTIGO"});
            else
                QCOMPARE(placeholders(form->documento->columns()), fields);
            form->B_Sair->click();
        });
        QVERIFY2(fixture->messageTexts().contains(message), qPrintable(fixture->messageTexts().join('\n')));
        // Validation writes a pending query first.
        QCOMPARE(texto(2, "SQL"), sql);
        // Both languages are still there, so none of the refused statements reached the server.
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA").toInt(), 2);
    }

    // A write the database cannot take leaves the text pending: the editor
    // keeps it, the flag stays set and the baseline unchanged, so the next
    // write stores it.
    void failedWriteKeepsTheTextPending()
    {
        const QString antes = texto(2, "SQL");
        const QString novo = QStringLiteral("SELECT 7 X FROM DUAL");
        edit(2, [&] {
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setText(novo);
            // Closes the fixture's connection so that the write made before validation fails.
            QSqlDatabase conexao = fixture->host.connection();
            conexao.close();
            QTest::mouseClick(form->btnValidaSQL, Qt::LeftButton);   // writes first: fails
            // The failure is the only message.
            QCOMPARE(fixture->messages.size(), size_t(1));
            QVERIFY(form->documento->isEditing(layouts::LayoutText::Sql));
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), antes);
            QCOMPARE(form->edtComandoSQL->text(), novo);
            // Once the connection is reopened, the same validation writes the pending text first.
            QVERIFY(conexao.open());
            QTest::mouseClick(form->btnValidaSQL, Qt::LeftButton);
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Sql));
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), novo);
            form->B_Sair->click();
        });
        QCOMPARE(texto(2, "SQL"), novo);
    }

    void typedValuesBindTheirTypes()
    {
        edit(2, [&] {
            // Three parameters of three types: a number compared with 2.5, a date, and a text of
            // length 5.
            const QString typed = "SELECT 1 X FROM DUAL WHERE :N = 2.5 AND :D = TO_DATE('25/12/2026','DD/MM/YYYY') AND LENGTH(:T) = 5";
            // Unlocked through the editor itself instead of with the button.
            form->edtComandoSQL->setLocked(false);
            form->edtComandoSQL->setText(typed);
            QTest::mouseClick(form->btnCarregarParametros, Qt::LeftButton);
            // The number is typed in the current locale's format, for example "2,5" where the
            // comma is the decimal separator.
            form->vlParametros->item(0, 1)->setText(QLocale().toString(2.5));
            form->vlParametros->item(1, 1)->setText("25/12/2026");
            form->vlParametros->item(2, 1)->setText("d'agua");
            // Validation through the form's own method sets the query's single column, X.
            QVERIFY(form->validarSQL());
            QCOMPARE(form->documento->columns(), QStringList{"X"});
            // Refreshing the list drops the typed values.
            QTest::mouseClick(form->btnCarregarParametros, Qt::LeftButton);
            QCOMPARE(form->vlParametros->item(0, 1)->text(), QString());
            // Ends the SQL edit without writing, so leaving asks nothing about it.
            form->documento->setEditing(layouts::LayoutText::Sql, false);
            form->B_Sair->click();
        });
    }

    // A new layout's query and templates reach the database with its row.
    void newLayoutKeepsItsTexts_data()
    {
        QTest::addColumn<bool>("lockFirst");
        QTest::newRow("saved with Grava") << false;
        QTest::newRow("saved by locking the editors") << true;
    }

    void newLayoutKeepsItsTexts()
    {
        QFETCH(bool, lockFirst);
        int id = 0;
        edit(0, [&] {
            // The new row's id as the list's query holds it during the insert.
            id = lista->MainTable->fieldByName("ID_LAYOUT_EXP").asInteger();
            typeInto(form->edtDescricao, "NOVO");
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            typeInto(form->edtComandoSQL, DescricaoSQL);
            if (lockFirst)
                QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            typeInto(form->tabCodigoZPL203dpi->editor, "^XA^XZ");
            if (lockFirst)
                QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            else
                form->documento->setEditing(layouts::LayoutText::Sql, true);   // still unlocked: written by Grava
            // Grava saves the row and closes the form.
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        });
        QVERIFY(id > 0);
        QCOMPARE(texto(id, "DESCRICAO"), QStringLiteral("NOVO"));
        QCOMPARE(texto(id, "SQL"), DescricaoSQL);
        QCOMPARE(texto(id, "LAYOUT_ETIQUETA"), QStringLiteral("^XA^XZ"));
        // After the save nothing is pending, and the SQL baseline is the written query.
        QVERIFY(!form->documento->isEditing(layouts::LayoutText::Sql));
        QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
        QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), DescricaoSQL);
        QVERIFY(!fixture->dataBase().inTransaction());
    }

    // The same through the real list window, whose after-post step may write
    // the new row and re-query before the save ends.
    void newLayoutThroughTheList_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("saved inactive: the list follows the situation") << false;
        QTest::newRow("saved active") << true;
    }

    void newLayoutThroughTheList()
    {
        QFETCH(bool, active);
        fixture->addCompanies();
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        // The sequence past the layouts already there.
        while (fixture->host.value("SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL FROM DUAL").toInt() < 2) {
        }
        // The real list window, shown and made active before its Novo button is clicked.
        TF_LayoutEtiqueta janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // The window's own editor stands in for ListaTeste's until the end of the test.
        form = janela.F_LayoutEtiquetaDetalhe;
        int id = 0;
        noEditor = [&] {
            id = form->MainTable->fieldByName("ID_LAYOUT_EXP").asInteger();
            // The list's own activation by the click may come after the editor's.
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            if (active)
                QTest::mouseClick(form->ckbAtivo, Qt::LeftButton, {}, QPoint(6, form->ckbAtivo->height() / 2));
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            typeInto(form->edtComandoSQL, DescricaoSQL);
            selectPage(form->tabCodigoZPL300dpi);
            QTest::mouseClick(form->tabCodigoZPL300dpi->btnHabilitaEdicao, Qt::LeftButton);
            typeInto(form->tabCodigoZPL300dpi->editor, "^XA^FD300^XZ");
            // Marks the SQL as being edited, so Grava writes it with the row.
            form->documento->setEditing(layouts::LayoutText::Sql, true);
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        };
        QTest::mouseClick(janela.B_Novo, Qt::LeftButton);
        // No message appears, so both the save and the list's after-post step went through.
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
        QVERIFY(id > 0);
        QCOMPARE(texto(id, "ATIVO").toInt(), int(active));
        QCOMPARE(texto(id, "SQL"), DescricaoSQL);
        QCOMPARE(texto(id, "LAYOUT_ETIQUETA_300DPI"), QStringLiteral("^XA^FD300^XZ"));
        // Layout 1's query is unchanged, because the texts went only into the new row.
        QCOMPARE(texto(1, "SQL"), QStringLiteral("SELECT :CODIGO C, :codigo D, :DATA E FROM DUAL"));
        // The list stands on the new row after the save.
        QCOMPARE(janela.MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), id);
        QVERIFY(!fixture->dataBase().inTransaction());
        // form is set back to ListaTeste's editor before the window, with its editor, goes out of
        // scope.
        form = lista->editor;
    }

    // A template of the layout shown before never lands in the next one.
    void templateOfThePreviousLayoutIsNotWritten()
    {
        // No answers the close question for layout 1.
        fixture->answers = {int(widgets::mrNo)};
        edit(1, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            typeInto(form->tabCodigoZPL203dpi->editor, "^FX");
            QTest::mouseClick(form->B_Sair, Qt::LeftButton);   // "No": nothing written
            QVERIFY(!form->isVisible());
        });
        edit(2, [&] {
            // Showing layout 2 starts with its 203 dpi page unread: not being edited, locked and
            // empty.
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
            QVERIFY(form->tabCodigoZPL203dpi->editor->isLocked());
            QVERIFY(form->tabCodigoZPL203dpi->editor->text().isEmpty());
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        });
        // Grava on layout 2 kept its stored template, and layout 1 kept its own.
        QCOMPARE(texto(2, "LAYOUT_ETIQUETA"), QStringLiteral("^XA^FDdois^XZ"));
        QCOMPARE(texto(1, "LAYOUT_ETIQUETA"), QStringLiteral("^XA^FDum^XZ"));
    }

    // Moving to another page writes the template being edited first.
    void pageChangeKeepsTheTypedTemplate_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("203 to 300") << 203 << "tabCodigoZPL300dpi";
        QTest::newRow("600 to GRF") << 600 << "TBS_GRF";
        QTest::newRow("300 to SQL") << 300 << "tabSQLPrincipal";
    }

    void pageChangeKeepsTheTypedTemplate()
    {
        QFETCH(int, from);
        QFETCH(QString, to);
        const QString antes = texto(1, columnOf(from));
        edit(1, [&] {
            selectPage(pageOf(from));
            QTest::mouseClick(editButtonOf(from), Qt::LeftButton);
            editorOf(from)->setCursorPosition(0, 0);
            typeInto(editorOf(from), "^FX");
            // Leaving the edited page writes its template and locks its editor.
            selectPage(form->findChild<QWidget *>(to));
            QVERIFY(editorOf(from)->isLocked());
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
            QVERIFY(!form->documento->templatesLoaded());
            form->B_Sair->click();
        });
        // For example, from 203 dpi the stored text becomes "^FX^XA^FDum^XZ".
        QCOMPARE(texto(1, columnOf(from)), "^FX" + antes);
        QVERIFY(fixture->messages.empty());
    }

    // A page change whose write of the template being edited does not happen
    // (the empty text refused, or the database failing) keeps the user on that
    // page with the text; no page is ever left showing a template not read.
    void pageChangeWithoutTheWriteStaysOnThePage_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty text, answered no") << false;
        QTest::newRow("the write fails") << true;
    }

    void pageChangeWithoutTheWriteStaysOnThePage()
    {
        QFETCH(bool, fails);
        // No for the empty-text question, then No for leaving.
        fixture->answers = {int(widgets::mrNo), int(widgets::mrNo)};
        edit(1, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            form->tabCodigoZPL203dpi->editor->setFocus();
            form->tabCodigoZPL203dpi->editor->selectAll();
            QTest::keyClick(form->tabCodigoZPL203dpi->editor, Qt::Key_Delete);
            // Empty when the empty text is tried; a new template when the write must fail.
            const QString typed = fails ? QStringLiteral("^XA^FDnovo^XZ") : QString();
            if (fails)
                typeInto(form->tabCodigoZPL203dpi->editor, typed);
            QSqlDatabase conexao = fixture->host.connection();
            // With the connection closed, the write that the page change tries first fails.
            if (fails)
                conexao.close();
            QTabBar *barra = form->pgCtrl->tabBar();
            // The click on the 600 dpi tab must not change the page.
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(form->tabCodigoZPL600dpi)).center());
            QCOMPARE(form->pgCtrl->currentWidget(), form->tabCodigoZPL203dpi);
            QVERIFY(!form->tabCodigoZPL203dpi->editor->isLocked());
            QVERIFY(form->documento->isEditing(layouts::LayoutText::Zpl203));
            QCOMPARE(form->tabCodigoZPL203dpi->editor->text(), typed);
            // The 600 dpi page was never read, so its editor is still empty.
            QVERIFY(form->tabCodigoZPL600dpi->editor->text().isEmpty());
            if (fails)
                QVERIFY(conexao.open());
            // Typed again and written, the page change goes through and the
            // other page shows its own template.
            typeInto(form->tabCodigoZPL203dpi->editor, "^FX");
            // With text in the editor and the connection open, the write succeeds and the page
            // changes.
            selectPage(form->tabCodigoZPL600dpi);
            QCOMPARE(form->tabCodigoZPL600dpi->editor->text(), QStringLiteral("^XA^FDseis^XZ"));
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Zpl600), QStringLiteral("^XA^FDseis^XZ"));
            form->B_Sair->click();
        });
        // For example, fails gives "^XA^FDnovo^XZ^FX", otherwise "^FX" alone.
        QCOMPARE(texto(1, "LAYOUT_ETIQUETA"), (fails ? QStringLiteral("^XA^FDnovo^XZ") : QString()) + "^FX");
        QCOMPARE(texto(1, "LAYOUT_ETIQUETA_600DPI"), QStringLiteral("^XA^FDseis^XZ"));
    }

    // A save that moves the layout to the other situation re-queries the list
    // under the editor; every text is still written into the layout shown, and
    // the list stands on it afterwards, whichever way the save was asked for.
    void saveUnderTheOtherSituationWritesTheLayoutShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("column");
        QTest::newRow("lock button, 300 dpi") << "lock" << "LAYOUT_ETIQUETA_300DPI";
        QTest::newRow("lock button, data query") << "lock" << "SQL";
        QTest::newRow("close question, 300 dpi") << "close" << "LAYOUT_ETIQUETA_300DPI";
        QTest::newRow("close question, data query") << "close" << "SQL";
        QTest::newRow("page change, 300 dpi") << "page" << "LAYOUT_ETIQUETA_300DPI";
        QTest::newRow("Grava, 300 dpi") << "grava" << "LAYOUT_ETIQUETA_300DPI";
        QTest::newRow("Grava, data query") << "grava" << "SQL";
    }

    void saveUnderTheOtherSituationWritesTheLayoutShown()
    {
        QFETCH(QString, how);
        QFETCH(QString, column);
        fixture->addCompanies();
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        // The first inactive layout, where the list lands after the re-query.
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                           "SQL, LAYOUT_ETIQUETA_300DPI) VALUES (0, 1, 'INATIVO', 0, 1, 'SELECT 0 Z FROM DUAL', '^XA^FDzero^XZ')");
        // Any column other than SQL means the template on the 300 dpi page.
        const bool zpl = column != QLatin1String("SQL");
        const QString antes = texto(2, column);
        TF_LayoutEtiqueta janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        form = janela.F_LayoutEtiquetaDetalhe;
        // Unlocks the editor for the column and types at its start.
        const auto escreve = [&](const QString &text) {
            widgets::CodeEditor *editor = zpl ? form->tabCodigoZPL300dpi->editor : form->edtComandoSQL;
            QTest::mouseClick(zpl ? form->tabCodigoZPL300dpi->btnHabilitaEdicao : form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            editor->setCursorPosition(0, 0);
            typeInto(editor, text);
        };
        // A second click on the same button locks the editor and writes.
        const auto trava = [&] {
            QTest::mouseClick(zpl ? form->tabCodigoZPL300dpi->btnHabilitaEdicao : form->btnHabilitaEdicaoSQL, Qt::LeftButton);
        };
        // A single Yes, for the close question on the path that asks it.
        fixture->answers = {int(widgets::mrYes)};
        noEditor = [&] {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form));
            QCOMPARE(form->edtCodigo->text(), QStringLiteral("2"));
            if (zpl)
                selectPage(form->tabCodigoZPL300dpi);
            escreve("/*a*/");
            // Unchecks Ativo, so layout 2, which was active, is saved as inactive.
            QTest::mouseClick(form->ckbAtivo, Qt::LeftButton, {}, QPoint(6, form->ckbAtivo->height() / 2));
            if (how == "lock") {
                trava();
                // The lock's save moved the list to situation index 1, yet the editor still shows
                // layout 2.
                QCOMPARE(janela.RgSituacao->itemIndex(), 1);
                QCOMPARE(form->edtCodigo->text(), QStringLiteral("2"));
                // Later edits in the same showing go to the same layout.
                escreve("/*b*/");
                trava();
                form->B_Sair->click();
            } else if (how == "close") {
                form->B_Sair->click();
            } else if (how == "page") {
                selectPage(form->tabCodigoZPL600dpi);
                QCOMPARE(form->edtCodigo->text(), QStringLiteral("2"));
                form->B_Sair->click();
            } else {
                QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            }
            QVERIFY(!form->isVisible());
        };
        // The list starts on situation index 0, where active layout 2 is listed.
        janela.RgSituacao->setItemIndex(0);
        moveListTo(janela, 2);
        QTest::mouseClick(janela.B_Altera, Qt::LeftButton);
        QVERIFY2(fixture->messages.size() <= 1, qPrintable(fixture->messageTexts().join('\n')));
        const QString esperado = (how == "lock" ? QStringLiteral("/*b*//*a*/") : QStringLiteral("/*a*/")) + antes;
        QCOMPARE(texto(2, column), esperado);
        QCOMPARE(texto(2, "ATIVO"), QStringLiteral("0"));
        // Layout 0, where the re-queried list lands, kept its texts.
        QCOMPARE(texto(0, column), column == "SQL" ? QStringLiteral("SELECT 0 Z FROM DUAL") : QStringLiteral("^XA^FDzero^XZ"));
        QCOMPARE(janela.RgSituacao->itemIndex(), 1);
        QCOMPARE(janela.MainTable->fieldByName("ID_LAYOUT_EXP").asInteger(), 2);
        QVERIFY(!fixture->dataBase().inTransaction());
        // form is set back to ListaTeste's editor before the window goes out of scope.
        form = lista->editor;
    }

    // A save the database refuses keeps the form open with everything typed,
    // and the texts still pending.
    void refusedSaveKeepsTheTypedTexts()
    {
        lista->semEmpresa = true;   // the insert lacks a required column
        edit(0, [&] {
            typeInto(form->edtDescricao, "RECUSADO");
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            typeInto(form->edtComandoSQL, "SELECT 2 B FROM DUAL");
            // Locking the query saves the new row, which the database refuses.
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QVERIFY(form->isVisible());
            QCOMPARE(fixture->messages.size(), size_t(1));   // the database's refusal
            QVERIFY(!fixture->dataBase().inTransaction());
            QVERIFY(!form->edtComandoSQL->isLocked());
            QVERIFY(form->documento->isEditing(layouts::LayoutText::Sql));
            // A new layout's baseline stays empty, since nothing was written.
            QCOMPARE(form->documento->baseline(layouts::LayoutText::Sql), QString());
            QCOMPARE(form->edtComandoSQL->text(), QStringLiteral("SELECT 2 B FROM DUAL"));
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("RECUSADO"));
            QCOMPARE(lista->MainTable->state(), db::DataSetState::Edit);
            // Corrected, the same save goes through with the text.
            lista->MainTable->setFieldValue("CODIGO_EMPRESA", 1);
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QVERIFY(form->edtComandoSQL->isLocked());
            form->B_Sair->click();
        });
        // The new row took code 100 from proximoCodigo.
        QCOMPARE(texto(100, "DESCRICAO"), QStringLiteral("RECUSADO"));
        QCOMPARE(texto(100, "SQL"), QStringLiteral("SELECT 2 B FROM DUAL"));
    }

    // Another session saves layout 1 after this editor read it; this editor
    // then saves a change of its own. A save that would put back what the
    // other saved is refused with a message, writes nothing and leaves what
    // was typed on the screen; a save of something else keeps both changes.
    void saveOverAnotherSessionsChange_data()
    {
        QTest::addColumn<QString>("colunaOutra");   // what the other session changed
        QTest::addColumn<QString>("mudanca");       // what this editor changes and saves
        QTest::addColumn<bool>("recusada");
        QTest::newRow("language over a newer description") << "DESCRICAO" << "idioma" << true;
        QTest::newRow("query over a newer query") << "SQL" << "sql" << true;
        QTest::newRow("template over a newer template") << "LAYOUT_ETIQUETA" << "zpl" << true;
        QTest::newRow("description, the other changed the query") << "SQL" << "descricao" << false;
        QTest::newRow("query, the other changed the description") << "DESCRICAO" << "sql" << false;
        QTest::newRow("template, the other changed the description") << "DESCRICAO" << "zpl" << false;
    }

    void saveOverAnotherSessionsChange()
    {
        QFETCH(QString, colunaOutra);
        QFETCH(QString, mudanca);
        QFETCH(bool, recusada);
        // The other session's value fits its column: a template, a query or a description.
        const QString daOutra = colunaOutra == "LAYOUT_ETIQUETA" ? QStringLiteral("^XA^FDda outra^XZ")
                                : colunaOutra == "SQL"          ? QStringLiteral("SELECT 9 OUTRA FROM DUAL")
                                                                : QStringLiteral("DA OUTRA SESSAO");
        // Maps this editor's change to its column; idioma means ID_IDIOMA.
        const QMap<QString, QString> colunaDe{{"idioma", "ID_IDIOMA"}, {"sql", "SQL"}, {"zpl", "LAYOUT_ETIQUETA"},
                                              {"descricao", "DESCRICAO"}};
        const QString minha = colunaDe.value(mudanca);
        const QString antes = texto(1, minha);
        // The refusal is acknowledged; leaving afterwards discards what is pending.
        fixture->answers = {int(widgets::mrOk), int(widgets::mrNo), int(widgets::mrNo)};
        edit(1, [&] {
            // The editor reads a template when its page is shown.
            if (mudanca == "zpl")
                selectPage(form->tabCodigoZPL203dpi);
            // A second connection, so the update belongs to another session and not to the
            // editor's row.
            QSqlDatabase outra = fixture->host.openSession(QStringLiteral("DEMO"));
            QSqlQuery escrita(outra);
            QVERIFY(escrita.prepare(
                QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :v WHERE ID_LAYOUT_EXP = 1").arg(colunaOutra)));
            escrita.bindValue(QStringLiteral(":v"), daOutra);
            QVERIFY2(escrita.exec(), qPrintable(escrita.lastError().text()));

            QWidget *digitado = nullptr;
            QString valor;
            if (mudanca == "idioma" || mudanca == "descricao") {
                digitado = mudanca == "idioma" ? static_cast<QWidget *>(form->edtIdioma) : form->edtDescricao;
                valor = mudanca == "idioma" ? QStringLiteral("2") : QStringLiteral("DESTA SESSAO");
                // Cleared first, so the field holds only the typed value.
                static_cast<QLineEdit *>(digitado)->clear();
                typeInto(digitado, valor);
                QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            } else {
                const bool sql = mudanca == "sql";
                widgets::CodeEditor *editor = sql ? form->edtComandoSQL : form->tabCodigoZPL203dpi->editor;
                widgets::FlatToolButton *trava = sql ? form->btnHabilitaEdicaoSQL : form->tabCodigoZPL203dpi->btnHabilitaEdicao;
                valor = sql ? QStringLiteral("SELECT 2 DESTA FROM DUAL") : QStringLiteral("^XA^FDdesta^XZ");
                QTest::mouseClick(trava, Qt::LeftButton);
                editor->setText(valor);
                // Locking saves the text; when the save is refused, the editor stays unlocked with
                // the text typed.
                QTest::mouseClick(trava, Qt::LeftButton);
                QCOMPARE(editor->isLocked(), !recusada);
                QCOMPARE(editor->text(), valor);
                digitado = editor;
            }
            if (recusada) {
                QVERIFY(form->isVisible());
                QVERIFY(!fixture->dataBase().inTransaction());
                // Only the line-field cases are checked here; the code editors were checked above.
                if (auto *linha = qobject_cast<QLineEdit *>(digitado))
                    QCOMPARE(linha->text(), valor);
            }
            // Grava closes the form when it saves; otherwise B_Sair leaves.
            if (form->isVisible())
                form->B_Sair->click();
            QVERIFY(!form->isVisible());
        });
        // The other session's value is kept in every row of the data.
        QCOMPARE(texto(1, colunaOutra), daOutra);
        if (recusada) {
            QVERIFY2(!fixture->messages.empty(), "no message");
            QVERIFY2(fixture->messages.front().text.startsWith(QStringLiteral("Layout alterado por outro usuário")),
                     qPrintable(fixture->messageTexts().join('\n')));
            QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Warning);
            // When the columns differ, this editor's column also kept its old value; when they are
            // the same, the check above already covers it.
            if (minha != colunaOutra)
                QCOMPARE(texto(1, minha), antes);
        } else {
            QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
            // Accepted: this editor's column changed and the other session's value stayed, so both
            // changes are stored.
            QVERIFY(texto(1, minha) != antes);
        }
    }

    // A link the database refuses (its package was removed meanwhile) is
    // reported and not listed.
    void grfLinkRefusedIsNotListed()
    {
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (20, 'SELO SIF')");
        naPesquisa = [this](TF_PesquisaGlobal5 *pesquisa) {
            pesquisa->Word_Search->setFocus();
            QTest::keyClicks(pesquisa->Word_Search, "SELO");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
            // The package is deleted after it was chosen in the lookup, so inserting the link
            // fails.
            fixture->host.exec("DELETE FROM KORVA_PCP.PACOTE_GRF WHERE ID_PACOTE_GRF = 20");
        };
        edit(1, [&] {
            selectPage(form->TBS_GRF);
            QTest::mouseClick(form->B_Adiciona, Qt::LeftButton);
            // The database's refusal is the only message.
            QCOMPARE(fixture->messages.size(), size_t(1));
            QVERIFY(form->Q_PacotesGRF->isEmpty());
            QCOMPARE(form->CXG_GRF->model()->rowCount(), 0);
            QVERIFY(!form->Q_PacotesGRF->updatesPending());
            form->B_Sair->click();
        });
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 0);
    }

    // The "Pacotes GRF" page: links added through the lookup of the packages
    // not linked yet, listed by the link's own key, removed after a question.
    void grfPackages()
    {
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (10, 'LOGO KORVA')");
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (20, 'SELO SIF')");
        // The link keys run ahead of the package ids, so the two can be told apart.
        for (int i = 0; i < 40; ++i)
            fixture->host.value("SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL FROM DUAL");
        // Stays -1 until the lookup runs.
        int oferecidos = -1;
        naPesquisa = [&](TF_PesquisaGlobal5 *pesquisa) {
            // A layout with no links is offered both packages.
            oferecidos = pesquisa->Query->recordCount();
            pesquisa->Word_Search->setFocus();
            pesquisa->Word_Search->selectAll();
            QTest::keyClicks(pesquisa->Word_Search, "SELO");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
        };
        // Ok for the nothing-to-remove message, then No and Yes for the two removal questions.
        fixture->answers = {int(widgets::mrOk), int(widgets::mrNo), int(widgets::mrYes)};
        edit(1, [&] {
            selectPage(form->TBS_GRF);
            QVERIFY(form->Q_PacotesGRF->isEmpty());
            // With an empty list, a warning is shown instead of the question.
            QTest::mouseClick(form->B_Exclui, Qt::LeftButton);   // nothing to remove
            QTest::mouseClick(form->B_Adiciona, Qt::LeftButton);
            QCOMPARE(oferecidos, 2);
            QCOMPARE(form->Q_PacotesGRF->recordCount(), 1);
            QCOMPARE(form->Q_PacotesGRF->fieldByName("ID_PACOTE_GRF").asInteger(), 20);
            // The link's key is 41, the first value after the 40 drawn, and not the package's 20.
            QCOMPARE(form->Q_PacotesGRF->fieldByName("ID_LAYOUT_EXP_GRF").asInteger(), 41);
            const QAbstractItemModel *grade = form->CXG_GRF->model();
            QStringList visiveis;
            for (int c = 0; c < grade->columnCount(); ++c) {
                // Hidden columns are skipped; the grid shows the link key under Código.
                if (!form->CXG_GRF->isColumnHidden(c))
                    visiveis << grade->headerData(c, Qt::Horizontal).toString() + "=" + grade->index(0, c).data().toString();
            }
            QCOMPARE(visiveis, (QStringList{"Código=41", "Descrição=SELO SIF"}));
            // Linked now, the package is not offered again for this layout.
            naPesquisa = [&](TF_PesquisaGlobal5 *pesquisa) {
                oferecidos = pesquisa->Query->recordCount();
                pesquisa->reject();
            };
            QTest::mouseClick(form->B_Adiciona, Qt::LeftButton);   // cancelled: nothing
            // Only one package is offered, because the one already linked is left out.
            QCOMPARE(oferecidos, 1);
            QCOMPARE(form->Q_PacotesGRF->recordCount(), 1);
            QTest::mouseClick(form->B_Exclui, Qt::LeftButton);     // "No": stays
            QCOMPARE(form->Q_PacotesGRF->recordCount(), 1);
            QTest::mouseClick(form->B_Exclui, Qt::LeftButton);     // "Yes": gone
            QVERIFY(form->Q_PacotesGRF->isEmpty());
            form->B_Sair->click();
        });
        QCOMPARE(fixture->messageTexts(), (QStringList{"Não existem pacotes para excluir.", "Excluir pacote GRF?",
                                                       "Excluir pacote GRF?"}));
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Warning);
        // The removal was written: no link is left.
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 0);
    }

    // Links are written at once: discarding the layout's changes afterwards
    // keeps what was added or removed. Another layout still gets the package
    // offered.
    void grfLinksDoNotWaitForTheSave()
    {
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (20, 'SELO SIF')");
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
                           "VALUES (7, 2, 20)");
        naPesquisa = [](TF_PesquisaGlobal5 *pesquisa) {
            // Layout 1 is offered the package just unlinked from layout 2, the only one there is.
            QCOMPARE(pesquisa->Query->recordCount(), 1);
            pesquisa->Word_Search->setFocus();
            QTest::keyClicks(pesquisa->Word_Search, "SELO");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
        };
        // Yes removes the link, and No answers the question about the changed description.
        fixture->answers = {int(widgets::mrYes), int(widgets::mrNo)};
        edit(2, [&] {
            typeInto(form->edtDescricao, "X");
            selectPage(form->TBS_GRF);
            QCOMPARE(form->Q_PacotesGRF->recordCount(), 1);
            QTest::mouseClick(form->B_Exclui, Qt::LeftButton);
            form->B_Sair->click();   // "Dados alterados": No
            QVERIFY(!form->isVisible());
        });
        QCOMPARE(fixture->messageTexts().value(1), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // The description change was discarded, yet the link removal stays.
        QCOMPARE(texto(2, "DESCRICAO"), QStringLiteral("LAYOUT 2"));
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 0);
        edit(1, [&] {
            selectPage(form->TBS_GRF);
            QTest::mouseClick(form->B_Adiciona, Qt::LeftButton);
            form->B_Sair->click();
        });
        QCOMPARE(fixture->host.value("SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 1);
    }

    // A new layout is saved before its first link, which needs the row, with
    // what is typed in it: a description still being typed in its field too.
    void grfLinkOfANewLayoutSavesItFirst_data()
    {
        QTest::addColumn<bool>("comConsulta");
        QTest::newRow("with a data query typed") << true;
        QTest::newRow("description still in its field") << false;
    }

    void grfLinkOfANewLayoutSavesItFirst()
    {
        QFETCH(bool, comConsulta);
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (20, 'SELO SIF')");
        naPesquisa = [](TF_PesquisaGlobal5 *pesquisa) {
            pesquisa->Word_Search->setFocus();
            QTest::keyClicks(pesquisa->Word_Search, "SELO");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
        };
        edit(0, [&] {
            typeInto(form->edtDescricao, "NOVO COM GRF");
            if (comConsulta) {
                QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
                typeInto(form->edtComandoSQL, "SELECT 5 F FROM DUAL");
            }
            selectPage(form->TBS_GRF);
            // The description is typed, but its field still has the focus when the page changes.
            if (!comConsulta)
                QCOMPARE(QApplication::focusWidget(), form->edtDescricao);
            // Adding the link saves the new row first.
            QTest::mouseClick(form->B_Adiciona, Qt::LeftButton);
            QCOMPARE(form->Q_PacotesGRF->recordCount(), 1);
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("NOVO COM GRF"));
            // After that save, the row is back in edit.
            QCOMPARE(lista->MainTable->state(), db::DataSetState::Edit);
            form->B_Sair->click();
        });
        QVERIFY2(fixture->messages.size() <= 1, qPrintable(fixture->messageTexts().join('\n')));
        // The new row is 100 and holds the description that was typed.
        QCOMPARE(texto(100, "DESCRICAO"), QStringLiteral("NOVO COM GRF"));
        if (comConsulta)
            QCOMPARE(texto(100, "SQL"), QStringLiteral("SELECT 5 F FROM DUAL"));
        // The link points at the new row.
        QCOMPARE(fixture->host.value("SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 100);
    }

    void languageLookupWithF3()
    {
        naPesquisa = [](TF_PesquisaGlobal5 *pesquisa) {
            pesquisa->Word_Search->setFocus();
            pesquisa->Word_Search->selectAll();
            QTest::keyClicks(pesquisa->Word_Search, "ESP");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);   // one row: confirmed at once
        };
        edit(2, [&] {
            form->edtIdioma->setFocus();
            // F3 in the language field opens the lookup.
            QTest::keyClick(form->edtIdioma, Qt::Key_F3);
            QCOMPARE(lista->MainTable->fieldByName("ID_IDIOMA").asInteger(), 2);
            QCOMPARE(form->txtIdioma->text(), QStringLiteral("ESPANHOL"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        });
        // Two showings: the editor and the lookup.
        QCOMPARE(fixture->modalShows, 2);
        QCOMPARE(texto(2, "ID_IDIOMA"), QStringLiteral("2"));
    }

    // A language chosen in the lookup replaces a code typed before it: it is
    // what the field shows, keeps when left and saves.
    void languageChosenReplacesTheTypedCode_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::newRow("no language before") << QVariant();
        QTest::newRow("the chosen one before") << QVariant(2);
    }

    void languageChosenReplacesTheTypedCode()
    {
        QFETCH(QVariant, before);
        // NULL or 2 as the language before the showing; the list is reopened so that its row
        // carries the value.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET ID_IDIOMA = :i WHERE ID_LAYOUT_EXP = 2", {{"i", before}});
        lista->MainTable->close();
        lista->MainTable->open();
        naPesquisa = [](TF_PesquisaGlobal5 *pesquisa) {
            pesquisa->Word_Search->setFocus();
            pesquisa->Word_Search->selectAll();
            QTest::keyClicks(pesquisa->Word_Search, "ESP");
            QTest::keyClick(pesquisa->Word_Search, Qt::Key_Return);
        };
        edit(2, [&] {
            form->edtIdioma->setFocus();
            form->edtIdioma->selectAll();
            // Code 1 is typed, then replaced by the lookup's choice.
            QTest::keyClicks(form->edtIdioma, "1");
            QTest::keyClick(form->edtIdioma, Qt::Key_F3);
            QCOMPARE(form->edtIdioma->text(), QStringLiteral("2"));
            // Leaving the field must keep 2 and not bring back the typed 1.
            form->edtDescricao->setFocus();
            QCOMPARE(lista->MainTable->fieldByName("ID_IDIOMA").asInteger(), 2);
            QCOMPARE(form->txtIdioma->text(), QStringLiteral("ESPANHOL"));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        });
        QVERIFY(fixture->messages.empty());
        QCOMPARE(texto(2, "ID_IDIOMA"), QStringLiteral("2"));
    }

    void languageTypedByCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::newRow("existing") << "1" << "PORTUGUES";
        QTest::newRow("missing") << "99" << "";
    }

    void languageTypedByCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, description);
        edit(2, [&] {
            // Leaving the field fills the description from the code; 99 has no language, so the
            // description is empty and no message appears.
            typeInto(form->edtIdioma, code);
            form->edtDescricao->setFocus();
            QCOMPARE(form->txtIdioma->text(), description);
            // Cancels the typed code on the row, so leaving asks nothing.
            form->MainTable->cancel();
            form->B_Sair->click();
        });
        QVERIFY(fixture->messages.empty());
    }

    void enterInACodeEditorMakesANewLine()
    {
        edit(2, [&] {
            form->edtDescricao->setFocus();
            // Return in a line field moves the focus on.
            QTest::keyClick(form->edtDescricao, Qt::Key_Return);
            QVERIFY(QApplication::focusWidget() != form->edtDescricao);
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setFocus();
            // While a code editor has the focus, the form's key preview is off, so Return reaches
            // the editor.
            QVERIFY(!form->keyPreview());
            QTest::keyClick(form->edtComandoSQL, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form->edtComandoSQL);
            QCOMPARE(form->edtComandoSQL->lines(), 2);
            form->edtDescricao->setFocus();
            // Back in a line field, key preview is on again.
            QVERIFY(form->keyPreview());
            form->documento->setEditing(layouts::LayoutText::Sql, false);
            form->B_Sair->click();
        });
    }

    // A user who may not change layouts: every button but B_Sair is disabled,
    // so no code editor can be unlocked.
    void viewOnlyDisablesEveryButton()
    {
        // DEMO, the session's user, with NO_UPDATE set.
        fixture->host.exec("INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES ('DEMO', 'Demo', 0, 1, 0)");
        edit(1, [&] {
            QStringList habilitados;
            for (const widgets::FlatToolButton *botao : form->findChildren<widgets::FlatToolButton *>()) {
                if (botao->isEnabled())
                    habilitados << botao->objectName();
            }
            QCOMPARE(habilitados, QStringList{"B_Sair"});
            // The click on the disabled button leaves the editor locked.
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            QVERIFY(form->edtComandoSQL->isLocked());
            // runClick on the disabled language button opens no lookup either.
            form->btnIdioma->runClick();
            form->B_Sair->click();
        });
        QCOMPARE(fixture->modalShows, 1);   // no lookup
        // A new layout gives the buttons back.
        fixture->host.exec("UPDATE KORVA.USUARIO SET NO_UPDATE = 0");
        // No answers the close question for the new layout.
        fixture->answers = {int(widgets::mrNo)};
        edit(0, [&] {
            QVERIFY(form->btnHabilitaEdicaoSQL->isEnabled());
            QVERIFY(form->btnIdioma->isEnabled());
            QVERIFY(!form->tabCodigoZPL203dpi->btnAdicionarCampos->isEnabled());   // its editor is locked
            form->B_Sair->click();
        });
    }

    // "Novo" saves the layout shown and sets the form up again for a new one.
    void newSetsTheFormUpAgain()
    {
        edit(1, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            form->tabCodigoZPL203dpi->editor->setCursorPosition(0, 0);
            typeInto(form->tabCodigoZPL203dpi->editor, "^FX");
            form->documento->setEditing(layouts::LayoutText::Zpl203, false);   // left unlocked, its change not counted as pending
            QTest::mouseClick(form->B_Novo, Qt::LeftButton);
            // The list's query is now inserting.
            QCOMPARE(lista->MainTable->state(), db::DataSetState::Insert);
            QCOMPARE(form->pgCtrl->currentWidget(), form->tabSQLPrincipal);
            QVERIFY(form->edtComandoSQL->text().isEmpty());
            QCOMPARE(form->vlParametros->rowCount(), 0);
            QVERIFY(form->tabCodigoZPL203dpi->editor->text().isEmpty());
            QVERIFY(form->tabCodigoZPL203dpi->editor->isLocked());
            QVERIFY(!form->documento->isEditing(layouts::LayoutText::Zpl203));
            // A new layout's port starts as TSPRN.
            QCOMPARE(form->documento->port(), QStringLiteral("TSPRN"));
            fixture->answers = {int(widgets::mrNo)};
            form->B_Sair->click();
        });
        // The unlocked ^FX, not counted as pending, was not written.
        QCOMPARE(texto(1, "LAYOUT_ETIQUETA"), QStringLiteral("^XA^FDum^XZ"));
        // The new layout was not saved.
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt(), 2);
    }

    void languageLookupCancelled()
    {
        naPesquisa = [](TF_PesquisaGlobal5 *pesquisa) { pesquisa->B_Cancela->click(); };
        edit(1, [&] {
            form->btnIdioma->click();
            // The language stays NULL, and its description stays empty.
            QVERIFY(lista->MainTable->fieldByName("ID_IDIOMA").value().isNull());
            QCOMPARE(form->txtIdioma->text(), QString());
            form->B_Sair->click();
        });
        QCOMPARE(fixture->modalShows, 2);
        QVERIFY(fixture->messages.empty());
    }

    void changeLogKeepsQuotes()
    {
        // Called directly on the form, without showing it.
        form->Registra_Log_Etiqueta("1 - it's 'quoted'", "insert", "F_LayoutEtiquetaDetalhe");
        QCOMPARE(fixture->host.value("SELECT ACTION FROM KORVA.LOG_KORVA").toString(), QStringLiteral("insert"));
        // Single quotes in the text reach the column unchanged.
        QCOMPARE(fixture->host.value("SELECT OBSERVACAO FROM KORVA.LOG_KORVA").toString(),
                 QStringLiteral("1 - it's 'quoted'"));
        QCOMPARE(fixture->host.value("SELECT FORM FROM KORVA.LOG_KORVA").toString(), QStringLiteral("F_LayoutEtiquetaDetalhe"));
        // The session's user is recorded.
        QCOMPARE(fixture->host.value("SELECT USUARIO FROM KORVA.LOG_KORVA").toString(), QStringLiteral("DEMO"));
    }

    // Which placeholders each page marks once the query is validated, and
    // what the mouse resting on them says.
    void marksOnTheTemplateShown_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("marcados");
        QTest::addColumn<QString>("dica");
        // Exact placeholders are filled, so nothing is marked; a CODIGO placeholder preceded by
        // the upper-case word UNICODE is not marked either.
        QTest::newRow("exact placeholders") << "^XA^FD<<NOME>>^FS^FD<<UNICODE CODIGO>>^FS^XZ" << QStringList() << "";
        QTest::newRow("letter case")
            << "^XA^FD<<nome>>^FS^FD<<CODIGO>>^FS^XZ" << QStringList{"<<nome>>"}
            << "<<nome>> não corresponde à coluna NOME: os marcadores são comparados com maiúsculas e minúsculas. "
               "Escreva <<NOME>>.";
        QTest::newRow("unicode word in lower case")
            << "^XA^FD<<unicode NOME>>^FS^XZ" << QStringList{"<<unicode NOME>>"}
            << "<<unicode NOME>> não corresponde à coluna NOME: os marcadores são comparados com maiúsculas e "
               "minúsculas. Escreva <<UNICODE NOME>>.";
        QTest::newRow("no such column, after accents")
            << "^XA^FDPreço: <<PRECO>>^FS^FD<<NOME>>^FS^XZ" << QStringList{"<<PRECO>>"}
            << "Nenhuma coluna da consulta de dados preenche <<PRECO>>.";
        QTest::newRow("case mismatch beside the exact form is filled") << "<<NOME>><<Nome>>" << QStringList() << "";
    }

    void marksOnTheTemplateShown()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, marcados);
        QFETCH(QString, dica);
        // The 300 dpi template uses OUTRO, which is no column of the query, so it is marked once
        // the query is validated.
        addPlaceholderLayout(modelo, "^XA^FD<<OUTRO>>^FS^XZ");
        edit(3, [&] {
            // Nothing is marked before a validation.
            selectPage(form->tabCodigoZPL203dpi);
            QCOMPARE(markedPieces(*form->tabCodigoZPL203dpi->editor), QStringList());
            validateQuery();
            selectPage(form->tabCodigoZPL203dpi);
            QCOMPARE(markedPieces(*form->tabCodigoZPL203dpi->editor), marcados);
            if (!marcados.isEmpty()) {
                // Tooltip positions are UTF-8 byte offsets, and one past the placeholder's first
                // byte lies inside it. In "^XA^FDPreço: <<PRECO>>" the ç takes two bytes, so the
                // byte index is one more than the character index.
                const int byte = int(form->tabCodigoZPL203dpi->editor->text().toUtf8().indexOf(marcados.first().toUtf8())) + 1;
                QCOMPARE(toolTipAt(*form->tabCodigoZPL203dpi->editor, byte), dica);
            }
            // Another page is checked when shown.
            selectPage(form->tabCodigoZPL300dpi);
            QCOMPARE(markedPieces(*form->tabCodigoZPL300dpi->editor), QStringList{"<<OUTRO>>"});
            leaveWithoutWriting();
        });
    }

    // Typing moves, adds and removes marks once typing pauses; a failed
    // validation takes them away.
    void marksFollowTheTyping()
    {
        addPlaceholderLayout("^XA\n^FD<<nome>>^FS\n^XZ", "^XA^XZ");
        edit(3, [&] {
            validateQuery();
            selectPage(form->tabCodigoZPL203dpi);
            widgets::CodeEditor *editor = form->tabCodigoZPL203dpi->editor;
            QCOMPARE(markedPieces(*editor), QStringList{"<<nome>>"});
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            editor->setFocus();
            editor->setCursorPosition(1, 0);
            QTest::keyClicks(editor, "^FD<<PESO>>^FS");
            QTest::keyClick(editor, Qt::Key_Return);
            // QTRY, because the marks update only once typing pauses; the marks are listed in text
            // order.
            QTRY_COMPARE(markedPieces(*editor), (QStringList{"<<PESO>>", "<<nome>>"}));
            editor->setSelection(2, 5, 2, 9);   // "nome"
            QTest::keyClicks(editor, "NOME");
            // <<NOME>> is now filled, and only <<PESO>>, which matches no column, stays marked.
            QTRY_COMPARE(markedPieces(*editor), QStringList{"<<PESO>>"});
            QCOMPARE(editor->text(), QStringLiteral("^XA\n^FD<<PESO>>^FS\n^FD<<NOME>>^FS\n^XZ"));

            selectPage(form->tabSQLPrincipal);
            QTest::mouseClick(form->btnHabilitaEdicaoSQL, Qt::LeftButton);
            form->edtComandoSQL->setText("SELECT NADA FROM DUAL");
            // A failed validation clears the columns, and the marks with them.
            QTest::mouseClick(form->btnValidaSQL, Qt::LeftButton);
            selectPage(form->tabCodigoZPL203dpi);
            QCOMPARE(markedPieces(*form->tabCodigoZPL203dpi->editor), QStringList());
            leaveWithoutWriting();
        });
    }

    // "Variáveis do ZPL" greys the columns no placeholder of the page's
    // template uses; inserting one from it makes it used, and its exact
    // form also fills a placeholder differing only in letter case.
    void variablesWindowGreysUnusedColumns()
    {
        addPlaceholderLayout("^XA^FD<<nome>>^FS^FD<<CODIGO>>^FS^XZ", "^XA^XZ");
        edit(3, [&] {
            selectPage(form->tabCodigoZPL203dpi);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            form->tabCodigoZPL203dpi->editor->setCursorPosition(0, 3);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnAdicionarCampos, Qt::LeftButton);
            QListWidget *campos = form->F_LayoutEtiquetaDetalheVariaveisZPL->lbCamposZPL;
            // One row per column of the query: NOME and CODIGO.
            QCOMPARE(campos->count(), 2);
            // Greyed means italic, with a tooltip, and drawn in the disabled text colour.
            const auto cinza = [campos](int linha) {
                const QListWidgetItem *item = campos->item(linha);
                return item->font().italic() && !item->toolTip().isEmpty()
                       && item->foreground() == campos->palette().brush(QPalette::Disabled, QPalette::Text);
            };
            QCOMPARE(campos->item(0)->text(), QStringLiteral("<<NOME>>"));
            // NOME is used only by <<nome>>, which differs in case, so it counts as unused; CODIGO
            // has its exact placeholder.
            QVERIFY(cinza(0));
            QCOMPARE(campos->item(0)->toolTip(), QStringLiteral("Nenhum marcador do código ZPL desta página usa esta coluna."));
            QVERIFY(!cinza(1));
            QCOMPARE(markedPieces(*form->tabCodigoZPL203dpi->editor), QStringList{"<<nome>>"});

            campos->setCurrentRow(0);
            // The double-click inserts the placeholder at the cursor, right after ^XA.
            emit campos->itemDoubleClicked(campos->item(0));
            QCOMPARE(form->tabCodigoZPL203dpi->editor->text(), QStringLiteral("^XA<<NOME>>^FD<<nome>>^FS^FD<<CODIGO>>^FS^XZ"));
            // QTRY, because the greying updates only after the text change settles.
            QTRY_VERIFY(!cinza(0));
            // With <<NOME>> present, <<nome>> is no longer marked.
            QCOMPARE(markedPieces(*form->tabCodigoZPL203dpi->editor), QStringList());
            leaveWithoutWriting();
        });
    }
};

QTEST_MAIN(TestLayoutEtiquetaDetalhe)
#include "tst_layoutetiquetadetalhe.moc"
