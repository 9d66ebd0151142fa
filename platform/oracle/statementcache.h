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
// `checked`, when given, tells whether its user said so when giving it back.
sqlite3_stmt *take(sqlite3 *db, const QByteArray &sql, bool *checked = nullptr);
// Keeps the statement for a later take(), or finalizes it when the cache is
// full. `checked`: what the statement was made from was found current.
void give(sqlite3 *db, const QByteArray &sql, sqlite3_stmt *statement, bool checked = false);
// Finalizes every statement kept for the connection; called before it closes.
void clear(sqlite3 *db);

} // namespace StatementCache
} // namespace embeddedoracle
