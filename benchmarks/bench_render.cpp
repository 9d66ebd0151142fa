// The ZPL renderer, parse and draw, wall-clock per label:
//
//   BM_DemoLabel/dpmm   the demo database's 4 x 6 in shipping label (texts, a
//                       rule, a field block and a Code 128), filled, at 8, 12
//                       and 24 dots per millimetre (coordinates scaled with
//                       the density, as the derived templates are)
//   BM_CorpusLabel      the heaviest label of the reference corpus
//                       (dhlpaket: a 110 KB text with a compressed graphic) at
//                       8 dots per millimetre, 4 x 8 in; skipped when the
//                       corpus is not beside the source tree
//
// Reports the median and 95th percentile (median_ms, p95_ms).
#include "benchsupport.h"
#include "zplrenderer.h"

#include <QFile>
#include <QGuiApplication>


namespace {

// The demo shipping label filled with its first row, at `dpmm`.
QByteArray demoLabel(int dpmm)
{
    const double k = dpmm / 8.0;
    auto d = [k](int dots) { return QByteArray::number(qRound(dots * k)); };
    return "^XA^CI28^PW" + d(812) + "^LL" + d(1218) + "\n"
           "^FO" + d(30) + "," + d(30) + "^A0N," + d(36) + "," + d(36) + "^FDPEDIDO 70001^FS\n"
           "^FO" + d(560) + "," + d(30) + "^A0N," + d(36) + "," + d(36) + "^FDROTA 12^FS\n"
           "^FO" + d(30) + "," + d(80) + "^GB" + d(752) + "," + d(3) + "," + d(3) + "^FS\n"
           "^FO" + d(30) + "," + d(100) + "^A0N," + d(32) + "," + d(32) + "^FDDESTINAT\xC3\x81RIO:^FS\n"
           "^FO" + d(30) + "," + d(145) + "^A0N," + d(40) + "," + d(40) + "^FB" + d(752)
           + ",2,0,L^FDSUPERMERCADO BOA COMPRA LTDA FILIAL CENTRO^FS\n"
           "^FO" + d(30) + "," + d(245) + "^A0N," + d(30) + "," + d(30) + "^FDRUA DAS FLORES, 1234^FS\n"
           "^FO" + d(30) + "," + d(285) + "^A0N," + d(30) + "," + d(30) + "^FDS\xC3\x83O PAULO - SP  CEP 01234-567^FS\n"
           "^FO" + d(30) + "," + d(340) + "^A0N," + d(28) + "," + d(28) + "^FDTransportadora: RAPIDO SUL^FS\n"
           "^FO" + d(30) + "," + d(380) + "^A0N," + d(28) + "," + d(28) + "^FDData: 15/12/2026  Volumes: 3^FS\n"
           "^FO" + d(100) + "," + d(450) + "^BY" + d(3) + "^BCN," + d(160) + ",Y,N,N^FD70001^FS\n"
           "^XZ";
}

void renderTimed(benchmark::State &state, const QByteArray &zpl, const zpl::RenderOptions &options)
{
    zpl::RenderResult result;
    timeSteps(state, [&] { result = zpl::render(zpl, options); });
    if (!result.ok())
        state.SkipWithError(result.error.toStdString().c_str());
    state.SetLabel(QStringLiteral("%1x%2 px, %3 warnings")
                       .arg(result.image.width())
                       .arg(result.image.height())
                       .arg(result.warnings.size())
                       .toStdString());
}

void BM_DemoLabel(benchmark::State &state)
{
    zpl::RenderOptions options;
    options.dotsPerMm = int(state.range(0));
    options.labelSizeMm = QSizeF(101.6, 152.4);
    renderTimed(state, demoLabel(options.dotsPerMm), options);
}

void BM_CorpusLabel(benchmark::State &state)
{
    QFile file(QStringLiteral(KORVA_ZPL_CORPUS_DIR "/labels/dhlpaket.zpl"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the ZPL corpus is not beside the source tree");
        for (auto _ : state) {
        }
        return;
    }
    zpl::RenderOptions options;
    options.labelSizeMm = QSizeF(101.6, 203.2);
    renderTimed(state, file.readAll(), options);
}

void timed(benchmark::internal::Benchmark *b)
{
    b->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_DemoLabel)->ArgName("dpmm")->Arg(8)->Arg(12)->Arg(24)->Apply(timed);
BENCHMARK(BM_CorpusLabel)->Apply(timed);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
