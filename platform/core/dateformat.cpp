/*
 * Keeps the module-wide short date format in one function-local static that both the getter and
 * the setter share.
 */
#include "dateformat.h"

namespace {
QString &current()
{
    static QString format = QStringLiteral("dd/MM/yyyy");
    return format;
}
} // namespace

namespace core {
QString shortDateFormat() { return current(); }
void setShortDateFormat(const QString &qtFormat) { current() = qtFormat; }
} // namespace core
