#pragma once

#include <QSet>
#include <QString>

struct sqlite3;

namespace oracle {

// What a session's user may change, as an Oracle account's privileges say.
// SQLite enforces it while it compiles each statement of the session's
// connection: a statement that would change what the user may not change
// does not compile (ORA-01031), also inside a block or a server routine run
// for the user. The session's private (temporary) tables are its own and
// always writable.
struct WriteRights
{
    bool readOnly = false;       // nothing in the database may change
    QSet<QString> guardedTables; // upper case: only an administrator changes or drops them
    // While a server routine runs it has its owner's rights, as Oracle's
    // routines do by default: a user calls what the user could not write
    // directly, and a routine that must check its caller does so itself.
    int routinesRunning = 0;

    bool unrestricted() const { return !readOnly && guardedTables.isEmpty(); }
};

// Enforces `rights`, which the caller keeps for the life of `db`, on `db`;
// statements compiled before are compiled again under them.
void enforceWriteRights(sqlite3 *db, const WriteRights *rights);

} // namespace oracle
