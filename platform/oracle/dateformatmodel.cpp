/*
 * Compiles an Oracle date format model once into a list of Elements, which format and parse then
 * walk. The constructor splits the model into quoted literals, separator runs and keywords found
 * in a table, with each keyword's letter case taken from how it is written. format writes each
 * element from a QDateTime, taking names from a DateLanguage and padding numbers with zeros to
 * their width unless FM fill mode is on. parse reads text with the same elements into optional
 * fields, then builds the date. A Julian day comes first, then a day of year, then year, month and
 * day, with missing fields taken from today. Every bad input throws an OracleError with its
 * ORA-018xx code, and the result is in UTC.
 */
#include "dateformatmodel.h"

#include "oracleerror.h"

#include <optional>

namespace oracle {
namespace {

// Throws an OracleError carrying the given code and text.
[[noreturn]] void fail(int code, const char *text) { throw OracleError(code, QString::fromLatin1(text)); }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Oracle's day of week: Sunday 1 ... Saturday 7.
int oracleDayOfWeek(const QDate &date) { return date.dayOfWeek() % 7 + 1; }

// Matches one of `names` (or of their abbreviations) at `pos`, whole names
// first; returns its index and advances `pos`, or -1.
int matchName(const QString &text, int &pos, const QStringList &names, const QStringList &abbreviations)
{
    // Full names are tried before abbreviations, so "MARCH" is read whole and not as "MAR"
    // followed by "CH". The match ignores case.
    for (const QStringList *list : {&names, &abbreviations}) {
        for (int i = 0; i < list->size(); ++i) {
            const QString &name = list->at(i);
            if (QStringView(text).mid(pos).startsWith(name, Qt::CaseInsensitive)) {
                pos += static_cast<int>(name.size());
                return i;
            }
        }
    }
    return -1;
}

// The RR rule: a two-digit year is put in the century that brings it nearest
// to the current year.
int roundYear(int twoDigits, int currentYear)
{
    // With the current year 2024 (low half), 49 becomes 2049 and 50 becomes 1950. With 2075 (high
    // half), 10 becomes 2110 and 80 becomes 2080.
    const int century = currentYear / 100;
    const bool currentLow = currentYear % 100 < 50;
    if (twoDigits < 50)
        return (currentLow ? century : century + 1) * 100 + twoDigits;
    return (currentLow ? century - 1 : century) * 100 + twoDigits;
}

} // namespace

DateFormatModel::DateFormatModel(const QString &format)
{
    // Pairs a keyword's text with the element kind it yields.
    struct Keyword
    {
        const char *name;
        Kind kind;
    };
    // Longer names first where one is the prefix of another.
    static const Keyword keywords[] = {
        {"SYYYY", Kind::SignedYear4}, {"YYYY", Kind::Year4},       {"YYY", Kind::Year3},
        {"IYYY", Kind::IsoYear4},     {"IYY", Kind::IsoYear3},     {"IY", Kind::IsoYear2},
        {"YY", Kind::Year2},          {"Y", Kind::Year1},          {"RRRR", Kind::RoundYear4},
        {"RR", Kind::RoundYear2},     {"MONTH", Kind::MonthName},  {"MON", Kind::MonthAbbr},
        {"MM", Kind::Month},          {"MI", Kind::Minute},        {"DDD", Kind::DayOfYear},
        {"DD", Kind::Day},            {"DAY", Kind::DayName},      {"DY", Kind::DayAbbr},
        {"D", Kind::DayOfWeek},       {"HH24", Kind::Hour24},      {"HH12", Kind::Hour12},
        {"HH", Kind::Hour12},         {"SSSSS", Kind::SecondsOfDay}, {"SS", Kind::Second},
        {"A.M.", Kind::MeridianDots}, {"P.M.", Kind::MeridianDots}, {"AM", Kind::Meridian},
        {"PM", Kind::Meridian},       {"Q", Kind::Quarter},        {"WW", Kind::Week},
        {"IW", Kind::IsoWeek},        {"I", Kind::IsoYear1},       {"J", Kind::Julian},
        {"FM", Kind::FillMode},
        {"FX", Kind::Exact},
    };

    const int n = static_cast<int>(format.size());
    int pos = 0;
    while (pos < n) {
        const QChar c = format[pos];
        // A double-quoted literal runs to the next quote and is marked quoted, so parse must find
        // it verbatim. An unclosed quote gives ORA-01821.
        if (c == QLatin1Char('"')) {
            const int close = static_cast<int>(format.indexOf(QLatin1Char('"'), pos + 1));
            if (close < 0)
                fail(1821, "date format not recognized");
            m_elements.push_back({Kind::Text, format.mid(pos + 1, close - pos - 1), true});
            pos = close + 1;
            continue;
        }
        // A run of non-alphanumeric characters, stopped by a quote, becomes one unquoted Text
        // element. parse skips any separators where it stands.
        if (!c.isLetterOrNumber()) {
            int end = pos;
            while (end < n && !format[end].isLetterOrNumber() && format[end] != QLatin1Char('"'))
                ++end;
            m_elements.push_back({Kind::Text, format.mid(pos, end - pos)});
            pos = end;
            continue;
        }
        const QStringView rest = QStringView(format).mid(pos);
        const Keyword *found = nullptr;
        for (const Keyword &keyword : keywords) {
            if (rest.startsWith(QLatin1String(keyword.name), Qt::CaseInsensitive)) {
                found = &keyword;
                break;
            }
        }
        // An alphanumeric character that starts no keyword, such as "X", makes the model invalid.
        if (!found)
            fail(1821, "date format not recognized");
        Element element{found->kind, QString()};
        // "mon" writes lower case, "Mon" capitalized and "MON" upper. Only the first two
        // characters of the format are looked at.
        if (rest[0].isLower())
            element.letterCase = LetterCase::Lower;
        else if (rest.size() > 1 && rest[1].isLower())
            element.letterCase = LetterCase::Capitalized;
        m_elements.push_back(element);
        pos += static_cast<int>(qstrlen(found->name));
    }
}

const DateFormatModel &DateFormatModel::defaultModel()
{
    // The session's default model is built on first use and shared afterwards.
    static const DateFormatModel model(QStringLiteral("DD/MM/YYYY HH24:MI:SS"));
    return model;
}

// The digits an unfilled number is padded to; any kind not named here, such as MM, DD or HH24, has
// 2.
int DateFormatModel::width(Kind kind)
{
    switch (kind) {
    case Kind::Year4:
    case Kind::SignedYear4:
    case Kind::RoundYear4:
    case Kind::IsoYear4:
        return 4;
    case Kind::Year3:
    case Kind::IsoYear3:
    case Kind::DayOfYear:
        return 3;
    case Kind::Year1:
    case Kind::IsoYear1:
    case Kind::DayOfWeek:
    case Kind::Quarter:
        return 1;
    case Kind::SecondsOfDay:
        return 5;
    case Kind::Julian:
        return 7;
    default:
        return 2;
    }
}

QString DateFormatModel::cased(const QString &upperText, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Upper:
        return upperText;
    case LetterCase::Lower:
        return upperText.toLower();
    case LetterCase::Capitalized:
        // Capitalized turns "MONDAY" into "Monday".
        return upperText.left(1) + upperText.mid(1).toLower();
    }
    return upperText;
}

QString DateFormatModel::format(const QDateTime &dateTime, const DateLanguage &language) const
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    int isoYear = 0;
    // The ISO week and its year are computed once for IW and the IY forms.
    const int isoWeek = date.weekNumber(&isoYear);
    QString out;
    bool fill = false;
    for (const Element &e : m_elements) {
        int number = 0;
        switch (e.kind) {
        case Kind::Text:
            out += e.text;
            continue;
        case Kind::FillMode:
            // FM toggles, so a second FM turns padding back on for the elements after it.
            fill = !fill;
            continue;
        case Kind::Exact:
            continue;
        case Kind::MonthAbbr:
        case Kind::MonthName:
        case Kind::DayAbbr:
        case Kind::DayName: {
            const bool month = e.kind == Kind::MonthAbbr || e.kind == Kind::MonthName;
            const bool abbreviated = e.kind == Kind::MonthAbbr || e.kind == Kind::DayAbbr;
            const QStringList &names = month ? (abbreviated ? language.monthAbbreviations : language.months)
                                             : (abbreviated ? language.dayAbbreviations : language.days);
            // Months index from January 0; days index from Sunday 0 in Oracle's order.
            QString name = names.at(month ? date.month() - 1 : oracleDayOfWeek(date) - 1);
            // Full names are padded with blanks to the language's width unless fill mode is on;
            // abbreviations are never padded.
            if (!abbreviated && !fill)
                name = name.leftJustified(month ? language.monthWidth : language.dayWidth);
            out += cased(name, e.letterCase);
            continue;
        }
        case Kind::Meridian:
            out += cased(QLatin1String(time.hour() < 12 ? "AM" : "PM"), e.letterCase);
            continue;
        case Kind::MeridianDots:
            out += cased(QLatin1String(time.hour() < 12 ? "A.M." : "P.M."), e.letterCase);
            continue;
        case Kind::SignedYear4:
            // SYYYY writes a blank in the sign position before the year.
            out += QLatin1Char(' ');
            number = date.year();
            break;
        case Kind::Year4:
        case Kind::RoundYear4:
            number = date.year();
            break;
        case Kind::Year3:
            number = date.year() % 1000;
            break;
        case Kind::Year2:
        case Kind::RoundYear2:
            number = date.year() % 100;
            break;
        case Kind::Year1:
            number = date.year() % 10;
            break;
        case Kind::IsoYear4:
            number = isoYear;
            break;
        case Kind::IsoYear3:
            number = isoYear % 1000;
            break;
        case Kind::IsoYear2:
            number = isoYear % 100;
            break;
        case Kind::IsoYear1:
            number = isoYear % 10;
            break;
        case Kind::Month:
            number = date.month();
            break;
        case Kind::Day:
            number = date.day();
            break;
        case Kind::DayOfYear:
            number = date.dayOfYear();
            break;
        case Kind::DayOfWeek:
            number = oracleDayOfWeek(date);
            break;
        case Kind::Hour12:
            // Hour 0 is written as 12 and hour 13 as 1.
            number = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            break;
        case Kind::Hour24:
            number = time.hour();
            break;
        case Kind::Minute:
            number = time.minute();
            break;
        case Kind::Second:
            number = time.second();
            break;
        case Kind::SecondsOfDay:
            number = time.msecsSinceStartOfDay() / 1000;
            break;
        case Kind::Quarter:
            number = (date.month() - 1) / 3 + 1;
            break;
        case Kind::Week:
            // WW counts 7-day blocks from 1 January: days 1 to 7 are week 1 and day 8 begins week
            // 2.
            number = (date.dayOfYear() - 1) / 7 + 1;
            break;
        case Kind::IsoWeek:
            number = isoWeek;
            break;
        case Kind::Julian:
            number = static_cast<int>(date.toJulianDay());
            break;
        }
        const QString digits = QString::number(number);
        // Month 3 becomes "03", and a Julian day is padded to 7 digits; in fill mode the bare "3"
        // is written.
        out += fill ? digits : digits.rightJustified(width(e.kind), QLatin1Char('0'));
    }
    return out;
}

QDateTime DateFormatModel::parse(const QString &text, const QDate &today) const
{
    const int n = static_cast<int>(text.size());
    int pos = 0;
    // Optionals separate a field that was absent from one read as 0, since the absent ones get
    // defaults below.
    std::optional<int> year, month, day, dayOfYear, hour12, hour24, minute, second, secondsOfDay, julian;
    bool pm = false;
    Kind yearKind = Kind::Year4;
    int yearDigits = 0;

    for (const Element &e : m_elements) {
        // Input that ends before the model does is accepted. With the default model, "15/03/2024"
        // gives midnight.
        if (pos >= n)
            break;
        switch (e.kind) {
        case Kind::FillMode:
        case Kind::Exact:
            continue;
        case Kind::Text:
            if (e.quoted) {
                // A quoted literal must match without regard to case; an unquoted separator skips
                // any run of non-alphanumerics, not necessarily the same characters.
                if (!QStringView(text).mid(pos).startsWith(e.text, Qt::CaseInsensitive))
                    fail(1861, "literal does not match format string");
                pos += static_cast<int>(e.text.size());
            } else {
                while (pos < n && !text[pos].isLetterOrNumber())
                    ++pos;
            }
            continue;
        case Kind::MonthAbbr:
        case Kind::MonthName: {
            const DateLanguage &english = DateLanguage::english();
            // Month and day names are always read in English, whatever language format writes them
            // in.
            const int index = matchName(text, pos, english.months, english.monthAbbreviations);
            if (index < 0)
                fail(1843, "not a valid month");
            month = index + 1;
            continue;
        }
        case Kind::DayAbbr:
        case Kind::DayName:
            // A day name is checked and consumed but does not affect the date.
            if (matchName(text, pos, DateLanguage::english().days, DateLanguage::english().dayAbbreviations) < 0)
                fail(1846, "not a valid day of the week");
            continue;
        case Kind::Meridian:
        case Kind::MeridianDots: {
            bool matched = false;
            // The dotted forms are tried first so "A.M." is consumed whole; PM is known by its
            // first letter.
            for (const char *word : {"A.M.", "P.M.", "AM", "PM"}) {
                if (QStringView(text).mid(pos).startsWith(QLatin1String(word), Qt::CaseInsensitive)) {
                    pm = word[0] == 'P';
                    pos += static_cast<int>(qstrlen(word));
                    matched = true;
                    break;
                }
            }
            if (!matched)
                fail(1855, "AM/A.M. or PM/P.M. required");
            continue;
        }
        default:
            break;
        }

        // A number of at most width(kind) digits; separators before it are skipped.
        while (pos < n && !text[pos].isLetterOrNumber())
            ++pos;
        int digits = 0;
        int value = 0;
        // At most width(kind) digits are taken, so YYYY on "20241" reads 2024 and leaves "1" for
        // the next element, while DD on "5/3" stops at the "/" with 5.
        while (pos < n && digits < width(e.kind) && isAsciiDigit(text[pos])) {
            value = value * 10 + (text[pos].unicode() - '0');
            ++pos;
            ++digits;
        }
        // Running out of input after separators ends reading, leaving the field absent; any other
        // non-digit is ORA-01858.
        if (digits == 0) {
            if (pos >= n)
                break;
            fail(1858, "a non-numeric character was found where a numeric was expected");
        }
        switch (e.kind) {
        case Kind::Year4:
        case Kind::SignedYear4:
        case Kind::Year3:
        case Kind::Year2:
        case Kind::Year1:
        case Kind::RoundYear4:
        case Kind::RoundYear2:
            year = value;
            yearKind = e.kind;
            yearDigits = digits;
            break;
        case Kind::Month:
            month = value;
            break;
        case Kind::Day:
            day = value;
            break;
        case Kind::DayOfYear:
            dayOfYear = value;
            break;
        case Kind::Hour12:
            hour12 = value;
            break;
        case Kind::Hour24:
            hour24 = value;
            break;
        case Kind::Minute:
            minute = value;
            break;
        case Kind::Second:
            second = value;
            break;
        case Kind::SecondsOfDay:
            secondsOfDay = value;
            break;
        case Kind::Julian:
            julian = value;
            break;
        default: // D, Q, WW, IW, IYYY: read and not used
            break;
        }
    }
    // Trailing blanks are allowed; anything else left over is ORA-01830.
    while (pos < n && text[pos].isSpace())
        ++pos;
    if (pos < n)
        fail(1830, "date format picture ends before converting entire input string");

    int y = today.year();
    if (year) {
        switch (yearKind) {
        // YY, YYY and Y keep today's leading digits: in 2024, "99" read by YY is 2099, whereas RR
        // gives 1999.
        case Kind::Year2:
            y = today.year() - today.year() % 100 + *year;
            break;
        case Kind::Year3:
            y = today.year() - today.year() % 1000 + *year;
            break;
        case Kind::Year1:
            y = today.year() - today.year() % 10 + *year;
            break;
        case Kind::RoundYear2:
            y = roundYear(*year, today.year());
            break;
        case Kind::RoundYear4:
            // RRRR applies the RR rule only when two digits or fewer were read: "24" becomes 2024
            // and "0024" stays 24.
            y = yearDigits <= 2 ? roundYear(*year, today.year()) : *year;
            break;
        default:
            y = *year;
            break;
        }
    }
    // Only years 1 to 9999 pass.
    if (y < 1 || y > 9999)
        fail(1841, "(full) year must be between -4713 and +9999, and not be 0");

    QDate date;
    // A Julian day takes precedence over a day of year, month or day read alongside it.
    if (julian) {
        if (*julian < 1 || *julian > 5373484)
            fail(1854, "julian date must be between 1 and 5373484");
        date = QDate::fromJulianDay(*julian);
    } else if (dayOfYear) {
        const int daysInYear = QDate::isLeapYear(y) ? 366 : 365;
        if (*dayOfYear < 1 || *dayOfYear > daysInYear)
            fail(1848, "day of year must be between 1 and 365 (366 for leap year)");
        // Day 60 of 2024 is 29 February, since January has 31 days and 2024 is a leap year.
        date = QDate(y, 1, 1).addDays(*dayOfYear - 1);
    } else {
        // The month defaults to today's and the day to 1, so "2024" under YYYY is the first of the
        // current month in 2024.
        const int m = month.value_or(today.month());
        if (m < 1 || m > 12)
            fail(1843, "not a valid month");
        const int d = day.value_or(1);
        if (d < 1 || d > 31)
            fail(1847, "day of month must be between 1 and last day of month");
        // A day that passes the 1 to 31 check can still exceed its month: 31 April gives
        // ORA-01839.
        if (d > QDate(y, m, 1).daysInMonth())
            fail(1839, "date not valid for month specified");
        date = QDate(y, m, d);
    }

    int h = 0;
    int mi = minute.value_or(0);
    int s = second.value_or(0);
    // HH24 takes precedence over HH12. With PM, 12 becomes 12 and 1 becomes 13; with AM or no
    // meridian, 12 becomes 0.
    if (hour24) {
        if (*hour24 > 23)
            fail(1850, "hour must be between 0 and 23");
        h = *hour24;
    } else if (hour12) {
        if (*hour12 < 1 || *hour12 > 12)
            fail(1849, "hour must be between 1 and 12");
        h = *hour12 % 12 + (pm ? 12 : 0);
    }
    if (mi > 59)
        fail(1851, "minutes must be between 0 and 59");
    if (s > 59)
        fail(1852, "seconds must be between 0 and 59");
    // SSSSS replaces hour, minute and second after they are checked: 3661 gives 01:01:01.
    if (secondsOfDay) {
        if (*secondsOfDay > 86399)
            fail(1853, "seconds in day must be between 0 and 86399");
        h = *secondsOfDay / 3600;
        mi = *secondsOfDay / 60 % 60;
        s = *secondsOfDay % 60;
    }
    // The result is built in UTC, with no zone applied to the fields read.
    return QDateTime(date, QTime(h, mi, s), Qt::UTC);
}

} // namespace oracle
