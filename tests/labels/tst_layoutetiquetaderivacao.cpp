// Deriving a ZPL page's template from another page in the label layout
// editor, driven offscreen on the embedded database as a user would: the
// page's derive menu, its lock, the writing of the result and the list of
// what was kept unscaled.
#include "PaginaZPL.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "codeeditor.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "listateste.h"

#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Layout 1's stored templates, one per resolution column. Zpl203 fills <<D>>, the only column of
// the query addLayout stores, and its ^FO and ^A0 numbers are what the derivation rows scale.
const QString Zpl203 = QStringLiteral("^XA^FO20,20^A0N,28,28^FD<<D>>^FS^XZ");
const QString Zpl300 = QStringLiteral("^XA^FO30,30^BY3^BCN,90^FDtres^FS^XZ");
const QString Zpl600 = QStringLiteral("^XA^FO60,120^GB600,300,6^FS^XZ");

} // namespace

// Drives the editor that ListaTeste provides. init hooks the fixture's dialog callback so that
// noEditor runs while the editor form is being shown. Each test body is therefore a lambda handed
// to edit, and the checks after edit see what the editor left in the database.
class TestLayoutEtiquetaDerivacao : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> fixture;
    std::unique_ptr<ListaTeste> lista;
    TF_LayoutEtiquetaDetalhe *form = nullptr;
    // Set by edit and cleared in cleanup, so no callback outlives its test; the fixture hook skips
    // it when it is empty.
    std::function<void()> noEditor;

    // The 203 dpi template has the unsuffixed column, and the others carry their resolution: 600
    // gives LAYOUT_ETIQUETA_600DPI.
    static QString columnOf(int dpi)
    {
        return dpi == 203 ? QStringLiteral("LAYOUT_ETIQUETA") : QStringLiteral("LAYOUT_ETIQUETA_%1DPI").arg(dpi);
    }

    // Reads the column straight from the database through the fixture's host, so it shows what was
    // written and not what the editor holds.
    QString texto(int id, int dpi) const
    {
        return fixture->host
            .value(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id").arg(columnOf(dpi)),
                   {{"id", id}})
            .toString();
    }

    // Inserts the row with company 1 and active, with a query whose only column is D; the three
    // templates go into the three resolution columns.
    void addLayout(int id, const QString &z203, const QString &z300, const QString &z600)
    {
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, "
                           "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                           "VALUES (:id, 1, 'LAYOUT', 1, 1, 'SELECT 1 D FROM DUAL', :a, :b, :c)",
                           {{"id", id}, {"a", z203}, {"b", z300}, {"c", z600}});
    }

    // Shows the editor on layout `id` (0: a new layout) and runs `user` in it.
    void edit(int id, std::function<void()> user)
    {
        // Set before editar, because the fixture hook reads noEditor while that call is showing
        // the editor.
        noEditor = std::move(user);
        lista->editar(id);
    }

    // Any value other than 203 or 300 yields 2, the 600 dpi page; the index picks from the
    // three-element arrays below, which are ordered 203, 300, 600.
    int indexOf(int dpi) const { return dpi == 203 ? 0 : dpi == 300 ? 1 : 2; }
    QWidget *pageOf(int dpi) const
    {
        return std::array<QWidget *, 3>{form->tabCodigoZPL203dpi, form->tabCodigoZPL300dpi,
                                        form->tabCodigoZPL600dpi}[indexOf(dpi)];
    }
    widgets::CodeEditor *editorOf(int dpi) const
    {
        return std::array<widgets::CodeEditor *, 3>{form->tabCodigoZPL203dpi->editor, form->tabCodigoZPL300dpi->editor,
                                           form->tabCodigoZPL600dpi->editor}[indexOf(dpi)];
    }
    widgets::FlatToolButton *lockOf(int dpi) const
    {
        return std::array<widgets::FlatToolButton *, 3>{form->tabCodigoZPL203dpi->btnHabilitaEdicao, form->tabCodigoZPL300dpi->btnHabilitaEdicao,
                                               form->tabCodigoZPL600dpi->btnHabilitaEdicao}[indexOf(dpi)];
    }
    widgets::FlatToolButton *deriveButtonOf(int dpi) const
    {
        // Found by object name, so a renamed button gives null; menusNameTheOtherResolutions
        // checks for that before using the button.
        auto *botao = form->findChild<widgets::FlatToolButton *>(
            std::array<const char *, 3>{"btnDerivarZPL", "btnDerivarZPL300dpi", "btnDerivarZPL600dpi"}[indexOf(dpi)]);
        return botao;
    }

    void selectPage(int dpi)
    {
        QTabBar *barra = form->pgCtrl->tabBar();
        // Clicks the centre of the tab through the tab bar, as a mouse would, instead of setting
        // the current widget; the comparison then proves that the form accepted the page change.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(form->pgCtrl->indexOf(pageOf(dpi))).center());
        QCOMPARE(form->pgCtrl->currentWidget(), pageOf(dpi));
    }

    // Chooses "Derivar de <from> dpi" in the menu of page `dpi`.
    void derive(int dpi, int from)
    {
        // The action is found by its exact text, for example "Derivar de 203 dpi", and is
        // triggered directly rather than through the popup.
        for (QAction *acao : deriveButtonOf(dpi)->menu()->actions()) {
            if (acao->text() == QStringLiteral("Derivar de %1 dpi").arg(from)) {
                acao->trigger();
                return;
            }
        }
        // Reached only when no action in the menu has that text.
        QFAIL("no such command in the menu");
    }

private slots:
    void init()
    {
        // Each test gets a fresh fixture and database, and layout 1 is inserted before ListaTeste
        // is built.
        fixture = std::make_unique<FormsFixture>();
        addLayout(1, Zpl203, Zpl300, Zpl600);
        lista = std::make_unique<ListaTeste>();
        // New layouts take 100 as their code.
        lista->proximoCodigo = 100;
        form = lista->editor;
        // Called for every dialog the fixture shows. Only the editor form runs the test's
        // callback; any other dialog is left to the fixture.
        fixture->user = [this](QDialog *dialogo) {
            if (dialogo == form && noEditor)
                noEditor();
        };
    }

    void cleanup()
    {
        // Teardown runs in the reverse of init: the callback first, then the list with its editor,
        // then the fixture.
        noEditor = nullptr;
        lista.reset();
        fixture.reset();
    }

    void menusNameTheOtherResolutions()
    {
        edit(1, [this] {
            // For each page, the derive button's menu must list the two other resolutions in
            // ascending order: page 300 expects "Derivar de 203 dpi" and then "Derivar de 600
            // dpi".
            for (int dpi : {203, 300, 600}) {
                widgets::FlatToolButton *botao = deriveButtonOf(dpi);
                QVERIFY(botao);
                QCOMPARE(botao->toolTip(), QStringLiteral("Derivar de Outra Resolução"));
                QStringList textos;
                for (QAction *acao : botao->menu()->actions())
                    textos << acao->text();
                QStringList esperados;
                for (int outra : {203, 300, 600}) {
                    if (outra != dpi)
                        esperados << QStringLiteral("Derivar de %1 dpi").arg(outra);
                }
                QCOMPARE(textos, esperados);
            }
            form->B_Sair->click();
        });
    }

    // The command works, as "Adicionar Campos", only on an unlocked editor;
    // its result is text being edited, written when the editor is locked
    // again. The page it derives from was never shown: its stored text counts.
    void derivesTheOtherPageIntoTheUnlockedEditor_data()
    {
        // The expected texts scale every number by 3/2 between 203 and 300 dpi, by 3 between 203
        // and 600, and by 2 between 300 and 600. For example, ^FO20,20^A0N,28,28 becomes
        // ^FO30,30^A0N,42,42 at 300 dpi, and ^GB600,300,6 becomes ^GB200,100,2 at 203 dpi.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("300 from 203") << 300 << 203 << "^XA^FO30,30^A0N,42,42^FD<<D>>^FS^XZ";
        QTest::newRow("600 from 203") << 600 << 203 << "^XA^FO60,60^A0N,84,84^FD<<D>>^FS^XZ";
        QTest::newRow("203 from 600") << 203 << 600 << "^XA^FO20,40^GB200,100,2^FS^XZ";
        QTest::newRow("203 from 300") << 203 << 300 << "^XA^FO20,20^BY2^BCN,60^FDtres^FS^XZ";
        QTest::newRow("600 from 300") << 600 << 300 << "^XA^FO60,60^BY6^BCN,180^FDtres^FS^XZ";
    }

    void derivesTheOtherPageIntoTheUnlockedEditor()
    {
        QFETCH(int, dpi);
        QFETCH(int, from);
        QFETCH(QString, expected);
        // Stored text of the target page, read before the showing. The editor must still show it
        // after a derive attempted while the page is locked.
        const QString antes = texto(1, dpi);
        edit(1, [&] {
            selectPage(dpi);
            QVERIFY(!deriveButtonOf(dpi)->isEnabled());
            // The page is still locked here, so this derive must leave the editor text as it was
            // loaded.
            derive(dpi, from);
            QCOMPARE(editorOf(dpi)->text(), antes);
            // The lock button toggles: this click unlocks the editor, and the later click locks it
            // and writes.
            QTest::mouseClick(lockOf(dpi), Qt::LeftButton);
            QVERIFY(deriveButtonOf(dpi)->isEnabled());
            derive(dpi, from);
            QCOMPARE(editorOf(dpi)->text(), expected);
            // The derived text is only being edited, so the database still holds the old template.
            QCOMPARE(texto(1, dpi), antes);
            QTest::mouseClick(lockOf(dpi), Qt::LeftButton);
            QVERIFY(!deriveButtonOf(dpi)->isEnabled());
            // Locking the editor wrote the derived text.
            QCOMPARE(texto(1, dpi), expected);
            form->B_Sair->click();
        });
        // The source page's column is untouched: deriving 300 from 203 leaves LAYOUT_ETIQUETA
        // equal to Zpl203.
        QCOMPARE(texto(1, from), (std::array<QString, 3>{Zpl203, Zpl300, Zpl600}[indexOf(from)]));
        // No message at all, since these templates hold nothing that is kept unscaled.
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    }

    // Once the other page was loaded, its editor's text is the one derived,
    // even when the stored text changed since (another session wrote it).
    void derivesTheTextTheOtherPageHolds()
    {
        edit(1, [this] {
            selectPage(203);
            // Changes the stored 203 dpi template after its page was shown. Derived from this
            // text, ^FO8,8 would give ^FO12,12 at 300 dpi, but the expected text comes from
            // Zpl203.
            fixture->host.exec(
                "UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = '^XA^FO8,8^XZ' WHERE ID_LAYOUT_EXP = 1");
            selectPage(300);
            QTest::mouseClick(lockOf(300), Qt::LeftButton);
            derive(300, 203);
            QCOMPARE(editorOf(300)->text(), QStringLiteral("^XA^FO30,30^A0N,42,42^FD<<D>>^FS^XZ"));
            QTest::mouseClick(lockOf(300), Qt::LeftButton);
            form->B_Sair->click();
        });
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
    }

    // What cannot be scaled stays as it is and is listed with its line; the
    // result is still only being edited, so leaving without writing keeps
    // the stored template.
    void keptCommandsAreListed()
    {
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :z WHERE ID_LAYOUT_EXP = 1",
                           {{"z", "^XA\n^FO10,10^GFA,2,2,1,FF00^FS\n^FO10,40^XGR:LOGO.GRF,1,1^FS^XZ"}});
        // Ok acknowledges the warning about kept commands, and No answers the close question so
        // that nothing is written.
        fixture->answers = {int(widgets::mrOk), int(widgets::mrNo)};
        edit(1, [this] {
            selectPage(600);
            QTest::mouseClick(lockOf(600), Qt::LeftButton);
            derive(600, 203);
            // Each ^FO scales by 3 (10,10 becomes 30,30 and 10,40 becomes 30,120), while the ^GFA
            // data and the ^XGR parameters stay as they were.
            QCOMPARE(editorOf(600)->text(),
                     QStringLiteral("^XA\n^FO30,30^GFA,2,2,1,FF00^FS\n^FO30,120^XGR:LOGO.GRF,1,1^FS^XZ"));
            // The warning shows during the derive itself, before the form is left.
            QCOMPARE(fixture->messages.size(), size_t(1));
            const Message &aviso = fixture->messages.front();
            QCOMPARE(aviso.type, widgets::MsgDlgType::Warning);
            QVERIFY2(aviso.text.contains("derivado de 203 dpi"), qPrintable(aviso.text));
            QVERIFY2(aviso.text.contains("Linha 2, ^GF"), qPrintable(aviso.text));
            QVERIFY2(aviso.text.contains("Linha 3, ^XG"), qPrintable(aviso.text));
            form->B_Sair->click();
        });
        QCOMPARE(fixture->messages.size(), size_t(2));   // and whether to write the template: no
        // Answering No on leaving kept the stored 600 dpi template.
        QCOMPARE(texto(1, 600), Zpl600);
    }

    void emptyOtherPageChangesNothing()
    {
        // A NULL source column counts as an empty template.
        fixture->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA_300DPI = NULL WHERE ID_LAYOUT_EXP = 1");
        edit(1, [this] {
            selectPage(203);
            QTest::mouseClick(lockOf(203), Qt::LeftButton);
            derive(203, 300);
            // The 203 dpi editor keeps its own template after the refused derive.
            QCOMPARE(editorOf(203)->text(), Zpl203);
            QTest::mouseClick(lockOf(203), Qt::LeftButton);
            form->B_Sair->click();
        });
        // No other message appears, not even a close question.
        QCOMPARE(fixture->messageTexts(), QStringList{"O código ZPL de 300 dpi está vazio: não há o que derivar."});
        QCOMPARE(texto(1, 203), Zpl203);
    }
};

QTEST_MAIN(TestLayoutEtiquetaDerivacao)
#include "tst_layoutetiquetaderivacao.moc"
