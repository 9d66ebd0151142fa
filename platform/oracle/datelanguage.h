#pragma once

#include <QString>
#include <QStringList>

namespace oracle {

// The names of months and days in one of Oracle's date languages
// (NLS_DATE_LANGUAGE), upper case: the session's is English.
struct DateLanguage
{
    QStringList months;             // January first
    QStringList monthAbbreviations;
    QStringList days;               // Sunday first, as Oracle's D element counts them
    QStringList dayAbbreviations;
    int monthWidth = 0;             // MONTH and DAY are padded to the longest name unless FM is on
    int dayWidth = 0;

    static const DateLanguage &english();
    // By Oracle's name (AMERICAN, ENGLISH, BRAZILIAN PORTUGUESE, PORTUGUESE,
    // SPANISH, LATIN AMERICAN SPANISH), in any letter case; nullptr for
    // another.
    static const DateLanguage *named(const QString &name);

    // The day of the week a name (whole or abbreviated, any letter case) is:
    // 1 Monday ... 7 Sunday, as QDate counts them. Throws OracleError
    // ORA-01846 for no day's name.
    int dayOfWeek(const QString &name) const;
};

} // namespace oracle
