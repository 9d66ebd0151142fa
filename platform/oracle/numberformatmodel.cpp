/*
 * Compiles an Oracle number format model such as 'FM9,999.99' or 'S999D99L' once, then formats and
 * parses numbers with it. The constructor splits the model into an integer pattern of digits and
 * group marks, a fraction pattern, and the fill, sign and currency settings. format lays digits
 * into those patterns and then places sign and currency, and parse checks text against the same
 * digit counts. G and D take their characters from the NlsParameters, while ',' and '.' stand for
 * themselves.
 */
#include "numberformatmodel.h"

#include "oracleerror.h"
#include "oracleformat.h"

#include <cmath>

namespace oracle {
namespace {

[[noreturn]] void invalidModel() { throw OracleError(1481, QStringLiteral("invalid number format model")); }
[[noreturn]] void invalidNumber() { throw OracleError(1722, QStringLiteral("invalid number")); }

// The places the currency element L takes (the longest currency symbol).
constexpr int CurrencyWidth = 10;

} // namespace

NumberFormatModel::NumberFormatModel(const QString &format, const NlsParameters &nls)
    : m_currency(nls.currency)
{
    const QString f = format.toUpper();
    const int n = static_cast<int>(f.size());
    int pos = 0;
    // FM, S and a leading L are recognised only in that order at the start.
    if (f.startsWith(QLatin1String("FM"))) {
        m_fill = true;
        pos = 2;
    }
    if (pos < n && f[pos] == QLatin1Char('S')) {
        m_sign = Sign::LeadingS;
        ++pos;
    }
    if (pos < n && f[pos] == QLatin1Char('L')) {
        m_currencyPlace = Currency::Leading;
        ++pos;
    }
    for (; pos < n; ++pos) {
        const QChar c = f[pos];
        if (c == QLatin1Char('9') || c == QLatin1Char('0')) {
            if (m_hasPoint) {
                m_fractionPattern += c;
            } else {
                m_integerPattern += c;
                ++m_integerDigits;
            }
        } else if (c == QLatin1Char(',') || c == QLatin1Char('G')) {
            // A group mark needs a digit before it and may not follow the point; it is stored as
            // ',' in the pattern whichever character it was.
            if (m_hasPoint || m_integerDigits == 0)
                invalidModel();
            m_integerPattern += QLatin1Char(',');
            m_group = c == QLatin1Char('G') ? nls.group : c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('D')) {
            if (m_hasPoint)
                invalidModel();
            m_hasPoint = true;
            m_decimal = c == QLatin1Char('D') ? nls.decimal : c;
        } else if (c == QLatin1Char('L') && m_currencyPlace == Currency::None &&
                   m_integerDigits + m_fractionPattern.size() > 0) {
            // A trailing L needs at least one digit before it and no leading L.
            m_currencyPlace = Currency::Trailing;
        } else if (c == QLatin1Char('S') && pos == n - 1 && m_sign == Sign::Blank) {
            m_sign = Sign::TrailingS;
        } else if (QStringView(f).mid(pos) == QLatin1String("MI") && m_sign == Sign::Blank) {
            // MI ends the model; anything after it is not read.
            m_sign = Sign::TrailingMinus;
            break;
        } else {
            invalidModel();
        }
    }
    m_fractionDigits = static_cast<int>(m_fractionPattern.size());
    if (m_integerDigits == 0 && m_fractionDigits == 0)
        invalidModel();
}

QString NumberFormatModel::format(const OracleNumber &value) const
{
    // Worked: '9,999.99' gives 5 + 1 + 2 + 1 = 9 places, the extra one for the sign; a value with
    // too many integer digits comes out as nine '#'.
    const int width = static_cast<int>(m_integerPattern.size()) + (m_hasPoint ? 1 : 0) + m_fractionDigits + 1 +
                      (m_currencyPlace == Currency::None ? 0 : CurrencyWidth);
    const QString scaled = value.scaledDigits(m_fractionDigits);
    // A negative value whose scaled digits are just '0' prints without a minus.
    const bool negative = value.sign() < 0 && scaled != QLatin1String("0");
    // With 2 fraction digits and digits '123450', the integer part is '1234' and the fraction
    // '50'. A lone '0' integer part is cleared, so 0.5 in '99.99' prints no integer digit.
    QString integerDigits = scaled.size() > m_fractionDigits ? scaled.left(scaled.size() - m_fractionDigits) : QString();
    const QString fractionDigits = scaled.right(m_fractionDigits).rightJustified(m_fractionDigits, QLatin1Char('0'));
    if (integerDigits == QLatin1String("0"))
        integerDigits.clear();
    if (integerDigits.size() > m_integerDigits)
        return QString(width, QLatin1Char('#'));

    // Digit positions from `firstPrinted` on show a digit; a 0 in the model
    // forces digits from there on, and a zero value still shows one "0" when
    // the model has no decimals.
    int firstZero = m_integerDigits;
    {
        int digitIndex = 0;
        for (const QChar c : m_integerPattern) {
            if (c == QLatin1Char(','))
                continue;
            if (c == QLatin1Char('0')) {
                firstZero = digitIndex;
                break;
            }
            ++digitIndex;
        }
    }
    // For 12 in '9,999' the first printed position is 2, giving '   12'; a '0' in the model moves
    // it left, so '0999' prints 12 as '0012'.
    int firstPrinted = std::min(m_integerDigits - static_cast<int>(integerDigits.size()), firstZero);
    // A zero value with no decimals would print no digit, so the last place is forced: 0 in '999'
    // gives '  0'.
    if (firstPrinted == m_integerDigits && m_fractionDigits == 0 && m_integerDigits > 0)
        firstPrinted = m_integerDigits - 1;

    QString body;
    int digitIndex = 0;
    for (const QChar c : m_integerPattern) {
        if (c == QLatin1Char(',')) {
            // A group mark shows only after a printed digit; before that it is a blank.
            body += digitIndex > firstPrinted ? m_group : QLatin1Char(' ');
            continue;
        }
        if (digitIndex >= firstPrinted) {
            const int fromRight = m_integerDigits - 1 - digitIndex;
            body += fromRight < integerDigits.size() ? integerDigits[integerDigits.size() - 1 - fromRight]
                                                     : QLatin1Char('0');
        } else {
            body += QLatin1Char(' ');
        }
        ++digitIndex;
    }
    if (m_hasPoint) {
        int shown = m_fractionDigits;
        if (m_fill) {
            // Fill mode drops trailing zero decimals only under a 9, so 1.5 prints as '1.5' with
            // FM9.99 and as '1.50' with FM9.90.
            while (shown > 0 && m_fractionPattern[shown - 1] == QLatin1Char('9') &&
                   fractionDigits[shown - 1] == QLatin1Char('0'))
                --shown;
        }
        body += m_decimal + fractionDigits.left(shown);
    }
    const QString currency = m_fill ? m_currency : m_currency.rightJustified(CurrencyWidth);
    if (m_currencyPlace == Currency::Leading)
        body = currency + body;
    else if (m_currencyPlace == Currency::Trailing)
        body += currency;

    QString result;
    switch (m_sign) {
    case Sign::Blank:
    case Sign::LeadingS: {
        // The sign goes just before the first non-blank, next to the digits or a leading currency;
        // the blank added at the front keeps room for it.
        result = QLatin1Char(' ') + body;
        int first = 1;
        while (first < result.size() && result[first] == QLatin1Char(' '))
            ++first;
        if (negative)
            result[first - 1] = QLatin1Char('-');
        else if (m_sign == Sign::LeadingS)
            result[first - 1] = QLatin1Char('+');
        break;
    }
    case Sign::TrailingS:
        result = body + (negative ? QLatin1Char('-') : QLatin1Char('+'));
        break;
    case Sign::TrailingMinus:
        result = body + (negative ? QLatin1Char('-') : QLatin1Char(' '));
        break;
    }
    return m_fill ? result.trimmed() : result;
}

OracleNumber NumberFormatModel::parse(const QString &text) const
{
    QString t = text;
    if (m_currencyPlace != Currency::None)
        t.remove(m_currency);
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    } else if (t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('+'))) {
        // A leading sign is taken for any model, a trailing one only when the model ends in S or
        // MI.
        if (m_sign != Sign::TrailingS && m_sign != Sign::TrailingMinus)
            invalidNumber();
        negative = t.endsWith(QLatin1Char('-'));
        t.chop(1);
    }
    // Only ',' is removed and only '.' counts as the point, whatever characters G and D stand for.
    t.remove(QLatin1Char(','));
    const int point = static_cast<int>(t.indexOf(QLatin1Char('.')));
    const int integerCount = point < 0 ? static_cast<int>(t.size()) : point;
    const int fractionCount = point < 0 ? 0 : static_cast<int>(t.size()) - point - 1;
    // Digit counts are checked against the model: '1234' against '999.99' fails with ORA-01722.
    if (t.isEmpty() || integerCount > m_integerDigits || fractionCount > m_fractionDigits)
        invalidNumber();
    for (const QChar c : t) {
        if (c != QLatin1Char('.') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            invalidNumber();
    }
    const std::optional<OracleNumber> value = OracleNumber::parse(t);
    if (!value)
        invalidNumber();
    return negative ? -*value : *value;
}

} // namespace oracle
