// The banded report's page geometry and output, on rows of the embedded database.

#include "cupstestdaemon.h"
#include "dbfixture.h"
#include "messagedialog.h"
#include "report.h"
#include "reportpreview.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using report::Band;
using report::Page;

namespace {

// A4 portrait inside 10 mm margins: 1046.9 units high; 66 + 20 + 33 units of
// header, titles and footer leave room for 54 rows of 17.
constexpr int RowsPerPage = 54;

// Pages as laid out: the count that layout() returns and each Page it passes to the callback, in
// call order.
struct Layout
{
    int pages = 0;
    std::vector<Page> all;
};

Layout layOut(report::Report &r)
{
    Layout result;
    // The callback pushes a copy of each page, so the Layout stays usable after layout() returns.
    result.pages = r.layout([&](const Page &page) { result.all.push_back(page); });
    return result;
}

// Detail row indices on one page, in placement order; header, titles and footer are skipped.
std::vector<int> detailRows(const Page &page)
{
    std::vector<int> rows;
    for (const report::PlacedBand &placed : page.bands) {
        if (placed.band->type() == Band::Type::Detail)
            rows.push_back(placed.context.row);
    }
    return rows;
}

// Page count and the first page's size in points, as pdfinfo reads the file.
struct PdfInfo
{
    // -1 pages and an empty size mean that pdfinfo failed or took over 30 seconds; a line missing
    // from its output gives 0.
    int pages = -1;
    QSizeF pageSize;
};

PdfInfo pdfInfo(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return {};
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(text);
    // For example, "Pages: 3" and "Page size: 595.28 x 841.89 pts" give 3 and 595.28 x 841.89.
    return {pages.captured(1).toInt(), QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())};
}

// The text of a PDF file as pdftotext reads it, in reading order.
QString pdfText(const QString &file)
{
    QProcess text;
    // "-" as the output file sends the text to stdout; an empty string stands for any failure.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> fixture;
    // Opened by fill() and handed to listing as its dataSet by raw pointer, so it must outlive
    // listing.
    std::unique_ptr<db::Query> rows;
    // Rebuilt in init() for every test, with bands 66, 20, 17 and 33 units high.
    std::unique_ptr<report::Report> listing;
    // One scheduler for the run: the printing layer keeps to the first server it found.
    CupsTestDaemon cups;
    // Receives the raw jobs that the ESCRITORIO queue forwards to its port.
    RawJobListener printer;

    // Creates the table each time, which works because every test gets a new fixture and calls
    // fill at most once. N runs from 1 to count with the same text in each row; a count of 0
    // leaves the table empty.
    void fill(int count, const QString &text = QStringLiteral("linha"))
    {
        fixture->host.exec("CREATE TABLE KORVA.LINHA_TESTE (N NUMBER(6), TEXTO VARCHAR2(4000))");
        for (int i = 1; i <= count; ++i)
            fixture->host.exec("INSERT INTO KORVA.LINHA_TESTE VALUES (:n, :t)", {{"n", i}, {"t", text}});
        // Ordered by N, so detail rows come out in insertion order.
        rows = DbFixture::query({QStringLiteral("SELECT N, TEXTO FROM KORVA.LINHA_TESTE ORDER BY N")});
        rows->open();
        listing->dataSet = rows.get();
    }

    report::DataText *column(const QString &field, double width)
    {
        report::DataText *text = listing->band(Band::Type::Detail)->createDataText(field);
        text->fieldName = field;
        text->width = width;
        text->autoSize = false;
        return text;
    }

private slots:
    void initTestCase()
    {
        // Starts the scheduler once and makes a raw queue that feeds printer the default, so the
        // preview's print dialog targets it.
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        QVERIFY(cups.addRawQueue(QStringLiteral("ESCRITORIO"), printer.port()));
        QVERIFY(cups.setDefault(QStringLiteral("ESCRITORIO")));
    }

    void init()
    {
        fixture = std::make_unique<DbFixture>();
        listing = std::make_unique<report::Report>();
        listing->addBand(QStringLiteral("header"), Band::Type::PageHeader, 66);
        listing->addBand(QStringLiteral("titles"), Band::Type::ColumnHeader, 20);
        listing->addBand(QStringLiteral("detail"), Band::Type::Detail, 17);
        listing->addBand(QStringLiteral("footer"), Band::Type::PageFooter, 33);
    }

    void cleanup()
    {
        // The hooks and the file-name callback are static, and previewPrintsAndSaves fills them
        // with lambdas that capture its locals by reference. They are cleared so no later test
        // calls into those dead locals.
        widgets::MessageSeam::setModalHook({});
        widgets::MessageSeam::setMessageHook({});
        report::PreviewWindow::askPdfFileName = {};
        // listing points at rows, so it goes first, and the fixture goes last.
        listing.reset();
        rows.reset();
        fixture.reset();
    }

    void pagesHoldEveryRowOnceBetweenHeaderAndFooter_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // An empty dataset still lays out one page with header, titles and footer. 54 rows fill
        // one page exactly, 55 spill one row onto a second, and 109 need three.
        QTest::newRow("empty dataset") << 0 << 1;
        QTest::newRow("one row") << 1 << 1;
        QTest::newRow("a full page") << RowsPerPage << 1;
        QTest::newRow("one row more") << RowsPerPage + 1 << 2;
        QTest::newRow("three pages") << 2 * RowsPerPage + 1 << 3;
    }

    void pagesHoldEveryRowOnceBetweenHeaderAndFooter()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        fill(count);
        column(QStringLiteral("N"), 50);
        const Layout laid = layOut(*listing);
        QCOMPARE(laid.pages, pages);
        QCOMPARE(int(laid.all.size()), pages);

        // The 10 mm margins in report units: the header starts 10 mm from the top, and the footer
        // ends 10 mm above the 297 mm foot of an A4 page.
        const double top = 10 * report::unitsPerMm;
        const double bottom = (297 - 10) * report::unitsPerMm;
        int next = 0;
        for (const Page &page : laid.all) {
            // Page numbers count from 1 in layout order: the index plus one.
            QCOMPARE(page.number, &page - &laid.all.front() + 1);
            QVERIFY(page.bands.size() >= 3);
            // Header at the top margin, titles under it, footer at the foot of the page.
            QCOMPARE(page.bands.front().band->type(), Band::Type::PageHeader);
            QCOMPARE(page.bands.front().rect.top(), top);
            QCOMPARE(page.bands[1].band->type(), Band::Type::ColumnHeader);
            QCOMPARE(page.bands[1].rect.top(), top + 66);
            QCOMPARE(page.bands.back().band->type(), Band::Type::PageFooter);
            // Compared within 0.01 because the bottom is a floating-point sum.
            QVERIFY(qAbs(page.bands.back().rect.bottom() - bottom) < 0.01);
            for (const report::PlacedBand &placed : page.bands) {
                if (placed.band->type() == Band::Type::Detail)
                    QVERIFY(placed.rect.bottom() <= page.bands.back().rect.top());
            }
            // Detail rows are 0-based and must run on without gaps or repeats across pages,
            // although N starts at 1.
            for (int row : detailRows(page))
                QCOMPARE(row, next++);
        }
        // Every row was placed exactly once.
        QCOMPARE(next, count);
        // The report read the rows where they are: the cursor stays put.
        QCOMPARE(rows->recNo(), count ? 0 : -1);
    }

    void growingTextMakesItsRowTaller()
    {
        // "palavra " is 8 characters, so 480 characters in all.
        const QString longText = QStringLiteral("palavra ").repeated(60);
        fill(40, longText);
        report::DataText *text = column(QStringLiteral("TEXTO"), 200);
        text->stretch = true;
        const Layout laid = layOut(*listing);
        double rowHeight = 0;
        int placedRows = 0;
        for (const Page &page : laid.all) {
            for (const report::PlacedBand &placed : page.bands) {
                if (placed.band->type() != Band::Type::Detail)
                    continue;
                // Keeps the last detail row's height; every row holds the same text, so any one
                // serves.
                rowHeight = placed.rect.height();
                ++placedRows;
                QVERIFY(placed.rect.bottom() <= page.bands.back().rect.top());
            }
        }
        QCOMPARE(placedRows, 40);
        // 480 characters in 200 units need many lines of 13-unit type.
        QVERIFY2(rowHeight > 5 * 13, qPrintable(QString::number(rowHeight)));
        // 40 / 54 + 1 is 1 in integer arithmetic, so the taller rows must push the 40 rows onto
        // more than one page.
        QVERIFY(laid.pages > 40 / RowsPerPage + 1);
    }

    void newPrintablesStandTenUnitsRightOfTheLast()
    {
        Band *titles = listing->band(Band::Type::ColumnHeader);
        report::Label *first = titles->createLabel(QStringLiteral("a"));
        first->autoSize = false;
        first->width = 100;
        // The first printable in a band starts at 0.
        QCOMPARE(first->left, 0.0);
        report::Label *second = titles->createLabel(QStringLiteral("b"));
        second->width = 50;
        // A is 100 units wide from 0, which puts the next one at 100 + 10.
        QCOMPARE(second->left, 110.0);
        titles->remove(second);
        // After b is removed, the next printable again follows a, the last one left: 110.
        QCOMPARE(titles->createLabel(QStringLiteral("c"))->left, 110.0);
        QCOMPARE(titles->printable(QStringLiteral("b")), nullptr);
    }

    void alignedToTheBandEdge()
    {
        fill(1);
        Band *footer = listing->band(Band::Type::PageFooter);
        auto *page = footer->add(std::make_unique<report::SysData>(QStringLiteral("page"), report::SysData::Kind::PageNumber));
        page->autoSize = false;
        page->width = 46;
        page->alignment = Qt::AlignRight;
        page->alignToBand = true;
        // The band spans the page inside the margins: 718 units across in portrait A4 and 1046 in
        // landscape.
        QCOMPARE(footer->width(), 718.0);
        // Right-aligned to the band edge, left is the band width minus the printable's width: 718
        // - 46 = 672.
        QCOMPARE(footer->placement(*page, {}).left(), 718.0 - 46);
        listing->setOrientation(QPageLayout::Landscape);
        QCOMPARE(footer->width(), 1046.0);
        QCOMPARE(footer->placement(*page, {}).left(), 1046.0 - 46);
        // A context whose first member is 7 prints the page number as "7".
        QCOMPARE(page->text({7, {}, -1}), QStringLiteral("7"));
    }

    void pdfHasTheLaidOutPages()
    {
        // 113 rows: two full pages of 54 rows and 5 rows on a third.
        fill(2 * RowsPerPage + 5);
        column(QStringLiteral("N"), 50);
        column(QStringLiteral("TEXTO"), 300);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
        QVERIFY(listing->exportToPdf(file));
        PdfInfo info = pdfInfo(file);
        QCOMPARE(info.pages, 3);
        // A4 is about 595.3 x 841.9 points; the 1-point tolerance allows for rounding in pdfinfo's
        // output.
        QVERIFY(qAbs(info.pageSize.width() - 595.3) < 1 && qAbs(info.pageSize.height() - 841.9) < 1);

        listing->setOrientation(QPageLayout::Landscape);
        QVERIFY(listing->exportToPdf(file));
        info = pdfInfo(file);
        // Landscape holds fewer rows a page.
        QVERIFY(info.pages > 3);
        QVERIFY(qAbs(info.pageSize.width() - 841.9) < 1 && qAbs(info.pageSize.height() - 595.3) < 1);
    }

    // A data text prints on one line: what does not fit is cut at the end
    // with a mark, whatever the alignment; line breaks print as spaces.
    void oneLineTextsPrintWhatTheyHold_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("alinhamento");
        QTest::addColumn<QStringList>("impressos");
        QTest::addColumn<QStringList>("cortados");
        const QString longo = QStringLiteral("INICIO DE UMA DESCRICAO LONGA DEMAIS PARA A COLUNA FIM");
        // Whatever the alignment, the start is kept and the end is cut: the first words and the
        // mark print, the last word does not.
        QTest::newRow("right-aligned, too long") << longo << int(Qt::AlignRight)
                                                 << QStringList{"INICIO DE", QStringLiteral("\u2026")} << QStringList{"FIM"};
        QTest::newRow("left-aligned, too long") << longo << int(Qt::AlignLeft)
                                                << QStringList{"INICIO DE", QStringLiteral("\u2026")} << QStringList{"FIM"};
        QTest::newRow("fits: no mark") << QStringLiteral("CURTO") << int(Qt::AlignRight) << QStringList{"CURTO"}
                                       << QStringList{QStringLiteral("\u2026")};
        QTest::newRow("line breaks") << QStringLiteral("UM\nDOIS\r\nTRES") << int(Qt::AlignLeft)
                                     << QStringList{"UM DOIS TRES"} << QStringList{};
    }

    void oneLineTextsPrintWhatTheyHold()
    {
        QFETCH(QString, texto);
        QFETCH(int, alinhamento);
        QFETCH(QStringList, impressos);
        QFETCH(QStringList, cortados);
        fill(1, texto);
        // One row in one 200-unit column, with the row's alignment.
        column(QStringLiteral("TEXTO"), 200)->alignment = Qt::Alignment(alinhamento);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
        QVERIFY(listing->exportToPdf(file));
        // simplified() folds pdftotext's line breaks and runs of spaces into single spaces before
        // searching.
        const QString lido = pdfText(file).simplified();
        for (const QString &parte : impressos)
            QVERIFY2(lido.contains(parte), qPrintable(parte + QStringLiteral(" not in: ") + lido));
        for (const QString &parte : cortados)
            QVERIFY2(!lido.contains(parte), qPrintable(parte + QStringLiteral(" in: ") + lido));
    }

    // A character the report's font lacks (an emoji) is drawn from an
    // installed font that has it (Symbola, from the install script),
    // embedded beside the report's own.
    void missingCharactersComeFromAFontThatHasThem()
    {
        fill(1, QStringLiteral("CAIXA \U0001F4E6 FR\u00C1GIL"));
        column(QStringLiteral("TEXTO"), 300);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
        QVERIFY(listing->exportToPdf(file));
        QProcess fontes;
        fontes.start(QStringLiteral("pdffonts"), {file});
        // pdffonts lists the fonts used in the file, and Symbola must be among them.
        QVERIFY(fontes.waitForFinished(30000) && fontes.exitCode() == 0);
        const QString lista = QString::fromUtf8(fontes.readAllStandardOutput());
        QVERIFY2(lista.contains(QLatin1String("Symbola")), qPrintable(lista));
        // The accented word after the emoji must still come out as text.
        QVERIFY(pdfText(file).contains(QStringLiteral("FR\u00C1GIL")));
    }

    void pdfThatCannotBeWrittenFails()
    {
        fill(1);
        // A folder that does not exist makes the export return false.
        QVERIFY(!listing->exportToPdf(QStringLiteral("/nonexistent-folder/listagem.pdf")));
    }

    // The preview pages through the report and prints on the printer the user
    // picks; a job the spooler refuses is reported, and so is a PDF that
    // cannot be written.
    void previewPrintsAndSaves()
    {
        // 108 rows make exactly two pages.
        fill(2 * RowsPerPage);
        column(QStringLiteral("TEXTO"), 300);
        listing->title = QStringLiteral("Listagem de teste");
        QStringList messages;
        // Collects every message text and answers OK, so no dialog waits for a user.
        widgets::MessageSeam::setMessageHook([&](const QString &text, widgets::MsgDlgType, widgets::MsgDlgButtons) {
            messages << text;
            return int(widgets::mrOk);
        });
        int copies = 1;
        // Accepts only the print dialog, with the copy count the test has set; any other modal
        // dialog is rejected.
        widgets::MessageSeam::setModalHook([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            print->printer()->setCopyCount(copies);
            return int(QDialog::Accepted);
        });
        QTemporaryDir dir;
        QString pdfName = dir.filePath(QStringLiteral("visualizacao"));
        // Returns the test's name only when the suggestion ends with the title plus ".pdf", so the
        // suggested name is checked as well; otherwise it returns an empty name.
        report::PreviewWindow::askPdfFileName = [&](QWidget *, const QString &suggested) {
            return suggested.endsWith(QLatin1String("Listagem de teste.pdf")) ? pdfName : QString();
        };

        report::PreviewWindow preview(listing.get());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.windowState() & Qt::WindowMaximized);
        QCOMPARE(preview.pageCount(), 2);

        preview.printAction->trigger();
        // The spooler hands the job to printer raw: a PDF of over 1000 bytes, with no message
        // shown.
        QVERIFY(printer.waitForJobs(1));
        QVERIFY(printer.jobs().constFirst().startsWith("%PDF"));
        QVERIFY(printer.jobs().constFirst().size() > 1000);
        QVERIFY(messages.isEmpty());

        // The copies chosen in the dialog go with the job.
        copies = 2;
        preview.printAction->trigger();
        QVERIFY(printer.waitForJobs(2));
        const QByteArray twice = printer.jobs().at(1);
        // Two copies arrive as one job that holds the PDF twice.
        QCOMPARE(twice.count("%PDF-"), 2);
        // Reset so later prints go out once.
        copies = 1;

        // A queue that refuses jobs makes the print fail. Acceptance is restored right away so the
        // queue takes later jobs; the failure message is checked afterwards.
        QVERIFY(cups.setAcceptingJobs(QStringLiteral("ESCRITORIO"), false));
        preview.printAction->trigger();
        QVERIFY(cups.setAcceptingJobs(QStringLiteral("ESCRITORIO"), true));
        QCOMPARE(messages, QStringList{QStringLiteral("Não foi possível imprimir o relatório na impressora ESCRITORIO.")});

        // The name the user typed gets its extension.
        preview.savePdfAction->trigger();
        // pdfName has no extension, so the saved file is pdfName plus ".pdf", with two pages.
        QCOMPARE(pdfInfo(pdfName + QStringLiteral(".pdf")).pages, 2);
        pdfName = QStringLiteral("/nonexistent-folder/listagem.pdf");
        preview.savePdfAction->trigger();
        // Only the failed save adds a message, the second after the refused print.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), QStringLiteral("Não foi possível gravar o arquivo /nonexistent-folder/listagem.pdf."));
    }

    void beforePrintRunsOncePerReportAndHeaderHandlerPerPage()
    {
        // 109 rows: three pages.
        fill(RowsPerPage * 2 + 1);
        int reports = 0;
        int headers = 0;
        listing->beforePrint = [&] { ++reports; };
        listing->band(Band::Type::PageHeader)->beforePrint = [&] { ++headers; };
        QCOMPARE(layOut(*listing).pages, 3);
        QCOMPARE(reports, 1);
        // The page-header handler runs once per page, the report handler once for the whole
        // layout.
        QCOMPARE(headers, 3);
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
