/*
 * A decimal type that behaves like Oracle's NUMBER: each value is rounded to the digits NUMBER
 * keeps, overflow raises ORA-01426 and values too small for its range become zero. Values are held
 * in a Decimal. digits() turns a value into its significant digits plus the power of ten of the
 * first one, and text output, double conversion, scaling and sort keys are all built from that
 * pair. Arithmetic results go back through the rounding constructor, so every step is rounded.
 * sortKey and fromSortKey encode a number as bytes whose byte order matches numeric order, and
 * decode those bytes again.
 */
#include "oraclenumber.h"

#include "oracleerror.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace oracle {
namespace {

// Oracle's NUMBER holds values below 1E+126 and down to 1E-130.
constexpr int MaxExponent = 125;
constexpr int MinExponent = -130;
// toText switches to scientific notation when the plain form would be longer than this many
// characters.
constexpr int MaxFixedLength = 64;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The power of ten of the first digit of a scientific text "-d.ddde+XX".
int exponentOf(const std::string &scientific)
{
    const size_t e = scientific.find('e');
    // Reads the signed exponent after 'e', so "1.5e+03" gives 3; a text without 'e' counts as
    // exponent 0.
    return e == std::string::npos ? 0 : std::atoi(scientific.c_str() + e + 1);
}

} // namespace

OracleNumber::OracleNumber(qint64 value) : m_value(static_cast<long long>(value)) {}

// Every value is rounded to the digits Oracle keeps: 20 base-100 digits,
// whose first one holds two decimal digits when the first digit's power of
// ten is odd (.33: 10^-1) and one when it is even (3.3: 10^0).
OracleNumber::OracleNumber(const Decimal &value)
{
    // Zero needs no rounding and keeps the default value.
    if (value.is_zero())
        return;
    if (!boost::multiprecision::isfinite(value))
        throw OracleError(1426, QStringLiteral("numeric overflow"));
    // Rounds to 39 significant digits first. When the leading digit's power of ten is even, the
    // value is rounded again to 38 digits and the exponent is read again, because rounding can
    // carry into a new leading digit (9.99… becomes 10).
    std::string text = value.str(39, std::ios_base::scientific);
    int exponent = exponentOf(text);
    if ((exponent & 1) == 0) {
        text = value.str(38, std::ios_base::scientific);
        exponent = exponentOf(text);
    }
    if (exponent > MaxExponent)
        throw OracleError(1426, QStringLiteral("numeric overflow"));
    // Underflow is not an error: the value stays zero.
    if (exponent < MinExponent)
        return;
    m_value = Decimal(text);
}

// Accepts surrounding blanks, an optional sign, digits with an optional fraction (at least one
// digit in all, so "." or "-" fail) and an optional exponent of 1 to 6 digits. "-.5E+3" parses and
// "1e" does not. Only ASCII is accepted, so the Latin-1 conversion loses nothing. A value outside
// NUMBER's range then overflows or becomes zero in the constructor.
std::optional<OracleNumber> OracleNumber::parse(QStringView text)
{
    text = text.trimmed();
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto sign = [&] {
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
    };
    const auto digits = [&] {
        int count = 0;
        for (; i < n && isAsciiDigit(text[i]); ++i)
            ++count;
        return count;
    };
    sign();
    int mantissaDigits = digits();
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        sign();
        // An exponent of more digits than any NUMBER needs is out of range.
        const int exponentDigits = digits();
        if (exponentDigits == 0 || exponentDigits > 6)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return OracleNumber(Decimal(text.toLatin1().toStdString()));
}

OracleNumber OracleNumber::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw OracleError(1426, QStringLiteral("numeric overflow"));
    char text[32];
    // Keeps 15 significant digits in the shortest general form, so 0.1 becomes exactly .1 rather
    // than the double's binary expansion.
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 15);
    return OracleNumber(Decimal(std::string(text, end.ptr)));
}

int OracleNumber::sign() const { return m_value.sign(); }

bool OracleNumber::isInteger() const { return m_value == boost::multiprecision::trunc(m_value); }

std::optional<qint64> OracleNumber::toInteger() const
{
    // toInteger refuses values outside long long's range and values with a fraction.
    static const Decimal lowest(std::numeric_limits<long long>::min());
    static const Decimal highest(std::numeric_limits<long long>::max());
    if (m_value < lowest || m_value > highest || !isInteger())
        return std::nullopt;
    return m_value.convert_to<long long>();
}

// Fills in the significant digits without sign, point or trailing zeros, plus the power of ten of
// the first digit. For example, -12.50 gives "125" and 1, and zero gives "0" and 0.
void OracleNumber::digits(std::string *digits, int *exponent) const
{
    if (m_value.is_zero()) {
        *digits = "0";
        *exponent = 0;
        return;
    }
    const std::string text = m_value.str(39, std::ios_base::scientific);
    *exponent = exponentOf(text);
    digits->clear();
    for (char c : text) {
        if (c == 'e')
            break;
        if (c >= '0' && c <= '9')
            digits->push_back(c);
    }
    while (digits->size() > 1 && digits->back() == '0')
        digits->pop_back();
}

double OracleNumber::toDouble() const
{
    std::string text;
    int exponent = 0;
    digits(&text, &exponent);
    // Places the digits after the point and adds one to the exponent: "125" with exponent 1
    // becomes ".125e2", which is 12.5.
    text = (sign() < 0 ? "-." : ".") + text + 'e' + std::to_string(exponent + 1);
    return std::strtod(text.c_str(), nullptr);
}

bool OracleNumber::fitsDouble() const
{
    std::string text;
    int exponent = 0;
    digits(&text, &exponent);
    // Up to 15 significant digits convert to a double and back without change.
    return text.size() <= 15;
}

QString OracleNumber::toText() const
{
    if (m_value.is_zero())
        return QStringLiteral("0");
    std::string text;
    int exponent = 0;
    digits(&text, &exponent);
    const int count = static_cast<int>(text.size());
    std::string fixed;
    // With the digits "125", exponent 4 gives "12500", exponent 1 gives "12.5" and exponent -2
    // gives ".0125". No zero is written before the point, as in Oracle.
    if (exponent >= count - 1)
        fixed = text + std::string(size_t(exponent - (count - 1)), '0');
    else if (exponent >= 0)
        fixed = text.substr(0, size_t(exponent + 1)) + '.' + text.substr(size_t(exponent + 1));
    else
        fixed = '.' + std::string(size_t(-exponent - 1), '0') + text;
    // A plain form that is too long becomes one digit, the rest after a point, and a signed
    // exponent of at least two digits, for example 1.25E+70.
    if (fixed.size() > size_t(MaxFixedLength)) {
        fixed = text.substr(0, 1);
        if (count > 1)
            fixed += '.' + text.substr(1);
        char power[8];
        std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        fixed += power;
    }
    return QString::fromLatin1(sign() < 0 ? '-' + fixed : fixed);
}

QString OracleNumber::scaledDigits(int places, bool truncate) const
{
    // Returns the digits of the value rounded or truncated to the given places, written as a whole
    // number without sign or point. 12.345 with 2 places gives "1235", and 1200 with 0 places
    // gives "12" padded back to "1200".
    const OracleNumber whole = scaled(places, truncate);
    if (whole.m_value.is_zero())
        return QStringLiteral("0");
    std::string text;
    int exponent = 0;
    whole.digits(&text, &exponent);
    const int wholeDigits = exponent + places + 1;
    if (wholeDigits > int(text.size()))
        text += std::string(size_t(wholeDigits - int(text.size())), '0');
    return QString::fromLatin1(text);
}

OracleNumber OracleNumber::operator+(const OracleNumber &other) const { return OracleNumber(m_value + other.m_value); }
OracleNumber OracleNumber::operator-(const OracleNumber &other) const { return OracleNumber(m_value - other.m_value); }
OracleNumber OracleNumber::operator*(const OracleNumber &other) const { return OracleNumber(m_value * other.m_value); }

OracleNumber OracleNumber::operator/(const OracleNumber &other) const
{
    if (other.m_value.is_zero())
        throw OracleError(1476, QStringLiteral("divisor is equal to zero"));
    return OracleNumber(m_value / other.m_value);
}

OracleNumber OracleNumber::operator-() const
{
    OracleNumber result = *this;
    result.m_value = -m_value;
    return result;
}

OracleNumber OracleNumber::abs() const { return sign() < 0 ? -*this : *this; }
OracleNumber OracleNumber::floor() const { return OracleNumber(boost::multiprecision::floor(m_value)); }
OracleNumber OracleNumber::ceil() const { return OracleNumber(boost::multiprecision::ceil(m_value)); }

OracleNumber OracleNumber::scaled(int places, bool truncate) const
{
    // Beyond these places no NUMBER has a digit left to round, or any left at all.
    if (places > 2 * (MaxExponent - MinExponent))
        return *this;
    if (places < -(MaxExponent + 1))
        return OracleNumber();
    const Decimal factor("1e" + std::to_string(places));
    const Decimal shifted = boost::multiprecision::abs(m_value) * factor;
    // Rounds the absolute value half up and then restores the sign, so halves round away from
    // zero: -2.5 becomes -3, and 2.345 with 2 places becomes 2.35.
    const Decimal whole = truncate ? boost::multiprecision::trunc(shifted) : boost::multiprecision::floor(shifted + Decimal(0.5));
    return OracleNumber(sign() < 0 ? -whole / factor : whole / factor);
}

OracleNumber OracleNumber::rounded(int places) const { return scaled(places, false); }
OracleNumber OracleNumber::truncated(int places) const { return scaled(places, true); }

OracleNumber OracleNumber::mod(const OracleNumber &divisor) const
{
    // MOD with a zero divisor returns the dividend. The truncated quotient gives the result the
    // dividend's sign: MOD(-7, 3) is -7 - 3 × -2, which is -1.
    if (divisor.m_value.is_zero())
        return *this;
    return OracleNumber(m_value - divisor.m_value * boost::multiprecision::trunc(m_value / divisor.m_value));
}

OracleNumber OracleNumber::remainder(const OracleNumber &divisor) const
{
    if (divisor.m_value.is_zero())
        throw OracleError(1476, QStringLiteral("divisor is equal to zero"));
    // The quotient is rounded to the nearest integer, with ties going to the even one.
    // REMAINDER(7, 2) has quotient 3 and rest 1; the tie with an odd quotient moves the rest to
    // -1. REMAINDER(5, 2) keeps 1.
    const Decimal quotient = boost::multiprecision::trunc(m_value / divisor.m_value);
    Decimal rest = m_value - divisor.m_value * quotient;
    const Decimal twice = boost::multiprecision::abs(rest) * 2;
    const Decimal step = boost::multiprecision::abs(divisor.m_value);
    const bool oddQuotient = boost::multiprecision::trunc(quotient / 2) * 2 != quotient;
    if (twice > step || (twice == step && oddQuotient))
        rest -= rest.sign() < 0 ? -step : step;
    return OracleNumber(rest);
}

OracleNumber OracleNumber::squareRoot() const { return OracleNumber(boost::multiprecision::sqrt(m_value)); }

OracleNumber OracleNumber::power(const OracleNumber &exponent) const
{
    const std::optional<qint64> whole = exponent.toInteger();
    // An integer exponent that fits an int uses integer power; any other exponent uses the general
    // decimal power.
    if (whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
        return OracleNumber(boost::multiprecision::pow(m_value, static_cast<int>(*whole)));
    return OracleNumber(boost::multiprecision::pow(m_value, exponent.m_value));
}

// A class byte (negative, zero, positive), the exponent in two bytes and the
// digits; a negative number has them inverted and ends in 0xFF, so that a
// longer one (further from zero) sorts first.
namespace {
constexpr char NegativeKey = 0x40;
constexpr char ZeroKey = char(0x80);
constexpr char PositiveKey = char(0xC0);
constexpr int ExponentBias = 32768;
} // namespace

QByteArray OracleNumber::sortKey() const
{
    if (m_value.is_zero())
        return QByteArray(1, ZeroKey);
    std::string text;
    int exponent = 0;
    digits(&text, &exponent);
    const bool negative = sign() < 0;
    // The bias keeps the exponent unsigned in two bytes: exponent 1 becomes 32769, which is 0x80
    // 0x01. For negatives, 0xFFFF minus the bias makes larger exponents sort lower.
    unsigned biased = unsigned(exponent + ExponentBias);
    if (negative)
        biased = 0xFFFF - biased;
    QByteArray key;
    key.reserve(int(text.size()) + 4);
    key.append(negative ? NegativeKey : PositiveKey);
    key.append(char(biased >> 8));
    key.append(char(biased & 0xFF));
    for (char digit : text)
        key.append(negative ? char('9' - digit + '0') : digit);
    if (negative)
        key.append(char(0xFF));
    return key;
}

OracleNumber OracleNumber::fromSortKey(const QByteArray &key)
{
    // Keys shorter than four bytes, such as the one-byte zero key, decode as zero.
    if (key.size() < 4)
        return OracleNumber();
    const bool negative = key.at(0) == NegativeKey;
    unsigned biased = (unsigned(uchar(key.at(1))) << 8) | uchar(key.at(2));
    if (negative)
        biased = 0xFFFF - biased;
    std::string text = negative ? "-." : ".";
    for (int i = 3; i < key.size() - (negative ? 1 : 0); ++i)
        text += negative ? char('9' - key.at(i) + '0') : key.at(i);
    // Adds one to the exponent because the digits were placed after the point, the inverse of how
    // sortKey dropped it.
    text += 'e' + std::to_string(int(biased) - ExponentBias + 1);
    return OracleNumber(Decimal(text));
}

} // namespace oracle
