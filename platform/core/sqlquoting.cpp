/*
 * Quotes text for SQL by wrapping it in a quote character and doubling each such character inside
 * it.
 */
#include "sqlquoting.h"

namespace {

QString enclosed(const QString &text, QChar quote)
{
    QString doubled = text;
    // For example, it's with a single quote becomes 'it''s'.
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

} // namespace

namespace core {

QString sqlStringLiteral(const QString &text) { return enclosed(text, QLatin1Char('\'')); }

QString sqlQuotedName(const QString &name) { return enclosed(name, QLatin1Char('"')); }

} // namespace core
