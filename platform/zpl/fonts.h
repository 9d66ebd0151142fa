#pragma once
// The faces that stand in for the printer's fonts, loaded from the Debian font
// files by name, and the size rules of ZPL's fonts: the scalable font 0 (a bold
// condensed sans) and the bitmap fonts A-H, fixed cells magnified by whole
// multiples.
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace zpl {

// One font file's glyph outlines, kept at a fixed size and scaled on use.
class FontFace
{
public:
    static constexpr double UnitsPerEm = 1000.0;

    bool load(const QStringList &fileNames);
    bool isValid() const { return m_font.isValid(); }
    // Where a glyph's outline is drawn within its advance: moved right by
    // `offset` and stretched across by `stretch`.
    struct Placement
    {
        double offset = 0;
        double stretch = 1;
    };
    // Figures, the hyphen and some letters take font 0's widths: figures a
    // little wider than the face's (glyphs centred), the hyphen a dash much
    // wider than the face's own, capitals mostly narrower.
    void setFont0Widths(bool on) { m_font0Widths = on; }
    // Glyphs of `text` with their advances and placements, at one unit per
    // UnitsPerEm of size.
    void shape(const QString &text, QList<quint32> &glyphs, QList<double> &advances,
               QList<Placement> *placements = nullptr) const;
    double advance(const QString &text) const;
    const QPainterPath &glyphPath(quint32 glyph) const;
    double capHeight() const { return m_font.capHeight(); }

private:
    QRawFont m_font;
    bool m_font0Widths = false;
    mutable QHash<quint32, QPainterPath> m_paths;
};

// What one field's text is drawn with, in dots.
struct FontMetrics
{
    const FontFace *face = nullptr;
    double emSize = 0;       // the face's size
    double scaleX = 1;       // horizontal stretch of the glyphs
    double cellHeight = 0;   // the line's height: what ^A's height names
    double baseline = 0;     // from the top of the cell
    double fixedAdvance = 0; // bitmap fonts: every character takes the same width
    bool approximate = false; // a font this renderer does not have, drawn with another
    bool capitalsOnly = false; // lower case is drawn as capitals
};

class FontLibrary
{
public:
    // The library of the calling thread (glyph outlines are cached per thread).
    static FontLibrary &instance();

    // `name` is ZPL's font name ('0', 'A'...'H', others), `height` and
    // `width` in dots as ^A gives them (0 when left out).
    FontMetrics metrics(QChar name, int height, int width, int dotsPerMm) const;

private:
    FontLibrary();
    FontFace m_sans;
    FontFace m_mono;
    FontFace m_monoBold; // the bitmap fonts of capitals only (B, H)
};

// Finds an installed font file by its file name (the system's font folders).
QString findFontFile(const QString &fileName);

} // namespace zpl
