// The preview panel as the editor drives it, offscreen, with the labels drawn
// by the ZPL renderer in process.
#include "ModuleSettings.h"
#include "PainelVisualizacao.h"
#include "VistaEtiqueta.h"
#include "failure.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// One label with a single box at 10,10 and no ^PW or ^LL, so it is drawn at the default size: 800
// × 1200 dots at resolution "1", which the panel reports as "Rótulo 10 × 15 cm".
const QString Caixa = QStringLiteral("^XA^FO10,10^GB50,50,5^FS^XZ");

// The picture's dots as grey levels, for comparing pictures from files.
QImage cinza(const QImage &imagem)
{
    // Both pictures become 8-bit grey, so a PNG read back in another pixel format still compares
    // equal when its dots match.
    return imagem.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

// Each test gets a fresh panel at resolution "1", shown at 640 × 520, so that zoom, fit and
// scrolling have a real viewport to work against.
class TestPainelVisualizacao : public QObject
{
    Q_OBJECT

private:
    // Holds the settings file and the saved pictures, and is removed with the test object.
    QTemporaryDir pasta;
    // Rebuilt in init() and dropped in cleanup(), so no zoom, turn, size or timer state carries
    // from one test to the next.
    std::unique_ptr<preview::PainelVisualizacao> painel;

    // The panel's drawing state: picture, zoom, index, staleness and fit.
    const preview::Visualizacao &v() const { return painel->visualizacao(); }

private slots:
    void initTestCase()
    {
        // No service address: the labels are drawn in process.
        qputenv("KORVA_SETTINGS", QFile::encodeName(pasta.filePath("module.ini")));
        // A fixed locale keeps the panel's number formatting the same on every machine, so texts
        // such as "130 %" compare as written.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    void init()
    {
        // "1" is the resolution code that the labelSize rows treat as 203 dpi (8 dots a
        // millimetre).
        painel = std::make_unique<preview::PainelVisualizacao>(QStringLiteral("1"), session::ModuleSettings::renderizacao);
        painel->resize(640, 520);
        painel->show();
        // Checks on viewport size and visible region need the window actually mapped, not just
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(painel.get()));
    }

    void cleanup() { painel.reset(); }

    void staleAndCleared()
    {
        // Before any drawing there is no picture, and turning is disabled.
        QVERIFY(painel->vista()->image().isNull());
        QVERIFY(!painel->btnGirarImagem->isEnabled());
        // The first argument is the filled text that is drawn and the second is the template;
        // staleness is judged against the template.
        painel->desenhar(Caixa, Caixa);
        QVERIFY(!v().vazia());
        QVERIFY(!v().desatualizada());
        QVERIFY(painel->lblDesatualizada->isHidden());
        // Kept to prove that marking the picture stale leaves its pixels untouched.
        const QImage desenhada = painel->vista()->image();

        // Edited since: still shown, marked.
        painel->modeloAlterado(Caixa + "^FX");
        QVERIFY(v().desatualizada());
        QVERIFY(painel->vista()->desatualizada());
        QVERIFY(painel->lblDesatualizada->isVisible());
        QCOMPARE(painel->vista()->image(), desenhada);
        // Back to the text it was drawn from.
        painel->modeloAlterado(Caixa);
        // Staleness compares the current text with the text that was drawn, not the number of
        // edits, so typing back to it clears the mark.
        QVERIFY(!v().desatualizada());
        QVERIFY(painel->lblDesatualizada->isHidden());

        // Another layout: nothing of this one stays.
        painel->setTamanhoCm(4, 3);
        painel->limpar();
        QVERIFY(v().vazia());
        QVERIFY(painel->vista()->image().isNull());
        QVERIFY(painel->vista()->shownSize().isEmpty());
        QVERIFY(!v().tamanhoExplicito());
        QVERIFY(painel->lblEtiqueta->text().isEmpty());
        // With nothing drawn there is nothing to go stale.
        painel->modeloAlterado(Caixa + "^FX");
        QVERIFY(!v().desatualizada());
    }

    // The dot size follows from the density of the resolution code (8 or 12 dots/mm), the user's
    // size in cm, or ^PW/^LL, in that order of precedence.
    void labelSize_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("zpl");
        QTest::addColumn<QSizeF>("definido"); // by the user; empty: none
        QTest::addColumn<QSize>("pontos");
        // The default is 100 mm × 8 = 800 dots wide by 150 mm × 8 = 1200 dots long.
        QTest::newRow("no size in the template") << "1" << Caixa << QSizeF() << QSize(800, 1200);
        // ^PW and ^LL give dots directly, so 406 × 203 is used as written.
        QTest::newRow("^PW/^LL at 203 dpi") << "1" << "^XA^PW406^LL203^FO0,0^GB20,20,2^FS^XZ" << QSizeF() << QSize(406, 203);
        QTest::newRow("^PW/^LL at 300 dpi") << "2" << "^XA^PW609^LL305^XZ" << QSizeF() << QSize(609, 305);
        // ^MUM makes ^PW50 millimetres: 50 × 8 = 400 dots; the length falls back to the 1200-dot
        // default.
        QTest::newRow("^PW alone, in millimetres") << "1" << "^XA^MUM^PW50^XZ" << QSizeF() << QSize(400, 1200);
        // 4 cm × 80 dots/cm = 320 and 3 cm × 80 = 240, overriding the template's 406 × 203.
        QTest::newRow("size set by the user wins") << "1" << "^XA^PW406^LL203^XZ" << QSizeF(4, 3) << QSize(320, 240);
        // A width past the limit is cut to 3048 dots, while the length is kept.
        QTest::newRow("beyond the largest label") << "1" << "^XA^PW9999^LL203^XZ" << QSizeF() << QSize(3048, 203);
    }

    void labelSize()
    {
        QFETCH(QString, resolucao);
        QFETCH(QString, zpl);
        QFETCH(QSizeF, definido);
        QFETCH(QSize, pontos);
        // A panel of its own for each row, because the resolution is fixed when the panel is
        // built; it is never shown.
        preview::PainelVisualizacao outro(resolucao, session::ModuleSettings::renderizacao);
        if (!definido.isEmpty())
            outro.setTamanhoCm(definido.width(), definido.height());
        outro.desenhar(zpl, zpl);
        QCOMPARE(outro.visualizacao().base().size(), pontos);
        // Drawn again, the size holds.
        outro.desenhar(zpl, zpl);
        QCOMPARE(outro.visualizacao().base().size(), pontos);
        // The size label is checked only for its prefix here, because its number depends on the
        // row; on failure the actual text is printed.
        QVERIFY2(outro.lblTamanho->text().startsWith("Rótulo "), qPrintable(outro.lblTamanho->text()));
    }

    // A size from ^PW/^LL follows the template when the template changes it.
    void sizeFollowsTheTemplate()
    {
        // A size taken from ^PW/^LL is not kept as if the user had set it.
        painel->desenhar("^XA^PW406^LL203^XZ", "^XA^PW406^LL203^XZ");
        painel->desenhar(Caixa, Caixa);
        // Without ^PW/^LL the template falls back to the 800 × 1200 default.
        QCOMPARE(v().base().size(), QSize(800, 1200));
        QCOMPARE(painel->lblTamanho->text(), QStringLiteral("Rótulo 10 × 15 cm"));
    }

    void labelCountAndStepping()
    {
        // Two ^XA…^XZ blocks become two labels: the first has a filled square over 0–40 and the
        // second one over 100–140, so pixel 20,20 tells them apart.
        const QString duas = "^XA^FO0,0^GB40,40,40^FS^XZ\n^XA^FO100,100^GB40,40,40^FS^XZ";
        painel->desenhar(duas, duas);
        QCOMPARE(painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
        QVERIFY(!painel->btnEtiquetaAnterior->isEnabled());
        QVERIFY(painel->btnProximaEtiqueta->isEnabled());
        QCOMPARE(v().base().pixelColor(20, 20), QColor(Qt::black));
        // Zoom goes to 110 % so the test can check that stepping between labels keeps it (see
        // below).
        painel->maisZoom();

        QTest::mouseClick(painel->btnProximaEtiqueta, Qt::LeftButton);
        QCOMPARE(painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 2 de 2"));
        QCOMPARE(v().base().pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(v().base().pixelColor(120, 120), QColor(Qt::black));
        QCOMPARE(v().zoom(), 110);
        QVERIFY(!painel->btnProximaEtiqueta->isEnabled());
        // A click on the disabled next button does nothing; indice() counts from 0, so 1 is still
        // the second label.
        QTest::mouseClick(painel->btnProximaEtiqueta, Qt::LeftButton);
        QCOMPARE(v().indice(), 1);

        QTest::mouseClick(painel->btnEtiquetaAnterior, Qt::LeftButton);
        QCOMPARE(painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 2"));
        // A live redraw stays on the label shown; an explicit one starts again.
        painel->proximaEtiqueta();
        painel->desenharAoVivo(duas, duas);
        QCOMPARE(v().indice(), 1);
        // The second label gone: the first is shown.
        painel->desenharAoVivo(Caixa, Caixa);
        QCOMPARE(painel->lblEtiqueta->text(), QStringLiteral("Etiqueta 1 de 1"));
        QVERIFY(painel->btnProximaEtiqueta->isHidden());
    }

    void warningClickGivesItsPlaceInTheTemplate_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("preenchido");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::newRow("after a filled placeholder")
            << "^XA\n^FO10,10^A0N,20,20^FD<<NOME>>^FS^PMY\n^XZ"
            << "^XA\n^FO10,10^A0N,20,20^FDPeça de reposição^FS^PMY\n^XZ" << 2 << 33;
        // The last warning is the second ^PM, at template column 19; the six-letter value
        // replacing five-character <<A>> would put it at 20 in the filled text.
        QTest::newRow("the second of two on a line")
            << "^XA^PMY^FD<<A>>^FS^PMY^XZ" << "^XA^PMY^FDÁÁÁÁÁÁ^FS^PMY^XZ" << 1 << 19;
        // Lines and columns count from 1, and the two leading spaces count as columns.
        QTest::newRow("no placeholder") << "^XA\n\n  ^PMY\n^XZ" << "^XA\n\n  ^PMY\n^XZ" << 3 << 3;
    }

    void warningClickGivesItsPlaceInTheTemplate()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, preenchido);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        // The filled text is drawn; the template is what the reported place refers to.
        painel->desenhar(preenchido, modelo);
        QVERIFY(painel->lstAvisos->isVisible());
        // The last item is the ^PM warning under test, since other warnings may come before it.
        QListWidgetItem *ultimo = painel->lstAvisos->item(painel->lstAvisos->count() - 1);
        QVERIFY2(ultimo->text().startsWith(QStringLiteral("Linha %1, coluna %2: ^PM").arg(linha).arg(coluna)),
                 qPrintable(ultimo->text()));
        QSignalSpy escolhido(painel.get(), &preview::PainelVisualizacao::avisoEscolhido);
        const QRect onde = painel->lstAvisos->visualItemRect(ultimo);
        // A real click on the item's centre, so the list's own selection handling is what emits
        // the signal.
        QTest::mouseClick(painel->lstAvisos->viewport(), Qt::LeftButton, {}, onde.center());
        QCOMPARE(escolhido.size(), 1);
        // The signal carries line then column, matching the numbers in the item's text.
        QCOMPARE(escolhido.front(), QVariantList({linha, coluna}));
    }

    void noWarningsNoList()
    {
        // A template that draws without warnings leaves the list hidden rather than empty and
        // visible.
        painel->desenhar(Caixa, Caixa);
        QVERIFY(painel->lstAvisos->isHidden());
    }

    void zoomStepsAndExplicitRedraw()
    {
        painel->desenhar(Caixa, Caixa);
        const QSize base = v().base().size();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(painel->btnMaisZoom, Qt::LeftButton);
        // Each click is 10 %: after three clicks the zoom is 130 %, so 800 × 1200 is shown as
        // 800×130/100 = 1040 by 1560 (integer division).
        QCOMPARE(painel->vista()->shownSize(), QSize(base.width() * 130 / 100, base.height() * 130 / 100));
        QCOMPARE(painel->lblZoom->text(), QStringLiteral("130 %"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(painel->btnMenosZoom, Qt::LeftButton);
        QCOMPARE(painel->vista()->shownSize(), base);
        // The zoom stops at 10 %; a picture that small fits the view: no scrolling.
        for (int i = 0; i < 12; ++i)
            painel->menosZoom();
        QCOMPARE(v().zoom(), 10);
        QCOMPARE(painel->rolagem()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(painel->rolagem()->horizontalScrollBar()->maximum(), 0);
        painel->maisZoom();
        // An explicit redraw resets the 110 % zoom to 100 %.
        painel->desenhar(Caixa, Caixa);
        QCOMPARE(v().zoom(), 100);
        // Four quarter turns at 100 % give the picture back exactly.
        const QImage antes = v().base();
        for (int i = 0; i < 4; ++i)
            painel->girar();
        QCOMPARE(v().base(), antes);
    }

    void fitZoomAndTurnKeptAcrossALiveRedraw()
    {
        const QString outra = Caixa + "^FX";
        painel->desenhar(Caixa, Caixa);
        const QSize desenho = v().base().size();

        painel->maisZoom();
        painel->maisZoom();
        painel->desenharAoVivo(outra, outra);
        // A live redraw keeps the user's 120 %.
        QCOMPARE(v().zoom(), 120);

        // Turned at 120 %: that is the new base at 100 %, and stays so.
        QTest::mouseClick(painel->btnGirarImagem, Qt::LeftButton);
        // A quarter turn swaps the sides and bakes the zoom in: 800 × 1200 at 120 % becomes a 1440
        // × 960 base.
        const QSize girada(desenho.height() * 120 / 100, desenho.width() * 120 / 100);
        QCOMPARE(v().base().size(), girada);
        QCOMPARE(v().zoom(), 100);
        // The label still shows the overall scale the user sees, even though the zoom itself is
        // back to 100 %.
        QCOMPARE(painel->lblZoom->text(), QStringLiteral("120 %"));
        // The label is in view after the turn.
        const QRect visivel = painel->vista()->visibleRegion().boundingRect();
        QVERIFY(!visivel.isEmpty());
        // The turned, scaled base survives a live redraw of different text.
        painel->desenharAoVivo(Caixa, Caixa);
        QCOMPARE(v().base().size(), girada);

        // Fitted, it fits again after a live redraw.
        QTest::mouseClick(painel->btnAjustar, Qt::LeftButton);
        QVERIFY(v().ajustada());
        const QSize area = painel->rolagem()->viewport()->size();
        // Fitted means the shown picture lies inside the viewport and fills at least 90 % of one
        // side.
        const auto cabe = [&] {
            const QSize mostrada = painel->vista()->shownSize();
            return mostrada.width() <= area.width() && mostrada.height() <= area.height()
                   && (mostrada.width() >= area.width() * 0.9 || mostrada.height() >= area.height() * 0.9);
        };
        QVERIFY(cabe());
        QCOMPARE(painel->rolagem()->verticalScrollBar()->maximum(), 0);
        painel->desenharAoVivo(outra, outra);
        QVERIFY(cabe());

        // An explicit redraw: 100 %, unturned.
        painel->desenhar(Caixa, Caixa);
        // The base is back to the unturned 800 × 1200.
        QCOMPARE(v().base().size(), desenho);
        QCOMPARE(v().zoom(), 100);
        QVERIFY(!v().ajustada());
    }

    // A failed live redraw keeps the picture and says so on the panel.
    void liveFailureShownOnThePanel()
    {
        painel->desenhar(Caixa, Caixa);
        const QImage antes = v().base();
        // This size is only applied on the next drawing, which then fails.
        painel->setTamanhoCm(100, 100); // beyond what the renderer draws
        // A live redraw reports its failure on the panel instead of throwing.
        painel->desenharAoVivo(Caixa + "^FX", Caixa + "^FX");
        QCOMPARE(v().base(), antes);
        QVERIFY(v().desatualizada());
        QVERIFY2(painel->lblDesatualizada->text().startsWith("A imagem não acompanha o modelo"),
                 qPrintable(painel->lblDesatualizada->text()));
        // The size shown is the picture's, not the one that failed.
        QCOMPARE(painel->lblTamanho->text(), QStringLiteral("Rótulo 10 × 15 cm"));
        bool falhou = false;
        try {
            // An explicit redraw of the same failing size throws core::Failure to the caller, and
            // still leaves the old picture in place.
            painel->desenhar(Caixa, Caixa);
        } catch (const core::Failure &falha) {
            falhou = falha.message().startsWith("Erro na geração da etiqueta.");
        }
        QVERIFY(falhou);
        QCOMPARE(v().base(), antes);
    }

    void liveRedrawWaitsForTypingToPause()
    {
        painel->desenhar(Caixa, Caixa);
        // Counts the panel's requests for a live redraw, which the editor would answer.
        QSignalSpy pedidos(painel.get(), &preview::PainelVisualizacao::redesenhoAoVivoPedido);
        // Not live: typing marks the picture only.
        painel->modeloAlterado(Caixa + "^F");
        // Twice the pause gives any pending timer time to fire.
        QTest::qWait(preview::PainelVisualizacao::PausaAoVivoMs * 2);
        QCOMPARE(pedidos.size(), 0);

        painel->setAoVivo(true);
        QString texto = Caixa;
        // Each keystroke restarts the pause, so no request is made while typing continues.
        for (const char *tecla : {"^", "F", "X", " ", "o", "i"}) {
            texto += QLatin1String(tecla);
            painel->modeloAlterado(texto);
            QCOMPARE(pedidos.size(), 0);
        }
        QVERIFY(pedidos.wait(5000));
        QTest::qWait(preview::PainelVisualizacao::PausaAoVivoMs * 2);
        // One pause gives exactly one request, however many keystrokes came before it.
        QCOMPARE(pedidos.size(), 1);

        // Typed back to the text drawn: nothing to redraw.
        painel->desenharAoVivo(texto, texto);
        painel->modeloAlterado(texto + "x");
        // Back to the drawn text within the pause: nothing differs, so no request is made.
        painel->modeloAlterado(texto);
        QTest::qWait(preview::PainelVisualizacao::PausaAoVivoMs * 2);
        QCOMPARE(pedidos.size(), 1);
    }

    void rowPicker()
    {
        QSignalSpy linhas(painel.get(), &preview::PainelVisualizacao::linhaDadosAlterada);
        // Setting the row count and row from code emits no linhaDadosAlterada; only a change by
        // the user does.
        painel->setQuantidadeLinhas(3);
        painel->setLinhaDados(2);
        QCOMPARE(linhas.size(), 0);
        painel->spnLinha->setFocus();
        QTest::keyClick(painel->spnLinha, Qt::Key_Up);
        QCOMPARE(painel->linhaDados(), 3);
        QTest::keyClick(painel->spnLinha, Qt::Key_Up);
        // Three rows cap the picker at 3, so the second Up changes nothing and emits nothing.
        QCOMPARE(painel->linhaDados(), 3);
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.front().front().toInt(), 3);
    }

    void buttonsRequestAndName()
    {
        QSignalSpy redesenhar(painel.get(), &preview::PainelVisualizacao::redesenharPedido);
        QSignalSpy imprimir(painel.get(), &preview::PainelVisualizacao::imprimirPedido);
        QTest::mouseClick(painel->btnRedesenhar, Qt::LeftButton);
        QTest::mouseClick(painel->btnImprimir, Qt::LeftButton);
        // The buttons only emit requests; the panel draws and prints nothing by itself.
        QCOMPARE(redesenhar.size(), 1);
        QCOMPARE(imprimir.size(), 1);
        QCOMPARE(painel->btnRedesenhar->toolTip(), QStringLiteral("Redesenhar Etiqueta"));
        QCOMPARE(painel->btnImprimir->toolTip(), QStringLiteral("Imprimir Etiqueta"));
        QCOMPARE(painel->btnGirarImagem->toolTip(), QStringLiteral("Girar Imagem"));
        // Each button its own glyph.
        const QList<QToolButton *> botoes = painel->findChildren<QToolButton *>();
        for (int i = 0; i < botoes.size(); ++i) {
            const QImage glifo = botoes[i]->icon().pixmap(22, 22).toImage();
            QVERIFY(!glifo.isNull());
            for (int j = i + 1; j < botoes.size(); ++j)
                QVERIFY2(glifo != botoes[j]->icon().pixmap(22, 22).toImage(),
                         qPrintable(botoes[i]->objectName() + " " + botoes[j]->objectName()));
        }
    }

    void pictureSavedAsPng()
    {
        painel->desenhar(Caixa, Caixa);
        // A turned picture is saved, so the file must hold the turned base.
        painel->girar();
        const QString arquivo = pasta.filePath("etiqueta.png");
        painel->salvarImagem(arquivo);
        QImage gravada(arquivo);
        QCOMPARE(cinza(gravada), cinza(v().base()));
        bool falhou = false;
        try {
            // A folder that does not exist makes saving throw core::Failure with its message.
            painel->salvarImagem(pasta.filePath("sem/pasta/etiqueta.png"));
        } catch (const core::Failure &falha) {
            falhou = falha.message().startsWith("Não foi possível gravar a imagem");
        }
        QVERIFY(falhou);
    }
};

QTEST_MAIN(TestPainelVisualizacao)
#include "tst_painelvisualizacao.moc"
