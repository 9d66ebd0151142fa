#pragma once
// Text fields: one line, or a block (^FB field block, ^TB text block) broken
// into lines at the block's width, placed by ^FO (top-left corner of the turned
// field) or ^FT (the baseline's start), in any of the four orientations.
#include "barcode.h"
#include "canvas.h"
#include "fonts.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace zpl {

struct TextBlock
{
    enum class Kind { None, Field, Text };
    Kind kind = Kind::None;
    int width = 0;
    int maxLines = 1;    // ^FB
    int lineSpacing = 0; // ^FB: extra dots between lines
    char justification = 'L';
    int hangingIndent = 0;
    int height = 0;      // ^TB
};

struct TextPlacement
{
    QPoint position;
    bool typeset = false; // ^FT
    bool rightJustified = false; // the position is the right end of an upright field
    Orientation orientation = Orientation::Normal;
};

class TextPainter
{
public:
    TextPainter(Canvas &canvas, int maxLineCount) : m_canvas(canvas), m_maxLines(maxLineCount) {}

    // Draws `text` and returns where a following ^FT without a position
    // continues (after the text, on its baseline). `notes` receives what was
    // drawn only approximately.
    QPoint draw(const QString &text, const FontMetrics &font, const TextBlock &block, const TextPlacement &placement,
                Ink ink, QStringList &notes);

private:
    struct Line
    {
        QString text;
        double indent = 0;
    };
    QList<Line> breakLines(const QString &text, const FontMetrics &font, const TextBlock &block,
                           QStringList &notes) const;
    double width(const QString &text, const FontMetrics &font) const;
    void appendLine(QPainterPath &path, const QString &text, const FontMetrics &font, double x, double baseline,
                    double extraPerSpace) const;

    Canvas &m_canvas;
    int m_maxLines;
};

} // namespace zpl
