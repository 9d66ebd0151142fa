/*
 * Converts values between the QVariant forms the query layer meets and the representation of each
 * FieldType. textOf, numberOf and dateTimeOf, and the private timeOf and booleanOf, each read one
 * kind of value out of several input forms and return nothing when the input does not fit.
 * convertValue asks metaTypeOf for the target metatype, then picks one of these readers by field
 * type, and convertedValue turns its failure into a thrown Error. Whole numbers beyond 2^53 are
 * kept as qlonglong instead of double, so long codes keep every digit. No state is shared between
 * calls.
 */
#include "valueconversion.h"

#include "dateformat.h"

#include "error.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace db {
namespace {

// Built at each call from the default locale, so a change of the default locale is seen by the
// next conversion; only the grouping separator is switched off, giving 1234567 rather than
// 1,234,567 in the C locale.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Bool and the character types count as numbers here, so numberOf turns true into 1 and booleanOf
// reads any non-zero number, a char included, as true.
bool isNumberType(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Whole numbers beyond this magnitude are not all held exactly by a double.
constexpr qlonglong LargestExactInDouble = qlonglong(1) << 53;

// Strictly beyond: 2^53 itself (9007199254740992) is exact and stays small, while 9007199254740993
// counts as large.
bool isLarge(qlonglong number) { return number > LargestExactInDouble || number < -LargestExactInDouble; }

// Bool is left out, so a Boolean put into a whole-number field goes through numberOf and becomes 0
// or 1.
bool isIntegerType(const QMetaType &type)
{
    return isNumberType(type) && type.id() != QMetaType::Double && type.id() != QMetaType::Float
           && type.id() != QMetaType::Bool;
}

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

// General format with up to 15 significant digits; an exponent is written the
// classic way, "1E20" and "1.5E-7", not "1e+20".
QString generalNumberText(double number)
{
    // Trace for 1e20: Qt writes "1e+20", e is 1, the exponent "+20" loses its sign to "20" and the
    // result is "1E20"; for 1.5e-7 the exponent "-07" marks a negative, is stripped to "07", loses
    // its leading zero and gives "1.5E-7". Text without an exponent is returned unchanged.
    QString text = numberLocale().toString(number, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString exponent = text.mid(e + 1);
    const bool negative = exponent.startsWith(QLatin1Char('-'));
    exponent.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    // At least one digit is kept, so an exponent of "00" becomes "0".
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return text.left(e) + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
}

// Dates as text follow the module's short date format.
QString dateText(const QDate &date) { return date.toString(core::shortDateFormat()); }

// Formats are tried in order and the first valid parse wins; a text with milliseconds matches only
// the last one. Any other type, or a text no format fits, gives nothing.
std::optional<QTime> timeOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        for (const char *format : {"H:mm:ss", "H:mm", "H:mm:ss.zzz"}) {
            const QTime time = QTime::fromString(text, QLatin1String(format));
            if (time.isValid())
                return time;
        }
    }
    return std::nullopt;
}

std::optional<bool> booleanOf(const QVariant &value)
{
    // Any non-zero number is true, so 0.5 converts to true.
    if (isNumberType(value.metaType()))
        return value.toDouble() != 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        // Only these four spellings are read, the words in any case; "yes" or "2" give nothing.
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
            return false;
    }
    return std::nullopt;
}

} // namespace

QString textOf(const QVariant &value)
{
    // Null is checked before the type, so a null number or date also gives the empty text.
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        // A date and time exactly at midnight is written like a plain date, so a Date value and
        // the same day as a DateTime give the same text.
        if (dateTime.time() == QTime(0, 0))
            return dateText(dateTime.date());
        return dateText(dateTime.date()) + QLatin1Char(' ')
            + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
    }
    default:
        // Other types, whole numbers among them, use QVariant's own text, which for a qlonglong is
        // its plain digits with no locale separators.
        return value.toString();
    }
}

std::optional<double> numberOf(const QVariant &value)
{
    // Numbers, Booleans included, pass straight through as double; only QString and QByteArray are
    // parsed, and every other type gives nothing.
    if (isNumberType(value.metaType()))
        return value.toDouble();
    if (!isText(value))
        return std::nullopt;
    const QString text = value.toString().trimmed();
    bool ok = false;
    // The workstation locale is tried first and the C locale second, so a point also works as the
    // decimal separator; a text that only one of them accepts is read by that one.
    double number = QLocale().toDouble(text, &ok);
    if (!ok)
        number = QLocale::c().toDouble(text, &ok);
    // Infinity and NaN are refused even when they parse, so a converted field never holds them.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qlonglong> largeWholeNumber(const QString &text)
{
    bool ok = false;
    // toLongLong fails on anything but an optional sign and digits after trimming, and on values
    // outside the qlonglong range; a number that fits but is no larger than 2^53 is refused too,
    // leaving it to the double path.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || !isLarge(number))
        return std::nullopt;
    return number;
}

std::optional<QDateTime> dateTimeOf(const QVariant &value)
{
    // An invalid date or date and time is not text either, so it falls through to nothing.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid())
        return QDateTime(value.toDate(), QTime(0, 0));
    if (!isText(value))
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // The date-only format is tried first, and a date alone becomes midnight of that day;
    // single-digit days and months parse as well as two-digit ones.
    for (const char *format : {"d/M/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"}) {
        const QDateTime dateTime = QDateTime::fromString(text, QLatin1String(format));
        if (dateTime.isValid())
            return dateTime;
    }
    // ISO form, with optional milliseconds, is the last resort.
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

QMetaType metaTypeOf(FieldType type)
{
    // Checked before the switch, so any type for which holdsText or holdsBytes is true maps to
    // QString or QByteArray whatever its case below.
    if (holdsText(type))
        return QMetaType::fromType<QString>();
    if (holdsBytes(type))
        return QMetaType::fromType<QByteArray>();
    switch (type) {
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
        return QMetaType::fromType<double>();
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::AutoInc:
    case FieldType::Largeint:
        return QMetaType::fromType<qlonglong>();
    case FieldType::Boolean:
        return QMetaType::fromType<bool>();
    case FieldType::Date:
        return QMetaType::fromType<QDate>();
    case FieldType::Time:
        return QMetaType::fromType<QTime>();
    case FieldType::DateTime:
        return QMetaType::fromType<QDateTime>();
    default:
        // An invalid metatype makes convertValue pass the value through unchanged.
        return QMetaType();
    }
}

bool convertValue(FieldType type, const QVariant &value, QVariant *result)
{
    const QMetaType target = metaTypeOf(type);
    // With no target type the value is taken as it is, and the conversion never fails.
    if (!target.isValid()) {
        *result = value;
        return true;
    }
    // A null input is never a failure: it becomes the null of the target metatype, so the value
    // still carries the field's type.
    if (value.isNull()) {
        *result = QVariant(target);
        return true;
    }
    // Rows read from the database mostly arrive as the field's own type
    // already; those are shared as they are. Dates and times still go
    // through their checks below.
    switch (target.id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        if (value.metaType() == target) {
            *result = value;
            return true;
        }
        break;
    default:
        break;
    }
    // Text fields accept any value through textOf, so this branch never fails.
    if (holdsText(type)) {
        *result = textOf(value);
        return true;
    }
    if (holdsBytes(type)) {
        // Bytes take a byte array unchanged or a string encoded as UTF-8; any other type fails.
        if (value.typeId() == QMetaType::QByteArray)
            *result = value;
        else if (value.typeId() == QMetaType::QString)
            *result = value.toString().toUtf8();
        else
            return false;
        return true;
    }
    switch (type) {
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD: {
        // A whole number beyond 2^53 in a Float, Currency or BCD field stays a qlonglong, so an
        // 18-digit code keeps its last digits; smaller ones become double.
        if (isIntegerType(value.metaType()) && isLarge(value.toLongLong())) {
            *result = value.toLongLong();
            return true;
        }
        if (isText(value)) {
            // A text holding such a number is caught before numberOf, which would round it through
            // double.
            if (const auto whole = largeWholeNumber(value.toString())) {
                *result = *whole;
                return true;
            }
        }
        // On every failure *result is left untouched; only the return value reports it.
        const auto number = numberOf(value);
        if (number)
            *result = *number;
        return bool(number);
    }
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::AutoInc:
    case FieldType::Largeint: {
        // Whole-number inputs are kept exactly; any other number or numeric text is rounded to the
        // nearest whole, halves away from zero: "2.5" gives 3 and "-2.5" gives -3.
        if (isIntegerType(value.metaType())) {
            *result = value.toLongLong();
            return true;
        }
        const auto number = numberOf(value);
        if (number)
            *result = qlonglong(std::llround(*number));
        return bool(number);
    }
    case FieldType::Boolean: {
        const auto flag = booleanOf(value);
        if (flag)
            *result = *flag;
        return bool(flag);
    }
    case FieldType::Date: {
        const auto dateTime = dateTimeOf(value);
        if (dateTime)
            *result = dateTime->date();
        return bool(dateTime);
    }
    case FieldType::DateTime: {
        const auto dateTime = dateTimeOf(value);
        if (dateTime)
            *result = *dateTime;
        return bool(dateTime);
    }
    case FieldType::Time: {
        const auto time = timeOf(value);
        if (time)
            *result = *time;
        return bool(time);
    }
    default:
        *result = value;
        return true;
    }
}

QVariant convertedValue(FieldType type, const QVariant &value, const QString &what)
{
    QVariant result;
    // On failure the message carries the input's text from textOf, the type's name and `what`; on
    // success the converted value is returned, a typed null included.
    if (!convertValue(type, value, &result))
        throw Error(QCoreApplication::translate("db", "'%1' não é um valor %2 válido para %3")
                        .arg(textOf(value), fieldTypeName(type), what));
    return result;
}

} // namespace db
