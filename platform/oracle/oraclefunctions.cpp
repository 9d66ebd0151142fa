/*
 * Implements the Oracle built-ins, operators and aggregates that the translated SQL calls, as
 * SQLite scalar and window callbacks. Each scalar goes through invoke, which wraps the arguments
 * in a Call and turns any exception into the statement's error text. Call reads values under the
 * engine's conventions: 19-character ISO text without the text subtype is a date, marked text
 * holds long decimals, and results set the text subtype when Oracle text is meant and turn empty
 * text into NULL. installOracleFunctions registers the Functions table on a connection with one
 * shared ConnectionState, which holds the session info and each sequence's CURRVAL.
 * findOracleBuiltin serves the same table by Oracle name.
 */
#include "oraclefunctions.h"

#include "datadictionary.h"
#include "dateformatmodel.h"
#include "failure.h"
#include "nlsparameters.h"
#include "numberformatmodel.h"
#include "oracleaggregates.h"
#include "oracleerror.h"
#include "oracleformat.h"
#include "oracleregex.h"
#include "sqlitevalue.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace oracle {
namespace {

// Longest text the padding functions build (Oracle's largest VARCHAR2).
constexpr qint64 MaxTextLength = 32767;
// Positions, counts and lengths are kept within this range.
constexpr qint64 MaxWhole = 9'000'000'000'000'000;

// Each of these helpers throws an OracleError, which invoke turns into "ORA-nnnnn: text" on the
// statement.
[[noreturn]] void fail(int code, const char *text) { throw OracleError(code, QString::fromLatin1(text)); }
[[noreturn]] void invalidNumber() { fail(1722, "invalid number"); }
[[noreturn]] void expectedNumber() { fail(932, "inconsistent datatypes: expected NUMBER got DATE"); }
[[noreturn]] void sequenceMissing() { fail(2289, "sequence does not exist"); }
[[noreturn]] void yearOutOfRange() { fail(1841, "(full) year must be between -4713 and +9999, and not be 0"); }

struct ConnectionState
{
    // This is null when the functions are installed without a session, and then USER gives NULL
    // and the clock has no offset.
    const SessionInfo *info = nullptr;
    // Kept per connection, so CURRVAL only sees the NEXTVAL calls made through the same state.
    QHash<QString, qint64> currentValues; // CURRVAL: the last NEXTVAL of each sequence in this session
};

// A NUMBER argument: 64-bit integers are worked on as they are, anything
// else as a decimal.
struct Number
{
    // While isInteger is true, only integer holds the value and decimal is left default.
    bool isInteger = true;
    qint64 integer = 0;
    OracleNumber decimal;
    // The OracleNumber is built from the integer only when a decimal is needed, so integer paths
    // avoid decimal work.
    OracleNumber value() const { return isInteger ? OracleNumber(integer) : decimal; }
};

Number numberOf(const OracleNumber &value)
{
    // A whole value that fits in 64 bits becomes an integer: 12.0 gives integer 12, while 12.5
    // stays a decimal.
    if (const std::optional<qint64> whole = value.toInteger())
        return {true, *whole, {}};
    return {false, 0, value};
}

// The arguments and the result of one call of a SQL function.
class Call
{
public:
    // Holds only the context and the argument array, which stay valid for this one callback.
    Call(sqlite3_context *context, int count, sqlite3_value **values)
        : m_context(context), m_count(count), m_values(values) {}

    int count() const { return m_count; }
    int type(int i) const { return sqlite3_value_type(m_values[i]); }
    bool isNull(int i) const { return type(i) == SQLITE_NULL; }
    bool anyNull() const
    {
        for (int i = 0; i < m_count; ++i) {
            if (isNull(i))
                return true;
        }
        return false;
    }
    bool isNumeric(int i) const
    {
        // Marked text counts as a number, so a decimal too long for a double compares and converts
        // as a number, not as text.
        return type(i) == SQLITE_INTEGER || type(i) == SQLITE_FLOAT || isMarkedNumber(m_values[i]);
    }

    QString rawText(int i) const
    {
        // sqlite3_value_text is called before sqlite3_value_bytes, so the byte count is that of
        // the UTF-8 form.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(m_values[i]));
        return QString::fromUtf8(text, sqlite3_value_bytes(m_values[i]));
    }

    // The value as a date when it is one: ISO text not known to be text.
    std::optional<QDateTime> dateIfDate(int i) const
    {
        // Size and subtype are checked before any parsing; text marked with the text subtype stays
        // text even when it is shaped like a date.
        if (type(i) != SQLITE_TEXT || sqlite3_value_bytes(m_values[i]) != IsoDateLength
            || sqlite3_value_subtype(m_values[i]) == TextSubtype)
            return std::nullopt;
        return parseIsoDate(rawText(i));
    }

    // The text Oracle makes of the value where no format is given.
    QString text(int i) const
    {
        // A NULL value, the default case, gives an empty QString, which the result setters turn
        // into NULL.
        switch (type(i)) {
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(m_values[i]));
        case SQLITE_FLOAT: {
            const double value = sqlite3_value_double(m_values[i]);
            if (std::isnan(value))
                return QStringLiteral("Nan");
            if (std::isinf(value))
                return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
            // A finite double is printed through OracleNumber rather than QString's own double
            // formatting.
            return OracleNumber::fromDouble(value).toText();
        }
        case SQLITE_TEXT:
            // The order of checks matters: date text is shown in the session form first, then
            // marked numbers in decimal form, and only then is the raw text used.
            if (const auto date = dateIfDate(i))
                return oracleDateText(*date);
            if (const auto number = markedNumber(i))
                return number->toText();
            return rawText(i);
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_value_blob(m_values[i]));
            // Blob bytes become upper-case hex, so bytes 0x0A 0xFF give "0AFF".
            return QString::fromLatin1(QByteArray(bytes, sqlite3_value_bytes(m_values[i])).toHex().toUpper());
        }
        default:
            return QString();
        }
    }

    // A number kept as text because no integer or double holds it.
    std::optional<OracleNumber> markedNumber(int i) const
    {
        return isMarkedNumber(m_values[i]) ? storedNumber(m_values[i]) : std::nullopt;
    }

    // Integers are taken as they are and doubles through OracleNumber. Text is read as a marked
    // number first; date text fails with ORA-00932, and any other text must parse or fails with
    // ORA-01722. A NULL gives integer 0.
    Number number(int i) const
    {
        switch (type(i)) {
        case SQLITE_INTEGER:
            return {true, sqlite3_value_int64(m_values[i]), {}};
        case SQLITE_FLOAT:
            return numberOf(OracleNumber::fromDouble(sqlite3_value_double(m_values[i])));
        case SQLITE_TEXT: {
            if (const auto number = markedNumber(i))
                return numberOf(*number);
            if (dateIfDate(i))
                expectedNumber();
            const std::optional<OracleNumber> value = OracleNumber::parse(rawText(i));
            if (!value)
                invalidNumber();
            return numberOf(*value);
        }
        case SQLITE_BLOB:
            // fail does not return, so the BLOB case never falls through into default.
            fail(932, "inconsistent datatypes: expected NUMBER got BINARY");
        default:
            return {};
        }
    }

    OracleNumber decimal(int i) const { return number(i).value(); }
    double binaryDouble(int i) const
    {
        // SQLite's own numbers convert directly; marked or plain text goes through a decimal
        // first.
        return type(i) == SQLITE_INTEGER || type(i) == SQLITE_FLOAT ? sqlite3_value_double(m_values[i])
                                                                    : decimal(i).toDouble();
    }

    // The number cut to a whole one, kept within a range any count or position fits in.
    qint64 whole(int i) const
    {
        // The value is cut toward zero, so 7.9 gives 7 and -7.9 gives -7. A value beyond 64 bits,
        // such as 1e30, becomes MaxWhole with its sign. MaxWhole stays below the 64-bit limit,
        // which leaves room to add small counts.
        const Number value = number(i);
        if (value.isInteger)
            return qBound(-MaxWhole, value.integer, MaxWhole);
        const std::optional<qint64> cut = value.decimal.truncated(0).toInteger();
        return cut ? qBound(-MaxWhole, *cut, MaxWhole) : value.decimal.sign() < 0 ? -MaxWhole : MaxWhole;
    }

    // A date, or a text in the default date format.
    QDateTime date(int i) const
    {
        // A value that is not text, such as a number, fails with ORA-00932. Text is read with the
        // default date model, and the model takes any missing part of the date from today.
        if (const auto date = dateIfDate(i))
            return *date;
        if (type(i) != SQLITE_TEXT)
            fail(932, "inconsistent datatypes: expected DATE got NUMBER");
        return DateFormatModel::defaultModel().parse(rawText(i), now().date());
    }

    // The session's clock: local time moved by the session's offset, whole seconds.
    QDateTime now() const
    {
        // Fractions of a second are dropped, and the wall-clock fields are rebuilt as UTC, so the
        // offset is added without any daylight-saving shift.
        const QDateTime local = QDateTime::currentDateTime();
        const QTime time = local.time();
        const QDateTime plain(local.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
        const SessionInfo *info = state().info;
        return info ? plain.addSecs(info->clockOffsetSecs) : plain;
    }

    // The user data is the ConnectionState given at registration, shared by every function of the
    // connection.
    ConnectionState &state() const { return *static_cast<ConnectionState *>(sqlite3_user_data(m_context)); }
    sqlite3_context *context() const { return m_context; }
    sqlite3_value *argument(int i) const { return m_values[i]; }
    sqlite3 *database() const { return sqlite3_context_db_handle(m_context); }

    void setNull() { sqlite3_result_null(m_context); }
    void setInteger(qint64 value) { sqlite3_result_int64(m_context, value); }
    void setValue(int i) { sqlite3_result_value(m_context, m_values[i]); }
    void setNumber(const OracleNumber &number) { setNumberResult(m_context, number); }
    void setDouble(double value) { sqlite3_result_double(m_context, value); }
    void setNumber(const Number &number)
    {
        // An integer result stays an SQLite integer, so integer arithmetic keeps its exact storage
        // form.
        if (number.isInteger)
            setInteger(number.integer);
        else
            setNumber(number.decimal);
    }
    // Oracle counts characters, not UTF-16 units: the functions that count
    // or cut a text work on its code points.
    std::u32string characters(int i) const { return text(i).toStdU32String(); }
    // Goes through setText, so the result carries the text subtype and empty text gives NULL.
    void setCharacters(const std::u32string &text) { setText(QString::fromStdU32String(text)); }

    // Oracle has no empty text: it is NULL.
    void setText(const QString &text)
    {
        // An empty result becomes NULL, and the subtype then marks the text as known, so
        // date-shaped text is not taken for a date later.
        setPlainText(text);
        sqlite3_result_subtype(m_context, TextSubtype);
    }
    void setDate(const QDateTime &date)
    {
        // Years outside 1 to 9999 fail with ORA-01841 before anything is stored.
        if (!date.isValid() || date.date().year() < 1 || date.date().year() > 9999)
            yearOutOfRange();
        // A date is stored as ISO text without the text subtype, which is what lets dateIfDate
        // recognise it again.
        setPlainText(toIsoDateText(date));
    }
    // The value of argument i, known to be text.
    void setTextValue(int i)
    {
        // Only a text result gets the subtype; a number passes through unchanged.
        setValue(i);
        if (type(i) == SQLITE_TEXT)
            sqlite3_result_subtype(m_context, TextSubtype);
    }

private:
    void setPlainText(const QString &text)
    {
        if (text.isEmpty())
            return setNull();
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT copies the bytes before the local utf8 array is freed.
        sqlite3_result_text(m_context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }

    sqlite3_context *m_context;
    int m_count;
    sqlite3_value **m_values;
};

// A statement run by a function on its own connection (sequences).
class Statement
{
public:
    // Any prepare error is reported as ORA-02289, since the statements only fail to prepare when
    // the sequence table is missing.
    Statement(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            sequenceMissing(); // the sequence table is not there
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT lets the bound text outlive the local utf8 array.
        sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 value) { sqlite3_bind_int64(m_statement, index, value); }

    // True when a row came back; throws on an error.
    bool step()
    {
        // Any result other than a row or done becomes a Failure with the connection's message.
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw core::Failure(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

QDateTime addDays(const QDateTime &date, double days)
{
    // More than four million days in either direction, or a non-finite number, fails with
    // ORA-01841 instead of building an unusable date.
    if (!std::isfinite(days) || std::fabs(days) > 4.0e6)
        yearOutOfRange();
    // Days become seconds rounded to the nearest second, so 1.5 days adds 129600 seconds and
    // 0.00001 days adds one second.
    return date.addSecs(std::llround(days * 86400.0));
}

// --- operators -------------------------------------------------------------

// One operand of an arithmetic operator: NULL, a date or a number (a text
// is converted as the operator needs it).
struct Operand
{
    // When set, date and number carry no meaning.
    bool null = false;
    // Set when the argument is date text; number is then left default.
    std::optional<QDateTime> date;
    Number number;
};

Operand operand(const Call &c, int i)
{
    Operand result;
    // A NULL argument is not converted at all, so it cannot raise a conversion error.
    if (c.isNull(i)) {
        result.null = true;
    } else {
        result.date = c.dateIfDate(i);
        // Non-date text is converted here, so text that is not a number fails with ORA-01722.
        if (!result.date)
            result.number = c.number(i);
    }
    return result;
}

Operand ofNumber(const OracleNumber &value)
{
    Operand result;
    result.number = numberOf(value);
    return result;
}

Operand ofInteger(qint64 value)
{
    Operand result;
    result.number = {true, value, {}};
    return result;
}

// Oracle's + - * /: numbers, a date and days, the days between two dates.
Operand arithmetic(QChar op, const Operand &x, const Operand &y)
{
    // NULL on either side gives NULL whatever the operator is.
    if (x.null || y.null) {
        Operand result;
        result.null = true;
        return result;
    }
    const bool dates = x.date || y.date;
    if (op == QLatin1Char('+')) {
        // Adding two dates fails with ORA-00975.
        if (x.date && y.date)
            fail(975, "date + date not allowed");
        if (dates) {
            Operand result;
            // The number on the non-date side is used as days through a double, so date + 0.5 adds
            // twelve hours, whichever side the date is on.
            result.date = addDays(x.date ? *x.date : *y.date, (x.date ? y : x).number.value().toDouble());
            return result;
        }
        qint64 sum = 0;
        // The sum stays an integer while it fits in 64 bits; 9e18 + 9e18 overflows and is computed
        // as a decimal instead.
        if (x.number.isInteger && y.number.isInteger && !__builtin_add_overflow(x.number.integer, y.number.integer, &sum))
            return ofInteger(sum);
        return ofNumber(x.number.value() + y.number.value());
    }
    if (op == QLatin1Char('-')) {
        if (x.date && y.date)
            return ofNumber(OracleNumber(y.date->secsTo(*x.date)) / OracleNumber(86400));
        if (x.date) {
            Operand result;
            // Subtracting days is addition with the sign flipped, through the same range check.
            result.date = addDays(*x.date, -y.number.value().toDouble());
            return result;
        }
        // A number minus a date fails as an operand of the wrong type.
        if (y.date)
            expectedNumber();
        qint64 difference = 0;
        if (x.number.isInteger && y.number.isInteger
            && !__builtin_sub_overflow(x.number.integer, y.number.integer, &difference))
            return ofInteger(difference);
        return ofNumber(x.number.value() - y.number.value());
    }
    // Multiplication and division with a date both fail with ORA-00932.
    if (dates)
        expectedNumber();
    if (op == QLatin1Char('*')) {
        qint64 product = 0;
        if (x.number.isInteger && y.number.isInteger
            && !__builtin_mul_overflow(x.number.integer, y.number.integer, &product))
            return ofInteger(product);
        return ofNumber(x.number.value() * y.number.value());
    }
    // Division always goes through decimals, and numberOf then turns a whole result back into an
    // integer: 6/3 gives integer 2, while 7/2 gives 3.5.
    return ofNumber(x.number.value() / y.number.value());
}

void setOperand(Call &c, const Operand &value)
{
    if (value.null)
        return c.setNull();
    if (value.date)
        return c.setDate(*value.date);
    c.setNumber(value.number);
}

template <char Op> void binary(Call &c)
{
    // NULL is checked before any conversion, so NULL * 'x' gives NULL and not ORA-01722.
    if (c.anyNull())
        return c.setNull();
    setOperand(c, arithmetic(QLatin1Char(Op), operand(c, 0), operand(c, 1)));
}

// A chain of operators of one precedence, left to right: a, 'op', b, 'op', c, ...
// One call however long the chain, so the SQL does not nest deeper than the
// expression (SQLite's parser has a small stack).
void arithmeticChain(Call &c)
{
    // The operands sit at even indexes and the operators at odd ones, so a valid chain has an odd
    // count, such as (a, '+', b, '-', c) with 5.
    if (c.count() % 2 == 0)
        fail(909, "invalid number of arguments");
    // A NULL operand gives NULL before any operand is converted; only the operand positions are
    // checked.
    for (int i = 0; i < c.count(); i += 2) {
        if (c.isNull(i))
            return c.setNull();
    }
    Operand result = operand(c, 0);
    for (int i = 1; i + 1 < c.count(); i += 2)
        result = arithmetic(c.rawText(i).at(0), result, operand(c, i + 1));
    setOperand(c, result);
}

// Arithmetic with a BINARY_DOUBLE: in double, as Oracle does (a division by
// zero is infinity, not an error).
void binaryArithmetic(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const double x = c.binaryDouble(0);
    const double y = c.binaryDouble(2);
    // Arguments are x, operator, y; any operator character other than + - * divides.
    switch (c.rawText(1).at(0).toLatin1()) {
    case '+':
        return c.setDouble(x + y);
    case '-':
        return c.setDouble(x - y);
    case '*':
        return c.setDouble(x * y);
    default:
        return c.setDouble(x / y);
    }
}

void negate(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const Number x = c.number(0);
    // The 64-bit minimum has no 64-bit negation, so it goes to the decimal path.
    if (x.isInteger && x.integer != std::numeric_limits<qint64>::min())
        return c.setInteger(-x.integer);
    c.setNumber(-x.value());
}

void concat(Call &c)
{
    QString text;
    for (int i = 0; i < c.count(); ++i) {
        // NULL parts are skipped, so 'a' || NULL gives 'a'; if every part is NULL the text is
        // empty, and setText turns that into NULL.
        if (!c.isNull(i))
            text += c.text(i);
    }
    c.setText(text);
}

// --- session values and sequences -------------------------------------------

void sysdate(Call &c) { c.setDate(c.now()); }

void user(Call &c)
{
    const SessionInfo *info = c.state().info;
    // Without session info the empty text becomes NULL.
    c.setText(info ? info->user : QString());
}

bool sequenceExists(sqlite3 *db, const QString &name)
{
    // step returns true when the name matches a row.
    Statement statement(db, "SELECT 1 FROM \"SYS.SEQ$\" WHERE NAME = ?1");
    statement.bind(1, name);
    return statement.step();
}

void nextValue(Call &c)
{
    // A NULL sequence name is reported as a missing sequence.
    if (c.isNull(0))
        sequenceMissing();
    const QString name = c.rawText(0);
    // RETURNING NEXT_VALUE - INCREMENT_BY yields the value from before the increment: a stored 5
    // with increment 2 becomes 7, and the call returns 5.
    Statement statement(c.database(), "UPDATE \"SYS.SEQ$\" SET NEXT_VALUE = NEXT_VALUE + INCREMENT_BY "
                                      "WHERE NAME = ?1 RETURNING NEXT_VALUE - INCREMENT_BY");
    statement.bind(1, name);
    // When no row matches, the sequence does not exist.
    if (!statement.step())
        sequenceMissing();
    const qint64 value = statement.integer(0);
    // Recorded in the connection's state, so CURRVAL in this session sees this value.
    c.state().currentValues.insert(name, value);
    c.setInteger(value);
}

void currentValue(Call &c)
{
    if (c.isNull(0))
        sequenceMissing();
    const QString name = c.rawText(0);
    // The session's cached value answers CURRVAL without touching the table.
    const auto it = c.state().currentValues.constFind(name);
    if (it != c.state().currentValues.constEnd())
        return c.setInteger(*it);
    // With nothing cached, an unknown name gives ORA-02289 and a known one gives ORA-08002.
    if (!sequenceExists(c.database(), name))
        sequenceMissing();
    throw OracleError(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
}

void createSequence(Call &c)
{
    const QString name = c.rawText(0);
    const qint64 start = c.whole(1);
    // Start and increment are cut to whole numbers, so an increment of 2.7 becomes 2, and one of
    // 0.4 becomes 0 and fails.
    const qint64 increment = c.whole(2);
    if (increment == 0)
        fail(4002, "INCREMENT must be a non-zero integer");
    // The existence check comes first so a duplicate gets ORA-00955 rather than the table's key
    // error.
    if (sequenceExists(c.database(), name))
        fail(955, "name is already used by an existing object");
    Statement statement(c.database(), "INSERT INTO \"SYS.SEQ$\" (NAME, NEXT_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)");
    statement.bind(1, name);
    statement.bind(2, start);
    statement.bind(3, increment);
    // The returned row flag is not needed, and a failed insert throws.
    statement.step();
    c.setNull();
}

void dropSequence(Call &c)
{
    const QString name = c.rawText(0);
    Statement statement(c.database(), "DELETE FROM \"SYS.SEQ$\" WHERE NAME = ?1");
    statement.bind(1, name);
    statement.step();
    // sqlite3_changes counts the rows removed by the DELETE above on this connection, so zero
    // means no such sequence.
    if (sqlite3_changes(c.database()) == 0)
        sequenceMissing();
    // Removing the cached CURRVAL means a sequence created again under that name has no CURRVAL
    // until its next NEXTVAL.
    c.state().currentValues.remove(name);
    c.setNull();
}

void rownumLimitFunction(Call &c)
{
    if (c.isNull(0))
        return c.setInteger(0); // ROWNUM compared with NULL is never true
    // Argument 1 is the comparison operator text, and rownumLimit turns it into a row count.
    c.setInteger(rownumLimit(c.decimal(0).toDouble(), c.rawText(1)));
}

// --- text ----------------------------------------------------------------------

void upper(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    c.setText(c.text(0).toUpper());
}

void lower(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    c.setText(c.text(0).toLower());
}

void initcap(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // The text is lowered first, then each letter or digit that follows any other character is
    // raised, so "o'neil mcDONALD" becomes "O'Neil Mcdonald".
    QString text = c.text(0).toLower();
    bool wordStart = true;
    for (QChar &ch : text) {
        if (ch.isLetterOrNumber()) {
            if (wordStart)
                ch = ch.toUpper();
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    c.setText(text);
}

void length(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // Code points are counted, so a character outside the Basic Multilingual Plane counts once,
    // not as two UTF-16 units.
    c.setInteger(qint64(c.characters(0).size()));
}

// CHR: the character with that code (a Unicode code point here, the database
// character set being Unicode); ASCII is its inverse on the first character.
void chr(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const qint64 code = c.whole(0);
    // Codes outside 0 to 0x10FFFF fail with ORA-01428; whole() has already cut any fraction.
    if (code < 0 || code > 0x10FFFF)
        throw core::Failure(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(code));
    const char32_t point = char32_t(code);
    c.setText(QString::fromUcs4(&point, 1));
}

void ascii(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QString text = c.text(0);
    // The first code point is returned, and an empty text gives 0.
    c.setInteger(text.isEmpty() ? 0 : text.toUcs4().value(0));
}

// SUBSTR: position 0 acts as 1, a negative one counts from the end, no length means the rest.
void substr(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // Positions and lengths are counted in code points.
    const std::u32string text = c.characters(0);
    const qint64 size = qint64(text.size());
    qint64 position = c.whole(1);
    qint64 start = 0;
    // Position 0 is treated as 1.
    if (position == 0)
        position = 1;
    if (position > 0) {
        // A start past the end gives NULL, so SUBSTR('ABC', 4) is NULL.
        start = position - 1;
        if (start >= size)
            return c.setNull();
    } else {
        // A negative position counts from the end: 'ABCDEF' with -2 starts at index 4 and gives
        // 'EF'; -7 starts before the text and gives NULL.
        start = size + position;
        if (start < 0)
            return c.setNull();
    }
    qint64 count = size - start;
    if (c.count() == 3) {
        const qint64 wanted = c.whole(2);
        // A length below 1 gives NULL; otherwise the length is capped at what remains:
        // SUBSTR('ABCDEF', 2, 3) gives 'BCD'.
        if (wanted < 1)
            return c.setNull();
        count = std::min(count, wanted);
    }
    c.setCharacters(text.substr(size_t(start), size_t(count)));
}

void instr(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string text = c.characters(0);
    const std::u32string part = c.characters(1);
    const qint64 size = qint64(text.size());
    const qint64 position = c.count() >= 3 ? c.whole(2) : 1;
    const qint64 occurrence = c.count() == 4 ? c.whole(3) : 1;
    // An occurrence below 1 fails with ORA-01428.
    if (occurrence < 1)
        throw OracleError(1428, QStringLiteral("argument '%1' is out of range").arg(occurrence));
    // Position 0, or a position further than the text's length in either direction, finds nothing.
    if (position == 0 || std::llabs(position) > size)
        return c.setInteger(0);
    size_t found = std::u32string::npos;
    if (position > 0) {
        size_t from = size_t(position - 1);
        // A forward search starts each further occurrence one past the last match: 'ABCABC', 'BC'
        // from position 1 finds index 1 and then 4, so occurrence 2 returns 5.
        for (qint64 n = 0; n < occurrence; ++n) {
            found = text.find(part, from);
            if (found == std::u32string::npos)
                return c.setInteger(0);
            from = found + 1;
        }
    } else {
        // A backward search starts at size + position: 'ABCABC', 'BC', -1 starts at 5, rfind gives
        // 4, and the result is 5; a second occurrence searches from 3 and gives 2.
        qint64 from = size + position;
        for (qint64 n = 0; n < occurrence; ++n) {
            if (from < 0)
                return c.setInteger(0);
            found = text.rfind(part, size_t(from));
            if (found == std::u32string::npos)
                return c.setInteger(0);
            from = qint64(found) - 1;
        }
    }
    // Positions are 1-based in code points.
    c.setInteger(qint64(found) + 1);
}

void pad(Call &c, bool left)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string text = c.characters(0);
    const qint64 width = c.whole(1);
    // A width below 1 gives NULL, and a width above 32767 fails with ORA-01428.
    if (width < 1)
        return c.setNull();
    if (width > MaxTextLength)
        throw OracleError(1428, QStringLiteral("argument '%1' is out of range").arg(width));
    const size_t wanted = size_t(width);
    // A text at least as long as the width is cut to it, on the right in both directions:
    // LPAD('ABCDE', 3) gives 'ABC'.
    if (text.size() >= wanted)
        return c.setCharacters(text.substr(0, wanted));
    const std::u32string padding = c.count() == 3 ? c.characters(2) : std::u32string(U" ");
    std::u32string fill;
    // The padding is repeated and then cut to the exact length: LPAD('7', 4, 'xy') gives 'xyx7'.
    while (fill.size() < wanted - text.size())
        fill += padding;
    fill.resize(wanted - text.size());
    c.setCharacters(left ? fill + text : text + fill);
}

void lpad(Call &c) { pad(c, true); }
void rpad(Call &c) { pad(c, false); }

// Strips from each chosen end every character found in set, stopping at the first character that
// is not in it.
std::u32string trimmed(const std::u32string &text, const std::u32string &set, bool leading, bool trailing)
{
    size_t begin = 0;
    size_t end = text.size();
    while (leading && begin < end && set.find(text[begin]) != std::u32string::npos)
        ++begin;
    while (trailing && end > begin && set.find(text[end - 1]) != std::u32string::npos)
        --end;
    return text.substr(begin, end - begin);
}

// TRIM([LEADING|TRAILING|BOTH] [c FROM] text): ora_trim(text [, 'L'|'T'|'B', c]).
void trim(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // Mode 'L' strips only the front and 'T' only the back; anything else, or no mode, strips
    // both.
    const QString mode = c.count() >= 2 ? c.rawText(1) : QStringLiteral("B");
    const std::u32string set = c.count() == 3 ? c.characters(2) : std::u32string(U" ");
    // Oracle's TRIM takes exactly one character, so an empty or longer set fails with ORA-30001.
    if (set.size() != 1)
        fail(30001, "trim set should have only one character");
    c.setCharacters(trimmed(c.characters(0), set, mode != QLatin1String("T"), mode != QLatin1String("L")));
}

void ltrim(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // LTRIM and RTRIM take a set of any size: LTRIM('xxyabc', 'xy') gives 'abc'.
    c.setCharacters(trimmed(c.characters(0), c.count() == 2 ? c.characters(1) : std::u32string(U" "), true, false));
}

void rtrim(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    c.setCharacters(trimmed(c.characters(0), c.count() == 2 ? c.characters(1) : std::u32string(U" "), false, true));
}

void replace(Call &c)
{
    if (c.isNull(0))
        return c.setNull();
    QString text = c.text(0);
    // A NULL search string leaves the text unchanged.
    if (c.isNull(1))
        return c.setText(text);
    // A missing or NULL replacement removes every match.
    const QString replacement = c.count() == 3 && !c.isNull(2) ? c.text(2) : QString();
    c.setText(text.replace(c.text(1), replacement));
}

// --- numbers -------------------------------------------------------------------

// TRUNC and ROUND of a date to a unit of a date format ('DD', 'MM', 'YYYY', ...).
QDateTime dateToUnit(const QDateTime &dateTime, const QString &unitText, bool round)
{
    // Unit names are trimmed and upper-cased; an unknown unit ends in ORA-01899 at the bottom.
    const QString unit = unitText.trimmed().toUpper();
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    const auto at = [](const QDate &d, const QTime &t = QTime(0, 0)) { return QDateTime(d, t, Qt::UTC); };

    if (unit == QLatin1String("DD") || unit == QLatin1String("DDD") || unit == QLatin1String("J"))
        return at(round && time.hour() >= 12 ? date.addDays(1) : date);
    if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH")) {
        const QDate first(date.year(), date.month(), 1);
        // Months round up from the 16th.
        return at(round && date.day() >= 16 ? first.addMonths(1) : first);
    }
    if (unit == QLatin1String("Q")) {
        const QDate first(date.year(), (date.month() - 1) / 3 * 3 + 1, 1);
        const int monthInQuarter = date.month() - first.month();
        // Within a quarter, rounding goes up from the third month, or from the 16th of the second
        // month; any date in the second month on or after the 16th rounds to the next quarter.
        const bool up = monthInQuarter == 2 || (monthInQuarter == 1 && date.day() >= 16);
        return at(round && up ? first.addMonths(3) : first);
    }
    if (QStringList{"YYYY", "SYYYY", "YEAR", "SYEAR", "YYY", "YY", "Y"}.contains(unit)) {
        const QDate first(date.year(), 1, 1);
        // Years round up from July.
        return at(round && date.month() >= 7 ? first.addYears(1) : first);
    }
    if (unit == QLatin1String("HH") || unit == QLatin1String("HH12") || unit == QLatin1String("HH24")) {
        const QDateTime hour = at(date, QTime(time.hour(), 0));
        // Hours round at 30 minutes, and minutes at 30 seconds.
        return round && time.minute() >= 30 ? hour.addSecs(3600) : hour;
    }
    if (unit == QLatin1String("MI")) {
        const QDateTime minute = at(date, QTime(time.hour(), time.minute()));
        return round && time.second() >= 30 ? minute.addSecs(60) : minute;
    }
    if (unit == QLatin1String("D") || unit == QLatin1String("DY") || unit == QLatin1String("DAY") ||
        unit == QLatin1String("IW")) {
        // Weeks start on Sunday (D, DY, DAY) or on Monday (IW).
        const int daysIn = unit == QLatin1String("IW") ? date.dayOfWeek() - 1 : date.dayOfWeek() % 7;
        const QDate first = date.addDays(-daysIn);
        const double elapsed = daysIn + time.msecsSinceStartOfDay() / 86400000.0;
        return at(round && elapsed >= 3.5 ? first.addDays(7) : first);
    }
    fail(1899, "bad precision specifier");
}

void roundOrTrunc(Call &c, bool round)
{
    if (c.anyNull())
        return c.setNull();
    // Date text is handled as a date and defaults to the 'DD' unit; everything else must be a
    // number.
    if (const auto date = c.dateIfDate(0))
        return c.setDate(dateToUnit(*date, c.count() == 2 ? c.text(1) : QStringLiteral("DD"), round));
    const Number value = c.number(0);
    const qint64 places = c.count() == 2 ? c.whole(1) : 0;
    // An integer rounded to zero or more places is already exact, so it comes back unchanged;
    // negative places such as ROUND(1234, -2) go through decimals and give 1200.
    if (value.isInteger && places >= 0)
        return c.setInteger(value.integer);
    // The places are clamped to ±1000 before narrowing to int.
    const int clamped = static_cast<int>(qBound(qint64(-1000), places, qint64(1000)));
    c.setNumber(round ? value.value().rounded(clamped) : value.value().truncated(clamped));
}

void roundFunction(Call &c) { roundOrTrunc(c, true); }
void truncFunction(Call &c) { roundOrTrunc(c, false); }

// MOD keeps the sign of the dividend; MOD(x, 0) is x.
void mod(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const Number x = c.number(0);
    const Number y = c.number(1);
    if (x.isInteger && y.isInteger && y.integer != 0)
        return c.setInteger(y.integer == -1 ? 0 : x.integer % y.integer);
    // Decimals, and a zero divisor, go to OracleNumber's mod.
    c.setNumber(x.value().mod(y.value()));
}

void absFunction(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const Number x = c.number(0);
    // The 64-bit minimum has no 64-bit absolute value and takes the decimal path.
    if (x.isInteger && x.integer != std::numeric_limits<qint64>::min())
        return c.setInteger(x.integer < 0 ? -x.integer : x.integer);
    c.setNumber(x.value().abs());
}

void ceilFunction(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const Number x = c.number(0);
    // A decimal's ceiling goes through numberOf, so CEIL(2.5) comes back as integer 3.
    c.setNumber(x.isInteger ? x : numberOf(x.decimal.ceil()));
}

void floorFunction(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const Number x = c.number(0);
    // FLOOR(-2.5) comes back as integer -3 in the same way.
    c.setNumber(x.isInteger ? x : numberOf(x.decimal.floor()));
}

// GREATEST and LEAST compare as the first argument's type: numbers as numbers,
// anything else as text (ISO dates sort as text).
void extreme(Call &c, bool greatest)
{
    if (c.anyNull())
        return c.setNull();
    // Only a strictly better value replaces the best, so ties keep the earliest argument.
    const auto better = [greatest](auto candidate, auto best) { return greatest ? candidate > best : candidate < best; };
    int best = 0;
    // The first argument alone picks the mode; in number mode each later argument is converted as
    // a number, so text that is not a number fails with ORA-01722.
    if (c.isNumeric(0)) {
        OracleNumber bestValue = c.decimal(0);
        for (int i = 1; i < c.count(); ++i) {
            const OracleNumber value = c.decimal(i);
            if (better(value, bestValue)) {
                best = i;
                bestValue = value;
            }
        }
        // Returns the winning argument as a number, so a marked text keeps its full digits.
        return c.setNumber(c.number(best));
    }
    // Text compares in its raw form and other values by their Oracle text; QString::compare orders
    // by UTF-16 code units.
    const auto textOf = [&c](int i) { return c.type(i) == SQLITE_TEXT ? c.rawText(i) : c.text(i); };
    QString bestText = textOf(0);
    for (int i = 1; i < c.count(); ++i) {
        const QString text = textOf(i);
        if (better(text.compare(bestText), 0)) {
            best = i;
            bestText = text;
        }
    }
    // The winner is returned as stored, so a date stays a date.
    c.setValue(best);
}

void greatest(Call &c) { extreme(c, true); }
void least(Call &c) { extreme(c, false); }

// --- dates -----------------------------------------------------------------------

bool isLastDayOfMonth(const QDate &date) { return date.day() == date.daysInMonth(); }

// ADD_MONTHS: the last day of a month stays the last day of the result's month.
void addMonths(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QDateTime date = c.date(0);
    const qint64 months = c.whole(1);
    // More than 120000 months, that is 10000 years, fails before QDate is asked.
    if (std::llabs(months) > 120000)
        yearOutOfRange();
    QDate result = date.date().addMonths(static_cast<int>(months));
    // QDate::addMonths already moves 31 January + 1 month to the last day of February; this line
    // also moves the last day of February + 1 month to 31 March.
    if (isLastDayOfMonth(date.date()))
        result = QDate(result.year(), result.month(), result.daysInMonth());
    c.setDate(QDateTime(result, date.time(), Qt::UTC));
}

void lastDay(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QDateTime date = c.date(0);
    const QDate d = date.date();
    c.setDate(QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), date.time(), Qt::UTC));
}

void monthsBetween(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QDateTime first = c.date(0);
    const QDateTime second = c.date(1);
    const QDate a = first.date();
    const QDate b = second.date();
    const int months = (a.year() - b.year()) * 12 + (a.month() - b.month());
    // The same day of the month, or the last days of both months, gives a whole number of months.
    if (a.day() == b.day() || (isLastDayOfMonth(a) && isLastDayOfMonth(b)))
        return c.setInteger(months);
    const qint64 seconds = second.time().secsTo(first.time());
    const OracleNumber days = OracleNumber(a.day() - b.day()) + OracleNumber(seconds) / OracleNumber(86400);
    // Otherwise the day and time difference counts as 31sts of a month: 15 March against 1
    // February at the same time gives 1 + 14/31.
    c.setNumber(OracleNumber(months) + days / OracleNumber(31));
}

void extract(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QString unit = c.rawText(0);
    const QDateTime date = c.date(1);
    // The unit must already be upper-case; any other unit fails with ORA-00907.
    if (unit == QLatin1String("YEAR"))
        return c.setInteger(date.date().year());
    if (unit == QLatin1String("MONTH"))
        return c.setInteger(date.date().month());
    if (unit == QLatin1String("DAY"))
        return c.setInteger(date.date().day());
    if (unit == QLatin1String("HOUR"))
        return c.setInteger(date.time().hour());
    if (unit == QLatin1String("MINUTE"))
        return c.setInteger(date.time().minute());
    if (unit == QLatin1String("SECOND"))
        return c.setInteger(date.time().second());
    fail(907, "missing right parenthesis");
}

// --- conversions --------------------------------------------------------------------

// TO_CHAR(value [, format [, NLS parameters]])
void toChar(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const bool formatted = c.count() >= 2;
    // The third argument is read as NLS parameters for the number and date models.
    const NlsParameters nls = c.count() == 3 ? NlsParameters::parse(c.text(2)) : NlsParameters();
    if (c.isNumeric(0)) {
        // A number with a format goes through NumberFormatModel; without a format it gets the same
        // text as concatenation.
        if (formatted)
            return c.setText(NumberFormatModel(c.text(1), nls).format(c.decimal(0)));
        return c.setText(c.text(0));
    }
    if (const auto date = c.dateIfDate(0))
        return c.setText(formatted ? DateFormatModel(c.text(1)).format(*date, *nls.language) : oracleDateText(*date));
    // Text with a format is read as a number first, so TO_CHAR('12', '99') formats 12 and text
    // that is not a number fails with ORA-01722.
    if (formatted && c.type(0) == SQLITE_TEXT)
        return c.setText(NumberFormatModel(c.text(1), nls).format(c.decimal(0)));
    c.setText(c.text(0));
}

void toDate(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // A value that is already a date passes through unchanged.
    if (const auto date = c.dateIfDate(0))
        return c.setDate(*date);
    const QString text = c.text(0);
    const QDate today = c.now().date();
    // Missing parts of the date, such as the year, come from today in the session clock.
    if (c.count() == 2)
        return c.setDate(DateFormatModel(c.text(1)).parse(text, today));
    c.setDate(DateFormatModel::defaultModel().parse(text, today));
}

void knownText(Call &c) { c.setTextValue(0); }

// Numbers in their SQLite forms compare as SQLite compares them unless one
// is kept as text (more digits than a double holds): then as decimals.
void compare(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // Two integers compare as integers; two numbers of any other storage form compare as decimals;
    // anything else compares by Oracle text. The result is -1, 0 or 1.
    if (c.type(0) == SQLITE_INTEGER && c.type(1) == SQLITE_INTEGER) {
        const qint64 x = sqlite3_value_int64(c.argument(0));
        const qint64 y = sqlite3_value_int64(c.argument(1));
        return c.setInteger(x < y ? -1 : x > y ? 1 : 0);
    }
    if (c.isNumeric(0) && c.isNumeric(1)) {
        const OracleNumber x = c.decimal(0);
        const OracleNumber y = c.decimal(1);
        return c.setInteger(x < y ? -1 : x > y ? 1 : 0);
    }
    const int order = c.text(0).compare(c.text(1));
    c.setInteger(order < 0 ? -1 : order > 0 ? 1 : 0);
}

void sortKey(Call &c)
{
    if (!c.isNumeric(0))
        return c.setValue(0);
    // Numbers become a binary key that sorts as a blob; any other value is returned unchanged.
    const QByteArray key = c.decimal(0).sortKey();
    sqlite3_result_blob(c.context(), key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

void sortKeyNumber(Call &c)
{
    // sortKeyNumber reverses sortKey, and values that are not blobs pass through.
    if (c.type(0) != SQLITE_BLOB)
        return c.setValue(0);
    const auto *bytes = static_cast<const char *>(sqlite3_value_blob(c.argument(0)));
    c.setNumber(OracleNumber::fromSortKey(QByteArray(bytes, sqlite3_value_bytes(c.argument(0)))));
}

// A text compared with a value: read as a date (default format) when that value is a date.
void dateIfDate(Call &c)
{
    // Only when argument 1 is a date is argument 0 read as a date; otherwise argument 0 is
    // returned as it is.
    if (c.isNull(0) || !c.dateIfDate(1))
        return c.setValue(0);
    c.setDate(DateFormatModel::defaultModel().parse(c.text(0), c.now().date()));
}

// The other side of a comparison with a text that is not a number: Oracle
// converts that text to a number when this side is one, and fails.
void textOperand(Call &c)
{
    // A NULL passes through; a number fails with ORA-01722, because the text beside it could not
    // be converted.
    if (!c.isNull(0) && c.isNumeric(0))
        invalidNumber();
    c.setValue(0);
}

void toNumber(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // Numbers pass through unchanged.
    if (c.isNumeric(0))
        return c.setValue(0);
    // Blobs, and text shaped like a date, fail with ORA-01722.
    if (c.type(0) != SQLITE_TEXT || c.dateIfDate(0))
        invalidNumber();
    // With a format the raw text is parsed by NumberFormatModel; without one it is read as a plain
    // number.
    if (c.count() == 2)
        return c.setNumber(NumberFormatModel(c.text(1)).parse(c.rawText(0)));
    c.setNumber(c.number(0));
}

// --- aggregates ----------------------------------------------------------------------

// SUM and AVG add as decimals (0.1 + 0.2 is 0.3), integers as integers while
// they fit.
struct Total
{
    // The sum stays an integer until an addition overflows or a decimal arrives, and then the sum
    // switches to decimalSum for good.
    bool integer = true;
    qint64 integerSum = 0;
    OracleNumber decimalSum;
    // Counts only the rows that are not NULL, so AVG divides by it and zero means NULL.
    qint64 count = 0;
    OracleNumber sum() const { return integer ? OracleNumber(integerSum) : decimalSum; }
};

// The running total of the group; SQLite keeps the pointer until the final call.
Total **totalSlot(sqlite3_context *context, bool create)
{
    // With create false no allocation is made, and a group that never ran a step gives null.
    return static_cast<Total **>(sqlite3_aggregate_context(context, create ? int(sizeof(Total *)) : 0));
}

void totalStep(Call &c)
{
    // NULL rows are skipped before any state is made, so a group with only NULL rows has no state.
    if (c.isNull(0))
        return;
    Total **slot = totalSlot(c.context(), true);
    // A failed allocation is thrown as bad_alloc, which invoke reports as the statement's error.
    if (!slot)
        throw std::bad_alloc();
    if (!*slot)
        *slot = new Total;
    Total &total = **slot;
    const Number value = c.number(0);
    ++total.count;
    qint64 sum = 0;
    // The sum stays an integer while the addition fits: 9e18 + 9e18 overflows and moves the total
    // to decimals.
    if (total.integer && value.isInteger && !__builtin_add_overflow(total.integerSum, value.integer, &sum)) {
        total.integerSum = sum;
        return;
    }
    // The switch to decimals keeps the integer sum so far.
    total.decimalSum = total.sum() + value.value();
    total.integer = false;
}

// A row leaves the window of an analytic SUM or AVG.
void totalInverse(Call &c)
{
    if (c.isNull(0))
        return;
    Total **slot = totalSlot(c.context(), false);
    if (!slot || !*slot)
        return;
    Total &total = **slot;
    // After any row leaves the window, the sum stays a decimal from then on.
    total.decimalSum = total.sum() - c.decimal(0);
    total.integer = false;
    --total.count;
}

// The total so far: of the window, or of the group when it is final.
template <bool Average> void totalValue(sqlite3_context *context)
{
    Total **slot = totalSlot(context, false);
    const Total *total = slot ? *slot : nullptr;
    // No state, or no non-NULL rows, gives NULL for both SUM and AVG.
    if (!total || total->count == 0)
        return sqlite3_result_null(context);
    try {
        // AVG divides the exact sum by the count, so 1 and 2 give 1.5.
        setNumberResult(context, Average ? total->sum() / OracleNumber(total->count) : total->sum());
    } catch (const std::exception &e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

template <bool Average> void totalFinal(sqlite3_context *context)
{
    // The value is set before the state is freed; this is the only place a group's Total is
    // deleted.
    totalValue<Average>(context);
    Total **slot = totalSlot(context, false);
    if (slot) {
        delete *slot;
        *slot = nullptr;
    }
}

// --- declared columns ----------------------------------------------------------------

// The value as a column declared that way stores it (see ColumnCheck); the
// column's name is only read for a message.
void columnValue(Call &c)
{
    if (c.isNull(0))
        return c.setNull();
    // Arguments are the value, the check kind, the column name, then size and scale when given.
    const auto check = static_cast<ColumnCheck>(c.whole(1));
    const qint64 size = c.count() > 3 ? c.whole(3) : 0;
    switch (check) {
    case ColumnCheck::Text:
    case ColumnCheck::GivenText:
    case ColumnCheck::FixedText:
    case ColumnCheck::FixedGivenText: {
        const bool given = check == ColumnCheck::GivenText || check == ColumnCheck::FixedGivenText;
        const bool fixed = check == ColumnCheck::FixedText || check == ColumnCheck::FixedGivenText;
        // The stored value is kept unchanged when it is plain text that is not a number and either
        // comes from a GivenText kind or is not shaped like a date; otherwise its Oracle text is
        // stored.
        bool kept = c.type(0) == SQLITE_TEXT && !c.isNumeric(0) && (given || !c.dateIfDate(0));
        QString text = kept ? c.rawText(0) : c.text(0);
        // Fixed columns are padded with spaces up to their size in code points, and a padded text
        // is always stored anew.
        const qint64 shortBy = fixed ? size - text.toUcs4().size() : 0;
        if (shortBy > 0) {
            text += QString(shortBy, QLatin1Char(' '));
            kept = false;
        }
        // Never fewer UTF-16 units than characters: most texts are told by their size.
        if (size > 0 && text.size() > size) {
            const qint64 characters = text.toUcs4().size();
            if (characters > size) {
                throw OracleError(12899, QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                                             .arg(c.rawText(2)).arg(characters).arg(size));
            }
        }
        return kept ? c.setValue(0) : c.setText(text);
    }
    case ColumnCheck::Number: {
        const Number number = c.number(0);
        // A number without a size is stored as it is.
        if (size == 0)
            return c.setNumber(number);
        const qint64 scale = c.count() > 4 ? c.whole(4) : 0;
        const qint64 wholeDigits = size - scale;
        // The value is rounded to the scale first, so a NUMBER(5,2) stores 999.995 as 1000.00.
        const OracleNumber value = number.isInteger && scale >= 0 ? number.value() : number.value().rounded(int(scale));
        // A value must be below 10 to the power of size minus scale: 1000.00 is not below 10^3 and
        // fails with ORA-01438.
        if (wholeDigits < -130 || !(value.abs() < *OracleNumber::parse(QStringLiteral("1e%1").arg(wholeDigits))))
            fail(1438, "value larger than specified precision allowed for this column");
        return c.setNumber(value);
    }
    case ColumnCheck::BinaryDouble:
        return c.setDouble(c.binaryDouble(0));
    case ColumnCheck::Date:
        // A date passes unchanged; text is read as a date, and a number fails with ORA-00932.
        if (c.dateIfDate(0))
            return c.setValue(0);
        return c.setDate(c.date(0));
    }
    // A check kind not handled above ends in ORA-00600.
    fail(600, "internal error code");
}

// --- text, numbers and dates beyond the first set --------------------------------------

// TRANSLATE(text, from, to): each character of `from` becomes the one at its
// place in `to`, or goes when `to` is shorter.
void translate(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string from = c.characters(1);
    const std::u32string to = c.characters(2);
    std::u32string result;
    for (const char32_t ch : c.characters(0)) {
        // Only the first place of a character in from counts; TRANSLATE('abc', 'ab', 'x') gives
        // 'xc', since b has no partner and is dropped.
        const size_t at = from.find(ch);
        if (at == std::u32string::npos)
            result += ch;
        else if (at < to.size())
            result += to[at];
    }
    c.setCharacters(result);
}

[[noreturn]] void argumentOutOfRange(const OracleNumber &value)
{
    throw OracleError(1428, QStringLiteral("argument '%1' is out of range").arg(value.toText()));
}

void sign(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    // The result is -1, 0 or 1.
    c.setInteger(c.decimal(0).sign());
}

void squareRoot(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const OracleNumber x = c.decimal(0);
    // A negative argument fails with ORA-01428.
    if (x.sign() < 0)
        argumentOutOfRange(x);
    c.setNumber(x.squareRoot());
}

// POWER(m, n): a negative m takes only a whole n, a zero m only a positive one.
void power(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const OracleNumber m = c.decimal(0);
    const OracleNumber n = c.decimal(1);
    // A negative base with a fractional exponent, or zero to a negative power, fails with
    // ORA-01428 and names the base.
    if ((m.sign() < 0 && !n.isInteger()) || (m.sign() == 0 && n.sign() < 0))
        argumentOutOfRange(m);
    c.setNumber(m.power(n));
}

void remainderFunction(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    c.setNumber(c.decimal(0).remainder(c.decimal(1)));
}

// NEXT_DAY(date, day name): the first later date on that day of the week, at
// the same time.
void nextDay(Call &c)
{
    if (c.anyNull())
        return c.setNull();
    const QDateTime date = c.date(0);
    // Day names are read in English.
    const int wanted = DateLanguage::english().dayOfWeek(c.text(1));
    int days = (wanted - date.date().dayOfWeek()) % 7;
    // A difference of zero or below adds 7, so the same weekday moves a whole week ahead and -2
    // becomes 5.
    if (days <= 0)
        days += 7;
    c.setDate(date.addDays(days));
}

// A date moved by an interval: the months first (to a day the month lacks is
// ORA-01839, unlike ADD_MONTHS), then the seconds.
void addInterval(Call &c)
{
    if (c.isNull(0))
        return c.setNull();
    const QDateTime date = c.date(0);
    const qint64 months = c.whole(1);
    QDate day = date.date();
    if (months != 0) {
        // Months are counted from year 0 as year * 12 + month - 1, with floor division for
        // negative indexes. For March 2000 minus 5 months, the index is 23997, which gives year
        // 1999 and month 10.
        const qint64 index = qint64(day.year()) * 12 + day.month() - 1 + months;
        const qint64 year = index >= 0 ? index / 12 : (index - 11) / 12;
        if (year < 1 || year > 9999)
            yearOutOfRange();
        const int month = int(index - year * 12) + 1;
        // A day the target month lacks fails with ORA-01839, so 31 January + 1 month fails.
        if (day.day() > QDate(int(year), month, 1).daysInMonth())
            fail(1839, "date not valid for month specified");
        day = QDate(int(year), month, day.day());
    }
    // Beyond four million days every date leaves the years Oracle has.
    const OracleNumber seconds = c.decimal(2).rounded(0);
    // Seconds are rounded to whole seconds, and more than four million days either way fails
    // before adding.
    if (seconds.abs() > OracleNumber(qint64(4000000) * 86400))
        yearOutOfRange();
    c.setDate(QDateTime(day, date.time(), Qt::UTC).addSecs(*seconds.toInteger()));
}

// --- regular expressions ---------------------------------------------------------------

// The regular expression of arguments 1 (pattern) and `parameter` (match
// parameter, when given and not NULL).
OracleRegex regexOf(const Call &c, int parameter)
{
    // Argument 1 is the pattern; a NULL or missing match parameter is passed as an empty text.
    return OracleRegex(c.text(1), c.count() > parameter && !c.isNull(parameter) ? c.text(parameter) : QString());
}

// A whole-number argument, `otherwise` when it is not given.
qint64 wholeOr(const Call &c, int i, qint64 otherwise) { return c.count() > i ? c.whole(i) : otherwise; }

// Whether an argument other than the match parameter `parameter` is NULL.
bool nullBeside(const Call &c, int parameter)
{
    for (int i = 0; i < c.count(); ++i) {
        // Every argument except the match parameter is checked, so a NULL match parameter alone
        // never makes the result NULL.
        if (i != parameter && c.isNull(i))
            return true;
    }
    return false;
}

// REGEXP_LIKE(text, pattern [, match parameter]): a condition.
void regexpLike(Call &c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    // Only a NULL text or pattern gives NULL; otherwise the result is 1 or 0.
    c.setInteger(regexOf(c, 2).matches(c.text(0)) ? 1 : 0);
}

// REGEXP_SUBSTR(text, pattern [, position [, occurrence [, match parameter [, subexpression]]]])
void regexpSubstr(Call &c)
{
    if (nullBeside(c, 4))
        return c.setNull();
    const std::optional<QString> found =
        regexOf(c, 4).substring(c.text(0), wholeOr(c, 2, 1), wholeOr(c, 3, 1), wholeOr(c, 5, 0));
    if (!found)
        return c.setNull();
    c.setText(*found);
}

// REGEXP_INSTR(text, pattern [, position [, occurrence [, return option [, match parameter [, subexpression]]]]])
void regexpInstr(Call &c)
{
    if (nullBeside(c, 5))
        return c.setNull();
    const qint64 returnOption = wholeOr(c, 4, 0);
    // The return option must be 0 (start of the match) or 1 (just after it), or the call fails
    // with ORA-01428.
    if (returnOption != 0 && returnOption != 1)
        throw OracleError(1428, QStringLiteral("argument '%1' is out of range").arg(returnOption));
    c.setInteger(regexOf(c, 5).position(c.text(0), wholeOr(c, 2, 1), wholeOr(c, 3, 1), returnOption == 1,
                                        wholeOr(c, 6, 0)));
}

// REGEXP_REPLACE(text, pattern [, replacement [, position [, occurrence [, match parameter]]]]):
// no pattern leaves the text as it is, no replacement removes the matches.
void regexpReplace(Call &c)
{
    if (c.isNull(0))
        return c.setNull();
    // A NULL pattern returns the text unchanged.
    if (c.isNull(1))
        return c.setText(c.text(0));
    // A NULL position or occurrence gives NULL.
    for (int i = 3; i < std::min(c.count(), 5); ++i) {
        if (c.isNull(i))
            return c.setNull();
    }
    const QString replacement = c.count() > 2 && !c.isNull(2) ? c.text(2) : QString();
    // Defaults are position 1 and occurrence 0.
    c.setText(regexOf(c, 5).replaced(c.text(0), replacement, wholeOr(c, 3, 1), wholeOr(c, 4, 0)));
}

// REGEXP_COUNT(text, pattern [, position [, match parameter]])
void regexpCount(Call &c)
{
    // A NULL position, when given, gives NULL; a NULL match parameter does not.
    if (c.isNull(0) || c.isNull(1) || (c.count() > 2 && c.isNull(2)))
        return c.setNull();
    c.setInteger(regexOf(c, 3).count(c.text(0), wholeOr(c, 2, 1)));
}

// --- registration ------------------------------------------------------------------

using Implementation = void (*)(Call &);

// Runs one function; a failure becomes the SQLite error of the statement.
template <Implementation F>
void invoke(sqlite3_context *context, int count, sqlite3_value **values)
{
    try {
        // The Call lives only for this one invocation.
        Call call(context, count, values);
        F(call);
    } catch (const std::exception &e) {
        sqlite3_result_error(context, e.what(), -1);
    } catch (...) {
        // Anything thrown that is not a std::exception is reported as ORA-00600.
        sqlite3_result_error(context, "ORA-00600: internal error code", -1);
    }
}

// Pure and Aggregate functions are registered as deterministic and innocuous. Sequence functions
// are left out for a reading FunctionSet. SqliteOwn and function-less entries are not registered
// at all, and only map Oracle names to SQLite's own functions.
enum class Kind { Pure, Session, Sequence, SqliteOwn, Aggregate };

struct FunctionEntry
{
    // Entries with a null Oracle name are only called by the translated SQL and are never found by
    // findOracleBuiltin.
    const char *oracleName; // the Oracle built-in it runs, or nullptr
    const char *sqliteName;
    // Equal min and max register a fixed argument count; otherwise the function is registered with
    // -1, and the function itself reads only the arguments present.
    int minArgs;
    int maxArgs;
    Kind kind;
    void (*function)(sqlite3_context *, int, sqlite3_value **); // of an aggregate: its step
    void (*final)(sqlite3_context *) = nullptr;
    void (*value)(sqlite3_context *) = nullptr;                     // of an aggregate: its window's value
    void (*inverse)(sqlite3_context *, int, sqlite3_value **) = nullptr; // of an aggregate: a row leaves its window
};

// CONCAT is listed a second time so the Oracle name maps to it; its fixed two-argument
// registration sits beside the any-count one under the same SQLite name.
const FunctionEntry Functions[] = {
    // Registered first: it owns the connection's state and frees it with the
    // connection (or at once when its registration fails).
    {nullptr, SqlFunction::Sysdate, 0, 0, Kind::Session, invoke<sysdate>},
    {nullptr, SqlFunction::Add, 2, 2, Kind::Pure, invoke<binary<'+'>>},
    {nullptr, SqlFunction::Subtract, 2, 2, Kind::Pure, invoke<binary<'-'>>},
    {nullptr, SqlFunction::Multiply, 2, 2, Kind::Pure, invoke<binary<'*'>>},
    {nullptr, SqlFunction::Divide, 2, 2, Kind::Pure, invoke<binary<'/'>>},
    {nullptr, SqlFunction::Arithmetic, 3, -1, Kind::Pure, invoke<arithmeticChain>},
    {nullptr, SqlFunction::Negate, 1, 1, Kind::Pure, invoke<negate>},
    {nullptr, SqlFunction::Concat, 2, -1, Kind::Pure, invoke<concat>},
    {nullptr, SqlFunction::User, 0, 0, Kind::Session, invoke<user>},
    {nullptr, SqlFunction::NextValue, 1, 1, Kind::Sequence, invoke<nextValue>},
    {nullptr, SqlFunction::CurrentValue, 1, 1, Kind::Sequence, invoke<currentValue>},
    {nullptr, SqlFunction::CreateSequence, 3, 3, Kind::Sequence, invoke<createSequence>},
    {nullptr, SqlFunction::DropSequence, 1, 1, Kind::Sequence, invoke<dropSequence>},
    {nullptr, SqlFunction::RownumLimit, 2, 2, Kind::Pure, invoke<rownumLimitFunction>},
    {nullptr, SqlFunction::Trim, 1, 3, Kind::Pure, invoke<trim>},
    {nullptr, SqlFunction::Extract, 2, 2, Kind::Pure, invoke<extract>},
    {nullptr, SqlFunction::AddInterval, 3, 3, Kind::Session, invoke<addInterval>}, // a text date takes today's defaults
    {nullptr, SqlFunction::DateIfDate, 2, 2, Kind::Pure, invoke<dateIfDate>},
    {nullptr, SqlFunction::TextOperand, 1, 1, Kind::Pure, invoke<textOperand>},
    {nullptr, SqlFunction::KnownText, 1, 1, Kind::Pure, invoke<knownText>},
    {nullptr, SqlFunction::BinaryArithmetic, 3, 3, Kind::Pure, invoke<binaryArithmetic>},
    {nullptr, SqlFunction::Compare, 2, 2, Kind::Pure, invoke<compare>},
    {nullptr, SqlFunction::SortKey, 1, 1, Kind::Pure, invoke<sortKey>},
    {nullptr, SqlFunction::SortKeyNumber, 1, 1, Kind::Pure, invoke<sortKeyNumber>},
    {nullptr, SqlFunction::ColumnValue, 3, 5, Kind::Session, invoke<columnValue>}, // a date without a year takes today's
    {"TO_CHAR", SqlFunction::ToChar, 1, 3, Kind::Pure, invoke<toChar>},
    {"TO_DATE", SqlFunction::ToDate, 1, 2, Kind::Session, invoke<toDate>}, // a model without a year uses today's
    {"TO_NUMBER", SqlFunction::ToNumber, 1, 2, Kind::Pure, invoke<toNumber>},
    {"SUBSTR", "ora_substr", 2, 3, Kind::Pure, invoke<substr>},
    {"INSTR", "ora_instr", 2, 4, Kind::Pure, invoke<instr>},
    {"LENGTH", "ora_length", 1, 1, Kind::Pure, invoke<length>},
    {"CHR", "ora_chr", 1, 1, Kind::Pure, invoke<chr>},
    {"ASCII", "ora_ascii", 1, 1, Kind::Pure, invoke<ascii>},
    {"UPPER", "ora_upper", 1, 1, Kind::Pure, invoke<upper>},
    {"LOWER", "ora_lower", 1, 1, Kind::Pure, invoke<lower>},
    {"INITCAP", "ora_initcap", 1, 1, Kind::Pure, invoke<initcap>},
    {"LTRIM", "ora_ltrim", 1, 2, Kind::Pure, invoke<ltrim>},
    {"RTRIM", "ora_rtrim", 1, 2, Kind::Pure, invoke<rtrim>},
    {"REPLACE", "ora_replace", 2, 3, Kind::Pure, invoke<replace>},
    {"LPAD", "ora_lpad", 2, 3, Kind::Pure, invoke<lpad>},
    {"RPAD", "ora_rpad", 2, 3, Kind::Pure, invoke<rpad>},
    {"ROUND", "ora_round", 1, 2, Kind::Pure, invoke<roundFunction>},
    {"TRUNC", "ora_trunc", 1, 2, Kind::Pure, invoke<truncFunction>},
    {"MOD", "ora_mod", 2, 2, Kind::Pure, invoke<mod>},
    {"ABS", "ora_abs", 1, 1, Kind::Pure, invoke<absFunction>},
    {"CEIL", "ora_ceil", 1, 1, Kind::Pure, invoke<ceilFunction>},
    {"FLOOR", "ora_floor", 1, 1, Kind::Pure, invoke<floorFunction>},
    {"GREATEST", "ora_greatest", 1, -1, Kind::Pure, invoke<greatest>},
    {"LEAST", "ora_least", 1, -1, Kind::Pure, invoke<least>},
    {"ADD_MONTHS", "ora_add_months", 2, 2, Kind::Session, invoke<addMonths>}, // text dates read with today's defaults
    {"LAST_DAY", "ora_last_day", 1, 1, Kind::Session, invoke<lastDay>},
    {"MONTHS_BETWEEN", "ora_months_between", 2, 2, Kind::Session, invoke<monthsBetween>},
    {"NEXT_DAY", "ora_next_day", 2, 2, Kind::Session, invoke<nextDay>},
    {"CONCAT", SqlFunction::Concat, 2, 2, Kind::Pure, invoke<concat>},
    {"TRANSLATE", "ora_translate", 3, 3, Kind::Pure, invoke<translate>},
    {"SIGN", "ora_sign", 1, 1, Kind::Pure, invoke<sign>},
    {"SQRT", "ora_sqrt", 1, 1, Kind::Pure, invoke<squareRoot>},
    {"POWER", "ora_power", 2, 2, Kind::Pure, invoke<power>},
    {"REMAINDER", "ora_remainder", 2, 2, Kind::Pure, invoke<remainderFunction>},
    {"REGEXP_LIKE", "ora_regexp_like", 2, 3, Kind::Pure, invoke<regexpLike>},
    {"REGEXP_SUBSTR", "ora_regexp_substr", 2, 6, Kind::Pure, invoke<regexpSubstr>},
    {"REGEXP_INSTR", "ora_regexp_instr", 2, 7, Kind::Pure, invoke<regexpInstr>},
    {"REGEXP_REPLACE", "ora_regexp_replace", 2, 6, Kind::Pure, invoke<regexpReplace>},
    {"REGEXP_COUNT", "ora_regexp_count", 2, 4, Kind::Pure, invoke<regexpCount>},
    {"NULLIF", "nullif", 2, 2, Kind::SqliteOwn, nullptr},
    {"COUNT", "count", 1, 1, Kind::Aggregate, nullptr},
    {"SUM", "ora_sum", 1, 1, Kind::Aggregate, invoke<totalStep>, totalFinal<false>, totalValue<false>, invoke<totalInverse>},
    {"AVG", "ora_avg", 1, 1, Kind::Aggregate, invoke<totalStep>, totalFinal<true>, totalValue<true>, invoke<totalInverse>},
    {"MIN", "min", 1, 1, Kind::Aggregate, nullptr},
    {"MAX", "max", 1, 1, Kind::Aggregate, nullptr},
};

// The ConnectionState is freed when SQLite destroys the SYSDATE registration.
void destroyState(void *state) { delete static_cast<ConnectionState *>(state); }

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite's error text is preferred, with the connection's message as the fallback, and
        // sqlite3_free releases the error text in either case.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw core::Failure(QStringLiteral("The embedded database could not be prepared: %1").arg(message));
    }
}

} // namespace

// Returns how many leading rows a ROWNUM condition can keep, where -1 keeps every row. For
// example, '<=' 3.7 keeps 3, '<' 3.5 keeps 3, '=' keeps 1 only for 1, '>=' keeps every row only
// for 1 or less and none otherwise, and '<>' 3 keeps the 2 rows before row 3.
qint64 rownumLimit(double value, const QString &op)
{
    constexpr double unlimited = 9.0e18;
    if (op == QLatin1String("<="))
        return value < 0 ? 0 : value >= unlimited ? -1 : static_cast<qint64>(std::floor(value));
    if (op == QLatin1String("<"))
        return value <= 1 ? 0 : value >= unlimited ? -1 : static_cast<qint64>(std::ceil(value)) - 1;
    if (op == QLatin1String("="))
        return value == 1 ? 1 : 0;
    if (op == QLatin1String(">="))
        return value <= 1 ? -1 : 0;
    if (op == QLatin1String(">"))
        return value < 1 ? -1 : 0;
    // <>: the rows before the one that would get that number.
    if (value < 1 || value != std::trunc(value) || value >= unlimited)
        return -1;
    return static_cast<qint64>(value) - 1;
}

QString oracleText(sqlite3_value *value)
{
    // text() never reads the context, so a Call without one can convert a single value.
    return Call(nullptr, 1, &value).text(0);
}

const OracleBuiltin *findOracleBuiltin(const QString &upperName)
{
    // The map is built once, on the first call, and every entry with an Oracle name is added.
    static const QHash<QString, OracleBuiltin> builtins = [] {
        QHash<QString, OracleBuiltin> map;
        for (const FunctionEntry &entry : Functions) {
            if (entry.oracleName) {
                map.insert(QString::fromLatin1(entry.oracleName),
                           {entry.sqliteName, entry.minArgs, entry.maxArgs, entry.kind == Kind::Aggregate});
            }
        }
        return map;
    }();
    // Lookups are exact, so the caller passes the name already upper-cased.
    const auto it = builtins.constFind(upperName);
    return it == builtins.constEnd() ? nullptr : &*it;
}

void installOracleFunctions(sqlite3 *db, const SessionInfo *info, FunctionSet set)
{
    // One state is shared by every function of this connection; the SYSDATE registration owns it.
    auto *state = new ConnectionState{info, {}};
    for (const FunctionEntry &entry : Functions) {
        // Entries without a callback are never registered here.
        if (!entry.function || (entry.kind == Kind::Sequence && set == FunctionSet::Reading))
            continue;
        const bool owner = qstrcmp(entry.sqliteName, SqlFunction::Sysdate) == 0;
        // A range of counts registers -1, so SQLite accepts any count for those functions.
        const int argumentCount = entry.minArgs == entry.maxArgs ? entry.minArgs : -1;
        const bool pure = entry.kind == Kind::Pure || entry.kind == Kind::Aggregate;
        const int flags = SQLITE_UTF8 | (pure ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0);
        // Aggregates with inverse and value callbacks become window functions, so SUM and AVG also
        // work over moving windows.
        const int rc = entry.kind == Kind::Aggregate
                           ? sqlite3_create_window_function(db, entry.sqliteName, argumentCount, flags, state, entry.function,
                                                            entry.final, entry.value, entry.inverse, nullptr)
                           : sqlite3_create_function_v2(db, entry.sqliteName, argumentCount, flags, state, entry.function,
                                                        nullptr, nullptr, owner ? destroyState : nullptr);
        if (rc != SQLITE_OK) {
            throw core::Failure(QStringLiteral("The SQL function %1 could not be registered: %2")
                              .arg(QLatin1String(entry.sqliteName), QString::fromUtf8(sqlite3_errmsg(db))));
        }
    }
    // Registered after the scalar functions: the aggregates, then the data dictionary functions,
    // then the connection settings.
    installOracleAggregates(db);
    DataDictionary::installFunctions(db);
    // LIKE becomes case-sensitive, so 'a' LIKE 'A' is false.
    exec(db, "PRAGMA case_sensitive_like = ON");
    // With double-quoted strings turned off for DML and DDL, an unknown "name" is an error instead
    // of being taken as a text literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

void installEngineTables(sqlite3 *db)
{
    // Idempotent: the tables are created only when missing, and DUAL gets its single 'X' row only
    // while it is empty, so running this again adds nothing. SYS.SEQ$ keeps the value each
    // sequence returns next and its step.
    exec(db, "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
             "INSERT INTO DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);"
             "CREATE TABLE IF NOT EXISTS \"SYS.SEQ$\" (NAME VARCHAR2(128) PRIMARY KEY, "
             "NEXT_VALUE NUMBER NOT NULL, INCREMENT_BY NUMBER NOT NULL);");
}

} // namespace oracle
