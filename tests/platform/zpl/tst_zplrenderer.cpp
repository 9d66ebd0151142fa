// The ZPL renderer: exact geometry of boxes under the label-wide commands at
// every density, text placement and blocks, the label chosen from a text,
// graphics in each encoding, character sets, warnings, corpus labels against
// their reference pictures, and bad input that must end in a picture or a
// refusal.
#include "picturecomparison.h"
#include "zplrenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Every test renders through this helper, which fills the render options and calls zpl::render. By
// default the label is 50 × 50 mm at 8 dots per mm, which is a 400 × 400 picture, and the first
// label of the text is rendered.
zpl::RenderResult draw(const QByteArray &zpl, int dpmm = 8, QSizeF sizeMm = QSizeF(50, 50), int index = 0)
{
    zpl::RenderOptions options;
    options.dotsPerMm = dpmm;
    options.labelSizeMm = sizeMm;
    options.labelIndex = index;
    return zpl::render(zpl, options);
}

// The smallest rectangle holding every dark pixel.
QRect inkBounds(const QImage &image, const QRect &within = QRect())
{
    // A null rectangle means the whole picture. Any other window is clipped to the picture first,
    // so the scan never indexes past a row or past the last row.
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    // These are sentinels: right stays at -1 when no pixel is dark, and the return value depends
    // on that.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            // Each pixel is read as one byte, so the picture must be one byte per pixel. Values
            // below 128 count as ink, so the grey edge dots of diagonals count only when they are
            // darker than mid-grey.
            if (row[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // QRect(QPoint, QPoint) includes both corners, so a single dark dot at (5,5) gives a 1 × 1
    // rectangle. With no ink the result is a null QRect, which the tests compare against QRect().
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// This uses the same below-128 threshold as inkBounds but always scans the whole picture. The
// comparison adds 0 or 1 per dot.
qint64 inkCount(const QImage &image)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            count += row[x] < 128;
    }
    // Tests compare this count with width × height of a solid box, so any stray dot outside the
    // box shows up as a mismatch.
    return count;
}

// The path comes from the KORVA_ZPL_CORPUS_DIR macro, so the build must define it. The corpus test
// skips itself when the folder is not there.
QString corpusDir()
{
    return QStringLiteral(KORVA_ZPL_CORPUS_DIR);
}

} // namespace

// These are Qt Test slots. Each name ending in _data fills a table, and the slot of the same name
// then runs once per row, reading that row's columns with QFETCH or QTEST.
class TestZplRenderer : public QObject
{
    Q_OBJECT

private slots:
    void boxGeometry_data();
    void boxGeometry();
    void reversePrintFlipsDots_data();
    void reversePrintFlipsDots();
    void greyEdges_data();
    void greyEdges();
    void capitalsOnlyFonts_data();
    void capitalsOnlyFonts();
    void textOrientation_data();
    void textOrientation();
    void typesetTextSitsOnItsBaseline();
    void fieldBlockJustificationAndLines_data();
    void fieldBlockJustificationAndLines();
    void labelChosenFromTheText();
    void labelSizeTheTextSets_data();
    void labelSizeTheTextSets();
    void graphicEncodingsDrawTheSameDots_data();
    void graphicEncodingsDrawTheSameDots();
    void storedGraphicsAndFormats();
    void characterSetsAndHexEscapes_data();
    void characterSetsAndHexEscapes();
    void warningsNameWhereAndWhat();
    void prefixChangesTakeEffectAtOnce();
    void corpusLabels_data();
    void corpusLabels();
    void badInputEndsInAPictureOrARefusal_data();
    void badInputEndsInAPictureOrARefusal();
};

// The rows are in dots. Each ^GB has a border at least as thick as its width, so every box is
// solid, and the test can demand that the ink count equals the rectangle's area.
void TestZplRenderer::boxGeometry_data()
{
    QTest::addColumn<QByteArray>("zpl");
    QTest::addColumn<int>("dpmm");
    // Expected rectangle in dots; for ^PO I measured from the far corner.
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("inverted");
    // The same commands are repeated at all three densities. Positions are in dots, so only the
    // rows that use ^MU and ^PW expect different numbers at each density.
    for (int dpmm : {8, 12, 24}) {
        // The lambda adds the density to each row name, so that rows such as "^FO, 12 dpmm" stay
        // unique.
        auto row = [dpmm](const char *name) -> QTestData & { return QTest::addRow("%s, %d dpmm", name, dpmm); };
        row("^FO") << QByteArray("^XA^FO10,20^GB30,40,30^FS^XZ") << dpmm << QRect(10, 20, 30, 40) << false;
        // ^LH adds the label home to every field position: 10+5 and 20+7 give (15,27).
        row("^LH") << QByteArray("^XA^LH5,7^FO10,20^GB30,40,30^FS^XZ") << dpmm << QRect(15, 27, 30, 40) << false;
        // ^LS4 shifts the label 4 dots left, so x 10 becomes 6.
        row("^LS") << QByteArray("^XA^LS4^FO10,20^GB30,40,30^FS^XZ") << dpmm << QRect(6, 20, 30, 40) << false;
        // ^LT9 moves the label down 9 dots, so y 20 becomes 29.
        row("^LT") << QByteArray("^XA^LT9^FO10,20^GB30,40,30^FS^XZ") << dpmm << QRect(10, 29, 30, 40) << false;
        // ^FT names the box's bottom-left corner: y 60 minus the height of 40 puts the top at 20.
        row("^FT bottom-left") << QByteArray("^XA^FT10,60^GB30,40,30^FS^XZ") << dpmm << QRect(10, 20, 30, 40) << false;
        // The expected rectangle is given as if upright. The inverted flag makes the test mirror
        // it through the picture's far corner.
        row("^PO I") << QByteArray("^XA^POI^FO10,20^GB30,40,30^FS^XZ") << dpmm << QRect(10, 20, 30, 40) << true;
        // With ^MUM, values are millimetres times the density. At 8 dpmm, ^FO2,3 lands at (16,24)
        // and the box is 32 × 40 dots.
        row("^MU mm") << QByteArray("^XA^MUM^FO2,3^GB4,5,4^FS^XZ") << dpmm
                      << QRect(2 * dpmm, 3 * dpmm, 4 * dpmm, 5 * dpmm) << false;
        // Inches convert through 25.4 mm each and are rounded. At 8 dpmm, 0.5 in is 101.6 dots,
        // which rounds to 102.
        auto inches = [dpmm](double value) { return qRound(value * 25.4 * dpmm); };
        row("^MU inches") << QByteArray("^XA^MUI^FO0.5,0.25^GB1,0.5,0.5^FS^XZ") << dpmm
                          << QRect(inches(0.5), inches(0.25), inches(1), inches(0.5)) << false;
        // A third ^FO parameter of 1 makes x the box's right end, so the 30-wide box spans x 10 to
        // 39.
        row("^FO right-justified") << QByteArray("^XA^FO40,20,1^GB30,40,30^FS^XZ") << dpmm << QRect(10, 20, 30, 40)
                                   << false;
        // A print width is centred on the printer's dots, 203, 300 or 600 an
        // inch (50 mm: 399, 590 or 1181), which ^PO I turns once it is known.
        const int dots = dpmm == 8 ? 399 : dpmm == 12 ? 590 : 1181;
        // The 300-dot print width is centred on the printer's width. At 8 dpmm, (399-300)/2 = 49,
        // so the box starts at x 59.
        row("^PW centred") << QByteArray("^XA^PW300^FO10,20^GB30,40,30^FS^XZ") << dpmm
                           << QRect(10 + (dots - 300) / 2, 20, 30, 40) << false;
        // This is the box where ^PW alone puts it, before the turn.
        const QRect printed(10 + (dots - 300) / 2, 20, 30, 40);
        row("^PW then ^PO I") << QByteArray("^XA^PW300^POI^FO10,20^GB30,40,30^FS^XZ") << dpmm
                              << QRect(dots - 1 - printed.right(), dots - 1 - printed.bottom(), 30, 40) << false;
        // A width of 0 with a border of 3 widens the box to its border, which gives a 3 × 40 bar.
        row("^GB side shorter than its border") << QByteArray("^XA^FO10,20^GB0,40,3^FS^XZ") << dpmm
                                               << QRect(10, 20, 3, 40) << false;
    }
}

void TestZplRenderer::boxGeometry()
{
    QFETCH(QByteArray, zpl);
    QFETCH(int, dpmm);
    QFETCH(QRect, expected);
    QFETCH(bool, inverted);
    // Every row is rendered at the row's density on the default 50 mm label.
    const zpl::RenderResult result = draw(zpl, dpmm);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The picture is 50 mm times the density: 400, 600 or 1200 dots a side.
    QCOMPARE(result.image.size(), QSize(50 * dpmm, 50 * dpmm));
    QRect want = expected;
    // This mirrors through the picture's far corner. At 8 dpmm, (10,20,30,40) has right 39 and
    // bottom 59, so it moves to (400-39-1, 400-59-1) = (360,340).
    if (inverted)
        want.moveTo(result.image.width() - expected.right() - 1, result.image.height() - expected.bottom() - 1);
    QCOMPARE(inkBounds(result.image), want);
    // An ink count equal to the area means the box is solid and nothing else was drawn.
    QCOMPARE(inkCount(result.image), qint64(want.width()) * want.height());
    // All of these commands must render without a warning. The first warning, if any, is shown as
    // the failure message.
    QVERIFY2(result.warnings.isEmpty(), qPrintable(result.warnings.value(0).toString()));
}

// There are two ways of reversing: ^FR on the inner field only, and ^LRY on every field. Both must
// leave the same white 20-dot hole in a black 100-dot square.
void TestZplRenderer::reversePrintFlipsDots_data()
{
    QTest::addColumn<QByteArray>("zpl");
    for (int dpmm : {8, 12, 24}) {
        QTest::addRow("^FR, %d dpmm", dpmm) << QByteArray("^XA^FO0,0^GB100,100,100^FS^FO10,10^FR^GB20,20,20^FS^XZ");
        // Under ^LRY the first box reverses white to black, and the second then reverses that
        // black back to white.
        QTest::addRow("^LR, %d dpmm", dpmm) << QByteArray("^XA^LRY^FO0,0^GB100,100,100^FS^FO10,10^GB20,20,20^FS^XZ");
    }
}

void TestZplRenderer::reversePrintFlipsDots()
{
    QFETCH(QByteArray, zpl);
    const zpl::RenderResult result = draw(zpl);
    QVERIFY(result.ok());
    // The count is 100×100 minus the 20×20 hole, which is 9600 dots.
    QCOMPARE(inkCount(result.image), 100 * 100 - 20 * 20);
    // Inside the reversed area there must be no ink at all.
    QCOMPARE(inkBounds(result.image, QRect(10, 10, 20, 20)), QRect());
    // The hole must not cut into the square's edges: the outer bounds stay the full 100 × 100.
    QCOMPARE(inkBounds(result.image), QRect(0, 0, 100, 100));
}

void TestZplRenderer::greyEdges_data()
{
    // Diagonals and curves have grey edges as in the reference pictures;
    // boxes, text and anything reversed are whole dots.
    QTest::addColumn<QByteArray>("zpl");
    QTest::addColumn<bool>("grey");
    // Each row pairs a field with whether any dot may have a value strictly between black and
    // white.
    QTest::newRow("diagonal") << QByteArray("^XA^FO10,10^GD100,150,6^FS^XZ") << true;
    QTest::newRow("circle") << QByteArray("^XA^FO10,10^GC120,5^FS^XZ") << true;
    QTest::newRow("white diagonal on black") << QByteArray("^XA^FO0,0^GB200,200,200^FS^FO10,10^GD100,150,6,W^FS^XZ")
                                             << true;
    // ^FR reverses dots outright, so this diagonal must come out in whole dots even though a plain
    // diagonal has grey edges.
    QTest::newRow("reversed diagonal") << QByteArray("^XA^FO0,0^GB200,200,200^FS^FO10,10^FR^GD100,150,6^FS^XZ")
                                       << false;
    QTest::newRow("box") << QByteArray("^XA^FO10,10^GB100,150,6^FS^XZ") << false;
    QTest::newRow("text") << QByteArray("^XA^FO10,10^A0N,40,40^FDSOW^FS^XZ") << false;
}

// This looks for any grey dot, one whose byte is neither 0 nor 255, and compares its presence with
// the row's flag.
void TestZplRenderer::greyEdges()
{
    QFETCH(QByteArray, zpl);
    QFETCH(bool, grey);
    const zpl::RenderResult result = draw(zpl);
    QVERIFY(result.ok());
    qint64 greyDots = 0;
    for (int y = 0; y < result.image.height(); ++y) {
        const uchar *row = result.image.constScanLine(y);
        for (int x = 0; x < result.image.width(); ++x)
            greyDots += row[x] > 0 && row[x] < 255;
    }
    QCOMPARE(greyDots > 0, grey);
    // The field must still draw ink, so a blank picture cannot pass the rows that expect no grey.
    QVERIFY(inkCount(result.image) > 0);
}

void TestZplRenderer::capitalsOnlyFonts_data()
{
    // Fonts B and H have capitals only: lower case prints as capitals, which
    // fill the cell's height.
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<bool>("lowerAsCapitals");
    QTest::addColumn<int>("cellHeight");
    // The cell height is passed as the font height and, for the capitals-only fonts, is also the
    // expected ink height.
    QTest::newRow("B") << QByteArray("B") << true << 22;
    QTest::newRow("H") << QByteArray("H") << true << 21;
    QTest::newRow("A has lower case") << QByteArray("A") << false << 18;
}

void TestZplRenderer::capitalsOnlyFonts()
{
    QFETCH(QByteArray, font);
    QFETCH(bool, lowerAsCapitals);
    QFETCH(int, cellHeight);
    // This builds, for example, "^XA^FO20,20^ABN,22^FD", which is then completed with lower-case
    // or upper-case text.
    const QByteArray field = "^XA^FO20,20^A" + font + "N," + QByteArray::number(cellHeight) + "^FD";
    const zpl::RenderResult lower = draw(field + "hex^FS^XZ");
    const zpl::RenderResult upper = draw(field + "HEX^FS^XZ");
    QVERIFY(lower.ok() && upper.ok());
    // For B and H, lower case must render pixel for pixel like capitals. For A the two pictures
    // must differ.
    QCOMPARE(lower.image == upper.image, lowerAsCapitals);
    if (lowerAsCapitals)
        QVERIFY(qAbs(inkBounds(upper.image).height() - cellHeight) <= 1);
}

// Each orientation is given both in the font command and through ^FW, which sets the default that
// a font command without an orientation uses.
void TestZplRenderer::textOrientation_data()
{
    QTest::addColumn<QByteArray>("orientation");
    QTest::addColumn<int>("turns"); // quarter turns clockwise
    QTest::addColumn<bool>("byFieldDefault");
    for (int dpmm : {8, 12, 24}) {
        QTest::addRow("R, %d dpmm", dpmm) << QByteArray("R") << 1 << false;
        QTest::addRow("I, %d dpmm", dpmm) << QByteArray("I") << 2 << false;
        QTest::addRow("B, %d dpmm", dpmm) << QByteArray("B") << 3 << false;
        // ^FW rows reuse the orientation letter but move it into ^FW. The font command then
        // carries no orientation.
        QTest::addRow("^FWR, %d dpmm", dpmm) << QByteArray("R") << 1 << true;
        QTest::addRow("^FWB, %d dpmm", dpmm) << QByteArray("B") << 3 << true;
    }
}

// A turned field placed with ^FO has its turned box's top-left corner at the
// position: its dots are the upright field's, turned.
void TestZplRenderer::textOrientation()
{
    QFETCH(QByteArray, orientation);
    QFETCH(int, turns);
    QFETCH(bool, byFieldDefault);
    // This gives either "^FWR^A0,40,30" or "^A0R,40,30".
    const QByteArray font = byFieldDefault ? "^FW" + orientation + "^A0,40,30" : "^A0" + orientation + ",40,30";
    // The upright field at the same position is the reference whose turned extent the turned field
    // must match.
    const zpl::RenderResult upright = draw("^XA^FO100,100^A0N,40,30^FDZebra 42^FS^XZ");
    const zpl::RenderResult turned = draw("^XA^FO100,100" + font + "^FDZebra 42^FS^XZ");
    QVERIFY(upright.ok() && turned.ok());
    const QRect ink = inkBounds(upright.image);
    QVERIFY(!ink.isEmpty());
    QTransform t;
    t.rotate(90 * turns);
    // A 300 × 40 strip at the field position holds the upright text. QImage::transformed drops the
    // rotation's translation, so only the turned ink's size is usable, not its position.
    const QImage rotated = upright.image.copy(QRect(100, 100, 300, 40)).transformed(t);
    const QRect expectedInk = inkBounds(rotated);
    const QRect turnedInk = inkBounds(turned.image);
    QVERIFY(!turnedInk.isEmpty());
    // Compared as sizes: the ink's extent turns with the field.
    QVERIFY2(qAbs(turnedInk.width() - expectedInk.width()) <= 1 && qAbs(turnedInk.height() - expectedInk.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2 against %3x%4")
                            .arg(turnedInk.width()).arg(turnedInk.height())
                            .arg(expectedInk.width()).arg(expectedInk.height())));
    // And the turned field lies right of and below the position, within its box.
    QVERIFY(turnedInk.left() >= 99 && turnedInk.top() >= 99);
    // A quarter turn swaps the field's sides, so its 40-dot height runs across x. The ink must
    // then end before x 141; after a half turn it must end before y 141.
    if (turns == 1 || turns == 3)
        QVERIFY(turnedInk.right() < 100 + 41);
    else
        QVERIFY(turnedInk.bottom() < 100 + 41);
}

void TestZplRenderer::typesetTextSitsOnItsBaseline()
{
    // Capitals without descenders end on the baseline ^FT names, and ^FO puts
    // the cell's top at the position: the same text drawn both ways lines up
    // when ^FT's y is ^FO's y plus the baseline's depth in the cell.
    const zpl::RenderResult typeset = draw("^XA^FT50,200^A0N,60^FDHEXE^FS^XZ");
    // This measures the single typeset line "HEXE" with its baseline named at y 200.
    const QRect ink = inkBounds(typeset.image);
    // The capitals' last dark row is 199, so bottom+1 must be 200, give or take one dot.
    QVERIFY(qAbs(ink.bottom() + 1 - 200) <= 1);
    // The first glyph may begin a few dots right of x 50 because of its side bearing. Six dots of
    // slack are allowed.
    QCOMPARE(ink.left() >= 50 && ink.left() <= 56, true);
    // A block placed with ^FT has its last line's baseline there, however
    // few lines the text fills: one line of a three-line block of 60-dot
    // lines ends two lines higher.
    const zpl::RenderResult block = draw("^XA^FT50,200^A0N,60^FB400,3,0,L^FDHEXE^FS^XZ");
    QVERIFY(qAbs(inkBounds(block.image).bottom() + 1 - (200 - 2 * 60)) <= 1);
    // Auto position: a ^FT with no position continues after the last field.
    const zpl::RenderResult chained = draw("^XA^FT50,200^A0N,60^FDHE^FS^FT^A0N,60^FDXE^FS^XZ");
    // If the chaining is exact, "HE" then "XE" ends where "HEXE" drawn at once ends.
    QVERIFY(qAbs(inkBounds(chained.image).right() - ink.right()) <= 1);
}

void TestZplRenderer::fieldBlockJustificationAndLines_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("justified"); // L, C or R
    // An empty block column means no ^FB at all; the test then places the field right-justified.
    QTest::newRow("right-justified line") << QByteArray("") << QByteArray("AB") << 1 << "R";
    QTest::newRow("left") << QByteArray("^FB300,3,0,L") << QByteArray("AB") << 1 << "L";
    QTest::newRow("centre") << QByteArray("^FB300,3,0,C") << QByteArray("AB") << 1 << "C";
    QTest::newRow("right") << QByteArray("^FB300,3,0,R") << QByteArray("AB") << 1 << "R";
    // Inside a ^FB field, \& ends a line, so this text has three lines.
    QTest::newRow("line breaks") << QByteArray("^FB300,3,0,L") << QByteArray("AB\\&CD\\&EF") << 3 << "L";
    // Three lines of text in a two-line block show only two. The bottom must therefore fall in the
    // second line.
    QTest::newRow("more lines than the block") << QByteArray("^FB300,2,0,L") << QByteArray("AB\\&CD\\&EF") << 2 << "L";
    // The block is 120 dots wide at 40-dot capitals, so the three words wrap onto three lines.
    QTest::newRow("wrapped at the width") << QByteArray("^FB120,4,0,L") << QByteArray("HHH HHH HHH") << 3 << "L";
    // The third ^FB parameter adds 20 dots between lines, so each line after the first starts 60
    // dots lower.
    QTest::newRow("line spacing") << QByteArray("^FB300,2,20,L") << QByteArray("AB\\&CD") << 2 << "L";
}

void TestZplRenderer::fieldBlockJustificationAndLines()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, text);
    QFETCH(int, lines);
    QFETCH(QString, justified);
    // Without a block, the field is right-justified at the block's right end.
    const QByteArray position = block.isEmpty() ? "^FO400,100,1" : "^FO100,100";
    const zpl::RenderResult result = draw("^XA" + position + "^A0N,40,40" + block + "^FD" + text + "^FS^XZ");
    QVERIFY(result.ok());
    const QRect ink = inkBounds(result.image);
    // Only the "line spacing" row's block ends in ",20,L". Every other row has no extra spacing.
    const int spacing = block.endsWith(",20,L") ? 20 : 0;
    // The last line's capitals end 0.8 of a cell below its top.
    const int lastLineTop = 100 + (lines - 1) * (40 + spacing);
    // The capitals' bottom must land in the lower half of the last 40-dot cell.
    QVERIFY2(ink.bottom() > lastLineTop + 20 && ink.bottom() <= lastLineTop + 40,
             qPrintable(QStringLiteral("bottom %1").arg(ink.bottom())));
    QVERIFY(ink.right() < 100 + 300);
    if (justified == "L")
        QVERIFY(ink.left() >= 100 && ink.left() <= 104);
    else if (justified == "R")
        QVERIFY(ink.right() <= 400 && ink.right() >= 394);
    else
        QVERIFY(qAbs((ink.left() + ink.right()) / 2 - 250) <= 3);
}

void TestZplRenderer::labelChosenFromTheText()
{
    // There are three ^XA…^XZ texts. The first only stores a format with ^DF, so labels 0 and 1
    // are the second and third texts.
    const QByteArray text = "^XA^DFR:FORM.ZPL^FS^FO10,10^GB5,5,5^FS^XZ"
                            "^XA^FO0,0^GB10,10,10^FS^XZ"
                            "^XA^FO20,20^GB10,10,10^FS^XZ";
    const zpl::RenderResult first = draw(text, 8, QSizeF(50, 50), 0);
    QCOMPARE(first.labelCount, 2); // the stored format is not a label
    QCOMPARE(inkBounds(first.image), QRect(0, 0, 10, 10));
    const zpl::RenderResult second = draw(text, 8, QSizeF(50, 50), 1);
    QCOMPARE(second.labelCount, 2);
    QCOMPARE(inkBounds(second.image), QRect(20, 20, 10, 10));
    // Asking for label 2 of 2 is refused: there is no picture, and the error names the count.
    const zpl::RenderResult none = draw(text, 8, QSizeF(50, 50), 2);
    QVERIFY(!none.ok());
    QVERIFY(none.image.isNull());
    QVERIFY2(none.error.contains("2 etiqueta(s)"), qPrintable(none.error));
}

void TestZplRenderer::labelSizeTheTextSets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("dpmm");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    // Without ^PW or ^LL both reported values are 0.
    QTest::newRow("none") << QByteArray("^XA^FO0,0^GB10,10,10^FS^XZ") << 8 << 0 << 0 << 0;
    QTest::newRow("dots") << QByteArray("^XA^PW406^LL203^XZ") << 8 << 0 << 406 << 203;
    QTest::newRow("width only") << QByteArray("^XA^PW300^XZ") << 8 << 0 << 300 << 0;
    // Under ^MUM at 12 dpmm, 50 mm is 600 dots and 25 mm is 300 dots.
    QTest::newRow("millimetres") << QByteArray("^XA^MUM^PW50^LL25^XZ") << 12 << 0 << 600 << 300;
    // A width set in an earlier label still holds in label 1, which adds only its own length.
    QTest::newRow("set before the label") << QByteArray("^XA^PW100^XZ^XA^LL80^XZ") << 8 << 1 << 100 << 80;
    // Label 0 reports its own width. A later label's ^PW must not reach back to it.
    QTest::newRow("changed by a later label") << QByteArray("^XA^PW100^XZ^XA^PW200^XZ") << 8 << 0 << 100 << 0;
}

void TestZplRenderer::labelSizeTheTextSets()
{
    QFETCH(QByteArray, text);
    QFETCH(int, dpmm);
    QFETCH(int, index);
    const zpl::RenderResult result = draw(text, dpmm, QSizeF(50, 50), index);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // QTEST compares the value with the current row's "width" column, read by name.
    QTEST(result.printWidth, "width");
    QTEST(result.labelLength, "length");
}

void TestZplRenderer::graphicEncodingsDrawTheSameDots_data()
{
    // One graphic of 2 bytes a row and 3 rows: F0 0F / FF FF / 00 00.
    QTest::addColumn<QByteArray>("graphic");
    QTest::addColumn<bool>("warned");
    // The plain hex form: 6 bytes in all, 6 bytes of data, 2 bytes to a row.
    QTest::newRow("hex") << QByteArray("^GFA,6,6,2,F00FFFFF0000") << false;
    // The same rows in compressed hex, which must expand to the same twelve digits.
    QTest::newRow("compressed hex") << QByteArray("^GFA,6,6,2,FH0F!,") << false;
    // Here the rows are written on separate lines, and the newlines must not change the dots.
    QTest::newRow("repeated row") << QByteArray("^GFA,6,6,2,F00F\nFFFF\n0000") << false;
    const QByteArray raw = QByteArray::fromHex("F00FFFFF0000");
    const QByteArray b64 = raw.toBase64();
    // This is a 16-bit CRC computed most significant bit first, starting from 0, with polynomial
    // 0x1021. It is written as four upper-case hex digits, padded with leading zeros.
    auto crc = [](const QByteArray &text) {
        quint16 c = 0;
        for (char ch : text) {
            c ^= quint16(uchar(ch)) << 8;
            for (int i = 0; i < 8; ++i)
                c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
        }
        return QByteArray::number(c, 16).rightJustified(4, '0').toUpper();
    };
    // The base-64 form is the encoded bytes followed by ":" and the CRC of the base-64 text.
    QTest::newRow(":B64:") << "^GFA,6,6,2,:B64:" + b64 + ":" + crc(b64) << false;
    const QByteArray z64 = qCompress(raw).mid(4).toBase64(); // qCompress: 4 bytes of size, then zlib
    QTest::newRow(":Z64:") << "^GFA,6,6,2,:Z64:" + z64 + ":" + crc(z64) << false;
    // A wrong CRC still draws the graphic, but the row expects a warning.
    QTest::newRow(":Z64: with a wrong CRC") << "^GFA,6,6,2,:Z64:" + z64 + ":0000" << true;
    // ^GFB takes the six raw bytes as they are.
    QTest::newRow("binary") << "^GFB,6,6,2," + raw << false;
}

void TestZplRenderer::graphicEncodingsDrawTheSameDots()
{
    QFETCH(QByteArray, graphic);
    QFETCH(bool, warned);
    // The graphic is placed at (8,4), so its 16-dot rows run from x 8 to 23.
    const zpl::RenderResult result = draw("^XA^FO8,4" + graphic + "^FS^XZ");
    QVERIFY(result.ok());
    // F0 and 0F give 4+4 dots, FF FF gives 16, and the blank third row gives none: 24 dots in all.
    QCOMPARE(inkCount(result.image), 4 + 4 + 16);
    // The bounds are two rows high, because the third row has no ink.
    QCOMPARE(inkBounds(result.image), QRect(8, 4, 16, 2));
    QCOMPARE(inkBounds(result.image, QRect(8, 4, 4, 1)), QRect(8, 4, 4, 1));
    // x 12 to 19 of the first row are the zero nibbles of F0 and 0F, so this span must stay white.
    QCOMPARE(inkBounds(result.image, QRect(12, 4, 8, 1)), QRect());
    QCOMPARE(!result.warnings.isEmpty(), warned);
}

void TestZplRenderer::storedGraphicsAndFormats()
{
    // ~DG stores, ^XG draws magnified; ^DF stores a format that ^XF draws with
    // the field data ^FN gives.
    const zpl::RenderResult graphic = draw("~DGR:BOX.GRF,2,1,FF00\n^XA^FO10,10^XGR:BOX.GRF,2,3^FS^XZ");
    QVERIFY(graphic.ok());
    QCOMPARE(inkBounds(graphic.image), QRect(10, 10, 16, 3));
    // The stored format has a box and a text field numbered 1 whose data defaults to "default".
    const QByteArray form = "^XA^DFR:F.ZPL^FS^FO10,10^GB20,20,20^FS^FO40,10^A0N,30^FN1^FDdefault^FS^XZ";
    // ^XF recalls the format, and ^FN1^FDX replaces field 1's data with "X".
    const zpl::RenderResult filled = draw(form + "^XA^XFR:F.ZPL^FN1^FDX^FS^XZ", 8, QSizeF(50, 50));
    const zpl::RenderResult direct = draw("^XA^FO10,10^GB20,20,20^FS^FO40,10^A0N,30^FDX^FS^XZ", 8, QSizeF(50, 50));
    QVERIFY(filled.ok() && direct.ok());
    // The ^DF text is not counted, so only the recalling text is a label.
    QCOMPARE(filled.labelCount, 1);
    // Drawing through the format must match drawing the same fields directly, pixel for pixel.
    QCOMPARE(filled.image, direct.image);
    // A graphic or format that was never stored still gives a picture, with exactly one warning
    // naming the missing object.
    for (const char *missingOne : {"^XA^FO10,10^XGR:NONE.GRF^FS^XZ", "^XA^XFR:NONE.ZPL^FN1^FDx^FS^XZ"}) {
        const zpl::RenderResult missing = draw(missingOne);
        QVERIFY(missing.ok());
        QCOMPARE(missing.warnings.size(), 1);
        QVERIFY2(missing.warnings.first().message.contains("NONE."), qPrintable(missing.warnings.first().message));
    }
}

void TestZplRenderer::characterSetsAndHexEscapes_data()
{
    QTest::addColumn<QByteArray>("escaped");
    QTest::addColumn<QByteArray>("plain");
    // ^FH with no character uses "_" as the escape indicator. The escaped UTF-8 bytes must draw
    // like the same bytes written plainly.
    QTest::newRow("UTF-8") << QByteArray("^CI28^FH^FD_C3_A9t_C3_A9^FS") << QByteArray("^CI28^FD\xC3\xA9t\xC3\xA9^FS");
    QTest::newRow("code page 850") << QByteArray("^CI13^FH\\^FD\\82t\\82^FS") << QByteArray("^CI28^FD\xC3\xA9t\xC3\xA9^FS");
    // This is code page 1252's byte E9, expected to draw as the same é.
    QTest::newRow("code page 1252") << QByteArray("^CI27^FH^FD_E9t_E9^FS") << QByteArray("^CI28^FD\xC3\xA9t\xC3\xA9^FS");
}

void TestZplRenderer::characterSetsAndHexEscapes()
{
    QFETCH(QByteArray, escaped);
    QFETCH(QByteArray, plain);
    const zpl::RenderResult a = draw("^XA^FO10,10^A0N,40" + escaped + "^XZ");
    const zpl::RenderResult b = draw("^XA^FO10,10^A0N,40" + plain + "^XZ");
    QVERIFY(a.ok() && b.ok());
    // Some ink is required, so that two blank pictures cannot pass as equal.
    QVERIFY(inkCount(a.image) > 0);
    QCOMPARE(a.image, b.image);
}

void TestZplRenderer::warningsNameWhereAndWhat()
{
    // The warnings are expected at ^ZZ and ^PM. Lines and columns count from 1, and the text has
    // three lines.
    const zpl::RenderResult result = draw("^XA\n^FO1,1^ZZ1^FS\n  ^PMY^XZ");
    QVERIFY(result.ok());
    QCOMPARE(result.warnings.size(), 2);
    QCOMPARE(result.warnings[0].line, 2);
    // "^FO1,1" is six characters long, so ^ZZ starts at column 7.
    QCOMPARE(result.warnings[0].column, 7);
    QCOMPARE(result.warnings[0].command, QStringLiteral("^ZZ"));
    QCOMPARE(result.warnings[1].line, 3);
    // Two spaces come before ^PMY, so it starts at column 3.
    QCOMPARE(result.warnings[1].column, 3);
    QCOMPARE(result.warnings[1].command, QStringLiteral("^PM"));
    // toString puts the position and the command before the message: "linha 2, coluna 7: ^ZZ: ".
    QVERIFY(result.warnings[0].toString().startsWith("linha 2, coluna 7: ^ZZ: "));
}

void TestZplRenderer::prefixChangesTakeEffectAtOnce()
{
    // After ^CC- and ~CT+ the old prefixes are text: "^" and "~" in the data
    // are drawn, and the fields split where the new prefixes say.
    const zpl::RenderResult changed = draw("^XA^CC-~CT+\n-FO10,10-GB5,5,5-FS-FO20,20-A0N,30-FDa^b~c-FS-XZ");
    // The reference uses ^FH escapes _5E and _7E to draw the same ^ and ~ characters.
    const zpl::RenderResult plain = draw("^XA^FO10,10^GB5,5,5^FS^FO20,20^A0N,30^FH^FDa_5Eb_7Ec^FS^XZ");
    QVERIFY(changed.ok() && plain.ok());
    QVERIFY2(changed.warnings.isEmpty(), qPrintable(changed.warnings.value(0).toString()));
    QCOMPARE(changed.labelCount, 1);
    // The changed prefixes must render exactly like the plain text, with no warning and still one
    // label.
    QCOMPARE(changed.image, plain.image);
}

void TestZplRenderer::corpusLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("limit");
    // Boxes, text, reverse print, units, formats, label-wide settings.
    QTest::newRow("gb_normal") << "unit/gb_normal" << 0.001;
    QTest::newRow("reverse") << "unit/reverse" << 0.012;
    QTest::newRow("text_fo_r") << "unit/text_fo_r" << 0.005;
    QTest::newRow("text_ft_b") << "unit/text_ft_b" << 0.005;
    QTest::newRow("mu_dpi_conversion") << "unit/mu_dpi_conversion" << 0.005;
    QTest::newRow("gd_thin_l") << "unit/gd_thin_l" << 0.005;
    QTest::newRow("gd_default_params (grey edges)") << "unit/gd_default_params" << 0.001;
    QTest::newRow("dhlparceluk_dhl_text") << "unit/dhlparceluk_dhl_text" << 0.01;
    QTest::newRow("bstc (stored graphics)") << "labels/bstc" << 0.02;
    // Real labels: turned (^PO I, with and without a print width before it)
    // and a narrower print width; one drawn upside down or shifted differs by
    // 15 % and more.
    QTest::newRow("usps_apo (^PW, ^PO I)") << "labels/usps_apo" << 0.08;
    QTest::newRow("ups (^PO I, then ^PW)") << "labels/ups" << 0.08;
    QTest::newRow("icapaket (^PW narrower)") << "labels/icapaket" << 0.08;
    // A QR code in manual alphanumeric input, and mostly font 0 text.
    QTest::newRow("bpost (QR MM,A)") << "labels/bpost" << 0.03;
}

void TestZplRenderer::corpusLabels()
{
    QFETCH(QString, name);
    QFETCH(double, limit);
    const QDir corpus(corpusDir());
    // The test is skipped, not failed, when the corpus folder is missing.
    if (!corpus.exists())
        QSKIP(qPrintable(QStringLiteral("the ZPL corpus is not at %1").arg(corpus.path())));
    QFile file(corpus.filePath(name + ".zpl"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage reference(corpus.filePath(name + ".png"));
    QVERIFY(!reference.isNull());
    // The label size is the reference picture's size read at 8 dots per mm: an 800-pixel-wide
    // picture gives 100 mm.
    const zpl::RenderResult result = draw(file.readAll(), 8, QSizeF(reference.size()) / 8.0);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The share is printed times 100 as a percentage but compared unscaled against the row's
    // limit.
    const double share = zpl::differingShare(result.image, reference);
    qInfo("%s: %.2f %% of the pixels differ", qPrintable(name), share * 100);
    QVERIFY2(share <= limit, qPrintable(QStringLiteral("%1 %").arg(share * 100, 0, 'f', 2)));
}

void TestZplRenderer::badInputEndsInAPictureOrARefusal_data()
{
    QTest::addColumn<QByteArray>("zpl");
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::addColumn<int>("dpmm");
    QTest::addColumn<QString>("refusal"); // empty: a picture with a warning
    QTest::addColumn<QString>("warning");
    // 101.6 × 152.4 mm is 4 × 6 inches.
    const QSizeF label(101.6, 152.4);
    QByteArray big = "^XA";
    // Two fields are repeated until the text reaches 1 MiB, and then the closing ^XZ is added.
    while (big.size() < 1024 * 1024)
        big += "^FO10,10^A0N,20^FDsome field data to fill the template^FS\n^FO10,50^GB100,20,2^FS\n";
    big += "^XZ";
    QTest::newRow("1 MB template") << big << label << 8 << QString() << QString();
    // The declared sizes far exceed the four bytes given. The picture must still come out, with a
    // warning that the graphic is more than the label holds.
    QTest::newRow("^GF claiming gigabytes") << QByteArray("^XA^FO0,0^GFA,4000000000,4000000000,100,FFFF^FS^XZ")
                                            << label << 8 << QString() << "mais do que a etiqueta comporta";
    QTest::newRow("^GF rows wider than any label")
        << QByteArray("^XA^FO0,0^GFA,2000000000,2000000000,1000000000,FF^FS^XZ") << label << 8 << QString()
        << "mais do que a etiqueta comporta";
    // The block allows up to 9999 lines, and the text then holds a million line breaks.
    QByteArray manyLines = "^XA^FO0,0^A0N,20^FB400,9999,0,L^FD";
    for (int i = 0; i < 1000000; ++i)
        manyLines += "x\\&";
    manyLines += "^FS^XZ";
    QTest::newRow("field block of a million lines") << manyLines << label << 8 << QString()
                                                    << "mais linhas do que a etiqueta pode mostrar";
    // At 381 mm (15 inches) and 24 dpmm the picture is 9144 dots square, and it must still render
    // without refusal.
    QTest::newRow("15 x 15 in at 24 dpmm") << QByteArray("^XA^FO10,10^GB100,100,5^FS^XZ") << QSizeF(381, 381) << 24
                                          << QString() << QString();
    // 406.4 mm is 16 inches, over the 15-inch limit, so the render is refused.
    QTest::newRow("16 in") << QByteArray("^XA^XZ") << QSizeF(406.4, 100) << 8 << "no máximo 15 pol" << QString();
    // A zero width is refused with the same message as an oversized label.
    QTest::newRow("no size") << QByteArray("^XA^XZ") << QSizeF(0, 100) << 8 << "no máximo 15 pol" << QString();
    // Only 8, 12 and 24 dots per mm are accepted, so 7 is refused.
    QTest::newRow("density") << QByteArray("^XA^XZ") << label << 7 << "8, 12 ou 24" << QString();
    QByteArray garbage;
    // The seed is fixed, so the 200,000 bytes are the same on every run.
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245 + 12345;
        garbage += char(seed >> 16);
    }
    QTest::newRow("binary garbage") << "^XA" + garbage + "^XZ" << label << 8 << QString() << QString();
    // With no ^XZ the label is still drawn, but with a warning that it is not closed by ^XZ.
    QTest::newRow("unterminated ^FD") << QByteArray("^XA^FO10,10^A0N,30^FDno end") << label << 8 << QString()
                                      << "não é fechada por ^XZ";
    // These values overflow any reasonable label. The test requires only a picture of the right
    // size, not any particular warning.
    QTest::newRow("huge numbers") << QByteArray("^XA^FO99999999999,-99999999^GB999999999,999999999,99999999^FS"
                                                "^FO10,10^A0N,99999999,99999999^FDx^FS^FO5,5^GC999999999,5^FS^XZ")
                                  << label << 8 << QString() << QString();
}

void TestZplRenderer::badInputEndsInAPictureOrARefusal()
{
    QFETCH(QByteArray, zpl);
    QFETCH(QSizeF, sizeMm);
    QFETCH(int, dpmm);
    QFETCH(QString, refusal);
    QFETCH(QString, warning);
    const zpl::RenderResult result = draw(zpl, dpmm, sizeMm);
    // A refused row must have no picture and must have an error that contains the expected text.
    // The remaining checks are then skipped.
    if (!refusal.isEmpty()) {
        QVERIFY(result.image.isNull());
        QVERIFY2(result.error.contains(refusal), qPrintable(result.error));
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The picture size is rounded from millimetres: 101.6 × 8 = 812.8 gives 813, and 152.4 × 8 =
    // 1219.2 gives 1219.
    QCOMPARE(result.image.size(), QSize(qRound(sizeMm.width() * dpmm), qRound(sizeMm.height() * dpmm)));
    if (!warning.isEmpty()) {
        // Any warning that contains the expected text is enough. The other warnings are not
        // checked.
        bool found = false;
        for (const zpl::Warning &w : result.warnings)
            found = found || w.message.contains(warning);
        QVERIFY2(found, qPrintable(result.warnings.value(0).toString()));
    }
}

// QTEST_MAIN supplies main(). The class is declared in this .cpp with Q_OBJECT, so its moc output
// is included at the end.
QTEST_MAIN(TestZplRenderer)
#include "tst_zplrenderer.moc"
