// The label layout list with 10,000 layouts of one company: opening the
// window and re-querying it, side by side with fetching the same rows with a
// plain query through the same driver on the same file.
#include "ModuleContext.h"
#include "U_LayoutEtiqueta.h"
#include "benchsupport.h"
#include "layoutdatabase.h"
#include "flattoolbutton.h"
#include "query.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Layouts = 10000;

// The list's own statement, with the parameters bound by name.
const char *const ListStatement =
    "SELECT l.id_layout_exp, l.codigo_empresa, l.descricao, l.ativo, l.id_idioma, l.data_ultima_impressao, "
    "l.novo_layout, i.descricao descricao_idioma FROM korva_ven.layout_exp l, korva_pcp.idioma i "
    "WHERE i.id_idioma(+) = l.id_idioma AND l.novo_layout = 1 AND l.ativo = :ativo "
    "AND l.codigo_empresa = :codigo_empresa ORDER BY l.id_layout_exp ASC";

LayoutDatabase &fixture()
{
    static LayoutDatabase database(Layouts);
    return database;
}

// The same rows with a plain query: every column of every row read once.
void fetchPlain(QSqlQuery &q)
{
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(ListStatement));
    q.bindValue(":ativo", 1.0);
    q.bindValue(":codigo_empresa", 1.0);
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    int rows = 0;
    while (q.next()) {
        for (int column = 0; column < 8; ++column)
            benchmark::DoNotOptimize(q.value(column));
        ++rows;
    }
    if (rows != Layouts)
        qFatal("plain query fetched %d rows", rows);
}

void BM_PlainQuery(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    for (auto _ : state)
        fetchPlain(q);
}

void BM_DataLayerQuery(benchmark::State &state)
{
    fixture();
    db::Query q;
    q.setDatabaseName(session::DataBaseName());
    q.setSql(QString::fromLatin1(ListStatement));
    q.paramByName("ativo").setAsFloat(1);
    q.paramByName("codigo_empresa").setAsFloat(1);
    for (auto _ : state) {
        q.close();
        q.open();
    }
}

// Re-query (B_Localiza): the rows are fetched again and the grid is told,
// timed against the plain query in the same iterations; "ratio" is the
// figure the list is held to (within 1.5 of the plain query).
void BM_ListRequery(benchmark::State &state)
{
    fixture();
    TF_LayoutEtiqueta list;
    list.show();
    QApplication::processEvents();
    QSqlQuery plain(fixture().db);
    const AlternatingTimes times = runAlternately(
        state,
        [&] {
            list.B_Localiza->runClick();
            QApplication::processEvents();
        },
        [&] { fetchPlain(plain); });
    if (list.MainTable->recordCount() != Layouts)
        qFatal("the list holds %d rows", list.MainTable->recordCount());
    const double iterations = double(state.iterations());
    state.counters["list_ms"] = 1000 * times.first / iterations;
    state.counters["plain_ms"] = 1000 * times.second / iterations;
    state.counters["ratio"] = times.first / times.second;
}

// Opening: a new window with its editor, shown (restriction flags, companies,
// the layouts), painted, closed and freed.
void BM_ListOpen(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        auto list = std::make_unique<TF_LayoutEtiqueta>();
        list->show();
        QApplication::processEvents();
        if (list->MainTable->recordCount() != Layouts)
            qFatal("the list holds %d rows", list->MainTable->recordCount());
        list->close();
    }
}

} // namespace

BENCHMARK(BM_PlainQuery)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_DataLayerQuery)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ListRequery)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
