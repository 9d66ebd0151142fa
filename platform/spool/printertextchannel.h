#pragma once

#include "textchannel.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace spool {

// A printer's text device: plain text printed through the printer's driver in
// its default font, laid out as layoutTextPages() describes. Opening starts a
// job on the printer, closing prints the text and ends the job. What reaches
// the printer is what its driver makes of the pages, not the text's bytes.
//
// Needs a QGuiApplication (fonts); without one, or without the printer, open()
// fails.
class PrinterTextChannel : public TextChannel
{
public:
    PrinterTextChannel(const QString &printerName, const QString &documentName);
    ~PrinterTextChannel() override;

    bool open() override;
    bool write(const QString &text) override;   // kept until close()
    bool close() override;

private:
    QString m_printerName;
    QString m_documentName;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_text;
};

} // namespace spool
