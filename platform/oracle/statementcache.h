#pragma once

#include <QByteArray>
#include <QSqlRecord>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace oracle {

// Prepared SQLite statements kept per connection once their user is done with
// them, so that the module's short-lived queries do not compile the same text
// again and again. A statement handed back is reset and its bindings cleared.
namespace StatementCache {

// What a statement's user learnt of it and hands on with it.
struct Notes
{
    bool checked = false;              // what it was made from was found current
    std::optional<QSqlRecord> record;  // its columns, when they describe themselves
};

// A prepared statement for exactly this text, or nullptr when none is idle.
// `notes`, when given, gets what its user said when giving it back.
sqlite3_stmt *take(sqlite3 *db, const QByteArray &sql, Notes *notes = nullptr);
// Keeps the statement for a later take(), or finalizes it when the cache is full.
void give(sqlite3 *db, const QByteArray &sql, sqlite3_stmt *statement, Notes notes = {});
// Finalizes every statement kept for the connection; called before it closes.
void clear(sqlite3 *db);

} // namespace StatementCache
} // namespace oracle
