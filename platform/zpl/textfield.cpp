/*
 * Draws a text field into the canvas as one filled outline path. breakLines splits the text into
 * lines, each with an indent. draw decides how many lines are kept, justifies each, and has
 * appendLine add the scaled glyph outlines. The outlines go into a local frame whose y grows
 * downward from the top of the first line. One transform then places and turns that frame for ^FO
 * or ^FT, and a single fillPath paints it. width and appendLine both shape through the font face
 * and convert advances with advanceDots, so measured and drawn widths agree.
 */
#include "textfield.h"

#include <QCoreApplication>
#include <QTransform>

namespace zpl {

namespace {

// A glyph's advance in dots.
double advanceDots(double units, const FontMetrics &font)
{
    // A positive fixedAdvance replaces every glyph's shaped advance; otherwise the advance scales
    // linearly with emSize / UnitsPerEm and with scaleX.
    if (font.fixedAdvance > 0)
        return font.fixedAdvance;
    return units * font.emSize / FontFace::UnitsPerEm * font.scaleX;
}

} // namespace

double TextPainter::width(const QString &text, const FontMetrics &font) const
{
    QList<quint32> glyphs;
    QList<double> advances;
    // Only the advances are used; the glyph ids are discarded.
    font.face->shape(text, glyphs, advances);
    double sum = 0;
    for (double a : std::as_const(advances))
        sum += advanceDots(a, font);
    return sum;
}

void TextPainter::appendLine(QPainterPath &path, const QString &text, const FontMetrics &font, double x,
                             double baseline, double extraPerSpace) const
{
    QList<quint32> glyphs;
    QList<double> advances;
    QList<FontFace::Placement> placements;
    font.face->shape(text, glyphs, advances, &placements);
    // The vertical scale is emSize / UnitsPerEm alone; the horizontal one is that times scaleX,
    // and times each placement's stretch when drawing.
    const double scale = font.emSize / FontFace::UnitsPerEm;
    double pen = x;
    for (int i = 0; i < glyphs.size(); ++i) {
        const QPainterPath &glyph = font.face->glyphPath(glyphs[i]);
        const double glyphX = pen + placements[i].offset * scale * font.scaleX;
        // A glyph with no outline is not added but still moves the pen by its advance.
        if (!glyph.isEmpty()) {
            QTransform t;
            t.translate(glyphX, baseline);
            t.scale(scale * font.scaleX * placements[i].stretch, scale);
            path.addPath(t.map(glyph));
        }
        pen += advanceDots(advances[i], font);
        // i indexes the text as well as the glyphs, so the justification extra follows a glyph
        // whose character at the same index is a space. The bound check keeps it in range when
        // there are more glyphs than characters.
        if (i < text.size() && text[i] == u' ')
            pen += extraPerSpace;
    }
}

QList<TextPainter::Line> TextPainter::breakLines(const QString &text, const FontMetrics &font,
                                                 const TextBlock &block, QStringList &notes) const
{
    QList<Line> lines;
    // No block: the whole text is one unwrapped line with no indent.
    if (block.kind == TextBlock::Kind::None) {
        lines.append({text, 0});
        return lines;
    }
    // ^FB breaks a line at "\&"; both blocks wrap at the block's width.
    const QStringList paragraphs = block.kind == TextBlock::Kind::Field ? text.split(QStringLiteral("\\&"))
                                                                        : QStringList{text};
    // A block width of 0 means no wrapping.
    const double maxWidth = block.width > 0 ? block.width : 1e9;
    for (const QString &paragraph : paragraphs) {
        // Lines are collected up to one beyond m_maxLines and then stop, so the trim at the end
        // can tell that the text overflowed.
        if (lines.size() > m_maxLines)
            break;
        // The first line of the block starts without indent; every later line, and every later
        // paragraph, starts at the hanging indent set by flush.
        const double indent = lines.isEmpty() ? 0 : block.hangingIndent;
        const QStringList words = paragraph.split(u' ');
        QString current;
        double currentIndent = indent;
        auto flush = [&] {
            lines.append({current, currentIndent});
            current.clear();
            currentIndent = block.hangingIndent;
        };
        for (const QString &word : words) {
            const QString candidate = current.isEmpty() ? word : current + u' ' + word;
            // A word on an empty line is always taken, even when too wide; the loop below then
            // splits it.
            if (current.isEmpty() || width(candidate, font) + currentIndent <= maxWidth) {
                current = candidate;
            } else {
                flush();
                current = word;
            }
            // A word wider than the block is broken between its characters.
            while (current.size() > 1 && width(current, font) + currentIndent > maxWidth) {
                // fit starts at 1 so each split makes progress. Example: maxWidth 30, indent 0, 10
                // dots per character: "ABCDE" keeps "ABC" (30 <= 30), flushes it, and goes on with
                // "DE".
                int fit = 1;
                while (fit < current.size() && width(current.left(fit + 1), font) + currentIndent <= maxWidth)
                    ++fit;
                const QString rest = current.mid(fit);
                current.truncate(fit);
                flush();
                current = rest;
                if (lines.size() > m_maxLines)
                    break;
            }
            if (lines.size() > m_maxLines)
                break;
        }
        // Each paragraph ends with a flush, so an empty paragraph between two "\&" still yields an
        // empty line.
        flush();
    }
    if (lines.size() > m_maxLines) {
        lines.resize(m_maxLines);
        notes << QCoreApplication::translate("ZPL", "o bloco tem mais linhas do que a etiqueta pode mostrar; o resto não é desenhado");
    }
    return lines;
}

QPoint TextPainter::draw(const QString &text, const FontMetrics &font, const TextBlock &block,
                         const TextPlacement &placement, Ink ink, QStringList &notes)
{
    // Without a usable face nothing is drawn, and the position is returned unchanged.
    if (!font.face || !font.face->isValid()) {
        notes << QCoreApplication::translate("ZPL", "nenhum arquivo de fonte para desenhar o texto");
        return placement.position;
    }
    // Uppercasing happens before breaking, so the widths are measured on the drawn text.
    QList<Line> lines = breakLines(font.capitalsOnly ? text.toUpper() : text, font, block, notes);
    // ^FB's extra line spacing applies only to field blocks.
    const double lineHeight = font.cellHeight + (block.kind == TextBlock::Kind::Field ? block.lineSpacing : 0);
    // The line limit: a single line keeps its one line, ^FB takes maxLines, and ^TB takes whole
    // line heights in its height, for example height 100 with line height 30 giving 3. Each is at
    // least 1.
    int maxLines = lines.size();
    if (block.kind == TextBlock::Kind::Field)
        maxLines = qMax(1, block.maxLines);
    else if (block.kind == TextBlock::Kind::Text)
        maxLines = qMax(1, int(block.height / qMax(1.0, lineHeight)));
    if (lines.size() > maxLines) {
        // ZPL prints the lines that do not fit over the block's last line;
        // only the last of them stays readable, so that one is drawn.
        if (block.kind == TextBlock::Kind::Field) {
            // Example: lines A, B, C, D with a limit of 2 keep A and D.
            Line last = lines.last();
            lines.resize(maxLines);
            lines.last() = last;
        } else {
            lines.resize(maxLines);
        }
    }

    const bool isBlock = block.kind != TextBlock::Kind::None;
    // blockWidth of a single line is the text's own width; the right-justified shift and the
    // turned frame both use it.
    const double blockWidth = isBlock ? block.width : width(font.capitalsOnly ? text.toUpper() : text, font);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double lastEnd = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const double lineWidth = width(line.text, font);
        double x = line.indent;
        double extraPerSpace = 0;
        if (isBlock) {
            const char j = block.justification;
            if (j == 'C')
                x += (blockWidth - line.indent - lineWidth) / 2;
            else if (j == 'R')
                x = blockWidth - lineWidth;
            else if (j == 'J' && i + 1 < lines.size()) {
                const int spaces = int(line.text.count(u' '));
                if (spaces > 0)
                    extraPerSpace = qMax(0.0, (blockWidth - line.indent - lineWidth) / spaces);
            }
        }
        // Line i's baseline lies at i * lineHeight + baseline in the local frame.
        appendLine(path, line.text, font, x, i * lineHeight + font.baseline, extraPerSpace);
        // lastEnd ends up as the right end of the last drawn line, which the return value
        // continues from.
        lastEnd = x + lineWidth;
    }
    // A block is as tall as its lines allow, whatever the text fills; ^FT
    // names the baseline of its last line.
    const double frameHeight = isBlock ? maxLines * lineHeight : font.cellHeight;
    // anchorY is the baseline of the last allowed slot, not of the last drawn line. Example: 3
    // slots, line height 30, baseline 24 gives 84.
    const double anchorY = (isBlock ? maxLines - 1 : 0) * lineHeight + font.baseline;

    QTransform frame;
    // A right-justified position is the field's right end, so the frame starts blockWidth to its
    // left.
    const double x = placement.position.x() - (placement.rightJustified ? blockWidth : 0);
    const double y = placement.position.y();
    // ^FT: move to the position, turn, then lift the frame by anchorY, so that baseline lands on
    // the position.
    if (placement.typeset) {
        // The baseline's start (of the last line for a block) sits on the position.
        frame.translate(x, y);
        switch (placement.orientation) {
        case Orientation::Normal: break;
        case Orientation::Rotated90: frame.rotate(90); break;
        case Orientation::Inverted180: frame.rotate(180); break;
        case Orientation::Rotated270: frame.rotate(270); break;
        }
        frame.translate(0, -anchorY);
    } else {
        // The turned field's top-left corner sits on the position.
        switch (placement.orientation) {
        case Orientation::Normal: frame.translate(x, y); break;
        case Orientation::Rotated90:
            frame.translate(x + frameHeight, y);
            frame.rotate(90);
            break;
        case Orientation::Inverted180:
            frame.translate(x + blockWidth, y + frameHeight);
            frame.rotate(180);
            break;
        case Orientation::Rotated270:
            frame.translate(x, y + blockWidth);
            frame.rotate(270);
            break;
        }
    }
    if (font.approximate)
        notes << QCoreApplication::translate("ZPL", "a fonte é desenhada com a fonte escalável 0");
    m_canvas.fillPath(path, frame, ink);
    // The continuation point is the last line's end on the anchor baseline, mapped through the
    // same frame and rounded to whole dots.
    const QPointF next = frame.map(QPointF(lastEnd, anchorY));
    return QPoint(qRound(next.x()), qRound(next.y()));
}

} // namespace zpl
