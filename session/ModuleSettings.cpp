/*
 * Reads and writes the module's INI settings. Each getter opens a fresh QSettings on fileName(),
 * so a value is read at the time of the call. The time-outs go through positiveSetting, which
 * replaces missing, non-numeric, zero or negative values with a default. renderizacao and
 * rotasPorta gather several getters into one struct, and only the role password is ever written.
 */
#include "ModuleSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace session::ModuleSettings {
namespace {

const QString RolePasswordKey = QStringLiteral("database/rolePassword");
const QString DeviceTimeoutKey = QStringLiteral("printing/deviceTimeoutSecs");
constexpr std::chrono::seconds DefaultDeviceTimeout{10};
const QString NetworkTimeoutKey = QStringLiteral("printing/networkTimeoutMs");
constexpr std::chrono::milliseconds DefaultNetworkTimeout{5000};
const QString PrintersGroup = QStringLiteral("printers");
const QString PreviewBaseUrlKey = QStringLiteral("preview/baseUrl");
const QString PreviewDomainKey = QStringLiteral("preview/domain");
const QString PreviewTimeoutKey = QStringLiteral("preview/timeoutMs");
constexpr std::chrono::milliseconds DefaultPreviewTimeout{5000};

// Builds a new object on the current fileName() at each call, so a change of KORVA_SETTINGS takes
// effect on the next read.
QSettings settings() { return QSettings(fileName(), QSettings::IniFormat); }

// A whole number above zero kept under `key`, else `fallback`.
int positiveSetting(const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings().value(key).toInt(&ok);
    // For example, "0", "-3" or "abc" give the fallback, and "15" gives 15.
    return ok && value > 0 ? value : fallback;
}

} // namespace

QString fileName()
{
    // A non-empty KORVA_SETTINGS names the file outright; otherwise the file is
    // korva/layoutetiqueta.ini under the generic configuration folder.
    const QString fromEnvironment = qEnvironmentVariable("KORVA_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korva/layoutetiqueta.ini");
}

QString rolePassword() { return settings().value(RolePasswordKey).toString(); }

std::chrono::seconds deviceTimeout()
{
    // The default is narrowed to int for positiveSetting and widened back to seconds; rotasPorta
    // then converts it to milliseconds, so the default of 10 becomes 10000 ms.
    return std::chrono::seconds(positiveSetting(DeviceTimeoutKey, int(DefaultDeviceTimeout.count())));
}

std::chrono::milliseconds networkTimeout()
{
    return std::chrono::milliseconds(positiveSetting(NetworkTimeoutKey, int(DefaultNetworkTimeout.count())));
}

QList<NetworkPrinter> networkPrinters()
{
    QSettings kept = settings();
    kept.beginGroup(PrintersGroup);
    QList<NetworkPrinter> printers;
    // Every entry, so that none goes unnoticed: a name with '/' is a key
    // below a subgroup, and a value with an unquoted comma reads as a list,
    // which is put back together as written.
    for (const QString &name : kept.allKeys()) {
        const QVariant value = kept.value(name);
        // A value that QSettings split into a list is joined back with commas, so a port written
        // as "a,b" is returned as "a,b".
        const QString port = value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(QLatin1Char(','))
                                 : value.toString();
        // The port is trimmed; the name stays as the key is stored, including any '/' from a
        // subgroup.
        printers.append(NetworkPrinter{name, port.trimmed()});
    }
    return printers;
}

QString previewBaseUrl()
{
    return settings().value(PreviewBaseUrlKey).toString().trimmed();
}

QString previewDomain()
{
    const QString domain = settings().value(PreviewDomainKey).toString().trimmed();
    if (!domain.isEmpty())
        return domain;
    const QString base = previewBaseUrl();
    return base.isEmpty() ? QStringLiteral("localhost") : QUrl(base).host();
}

std::chrono::milliseconds previewTimeout()
{
    return std::chrono::milliseconds(positiveSetting(PreviewTimeoutKey, int(DefaultPreviewTimeout.count())));
}

RenderizacaoEtiqueta renderizacao()
{
    // Each field calls its getter, so the file is read once per field.
    return {previewBaseUrl(), previewDomain(), previewTimeout()};
}

RotasPorta rotasPorta()
{
    return {deviceTimeout(), networkTimeout()};
}

void setRolePassword(const QString &password)
{
    const QString file = fileName();
    // The folder is created first, so that the first save works where no settings file exists yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        // The inner scope ends this object after sync, so the file is written before its
        // permissions are changed.
        QSettings s(file, QSettings::IniFormat);
        s.setValue(RolePasswordKey, password);
        s.sync();
    }
    // The file holds a secret: readable by its owner only.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace session::ModuleSettings
