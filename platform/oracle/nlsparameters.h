#pragma once

#include "datelanguage.h"

#include <QString>

namespace oracle {

// The characters and names the format elements give: the session's (Oracle's
// defaults for AMERICAN_AMERICA: decimal point '.', group separator ',',
// currency '$', English names), or those of TO_CHAR's third argument.
struct NlsParameters
{
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(',');
    QString currency = QStringLiteral("$");
    const DateLanguage *language = &DateLanguage::english();

    // Reads "NLS_NUMERIC_CHARACTERS = ',.' NLS_CURRENCY = 'R$'
    // NLS_DATE_LANGUAGE = PORTUGUESE" (NLS_ISO_CURRENCY is accepted); what is
    // not given keeps the session's value. Throws OracleError ORA-12702 for
    // anything else.
    static NlsParameters parse(const QString &text);
};

} // namespace oracle
