/*
 * Opens the host's embedded database through the driver with the host's user, and first creates
 * the default file with demo data when it is missing. A new database's role password comes from
 * the module setting, or is drawn at random and saved to that setting so later calls reuse it.
 */
#include "HostSession.h"

#include "DemoData.h"
#include "ModuleSettings.h"
#include "embeddedoracle.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace HostSession {

QString defaultDatabaseFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/korva/korva-demo.db");
}

QString rolePasswordForNewDatabase()
{
    QString password = session::ModuleSettings::rolePassword();
    if (!password.isEmpty())
        return password;
    // The deployed password is 29 upper-case letters and digits; make one of the same kind.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // 29 draws, each picking one of the 36 characters through the system random generator.
    for (int i = 0; i < 29; ++i)
        password += alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
    session::ModuleSettings::setRolePassword(password);
    return password;
}

QSqlDatabase open(const QString &file, const QString &userName)
{
    oracle::registerDriver();
    // Only the default file is created here; any other missing path goes straight to openDatabase.
    if (file == defaultDatabaseFile() && !QFileInfo::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        createDemoDatabase(file, rolePasswordForNewDatabase());
    }
    return oracle::openDatabase(file, QStringLiteral("korva-host"), userName);
}

} // namespace HostSession
