// The spooler functions on CUPS: destinations come from cupsGetDests2 (sorted by
// name, as CUPS lists them) and a raw job is one document of type
// application/vnd.cups-raw. The server is the one CUPS clients use
// (CUPS_SERVER, client.conf, else the local scheduler).
#include "spooler.h"

#include <cups/cups.h>

namespace spool {
namespace {

// The destinations of the default server; freed with the object.
class Destinations
{
public:
    Destinations() : m_count(cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests)) {}
    ~Destinations() { cupsFreeDests(m_count, m_dests); }
    Destinations(const Destinations &) = delete;
    Destinations &operator=(const Destinations &) = delete;

    // Printers only: an instance ("name/instance") is a set of options, not a printer.
    template<typename Visit>
    void forEachPrinter(Visit visit) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (!m_dests[i].instance)
                visit(m_dests[i]);
        }
    }

private:
    cups_dest_t *m_dests = nullptr;
    int m_count = 0;
};

} // namespace

QStringList installedPrinters()
{
    QStringList names;
    Destinations().forEachPrinter([&](const cups_dest_t &dest) { names << QString::fromUtf8(dest.name); });
    return names;
}

QString defaultPrinter()
{
    QString name;
    Destinations().forEachPrinter([&](const cups_dest_t &dest) {
        if (dest.is_default)
            name = QString::fromUtf8(dest.name);
    });
    return name;
}

namespace {

bool sendJob(const QString &printer, const QString &documentName, const QByteArray &data, const char *format,
             const JobOptions &options = {})
{
    const QByteArray name = printer.toUtf8();
    const QByteArray title = documentName.toUtf8();
    cups_option_t *jobOptions = nullptr;
    int optionCount = 0;
    if (options.copies > 1)
        optionCount = cupsAddOption("copies", QByteArray::number(options.copies).constData(), optionCount, &jobOptions);
    if (options.fromPage > 0 && options.toPage >= options.fromPage)
        optionCount = cupsAddOption("page-ranges", QByteArray::number(options.fromPage).append('-').append(QByteArray::number(options.toPage)).constData(),
                                    optionCount, &jobOptions);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), optionCount, jobOptions);
    cupsFreeOptions(optionCount, jobOptions);
    if (job == 0)
        return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), format, 1)
        != HTTP_STATUS_CONTINUE) {
        // A job without a document would wait for one: withdraw it.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return false;
    }
    const bool written = data.isEmpty()
                         || cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), size_t(data.size()))
                                == HTTP_STATUS_CONTINUE;
    // Every successful-ok status (below the redirection codes) means the job was taken.
    const bool finished =
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (written && finished)
        return true;
    // A job reported as failed must not print later, in part or whole.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
    return false;
}

} // namespace

bool sendRawJob(const QString &printer, const QString &documentName, const QByteArray &data)
{
    return sendJob(printer, documentName, data, CUPS_FORMAT_RAW);
}

bool sendPdfJob(const QString &printer, const QString &documentName, const QByteArray &pdf, const JobOptions &options)
{
    return sendJob(printer, documentName, pdf, CUPS_FORMAT_PDF, options);
}

} // namespace spool
