// The preview panel of the layout editor's ZPL pages with the renderer in
// process, driven offscreen on the embedded database as a user would: whose
// picture a page shows, the label size, the labels of one template, the
// warnings, the data rows, the live redraw and the change log of a redraw.
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "U_LayoutEtiquetaDetalheParametros.h"
#include "codeeditor.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "listateste.h"

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString Caixa = QStringLiteral("^XA^FO20,20^GB100,60,4^FS^XZ");
const QString Nome = QStringLiteral("^XA^FO20,20^A0N,40,40^FD<<NOME>>^FS^XZ");

} // namespace

class TestLayoutEtiquetaPrevia : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir pasta;
    std::unique_ptr<FormsFixture> fixture;
    std::unique_ptr<ListaTeste> lista;
    TF_LayoutEtiquetaDetalhe *form = nullptr;
    std::function<void()> noEditor;
    std::function<void(TF_LayoutEtiquetaDetalheParametros *)> nosParametros;

    void addLayout(int id, const QString &sql, const QString &z203, const QString &z300 = Caixa)
    {
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, "
                           "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                           "VALUES (:id, 1, 'LAYOUT', 1, 1, :s, :a, :b, :b)",
                           {{"id", id}, {"s", sql}, {"a", z203}, {"b", z300}});
    }

    void edit(int id, std::function<void()> user)
    {
        noEditor = std::move(user);
        lista->editar(id);
    }

    void selectPage(QWidget *page)
    {
        QTabBar *barra = form->pgCtrl->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(page)).center());
        QCOMPARE(form->pgCtrl->currentWidget(), page);
    }

    // The 203 dpi page shown, its template unlocked when asked for.
    PaginaZPL *pagina203(bool destravada = false)
    {
        PaginaZPL *p = form->tabCodigoZPL203dpi;
        selectPage(p);
        if (destravada)
            QTest::mouseClick(p->btnHabilitaEdicao, Qt::LeftButton);
        return p;
    }

    static const Visualizacao &vis(const PaginaZPL *p) { return p->painel->visualizacao(); }

    QStringList logTexts() const
    {
        QStringList textos;
        QSqlQuery q(fixture->host.connection());
        q.exec("SELECT OBSERVACAO FROM KORVA.LOG_KORVA WHERE FORM = 'F_LayoutEtiquetaDetalhe' ORDER BY ROWID");
        while (q.next())
            textos << q.value(0).toString();
        return textos;
    }

private slots:
    void init()
    {
        QVERIFY(pasta.isValid());
        // No service named: the label is drawn in process.
        qputenv("KORVA_SETTINGS", QFile::encodeName(pasta.filePath("module.ini")));
        fixture = std::make_unique<FormsFixture>();
        addLayout(1, "SELECT 'Peça 1' NOME FROM DUAL", Nome);
        addLayout(2, "SELECT 1 D FROM DUAL", Caixa);
        lista = std::make_unique<ListaTeste>();
        lista->proximoCodigo = 100;
        form = lista->editor;
        fixture->user = [this](QDialog *dialogo) {
            if (dialogo == form) {
                if (noEditor)
                    noEditor();
            } else if (auto *parametros = qobject_cast<TF_LayoutEtiquetaDetalheParametros *>(dialogo)) {
                if (nosParametros)
                    nosParametros(parametros);
            }
        };
    }

    void cleanup()
    {
        noEditor = nullptr;
        nosParametros = nullptr;
        lista.reset();
        fixture.reset();
    }

    // Another layout, or a new one, shows no picture on any page; an edit
    // marks the picture out of date and leaves it in view.
    void pictureBelongsToItsLayout()
    {
        edit(1, [&] {
            for (PaginaZPL *p : {form->tabCodigoZPL203dpi, form->tabCodigoZPL300dpi, form->tabCodigoZPL600dpi}) {
                selectPage(p);
                QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
                QVERIFY(!vis(p).vazia());
            }
            form->B_Sair->click();
        });
        for (int id : {2, 0}) {
            edit(id, [&] {
                for (PaginaZPL *p : {form->tabCodigoZPL203dpi, form->tabCodigoZPL300dpi, form->tabCodigoZPL600dpi}) {
                    selectPage(p);
                    QVERIFY(vis(p).vazia());
                    QVERIFY(p->painel->lblDesatualizada->isHidden());
                }
                form->B_Sair->click();
            });
        }
        fixture->answers = {int(mrNo)};
        edit(1, [&] {
            PaginaZPL *p = pagina203(true);
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QVERIFY(!vis(p).desatualizada());
            p->editor->setCursorPosition(0, 3);
            QTest::keyClicks(p->editor, "^FX");
            QVERIFY(vis(p).desatualizada());
            QVERIFY(!vis(p).vazia());
            QVERIFY(p->painel->lblDesatualizada->isVisible());
            form->B_Sair->click();
        });
    }

    // The template's ^PW/^LL give the size, until the parameters dialog sets one.
    void labelSize()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = '^XA^PW400^LL240" + Caixa.mid(3) + "'");
        nosParametros = [](TF_LayoutEtiquetaDetalheParametros *dialogo) {
            dialogo->edtLargura->setValue(4);
            dialogo->edtAltura->setValue(6);
            QTest::mouseClick(dialogo->B_Sair, Qt::LeftButton);
        };
        edit(1, [&] {
            PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(vis(p).tamanhoCm(), QSizeF(5, 3));
            QCOMPARE(vis(p).base().size(), QSize(400, 240));
            QTest::mouseClick(p->btnParametrosEtiqueta, Qt::LeftButton);
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(vis(p).tamanhoCm(), QSizeF(4, 6));
            QCOMPARE(vis(p).base().size(), QSize(320, 480));
            form->B_Sair->click();
        });
    }

    void labelsOfOneTemplate()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :z", {{"z", Caixa + Nome}});
        edit(1, [&] {
            PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
            const QImage primeira = vis(p).base();
            QTest::mouseClick(p->painel->btnProximaEtiqueta, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 2 de 2"));
            QVERIFY(vis(p).base() != primeira);
            // An explicit redraw starts again from the first.
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(p->painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
            form->B_Sair->click();
        });
    }

    // A warning clicked puts the caret on its command in the template.
    void warningClickMovesTheCaret()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :z",
                           {{"z", "^XA\n^FO10,10^A0N,20,20^FD<<NOME>>^FS^PMY\n^XZ"}});
        edit(1, [&] {
            PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QListWidget *avisos = p->painel->lstAvisos;
            QVERIFY(avisos->isVisible());
            QListWidgetItem *ultimo = avisos->item(avisos->count() - 1);
            QTest::mouseClick(avisos->viewport(), Qt::LeftButton, {}, avisos->visualItemRect(ultimo).center());
            int linha = -1, coluna = -1;
            p->editor->getCursorPosition(&linha, &coluna);
            QCOMPARE(linha, 1);
            QCOMPARE(coluna, 32);   // "^PMY" in the template, not in the filled text
            form->B_Sair->click();
        });
    }

    // The rows are read once; the spin box picks one without running the
    // query again while the query and its parameters stay the same.
    void rowPicker()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT DESCRICAO NOME FROM KORVA_VEN.LAYOUT_EXP "
                           "ORDER BY ID_LAYOUT_EXP'");
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'PRIMEIRO' WHERE ID_LAYOUT_EXP = 1");
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'SEGUNDO' WHERE ID_LAYOUT_EXP = 2");
        edit(1, [&] {
            PaginaZPL *p = pagina203();
            QSpinBox *linha = p->painel->spnLinha;
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(linha->maximum(), 2);
            const QImage primeira = vis(p).base();
            fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'OUTRO'");
            linha->setValue(2);
            const QImage segunda = vis(p).base();
            QVERIFY(segunda != primeira);
            linha->setValue(1);
            QCOMPARE(vis(p).base(), primeira);   // the first row as read, not "OUTRO"
            // An explicit redraw of the same query keeps the row chosen.
            linha->setValue(2);
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(vis(p).base(), segunda);
            form->B_Sair->click();
        });
    }

    // While the template is unlocked the picture follows the typing, keeping
    // the zoom; only the explicit redraw writes the change log, its eight rows.
    void liveRedrawKeepsTheZoom()
    {
        fixture->answers = {int(mrNo)};
        edit(1, [&] {
            PaginaZPL *p = pagina203(true);
            QVERIFY(p->painel->aoVivo());
            QTest::mouseClick(p->btnRedesenhar, Qt::LeftButton);
            QCOMPARE(logTexts().size(), 8);
            QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            QTest::mouseClick(p->btnMaisZoom, Qt::LeftButton);
            const QImage antes = vis(p).base();
            p->editor->setCursorPosition(0, Nome.indexOf("^XZ"));
            QTest::keyClicks(p->editor, "^FO20,80^GB200,40,40^FS");
            QVERIFY(vis(p).desatualizada());
            QTRY_VERIFY(!vis(p).desatualizada());
            QVERIFY(vis(p).base() != antes);
            QCOMPARE(vis(p).zoom(), 120);
            QCOMPARE(logTexts().size(), 8);
            // Locked again, typing is over: no live redraw.
            QTest::mouseClick(p->btnHabilitaEdicao, Qt::LeftButton);
            QVERIFY(!p->painel->aoVivo());
            form->B_Sair->click();
        });
    }

    // A test print with a parameter left empty says which one.
    void testPrintWithAnEmptyParameter()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT :CODIGO NOME FROM DUAL'");
        const QString porta = pasta.filePath("teste.zpl");
        edit(1, [&] {
            form->documento->setPort(porta);
            QCOMPARE(form->vlParametros->rowCount(), 1);
            PaginaZPL *p = pagina203();
            QTest::mouseClick(p->btnImprimir, Qt::LeftButton);
            form->B_Sair->click();
        });
        QCOMPARE(fixture->messageTexts(),
                 QStringList{"O parâmetro [CODIGO] não foi informado na lista de parâmetros. Por favor verifique."});
        QCOMPARE(fixture->messages.front().type, MsgDlgType::Warning);
        QVERIFY(!QFile::exists(porta));
    }
};

QTEST_MAIN(TestLayoutEtiquetaPrevia)
#include "tst_layoutetiquetaprevia.moc"
