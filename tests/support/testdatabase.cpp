/*
 * Each TestDatabase creates a new embedded database file in its own temporary folder under a
 * connection name unique in the process. exec and value go through run(), which prepares the
 * statement, binds each map entry as ":key" and throws core::Failure with the driver's text on any
 * error. Names of the sessions from openSession are kept so that the destructor closes and removes
 * them along with the main connection.
 */
#include "testdatabase.h"

#include "embeddedoracle.h"
#include "failure.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString uniqueConnectionName()
{
    // The atomic counter gives "test-0", "test-1" and so on, even across threads.
    static QAtomicInt counter;
    return QStringLiteral("test-%1").arg(counter.fetchAndAddRelaxed(1));
}

QSqlQuery run(const QSqlDatabase &db, const QString &statement, const QVariantMap &binds)
{
    QSqlQuery query(db);
    if (!query.prepare(statement))
        throw core::Failure(query.lastError().text());
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!query.exec())
        throw core::Failure(query.lastError().text());
    return query;
}

} // namespace

TestDatabase::TestDatabase(const QString &userName)
    : m_file(m_dir.filePath(QStringLiteral("host.db"))), m_connectionName(uniqueConnectionName())
{
    oracle::registerDriver();
    oracle::createDatabase(m_file, m_connectionName, userName, QString::fromLatin1(RolePassword));
}

TestDatabase::~TestDatabase()
{
    QStringList names = m_otherSessions;
    names << m_connectionName;
    for (const QString &name : names) {
        // Passing false means a closed connection is not reopened just to be closed. Each
        // connection is closed before it is removed.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase TestDatabase::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlDatabase TestDatabase::openSession(const QString &userName, const QString &connectOptions)
{
    exec(QStringLiteral("INSERT INTO KORVA.USUARIO (USUARIO) SELECT :USUARIO FROM DUAL WHERE NOT EXISTS "
                        "(SELECT 1 FROM KORVA.USUARIO WHERE USUARIO = :USUARIO)"),
         {{QStringLiteral("USUARIO"), userName.trimmed().toUpper()}});
    const QString name = uniqueConnectionName();
    m_otherSessions << name;
    return oracle::openDatabase(m_file, name, userName, connectOptions);
}

void TestDatabase::exec(const QString &statement, const QVariantMap &binds) const
{
    run(connection(), statement, binds);
}

QVariant TestDatabase::value(const QString &query, const QVariantMap &binds) const
{
    QSqlQuery q = run(connection(), query, binds);
    return q.next() ? q.value(0) : QVariant();
}
