#include "fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <cmath>

namespace zpl {

namespace {

// Measured against the reference pictures: the size at which the stand-in
// face's letters match font 0's for a given ^A height, and where the baseline
// sits in the cell. The width (^A's second size) stretches the letters by
// width / height.
constexpr double SansEmPerHeight = 1.02;
constexpr double SansBaseline = 0.73;

// Font 0's widths where they differ from the face's, measured against the
// reference pictures in units of the face's em: every figure's advance, the
// hyphen's advance and the width of its dash.
constexpr double FigureAdvance = 475;
constexpr double HyphenAdvance = 870;
constexpr double HyphenInk = 575;

// Letters whose advance in font 0 differs from the face's, in units of the
// face's em (the glyph centred in its advance): fitted by least squares to
// the ink widths of the single-line fields of the reference labels, letters
// seen at least eight times on three labels or more, differences below three
// units left out.
struct LetterWidth
{
    char16_t letter;
    double difference;
};
constexpr LetterWidth LetterWidths[] = {
    {u'A', -16}, {u'C', -8}, {u'E', -13}, {u'F', -7}, {u'G', -5}, {u'K', -3}, {u'M', -3},
    {u'N', -8},  {u'O', -9}, {u'P', 3},   {u'R', -15}, {u'S', -16}, {u'T', 17}, {u'U', 11},
    {u'W', 4},   {u'a', 6},  {u'e', 6},   {u'i', 9},  {u'l', 3},   {u't', 4},
};

double letterWidthDifference(QChar c)
{
    for (const LetterWidth &w : LetterWidths) {
        if (w.letter == c.unicode())
            return w.difference;
    }
    return 0;
}

// The bitmap fonts' letters fill this share of their cell's height.
constexpr double MonoCapShare = 0.75;

struct BitmapCell
{
    char name;
    int height;     // dots
    int width;      // dots of the character itself
    int gap;        // dots between characters
    bool scalesWithDensity; // E and H are made for each density
    bool capitalsOnly; // B and H: lower case prints as capitals, which fill the cell
};

constexpr BitmapCell BitmapCells[] = {
    {'A', 9, 5, 1, false, false},  {'B', 11, 7, 2, false, true},   {'C', 18, 10, 2, false, false},
    {'D', 18, 10, 2, false, false}, {'E', 28, 15, 5, true, false}, {'F', 26, 13, 3, false, false},
    {'G', 60, 40, 8, false, false}, {'H', 21, 13, 6, true, true},
};

} // namespace

QString findFontFile(const QString &fileName)
{
    // Read once per process (thread-safe static initialisation).
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> found;
        QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        for (QString &root : roots)
            root += QStringLiteral("/fonts");
        roots << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
        for (const QString &root : std::as_const(roots)) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                if (!found.contains(it.fileName()))
                    found.insert(it.fileName(), it.filePath());
            }
        }
        return found;
    }();
    return index.value(fileName);
}

bool FontFace::load(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        const QString path = findFontFile(name);
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        m_font.loadFromData(file.readAll(), UnitsPerEm, QFont::PreferNoHinting);
        if (m_font.isValid())
            return true;
    }
    return false;
}

void FontFace::shape(const QString &text, QList<quint32> &glyphs, QList<double> &advances,
                     QList<Placement> *placements) const
{
    glyphs = m_font.glyphIndexesForString(text);
    const QList<QPointF> points = m_font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    advances.resize(points.size());
    if (placements)
        placements->fill(Placement(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        advances[i] = points[i].x();
        if (!m_font0Widths || glyphs.size() != text.size())
            continue;
        if (text[i] >= u'0' && text[i] <= u'9') {
            if (placements)
                (*placements)[i].offset = (FigureAdvance - advances[i]) / 2;
            advances[i] = FigureAdvance;
        } else if (const double d = letterWidthDifference(text[i]); d != 0) {
            if (placements)
                (*placements)[i].offset = d / 2;
            advances[i] += d;
        } else if (text[i] == u'-') {
            advances[i] = HyphenAdvance;
            if (placements) {
                // The face's dash stretched to the measured width, centred.
                const QRectF ink = glyphPath(glyphs[i]).boundingRect();
                if (ink.width() > 0) {
                    Placement &p = (*placements)[i];
                    p.stretch = HyphenInk / ink.width();
                    p.offset = (HyphenAdvance - HyphenInk) / 2 - ink.left() * p.stretch;
                }
            }
        }
    }
}

double FontFace::advance(const QString &text) const
{
    QList<quint32> glyphs;
    QList<double> advances;
    shape(text, glyphs, advances);
    double sum = 0;
    for (double a : advances)
        sum += a;
    return sum;
}

const QPainterPath &FontFace::glyphPath(quint32 glyph) const
{
    auto it = m_paths.find(glyph);
    if (it == m_paths.end())
        it = m_paths.insert(glyph, m_font.pathForGlyph(glyph));
    return *it;
}

FontLibrary &FontLibrary::instance()
{
    thread_local FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    m_sans.load({QStringLiteral("NimbusSansNarrow-Bold.otf"), QStringLiteral("NimbusSansNarrow-Bold.t1"),
                 QStringLiteral("DejaVuSansCondensed-Bold.ttf")});
    m_sans.setFont0Widths(true);
    m_mono.load({QStringLiteral("DejaVuSansMono.ttf"), QStringLiteral("NimbusMonoPS-Regular.otf")});
    m_monoBold.load({QStringLiteral("DejaVuSansMono-Bold.ttf"), QStringLiteral("NimbusMonoPS-Bold.otf"),
                     QStringLiteral("DejaVuSansMono.ttf")});
}

FontMetrics FontLibrary::metrics(QChar name, int height, int width, int dotsPerMm) const
{
    FontMetrics m;
    const char n = char(name.toUpper().toLatin1());
    for (const BitmapCell &cell : BitmapCells) {
        if (cell.name != n)
            continue;
        const double density = cell.scalesWithDensity ? dotsPerMm / 8.0 : 1.0;
        const double baseHeight = std::round(cell.height * density);
        const double baseWidth = std::round(cell.width * density);
        const double baseAdvance = std::round((cell.width + cell.gap) * density);
        int mh = height > 0 ? qMax(1, int(std::lround(height / baseHeight))) : 0;
        int mw = width > 0 ? qMax(1, int(std::lround(width / baseWidth))) : 0;
        if (!mh)
            mh = mw ? mw : 1;
        if (!mw)
            mw = mh;
        const FontFace &face = cell.capitalsOnly ? m_monoBold : m_mono;
        const double capShare = cell.capitalsOnly ? 1.0 : MonoCapShare;
        m.face = &face;
        m.capitalsOnly = cell.capitalsOnly;
        m.cellHeight = baseHeight * mh;
        m.fixedAdvance = baseAdvance * mw;
        const double cap = face.capHeight() > 0 ? face.capHeight() : 0.73 * FontFace::UnitsPerEm;
        m.emSize = m.cellHeight * capShare * FontFace::UnitsPerEm / cap;
        const double glyphWidth = face.advance(QStringLiteral("M")) * m.emSize / FontFace::UnitsPerEm;
        m.scaleX = glyphWidth > 0 ? m.fixedAdvance / glyphWidth : 1;
        m.baseline = m.cellHeight * capShare;
        return m;
    }
    // Font 0 and every font this renderer has no face of are drawn with the
    // scalable face.
    m.approximate = n != '0';
    int h = height > 0 ? height : width;
    int w = width > 0 ? width : h;
    if (h <= 0)
        h = w = 15;
    m.face = &m_sans;
    m.cellHeight = h;
    m.emSize = h * SansEmPerHeight;
    m.scaleX = double(w) / h;
    m.baseline = h * SansBaseline;
    return m;
}

} // namespace zpl
