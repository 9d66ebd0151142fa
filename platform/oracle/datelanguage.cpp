/*
 * Builds the month and day name tables for the English, Portuguese and Spanish date languages and
 * maps Oracle's language names onto them. Each table is a function-local static, built once on
 * first use by makeLanguage(). makeLanguage() splits space-separated upper-case lists and records
 * the longest month and day name for padding. named() normalizes the name it is given before a
 * hash lookup, and dayOfWeek() turns a Sunday-first table index into QDate's Monday-first
 * numbering.
 */
#include "datelanguage.h"

#include "oracleerror.h"

#include <QHash>

#include <algorithm>

namespace oracle {
namespace {

// Width in QString units of the longest name, or 0 for an empty list; for the English months it is
// 9 (SEPTEMBER).
int longest(const QStringList &names)
{
    int width = 0;
    for (const QString &name : names)
        width = std::max(width, int(name.size()));
    return width;
}

DateLanguage makeLanguage(const char *months, const char *monthAbbreviations, const char *days,
                          const char *dayAbbreviations)
{
    // Splitting on single spaces keeps hyphenated names such as SEGUNDA-FEIRA whole, but no name
    // in a list can contain a space.
    const auto names = [](const char *list) { return QString::fromUtf8(list).split(QLatin1Char(' ')); };
    DateLanguage language{names(months), names(monthAbbreviations), names(days), names(dayAbbreviations)};
    language.monthWidth = longest(language.months);
    language.dayWidth = longest(language.days);
    return language;
}

const DateLanguage &portuguese();
const DateLanguage &spanish();

} // namespace

const DateLanguage &DateLanguage::english()
{
    static const DateLanguage language = makeLanguage(
        "JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER",
        "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC",
        "SUNDAY MONDAY TUESDAY WEDNESDAY THURSDAY FRIDAY SATURDAY", "SUN MON TUE WED THU FRI SAT");
    return language;
}

namespace {

const DateLanguage &portuguese()
{
    static const DateLanguage language = makeLanguage(
        "JANEIRO FEVEREIRO MARÇO ABRIL MAIO JUNHO JULHO AGOSTO SETEMBRO OUTUBRO NOVEMBRO DEZEMBRO",
        "JAN FEV MAR ABR MAI JUN JUL AGO SET OUT NOV DEZ",
        "DOMINGO SEGUNDA-FEIRA TERÇA-FEIRA QUARTA-FEIRA QUINTA-FEIRA SEXTA-FEIRA SÁBADO",
        "DOM SEG TER QUA QUI SEX SÁB");
    return language;
}

const DateLanguage &spanish()
{
    static const DateLanguage language = makeLanguage(
        "ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE OCTUBRE NOVIEMBRE DICIEMBRE",
        "ENE FEB MAR ABR MAY JUN JUL AGO SEP OCT NOV DIC",
        "DOMINGO LUNES MARTES MIÉRCOLES JUEVES VIERNES SÁBADO", "DOM LUN MAR MIÉ JUE VIE SÁB");
    return language;
}

} // namespace

const DateLanguage *DateLanguage::named(const QString &name)
{
    // Built once on first call; several Oracle names share one table, so AMERICAN and ENGLISH both
    // give the English one.
    static const QHash<QString, const DateLanguage *> languages{
        {QStringLiteral("AMERICAN"), &english()},
        {QStringLiteral("ENGLISH"), &english()},
        {QStringLiteral("BRAZILIAN PORTUGUESE"), &portuguese()},
        {QStringLiteral("PORTUGUESE"), &portuguese()},
        {QStringLiteral("SPANISH"), &spanish()},
        {QStringLiteral("LATIN AMERICAN SPANISH"), &spanish()},
    };
    // simplified() trims the name and collapses inner runs of whitespace, and toUpper() matches
    // the upper-case keys, so "brazilian  portuguese" finds BRAZILIAN PORTUGUESE.
    return languages.value(name.simplified().toUpper(), nullptr);
}

int DateLanguage::dayOfWeek(const QString &name) const
{
    // Only the wanted name needs upper-casing because the tables are stored upper case; "sáb"
    // becomes "SÁB" and matches the Spanish abbreviation.
    const QString wanted = name.trimmed().toUpper();
    for (int i = 0; i < 7; ++i) {
        if (wanted == days.at(i) || wanted == dayAbbreviations.at(i))
            return i == 0 ? 7 : i;
    }
    throw OracleError(1846, QStringLiteral("not a valid day of the week"));
}

} // namespace oracle
