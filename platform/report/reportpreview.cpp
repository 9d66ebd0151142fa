/*
 * A maximised dialog that previews a Report in a QPrintPreviewWidget, which asks the report to
 * paint itself on the preview's own printer whenever it needs its pages. A toolbar pages through
 * and zooms the preview, and also prints and saves a PDF. Printing starts from the system print
 * dialog: output to a PDF file is painted straight onto that printer, while a real printer gets a
 * spooler job carrying the chosen copies and page range. Saving asks for a file name, adds a
 * missing extension and shows a message box when the file cannot be written.
 */
#include "reportpreview.h"

#include "filedialogs.h"
#include "messagedialog.h"
#include "report.h"
#include "spooler.h"

#include <QAction>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

// Left empty unless a test sets it; savePdf then falls back to the save-file dialog.
std::function<QString(QWidget *, const QString &)> PreviewWindow::askPdfFileName;

PreviewWindow::PreviewWindow(Report *report, QWidget *parent)
    : QDialog(parent, Qt::Window), m_report(report), m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(report->title);
    setAttribute(Qt::WA_QuitOnClose, false);

    m_view = new QPrintPreviewWidget(m_printer, this);
    m_view->setObjectName(QStringLiteral("PreviewView"));
    // Report::print sets the device's page to the report's paper and orientation, so the preview
    // shows the report's own page size.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) { m_report->print(*printer); });

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each action gets the style's standard icon and is returned so that the print and save
    // actions can be kept in the public members.
    auto action = [&](QStyle::StandardPixmap icon, const QString &text, auto slot) {
        QAction *a = bar->addAction(style()->standardIcon(icon), text);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    action(QStyle::SP_MediaSkipBackward, tr("Primeira"), [this] { m_view->setCurrentPage(1); });
    action(QStyle::SP_MediaSeekBackward, tr("Anterior"), [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    action(QStyle::SP_MediaSeekForward, tr("Próxima"), [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    action(QStyle::SP_MediaSkipForward, tr("Última"), [this] { m_view->setCurrentPage(m_view->pageCount()); });
    bar->addSeparator();
    action(QStyle::SP_TitleBarNormalButton, tr("Página inteira"), [this] { m_view->fitInView(); });
    action(QStyle::SP_ArrowUp, tr("Aumentar"), [this] { m_view->zoomIn(); });
    action(QStyle::SP_ArrowDown, tr("Diminuir"), [this] { m_view->zoomOut(); });
    bar->addSeparator();
    printAction = action(QStyle::SP_FileIcon, tr("Imprimir..."), [this] { printReport(); });
    savePdfAction = action(QStyle::SP_DialogSaveButton, tr("Salvar PDF..."), [this] { savePdf(); });
    bar->addSeparator();
    action(QStyle::SP_DialogCloseButton, tr("Fechar"), [this] { accept(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view);
    setWindowState(Qt::WindowMaximized);
}

PreviewWindow::~PreviewWindow()
{
    delete m_view;   // before the printer it paints on
    delete m_printer;
}

int PreviewWindow::pageCount() const
{
    return m_view->pageCount();
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Fitted after the base show event so that the whole page fits the window at the size it is
    // shown at.
    m_view->fitInView();
}

void PreviewWindow::printReport()
{
    // A printer apart from the preview's, so choices made in the dialog leave the preview
    // unchanged.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->title);
    QPrintDialog dialog(&printer, this);
    widgets::FileDialogs::listByNameOnly(&dialog);
    if (widgets::ShowModal(&dialog) != QDialog::Accepted)
        return;
    // Printing to a file is Qt's own; a printer gets a job of the spooler, whose outcome is known.
    spool::JobOptions options;
    options.copies = printer.copyCount();
    // A range is passed only when the user picked one; e.g. pages 3 to 5 give fromPage 3 and
    // toPage 5, otherwise the option defaults stand.
    if (printer.printRange() == QPrinter::PageRange) {
        options.fromPage = printer.fromPage();
        options.toPage = printer.toPage();
    }
    // print answers a page count, so any count above zero counts as printed.
    const bool printed = printer.outputFormat() == QPrinter::PdfFormat ? m_report->print(printer) > 0
                                                                        : m_report->printOn(printer.printerName(), options);
    if (!printed)
        widgets::MessageDlg(tr("Não foi possível imprimir o relatório na impressora %1.").arg(printer.printerName()),
                   widgets::MsgDlgType::Error, widgets::mbOK);
}

bool PreviewWindow::saveAsPdf(const QString &fileName)
{
    // exportToPdf answers 0 when the file cannot be written, so any positive page count means
    // success.
    if (m_report->exportToPdf(fileName) > 0)
        return true;
    widgets::MessageDlg(tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(fileName)),
               widgets::MsgDlgType::Error, widgets::mbOK);
    return false;
}

void PreviewWindow::savePdf()
{
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(m_report->title + QStringLiteral(".pdf"));
    QString fileName = askPdfFileName ? askPdfFileName(this, suggested)
                                      : widgets::FileDialogs::getSaveFileName(this, tr("Salvar PDF"), suggested,
                                                                     tr("Documentos PDF (*.pdf)"));
    // An empty name means the dialog was cancelled; nothing is written and no message is shown.
    if (fileName.isEmpty())
        return;
    // The check ignores case: "Sales.PDF" is kept as given, while "Sales" becomes "Sales.pdf".
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    saveAsPdf(fileName);
}

} // namespace report
