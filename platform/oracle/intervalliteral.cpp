/*
 * Parses what follows INTERVAL: the text token, a leading unit with an optional precision, and an
 * optional TO unit. A regular expression built from that unit range checks the text's shape. Each
 * field is then range-checked and added into an IntervalValue: YEAR and MONTH go into months, DAY
 * through SECOND into seconds.
 */
#include "intervalliteral.h"

#include "tokencursor.h"

#include <QRegularExpression>
#include <QStringList>

namespace oracle {
namespace {

// The order matters: it matches readUnit's name list and the indices of secondsOf and limits, and
// the comparisons below accept only forward ranges.
enum Unit { Year, Month, Day, Hour, Minute, Second };

// The unit at the cursor and its optional (precision).
Unit readUnit(TokenCursor &cursor, int *precision)
{
    static const QStringList units = {QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"),
                                      QStringLiteral("HOUR"), QStringLiteral("MINUTE"), QStringLiteral("SECOND")};
    const Token &token = cursor.peek();
    const int unit = token.type == TokenType::Word ? int(units.indexOf(token.text)) : -1;
    if (unit < 0)
        cursor.fail(905, "missing keyword");
    cursor.next();
    if (cursor.acceptSymbol("(")) {
        if (cursor.peek().type != TokenType::Number)
            cursor.fail(1858, "a non-numeric character was found where a numeric was expected");
        // A second unit passes no pointer, so its precision is read and dropped; only the leading
        // field's precision is kept.
        if (precision)
            *precision = cursor.next().text.toInt();
        else
            cursor.next();
        cursor.expectRightParenthesis();
    }
    return Unit(unit);
}

} // namespace

IntervalValue readIntervalLiteral(TokenCursor &cursor)
{
    const QString text = cursor.next().text.trimmed();
    int precision = 2;
    const Unit first = readUnit(cursor, &precision);
    Unit last = first;
    if (cursor.acceptWord("TO")) {
        last = readUnit(cursor, nullptr);
        const bool yearMonth = first == Year && last == Month;
        // Accepted: YEAR TO MONTH, or a day-time unit followed by a later one, e.g. DAY TO SECOND
        // or HOUR TO MINUTE; MONTH TO YEAR or YEAR TO DAY fail.
        const bool dayTime = first >= Day && last > first;
        if (!yearMonth && !dayTime)
            cursor.fail(905, "missing keyword");
    }

    // The fields from `first` to `last`: a space after the days, '-' between
    // years and months, ':' between the others; seconds may have a fraction.
    QString pattern = QStringLiteral("^([+-])?");
    // For DAY TO SECOND this builds ^([+-])?(\d+) (\d+):(\d+):(\d+(?:\.\d*)?)$, with the sign in
    // group 1 and the fields from group 2 on.
    for (int unit = first; unit <= last; ++unit) {
        if (unit > first)
            pattern += unit == Month ? QStringLiteral("-") : unit == Hour ? QStringLiteral(" ") : QStringLiteral(":");
        pattern += unit == Second ? QStringLiteral("(\\d+(?:\\.\\d*)?)") : QStringLiteral("(\\d+)");
    }
    const QRegularExpressionMatch match = QRegularExpression(pattern + QLatin1Char('$')).match(text);
    if (!match.hasMatch())
        cursor.fail(1867, "the interval is invalid");
    // Only the integer part of the leading field counts, so '12.5' SECOND fits precision 2 while
    // '100' DAY does not.
    if (match.captured(2).section(QLatin1Char('.'), 0, 0).size() > precision)
        cursor.fail(1873, "the leading precision of the interval is too small");

    IntervalValue value;
    // The Year and Month slots hold 0 because those units are added to months instead.
    static const double secondsOf[] = {0, 0, 86400, 3600, 60, 1};
    static const double limits[] = {0, 12, 0, 24, 60, 60};
    for (int unit = first; unit <= last; ++unit) {
        const double field = match.captured(2 + unit - first).toDouble();
        // Only trailing fields are bounded; a leading field such as '30' HOUR may exceed its
        // unit's range if it fits the precision.
        if (unit > first && field >= limits[unit]) {
            if (unit == Month)
                cursor.fail(1843, "not a valid month");
            if (unit == Hour)
                cursor.fail(1850, "hour must be between 0 and 23");
            if (unit == Minute)
                cursor.fail(1851, "minutes must be between 0 and 59");
            cursor.fail(1852, "seconds must be between 0 and 59");
        }
        // Worked: '2-6' YEAR TO MONTH gives 30 months; '1 12:30:00' DAY TO SECOND gives 86400 +
        // 43200 + 1800 = 131400 seconds.
        if (unit == Year)
            value.months += static_cast<long long>(field) * 12;
        else if (unit == Month)
            value.months += static_cast<long long>(field);
        else
            value.seconds += field * secondsOf[unit];
    }
    // One sign covers the whole interval: '-1 12:00:00' gives -129600 seconds.
    if (match.captured(1) == QLatin1String("-")) {
        value.months = -value.months;
        value.seconds = -value.seconds;
    }
    return value;
}

} // namespace oracle
