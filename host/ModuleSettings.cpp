/*
 * Reads and writes the module's INI settings. Every call opens the file at the path fileName gives
 * at that moment.
 */
#include "ModuleSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ModuleSettings {
namespace {

const QString RolePasswordKey = QStringLiteral("database/rolePassword");
const QString DeviceTimeoutKey = QStringLiteral("printing/deviceTimeoutSecs");
constexpr std::chrono::seconds DefaultDeviceTimeout{10};

// A fresh QSettings each time picks up a changed KORVA_SETTINGS value.
QSettings settings() { return QSettings(fileName(), QSettings::IniFormat); }

} // namespace

QString fileName()
{
    // A non-empty environment value overrides the standard configuration folder.
    const QString fromEnvironment = qEnvironmentVariable("KORVA_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korva/layoutetiqueta.ini");
}

QString rolePassword() { return settings().value(RolePasswordKey).toString(); }

std::chrono::seconds deviceTimeout()
{
    bool ok = false;
    const int seconds = settings().value(DeviceTimeoutKey).toInt(&ok);
    // Values "0", "-5" and "abc" all fall back to 10 seconds; "30" gives 30.
    return ok && seconds > 0 ? std::chrono::seconds(seconds) : DefaultDeviceTimeout;
}

void setRolePassword(const QString &password)
{
    const QString file = fileName();
    // Creates the folder so the first write has somewhere to land.
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(RolePasswordKey, password);
        s.sync();
    }
    // The file holds a secret: readable by its owner only.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace ModuleSettings
