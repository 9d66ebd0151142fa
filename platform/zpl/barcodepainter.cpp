/*
 * Turns a SymbolDrawing's module grid into a grayscale picture at whole-dot sizes, then rotates it
 * to the field's orientation. paintSymbol works out the dot edge of each column from the first
 * row's runs and the top of each row from rowDots. It sizes the picture to cover the bars, any
 * guard extension and the placed interpretation text. It then fills the dark modules, extends the
 * guard columns downwards and draws the text. orientSymbol takes the DrawnSymbol that paintSymbol
 * returns, turns the image by a multiple of 90 degrees and carries the bars' corners along to give
 * both anchors.
 */
#include "barcodepainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace zpl {

namespace {

// Dot position of every module edge, from the first row's runs: a run of one
// module is narrow, a longer one wide when the symbology has two widths.
std::vector<int> columnEdges(const SymbolDrawing &drawing)
{
    const int width = drawing.grid.width;
    std::vector<int> edges(size_t(width) + 1, 0);
    // Only the first row decides the widths; every other row is drawn on the same edges. The
    // caller must ensure the grid has at least one row.
    const std::vector<bool> &row = drawing.grid.rows.front();
    // A wide element is always at least one dot wider than a narrow one, even when the ratio
    // rounds down: with moduleDots 2 and ratio 1.2, lround gives 2, so 3 is used.
    const int wideDots = std::max(drawing.moduleDots + 1, int(std::lround(drawing.moduleDots * drawing.wideRatio)));
    int x = 0;
    int start = 0;
    while (start < width) {
        int end = start;
        while (end < width && row[size_t(end)] == row[size_t(start)])
            ++end;
        const int length = end - start;
        // With a ratio, a run is one element whatever its length; without one, each module adds
        // moduleDots. For example, with moduleDots 2 and ratio 3, a three-module run takes 6 dots.
        const int runDots = drawing.wideRatio > 0 ? (length == 1 ? drawing.moduleDots : wideDots)
                                                   : length * drawing.moduleDots;
        // Edges inside the run are spread evenly over its dots, so that three-module run gets
        // edges at x, x+2, x+4 and x+6. The last edge is rewritten with the same x as the next
        // run's first.
        for (int i = 0; i <= length; ++i)
            edges[size_t(start + i)] = x + runDots * i / length;
        x += runDots;
        start = end;
    }
    return edges;
}

QFont interpretationFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // Held at 1 or more, so a zero textPixelSize still gives a usable font.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// One line of interpretation text: its box grows the picture's extent, and its left edge with
// baseline is where paintSymbol draws it.
struct PlacedText
{
    QString text;
    QFont font;
    QRect box;    // the line's box from ascent to descent
    int baseline;
};

// Positions are in the bars' coordinates, so boxes may start left of or above the bars at negative
// values; paintSymbol folds them into the extent.
std::vector<PlacedText> placeText(const SymbolDrawing &drawing, const QRect &bars)
{
    std::vector<PlacedText> placed;
    if (drawing.placement == TextPlacement::None)
        return placed;
    std::vector<TextPiece> pieces = drawing.text;
    // With no pieces, the whole line becomes one piece centred on the bars' middle.
    if (pieces.empty())
        pieces.push_back({drawing.line, bars.width() / 2.0});
    // First dot row under the bars, since QRect::bottom is the last row inside.
    const int below = bars.bottom() + 1;
    for (const TextPiece &piece : pieces) {
        if (piece.text.isEmpty())
            continue;
        const QFont font = interpretationFont(drawing.textPixelSize);
        const QFontMetrics metrics(font);
        // Height of a digit above the baseline, from the tight box of "0". This puts the digit
        // tops, not the font's ascent, textGap dots under the bars.
        const int digitHeight = -metrics.tightBoundingRect(QStringLiteral("0")).top();
        // Centred by the line's exact width, starting at the whole dot at or
        // left of where that puts it.
        const double exactWidth = QFontMetricsF(font).horizontalAdvance(piece.text);
        const int width = int(std::ceil(exactWidth));
        // For a 31.4-dot line centred at 47, left is floor(47 - 15.7) = 31 and width is ceil(31.4)
        // = 32.
        const int left = int(std::floor(piece.center - exactWidth / 2.0));
        // Below: the baseline sits the gap plus a digit height under the bars. Above: the baseline
        // sits textGap above the bars' top.
        const int baseline = drawing.placement == TextPlacement::Below ? below + drawing.textGap + digitHeight
                                                                       : bars.top() - drawing.textGap;
        placed.push_back({piece.text, font, QRect(left, baseline - metrics.ascent(), width, metrics.height()), baseline});
    }
    return placed;
}

// Maps a corner coordinate of the unrotated picture of the given size into the turned one. For
// example, with Rotated90 in a 100 x 40 picture, (10, 5) goes to (35, 10).
QPoint rotatePoint(const QPoint &p, const QSize &size, Orientation orientation)
{
    switch (orientation) {
    case Orientation::Normal: return p;
    case Orientation::Rotated90: return {size.height() - p.y(), p.x()};
    case Orientation::Inverted180: return {size.width() - p.x(), size.height() - p.y()};
    case Orientation::Rotated270: return {p.y(), size.width() - p.x()};
    }
    return p;
}

int rotationDegrees(Orientation orientation)
{
    switch (orientation) {
    case Orientation::Normal: return 0;
    case Orientation::Rotated90: return 90;
    case Orientation::Inverted180: return 180;
    case Orientation::Rotated270: return 270;
    }
    return 0;
}

} // namespace

// Linear in the module width: 2-dot modules give a 20-pixel line.
int interpretationPixelSize(int moduleDots)
{
    return 10 * moduleDots;
}

DrawnSymbol paintSymbol(const SymbolDrawing &drawing)
{
    DrawnSymbol drawn;
    // An empty grid returns a null image, before columnEdges reads the first row.
    if (drawing.grid.isEmpty())
        return drawn;
    const std::vector<int> edges = columnEdges(drawing);
    // rowTops holds one entry more than the rows, ending at the bottom of the last row. Rows past
    // rowDots fall back to moduleDots, so with rowDots {50}, two rows and moduleDots 2 the tops
    // are 0, 50, 52.
    std::vector<int> rowTops(1, 0);
    for (size_t row = 0; row < drawing.grid.rows.size(); ++row)
        rowTops.push_back(rowTops.back() + (row < drawing.rowDots.size() ? drawing.rowDots[row] : drawing.moduleDots));
    const QRect bars(0, 0, edges.back(), rowTops.back());

    QRect extent = bars;
    // Guard columns grow the extent by guardDots below the bars, across the bars' width.
    if (!drawing.guardColumns.empty())
        extent |= QRect(0, 0, bars.width(), bars.height() + drawing.guardDots);
    const std::vector<PlacedText> text = placeText(drawing, bars);
    for (const PlacedText &t : text)
        extent |= t.box;

    // The area is multiplied in 64 bits before anything is allocated; too large a symbol returns a
    // null image.
    if (qint64(extent.width()) * extent.height() > maximumSymbolDots)
        return drawn;
    QImage image(extent.size(), QImage::Format_Grayscale8);
    // Allocation can still fail, which also returns a null image.
    if (image.isNull())
        return drawn;
    image.fill(255);
    // Moves bar-relative coordinates into the picture, whose top-left lies left of or above the
    // bars when text sits there.
    const QPoint offset = -extent.topLeft();
    for (size_t row = 0; row < drawing.grid.rows.size(); ++row) {
        const std::vector<bool> &modules = drawing.grid.rows[row];
        // Each dot row of a grid row repeats that row's modules on the shared column edges.
        for (int y = rowTops[row]; y < rowTops[row + 1]; ++y) {
            uchar *line = image.scanLine(y + offset.y());
            for (int column = 0; column < drawing.grid.width; ++column) {
                if (modules[size_t(column)])
                    std::fill(line + edges[size_t(column)] + offset.x(), line + edges[size_t(column) + 1] + offset.x(), uchar(0));
            }
        }
    }
    // A guard column only descends where the last row is dark in that column; ranges past the grid
    // width are cut at it.
    const std::vector<bool> &lastRow = drawing.grid.rows.back();
    for (const auto &[first, last] : drawing.guardColumns) {
        for (int column = first; column <= last && column < drawing.grid.width; ++column) {
            if (!lastRow[size_t(column)])
                continue;
            for (int y = bars.bottom() + 1; y <= bars.bottom() + drawing.guardDots; ++y) {
                uchar *line = image.scanLine(y + offset.y());
                std::fill(line + edges[size_t(column)] + offset.x(), line + edges[size_t(column) + 1] + offset.x(), uchar(0));
            }
        }
    }
    // The painter lives only inside this block, so it has finished with the image before the image
    // is copied out.
    if (!text.empty()) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const PlacedText &t : text) {
            painter.setFont(t.font);
            painter.drawText(QPoint(t.box.left(), t.baseline) + offset, t.text);
        }
    }
    drawn.image = image;
    // Returned in picture coordinates so that orientSymbol can rotate its corners.
    drawn.bars = bars.translated(offset);
    return drawn;
}

BarcodeSymbol orientSymbol(const DrawnSymbol &drawn, Orientation orientation)
{
    BarcodeSymbol symbol;
    const QSize size = drawn.image.size();
    // Normal keeps the image; the others turn it by 90, 180 or 270 degrees with QTransform,
    // clockwise on screen.
    symbol.image = orientation == Orientation::Normal
        ? drawn.image
        : drawn.image.transformed(QTransform().rotate(rotationDegrees(orientation)));
    // Both opposite corners are rotated and the smaller x and y taken, since a turn moves which
    // corner is top-left; with Inverted180 the old bottom-right becomes it.
    const QPoint a = rotatePoint(drawn.bars.topLeft(), size, orientation);
    const QPoint b = rotatePoint(drawn.bars.topLeft() + QPoint(drawn.bars.width(), drawn.bars.height()), size, orientation);
    symbol.fieldOriginAnchor = QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    // The typeset anchor follows the bars' unrotated bottom-left corner to wherever the turn puts
    // it.
    symbol.typesetAnchor = rotatePoint(drawn.bars.topLeft() + QPoint(0, drawn.bars.height()), size, orientation);
    return symbol;
}

} // namespace zpl
