// The embedded database's overhead: the module's statements through the Qt
// driver (Oracle text, translated once per statement text) side by side with
// the same work written directly for SQLite on the same file.
#include "benchsupport.h"
#include "embeddedoracle.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int Layouts = 2000;
constexpr int Company = 1;

struct Fixture
{
    QTemporaryDir dir;
    QString file = dir.filePath("bench.db");
    QSqlDatabase db;
    sqlite3 *raw = nullptr;

    Fixture()
    {
        embeddedoracle::registerDriver();
        db = embeddedoracle::createDatabase(file, "bench", "DEMO", "BENCHROLEPASSWORD");
        QSqlQuery q(db);
        db.transaction();
        runStatement(q, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        insertLayouts(q, Layouts, Company);
        db.commit();
        sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    }

    ~Fixture()
    {
        sqlite3_close(raw);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("bench");
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Runs a prepared raw statement and reads every column of every row.
void readAll(sqlite3_stmt *stmt, benchmark::State &state)
{
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                           sqlite3_column_bytes(stmt, c)));
                break;
            default:
                break;
            }
        }
        ++rows;
    }
    sqlite3_reset(stmt);
    if (rows == 0)
        state.SkipWithError("no rows");
}

void readAll(QSqlQuery &q, benchmark::State &state)
{
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return;
    }
    int rows = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    if (rows == 0)
        state.SkipWithError("no rows");
}

const char *ListOracle =
    "SELECT l.id_layout_exp,\nl.codigo_empresa,\nl.descricao,\nl.ativo,\nl.id_idioma,\nl.data_ultima_impressao,\n"
    "l.novo_layout,\ni.descricao descricao_idioma\nFROM korva_ven.layout_exp l,\nkorva_pcp.idioma i\n"
    "WHERE i.id_idioma(+) = l.id_idioma\nAND l.novo_layout = 1\nAND l.ativo = :ativo\n"
    "AND l.codigo_empresa = :codigo_empresa\nORDER BY l.id_layout_exp ASC";
const char *ListSqlite =
    "SELECT L.ID_LAYOUT_EXP, L.CODIGO_EMPRESA, L.DESCRICAO, L.ATIVO, L.ID_IDIOMA, L.DATA_ULTIMA_IMPRESSAO, "
    "L.NOVO_LAYOUT, I.DESCRICAO DESCRICAO_IDIOMA FROM \"KORVA_VEN.LAYOUT_EXP\" L "
    "LEFT JOIN \"KORVA_PCP.IDIOMA\" I ON I.ID_IDIOMA = L.ID_IDIOMA "
    "WHERE L.NOVO_LAYOUT = 1 AND L.ATIVO = ?1 AND L.CODIGO_EMPRESA = ?2 ORDER BY L.ID_LAYOUT_EXP ASC";

void BM_ListQuery_Driver(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.setForwardOnly(true);
    q.prepare(ListOracle);
    for (auto _ : state) {
        q.bindValue(":ativo", 1.0);
        q.bindValue(":codigo_empresa", double(Company));
        readAll(q, state);
    }
    state.SetItemsProcessed(state.iterations() * Layouts);
}

void BM_ListQuery_Sqlite(benchmark::State &state)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(fixture().raw, ListSqlite, -1, &stmt, nullptr);
    for (auto _ : state) {
        sqlite3_bind_double(stmt, 1, 1.0);
        sqlite3_bind_double(stmt, 2, Company);
        readAll(stmt, state);
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * Layouts);
}

// A lookup by key, as the shared value lookup and the text loaders do.
void BM_KeyLookup_Driver(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.setForwardOnly(true);
    q.prepare("SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
    int id = 0;
    for (auto _ : state) {
        q.bindValue(":ID_LAYOUT_EXP", double(id++ % Layouts + 1));
        readAll(q, state);
    }
}

void BM_KeyLookup_Sqlite(benchmark::State &state)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(fixture().raw, "SELECT SQL FROM \"KORVA_VEN.LAYOUT_EXP\" WHERE ID_LAYOUT_EXP = ?1", -1, &stmt,
                       nullptr);
    int id = 0;
    for (auto _ : state) {
        sqlite3_bind_double(stmt, 1, id++ % Layouts + 1);
        readAll(stmt, state);
    }
    sqlite3_finalize(stmt);
}

// Writing a template back, as the editor's writers do.
void BM_UpdateText_Driver(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.prepare("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :LAYOUT_ETIQUETA\nWHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
    const QString zpl(1024, QLatin1Char('Y'));
    int id = 0;
    for (auto _ : state) {
        q.bindValue(":LAYOUT_ETIQUETA", zpl);
        q.bindValue(":ID_LAYOUT_EXP", double(id++ % Layouts + 1));
        if (!q.exec())
            state.SkipWithError(qPrintable(q.lastError().text()));
    }
}

void BM_UpdateText_Sqlite(benchmark::State &state)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(fixture().raw, "UPDATE \"KORVA_VEN.LAYOUT_EXP\" SET LAYOUT_ETIQUETA = ?1 WHERE ID_LAYOUT_EXP = ?2",
                       -1, &stmt, nullptr);
    const QByteArray zpl(1024, 'Y');
    int id = 0;
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, zpl.constData(), zpl.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(stmt, 2, id++ % Layouts + 1);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(fixture().raw));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

// A statement sent once per use (no prepared handle kept): what the module's
// short-lived queries do. Translation must come from the cache.
void BM_FreshStatement_Driver(benchmark::State &state)
{
    int id = 0;
    for (auto _ : state) {
        QSqlQuery q(fixture().db);
        q.prepare("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
        q.bindValue(":ID_LAYOUT_EXP", double(id++ % Layouts + 1));
        q.exec();
        benchmark::DoNotOptimize(q.next());
    }
}

void BM_FreshStatement_Sqlite(benchmark::State &state)
{
    int id = 0;
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(fixture().raw,
                           "SELECT DATA_ULTIMA_IMPRESSAO FROM \"KORVA_VEN.LAYOUT_EXP\" WHERE ID_LAYOUT_EXP = ?1", -1,
                           &stmt, nullptr);
        sqlite3_bind_double(stmt, 1, id++ % Layouts + 1);
        benchmark::DoNotOptimize(sqlite3_step(stmt));
        sqlite3_finalize(stmt);
    }
}

} // namespace

BENCHMARK(BM_ListQuery_Driver);
BENCHMARK(BM_ListQuery_Sqlite);
BENCHMARK(BM_KeyLookup_Driver);
BENCHMARK(BM_KeyLookup_Sqlite);
BENCHMARK(BM_UpdateText_Driver);
BENCHMARK(BM_UpdateText_Sqlite);
BENCHMARK(BM_FreshStatement_Driver);
BENCHMARK(BM_FreshStatement_Sqlite);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
