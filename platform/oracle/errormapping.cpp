/*
 * Turns SQLite failures into the OracleError an Oracle client would see. oracleErrorFromSqlite
 * first passes through messages that are already in ORA- form, then sorts by the primary result
 * code. Constraint failures go to constraintError, which reads names out of SQLite's message.
 * Busy, locked, read-only and I/O failures map to fixed codes, and everything else falls to
 * statementError, which matches SQLite's text by prefix or substring. asOracleError parses
 * "ORA-nnnnn: text" back into a code and a text for any exception.
 */
#include "errormapping.h"

#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

namespace oracle {
namespace {

// SQLite keeps each schema's objects under one name; Oracle shows them with
// the schema and every part in double quotes where it names a column.
QString oracleName(const QString &sqliteName)
{
    // A double underscore separates the parts of a SQLite name, so korva__items.qty becomes
    // KORVA.ITEMS.QTY.
    QString name = sqliteName.trimmed();
    name.replace(QLatin1String("__"), QLatin1String("."));
    return name.toUpper();
}

QString quotedParts(const QString &sqliteName)
{
    // For example korva__items.qty gives "KORVA"."ITEMS"."QTY", the form ORA-01400 uses to name
    // its column.
    QStringList parts = oracleName(sqliteName).split(QLatin1Char('.'));
    for (QString &part : parts)
        part = QLatin1Char('"') + part + QLatin1Char('"');
    return parts.join(QLatin1Char('.'));
}

QString after(const QString &message, const QString &prefix)
{
    // Returns the trimmed text after the first occurrence of prefix; when prefix is absent,
    // indexOf gives -1 and the cut falls at prefix.size() - 1.
    return message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
}

OracleError constraintError(int resultCode, const QString &message)
{
    switch (resultCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
        // SQLite lists the key's columns after "failed:", comma separated. "UNIQUE constraint
        // failed: items.code, items.kind" splits into "items.code" and " items.kind", which
        // oracleName trims and upper-cases into ITEMS.CODE, ITEMS.KIND.
        QStringList columns = after(message, QStringLiteral("failed:")).split(QLatin1Char(','));
        for (QString &column : columns)
            column = oracleName(column);
        return OracleError(1, QStringLiteral("unique constraint (%1) violated").arg(columns.join(QStringLiteral(", "))));
    }
    case SQLITE_CONSTRAINT_NOTNULL:
        return OracleError(1400, QStringLiteral("cannot insert NULL into (%1)")
                                     .arg(quotedParts(after(message, QStringLiteral("failed:")))));
    case SQLITE_CONSTRAINT_CHECK:
        return OracleError(2290, QStringLiteral("check constraint (%1) violated")
                                     .arg(oracleName(after(message, QStringLiteral("failed:")))));
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return OracleError(2291, QStringLiteral("integrity constraint violated - parent key not found"));
    // Other constraint kinds keep SQLite's own message inside ORA-00604.
    default:
        return OracleError(604, QStringLiteral("error occurred at recursive SQL level 1: %1").arg(message));
    }
}

OracleError statementError(const QString &message)
{
    // The two patterns read the value and column counts from SQLite's two wordings of a count
    // mismatch; their captures come in opposite order, as the assignments below show.
    static const QRegularExpression valueCount(QStringLiteral("(\\d+) values for (\\d+) columns"));
    static const QRegularExpression suppliedCount(QStringLiteral("has (\\d+) columns but (\\d+) values were supplied"));

    // A function the session's user may not call (see WriteRights).
    if (message.startsWith(QLatin1String("not authorized")))
        return OracleError(1031, QStringLiteral("insufficient privileges"));
    if (message.startsWith(QLatin1String("no such table")))
        return OracleError(942, QStringLiteral("table or view does not exist"));
    if (message.startsWith(QLatin1String("no such column:")) || message.startsWith(QLatin1String("no such function:")))
        return OracleError(904, QStringLiteral("%1: invalid identifier").arg(quotedParts(after(message, QStringLiteral(":")))));
    if (message.startsWith(QLatin1String("wrong number of arguments to function")))
        return OracleError(909, QStringLiteral("invalid number of arguments"));
    if (message.startsWith(QLatin1String("ambiguous column name")))
        return OracleError(918, QStringLiteral("column ambiguously defined"));
    if (message.startsWith(QLatin1String("incomplete input")))
        return OracleError(921, QStringLiteral("unexpected end of SQL command"));
    if (message.contains(QLatin1String("syntax error")))
        return OracleError(933, QStringLiteral("SQL command not properly ended"));
    if (message.contains(QLatin1String("already exists")))
        return OracleError(955, QStringLiteral("name is already used by an existing object"));
    if (message.contains(QLatin1String("ORDER BY term out of range")))
        return OracleError(1785, QStringLiteral("ORDER BY item must be the number of a SELECT-list expression"));
    if (message.contains(QLatin1String("datatype mismatch")))
        return OracleError(932, QStringLiteral("inconsistent datatypes"));
    QRegularExpressionMatch count = valueCount.match(message);
    int values = 0;
    int columns = 0;
    if (count.hasMatch()) {
        values = count.captured(1).toInt();
        columns = count.captured(2).toInt();
    } else if ((count = suppliedCount.match(message)).hasMatch()) {
        columns = count.captured(1).toInt();
        values = count.captured(2).toInt();
    }
    // When neither pattern matches, both counts stay 0 and the message falls through to ORA-00604.
    if (values > columns)
        return OracleError(913, QStringLiteral("too many values"));
    if (values < columns)
        return OracleError(947, QStringLiteral("not enough values"));
    return OracleError(604, QStringLiteral("error occurred at recursive SQL level 1: %1").arg(message));
}

} // namespace

OracleError oracleErrorFromSqlite(int resultCode, const QString &message)
{
    // A message already in Oracle form, raised inside one of the SQL functions, is kept before the
    // result code is looked at.
    if (message.startsWith(QLatin1String("ORA-")))
        return asOracleError(message);
    // The low byte is the primary code; extended codes such as SQLITE_BUSY_SNAPSHOT are still
    // compared whole inside the cases.
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT:
        return constraintError(resultCode, message);
    case SQLITE_BUSY:
        // A write from a read snapshot that another session's commit made
        // old: no waiting helps, the transaction must start again.
        if (resultCode == SQLITE_BUSY_SNAPSHOT)
            return OracleError(8177, QStringLiteral("can't serialize access for this transaction"));
        [[fallthrough]];
    case SQLITE_LOCKED:
        return OracleError(54, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    // A read-only database that was moved (SQLITE_READONLY_DBMOVED) counts as a lost connection,
    // not as ORA-16000.
    case SQLITE_READONLY:
        if (resultCode != SQLITE_READONLY_DBMOVED)
            return OracleError(16000, QStringLiteral("database open for read-only access"));
        [[fallthrough]];
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
        return connectionLost(message);
    case SQLITE_AUTH:
        // A change the session's user may not make (see WriteRights).
        return OracleError(1031, QStringLiteral("insufficient privileges"));
    case SQLITE_NOMEM:
        return OracleError(4030, QStringLiteral("out of process memory"));
    case SQLITE_INTERRUPT:
        return OracleError(1013, QStringLiteral("user requested cancel of current operation"));
    case SQLITE_TOOBIG:
        return OracleError(1489, QStringLiteral("result of string concatenation is too long"));
    default:
        return statementError(message);
    }
}

OracleError oracleErrorFromSqlite(sqlite3 *db, int resultCode)
{
    // With a handle, the extended code and message come from it; without one, SQLite's generic
    // text for resultCode is used.
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    // The handle's extended code is used only when its primary code agrees with the one passed in;
    // otherwise resultCode is kept as given.
    return oracleErrorFromSqlite((extended & 0xff) == (resultCode & 0xff) ? extended : resultCode, message);
}

OracleError asOracleError(const QString &message)
{
    // The text may span lines, and the space after the colon is optional. "ORA-01403: no data
    // found" gives code 1403 and the text "no data found".
    static const QRegularExpression oracleForm(QStringLiteral("^ORA-(\\d{5}): ?(.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = oracleForm.match(message);
    if (match.hasMatch())
        return OracleError(match.captured(1).toInt(), match.captured(2));
    // Text not in that form, including "ORA-" followed by fewer than five digits, becomes
    // ORA-20000 carrying the whole message.
    return OracleError(OracleCode::ApplicationError, message);
}

OracleError asOracleError(const std::exception &failure)
{
    // OracleError is tested first, so an OracleError keeps its own code even if it is also a
    // core::Failure.
    if (const auto *oracle = dynamic_cast<const OracleError *>(&failure))
        return *oracle;
    if (const auto *plain = dynamic_cast<const core::Failure *>(&failure))
        return asOracleError(plain->message());
    return asOracleError(QString::fromUtf8(failure.what()));
}

bool isConnectionLost(const OracleError &error)
{
    // Both codes count, so work on a session already closed is handled like one that lost its
    // file.
    return error.code() == OracleCode::ConnectionLost || error.code() == OracleCode::NotConnected;
}

OracleError connectionLost(const QString &detail)
{
    return OracleError(OracleCode::ConnectionLost, QStringLiteral("end-of-file on communication channel (%1)").arg(detail));
}

OracleError notAllVariablesBound()
{
    return OracleError(OracleCode::NotAllVariablesBound, QStringLiteral("not all variables bound"));
}

OracleError notConnected()
{
    return OracleError(OracleCode::NotConnected, QStringLiteral("not connected to ORACLE"));
}

} // namespace oracle
