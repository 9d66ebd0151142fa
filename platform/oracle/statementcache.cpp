#include "statementcache.h"

#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace embeddedoracle::StatementCache {
namespace {

// Enough for every statement a screen runs; beyond it statements are compiled anew.
constexpr int MaxIdlePerConnection = 128;

struct Idle
{
    QMultiHash<QByteArray, sqlite3_stmt *> statements;
};

QMutex &mutex()
{
    static QMutex m;
    return m;
}

QHash<sqlite3 *, Idle> &connections()
{
    static QHash<sqlite3 *, Idle> map;
    return map;
}

} // namespace

sqlite3_stmt *take(sqlite3 *db, const QByteArray &sql)
{
    QMutexLocker lock(&mutex());
    auto connection = connections().find(db);
    if (connection == connections().end())
        return nullptr;
    auto it = connection->statements.find(sql);
    if (it == connection->statements.end())
        return nullptr;
    sqlite3_stmt *statement = it.value();
    connection->statements.erase(it);
    return statement;
}

void give(sqlite3 *db, const QByteArray &sql, sqlite3_stmt *statement)
{
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    QMutexLocker lock(&mutex());
    Idle &idle = connections()[db];
    if (idle.statements.size() >= MaxIdlePerConnection) {
        sqlite3_finalize(statement);
        return;
    }
    idle.statements.insert(sql, statement);
}

void clear(sqlite3 *db)
{
    QMutexLocker lock(&mutex());
    const auto connection = connections().find(db);
    if (connection == connections().end())
        return;
    for (sqlite3_stmt *statement : std::as_const(connection->statements))
        sqlite3_finalize(statement);
    connections().erase(connection);
}

} // namespace embeddedoracle::StatementCache
