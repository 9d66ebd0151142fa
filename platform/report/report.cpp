/*
 * Lays out and paints banded reports in report units. A Report owns its bands, and each band owns
 * the printables placed on it; the report's font and data set pass to printables as they are
 * created. layout walks the data set's rows and fills pages with a page header, a column header,
 * one detail band per row and a page footer, handing each finished page to a sink. paintPages
 * draws those pages on a paged device, scaled to the device's resolution. The printer, PDF and
 * spooler entry points all lead into print(QPagedPaintDevice&).
 */
#include "report.h"

#include "query.h"
#include "spooler.h"
#include "valueconversion.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// This is the space, in report units, that createLabel and createDataText leave between a new
// printable and the rightmost one already on the band.
constexpr double columnGap = 10;

QTextOption textOption(Qt::Alignment alignment, bool wrap)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// A text printed on one line: its line breaks become spaces.
QString oneLine(QString text)
{
    // "\r\n" is replaced first so that a Windows line break becomes one space rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar brk : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(brk, QLatin1Char(' '));
    return text;
}

} // namespace

// Sizes are set in report units through the pixel size, never below 1, and paintPages scales the
// painter so that units map to the device.
QFont reportFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // Characters the family lacks (emoji, symbols) come from the first of
    // these that has them, where installed, rather than printing as nothing.
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola"),
                      QStringLiteral("Noto Color Emoji")});
    // A point is 1/72 inch: 10 points are 13 report units.
    font.setPixelSize(std::max(1, int(points * unitsPerInch / 72.0)));
    font.setBold(bold);
    return font;
}

// ---- Printables

QString Printable::text(const PageContext &) const
{
    return {};
}

double Printable::heightFor(const PageContext &) const
{
    return height;
}

void Printable::paint(QPainter &, const QRectF &, const PageContext &) const {}

// Fills the background unless the printable is transparent, then draws black text clipped to the
// box, so wrapped text that outgrows the box is cut instead of spilling onto its neighbours.
void Printable::paintText(QPainter &painter, const QRectF &rect, const QString &text, bool wrap) const
{
    if (!transparent)
        painter.fillRect(rect, color);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // A one-line text wider than its box ends in an ellipsis, so that a cut
    // is seen and the text's beginning is printed whatever the alignment.
    const QString shown = wrap ? text : QFontMetricsF(font).elidedText(oneLine(text), Qt::ElideRight, rect.width());
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect, shown, textOption(alignment | Qt::AlignTop, wrap));
    painter.restore();
}

void Label::paint(QPainter &painter, const QRectF &rect, const PageContext &context) const
{
    paintText(painter, rect, text(context), wordWrap);
}

QString DataText::text(const PageContext &context) const
{
    // layout gives row -1 to bands that are not tied to a row (headers and footers), so a data
    // text there prints empty. An unknown field name also prints empty.
    if (!dataSet || context.row < 0)
        return {};
    // Field names are matched without regard to case, as the grids do.
    const QStringList names = dataSet->fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return db::textOf(dataSet->valueAt(context.row, i));
    }
    return {};
}

double DataText::heightFor(const PageContext &context) const
{
    if (!stretch)
        return height;
    const QFontMetricsF metrics(font);
    // A 1e9-high box lets the text wrap at the printable's width with no height limit. The result
    // is rounded up and is never below the set height, so text that wraps to 47.2 units gets 48.
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, width, 1e9), int(alignment) | Qt::TextWordWrap,
                                               text(context));
    return std::max(height, std::ceil(needed.height()));
}

void DataText::paint(QPainter &painter, const QRectF &rect, const PageContext &context) const
{
    paintText(painter, rect, text(context), stretch);
}

void Image::paint(QPainter &painter, const QRectF &rect, const PageContext &) const
{
    if (picture.isNull())
        return;
    if (stretch) {
        painter.drawImage(rect, picture);
        return;
    }
    // Without stretch, the picture is scaled to fit while keeping its proportions and is anchored
    // at the top left: a 200x100 picture in a 50x50 box is drawn at 50x25.
    QSizeF size = picture.size();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(rect.topLeft(), size), picture);
}

QString SysData::text(const PageContext &context) const
{
    if (kind == Kind::PageNumber)
        return QString::number(context.pageNumber);
    // Any kind other than PageNumber prints the date and time at which the layout began.
    return context.printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

void SysData::paint(QPainter &painter, const QRectF &rect, const PageContext &context) const
{
    paintText(painter, rect, text(context), false);
}

void Shape::paint(QPainter &painter, const QRectF &rect, const PageContext &) const
{
    // The height is at least one unit, so a shape of height 0 still prints as a line.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), std::max(1.0, rect.height())), Qt::black);
}

// ---- Bands

Band::Band(Report *report, const QString &name, Type type, double height)
    : height(height), m_report(report), m_name(name), m_type(type)
{
}

double Band::width() const
{
    return std::floor(m_report->printableSize().width());
}

void Band::adopt(std::unique_ptr<Printable> printable)
{
    printable->m_band = this;
    // A default-constructed QFont marks a printable whose font was never set, and such a printable
    // takes the report's font.
    if (printable->font == QFont())
        printable->font = m_report->font;
    m_printables.push_back(std::move(printable));
}

double Band::nextLeft() const
{
    // Starting at minus the gap puts the first printable at 0. If printables end at 40 and 90, the
    // next one starts at 100.
    double rightmost = -columnGap;
    for (const auto &p : m_printables)
        rightmost = std::max(rightmost, p->right());
    return rightmost + columnGap;
}

Label *Band::createLabel(const QString &name)
{
    auto label = std::make_unique<Label>(name);
    label->left = nextLeft();
    label->height = height;
    return add(std::move(label));
}

DataText *Band::createDataText(const QString &name)
{
    auto text = std::make_unique<DataText>(name);
    text->left = nextLeft();
    text->height = height;
    text->dataSet = m_report->dataSet;
    return add(std::move(text));
}

void Band::remove(Printable *printable)
{
    // The printable is destroyed along with its owning pointer, so any pointer the caller still
    // holds to it is no longer valid.
    m_printables.erase(std::remove_if(m_printables.begin(), m_printables.end(),
                                      [printable](const auto &p) { return p.get() == printable; }),
                       m_printables.end());
}

Printable *Band::printable(const QString &name) const
{
    for (const auto &p : m_printables) {
        if (p->name() == name)
            return p.get();
    }
    return nullptr;
}

QRectF Band::placement(const Printable &printable, const PageContext &context) const
{
    double width = printable.width;
    // An auto-sized printable with text is as wide as that text set on one line, rounded up; empty
    // text keeps the set width.
    if (printable.autoSize) {
        const QString text = printable.text(context);
        if (!text.isEmpty())
            width = std::ceil(QFontMetricsF(printable.font).horizontalAdvance(oneLine(text)));
    }
    double left = printable.left;
    // A band-aligned printable ignores its left value. Right alignment puts it flush right,
    // centring halves the spare width, and anything else puts it at 0.
    if (printable.alignToBand) {
        if (printable.alignment & Qt::AlignRight)
            left = this->width() - width;
        else if (printable.alignment & Qt::AlignHCenter)
            left = (this->width() - width) / 2;
        else
            left = 0;
    }
    return QRectF(left, printable.top, width, printable.heightFor(context));
}

double Band::heightFor(const PageContext &context) const
{
    // The band grows to reach the lowest bottom among its enabled printables and never shrinks
    // below its own height.
    double result = height;
    for (const auto &p : m_printables) {
        if (p->enabled)
            result = std::max(result, p->top + p->heightFor(context));
    }
    return result;
}

// ---- Report

Report::Report(QObject *owner) : QObject(owner), font(reportFont(QStringLiteral("Arial"), 10)) {}

Report::~Report() = default;

Band *Report::addBand(const QString &name, Band::Type type, double height)
{
    m_bands.push_back(std::make_unique<Band>(this, name, type, height));
    return m_bands.back().get();
}

Band *Report::band(Band::Type type) const
{
    for (const auto &b : m_bands) {
        if (b->type() == type)
            return b.get();
    }
    return nullptr;
}

Band *Report::bandByName(const QString &name) const
{
    for (const auto &b : m_bands) {
        if (b->name() == name)
            return b.get();
    }
    return nullptr;
}

QSizeF Report::paperSize() const
{
    const QSizeF mm = pageSize.size(QPageSize::Millimeter);
    const QSizeF oriented = m_orientation == QPageLayout::Landscape ? mm.transposed() : mm;
    // Millimetres are converted to report units after landscape orientation swaps width and
    // height.
    return oriented * unitsPerMm;
}

QSizeF Report::printableSize() const
{
    const QSizeF paper = paperSize();
    return QSizeF(paper.width() - (marginsMm.left() + marginsMm.right()) * unitsPerMm,
                  paper.height() - (marginsMm.top() + marginsMm.bottom()) * unitsPerMm);
}

int Report::rowCount() const
{
    // An inactive or forward-only data set gives no rows; rows are later read by index.
    if (!dataSet || !dataSet->isActive() || dataSet->isForwardOnly())
        return 0;
    return dataSet->recordCount();
}

int Report::layout(const std::function<void(const Page &)> &sink)
{
    // Each layout takes one timestamp, so every page of it prints the same time.
    m_printedAt = QDateTime::currentDateTime();
    if (beforePrint)
        beforePrint();

    const QPointF origin(marginsMm.left() * unitsPerMm, marginsMm.top() * unitsPerMm);
    const double bottom = origin.y() + printableSize().height();
    auto enabledBand = [this](Band::Type type) -> Band * {
        Band *b = band(type);
        return b && b->enabled ? b : nullptr;
    };
    Band *header = enabledBand(Band::Type::PageHeader);
    Band *columnHeader = enabledBand(Band::Type::ColumnHeader);
    Band *detail = enabledBand(Band::Type::Detail);
    Band *footer = enabledBand(Band::Type::PageFooter);
    // The footer occupies the last footer-height units above the bottom margin, and detail rows
    // are expected to end above footerTop.
    const double footerTop = footer ? bottom - footer->height : bottom;

    Page page;
    double y = 0;
    bool pageHasRows = false;
    // Appends a band with the page number, the print time and its row, then moves y down by the
    // band's height.
    auto place = [&](const Band *b, double height, int row) {
        PageContext context{page.number, m_printedAt, row};
        page.bands.push_back({b, QRectF(origin.x(), y, b->width(), height), context});
        y += height;
    };
    auto startPage = [&](int number) {
        page = Page();
        page.number = number;
        page.orientation = m_orientation;
        page.size = paperSize();
        y = origin.y();
        pageHasRows = false;
        if (header) {
            if (header->beforePrint)
                header->beforePrint();
            // The page header may grow with its content and is measured with row -1, while the
            // column header keeps its fixed height.
            place(header, header->heightFor({number, m_printedAt, -1}), -1);
        }
        if (columnHeader)
            place(columnHeader, columnHeader->height, -1);
    };
    auto finishPage = [&] {
        if (footer) {
            // The footer is placed at footerTop rather than after the last row, so it always sits
            // at the foot of the page.
            y = footerTop;
            place(footer, footer->height, -1);
        }
        sink(page);
    };

    startPage(1);
    const int rows = detail ? rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const double height = detail->heightFor({page.number, m_printedAt, row});
        // A row that does not fit goes to the next page, unless it would not
        // fit on an empty page either (then it is cut at the footer).
        if (pageHasRows && y + height > footerTop) {
            finishPage();
            startPage(page.number + 1);
        }
        place(detail, height, row);
        pageHasRows = true;
    }
    finishPage();
    // At least one page results, even with no detail band or no rows, and the last page's number
    // is the page count.
    return page.number;
}

int Report::paintPages(QPagedPaintDevice &device, QPainter &painter)
{
    // Report units per inch are mapped to the device's logical dots per inch, separately on each
    // axis.
    const double scale = device.logicalDpiX() / unitsPerInch;
    painter.scale(scale, device.logicalDpiY() / unitsPerInch);
    bool first = true;
    return layout([&](const Page &page) {
        // Every page after the first asks the device for a new sheet; the first page uses the
        // sheet the painter began on.
        if (!first)
            device.newPage();
        first = false;
        for (const PlacedBand &placed : page.bands) {
            const Band &b = *placed.band;
            if (!b.transparent)
                painter.fillRect(placed.rect, b.color);
            if (b.frameTop)
                painter.fillRect(QRectF(placed.rect.left(), placed.rect.top(), placed.rect.width(), 1), Qt::black);
            for (const auto &p : b.printables()) {
                if (!p->enabled)
                    continue;
                // Printable coordinates are relative to the band, so they are shifted by the
                // band's top-left corner.
                QRectF rect = b.placement(*p, placed.context).translated(placed.rect.topLeft());
                // A growing band lets its growing printables fill it.
                rect.setBottom(std::min(rect.bottom(), placed.rect.bottom()));
                p->paint(painter, rect, placed.context);
            }
        }
    });
}

int Report::print(QPagedPaintDevice &device)
{
    // The device gets no margins because the report's own margins are already in the layout's
    // origin.
    device.setPageLayout(QPageLayout(pageSize, m_orientation, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    // If the painter cannot begin on the device, nothing is printed and the result is 0.
    if (!painter.begin(&device))
        return 0;
    const int pages = paintPages(device, painter);
    painter.end();
    return pages;
}

int Report::print(QPrinter &printer)
{
    // Full-page mode puts the painter's origin at the corner of the paper, matching the zero
    // margins.
    printer.setFullPage(true);
    printer.setDocName(title);
    return print(static_cast<QPagedPaintDevice &>(printer));
}

int Report::writePdf(QPdfWriter &writer)
{
    writer.setTitle(title);
    writer.setResolution(600);
    return print(writer);
}

int Report::exportToPdf(const QString &fileName)
{
    QPdfWriter writer(fileName);
    return writePdf(writer);
}

bool Report::printOn(const QString &printerName, const spool::JobOptions &options)
{
    // Through the spooler's own job calls rather than QPrinter, which does not
    // tell whether the spooler took the job.
    if (printerName.isEmpty())
        return false;
    // The PDF is built in memory, and the inner block destroys the writer and the buffer before
    // the bytes are sent.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Zero pages means the painter could not begin, so no job is sent.
        if (writePdf(writer) == 0)
            return false;
    }
    return spool::sendPdfJob(printerName, title, pdf, options);
}

} // namespace report
