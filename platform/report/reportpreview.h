#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QPrintPreviewWidget;
class QPrinter;

namespace report {

class Report;

// The preview of a report: opens maximised with the whole page in view, pages
// through the report, prints it on a printer the user picks and saves it as PDF.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewWindow(Report *report, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    QPrintPreviewWidget *view() const { return m_view; }
    int pageCount() const;

    // Writes the report as PDF; shows what went wrong when it cannot.
    bool saveAsPdf(const QString &fileName);

    QAction *printAction;
    QAction *savePdfAction;

    // Asks for the PDF file name; a test may answer instead of the dialog.
    static std::function<QString(QWidget *parent, const QString &suggested)> askPdfFileName;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void printReport();
    void savePdf();

    Report *m_report;
    QPrinter *m_printer;
    QPrintPreviewWidget *m_view;
};

} // namespace report
