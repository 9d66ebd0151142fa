#pragma once

#include <QString>
#include <QStringView>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <optional>

namespace oracle {

// A value of Oracle's NUMBER: a decimal of up to 40 significant digits, kept
// as Oracle keeps it (20 base-100 digits: 40 decimal digits when the first
// base-100 digit has two, 39 when it has one), from 1E-130 to below 1E+126.
// Arithmetic is decimal: 4.35 * 100 is 435 and 0.1 + 0.2 is 0.3. A result
// beyond the range is ORA-01426; one below it is zero.
class OracleNumber
{
public:
    OracleNumber() = default;
    OracleNumber(qint64 value);

    // Oracle's number syntax: blanks around, optional sign, digits with an
    // optional point, optional exponent. Nothing otherwise.
    static std::optional<OracleNumber> parse(QStringView text);
    // The value to the 15 significant digits a double holds: 0.1 for the
    // double nearest 0.1, and 0.3 for 0.1 + 0.2 added in binary.
    static OracleNumber fromDouble(double value);

    int sign() const;
    bool isInteger() const;
    // The value when it is whole and within 64 bits.
    std::optional<qint64> toInteger() const;
    double toDouble() const;
    // At most 15 significant digits: a double holds the value exactly and
    // fromDouble() gives it back.
    bool fitsDouble() const;

    // The text Oracle makes of a number without a format: no trailing zeros,
    // no zero before the point (".5", "-.25"), every digit; the exponent
    // form ("1.5E+70") only beyond 64 characters.
    QString toText() const;
    // The digits of |value| * 10^places rounded half away from zero (or cut),
    // without leading zeros ("0" for zero).
    QString scaledDigits(int places, bool truncate = false) const;

    OracleNumber operator+(const OracleNumber &other) const;
    OracleNumber operator-(const OracleNumber &other) const;
    OracleNumber operator*(const OracleNumber &other) const;
    // ORA-01476 for a zero divisor.
    OracleNumber operator/(const OracleNumber &other) const;
    OracleNumber operator-() const;
    bool operator==(const OracleNumber &other) const { return m_value == other.m_value; }
    bool operator!=(const OracleNumber &other) const { return m_value != other.m_value; }
    bool operator<(const OracleNumber &other) const { return m_value < other.m_value; }
    bool operator>(const OracleNumber &other) const { return m_value > other.m_value; }

    OracleNumber abs() const;
    OracleNumber floor() const;
    OracleNumber ceil() const;
    // ROUND and TRUNC to `places` digits after the point (before it when
    // negative); ROUND goes half away from zero.
    OracleNumber rounded(int places) const;
    OracleNumber truncated(int places) const;
    // MOD: the sign of the dividend; MOD(x, 0) is x.
    OracleNumber mod(const OracleNumber &divisor) const;
    // REMAINDER: this - divisor * N, N the whole number nearest this / divisor
    // (the even one of two as near). ORA-01476 for a zero divisor.
    OracleNumber remainder(const OracleNumber &divisor) const;
    // Of a value not below zero.
    OracleNumber squareRoot() const;
    // Exact for a whole exponent (as far as the digits go); a value that is
    // not whole needs a base not below zero and a zero base a positive one.
    OracleNumber power(const OracleNumber &exponent) const;

    // Bytes that sort as the numbers do, byte by byte: a value SQLite can
    // order and take the least or greatest of whatever the digits.
    QByteArray sortKey() const;
    static OracleNumber fromSortKey(const QByteArray &key);

private:
    // Fifty digits leave room to round every operation to Oracle's forty.
    using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<50>,
                                                  boost::multiprecision::et_off>;
    explicit OracleNumber(const Decimal &value);
    // The significant digits (trailing zeros dropped) and the power of ten of the first.
    void digits(std::string *digits, int *exponent) const;
    OracleNumber scaled(int places, bool truncate) const;

    Decimal m_value;
};

} // namespace oracle
