/*
 * Sets up connections to the embedded database through Qt SQL. registerDriver makes sure the
 * routine catalogue is filled and the driver is registered before either entry point touches
 * QSqlDatabase. createDatabase builds a new file through a Session in one transaction and then
 * opens it through openDatabase. openDatabase adds a named connection and removes that name again
 * when opening fails, so a failed open leaves no connection behind.
 */
#include "embeddedoracle.h"

#include "failure.h"
#include "korvaroutines.h"
#include "korvaschema.h"
#include "oracledriver.h"
#include "session.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriverCreator>
#include <QSqlError>

namespace oracle {

void registerDriver()
{
    // The host program and the module library each carry this library; each
    // copy fills its own routine catalogue, and the first registers the driver.
    static const bool routines = (KorvaRoutines::registerAll(), true);
    Q_UNUSED(routines);
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(DriverName)))
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(DriverName), new QSqlDriverCreator<OracleDriver>);
}

QSqlDatabase createDatabase(const QString &file, const QString &connectionName, const QString &userName,
                            const QString &rolePassword)
{
    registerDriver();
    if (QFileInfo::exists(file))
        throw core::Failure(QStringLiteral("Database file %1 already exists").arg(file));
    // A blank user name becomes KORVA; any other is trimmed and upper-cased, so " scott " gives
    // SCOTT.
    const QString owner = userName.trimmed().isEmpty() ? QStringLiteral("KORVA") : userName.trimmed().toUpper();
    try {
        Session session(file, SessionInfo(), Session::Mode::CreateNew);
        session.beginTransaction();
        KorvaSchema::create(session, rolePassword, owner);
        session.commit();
    } catch (const std::exception &failure) {
        // A half-made file must not be taken for a database later.
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        throw core::Failure(QStringLiteral("Cannot create database file %1: %2").arg(file, QString::fromUtf8(failure.what())));
    }
    return openDatabase(file, connectionName, owner);
}

QSqlDatabase openDatabase(const QString &file, const QString &connectionName, const QString &userName,
                          const QString &connectOptions)
{
    registerDriver();
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(DriverName), connectionName);
        db.setDatabaseName(file);
        db.setUserName(userName);
        db.setConnectOptions(connectOptions);
        if (db.open())
            return db;
        failure = db.lastError().text();
    }
    QSqlDatabase::removeDatabase(connectionName);
    throw core::Failure(failure);
}

} // namespace oracle
