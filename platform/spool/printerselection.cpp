/*
 * Keeps the process-wide printer choice in one function-local static string, which every function
 * here reads or sets.
 */
#include "spooler.h"

namespace spool {
namespace {

QString &selection()
{
    static QString name;
    return name;
}

} // namespace

QString selectedPrinter()
{
    return selection().isEmpty() ? defaultPrinter() : selection();
}

void selectPrinter(const QString &name)
{
    selection() = name;
}

bool selectPrinterContaining(const QString &part)
{
    const QStringList printers = installedPrinters();
    for (const QString &printer : printers) {
        // The first match in the system's listing order wins; an empty `part` is contained in
        // every name, so it picks the first installed printer.
        if (printer.contains(part, Qt::CaseInsensitive)) {
            selectPrinter(printer);
            return true;
        }
    }
    return false;
}

} // namespace spool
