#include "oracleformat.h"

#include <cmath>
#include <cstdlib>

namespace embeddedoracle {
namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int digitsAt(QStringView text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

// The significant decimal digits of a positive double (15 of them, the precision
// a double carries) and the power of ten of the first one.
void significantDigits(double absValue, QString *digits, int *exponent)
{
    const QString e = QString::number(absValue, 'e', 14); // "d.dddddddddddddde+XX"
    const int ePos = e.indexOf(QLatin1Char('e'));
    *digits = e.left(1) + e.mid(2, ePos - 2);
    *exponent = e.mid(ePos + 1).toInt();
}

// Adds one to a string of decimal digits.
QString incremented(QString digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

double scaled(double value, int places, bool truncate)
{
    // Beyond these places a double has nothing left to round.
    if (value == 0 || !std::isfinite(value) || places > 350)
        return value;
    if (places < -350)
        return 0;
    const QString digits = scaledDecimalDigits(std::fabs(value), places, truncate);
    const double magnitude = QString(digits + QLatin1Char('e') + QString::number(-places)).toDouble();
    return value < 0 ? -magnitude : magnitude;
}

} // namespace

bool isIsoDateText(QStringView text)
{
    if (text.size() != IsoDateLength)
        return false;
    static const char pattern[] = "9999-99-99 99:99:99";
    for (int i = 0; i < IsoDateLength; ++i) {
        const QChar c = text[i];
        if (pattern[i] == '9' ? !isAsciiDigit(c) : c != QLatin1Char(pattern[i]))
            return false;
    }
    return true;
}

std::optional<QDateTime> parseIsoDate(QStringView text)
{
    if (!isIsoDateText(text))
        return std::nullopt;
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QString toIsoDateText(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

QString oracleDateText(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    QString text = QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0)
        text += QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second());
    return text;
}

QString oracleNumberText(qint64 value) { return QString::number(value); }

QString oracleNumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("Nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0)
        return QStringLiteral("0");
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));

    QString digits;
    int exponent = 0;
    significantDigits(std::fabs(value), &digits, &exponent);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int count = static_cast<int>(digits.size());
    QString text;
    if (exponent > 39 || exponent < -39) {
        text = digits.left(1);
        if (count > 1)
            text += QLatin1Char('.') + digits.mid(1);
        text += QString::asprintf("E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent >= count - 1) {
        text = digits + QString(exponent - (count - 1), QLatin1Char('0'));
    } else if (exponent >= 0) {
        text = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    } else {
        text = QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

std::optional<double> parseOracleNumber(QStringView text)
{
    text = text.trimmed();
    const int n = static_cast<int>(text.size());
    int i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        int exponentDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString scaledDecimalDigits(double absValue, int places, bool truncate)
{
    if (absValue == 0)
        return QStringLiteral("0");
    QString digits;
    int exponent = 0;
    significantDigits(absValue, &digits, &exponent);
    // digits[i] stands for 10^(exponent - i); keep those worth at least 10^-places.
    const int keep = exponent + places + 1;
    if (keep <= 0) {
        const bool roundsUp = keep == 0 && !truncate && digits[0] >= QLatin1Char('5');
        return roundsUp ? QStringLiteral("1") : QStringLiteral("0");
    }
    QString result;
    if (keep >= digits.size()) {
        result = digits + QString(keep - digits.size(), QLatin1Char('0'));
    } else {
        result = digits.left(keep);
        if (!truncate && digits[keep] >= QLatin1Char('5'))
            result = incremented(result);
    }
    int leadingZeros = 0;
    while (leadingZeros < result.size() - 1 && result[leadingZeros] == QLatin1Char('0'))
        ++leadingZeros;
    return result.mid(leadingZeros);
}

double roundDecimal(double value, int places) { return scaled(value, places, false); }
double truncateDecimal(double value, int places) { return scaled(value, places, true); }

} // namespace embeddedoracle
