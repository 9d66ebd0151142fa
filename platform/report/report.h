#pragma once

#include "spooler.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace db {
class Query;
}


// A small banded report: a page header, a column header, one detail band per
// row of a query and a page footer, each holding printables (texts, data
// texts, images, system data, lines). Positions and sizes are report units of
// 1/96 inch measured from the band's top-left corner; the printable area
// starts at the page margins. The report reads the rows of the query it is
// given in place (it keeps no copy) and never moves the query's cursor.
namespace report {

inline constexpr double unitsPerInch = 96.0;
inline constexpr double unitsPerMm = unitsPerInch / 25.4;

// A font of `points` in report units: the pixel size the report draws with.
QFont reportFont(const QString &family, double points, bool bold = false);

class Band;
class Report;

struct PageContext
{
    int pageNumber = 1;
    QDateTime printedAt;
    int row = -1;   // the dataset row of a detail band, -1 elsewhere
};

class Printable
{
public:
    explicit Printable(const QString &name) : m_name(name) {}
    virtual ~Printable() = default;
    Printable(const Printable &) = delete;
    Printable &operator=(const Printable &) = delete;

    QString name() const { return m_name; }
    Band *band() const { return m_band; }

    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool enabled = true;
    // Horizontal alignment of the content; with alignToBand the printable
    // itself stands at the band's left or right edge (or centre).
    Qt::Alignment alignment = Qt::AlignLeft;
    bool alignToBand = false;
    // With autoSize a text printable is as wide as its text.
    bool autoSize = true;
    bool transparent = true;
    QColor color = Qt::white;   // background when not transparent
    QFont font;
    int tag = 0;

    double right() const { return left + width; }

    // The text printed for `context` (empty for pictures and lines).
    virtual QString text(const PageContext &context) const;
    // The height needed for `context`; more than `height` only for a
    // printable that grows with its text.
    virtual double heightFor(const PageContext &context) const;
    virtual void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const;

protected:
    void paintText(QPainter &painter, const QRectF &rect, const QString &text, bool wrap) const;

private:
    friend class Band;
    QString m_name;
    Band *m_band = nullptr;
};

class Label : public Printable
{
public:
    using Printable::Printable;
    QString caption;
    bool wordWrap = false;
    QString text(const PageContext &) const override { return caption; }
    void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const override;
};

// The value of one field of the report's dataset, as the query layer writes it as text.
class DataText : public Printable
{
public:
    using Printable::Printable;
    QPointer<db::Query> dataSet;
    QString fieldName;
    // Wraps its text and makes its band grow to show all of it.
    bool stretch = false;
    QString text(const PageContext &context) const override;
    double heightFor(const PageContext &context) const override;
    void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const override;
};

class Image : public Printable
{
public:
    using Printable::Printable;
    QImage picture;
    bool stretch = true;   // fills its rectangle; otherwise kept in proportion
    void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const override;
};

class SysData : public Printable
{
public:
    enum class Kind { DateTime, PageNumber };
    SysData(const QString &name, Kind kind) : Printable(name), kind(kind) {}
    Kind kind;
    QString text(const PageContext &context) const override;
    void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const override;
};

// A horizontal line across the printable's width, `height` thick.
class Shape : public Printable
{
public:
    using Printable::Printable;
    void paint(QPainter &painter, const QRectF &rect, const PageContext &context) const override;
};

class Band
{
public:
    enum class Type { PageHeader, ColumnHeader, Detail, PageFooter };

    Band(Report *report, const QString &name, Type type, double height);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    QString name() const { return m_name; }
    Type type() const { return m_type; }
    Report *report() const { return m_report; }

    double height;
    bool enabled = true;
    bool transparent = true;
    QColor color = Qt::white;
    bool frameTop = false;   // a line along the band's top edge
    std::function<void()> beforePrint;

    // The printable width: the page's width inside its margins.
    double width() const;

    // Adds a printable made elsewhere; the band owns it.
    template <class T> T *add(std::unique_ptr<T> printable)
    {
        T *raw = printable.get();
        adopt(std::move(printable));
        return raw;
    }
    // The same, placed at `left`, `top` with the given size.
    template <class T> T *add(std::unique_ptr<T> printable, double left, double top, double width, double height)
    {
        printable->left = left;
        printable->top = top;
        printable->width = width;
        printable->height = height;
        return add(std::move(printable));
    }
    // A new printable placed 10 units right of the rightmost right edge of the
    // printables already in the band (at the left edge in an empty band).
    Label *createLabel(const QString &name);
    DataText *createDataText(const QString &name);
    void remove(Printable *printable);

    const std::vector<std::unique_ptr<Printable>> &printables() const { return m_printables; }
    Printable *printable(const QString &name) const;

    // Where `printable` stands in a band of this width (alignment to the band applied).
    QRectF placement(const Printable &printable, const PageContext &context) const;
    double heightFor(const PageContext &context) const;

private:
    void adopt(std::unique_ptr<Printable> printable);
    double nextLeft() const;

    Report *m_report;
    QString m_name;
    Type m_type;
    std::vector<std::unique_ptr<Printable>> m_printables;
};

// One band placed on a page, for painting and for a look at the page geometry.
struct PlacedBand
{
    const Band *band;
    QRectF rect;   // page coordinates in units, margins included
    PageContext context;
};

struct Page
{
    int number = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF size;   // units
    std::vector<PlacedBand> bands;
};

class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(QObject *owner = nullptr);
    ~Report() override;

    QString title = QStringLiteral("Report");
    QPageSize pageSize{QPageSize::A4};
    QMarginsF marginsMm{10, 10, 10, 10};
    QFont font;
    // Runs once each time the report is produced, before its first page.
    std::function<void()> beforePrint;

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }

    QPointer<db::Query> dataSet;

    Band *addBand(const QString &name, Band::Type type, double height);
    Band *band(Band::Type type) const;
    Band *bandByName(const QString &name) const;
    const std::vector<std::unique_ptr<Band>> &bands() const { return m_bands; }

    // The page inside the margins, in units.
    QSizeF printableSize() const;
    QSizeF paperSize() const;

    // Lays the report out page by page: header, column titles, as many detail
    // rows as fit above the footer, the footer at the page's foot. Every page
    // is handed to `sink` as soon as it is complete, so memory does not grow
    // with the rows. An empty dataset still gives one page. Returns the page count.
    int layout(const std::function<void(const Page &)> &sink);

    // Produces the report on a printer or PDF writer; the device's page is set
    // to the report's paper and orientation, without margins of its own.
    int print(QPagedPaintDevice &device);
    int print(QPrinter &printer);
    // Writes a PDF file; the page count, 0 when it cannot be written.
    int exportToPdf(const QString &fileName);
    // Sends the report to a printer of the system's spooler as a PDF job;
    // false when there is no such printer or the spooler does not take the job.
    bool printOn(const QString &printerName, const spool::JobOptions &options = {});

private:
    int paintPages(QPagedPaintDevice &device, QPainter &painter);
    int writePdf(QPdfWriter &writer);
    int rowCount() const;

    std::vector<std::unique_ptr<Band>> m_bands;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QDateTime m_printedAt;
};

} // namespace report
