/*
 * Reads TO_CHAR's NLS parameter string as a run of NAME = value pairs into an NlsParameters that
 * starts from its defaults. Each pass skips blanks, reads a name of letters, digits and
 * underscores, and requires '='. It then takes a quoted value up to the next quote, or a bare
 * value up to the next blank.
 */
#include "nlsparameters.h"

#include "oracleerror.h"

namespace oracle {
namespace {

// Longest currency symbol Oracle takes.
constexpr int MaxCurrencyLength = 10;

[[noreturn]] void invalidParameters()
{
    throw OracleError(12702, QStringLiteral("invalid NLS parameter string used in SQL function"));
}

} // namespace

NlsParameters NlsParameters::parse(const QString &text)
{
    NlsParameters result;
    const int n = int(text.size());
    int pos = 0;
    const auto skipBlanks = [&] {
        while (pos < n && text[pos].isSpace())
            ++pos;
    };
    while (true) {
        skipBlanks();
        if (pos >= n)
            break;
        int end = pos;
        while (end < n && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('_')))
            ++end;
        // Names are case-insensitive, and a repeated name overrides the earlier one; an empty
        // string leaves every default.
        const QString name = text.mid(pos, end - pos).toUpper();
        pos = end;
        skipBlanks();
        if (pos >= n || text[pos] != QLatin1Char('='))
            invalidParameters();
        ++pos;
        skipBlanks();
        QString value;
        if (pos < n && text[pos] == QLatin1Char('\'')) {
            // A quote cannot appear inside a value, and an unclosed quote is an error.
            const int close = int(text.indexOf(QLatin1Char('\''), pos + 1));
            if (close < 0)
                invalidParameters();
            value = text.mid(pos + 1, close - pos - 1);
            pos = close + 1;
        } else {
            end = pos;
            while (end < n && !text[end].isSpace())
                ++end;
            value = text.mid(pos, end - pos);
            pos = end;
        }

        if (name == QLatin1String("NLS_NUMERIC_CHARACTERS")) {
            // Exactly two different non-digits: ',.' gives decimal ',' and group '.'.
            if (value.size() != 2 || value[0] == value[1] || value[0].isDigit() || value[1].isDigit())
                invalidParameters();
            result.decimal = value[0];
            result.group = value[1];
        } else if (name == QLatin1String("NLS_CURRENCY")) {
            if (value.size() > MaxCurrencyLength)
                invalidParameters();
            result.currency = value;
        } else if (name == QLatin1String("NLS_DATE_LANGUAGE")) {
            // An unknown language name gives null and fails.
            result.language = DateLanguage::named(value);
            if (!result.language)
                invalidParameters();
        } else if (name != QLatin1String("NLS_ISO_CURRENCY")) {
            invalidParameters();
        }
    }
    return result;
}

} // namespace oracle
