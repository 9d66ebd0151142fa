// The printed listing of a grid of 1,000 and 10,000 label layouts, written as
// PDF: pages per second, and the peak resident memory of one listing.
//
//   bench_listing                        the timed runs (Google Benchmark)
//   bench_listing --peak-memory=ROWS     one PDF of ROWS rows; prints the
//                                        resident memory before it and the
//                                        peak while it is made
#include "ModuleContext.h"
#include "U_Listagem5.h"
#include "benchsupport.h"
#include "datasource.h"
#include "layoutdatabase.h"
#include "query.h"

#include <QApplication>
#include <QTableView>

#include <iostream>
#include <memory>

namespace {

constexpr int Layouts = 10000;

LayoutDatabase &fixture()
{
    static LayoutDatabase database(Layouts);
    return database;
}

// A grid of the list's columns over the first `rows` layouts.
struct Grid
{
    db::Query query;
    widgets::DataSource source{&query};
    QTableView view;

    explicit Grid(int rows)
    {
        fixture();
        query.setDatabaseName(session::DataBaseName());
        query.setSql(QStringLiteral("SELECT l.id_layout_exp, l.descricao, i.descricao descricao_idioma, "
                                    "l.data_ultima_impressao FROM korva_ven.layout_exp l, korva_pcp.idioma i "
                                    "WHERE i.id_idioma(+) = l.id_idioma AND l.id_layout_exp <= :n "
                                    "ORDER BY l.id_layout_exp"));
        query.paramByName("n").setAsFloat(rows);
        source.attach(&view);
        query.open();
        if (query.recordCount() != rows)
            qFatal("the grid holds %d rows", query.recordCount());
        const int widths[] = {70, 330, 150, 130};
        for (int column = 0; column < 4; ++column)
            view.setColumnWidth(column, widths[column]);
    }

    // One listing, as the print command makes it, written as PDF; its page count.
    int listing(const QString &file)
    {
        TF_Listagem5 report;
        report.CriaRelatorio(&view, TF_EntryGrid5::TipoGrade::cxGridTV);
        report.QRLabel1->caption = QStringLiteral("Listagem Layout Etiqueta");
        const int pages = report.exportToPdf(file);
        if (pages == 0)
            qFatal("the PDF was not written");
        return pages;
    }
};

void BM_ListingPdf(benchmark::State &state)
{
    Grid grid(int(state.range(0)));
    const QString file = fixture().dir.filePath("listing.pdf");
    int pages = 0;
    for (auto _ : state)
        pages = grid.listing(file);
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pdf_kB"] = double(QFileInfo(file).size()) / 1024;
}

int peakMemory(int rows)
{
    Grid grid(rows);
    const bool reset = resetPeakMemory();
    const long before = statusKb("VmRSS:");
    const int pages = grid.listing(fixture().dir.filePath("listing.pdf"));
    std::cout << "rows " << rows << ", pages " << pages << ", VmRSS before the listing " << before << " kB, VmHWM "
              << (reset ? "during" : "of the process including set-up for") << " the listing " << statusKb("VmHWM:")
              << " kB" << std::endl;
    return 0;
}

} // namespace

BENCHMARK(BM_ListingPdf)->ArgName("rows")->Arg(1000)->Arg(Layouts)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--peak-memory="))
            return peakMemory(argument.mid(int(std::strlen("--peak-memory="))).toInt());
    }
    return runBenchmarks(argc, argv);
}
