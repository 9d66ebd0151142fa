#include "dateformat.h"

namespace {
QString &current()
{
    static QString format = QStringLiteral("dd/MM/yyyy");
    return format;
}
} // namespace

namespace ShortDateFormat {
QString get() { return current(); }
void set(const QString &qtFormat) { current() = qtFormat; }
} // namespace ShortDateFormat
