/*
 * Keeps prepared SQLite statements idle per connection so a later request for the same SQL text
 * can reuse them. One mutex guards a map from each connection to a multi-hash of its idle
 * statements. take removes one statement from the pool, and give resets it and puts it back, or
 * finalizes it when the pool is full. clear finalizes every idle statement of a connection before
 * the connection closes.
 */
#include "statementcache.h"

#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace oracle::StatementCache {
namespace {

// Enough for every statement a screen runs; beyond it statements are compiled anew.
constexpr int MaxIdlePerConnection = 128;

struct Kept
{
    sqlite3_stmt *statement;
    Notes notes;
};

struct Idle
{
    // A multi-hash lets several statements share one text, so each concurrent user of the same SQL
    // can get back its own statement.
    QMultiHash<QByteArray, Kept> statements;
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

sqlite3_stmt *take(sqlite3 *db, const QByteArray &sql, Notes *notes)
{
    // The notes are reset first, so a miss leaves the caller with default notes.
    if (notes)
        *notes = Notes();
    QMutexLocker lock(&mutex());
    auto connection = connections().find(db);
    if (connection == connections().end())
        return nullptr;
    auto it = connection->statements.find(sql);
    if (it == connection->statements.end())
        return nullptr;
    // The statement is removed from the pool, so only one user holds it until give returns it.
    Kept kept = std::move(it.value());
    connection->statements.erase(it);
    if (notes)
        *notes = std::move(kept.notes);
    return kept.statement;
}

void give(sqlite3 *db, const QByteArray &sql, sqlite3_stmt *statement, Notes notes)
{
    if (!statement)
        return;
    // The reset and the clearing of bindings happen before the lock is taken, since the statement
    // belongs to no one else until it is inserted.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    QMutexLocker lock(&mutex());
    // operator[] creates the connection's pool on its first give.
    Idle &idle = connections()[db];
    // Once a connection holds 128 idle statements, any further returned statement is finalized
    // instead of kept.
    if (idle.statements.size() >= MaxIdlePerConnection) {
        sqlite3_finalize(statement);
        return;
    }
    idle.statements.insert(sql, Kept{statement, std::move(notes)});
}

void clear(sqlite3 *db)
{
    QMutexLocker lock(&mutex());
    const auto connection = connections().find(db);
    if (connection == connections().end())
        return;
    for (const Kept &kept : std::as_const(connection->statements))
        sqlite3_finalize(kept.statement);
    connections().erase(connection);
}

} // namespace oracle::StatementCache
