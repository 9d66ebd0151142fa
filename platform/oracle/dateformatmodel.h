#pragma once

#include "datelanguage.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace oracle {

// An Oracle date format model ("DD/MM/YYYY HH24:MI:SS", "FMDay, DD \"de\" Month")
// as TO_CHAR and TO_DATE read it. Elements: YYYY SYYYY YYY YY Y RRRR RR, MM MON
// MONTH, DD DDD D DY DAY, HH HH12 HH24 MI SS SSSSS, AM PM A.M. P.M., Q WW, IW
// and IYYY IYY IY I (ISO week and its year), J, FM FX, "quoted text" and
// punctuation. Names are in the date language given (read in English); the
// letter case of MON, MONTH, DY, DAY and AM follows the element as written
// (MON, Mon, mon).
class DateFormatModel
{
public:
    // Throws OracleError ORA-01821 for an element it does not know.
    explicit DateFormatModel(const QString &format);

    // The model TO_DATE uses without one: "DD/MM/YYYY HH24:MI:SS"; the time may
    // be left out of the text.
    static const DateFormatModel &defaultModel();

    QString format(const QDateTime &dateTime, const DateLanguage &language = DateLanguage::english()) const;

    // Reads `text` as Oracle does: punctuation in the model matches any run of
    // punctuation, numbers may have fewer digits, the text may end early. Parts
    // the model leaves out default to the year and month of `today`, day 1,
    // midnight. Throws OracleError (ORA-01830, ORA-01843, ORA-01847, ...).
    QDateTime parse(const QString &text, const QDate &today) const;

private:
    enum class Kind {
        Text, FillMode, Exact, Year4, SignedYear4, Year3, Year2, Year1, RoundYear4, RoundYear2,
        Month, MonthAbbr, MonthName, Day, DayOfYear, DayOfWeek, DayAbbr, DayName,
        Hour12, Hour24, Minute, Second, SecondsOfDay, Meridian, MeridianDots, Quarter,
        Week, IsoWeek, IsoYear4, IsoYear3, IsoYear2, IsoYear1, Julian
    };
    enum class LetterCase { Upper, Capitalized, Lower };
    struct Element
    {
        Kind kind;
        QString text;          // Text: the literal; quoted text must match exactly
        bool quoted = false;
        LetterCase letterCase = LetterCase::Upper;
    };

    static int width(Kind kind);
    static QString cased(const QString &upperText, LetterCase letterCase);

    std::vector<Element> m_elements;
};

} // namespace oracle
