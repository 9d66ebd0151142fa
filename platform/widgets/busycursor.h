#pragma once

#include <QApplication>
#include <QCursor>

namespace widgets {

// Shows the hourglass while it lives; the previous cursor comes back when it
// goes, also when the work in between fails.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace widgets
