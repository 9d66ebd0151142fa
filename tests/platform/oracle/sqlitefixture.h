/*
 * Gives tests an in-memory SQLite connection set up like the embedded driver's, and returns every
 * result cell as text. The constructor stores the user in the session and passes the session's
 * address to installOracleFunctions, then creates the engine tables. Because that address is
 * handed out, copying is deleted. oracle() translates Oracle text with SqlTranslator and passes
 * the SQL to sqlite(). sqlite() binds by name, steps through the rows, converts each cell with
 * text(), and then runs any statement left in the text. value() and error() are narrower views of
 * oracle(): the single row's first cell, or the failure message.
 */
#pragma once

#include "failure.h"
#include "oraclefunctions.h"
#include "sqlitevalue.h"
#include "sqltranslator.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <sqlite3.h>

// A SQLite connection in memory with the Oracle functions and the engine's
// tables, as the embedded driver opens its connections. Values come back as
// text ("<NULL>" for NULL) so that tests compare what a user would see.
class SqliteFixture
{
public:
    // columns and declaredTypes are parallel, one entry per result column, and are filled even
    // when no row comes back. Each row holds one text per column.
    struct Result
    {
        QStringList columns;
        QStringList declaredTypes;
        QList<QStringList> rows;
    };

    static inline const QString Null = QStringLiteral("<NULL>");

    // The user is stored before the functions are installed, so the session already carries it
    // when installOracleFunctions receives its address.
    explicit SqliteFixture(const QString &user = QStringLiteral("DEMO"))
    {
        m_session.user = user;
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
            throw core::Failure(QStringLiteral("cannot open SQLite"));
        oracle::installOracleFunctions(m_db, &m_session);
        oracle::installEngineTables(m_db);
    }
    ~SqliteFixture() { sqlite3_close(m_db); }
    SqliteFixture(const SqliteFixture &) = delete;
    SqliteFixture &operator=(const SqliteFixture &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Returns the object whose address was given to installOracleFunctions, so a test can change
    // it after construction.
    oracle::SessionInfo &session() { return m_session; }

    // Runs one SQLite statement with binds by name; throws Failure with
    // SQLite's message.
    Result sqlite(const QString &sql, const QVariantMap &binds = {}) const
    {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt *statement = nullptr;
        const char *tail = nullptr;
        // A length of -1 reads up to the NUL terminator. tail is set to the first byte after the
        // first statement, so text holding several statements is run one piece at a time.
        if (sqlite3_prepare_v2(m_db, utf8.constData(), -1, &statement, &tail) != SQLITE_OK)
            throw core::Failure(QString::fromUtf8(sqlite3_errmsg(m_db)));
        Result result;
        // bind and the row loop can throw; the statement is finalized before the exception is
        // rethrown.
        try {
            bind(statement, binds);
            // Names and declared types are read before stepping, so a query with no rows still
            // reports its columns. decltype is null for an expression column, which gives an empty
            // string.
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                result.columns << QString::fromUtf8(sqlite3_column_name(statement, i));
                result.declaredTypes << QString::fromUtf8(sqlite3_column_decltype(statement, i));
            }
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                QStringList row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i)
                    row << text(sqlite3_column_value(statement, i));
                result.rows << row;
            }
            // The loop ends on the first code that is not SQLITE_ROW; anything but SQLITE_DONE is
            // an error.
            if (rc != SQLITE_DONE)
                throw core::Failure(QString::fromUtf8(sqlite3_errmsg(m_db)));
        } catch (...) {
            sqlite3_finalize(statement);
            throw;
        }
        sqlite3_finalize(statement);
        // The rest of the text runs recursively with the same binds, and its rows are dropped. For
        // "select 1; select 2" only the row "1" is returned. A tail of only whitespace is not run.
        if (tail && *tail && !QByteArray(tail).trimmed().isEmpty())
            sqlite(QString::fromUtf8(tail), binds);
        return result;
    }

    // Translates and runs an Oracle statement; translation failures throw
    // OracleError, execution failures Failure.
    Result oracle(const QString &oracleText, const QVariantMap &binds = {}) const
    {
        const oracle::TranslatedStatement statement = oracle::SqlTranslator::translate(oracleText);
        // An empty translation is treated as a failure rather than run as an empty statement.
        if (statement.sql.isEmpty())
            throw core::Failure(QStringLiteral("not an SQL statement: ") + oracleText);
        return sqlite(statement.sql, binds);
    }

    // The first column of the only row of an Oracle query.
    QString value(const QString &oracleText, const QVariantMap &binds = {}) const
    {
        const Result result = oracle(oracleText, binds);
        // Zero rows or several rows both throw, and the message gives the count.
        if (result.rows.size() != 1)
            throw core::Failure(QStringLiteral("%1 rows from %2").arg(result.rows.size()).arg(oracleText));
        return result.rows.first().first();
    }

    // The message of the failure of an Oracle statement, empty when it works.
    QString error(const QString &oracleText, const QVariantMap &binds = {}) const
    {
        // Only core::Failure is caught; exceptions of other types propagate. An empty return
        // therefore means the statement ran.
        try {
            oracle(oracleText, binds);
        } catch (const core::Failure &e) {
            return e.message();
        }
        return QString();
    }

    // Converts one cell by its storage class. Floats print with 15 significant digits, so 0.1
    // prints as "0.1". Blobs print as lowercase hex, so bytes 0x01 0xAB print as "01ab".
    static QString text(sqlite3_value *value)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Null;
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_value_double(value), 'g', 15);
        case SQLITE_BLOB:
            return QString::fromLatin1(
                QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)).toHex());
        default:
            // Text cells are first offered to storedNumber; only when it yields nothing are they
            // read as UTF-8 using the cell's byte count.
            if (const auto number = oracle::storedNumber(value))
                return number->toText(); // a number no integer or double holds
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                                     sqlite3_value_bytes(value));
        }
    }

private:
    // Binds as the driver does: Oracle has no empty text, dates are ISO text.
    static void bind(sqlite3_stmt *statement, const QVariantMap &binds)
    {
        for (auto it = binds.cbegin(); it != binds.cend(); ++it) {
            // Keys are upper-cased and given a colon, so the key "id" binds ":ID". Index 0 means
            // the statement has no such parameter, and the key is skipped. This lets one map serve
            // every piece of a multi-statement text.
            const QByteArray name = (QLatin1Char(':') + it.key().toUpper()).toUtf8();
            const int index = sqlite3_bind_parameter_index(statement, name.constData());
            if (index == 0)
                continue;
            const QVariant &v = it.value();
            // A null variant and an empty QString both bind NULL.
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) {
                sqlite3_bind_null(statement, index);
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(statement, index, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(statement, index, v.toDouble());
            } else if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime d = v.toDateTime();
                // The date and time fields are re-stamped as UTC without conversion, so a local
                // 14:30:00 binds as "14:30:00". The format drops milliseconds.
                const QByteArray iso = QDateTime(d.date(), d.time(), Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because iso is
                // destroyed at the end of this branch.
                sqlite3_bind_text(statement, index, iso.constData(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = v.toByteArray();
                sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            } else {
                // Every other type binds as the UTF-8 text of toString().
                const QByteArray utf8 = v.toString().toUtf8();
                sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            }
        }
    }

    sqlite3 *m_db = nullptr;
    oracle::SessionInfo m_session;
};
