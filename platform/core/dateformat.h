#pragma once

#include <QString>

// The module's own short date format, used for every conversion between dates
// and text inside the module (display, date parameters, label values). It is
// set once at start-up; the host's setting is never touched.
namespace core {

// Qt format string, "dd/MM/yyyy" unless set otherwise.
QString shortDateFormat();
void setShortDateFormat(const QString &qtFormat);

} // namespace core
