#pragma once

#include <QSqlDatabase>
#include <QString>

// The host's own database session: the embedded database file opened through
// the driver with the host's user.
namespace HostSession {

// Default database file, created with the demo data on first use.
QString defaultDatabaseFile();

// Opens `file` (creating the demo database first when `file` is the default one
// and does not exist yet). Throws Failure with a clear message.
QSqlDatabase open(const QString &file, const QString &userName);

// Role password for a new database: the module's setting, or a new random one
// that is then kept in the setting.
QString rolePasswordForNewDatabase();

} // namespace HostSession
