// The label layout screens in each of the module's three languages: the list,
// the editor with each of its pages, the copy, parameters and variables
// windows, the preview panel with the renderer's warnings, a message of the
// editor and one of the print engine. In Spanish and English no text a user sees is still one of the
// Portuguese source texts. With KORVA_SCREENSHOTS naming a folder, the test
// also saves a picture of each window it checks there, to be looked at.
#include "LayoutEtiqueta.h"
#include "ModuleContext.h"
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "U_Datamodule_Library.h"
#include "U_LayoutEtiqueta.h"
#include "U_LayoutEtiquetaCopiar.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "U_LayoutEtiquetaDetalheParametros.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "listateste.h"
#include "translationcheck.h"

#include <QDir>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

class TestIdiomasEtiquetas : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> fixture;

    // The Portuguese texts among `textos` in `idioma`; in Portuguese, those
    // English translates.
    static QStringList portugues(const QStringList &textos, int idioma)
    {
        return TextosEmPortugues(idioma == 1 ? 3 : idioma).entre(textos);
    }

    static void confereTextos(const QStringList &textos, int idioma, const char *onde)
    {
        const QStringList achados = portugues(textos, idioma);
        if (idioma == 1)
            QVERIFY2(achados == textos, onde);
        else
            QVERIFY2(achados.isEmpty(), qPrintable(QString::fromLatin1(onde) + QStringLiteral(": ") + achados.join(" | ")));
    }

    // Checks `janela` and, when asked for, saves its picture as `nome`.
    static void confere(QWidget *janela, int idioma, const QString &nome)
    {
        const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS");
        if (!pasta.isEmpty())
            QVERIFY(janela->grab().save(QDir(pasta).filePath(QStringLiteral("%1_%2.png").arg(idioma).arg(nome))));
        confereIdioma(janela, idioma, qPrintable(nome));
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        fixture->addCompanies();
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                           "SQL, LAYOUT_ETIQUETA) VALUES (1, 1, 'CAIXA', 1, 1, 'SELECT 1 A FROM DUAL', '^XA^FD<<A>>^FS^XZ')");
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    }

    void cleanup()
    {
        fixture->setLanguage(1);
        fixture.reset();
    }

    void noPortugueseLeft_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("portuguese") << 1;
        QTest::newRow("spanish") << 2;
        QTest::newRow("english") << 3;
    }

    void noPortugueseLeft()
    {
        QFETCH(int, idioma);
        // The renderer's warnings, each after where it is and its command: an
        // unknown command, a QR code turned and of a model that does not
        // exist, a label not closed. One panel draws them before the language
        // changes (they follow the change), one after.
        const QString modelo = QStringLiteral("^XA^ZZ\n^FO10,10^BQR,7,3^FDQA,123^FS\n");
        preview::PainelVisualizacao antes(QStringLiteral("1"), [] { return DataModule_Library->Contexto().renderizacao(); });
        antes.desenhar(modelo, modelo);
        const auto confereAvisos = [&](preview::PainelVisualizacao &painel, const char *onde) {
            QVERIFY(!painel.lstAvisos->isHidden());
            QStringList avisos;
            for (int i = 0; i < painel.lstAvisos->count(); ++i)
                avisos << painel.lstAvisos->item(i)->text().section(QStringLiteral(": "), 2);
            QCOMPARE(avisos.size(), 4);
            confereTextos(avisos, idioma, onde);
        };
        // The list is made before the language changes: it follows the change.
        TF_LayoutEtiqueta lista;
        fixture->setLanguage(idioma);
        QCoreApplication::processEvents();
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        confere(&lista, idioma, QStringLiteral("list"));

        int vistos = 0;
        fixture->user = [&](QDialog *dialogo) {
            ++vistos;
            confere(dialogo, idioma, dialogo->objectName());
            dialogo->done(widgets::mrCancel);
        };
        TF_LayoutEtiquetaCopiar::Copia(nullptr, OrigemCopia{1, QStringLiteral("CAIXA"), 1, QStringLiteral("KORVA")});
        QCOMPARE(vistos, 1);

        // The editor, each page in turn, and the windows it opens.
        ListaTeste editor;
        TF_LayoutEtiquetaDetalhe *form = editor.editor;
        fixture->user = [&](QDialog *dialogo) {
            if (dialogo != form) {
                ++vistos;
                confere(dialogo, idioma, dialogo->objectName());
                dialogo->done(widgets::mrCancel);
                return;
            }
            QTabBar *barra = form->pgCtrl->tabBar();
            for (int pagina = 0; pagina < form->pgCtrl->count(); ++pagina) {
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
                QCOMPARE(form->pgCtrl->currentIndex(), pagina);
                confere(form, idioma, QStringLiteral("editor_%1").arg(pagina));
            }
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(form->tabCodigoZPL203dpi)).center());
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnParametrosEtiqueta, Qt::LeftButton);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnHabilitaEdicao, Qt::LeftButton);
            QTest::mouseClick(form->tabCodigoZPL203dpi->btnAdicionarCampos, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(form->F_LayoutEtiquetaDetalheVariaveisZPL));
            confere(form->F_LayoutEtiquetaDetalheVariaveisZPL, idioma, QStringLiteral("variables"));
            form->F_LayoutEtiquetaDetalheVariaveisZPL->close();
            // A message of the editor: no GRF package to remove.
            fixture->messages.clear();
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(form->TBS_GRF)).center());
            QTest::mouseClick(form->B_Exclui, Qt::LeftButton);
            QCOMPARE(fixture->messageTexts().size(), 1);
            confereTextos(fixture->messageTexts(), idioma, "GRF message");
            form->done(widgets::mrCancel);
        };
        editor.editar(1);
        QCOMPARE(vistos, 2);   // and the parameters dialog

        preview::PainelVisualizacao painel(QStringLiteral("1"), [] { return DataModule_Library->Contexto().renderizacao(); });
        painel.resize(600, 300);
        confere(&painel, idioma, QStringLiteral("preview_panel"));
        painel.desenhar(modelo, modelo);
        confereAvisos(painel, "renderer warnings");
        confere(&painel, idioma, QStringLiteral("preview_panel_warnings"));
        confereAvisos(antes, "renderer warnings drawn before the language changed");

        // A failure of the print engine.
        QStringList falha;
        try {
            printing::lerLayoutEtiqueta(DataModule_Library->Contexto(), 99, QStringLiteral("1"));
        } catch (const core::Failure &f) {
            falha << f.message();
        }
        QCOMPARE(falha.size(), 1);
        confereTextos(falha, idioma, "engine failure");
    }
};

QTEST_MAIN(TestIdiomasEtiquetas)
#include "tst_idiomasetiquetas.moc"
