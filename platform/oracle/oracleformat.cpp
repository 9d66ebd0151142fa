/*
 * Reads and writes the engine's date texts. ISO text is checked character by character against a
 * fixed pattern and then built into a UTC QDateTime. The other function writes the DD/MM/YYYY form
 * that is used when Oracle shows a date without a format.
 */
#include "oracleformat.h"

namespace oracle {
namespace {

// Only ASCII 0-9 count, unlike QChar::isDigit, which also accepts other Unicode digits.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The digits must already have been checked; for the text "0712", from 1 with count 2 gives 71.
int digitsAt(QStringView text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

} // namespace

bool isIsoDateText(QStringView text)
{
    if (text.size() != IsoDateLength)
        return false;
    // '9' stands for any ASCII digit, and every other character of the pattern must match exactly.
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
    // Well-formed text can still name no real day or time, such as month 13, February 30 or hour
    // 24, and then gives nullopt.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

QString toIsoDateText(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Years below 1000 are zero-padded to four digits, so the text keeps its fixed length and its
    // sort order.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

QString oracleDateText(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", d.day(), d.month(), d.year(), t.hour(), t.minute(),
                             t.second());
}

} // namespace oracle
