#pragma once

#include "oraclefunctions.h"
#include "sqltranslator.h"

#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace embeddedoracle {

class BindValues;

// Whether a translated statement is one SQLite statement (a query, DML or DDL),
// as opposed to a block, a role, or the end of a transaction.
bool isSqlStatement(StatementKind kind);

// One database session: a SQLite connection to the database file with the
// session's state (user, server clock offset, current company). The server
// routines work through it, in Oracle SQL, as a routine body would.
class Session
{
public:
    enum class Mode { OpenExisting, CreateNew };

    // Opens the database file (CreateNew: makes a new one). Throws Failure with
    // a clear message when the file is missing or is not a database of ours.
    Session(const QString &file, const SessionInfo &info, Mode mode = Mode::OpenExisting);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Throws OracleError ORA-03113 when the database file was removed or
    // replaced since the session opened it.
    void checkConnection() const;
    const SessionInfo &info() const { return m_info; }

    // The company made current by KORVA.PKG_KORVA.SET_EMPRESA; null until then.
    QVariant currentCompany() const { return m_company; }
    void setCurrentCompany(const QVariant &company) { m_company = company; }

    // A transaction is open while SQLite is out of autocommit mode; outside a
    // transaction every statement commits on its own, as Oracle clients do.
    bool inTransaction() const;
    void beginTransaction();   // throws OracleError when one is open already
    void commit();             // no-op when none is open
    void rollback();

    // Oracle SQL run from C++ (translated as the driver translates it). Binds
    // are by name. execute() returns the rows changed by a DML statement.
    int execute(const QString &oracleSql, const QVariantMap &binds = {});
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant value(const QString &oracleSql, const QVariantMap &binds = {});

    // A translated statement (DML or DDL) run to its end; returns the rows changed.
    int executeTranslated(const TranslatedStatement &statement, const BindValues &binds);
    // SQLite text without binds (schema and session set-up).
    void executeScript(const QString &sqliteSql);

private:
    void installServerFunctions();

    SessionInfo m_info;
    QVariant m_company;
    sqlite3 *m_db = nullptr;
};

} // namespace embeddedoracle
