#pragma once

#include <QSqlDatabase>
#include <QString>

// The embedded host database: a Qt SQL driver that runs Oracle statements on a
// SQLite file. Connection options:
//   databaseName  the SQLite file (created when missing only by createDatabase())
//   userName      the database user of the session (USER); upper-cased. The
//                 database must know it (ORA-01017 otherwise), and it may
//                 change what its access allows (KorvaSchema::logOn)
//   password      not checked (the file is the security boundary)
//   connect option KORVA_CLOCK_OFFSET_SECS=<n> moves the session's SYSDATE
//   connect option KORVA_BUSY_TIMEOUT_SECS=<n>: how long a statement waits for
//                 another session's lock before ORA-00054 (default 10)
// The driver's property "inTransaction" tells whether a transaction is open
// (a COMMIT or ROLLBACK inside a block ends one begun by transaction()).
// Errors are QSqlError whose text() and databaseText() are "ORA-nnnnn: text".
namespace oracle {

inline constexpr const char *DriverName = "KORVA_EMBEDDED";

// Registers the driver with Qt SQL under DriverName; calling it again is harmless.
void registerDriver();

// Creates a new database file holding the host objects (schemas, tables,
// sequences, the server routines' tables) with no data, and opens it on
// `connectionName` as `userName` (KORVA when empty), who becomes the owner,
// its administrator. `rolePassword` is the password of role KORVA_USER (only a
// hash of it is stored). Throws Failure when the file exists or cannot be made.
QSqlDatabase createDatabase(const QString &file, const QString &connectionName,
                            const QString &userName, const QString &rolePassword);

// Opens an existing database file on `connectionName` with the connect
// options given ("NAME=VALUE;..."). Throws Failure with a clear message when
// the file is missing or is not such a database.
QSqlDatabase openDatabase(const QString &file, const QString &connectionName,
                          const QString &userName, const QString &connectOptions = QString());

} // namespace oracle
