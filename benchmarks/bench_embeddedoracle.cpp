// The embedded database's overhead per statement: the module's statements
// through the Qt driver (Oracle text) against the same work written directly
// for SQLite on the same file. Both connections are opened, and the rows
// written, before any benchmark runs: connection set-up (the role password's
// key stretching, the schema read) is not timed. Each case times a batch of
// statements on each side in the same iterations (see runAlternately) and
// reports the microseconds per statement of each side and their ratio
// (driver / SQLite).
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
// Statements per timed run: enough that reading the clock does not count.
constexpr int Batch = 200;

struct Fixture
{
    QTemporaryDir dir;
    QString file = dir.filePath("bench.db");
    QSqlDatabase db;
    sqlite3 *raw = nullptr;

    Fixture()
    {
        oracle::registerDriver();
        db = oracle::createDatabase(file, "bench", "DEMO", "BENCHROLEPASSWORD");
        QSqlQuery q(db);
        db.transaction();
        runStatement(q, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        insertLayouts(q, Layouts, Company);
        db.commit();
        if (sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(raw));
    }

    ~Fixture()
    {
        sqlite3_close(raw);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("bench");
    }
};

std::unique_ptr<Fixture> theFixture;

Fixture &fixture()
{
    return *theFixture;
}

// A prepared raw statement, finalized at the end of the case.
struct RawStatement
{
    sqlite3_stmt *stmt = nullptr;

    explicit RawStatement(const char *sql)
    {
        if (sqlite3_prepare_v2(fixture().raw, sql, -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(fixture().raw));
    }
    ~RawStatement() { sqlite3_finalize(stmt); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;
};

// Times `driver` and `sqlite`, each run `batch` times per timed run, and
// reports both per statement and their ratio.
template<typename Driver, typename Sqlite>
void compare(benchmark::State &state, int batch, Driver driver, Sqlite sqlite)
{
    const AlternatingTimes times = runAlternately(
        state,
        [&] {
            for (int i = 0; i < batch; ++i)
                driver();
        },
        [&] {
            for (int i = 0; i < batch; ++i)
                sqlite();
        });
    const double statements = double(state.iterations()) * batch;
    state.counters["driver_us"] = 1e6 * times.first / statements;
    state.counters["sqlite_us"] = 1e6 * times.second / statements;
    state.counters["ratio"] = times.first / times.second;
}

// Runs a prepared raw statement and reads every column of every row, text
// as QString as the driver gives it; the number of rows.
int readAll(sqlite3_stmt *stmt)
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
    return rows;
}

int readAll(QSqlQuery &q)
{
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    int rows = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

void expectRows(int rows)
{
    if (rows == 0)
        qFatal("no rows");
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

// The layout list: one prepared query run again, every row and column read.
void BM_ListQuery(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.setForwardOnly(true);
    q.prepare(ListOracle);
    RawStatement raw(ListSqlite);
    compare(
        state, 1,
        [&] {
            q.bindValue(":ativo", 1.0);
            q.bindValue(":codigo_empresa", double(Company));
            expectRows(readAll(q));
        },
        [&] {
            sqlite3_bind_double(raw.stmt, 1, 1.0);
            sqlite3_bind_double(raw.stmt, 2, Company);
            expectRows(readAll(raw.stmt));
        });
}

// A lookup by key on a prepared query, as the shared value lookup and the
// text loaders do.
void BM_KeyLookup(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.setForwardOnly(true);
    q.prepare("SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
    RawStatement raw("SELECT SQL FROM \"KORVA_VEN.LAYOUT_EXP\" WHERE ID_LAYOUT_EXP = ?1");
    int driverId = 0;
    int sqliteId = 0;
    compare(
        state, Batch,
        [&] {
            q.bindValue(":ID_LAYOUT_EXP", double(driverId++ % Layouts + 1));
            expectRows(readAll(q));
        },
        [&] {
            sqlite3_bind_double(raw.stmt, 1, sqliteId++ % Layouts + 1);
            expectRows(readAll(raw.stmt));
        });
}

// Writing a template back on a prepared statement, as the editor's writers
// do: each write commits on its own. Both sides start from the text as a
// QString, and each writes a text of its own over the row the other side
// wrote last, so that every write changes the row: SQLite leaves a row that
// gets the bytes it holds unwritten, which would time a write of nothing.
void BM_UpdateText(benchmark::State &state)
{
    QSqlQuery q(fixture().db);
    q.prepare("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :LAYOUT_ETIQUETA\nWHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
    RawStatement raw("UPDATE \"KORVA_VEN.LAYOUT_EXP\" SET LAYOUT_ETIQUETA = ?1 WHERE ID_LAYOUT_EXP = ?2");
    const QString driverZpl(1024, QLatin1Char('D'));
    const QString sqliteZpl(1024, QLatin1Char('S'));
    int driverId = 0;
    int sqliteId = 0;
    compare(
        state, Batch,
        [&] {
            q.bindValue(":LAYOUT_ETIQUETA", driverZpl);
            q.bindValue(":ID_LAYOUT_EXP", double(driverId++ % Layouts + 1));
            if (!q.exec() || q.numRowsAffected() != 1)
                qFatal("%s", qPrintable(q.lastError().text()));
        },
        [&] {
            const QByteArray text = sqliteZpl.toUtf8();
            sqlite3_bind_text(raw.stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(raw.stmt, 2, sqliteId++ % Layouts + 1);
            if (sqlite3_step(raw.stmt) != SQLITE_DONE || sqlite3_changes(fixture().raw) != 1)
                qFatal("%s", sqlite3_errmsg(fixture().raw));
            sqlite3_reset(raw.stmt);
        });
}

// A statement sent once per use, no prepared handle kept by the caller: what
// the module's short-lived queries do. The driver keeps the compiled
// statement and its translation for the next use of the same text (how the
// module runs); plain SQLite compiles the text each time.
void BM_FreshStatement(benchmark::State &state)
{
    int driverId = 0;
    int sqliteId = 0;
    compare(
        state, Batch,
        [&] {
            QSqlQuery q(fixture().db);
            q.prepare("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
            q.bindValue(":ID_LAYOUT_EXP", double(driverId++ % Layouts + 1));
            if (!q.exec() || !q.next())
                qFatal("%s", qPrintable(q.lastError().text()));
            benchmark::DoNotOptimize(q.value(0));
        },
        [&] {
            RawStatement raw("SELECT DATA_ULTIMA_IMPRESSAO FROM \"KORVA_VEN.LAYOUT_EXP\" WHERE ID_LAYOUT_EXP = ?1");
            sqlite3_bind_double(raw.stmt, 1, sqliteId++ % Layouts + 1);
            if (sqlite3_step(raw.stmt) != SQLITE_ROW)
                qFatal("%s", sqlite3_errmsg(fixture().raw));
            benchmark::DoNotOptimize(sqlite3_column_value(raw.stmt, 0));
        });
}

} // namespace

BENCHMARK(BM_ListQuery);
BENCHMARK(BM_KeyLookup);
BENCHMARK(BM_UpdateText);
BENCHMARK(BM_FreshStatement);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    theFixture = std::make_unique<Fixture>();
    const int code = runBenchmarks(argc, argv);
    theFixture.reset();
    return code;
}
