#pragma once

#include <QList>
#include <QSqlDriver>

#include <memory>

namespace oracle {

class OracleResult;
class Session;

// The Qt SQL driver of the embedded host database: Oracle statements run on a
// SQLite file, one Session per open connection.
//
// Open: databaseName is the file (it must exist), userName the session user
// (upper-cased, "KORVA" when empty); the password is not checked. Connect
// options: KORVA_CLOCK_OFFSET_SECS=<n> moves the session's SYSDATE by n
// seconds; KORVA_BUSY_TIMEOUT_SECS=<n> is how long a statement waits for
// another session's lock before ORA-00054 (default 10, 0 never waits).
//
// Property "inTransaction": whether a transaction is open on the connection
// (begun by beginTransaction() and not yet ended by a COMMIT or ROLLBACK, from
// the client or inside a block).
class OracleDriver : public QSqlDriver
{
    Q_OBJECT
    Q_PROPERTY(bool inTransaction READ inTransaction)

public:
    explicit OracleDriver(QObject *parent = nullptr);
    ~OracleDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QString formatValue(const QSqlField &field, bool trimStrings = false) const override;

    bool inTransaction() const;
    // The open session; null while the connection is closed.
    Session *session() const { return m_session.get(); }

private:
    friend class OracleResult;
    void attach(OracleResult *result) const;
    void detach(OracleResult *result) const;
    bool transactionStep(void (Session::*step)());

    std::unique_ptr<Session> m_session;
    // Results of this connection: their statements are released before the
    // session closes.
    mutable QList<OracleResult *> m_results;
};

} // namespace oracle
