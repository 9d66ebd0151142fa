/*
 * Prints plain text through a printer's driver. open() starts a painter on a QPrinter, write()
 * only gathers text, and close() lays all of it out into pages and paints them, ending the job, so
 * nothing is painted before close().
 */
#include "printertextchannel.h"

#include "textpagelayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace spool {

PrinterTextChannel::PrinterTextChannel(const QString &printerName, const QString &documentName)
    : m_printerName(printerName), m_documentName(documentName)
{
}

PrinterTextChannel::~PrinterTextChannel()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterTextChannel::open()
{
    // Font metrics need a GUI application, so without one open() refuses at once.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || m_printerName.isEmpty())
        return false;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPrinterName(m_printerName);
    // Refuses unless the printer kept exactly this name and prints through its native driver, so
    // the job goes to no other device or file.
    if (!m_printer->isValid() || m_printer->outputFormat() != QPrinter::NativeFormat
        || m_printer->printerName() != m_printerName)
        return false;
    m_printer->setDocName(m_documentName);
    return m_painter.begin(m_printer.get());
}

bool PrinterTextChannel::write(const QString &text)
{
    if (!m_painter.isActive())
        return false;
    m_text += text;
    return true;
}

bool PrinterTextChannel::close()
{
    if (!m_painter.isActive())
        return false;
    const QFontMetricsF metrics(m_painter.font(), m_printer.get());
    const QRectF page = m_printer->pageRect(QPrinter::DevicePixel);
    // Lines per page are the page height over the line spacing, rounded down: a 6000-pixel page
    // with 100-pixel spacing holds 60 lines.
    const TextPageGeometry geometry{
        page.width(), int(page.height() / metrics.lineSpacing()), 8 * metrics.averageCharWidth(),
        [&metrics](QStringView c) { return metrics.horizontalAdvance(c.toString()); }};
    const QList<TextPage> pages = layoutTextPages(m_text, geometry);
    bool ok = true;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // A failed page break is remembered, but the remaining pages are still drawn.
        if (i > 0 && !m_printer->newPage())
            ok = false;
        for (const PlacedText &piece : pages.at(i))
            m_painter.drawText(QPointF(piece.x, piece.line * metrics.lineSpacing() + metrics.ascent()), piece.text);
    }
    // The painter is ended even after a failed page break; both must succeed for true.
    return m_painter.end() && ok;
}

} // namespace spool
