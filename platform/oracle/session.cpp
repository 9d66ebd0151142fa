#include "session.h"

#include "bindvalues.h"
#include "errormapping.h"
#include "fileguard.h"
#include "routinecatalog.h"
#include "sqlitestatement.h"
#include "statementcache.h"
#include "sqltranslator.h"
#include "sqlitevalue.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace oracle {
namespace {

// Marks a file as a database of ours (PRAGMA application_id, "KRVA").
constexpr int ApplicationId = 0x4B525641;

struct FunctionBinding
{
    Session *session;
    QString name;
};

// A server function called from SQL. Failures become the statement's error.
void callServerFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *binding = static_cast<const FunctionBinding *>(sqlite3_user_data(context));
    try {
        const ServerFunction *function = RoutineCatalog::function(binding->name);
        if (!function)
            throw OracleError(904, QStringLiteral("\"%1\": invalid identifier").arg(binding->name));
        QVariantList arguments;
        arguments.reserve(argc);
        for (int i = 0; i < argc; ++i)
            arguments << readValue(argv[i], ColumnKind::Expression);
        setResult(context, (*function)(*binding->session, arguments));
    } catch (const std::exception &failure) {
        sqlite3_result_error(context, asOracleError(failure).what(), -1);
    }
}

void releaseBinding(void *binding)
{
    delete static_cast<FunctionBinding *>(binding);
}

// What a pragma answers; empty when it cannot run, and then `failure`, when
// given, tells why.
QByteArray pragmaValue(sqlite3 *db, const char *pragma, QString *failure = nullptr)
{
    sqlite3_stmt *statement = nullptr;
    QByteArray value;
    int rc = sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        value = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    else if (failure && rc != SQLITE_DONE)
        *failure = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return value;
}

// A connection to `name` (a file name, or a file: URI with SQLITE_OPEN_URI)
// that reports extended result codes and waits up to `busyTimeoutMs` for
// another connection's lock.
sqlite3 *openConnection(const QString &file, const QByteArray &name, int flags, int busyTimeoutMs)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw core::Failure(QStringLiteral("Cannot open database file %1: %2").arg(file, reason));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return db;
}

// Why the session cannot write to an existing file; empty when it can. The
// log and its index are made beside the file, so its folder must take new files.
QString whyReadOnly(const QString &file)
{
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isWritable()) {
        const QFileInfo log(file + QLatin1String("-wal"));
        if (!log.exists() || !log.isWritable())
            return QStringLiteral("the folder %1 is read-only").arg(folder);
    }
    if (!info.isWritable())
        return QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    return {};
}

// How a file that cannot be written is opened for reading. With no log
// beside it, no session is writing the file (a writer keeps one while it has
// the file open): it is read as it stands, and no log or index is made beside
// it, which its owner could then not write.
QByteArray readOnlyName(const QString &file)
{
    const bool settled = !QFileInfo::exists(file + QLatin1String("-wal"));
    QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    uri.setQuery(settled ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
    return uri.toEncoded();
}

// The schema version `db` sees; -1 when it cannot be read.
int schemaVersion(sqlite3 *db)
{
    SqliteStatement pragma(db, QStringLiteral("PRAGMA schema_version"));
    return pragma.step() ? pragma.value(0).toInt() : -1;
}

} // namespace

bool isSqlStatement(StatementKind kind)
{
    switch (kind) {
    case StatementKind::Select:
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Ddl:
        return true;
    default:
        return false;
    }
}

Session::Session(const QString &file, const SessionInfo &info, Mode mode, int busyTimeoutSecs)
    : m_info(info), m_busyTimeoutMs(busyTimeoutSecs * 1000)
{
    const bool create = mode == Mode::CreateNew;
    if (!create && !QFileInfo::exists(file))
        throw core::Failure(QStringLiteral("Database file %1 not found").arg(file));

    if (!create)
        m_readOnly = whyReadOnly(file);
    if (m_readOnly.isEmpty()) {
        m_name = QFile::encodeName(file);
        m_flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    } else {
        m_name = readOnlyName(file);
        m_flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    m_db = openConnection(file, m_name, m_flags, m_busyTimeoutMs);
    try {
        if (create) {
            executeScript(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
            installEngineTables(m_db);
        } else {
            // A file that cannot be read says why; only one that reads is judged by its mark.
            QString unreadable;
            const QByteArray mark = pragmaValue(m_db, "PRAGMA application_id", &unreadable);
            if (!unreadable.isEmpty() && sqlite3_errcode(m_db) != SQLITE_NOTADB)
                throw core::Failure(QStringLiteral("Cannot open database file %1: %2").arg(file, unreadable));
            if (mark.toInt() != ApplicationId)
                throw core::Failure(QStringLiteral("File %1 is not a Korva host database").arg(file));
        }
        // The mode stays with the file. A removed or replaced file, and locks
        // the process lost on it, are noticed by checkConnection(), not by
        // SQLite, which writes on into it.
        if (m_readOnly.isEmpty() && pragmaValue(m_db, "PRAGMA journal_mode = WAL").toLower() != "wal")
            throw core::Failure(QStringLiteral("Cannot open database file %1: it cannot keep a write-ahead log").arg(file));
        executeScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
        installOracleFunctions(m_db, &m_info);
        installServerFunctions(m_db);
        // Read once, so that SQLite holds the file and its log's index.
        schemaVersion(m_db);
        m_guard = std::make_unique<FileGuard>(file);
    } catch (...) {
        closeConnections();
        throw;
    }
}

Session::~Session()
{
    closeConnections();
}

void Session::closeConnections()
{
    // The last connection to close folds the log into the file. Not when the
    // file was lost: the log may be one another program already folded and
    // deleted, and its pages, older than what others wrote since, would
    // overwrite their work.
    const bool fold = !m_guard || m_guard->problem().isEmpty();
    // The read connection goes first.
    for (sqlite3 *db : {m_reader, m_db}) {
        if (db && !fold)
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        StatementCache::clear(db);
        sqlite3_close_v2(db);
    }
    m_reader = m_db = nullptr;
    // Only now: the watch holds descriptors whose closing drops SQLite's locks.
    m_guard.reset();
}

void Session::installServerFunctions(sqlite3 *db)
{
    for (const QString &name : RoutineCatalog::functionNames()) {
        const int rc = sqlite3_create_function_v2(db, RoutineCatalog::sqliteName(name).toUtf8().constData(),
                                                  RoutineCatalog::functionArgCount(name), SQLITE_UTF8,
                                                  new FunctionBinding{this, name}, callServerFunction, nullptr,
                                                  nullptr, releaseBinding);
        if (rc != SQLITE_OK)
            throw oracleErrorFromSqlite(db, rc);
    }
}

// The read connection knows the SQL functions but not the sequences, whose
// values are the session's own and are written; server functions run their
// statements on the session's connection.
sqlite3 *Session::reader()
{
    if (m_reader)
        return m_reader;
    // Opened by name: it must find the file the session has.
    checkConnection();
    const QString file = QString::fromUtf8(sqlite3_db_filename(m_db, "main"));
    sqlite3 *db = openConnection(file, m_name, (m_flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY,
                                 m_busyTimeoutMs);
    try {
        installOracleFunctions(db, &m_info, FunctionSet::Reading);
        installServerFunctions(db);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    m_reader = db;
    return m_reader;
}

std::unique_ptr<SqliteStatement> Session::prepareQuery(const QString &sqliteSql,
                                                       std::unique_ptr<SqliteStatement> prepared)
{
    if (prepared && isQueryConnection(prepared->connection()))
        return prepared;
    const bool transaction = inTransaction();
    if (transaction || m_sessionQueries.contains(sqliteSql)) {
        if (prepared && prepared->connection() == m_db)
            return prepared;
        return std::make_unique<SqliteStatement>(m_db, sqliteSql);
    }
    sqlite3 *readConnection = reader();
    prepared.reset();
    try {
        return std::make_unique<SqliteStatement>(readConnection, sqliteSql);
    } catch (const OracleError &) {
        // Not a query for the read connection; if it is no query at all, the
        // session's connection says so.
    }
    auto statement = std::make_unique<SqliteStatement>(m_db, sqliteSql);
    m_sessionQueries.insert(sqliteSql);
    return statement;
}

void Session::checkConnection() const
{
    m_guard->check();
}

void Session::checkWritable() const
{
    if (!m_readOnly.isEmpty())
        throw OracleError(16000, QStringLiteral("database open for read-only access: %1").arg(m_readOnly));
    checkConnection();
}

void Session::setWriteRights(const WriteRights &rights)
{
    m_rights = rights;
    enforceWriteRights(m_db, &m_rights);
}

bool Session::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

void Session::beginTransaction()
{
    if (inTransaction())
        throw OracleError(1453, QStringLiteral("SET TRANSACTION must be first statement of transaction"));
    // IMMEDIATE takes the write lock now: a later upgrade from a read could
    // fail at once instead of waiting for another session's commit. A
    // session that cannot write reads in its transaction.
    executeScript(m_readOnly.isEmpty() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

void Session::commit()
{
    if (inTransaction())
        executeScript(QStringLiteral("COMMIT"));
}

void Session::rollback()
{
    if (inTransaction())
        executeScript(QStringLiteral("ROLLBACK"));
}

TranslatedStatement Session::translateToRun(const QString &oracleSql, const BindValues &binds)
{
    refreshCatalog(m_db);
    TranslatedStatement translated = translate(oracleSql);
    const QHash<QString, ColumnKind> types =
        decidingBindTypes(translated, [&](size_t i) { return binds.keyedKind(translated.typedBinds[i].name); });
    if (!types.isEmpty())
        translated = translate(oracleSql, types);
    if (!isSqlStatement(translated.kind))
        throw OracleError(OracleCode::InvalidStatement, QStringLiteral("invalid SQL statement"));
    return translated;
}

int Session::execute(const QString &oracleSql, const QVariantMap &binds)
{
    const BindValues values(binds);
    return executeTranslated(translateToRun(oracleSql, values), values);
}

QVariant Session::value(const QString &oracleSql, const QVariantMap &binds)
{
    const BindValues values(binds);
    SqliteStatement statement(m_db, translateToRun(oracleSql, values).sql);
    statement.bind(values);
    return statement.step() ? statement.value(0) : QVariant();
}

TranslatedStatement Session::translate(const QString &oracleSql, const QHash<QString, ColumnKind> &bindTypes)
{
    return SqlTranslator::translate(oracleSql, catalog(), bindTypes);
}

const ColumnCatalog *Session::catalog()
{
    if (!m_catalog)
        refreshCatalog(m_db);
    return m_catalog.get();
}

bool Session::refreshCatalog(sqlite3 *db)
{
    const int version = schemaVersion(db);
    if (m_catalog && version == m_catalogSchemaVersion)
        return false;
    std::shared_ptr<const ColumnCatalog> fresh = ColumnCatalog::read(db);
    const bool changed = !m_catalog || fresh->identity() != m_catalog->identity();
    m_catalog = std::move(fresh);
    m_catalogSchemaVersion = version;
    return changed;
}

int Session::executeTranslated(const TranslatedStatement &translated, const BindValues &binds)
{
    // DDL may be several statements; it takes no binds.
    if (translated.kind == StatementKind::Ddl) {
        executeScript(translated.sql);
        return 0;
    }
    SqliteStatement statement(m_db, translated.sql);
    statement.bind(binds);
    while (statement.step()) {
    }
    return statement.changes();
}

void Session::executeScript(const QString &sqliteSql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw oracleErrorFromSqlite(sqlite3_extended_errcode(m_db), text);
    }
}

} // namespace oracle
