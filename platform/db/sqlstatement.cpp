#include "sqlstatement.h"

namespace db {
namespace {

// The characters Qt SQL accepts in a placeholder name, so that the names found
// here are the ones the driver binds.
bool isNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

} // namespace

StatementScan scanStatement(const QString &text)
{
    StatementScan scan;
    const int n = text.size();
    int i = 0;
    auto at = [&](int k) { return k < n ? text.at(k) : QChar(); };
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote inside a literal closes and reopens it, which
            // this loop handles as two adjacent literals.
            const int end = text.indexOf(c, i + 1);
            i = end < 0 ? n : end + 1;
            scan.hasCode = true;
        } else if (c == QLatin1Char(':')) {
            scan.hasCode = true;
            if (at(i + 1) == QLatin1Char(':')) {
                i += 2;
            } else {
                int end = i + 1;
                while (end < n && isNameChar(text.at(end)))
                    ++end;
                if (end > i + 1)
                    scan.parameters << text.mid(i + 1, end - i - 1);
                i = end > i + 1 ? end : i + 1;
            }
        } else {
            if (!c.isSpace())
                scan.hasCode = true;
            ++i;
        }
    }
    return scan;
}

} // namespace db
