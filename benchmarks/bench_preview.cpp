// The label editor's preview, drawn in process by the ZPL renderer, on the demo
// database's 4 x 6 in shipping label (texts, a rule and a Code 128), filled
// from the first row of its data query:
//
//   BM_Redraw/dpmm        the editor's redraw handler of the 8, 12 or 24 dpmm
//                         page (203, 300, 600 dpi) on a 10 x 15 cm label set in
//                         the parameters dialog: query run, rows read, template
//                         filled, change log written, label drawn, painted
//   BM_Render/dpmm        the same filled label drawn alone: the renderer's share
//                         of a redraw
//   BM_ZoomEditor/zoom    one zoom step, 100 % to 110 % or 90 % and back, of the
//                         24 dpmm 4 x 6 in picture on the editor's page, to the
//                         picture painted
//   BM_RotateEditor       one quarter turn of that picture, to the picture painted
//   BM_PanelRedraw/dpmm   the preview panel's explicit redraw on the same label
//                         at 8, 12 or 24 dpmm: the template filled from the
//                         first row (the query run), drawn at the size its
//                         ^PW/^LL set, to the picture painted
//   BM_PanelLive          the panel's live redraw of one keystroke's change at
//                         8 dpmm: the changed template filled from the row
//                         already read (no query run), drawn, painted, the
//                         zoom kept
//   BM_PreviewMemory      resident memory that 20 redraws of the 24 dpmm page
//                         add to a session whose editor is open without a
//                         preview (rss_growth_MiB after them, peak_growth_MiB
//                         during them); it runs first, on a fresh session
//
// Each runs 20 timed steps after one untimed warm-up and reports their median
// and 95th percentile (median_ms, p95_ms; wall-clock time). At the end the
// program prints its own resident memory.
#include "DemoData.h"
#include "FonteEtiqueta.h"
#include "ParametrosEtiqueta.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_EtiquetaZPL.h"
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "PreenchimentoZPL.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "VistaEtiqueta.h"
#include "VisualizacaoEtiqueta.h"
#include "benchsupport.h"
#include "codeeditor.h"
#include "database.h"
#include "datasource.h"
#include "embeddedoracle.h"
#include "messagedialog.h"
#include "query.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Steps = 20;
const QString Layout = QStringLiteral("ETIQUETA EXPEDIÇÃO PEDIDO");
const QString Parameter = QStringLiteral("PEDIDO");
const QString Order = QStringLiteral("70001");

// A label size in centimetres.
struct LabelSize
{
    double width;
    double height;
};
constexpr LabelSize EditorDefault{10, 15};
constexpr LabelSize FourBySix{4 * 2.54, 6 * 2.54};

// What one ZPL page of the editor is made of.
struct Page
{
    QWidget *tab;
    widgets::CodeEditor *code;
    preview::PainelVisualizacao *panel;
    void (TF_LayoutEtiquetaDetalhe::*redraw)();
};

Page page(TF_LayoutEtiquetaDetalhe *e, int dpmm)
{
    using E = TF_LayoutEtiquetaDetalhe;
    const auto of = [](labels::PaginaZPL *p, void (E::*redraw)()) { return Page{p, p->editor, p->painel, redraw}; };
    if (dpmm == 12)
        return of(e->tabCodigoZPL300dpi, &E::btnRedesenhar300dpiClick);
    if (dpmm == 24)
        return of(e->tabCodigoZPL600dpi, &E::btnRedesenhar600dpiClick);
    return of(e->tabCodigoZPL203dpi, &E::btnRedesenharClick);
}

struct Fixture
{
    QTemporaryDir dir;
    QSqlDatabase connection;
    QWidget owner;   // the list window's place: it owns the main query, its data source and the editor
    db::Query *mainTable = nullptr;
    TF_LayoutEtiquetaDetalhe *editor = nullptr;

    Fixture()
    {
        const QString settingsFile = dir.filePath("module.ini");
        qputenv("KORVA_SETTINGS", QFile::encodeName(settingsFile));
        widgets::MessageSeam::setMessageHook([](const QString &text, widgets::MsgDlgType, widgets::MsgDlgButtons) -> int {
            qFatal("message box: %s", qPrintable(text));
        });

        const QString file = dir.filePath("demo.db");
        createDemoDatabase(file, "BENCHROLEPASSWORD");
        connection = oracle::openDatabase(file, "bench", "DEMO");
        DataModule_Library = new TDataModule_Library;
        DataModule_Library->Database1->adopt(connection);
        mainTable = new db::Query(&owner);
        mainTable->setDatabaseName(session::DataBaseName());
        mainTable->setCachedUpdates(true);
        mainTable->setSql("SELECT ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, DATA_ULTIMA_IMPRESSAO, "
                          "NOVO_LAYOUT, '' DESCRICAO_IDIOMA FROM KORVA_VEN.LAYOUT_EXP WHERE DESCRICAO = '"
                          + Layout + "'");
        mainTable->open();
        if (mainTable->isEmpty())
            qFatal("the demo database has no layout %s", qPrintable(Layout));
        new widgets::DataSource(mainTable, &owner);
        editor = new TF_LayoutEtiquetaDetalhe(&owner);
    }
};

// Created at first use, destroyed before the application object.
std::unique_ptr<Fixture> g_fixture;

Fixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// Shows the editor on the layout with the order typed in its parameter grid,
// the label size set and the page of `dpmm` chosen; `visit` runs while it is
// shown.
void showEditor(LabelSize size, int dpmm, const std::function<void(TF_LayoutEtiquetaDetalhe *, const Page &)> &visit)
{
    Fixture &f = fixture();
    widgets::MessageSeam::setModalHook([&](QDialog *dialog) {
        TF_LayoutEtiquetaDetalhe *e = f.editor;
        if (e->vlParametros->rowCount() != 1 || e->vlParametros->item(0, 0)->text() != Parameter)
            qFatal("the data query's parameters were not listed");
        e->vlParametros->item(0, 1)->setText(Order);
        const Page p = page(e, dpmm);
        p.panel->setTamanhoCm(size.width, size.height);
        e->pgCtrl->setCurrentWidget(p.tab);
        visit(e, p);
        dialog->hide();
        return int(widgets::mrCancel);
    });
    f.editor->AlteraRegistro(*f.mainTable);
    widgets::MessageSeam::setModalHook({});
}

// The redraw handler, then the picture painted.
void redraw(TF_LayoutEtiquetaDetalhe *e, const Page &p)
{
    (e->*p.redraw)();
    p.panel->vista()->repaint();
    if (p.panel->visualizacao().vazia())
        qFatal("no picture came back");
}

void labelWithSize(benchmark::State &state, const QImage &picture)
{
    state.SetLabel(QStringLiteral("%1x%2 px").arg(picture.width()).arg(picture.height()).toStdString());
}

void BM_Redraw(benchmark::State &state)
{
    showEditor(EditorDefault, int(state.range(0)), [&](TF_LayoutEtiquetaDetalhe *e, const Page &p) {
        timeSteps(state, [&] { redraw(e, p); });
        labelWithSize(state, p.panel->visualizacao().base());
    });
}

void BM_Render(benchmark::State &state)
{
    showEditor(EditorDefault, int(state.range(0)), [&](TF_LayoutEtiquetaDetalhe *e, const Page &p) {
        TParametrosEtiquetaList parameters;
        montarListaParametros(parameters, {{Parameter, Order}});
        const QString label = preencherZPL(DataModule_Library->Contexto(), p.code->text(), e->edtComandoSQL->text(), parameters);
        const QString resolution = QString::number(int(state.range(0)) == 8 ? 1 : int(state.range(0)) == 12 ? 2 : 3);
        QImage picture;
        timeSteps(state, [&] {
            picture = printing::renderizarEtiqueta(DataModule_Library->Contexto().renderizacao(), label, resolution,
                                         EditorDefault.width, EditorDefault.height);
        });
        labelWithSize(state, picture);
    });
}

void BM_ZoomEditor(benchmark::State &state)
{
    const bool in = state.range(0) > 100;
    showEditor(FourBySix, 24, [&](TF_LayoutEtiquetaDetalhe *e, const Page &p) {
        redraw(e, p);
        bool away = false;   // from 100 % on even steps, back to it on odd ones
        timeSteps(state, [&] {
            away = !away;
            if (in == away)
                p.panel->btnMaisZoom->click();
            else
                p.panel->btnMenosZoom->click();
            p.panel->vista()->repaint();
        });
        labelWithSize(state, p.panel->visualizacao().base());
    });
}

void BM_RotateEditor(benchmark::State &state)
{
    showEditor(FourBySix, 24, [&](TF_LayoutEtiquetaDetalhe *e, const Page &p) {
        redraw(e, p);
        timeSteps(state, [&] {
            p.panel->btnGirarImagem->click();
            p.panel->vista()->repaint();
        });
        labelWithSize(state, p.panel->visualizacao().base());
    });
}

void BM_PreviewMemory(benchmark::State &state)
{
    showEditor(EditorDefault, 24, [&](TF_LayoutEtiquetaDetalhe *e, const Page &p) {
        const long before = statusKb("VmRSS:");
        const bool peakReset = resetPeakMemory();
        for (auto _ : state) {
            for (int i = 0; i < Steps; ++i)
                redraw(e, p);
        }
        const double MiB = 1024;
        state.counters["rss_before_MiB"] = double(before) / MiB;
        state.counters["rss_growth_MiB"] = double(statusKb("VmRSS:") - before) / MiB;
        if (peakReset)
            state.counters["peak_growth_MiB"] = double(statusKb("VmHWM:") - before) / MiB;
        labelWithSize(state, p.panel->visualizacao().base());
    });
}

// The demo label's data query and its template at `dpmm`, as stored.
QPair<QString, QString> storedLabel(int dpmm)
{
    fixture();
    const QString column = dpmm == 12 ? "LAYOUT_ETIQUETA_300DPI" : dpmm == 24 ? "LAYOUT_ETIQUETA_600DPI" : "LAYOUT_ETIQUETA";
    db::Query q;
    q.setDatabaseName(session::DataBaseName());
    q.setSql("SELECT SQL, " + column + " ZPL FROM KORVA_VEN.LAYOUT_EXP WHERE DESCRICAO = '" + Layout + "'");
    q.open();
    const QString zpl = q.fieldByName("ZPL").value().toString();
    if (zpl.isEmpty())
        qFatal("the demo layout has no template at %d dpmm", dpmm);
    return {q.fieldByName("SQL").value().toString(), zpl};
}

QString resolutionCode(int dpmm)
{
    return dpmm == 12 ? "2" : dpmm == 24 ? "3" : "1";
}

void BM_PanelRedraw(benchmark::State &state)
{
    const int dpmm = int(state.range(0));
    const auto [sql, zpl] = storedLabel(dpmm);
    TParametrosEtiquetaList parameters;
    montarListaParametros(parameters, {{Parameter, Order}});
    preview::PainelVisualizacao panel(resolutionCode(dpmm), [] { return DataModule_Library->Contexto().renderizacao(); });
    panel.resize(700, 800);
    panel.show();
    timeSteps(state, [&] {
        panel.desenhar(preencherZPL(DataModule_Library->Contexto(), zpl, sql, parameters), zpl);
        panel.vista()->repaint();
    });
    labelWithSize(state, panel.visualizacao().base());
}

void BM_PanelLive(benchmark::State &state)
{
    const auto [sql, zpl] = storedLabel(8);
    // The row of the last validation, kept open.
    TParametrosEtiquetaList parameters;
    montarListaParametros(parameters, {{Parameter, Order}});
    printing::FonteConsulta row(DataModule_Library->Contexto(), sql, parameters, printing::regrasPreenchimento());
    if (!row.proxima())
        qFatal("the data query gave no row");
    preview::PainelVisualizacao panel("1", [] { return DataModule_Library->Contexto().renderizacao(); });
    panel.resize(700, 800);
    panel.show();
    panel.desenhar(printing::PreenchimentoZPL(row.colunas(), zpl).preencher(row), zpl);
    panel.maisZoom();
    // One keystroke: a letter typed into the first field's data, and taken out again.
    const int at = zpl.indexOf("^FD") + 3;
    QString typed = zpl;
    typed.insert(at, QLatin1Char('X'));
    bool withLetter = false;
    timeSteps(state, [&] {
        withLetter = !withLetter;
        const QString text = withLetter ? typed : zpl;
        panel.modeloAlterado(text);
        panel.desenharAoVivo(printing::PreenchimentoZPL(row.colunas(), text).preencher(row), text);
        panel.vista()->repaint();
    });
    if (panel.visualizacao().zoom() != 110 || panel.visualizacao().desatualizada())
        qFatal("the live redraw did not keep the zoom or did not draw");
    labelWithSize(state, panel.visualizacao().base());
}

void timed(benchmark::internal::Benchmark *b)
{
    b->Iterations(Steps)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// This process's resident memory, now and at its peak.
void printMemory()
{
    std::printf("process: VmRSS %.1f MiB, VmHWM %.1f MiB\n", double(statusKb("VmRSS:")) / 1024,
                double(statusKb("VmHWM:")) / 1024);
}

} // namespace

BENCHMARK(BM_PreviewMemory)->Iterations(1);
BENCHMARK(BM_Redraw)->ArgName("dpmm")->Arg(8)->Arg(12)->Arg(24)->Apply(timed);
BENCHMARK(BM_PanelRedraw)->ArgName("dpmm")->Arg(8)->Arg(12)->Arg(24)->Apply(timed);
BENCHMARK(BM_PanelLive)->Apply(timed);
BENCHMARK(BM_Render)->ArgName("dpmm")->Arg(8)->Arg(12)->Arg(24)->Apply(timed);
BENCHMARK(BM_ZoomEditor)->ArgName("zoom")->Arg(110)->Arg(90)->Apply(timed);
BENCHMARK(BM_RotateEditor)->Apply(timed);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    printMemory();
    g_fixture.reset();
    delete DataModule_Library;
    DataModule_Library = nullptr;
    return result;
}
