#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The system's print spooler and the printer selected in this process.
//
// The selection is process-wide: the raw job route and the printer text device
// (PrinterTextChannel) both print to selectedPrinter(), so a printer chosen for
// a raw job stays in force for later text output.
namespace spool {

// Printers installed in the system, in the order the system lists them.
QStringList installedPrinters();

// The system's default printer; empty when none is set.
QString defaultPrinter();

// The printer this process prints to: the one selected last, else the
// system's default (empty when there is neither).
QString selectedPrinter();

// Selects a printer for the rest of the process; an empty name goes back to
// following the system's default.
void selectPrinter(const QString &name);

// Selects the first installed printer whose name contains `part`, ignoring
// letter case. Returns false, leaving the selection as it was, when none does.
bool selectPrinterContaining(const QString &part);

// Sends `data` as one raw job (the printer receives the bytes untouched by any
// driver) named `documentName`. True once the spooler has taken the whole job;
// false when it could not be created, started, written or finished (no
// spooler to reach, an unknown printer, a queue that refuses jobs), the job
// being withdrawn then.
bool sendRawJob(const QString &printer, const QString &documentName, const QByteArray &data);

// What the user chose in a print dialog for a document job.
struct JobOptions
{
    int copies = 1;
    int fromPage = 0;   // 0: every page
    int toPage = 0;
};

// Sends a PDF document as one job, for the printer's driver to print; the
// outcome as for sendRawJob().
bool sendPdfJob(const QString &printer, const QString &documentName, const QByteArray &pdf,
                const JobOptions &options = {});

} // namespace spool
