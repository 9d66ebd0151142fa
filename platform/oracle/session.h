#pragma once

#include "columncatalog.h"
#include "oraclefunctions.h"
#include "sqltranslator.h"
#include "writerights.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>

struct sqlite3;

namespace oracle {

class BindValues;
class FileGuard;
class SqliteStatement;

// How long a statement waits for another session's lock before ORA-00054.
inline constexpr int DefaultBusyTimeoutSecs = 10;

// Whether a translated statement is one SQLite statement (a query, DML or DDL),
// as opposed to a block, a role, or the end of a transaction.
bool isSqlStatement(StatementKind kind);

// One database session: a SQLite connection to the database file with the
// session's state (user, server clock offset, current company). The server
// routines work through it, in Oracle SQL, as a routine body would.
//
// Sessions share the file as Oracle sessions share a server: the file keeps a
// write-ahead log, so readers never block writers and a query reads the data
// as of its start; a writer waits up to the busy time-out for another
// session's write lock. A SQLite connection cannot write while it holds an
// older read snapshot, so the session's queries outside a transaction read
// through a second, read-only connection of the session (see prepareQuery()):
// the session may write while it fetches, and so may others.
class Session
{
public:
    enum class Mode { OpenExisting, CreateNew };

    // Opens the database file (CreateNew: makes a new one). Throws Failure with
    // a clear message when the file is missing, cannot be read or is not a
    // database of ours. A file the session cannot write (read-only, or in a
    // folder that takes no new files) is opened for reading.
    Session(const QString &file, const SessionInfo &info, Mode mode = Mode::OpenExisting,
            int busyTimeoutSecs = DefaultBusyTimeoutSecs);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The session's connection: its transaction, its writes, its temporary tables.
    sqlite3 *handle() const { return m_db; }
    // A query (translated SELECT) prepared on the connection it runs on now:
    // inside a transaction the session's own, which sees the transaction's
    // writes; outside one the read connection, unless the query needs what
    // only the session's connection has (its temporary tables, sequences).
    // `prepared` is returned as it is when it already sits there.
    std::unique_ptr<SqliteStatement> prepareQuery(const QString &sqliteSql,
                                                  std::unique_ptr<SqliteStatement> prepared = nullptr);
    // Whether a query prepared on `db` runs there now, as prepareQuery()
    // would pick it (false also for one that only the session's connection
    // runs outside a transaction: prepareQuery() tells).
    bool isQueryConnection(sqlite3 *db) const { return db == (inTransaction() ? m_db : m_reader); }
    // Throws OracleError ORA-03113 when the database file was removed or
    // replaced since the session opened it, or the process lost its locks on
    // it (see FileGuard). Cheap unless the kernel reported news of the file.
    void checkConnection() const;
    // Before a write: checkConnection(), and ORA-16000 with the reason when
    // the session could only open the file for reading.
    void checkWritable() const;
    // Why the session cannot write; empty when it can.
    const QString &readOnlyReason() const { return m_readOnly; }
    const SessionInfo &info() const { return m_info; }

    // What the session's user may change; unrestricted until set.
    const WriteRights &writeRights() const { return m_rights; }
    void setWriteRights(const WriteRights &rights);
    // For its lifetime the session runs a server routine, with the routine's
    // owner's rights (see WriteRights::routinesRunning).
    class RoutineRights
    {
    public:
        explicit RoutineRights(Session &session) : m_rights(session.m_rights) { ++m_rights.routinesRunning; }
        ~RoutineRights() { --m_rights.routinesRunning; }
        RoutineRights(const RoutineRights &) = delete;
        RoutineRights &operator=(const RoutineRights &) = delete;

    private:
        WriteRights &m_rights;
    };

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

    // Oracle text translated with the declared columns as last read and for
    // values bound of these types (see decidingBindTypes). Throws OracleError.
    TranslatedStatement translate(const QString &oracleSql, const QHash<QString, ColumnKind> &bindTypes = {});
    // The types of the values bound for `statement` when one of them changes
    // its translation (see TranslatedStatement::typedBinds); empty otherwise.
    // `kindOf(i)` gives the type bound to the name of typedBinds[i].
    // Asked at every run of a statement: a template, so the lookup is inlined.
    template<typename KindOf>
    static QHash<QString, ColumnKind> decidingBindTypes(const TranslatedStatement &statement, KindOf kindOf)
    {
        QHash<QString, ColumnKind> types;
        const size_t count = statement.typedBinds.size();
        for (size_t i = 0; i < count; ++i) {
            const ColumnKind type = kindOf(i);
            if (type != ColumnKind::Expression && type != statement.typedBinds[i].kind) {
                for (size_t j = 0; j < count; ++j)
                    types.insert(statement.typedBinds[j].name, kindOf(j));
                break;
            }
        }
        return types;
    }
    // The declared columns as last read (translations are made with them).
    const ColumnCatalog *catalog();
    // Reads the declared columns again when the schema `db` sees (one of the
    // session's connections) changed since they were read, here or in
    // another session on the file; true when they differ now. Asking is
    // cheap while a statement runs on `db`, a read of the file otherwise.
    bool refreshCatalog(sqlite3 *db);

    // A translated statement (DML or DDL) run to its end; returns the rows changed.
    int executeTranslated(const TranslatedStatement &statement, const BindValues &binds);
    // SQLite text without binds (schema and session set-up).
    void executeScript(const QString &sqliteSql);

private:
    void closeConnections();
    void installServerFunctions(sqlite3 *db);
    sqlite3 *reader();
    // One SQL statement of Oracle text, translated for the declared columns
    // as they stand now and for the values bound.
    TranslatedStatement translateToRun(const QString &oracleSql, const BindValues &binds);

    SessionInfo m_info;
    WriteRights m_rights;
    QVariant m_company;
    int m_busyTimeoutMs;
    QString m_readOnly;                // why the file is only read; empty when written
    QByteArray m_name;                 // how the file was opened: name or URI,
    int m_flags = 0;                   // and flags
    sqlite3 *m_db = nullptr;
    sqlite3 *m_reader = nullptr;       // opened with the first query
    QSet<QString> m_sessionQueries;    // queries the read connection cannot run
    std::shared_ptr<const ColumnCatalog> m_catalog;
    int m_catalogSchemaVersion = -1;
    std::unique_ptr<FileGuard> m_guard;
};

} // namespace oracle
