/*
 * Wraps a QSqlDatabase connection under a logical database name. The connection is either an
 * adopted external one or one opened here from name=value parameter lines. Every instance joins a
 * process-wide list, so find and byName can look it up case-insensitively. Queries register with
 * their Database so that close can close them first. connection() opens on demand, so transactions
 * and queries work without an explicit open, and parameters can change only while not connected.
 */
#include "database.h"

#include "error.h"
#include "query.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>

namespace db {
namespace {

// The constructor appends and the destructor removes, so the list holds only live instances.
QList<Database *> &registry()
{
    static QList<Database *> components;
    return components;
}

QString ownConnectionName(const QString &databaseName)
{
    static int counter = 0;
    // The counter keeps each connection name unique, so a second open of X gets a name ending in
    // -X-2 and a new connection never reuses an earlier name.
    return QStringLiteral("korva-db-%1-%2").arg(databaseName).arg(++counter);
}

} // namespace

struct Database::Private
{
    QString databaseName;
    QStringList params;
    QString driverName = QString::fromLatin1(DefaultDriverName);
    QSqlDatabase handle;         // adopted copy or own connection; invalid when not connected
    bool adopted = false;
    QString ownName;             // connection name of an own connection
    // This is the answer inTransaction falls back on when the driver exposes no inTransaction
    // property.
    bool trackedTransaction = false;
    QList<Query *> dataSets;

    void forgetHandle()
    {
        // The handle is dropped without closing it; for its own connections, close does the
        // closing before calling this.
        handle = QSqlDatabase();
        adopted = false;
        trackedTransaction = false;
    }
};

Database::Database(const QString &databaseName, QObject *parent) : QObject(parent), d(new Private)
{
    d->databaseName = databaseName;
    registry().append(this);
}

Database::~Database()
{
    close();
    registry().removeOne(this);
    delete d;
}

Database *Database::find(const QString &databaseName)
{
    for (Database *database : registry()) {
        if (database->databaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return database;
    }
    return nullptr;
}

Database &Database::byName(const QString &databaseName)
{
    Database *database = find(databaseName);
    if (!database)
        throw Error(QCoreApplication::translate("db", "Banco de dados %1 não encontrado").arg(databaseName));
    return *database;
}

QString Database::databaseName() const { return d->databaseName; }

QStringList Database::params() const { return d->params; }

void Database::setParams(const QStringList &lines)
{
    if (isConnected())
        throw Error(QCoreApplication::translate("db", "Não é possível alterar os parâmetros do banco de dados %1 enquanto ele está conectado")
                        .arg(d->databaseName));
    d->params = lines;
}

QString Database::param(const QString &name) const
{
    for (const QString &line : d->params) {
        const int equals = line.indexOf(QLatin1Char('='));
        const QString lineName = equals < 0 ? line : line.left(equals);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0)
            return equals < 0 ? QString(QLatin1String("")) : line.mid(equals + 1);
    }
    return QString();
}

QString Database::driverName() const { return d->driverName; }

void Database::setDriverName(const QString &driver) { d->driverName = driver; }

void Database::adopt(const QSqlDatabase &connection)
{
    // Switching from an own connection to an adopted one closes the own one first; an earlier
    // adopted connection is simply replaced.
    if (isConnected() && !d->adopted)
        close();
    d->forgetHandle();
    d->handle = connection;
    d->adopted = true;
}

void Database::drop()
{
    // An adopted connection is forgotten without being closed, and an own connection is left
    // untouched.
    if (d->adopted)
        d->forgetHandle();
}

bool Database::isAdopted() const { return d->adopted; }

bool Database::isConnected() const
{
    // An adopted connection counts as connected whatever its open state.
    return d->adopted || (d->handle.isValid() && d->handle.isOpen());
}

void Database::open()
{
    if (isConnected())
        return;
    const QString name = ownConnectionName(d->databaseName);
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(d->driverName, name);
        const QString databaseParam = param(QStringLiteral("DATABASE NAME"));
        // DATABASE NAME takes precedence, and SERVER NAME is used only when it is empty or absent.
        connection.setDatabaseName(databaseParam.isEmpty() ? param(QStringLiteral("SERVER NAME")) : databaseParam);
        connection.setUserName(param(QStringLiteral("USER NAME")));
        connection.setPassword(param(QStringLiteral("PASSWORD")));
        if (!connection.open()) {
            const Error error = Error::fromSql(
                connection.lastError(),
                QCoreApplication::translate("db", "Não foi possível conectar o banco de dados %1 com o driver %2").arg(d->databaseName, d->driverName));
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw error;
        }
        d->handle = connection;
    }
    d->ownName = name;
    // afterConnect runs only when a connection is opened here, after the handle is in place.
    if (afterConnect)
        afterConnect(*this);
}

void Database::close()
{
    // Data sets close first, for adopted and own connections alike.
    closeDataSets();
    if (d->adopted) {
        d->forgetHandle();
        return;
    }
    // An empty own name means nothing was opened here, so there is no connection to remove.
    if (d->ownName.isEmpty())
        return;
    d->handle.close();
    d->forgetHandle();
    QSqlDatabase::removeDatabase(d->ownName);
    d->ownName.clear();
}

QSqlDatabase Database::connection()
{
    open();
    return d->handle;
}

void Database::startTransaction()
{
    // connection() opens on demand, so a transaction can start on a database that is still closed.
    QSqlDatabase c = connection();
    if (!c.transaction())
        throw Error::fromSql(c.lastError(), QCoreApplication::translate("db", "Não foi possível iniciar uma transação"));
    d->trackedTransaction = true;
}

void Database::commit()
{
    QSqlDatabase c = connection();
    if (!c.commit())
        throw Error::fromSql(c.lastError(), QCoreApplication::translate("db", "Não foi possível confirmar a transação"));
    d->trackedTransaction = false;
}

void Database::rollback()
{
    QSqlDatabase c = connection();
    if (!c.rollback())
        throw Error::fromSql(c.lastError(), QCoreApplication::translate("db", "Não foi possível desfazer a transação"));
    d->trackedTransaction = false;
}

bool Database::inTransaction()
{
    if (!isConnected() || !d->handle.driver())
        return false;
    const QVariant answer = d->handle.driver()->property("inTransaction");
    // The driver's inTransaction property, when it has one, takes precedence over the tracked
    // flag.
    return answer.isValid() ? answer.toBool() : d->trackedTransaction;
}

QList<Query *> Database::dataSets() const { return d->dataSets; }

void Database::closeDataSets()
{
    // The loop iterates a copy, so changes to the list during a close do not disturb it.
    const QList<Query *> open = d->dataSets;
    for (Query *query : open)
        query->close();
}

void Database::registerDataSet(Query *query)
{
    // Registering the same query twice keeps a single entry.
    if (!d->dataSets.contains(query))
        d->dataSets.append(query);
}

void Database::unregisterDataSet(Query *query) { d->dataSets.removeOne(query); }

} // namespace db
