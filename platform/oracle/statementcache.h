#pragma once

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

namespace embeddedoracle {

// Prepared SQLite statements kept per connection once their user is done with
// them, so that the module's short-lived queries do not compile the same text
// again and again. A statement handed back is reset and its bindings cleared.
namespace StatementCache {

// A prepared statement for exactly this text, or nullptr when none is idle.
sqlite3_stmt *take(sqlite3 *db, const QByteArray &sql);
// Keeps the statement for a later take(), or finalizes it when the cache is full.
void give(sqlite3 *db, const QByteArray &sql, sqlite3_stmt *statement);
// Finalizes every statement kept for the connection; called before it closes.
void clear(sqlite3 *db);

} // namespace StatementCache
} // namespace embeddedoracle
