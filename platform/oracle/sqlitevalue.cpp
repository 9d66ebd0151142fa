/*
 * Converts values between Qt and SQLite the way an Oracle client would see them. On the read side,
 * columnKind turns a declared column type into a ColumnKind. readValue and describeColumn then
 * present each value by that kind; for Expression columns the SQLite storage class and text
 * subtype decide instead. Numbers cross SQLite in one of three forms (integer, double, marked
 * text), produced by setNumberResult and recognised by storedNumber. On the write side,
 * StoredValue converts a QVariant once into a SQLite storage form, and bind() or setResult() hands
 * it to a statement parameter or a function result, with SQLite copying the bytes.
 */
#include "sqlitevalue.h"

#include "oracleformat.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <sqlite3.h>

namespace oracle {
namespace {

QString declaredTypeName(const char *declaredType)
{
    // Trimmed and upper-cased so the prefix tests in columnKind and the size pattern see
    // "number(10)" and " NUMBER(10)" alike.
    return QString::fromLatin1(declaredType).trimmed().toUpper();
}

QString textOf(sqlite3_value *value)
{
    // The byte count is passed so the text is not cut short at an embedded NUL.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

QByteArray bytesOf(sqlite3_value *value)
{
    return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
}

// A NULL still carries the Qt type of its column's kind, so a caller can tell a NULL number from a
// NULL text; Text, Clob and Expression all give a null QString.
QVariant nullOf(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Number:
        return QVariant(QMetaType::fromType<double>());
    case ColumnKind::Date:
        return QVariant(QMetaType::fromType<QDateTime>());
    case ColumnKind::Blob:
        return QVariant(QMetaType::fromType<QByteArray>());
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

QVariant numberVariant(const OracleNumber &number)
{
    // Tried from the most compact form down: a whole number as qlonglong, then a double, and only
    // a number neither can hold as its exact text, so no digit is lost.
    if (const std::optional<qint64> whole = number.toInteger())
        return qlonglong(*whole);
    if (number.fitsDouble())
        return number.toDouble();
    return number.toText();
}

QVariant numberOrText(sqlite3_value *value)
{
    // A value already stored as a number is used as is; plain text is parsed, so '42' in a NUMBER
    // column reads as a number, while text that does not parse, such as 'abc', comes back
    // unchanged.
    if (const std::optional<OracleNumber> number = storedNumber(value))
        return numberVariant(*number);
    const QString text = textOf(value);
    const std::optional<OracleNumber> number = OracleNumber::parse(text);
    return number ? numberVariant(*number) : QVariant(text);
}

QVariant dateOrText(const QString &text)
{
    const std::optional<QDateTime> date = parseIsoDate(text);
    return date ? QVariant(*date) : QVariant(text);
}

void setSizes(QSqlField &field, const QString &typeName)
{
    const TypeSizes sizes = typeSizes(typeName);
    // No parenthesised size leaves the field's length and precision unset; a scale is set only
    // when written, so "NUMBER(10)" gets length 10 and no precision.
    if (sizes.size == 0)
        return;
    field.setLength(sizes.size);
    if (sizes.hasScale)
        field.setPrecision(sizes.scale);
}

} // namespace

bool isMarkedNumber(sqlite3_value *value)
{
    // At least two bytes: the mark plus one character. A value carrying TextSubtype is never taken
    // for a number, even when it starts with the mark.
    return sqlite3_value_type(value) == SQLITE_TEXT && sqlite3_value_bytes(value) > 1
           && sqlite3_value_text(value)[0] == ExactNumberMark && sqlite3_value_subtype(value) != TextSubtype;
}

std::optional<OracleNumber> storedNumber(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return OracleNumber(static_cast<qint64>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return OracleNumber::fromDouble(sqlite3_value_double(value));
    default:
        if (!isMarkedNumber(value))
            return std::nullopt;
        // Skips the mark byte and parses only what follows it.
        return OracleNumber::parse(QString::fromLatin1(reinterpret_cast<const char *>(sqlite3_value_text(value)) + 1,
                                                       sqlite3_value_bytes(value) - 1));
    }
}

void setNumberResult(sqlite3_context *context, const OracleNumber &number)
{
    // The same order as numberVariant, so every number has exactly one stored form; only the text
    // form gets the mark prefixed, and SQLITE_TRANSIENT is needed because the QByteArray is
    // destroyed at return.
    if (const std::optional<qint64> whole = number.toInteger())
        return sqlite3_result_int64(context, *whole);
    if (number.fitsDouble())
        return sqlite3_result_double(context, number.toDouble());
    const QByteArray text = ExactNumberMark + number.toText().toLatin1();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

TypeSizes typeSizes(const QString &declaredType)
{
    // Matches the first "(size)" or "(size, scale)" group, spaces allowed and scale possibly
    // negative; without a comma part hasScale stays false and scale becomes 0. Compiled once, as a
    // static.
    static const QRegularExpression sizes(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?\\)"));
    const QRegularExpressionMatch match = sizes.match(declaredType);
    TypeSizes result;
    if (match.hasMatch()) {
        result.size = match.captured(1).toInt();
        result.hasScale = match.hasCaptured(2);
        result.scale = match.captured(2).toInt();
    }
    return result;
}

ColumnKind columnKind(const char *declaredType)
{
    // SQLite reports no declared type for a computed column, so it is typed later by its values.
    if (!declaredType)
        return ColumnKind::Expression;
    const QString type = declaredTypeName(declaredType);
    // The order of the tests matters: "LONG RAW" is a Clob because LONG is tested before RAW. The
    // "INT" prefix also covers INTEGER, and any unlisted type, such as VARCHAR2 or CHAR, falls
    // through to Text.
    if (type.startsWith(QLatin1String("CLOB")) || type.startsWith(QLatin1String("NCLOB")) || type.startsWith(QLatin1String("LONG")))
        return ColumnKind::Clob;
    if (type.startsWith(QLatin1String("BLOB")) || type.startsWith(QLatin1String("RAW")))
        return ColumnKind::Blob;
    if (type.startsWith(QLatin1String("DATE")) || type.startsWith(QLatin1String("TIMESTAMP")))
        return ColumnKind::Date;
    if (type.startsWith(QLatin1String("NUMBER")) || type.startsWith(QLatin1String("INTEGER"))
        || type.startsWith(QLatin1String("NUMERIC")) || type.startsWith(QLatin1String("INT"))
        || type.startsWith(QLatin1String("FLOAT")) || type.startsWith(QLatin1String("DECIMAL"))
        || type.startsWith(QLatin1String("REAL")) || type.startsWith(QLatin1String("DOUBLE"))
        || type.startsWith(QLatin1String("BINARY_")))
        return ColumnKind::Number;
    return ColumnKind::Text;
}

bool isNullValue(sqlite3_value *value)
{
    const int type = sqlite3_value_type(value);
    // As in Oracle, an empty text is NULL; a zero-length blob counts as NULL too.
    return type == SQLITE_NULL || ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(value) == 0);
}

QVariant readValue(sqlite3_value *value, ColumnKind kind)
{
    // NULL is handled first, so every kind returns a typed null rather than an empty value.
    if (isNullValue(value))
        return nullOf(kind);
    const int type = sqlite3_value_type(value);
    switch (kind) {
    case ColumnKind::Number:
        // In a Number column, integers and doubles are read directly, text may be a marked or
        // written number, and a blob is handed back as bytes.
        if (type == SQLITE_INTEGER)
            return qlonglong(sqlite3_value_int64(value));
        if (type == SQLITE_FLOAT)
            return sqlite3_value_double(value);
        return type == SQLITE_TEXT ? numberOrText(value) : QVariant(bytesOf(value));
    case ColumnKind::Text:
    case ColumnKind::Clob:
        return textOf(value);
    case ColumnKind::Date:
        // Text that parseIsoDate does not accept stays text rather than becoming an invalid date.
        return dateOrText(textOf(value));
    case ColumnKind::Blob:
        return bytesOf(value);
    case ColumnKind::Expression:
        break;
    }
    // Expression columns follow the storage class. Unmarked text is tried as a date unless it
    // carries TextSubtype, so ISO-looking text from an untyped expression reads as a QDateTime.
    switch (type) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_BLOB:
        return bytesOf(value);
    default:
        if (isMarkedNumber(value))
            return numberOrText(value);
        return sqlite3_value_subtype(value) == TextSubtype ? QVariant(textOf(value)) : dateOrText(textOf(value));
    }
}

QSqlField describeColumn(const QString &name, ColumnKind kind, const char *declaredType, sqlite3_value *current)
{
    QMetaType type;
    int oracleType = OciType::Character;
    // Only a non-NULL value in a current row can retype an Expression column; otherwise it falls
    // through to the text description below. Text counts as a Date exactly when readValue would
    // return a QDateTime for it.
    if (kind == ColumnKind::Expression && current && !isNullValue(current)) {
        switch (sqlite3_value_type(current)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            kind = ColumnKind::Number;
            break;
        case SQLITE_BLOB:
            kind = ColumnKind::Blob;
            break;
        default:
            kind = isMarkedNumber(current)                                              ? ColumnKind::Number
                   : readValue(current, kind).typeId() == QMetaType::QDateTime ? ColumnKind::Date
                                                                                       : ColumnKind::Text;
        }
    }
    // A Number field is always described as double, even though its values may be read as
    // qlonglong or exact text.
    switch (kind) {
    case ColumnKind::Number:
        type = QMetaType::fromType<double>();
        oracleType = OciType::Number;
        break;
    case ColumnKind::Date:
        type = QMetaType::fromType<QDateTime>();
        oracleType = OciType::Date;
        break;
    case ColumnKind::Clob:
        type = QMetaType::fromType<QString>();
        oracleType = OciType::Clob;
        break;
    case ColumnKind::Blob:
        type = QMetaType::fromType<QByteArray>();
        oracleType = OciType::Blob;
        break;
    default:
        type = QMetaType::fromType<QString>();
        oracleType = OciType::Character;
    }
    QSqlField field(name, type);
    field.setSqlType(oracleType);
    // Length and precision come only from a declared type, so Expression columns get none.
    if (declaredType)
        setSizes(field, declaredTypeName(declaredType));
    return field;
}

// The common types are read in place, without the conversion machinery:
// this runs for every value bound.
StoredValue::StoredValue(const QVariant &value)
{
    // Invalid and null variants keep the defaults: type Null, kind Expression.
    if (!value.isValid() || value.isNull())
        return;
    switch (value.metaType().id()) {
    case QMetaType::Int:
        m_kind = ColumnKind::Number;
        m_type = Integer;
        // The type id was just checked, so the payload is read directly instead of through
        // QVariant conversion.
        m_integer = *static_cast<const int *>(value.constData());
        return;
    case QMetaType::LongLong:
        m_kind = ColumnKind::Number;
        m_type = Integer;
        m_integer = *static_cast<const qlonglong *>(value.constData());
        return;
    case QMetaType::Double:
        m_kind = ColumnKind::Number;
        setNumber(*static_cast<const double *>(value.constData()));
        return;
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // The remaining integral types go through toLongLong; a Bool becomes 0 or 1.
        m_kind = value.canConvert<double>() ? ColumnKind::Number : ColumnKind::Expression;
        m_type = Integer;
        m_integer = value.toLongLong();
        return;
    case QMetaType::Float:
        m_kind = value.canConvert<double>() ? ColumnKind::Number : ColumnKind::Expression;
        setNumber(value.toDouble());
        return;
    case QMetaType::QDate:
        m_kind = ColumnKind::Date;
        // An invalid date keeps kind Date but type Null, so it binds as NULL.
        if (value.toDate().isValid()) {
            m_type = Text;
            // A QDate is stored as the start of that day.
            m_bytes = toIsoDateText(value.toDate().startOfDay()).toUtf8();
        }
        return;
    case QMetaType::QDateTime:
        m_kind = ColumnKind::Date;
        if (value.toDateTime().isValid()) {
            m_type = Text;
            m_bytes = toIsoDateText(value.toDateTime()).toUtf8();
        }
        return;
    case QMetaType::QByteArray:
        m_kind = ColumnKind::Blob;
        m_bytes = *static_cast<const QByteArray *>(value.constData());
        // An empty byte array binds as NULL but keeps kind Blob.
        m_type = m_bytes.isEmpty() ? Null : Blob;
        return;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        // An empty string is a NULL, so it gets the Expression kind that StoredValue gives every
        // NULL.
        m_kind = text.isEmpty() ? ColumnKind::Expression : ColumnKind::Text;
        m_bytes = text.toUtf8();
        m_type = m_bytes.isEmpty() ? Null : Text;
        return;
    }
    case QMetaType::QChar:
        m_kind = ColumnKind::Text;
        break;
    default:
        // Other types count as numbers if they convert to double, but they are still stored as the
        // text of toString().
        m_kind = value.canConvert<double>() ? ColumnKind::Number : ColumnKind::Expression;
        break;
    }
    // A conversion that yields no text binds as NULL.
    m_bytes = value.toString().toUtf8();
    m_type = m_bytes.isEmpty() ? Null : Text;
}

// Whole numbers are stored as integers, so that they read back and
// concatenate as Oracle shows them ("5", not "5.0"); others as the double of
// their 15 digits, the one form a NUMBER has.
void StoredValue::setNumber(double number)
{
    // Below 9.0e15, every whole double is an exact integer, because the limit is under 2^53. So
    // 5.0 becomes Integer 5, while 1.0e16, infinities and NaN stay Real, the non-finite ones
    // unrounded.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.0e15) {
        m_type = Integer;
        m_integer = qint64(number);
    } else {
        m_type = Real;
        m_real = std::isfinite(number) ? OracleNumber::fromDouble(number).toDouble() : number;
    }
}

int StoredValue::bind(sqlite3_stmt *statement, int index) const
{
    // One SQLite bind call per stored type; SQLITE_TRANSIENT makes SQLite copy the bytes before
    // returning.
    switch (m_type) {
    case Integer:
        return sqlite3_bind_int64(statement, index, m_integer);
    case Real:
        return sqlite3_bind_double(statement, index, m_real);
    case Text:
        return sqlite3_bind_text64(statement, index, m_bytes.constData(), sqlite3_uint64(m_bytes.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    case Blob:
        return sqlite3_bind_blob64(statement, index, m_bytes.constData(), sqlite3_uint64(m_bytes.size()),
                                   SQLITE_TRANSIENT);
    case Null:
        break;
    }
    return sqlite3_bind_null(statement, index);
}

void StoredValue::setResult(sqlite3_context *context) const
{
    // Mirrors bind() for a user function's result, using the same forms so results compare equal
    // to bound values.
    switch (m_type) {
    case Integer:
        sqlite3_result_int64(context, m_integer);
        return;
    case Real:
        sqlite3_result_double(context, m_real);
        return;
    case Text:
        sqlite3_result_text64(context, m_bytes.constData(), sqlite3_uint64(m_bytes.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        return;
    case Blob:
        sqlite3_result_blob64(context, m_bytes.constData(), sqlite3_uint64(m_bytes.size()), SQLITE_TRANSIENT);
        return;
    case Null:
        break;
    }
    sqlite3_result_null(context);
}

int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // Converts on every call, unlike callers that keep a StoredValue and bind it repeatedly.
    return StoredValue(value).bind(statement, index);
}

void setResult(sqlite3_context *context, const QVariant &value)
{
    StoredValue(value).setResult(context);
}

} // namespace oracle
