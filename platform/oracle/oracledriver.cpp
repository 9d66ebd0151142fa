/*
 * Connects Qt's SQL module to a Session on a SQLite file. open reads the user and the connect
 * options, creates the session, then prepares it and logs on through KorvaSchema. close releases
 * the statement of every attached result before the session is destroyed. OracleResult objects
 * register through the friend attach and detach calls, which keep m_results. Transaction calls
 * share transactionStep, which turns any exception into a QSqlError carrying the Oracle code.
 * tables and record query the catalogue or probe the table with a translated SELECT, and give an
 * empty answer on any failure.
 */
#include "oracledriver.h"

#include "errormapping.h"
#include "korvaschema.h"
#include "oracleformat.h"
#include "oracleresult.h"
#include "session.h"
#include "sqlitestatement.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <sqlite3.h>

#include <limits>

namespace oracle {
namespace {

// The option names are compared without regard to case, so korva_clock_offset_secs is accepted
// too.
const QString ClockOffsetOption = QStringLiteral("KORVA_CLOCK_OFFSET_SECS");
const QString BusyTimeoutOption = QStringLiteral("KORVA_BUSY_TIMEOUT_SECS");

// What the connect options say about the session.
struct ConnectOptions
{
    // The session user (upper-cased and trimmed) and the clock offset that are passed to Session.
    SessionInfo info;
    // Kept in seconds; it is validated in connectOptions before it is used.
    int busyTimeoutSecs = DefaultBusyTimeoutSecs;
};

// Options are split at ';' into name=value pieces. Empty pieces and pieces with no name, such as
// "=5", are skipped. Each remaining piece must name a known option and carry a valid value, or the
// whole open fails.
ConnectOptions connectOptions(const QString &user, const QString &options)
{
    ConnectOptions parsed;
    // A session without a user is no user's: it is refused as an unknown one.
    parsed.info.user = user.trimmed().toUpper();
    for (const QString &option : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Section 1 onward keeps any further '=' in the value, so "A=B=C" has the name A and the
        // value "B=C".
        const QString name = option.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = option.section(QLatin1Char('='), 1).trimmed();
        if (name.isEmpty())
            continue;
        bool ok = false;
        if (name.compare(ClockOffsetOption, Qt::CaseInsensitive) == 0) {
            parsed.info.clockOffsetSecs = value.toLongLong(&ok);
        } else if (name.compare(BusyTimeoutOption, Qt::CaseInsensitive) == 0) {
            parsed.busyTimeoutSecs = value.toInt(&ok);
            // The upper bound keeps the timeout times 1000 within an int; 2147483 is the largest
            // value accepted, and a negative value is refused.
            ok = ok && parsed.busyTimeoutSecs >= 0 && parsed.busyTimeoutSecs <= std::numeric_limits<int>::max() / 1000;
        }
        // This is reached also for an unknown option name, because ok stays false, so "FOO=1" is
        // refused, and so is a known option with an empty or non-numeric value.
        if (!ok)
            throw core::Failure(QStringLiteral("Invalid connect option \"%1\"").arg(option.trimmed()));
    }
    return parsed;
}

} // namespace

OracleDriver::OracleDriver(QObject *parent) : QSqlDriver(parent) {}

OracleDriver::~OracleDriver()
{
    // Closing in the destructor releases the results' statements before m_session is destroyed.
    close();
}

// Only the features listed here are claimed; every other feature, such as QuerySize or
// LastInsertId, reports false.
bool OracleDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

// The password, host and port are ignored. An open connection is closed first, so reopening never
// leaves two sessions alive.
bool OracleDriver::open(const QString &db, const QString &user, const QString &, const QString &, int,
                        const QString &options)
{
    if (isOpen())
        close();
    try {
        const ConnectOptions parsed = connectOptions(user, options);
        // Opening, preparing and logging on run in that order inside one try block, so a failure
        // at any of the three steps ends in the catch.
        m_session = std::make_unique<Session>(db, parsed.info, Session::Mode::OpenExisting, parsed.busyTimeoutSecs);
        KorvaSchema::prepareSession(*m_session);
        KorvaSchema::logOn(*m_session);
    } catch (const std::exception &failure) {
        // A failed open drops a partly prepared session, so session() returns null and isOpen
        // stays false.
        m_session.reset();
        setLastError(QSqlError(QString(), QString::fromUtf8(failure.what()), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void OracleDriver::close()
{
    // Each result drops its statement before the session it belongs to is destroyed on the next
    // line.
    for (OracleResult *result : std::as_const(m_results))
        result->releaseStatement();
    m_session.reset();
    setOpen(false);
    setOpenError(false);
}

QSqlResult *OracleDriver::createResult() const
{
    return new OracleResult(this);
}

void OracleDriver::attach(OracleResult *result) const
{
    // attach and detach are const so that the const createResult path can use them; m_results is
    // mutable for that reason.
    m_results.append(result);
}

void OracleDriver::detach(OracleResult *result) const
{
    m_results.removeOne(result);
}

bool OracleDriver::inTransaction() const
{
    return m_session && m_session->inTransaction();
}

// Runs one Session member on the open session and reports the outcome as a bool. Rollback skips
// checkConnection, so a rollback still runs after the connection was lost. Any exception becomes
// an error of type ConnectionError when the connection was lost, and TransactionError otherwise,
// with the Oracle code as the native error code.
bool OracleDriver::transactionStep(void (Session::*step)())
{
    try {
        if (!m_session)
            throw notConnected();
        // Ending a transaction by rolling it back writes nothing: it is safe
        // also when the file was lost.
        if (step != &Session::rollback)
            m_session->checkConnection();
        ((*m_session).*step)();
        return true;
    } catch (const std::exception &failure) {
        // asOracleError gives the failure an Oracle code and message, so every error set here
        // carries a number.
        const OracleError error = asOracleError(failure);
        setLastError(QSqlError(QString(), error.message(),
                               isConnectionLost(error) ? QSqlError::ConnectionError : QSqlError::TransactionError,
                               QString::number(error.code())));
        return false;
    }
}

bool OracleDriver::beginTransaction()
{
    return transactionStep(&Session::beginTransaction);
}

bool OracleDriver::commitTransaction()
{
    return transactionStep(&Session::commit);
}

bool OracleDriver::rollbackTransaction()
{
    return transactionStep(&Session::rollback);
}

QStringList OracleDriver::tables(QSql::TableType type) const
{
    QStringList names;
    // Only Tables, Views and AllTables are answered; SystemTables and any other type give an empty
    // list, and so does a closed connection.
    if (!m_session || (type != QSql::Tables && type != QSql::Views && type != QSql::AllTables))
        return names;
    QString kinds;
    if (type == QSql::Views)
        kinds = QStringLiteral("'view'");
    else if (type == QSql::Tables)
        kinds = QStringLiteral("'table'");
    else
        kinds = QStringLiteral("'table', 'view'");
    // The host's objects are the schema-qualified ones; the engine's own
    // tables (DUAL, sequences, roles) are not listed.
    try {
        // Only names containing a dot are kept; 'SYS.%' names are removed from the main catalogue,
        // temporary objects come from sqlite_temp_master, and UNION removes duplicates. The result
        // is sorted by name.
        SqliteStatement list(m_session->handle(),
                             QStringLiteral("SELECT name FROM sqlite_master WHERE type IN (%1) AND name LIKE '%.%' "
                                            "AND name NOT LIKE 'SYS.%' UNION SELECT name FROM sqlite_temp_master "
                                            "WHERE type IN (%1) AND name LIKE '%.%' ORDER BY 1")
                                 .arg(kinds));
        while (list.step())
            names << list.value(0).toString();
    } catch (const std::exception &) {
        // A query error gives an empty list, not a partial one.
        names.clear();
    }
    return names;
}

// A SELECT with WHERE 1 = 0 returns no rows but still carries the table's columns. It is
// translated like any Oracle statement, and the record is read from the prepared statement.
QSqlRecord OracleDriver::record(const QString &tableName) const
{
    if (!m_session)
        return {};
    try {
        // tableName is placed into the text as given; a name that does not translate or prepare
        // gives an empty record through the catch.
        const TranslatedStatement translated =
            m_session->translate(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tableName));
        return SqliteStatement(m_session->handle(), translated.sql).record();
    } catch (const std::exception &) {
        return {};
    }
}

QString OracleDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    if (identifier.isEmpty() || isIdentifierEscaped(identifier, type))
        return identifier;
    QString escaped = identifier;
    // Quotes are doubled first, so the '"' characters added for dots below are not doubled in
    // their turn.
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // Each dot closes one quoted part and opens the next, so A.B becomes "A"."B" as a
    // schema-qualified name.
    escaped.replace(QLatin1Char('.'), QLatin1String("\".\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString OracleDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    if (field.isNull())
        return QStringLiteral("NULL");
    switch (field.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        // A QDate becomes a date at midnight, so both types are written as the same TO_DATE
        // literal.
        const QDateTime date = field.metaType().id() == QMetaType::QDate ? field.value().toDate().startOfDay()
                                                                          : field.value().toDateTime();
        // An invalid date is written as NULL instead of a malformed literal.
        if (!date.isValid())
            return QStringLiteral("NULL");
        return QStringLiteral("TO_DATE('%1', 'YYYY-MM-DD HH24:MI:SS')").arg(toIsoDateText(date));
    }
    default:
        return QSqlDriver::formatValue(field, trimStrings);
    }
}

} // namespace oracle
