#pragma once

#include "nlsparameters.h"
#include "oraclenumber.h"

#include <QString>

namespace oracle {

// An Oracle number format model for TO_CHAR and TO_NUMBER: digits 9 and 0,
// group separator ',' or G, decimal point '.' or D, FM, a leading or trailing
// S, a trailing MI, the currency L in front or at the end. Without S or MI the
// text has one position for the sign in front: TO_CHAR(7, '09') is " 07".
// G, D and L give the characters of `nls`; L takes ten places, padded on the
// left unless FM is on.
class NumberFormatModel
{
public:
    // Throws OracleError ORA-01481 for a model it does not know.
    explicit NumberFormatModel(const QString &format, const NlsParameters &nls = {});

    // A value too wide for the model gives '#' over the whole width, as Oracle does.
    QString format(const OracleNumber &value) const;
    // Throws OracleError ORA-01722 when the text does not fit the model.
    OracleNumber parse(const QString &text) const;

private:
    enum class Sign { Blank, LeadingS, TrailingS, TrailingMinus };

    QString m_integerPattern;   // '9', '0' and ',' left of the point
    int m_integerDigits = 0;
    int m_fractionDigits = 0;
    QString m_fractionPattern;  // '9' and '0' right of the point
    bool m_hasPoint = false;
    bool m_fill = false;
    Sign m_sign = Sign::Blank;
    QChar m_group = QLatin1Char(',');
    QChar m_decimal = QLatin1Char('.');
    enum class Currency { None, Leading, Trailing } m_currencyPlace = Currency::None;
    QString m_currency;
};

} // namespace oracle
