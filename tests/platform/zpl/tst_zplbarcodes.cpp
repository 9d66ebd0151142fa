// Bar code fields drawn from ZPL parameters, read back with a real decoder
// (zxing-cpp). Symbologies the decoder cannot read are checked by their size in dots.
#include "barcode.h"

// Defined before the zxing-cpp header so that Result::text() returns a UTF-8 std::string, which
// fromStdString reads as UTF-8.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QPainter>
#include <QTest>

using namespace zpl;

// Lets ZXing::BarcodeFormat be used as a QTest data column and read with QFETCH.
Q_DECLARE_METATYPE(ZXing::BarcodeFormat)

namespace {

// Builds the field as a parsed ^B command would give it. The parameters are split on commas, so an
// empty string gives one empty parameter. defaults holds the ^BY module width, wide-to-narrow
// ratio and bar height that the command falls back on, and dotsPerMm defaults to 8.
BarcodeField field(const QString &command, const QString &parameters, const QString &data, int moduleWidth = 2,
                   double ratio = 3.0, int height = 60, int dotsPerMm = 8)
{
    BarcodeField f;
    f.command = command;
    f.parameters = parameters.split(QLatin1Char(','));
    f.defaults = {moduleWidth, ratio, height};
    f.data = data;
    f.dotsPerMm = dotsPerMm;
    return f;
}

// The symbol on a white margin wide enough for every symbology's quiet zone.
QImage withQuietZone(const QImage &symbol)
{
    const int margin = 120;
    // Grayscale8 keeps one byte per pixel, which is the layout the Lum image view below expects.
    QImage image(symbol.width() + 2 * margin, symbol.height() + 2 * margin, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.drawImage(margin, margin, symbol);
    return image;
}

ZXing::Result decode(const QImage &symbol, ZXing::BarcodeFormat format)
{
    const QImage image = withQuietZone(symbol);
    // bytesPerLine is passed as the row stride because QImage pads each row to a multiple of 4
    // bytes.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    return ZXing::ReadBarcode(view, hints);
}

// Widths of the dark and light runs across one row.
QList<int> runs(const QImage &image, int y)
{
    // Each pixel counts as dark below 128. A run is closed when the colour changes, or at x ==
    // width for the last run, so a row dark, dark, light gives [2, 1]. The widths alternate
    // between colours, starting with the colour of pixel 0.
    QList<int> widths;
    const uchar *line = image.constScanLine(y);
    int start = 0;
    for (int x = 1; x <= image.width(); ++x) {
        if (x == image.width() || (line[x] < 128) != (line[start] < 128)) {
            widths.append(x - start);
            start = x;
        }
    }
    return widths;
}

QRect darkBounds(const QImage &image)
{
    // Starts as a null rectangle and grows by one pixel for each dark pixel, so an image with no
    // dark pixel gives an empty rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestZplBarcodes : public QObject
{
    Q_OBJECT

private slots:
    void decodesToFieldData_data();
    void decodesToFieldData();
    void qrFieldDataSyntax_data();
    void qrFieldDataSyntax();
    void qrCodeSitsWhereThePrinterPutsIt_data();
    void qrCodeSitsWhereThePrinterPutsIt();
    void aztecErrorCorrectionChoosesTheSize_data();
    void aztecErrorCorrectionChoosesTheSize();
    void code128BarsAreWholeModules_data();
    void code128BarsAreWholeModules();
    void twoWidthSymbologiesUseTheRatio_data();
    void twoWidthSymbologiesUseTheRatio();
    void undecodableSymbologiesHaveTheirSize_data();
    void undecodableSymbologiesHaveTheirSize();
    void anchorsFollowTheRotation_data();
    void anchorsFollowTheRotation();
    void interpretationLineLeavesTheBarsInPlace_data();
    void interpretationLineLeavesTheBarsInPlace();
    void eanGuardBarsDescend();
    void badDataIsAnErrorNotACrash_data();
    void badDataIsAnErrorNotACrash();
    void everyCommandSurvivesEmptyAndGarbageData();
    void printerSubsetsDifferingFromTheEncoderAreNoted();
};

// Each case is expanded over the four orientations and three densities, giving one row per
// combination; QR cases get only the upright row at each density.
void TestZplBarcodes::decodesToFieldData_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters"); // with %1 for the orientation
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("dotsPerMm");
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<ZXing::BarcodeFormat>("format");
    QTest::addColumn<QString>("expected");

    using F = ZXing::BarcodeFormat;
    struct Case
    {
        const char *name;
        const char *command;
        const char *parameters;
        const char *data;
        F format;
        const char *expected;
    };
    // The expected texts show the field-data rules: >< gives ^, >0 gives > and >= gives ~; FNC1
    // becomes the GS character; an EAN-13 of 12 digits gets its check digit 8; mode A keeps ">;"
    // as plain data; mode D drops the parentheses of the application identifiers.
    const Case cases[] = {
        {"code128 subset B", "BC", "%1,,Y,N,N,N", ">:ABC-123 xyz", F::Code128, "ABC-123 xyz"},
        {"code128 no start code", "BC", "%1,,N", "Hello 42", F::Code128, "Hello 42"},
        {"code128 subset C", "BC", "%1,,Y,N,N", ">;9632080400200044387502171053828143", F::Code128,
         "9632080400200044387502171053828143"},
        {"code128 subsets C B A", "BC", "%1,,Y,N,N", ">;382436>6CODE128>752375152", F::Code128, "382436CODE128TEST"},
        {"code128 escaped characters", "BC", "%1,,N", ">:a><b>0c>=d", F::Code128, "a^b>c~d"},
        {"code128 FNC1 (GS1)", "BC", "%1,,N", ">;>81012>6AB>8>52112", F::Code128, "1012AB\x1d" "2112"},
        {"code128 UCC check digit", "BC", "%1,,N,N,Y", ">:1234567", F::Code128, "12345670"},
        {"code128 mode A", "BC", "%1,,N,N,N,A", ">;9632080400", F::Code128, ">;9632080400"},
        {"code128 mode U", "BC", "%1,,Y,N,N,U", "0012345678901234567", F::Code128, "00123456789012345675"},
        {"code128 mode D", "BC", "%1,,Y,N,N,D", "(01)12345678901231(10)AB1", F::Code128, "0112345678901231" "10AB1"},
        {"ean13", "BE", "%1,,Y,N", "123456789012", F::EAN13, "1234567890128"},
        {"ean13 with check digit", "BE", "%1,,Y,Y", "5901234123457", F::EAN13, "5901234123457"},
        {"ean8", "B8", "%1,,Y,N", "1234567", F::EAN8, "12345670"},
        {"upc-a", "BU", "%1,,Y,N,Y", "12345678901", F::UPCA, "123456789012"},
        {"upc-e six digits", "B9", "%1,,Y,N,Y", "123456", F::UPCE, "01234565"},
        {"upc-e from upc-a", "B9", "%1,,Y,N,Y", "4210000526", F::UPCE, "04252614"},
        {"code39", "B3", "%1,N,,Y,N", "CODE-39 $/+%", F::Code39, "CODE-39 $/+%"},
        {"code39 check digit", "B3", "%1,Y,,Y,N", "CODE39", F::Code39, "CODE39W"},
        {"code93", "BA", "%1,,Y,N,N", "CODE 93-X", F::Code93, "CODE 93-X"},
        {"interleaved 2 of 5", "B2", "%1,,Y,N,N", "12345670", F::ITF, "12345670"},
        {"interleaved 2 of 5 check digit", "B2", "%1,,Y,N,Y", "1234567", F::ITF, "12345670"},
        {"codabar", "BK", "%1,N,,Y,N,B,D", "40156", F::Codabar, "40156"},
        {"qr", "BQ", "%1,2,4", "QA,HELLO 123 qr", F::QRCode, "HELLO 123 qr"},
        {"qr utf-8", "BQ", "%1,2,3", "MA,grüße €", F::QRCode, "grüße €"},
        {"data matrix", "BX", "%1,5,200", "DATAMATRIX 123", F::DataMatrix, "DATAMATRIX 123"},
        {"data matrix sized", "BX", "%1,4,200,24,24", "3UW1TM2039429", F::DataMatrix, "3UW1TM2039429"},
        {"data matrix rectangular", "BX", "%1,4,200,,,,,2", "RECT 1", F::DataMatrix, "RECT 1"},
        {"data matrix escapes", "BX", "%1,4,200", "~d065B~~C~dxyz", F::DataMatrix, "AB~Cxyz"},
        {"pdf417", "B7", "%1,6,2,3", "PDF417 TEST 0123456789", F::PDF417, "PDF417 TEST 0123456789"},
        {"pdf417 rows", "B7", "%1,8,5,15,8,N", "[)>01 80331 TNT EXPRESS MUC", F::PDF417, "[)>01 80331 TNT EXPRESS MUC"},
        {"aztec", "BO", "%1,4", "AZTEC 123", F::Aztec, "AZTEC 123"},
        {"aztec ecc", "BO", "%1,4,,45", "Part:123;Warehouse:BYZA", F::Aztec, "Part:123;Warehouse:BYZA"},
        {"aztec layers", "BO", "%1,4,,203", "LAYERS", F::Aztec, "LAYERS"},
        {"databar", "BR", "%1,1,2,1,40", "1234567890123", F::DataBar, "12345678901231"},
        {"databar expanded", "BR", "%1,6,2,1,40,22", "(01)98898765432106(3202)012345", F::DataBarExpanded,
         "(01)98898765432106(3202)012345"},
    };
    const char *rotations[] = {"N", "R", "I", "B"};
    const int densities[] = {8, 12, 24};
    for (const Case &c : cases) {
        // QR codes are only ever upright.
        for (const char *rotation : rotations) {
            if (qstrcmp(c.command, "BQ") == 0 && qstrcmp(rotation, "N") != 0)
                continue;
            for (int dpmm : densities) {
                // Since the height passed below is 25 modules, each symbol keeps the same height
                // on paper at every density as well: 50, 75 and 150 dots.
                const int module = dpmm / 4; // 2, 3 and 6 dots: the same size on paper
                QTest::addRow("%s %s %d dpmm", c.name, rotation, dpmm)
                    << QString::fromLatin1(c.command) << QString::fromUtf8(c.parameters).arg(QLatin1String(rotation))
                    << QString::fromUtf8(c.data) << dpmm << module << c.format << QString::fromUtf8(c.expected);
            }
        }
    }
}

void TestZplBarcodes::decodesToFieldData()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(QString, data);
    QFETCH(int, dotsPerMm);
    QFETCH(int, moduleWidth);
    QFETCH(ZXing::BarcodeFormat, format);
    QFETCH(QString, expected);

    // The bar height is 25 modules and the wide-to-narrow ratio is 3.0.
    const BarcodeSymbol symbol = drawBarcode(field(command, parameters, data, moduleWidth, 3.0, 25 * moduleWidth, dotsPerMm));
    QVERIFY2(symbol.error.isEmpty(), qPrintable(symbol.error));
    QVERIFY(!symbol.image.isNull());
    QCOMPARE(symbol.image.format(), QImage::Format_Grayscale8);
    const ZXing::Result result = decode(symbol.image, format);
    QVERIFY2(result.isValid(), qPrintable(QStringLiteral("not decoded: %1").arg(QString::fromStdString(ZXing::ToString(result.status())))));
    // Spaces are removed from both texts before comparing, so "HELLO 123 qr" also matches a
    // decoded "HELLO123qr".
    QCOMPARE(QString::fromStdString(result.text()).remove(QLatin1Char(' ')), QString(expected).remove(QLatin1Char(' ')));
}

void TestZplBarcodes::qrFieldDataSyntax_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");
    // level is the error-correction level that zxing-cpp reports for the drawn symbol, which can
    // be above the one requested.
    QTest::addColumn<QString>("level");
    // The printer raises the level as far as the symbol's size allows: HELLO
    // WORLD at M fits a version 1 symbol that also holds it at Q.
    QTest::newRow("level M raised") << "MA,HELLO WORLD" << "HELLO WORLD" << "Q";
    QTest::newRow("level H kept") << "HA,HELLO" << "HELLO" << "H";
    QTest::newRow("level L filling its version") << "LA,0123456789012345678901234567890123456789"
                                                 << "0123456789012345678901234567890123456789" << "L";
    QTest::newRow("manual numeric") << "MM,N0123456789" << "0123456789" << "H";
    // Manual numeric and alphanumeric input leave out what their mode cannot hold.
    QTest::newRow("manual alphanumeric without its bars") << "MM,A3SPOST1234|2514EE|JAN DE VRIES"
                                                         << "3SPOST12342514EEJAN DE VRIES" << "Q";
    QTest::newRow("manual numeric without its letters") << "HM,N12AB34" << "1234" << "H";
    // The four digits 0005 give the byte count, so exactly ABCDE is encoded; the requested L comes
    // back as H.
    QTest::newRow("manual bytes with count") << "LM,B0005ABCDE" << "ABCDE" << "H";
    QTest::newRow("structured append drawn as one symbol") << "D03048F,QA,PART ONE" << "PART ONE" << "H";
    // Without the prefix the first three characters are still taken for it.
    QTest::newRow("no prefix") << "EXAMPLE CODE" << "MPLE CODE" << "H";
}

void TestZplBarcodes::qrFieldDataSyntax()
{
    QFETCH(QString, data);
    QFETCH(QString, expected);
    QFETCH(QString, level);
    // Model 2 at magnification 4, with the default ^BY values of field().
    const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BQ"), QStringLiteral("N,2,4"), data));
    QVERIFY2(symbol.error.isEmpty(), qPrintable(symbol.error));
    const ZXing::Result result = decode(symbol.image, ZXing::BarcodeFormat::QRCode);
    QVERIFY(result.isValid());
    QCOMPARE(QString::fromStdString(result.text()), expected);
    QCOMPARE(QString::fromStdString(result.ecLevel()), level);
}

void TestZplBarcodes::qrCodeSitsWhereThePrinterPutsIt_data()
{
    // At ^FO the symbol starts the ^BY height lower; ^FT names a point three
    // modules below it. HELLO WORLD is a 21-module symbol.
    QTest::addColumn<int>("byHeight");
    QTest::addColumn<int>("magnification");
    QTest::newRow("^BY height 10, magnification 5") << 10 << 5;
    QTest::newRow("^BY height 100, magnification 8") << 100 << 8;
}

void TestZplBarcodes::qrCodeSitsWhereThePrinterPutsIt()
{
    QFETCH(int, byHeight);
    QFETCH(int, magnification);
    // byHeight goes in as the ^BY default height; the QR symbol's own size comes only from the
    // magnification.
    const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BQ"), QStringLiteral("N,2,%1").arg(magnification),
                                                   QStringLiteral("MA,HELLO WORLD"), 3, 2.0, byHeight));
    QCOMPARE(symbol.image.size(), QSize(21 * magnification, 21 * magnification));
    QCOMPARE(symbol.fieldOriginAnchor, QPoint(0, -byHeight));
    // 24 is the 21 modules of the symbol plus the three modules below it; at magnification 5 the
    // image is 105 by 105 and the ^FT point lies at y 120.
    QCOMPARE(symbol.typesetAnchor, QPoint(0, 24 * magnification));
}

void TestZplBarcodes::aztecErrorCorrectionChoosesTheSize_data()
{
    // The smallest symbol leaving the share to error correction, as the
    // reference renderer sizes these fields.
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<int>("modules");
    QTest::newRow("23 %: compact, 3 layers") << "N,5,,23" << 23;
    QTest::newRow("45 %: compact, 4 layers") << "N,5,,45" << 27;
    QTest::newRow("70 %: 5 layers") << "N,5,,70" << 37;
    QTest::newRow("95 %: 15 layers") << "N,5,,95" << 79;
    QTest::newRow("size 203: 3 layers") << "N,5,,203" << 27;
    QTest::newRow("size 101: compact, 1 layer") << "N,5,,101" << 15;
}

void TestZplBarcodes::aztecErrorCorrectionChoosesTheSize()
{
    QFETCH(QString, parameters);
    QFETCH(int, modules);
    // The size-101 row, a compact one-layer symbol, gets the two-character text; every other row
    // gets the 40-character text.
    const QString data = parameters.endsWith(QLatin1String("101")) ? QStringLiteral("P1") : QStringLiteral("Part:123;Warehouse:BYZA;Position:12-12-1");
    const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BO"), parameters, data));
    QVERIFY2(symbol.error.isEmpty(), qPrintable(symbol.error));
    QVERIFY2(symbol.warnings.isEmpty(), qPrintable(symbol.warnings.join(QLatin1Char(';'))));
    // The magnification is 5, so the image is 5 dots per module; for example, 23 modules give 115
    // by 115.
    QCOMPARE(symbol.image.size(), QSize(modules * 5, modules * 5));
    const ZXing::Result result = decode(symbol.image, ZXing::BarcodeFormat::Aztec);
    // A symbol that cannot be decoded gives empty text here, so this comparison fails too.
    QCOMPARE(QString::fromStdString(result.text()), data);
}

void TestZplBarcodes::code128BarsAreWholeModules_data()
{
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<int>("height");
    QTest::newRow("^BY2, 100 dots") << 2 << 100;
    QTest::newRow("^BY3, 37 dots") << 3 << 37;
    QTest::newRow("^BY1, 5 dots") << 1 << 5;
    QTest::newRow("^BY10, 200 dots") << 10 << 200;
}

void TestZplBarcodes::code128BarsAreWholeModules()
{
    QFETCH(int, moduleWidth);
    QFETCH(int, height);
    // ">;" and 34 digits: start, 17 pairs, check: 19 x 11 + 13 = 222 modules.
    const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,,N"),
                                                   QStringLiteral(">;9632080400200044387502171053828143"), moduleWidth, 3.0, height));
    QCOMPARE(symbol.image.height(), height);
    // With the 222 modules above, ^BY3 gives 666 dots and ^BY10 gives 2220.
    QCOMPARE(symbol.image.width(), 222 * moduleWidth);
    // The top, middle and bottom rows are checked; every dark and light run must be a whole number
    // of modules.
    for (int y : {0, height / 2, height - 1}) {
        for (int width : runs(symbol.image, y))
            QCOMPARE(width % moduleWidth, 0);
    }
    // The height comes from ^BY when the command leaves it empty, from the command otherwise.
    const BarcodeSymbol given = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,17,N"), QStringLiteral("A"),
                                                  moduleWidth, 3.0, height));
    QCOMPARE(given.image.height(), 17);
}

void TestZplBarcodes::twoWidthSymbologiesUseTheRatio_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("wide");
    // wide is the module width times the ratio: 3 × 2.0 = 6, 2 × 2.5 = 5, 4 × 2.0 = 8.
    QTest::newRow("code39 ^BY3,2.0") << "B3" << "N,N,,N" << "AB12" << 3 << 2.0 << 6;
    QTest::newRow("code39 ^BY3,3.0") << "B3" << "N,N,,N" << "AB12" << 3 << 3.0 << 9;
    QTest::newRow("code39 ^BY2,2.5") << "B3" << "N,N,,N" << "AB12" << 2 << 2.5 << 5;
    QTest::newRow("interleaved 2 of 5 ^BY2,3") << "B2" << "N,,N" << "123456" << 2 << 3.0 << 6;
    QTest::newRow("codabar ^BY4,2") << "BK" << "N,N,,N" << "123" << 4 << 2.0 << 8;
    QTest::newRow("industrial 2 of 5 ^BY2,3") << "BI" << "N,,N" << "1234" << 2 << 3.0 << 6;
    QTest::newRow("standard 2 of 5 ^BY2,2") << "BJ" << "N,,N" << "1234" << 2 << 2.0 << 4;
    QTest::newRow("msi ^BY2,3") << "BM" << "N,B,,N" << "1234" << 2 << 3.0 << 6;
    QTest::newRow("code 11 ^BY3,2") << "B1" << "N,N,,N" << "12-34" << 3 << 2.0 << 6;
    QTest::newRow("plessey ^BY2,2.5") << "BP" << "N,N,,N" << "12AB" << 2 << 2.5 << 5;
}

void TestZplBarcodes::twoWidthSymbologiesUseTheRatio()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(QString, data);
    QFETCH(int, moduleWidth);
    QFETCH(double, ratio);
    QFETCH(int, wide);
    const BarcodeSymbol symbol = drawBarcode(field(command, parameters, data, moduleWidth, ratio, 40));
    QVERIFY2(symbol.error.isEmpty(), qPrintable(symbol.error));
    QCOMPARE(symbol.image.height(), 40);
    // Row 20 is the middle of the 40-dot-high symbol.
    QList<int> widths = runs(symbol.image, 20);
    // The set of run widths must be exactly the narrow and the wide width, for bars and spaces
    // alike; any run of another width fails the row.
    QSet<int> seen(widths.begin(), widths.end());
    QVERIFY2(seen == QSet<int>({moduleWidth, wide}), qPrintable(QStringLiteral("widths %1").arg(
        [&] { QStringList l; for (int w : seen) l << QString::number(w); return l.join(QLatin1Char(' ')); }())));
}

void TestZplBarcodes::undecodableSymbologiesHaveTheirSize_data()
{
    // zxing-cpp 1.4 reads none of these: their size in dots is checked instead.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("moduleWidth");
    QTest::addColumn<QSize>("size");
    // POSTNET: 5 digits and the check digit, 5 bars each, frame bars: 32 bars, a bar and a gap each.
    QTest::newRow("postnet") << "BZ" << "N,50,N,N,0" << "12345" << 2 << QSize(63 * 2, 50);
    // PLANET: 11 digits and the check digit: 62 bars.
    QTest::newRow("planet rotated") << "BZ" << "R,40,N,N,1" << "12345678901" << 3 << QSize(40, (62 * 2 - 1) * 3);
    // UPC/EAN five-digit extension: 47 modules.
    QTest::newRow("ean-5 extension") << "BS" << "N,30,N" << "12345" << 2 << QSize(47 * 2, 30);
    // The two-digit extension is 20 modules, so at 3 dots each it is 60 dots wide.
    QTest::newRow("ean-2 extension") << "BS" << "N,30,N" << "12" << 3 << QSize(20 * 3, 30);
    // CODABLOCK F: rows of the given height.
    QTest::newRow("codablock") << "BB" << "N,10,Y,,3" << "CODABLOCK TEXT 12345" << 2 << QSize();
    QTest::newRow("micropdf417") << "BF" << "N,4,10" << "MICRO PDF 417" << 2 << QSize();
    QTest::newRow("tlc39") << "BT" << "N,2,2,40" << "123456,ABCDEFGH" << 2 << QSize();
    // MaxiCode: its fixed size of about 25 x 24 mm, at 8 dots/mm.
    QTest::newRow("maxicode") << "BD" << "4" << "MAXICODE TEST" << 2 << QSize(202, 195);
}

void TestZplBarcodes::undecodableSymbologiesHaveTheirSize()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(QString, data);
    QFETCH(int, moduleWidth);
    QFETCH(QSize, size);
    const BarcodeSymbol symbol = drawBarcode(field(command, parameters, data, moduleWidth, 2.0, 60));
    QVERIFY2(symbol.error.isEmpty(), qPrintable(symbol.error));
    // Something must be drawn, whether or not the size is checked.
    QVERIFY(!darkBounds(symbol.image).isEmpty());
    if (size.isValid())
        QCOMPARE(symbol.image.size(), size);
    else
        QCOMPARE(symbol.image.width() % moduleWidth, 0);
}

void TestZplBarcodes::anchorsFollowTheRotation_data()
{
    // Code 128 "A" without a line: start, A, check (11 modules each) and stop
    // (13): 46 modules of 2 dots, 30 dots high. ^FT names the bars' bottom-left
    // corner as the rotation carries it.
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("typeset");
    // Each typeset point is where the bottom-left corner of the upright 92 by 30 bars lands in the
    // rotated image: (0, 30) upright, (0, 0) for R, (92, 0) for I, (30, 92) for B.
    QTest::newRow("N") << "N" << QSize(92, 30) << QPoint(0, 30);
    QTest::newRow("R") << "R" << QSize(30, 92) << QPoint(0, 0);
    QTest::newRow("I") << "I" << QSize(92, 30) << QPoint(92, 0);
    QTest::newRow("B") << "B" << QSize(30, 92) << QPoint(30, 92);
}

void TestZplBarcodes::anchorsFollowTheRotation()
{
    QFETCH(QString, rotation);
    QFETCH(QSize, size);
    QFETCH(QPoint, typeset);
    // The command gives the 30-dot height itself, and N turns the interpretation line off.
    const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BC"), rotation + QStringLiteral(",30,N"),
                                                   QStringLiteral("A"), 2, 3.0, 30));
    QCOMPARE(symbol.image.size(), size);
    // For every rotation the ^FO anchor is the top-left corner of the picture.
    QCOMPARE(symbol.fieldOriginAnchor, QPoint(0, 0));
    QCOMPARE(symbol.typesetAnchor, typeset);
}

void TestZplBarcodes::interpretationLineLeavesTheBarsInPlace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("withLine");
    QTest::addColumn<QString>("withoutLine");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("guardDots"); // the EAN/UPC digits stand between the descending guard bars
    for (const char *r : {"N", "R", "I", "B"}) {
        const QString o = QLatin1String(r);
        // The first flag turns the interpretation line on; the second puts it above the bars (Y)
        // or below them (N). The version without a line is the reference.
        QTest::addRow("code128 below %s", r) << "BC" << o + ",50,Y,N" << o + ",50,N,N" << ">:CODE 128" << 0;
        QTest::addRow("code128 above %s", r) << "BC" << o + ",50,Y,Y" << o + ",50,N,N" << ">:CODE 128" << 0;
        QTest::addRow("code39 below %s", r) << "B3" << o + ",N,50,Y,N" << o + ",N,50,N,N" << "C39" << 0;
        QTest::addRow("ean13 below %s", r) << "BE" << o + ",50,Y,N" << o + ",50,N,N" << "590123412345" << 13;
        QTest::addRow("ean13 above %s", r) << "BE" << o + ",50,Y,Y" << o + ",50,N,N" << "590123412345" << 0;
        QTest::addRow("upc-a below %s", r) << "BU" << o + ",50,Y,N" << o + ",50,N,N" << "03600029145" << 13;
    }
}

void TestZplBarcodes::interpretationLineLeavesTheBarsInPlace()
{
    QFETCH(QString, command);
    QFETCH(QString, withLine);
    QFETCH(QString, withoutLine);
    QFETCH(QString, data);
    QFETCH(int, guardDots);
    const BarcodeSymbol bare = drawBarcode(field(command, withoutLine, data));
    const BarcodeSymbol lined = drawBarcode(field(command, withLine, data));
    // Adding the interpretation line must make the picture larger.
    QVERIFY(lined.image.width() * lined.image.height() > bare.image.width() * bare.image.height());
    // The bars sit at the ^FO anchor, unchanged; ^FT keeps its place on them.
    QRect bars(QPoint(0, 0), bare.image.size());
    switch (withLine.at(0).unicode()) {
    case 'N': bars.setBottom(bars.bottom() - guardDots); break;
    case 'R': bars.setLeft(guardDots); break;
    case 'I': bars.setTop(guardDots); break;
    default: bars.setRight(bars.right() - guardDots); break;
    }
    // The lined picture may be larger on any side, so its bars are looked for at the bare
    // rectangle moved by the difference between the two ^FO anchors.
    const QPoint shift = lined.fieldOriginAnchor - bare.fieldOriginAnchor;
    QCOMPARE(lined.image.copy(bars.translated(shift)), bare.image.copy(bars));
    // The ^FT point keeps the same offset from the ^FO anchor with and without the line.
    QCOMPARE(lined.typesetAnchor - lined.fieldOriginAnchor, bare.typesetAnchor - bare.fieldOriginAnchor);
}

void TestZplBarcodes::eanGuardBarsDescend()
{
    // ^BY2, 100 dots: the guard bars reach 13 dots below the others, with or without the line.
    for (const QString &parameters : {QStringLiteral("N,100,N,N"), QStringLiteral("N,100,Y,N")}) {
        // field() uses a default module width of 2, so module m starts at x = 2m from the anchor.
        const BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BE"), parameters, QStringLiteral("123456789012")));
        const QPoint origin = symbol.fieldOriginAnchor;
        const auto dark = [&](int module, int y) {
            const QPoint p = origin + QPoint(module * 2, y);
            return symbol.image.rect().contains(p) && qGray(symbol.image.pixel(p)) < 128;
        };
        // 100 + 13 = 113 rows, so row 112 is the last dark row of a guard bar and row 113 is
        // light.
        QVERIFY(dark(0, 112));   // left guard
        QVERIFY(!dark(0, 113));
        QVERIFY(dark(46, 112));  // centre guard
        QVERIFY(dark(94, 112));  // right guard
        // A data bar fills rows 0 to 99: row 99 is dark and row 101 is light.
        QVERIFY(dark(5, 99));    // a data bar (of the digit 2) ends with the height
        QVERIFY(!dark(5, 101));
    }
}

void TestZplBarcodes::badDataIsAnErrorNotACrash_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("data");
    QTest::newRow("upc-e without zero-suppressed form") << "B9" << "N" << "12345678901";
    QTest::newRow("extension of 3 digits") << "BS" << "N" << "123";
    // 8000 bytes at level H is beyond what any QR symbol holds.
    QTest::newRow("qr too long") << "BQ" << "N,2,1" << "HA," + QString(8000, QLatin1Char('x'));
    QTest::newRow("data matrix too long") << "BX" << "N,2,200" << QString(4000, QLatin1Char('y'));
    QTest::newRow("code39 lower case") << "B3" << "N" << "lower~case";
    QTest::newRow("maxicode mode 2 without postal code") << "BD" << "2" << "123";
    QTest::newRow("not a bar code") << "GB" << "" << "x";
    // Symbols larger than any label are refused before their picture is allocated.
    QTest::newRow("code128 32000 dots high") << "BC" << "N,32000,N" << QString(58, QLatin1Char('A'));
    QTest::newRow("data matrix of 9999-dot modules") << "BX" << "N,9999,200" << "X";
    QTest::newRow("pdf417 with 9999-dot rows") << "B7" << "N,9999,0,1,90" << "ROWS";
}

void TestZplBarcodes::badDataIsAnErrorNotACrash()
{
    QFETCH(QString, command);
    QFETCH(QString, parameters);
    QFETCH(QString, data);
    // Every row must yield an error and no picture.
    const BarcodeSymbol symbol = drawBarcode(field(command, parameters, data));
    QVERIFY(!symbol.error.isEmpty());
    QVERIFY(symbol.image.isNull());
}

void TestZplBarcodes::everyCommandSurvivesEmptyAndGarbageData()
{
    // 25 commands, each drawn with 4 inputs and 3 parameter sets, make 300 drawings.
    const QStringList commands = {"BC", "BE", "B8", "BU", "B9", "BS", "B3", "BA", "B2", "BK", "BI", "BJ", "BM",
                                  "B1", "BP", "BZ", "BR", "BT", "BQ", "BX", "B7", "BF", "BB", "BO", "BD"};
    // The inputs are empty data, a lone ">", control bytes with ÿ and ZPL escape sequences, and
    // 300 nines.
    const QStringList inputs = {QString(), QStringLiteral(">"), QString::fromUtf8("\x01\x7f\xc3\xbf>8>;9|,~d999"),
                                QString(300, QLatin1Char('9'))};
    // The parameter sets are empty, letters where numbers belong with a negative height, and all
    // zeros.
    const QStringList parameterSets = {QString(), QStringLiteral("X,-5,Q,Q,Q,Q,Q,Q"), QStringLiteral("N,0,0,0,0,0,0,0")};
    for (const QString &command : commands) {
        QVERIFY(isBarcodeCommand(command));
        // Commands are recognised in lower case as well.
        QVERIFY(isBarcodeCommand(command.toLower()));
        for (const QString &data : inputs) {
            for (const QString &parameters : parameterSets) {
                const BarcodeSymbol symbol = drawBarcode(field(command, parameters, data));
                // Exactly one of the two must hold: a picture and no error, or an error and no
                // picture.
                QVERIFY2(symbol.image.isNull() != symbol.error.isEmpty(),
                         qPrintable(command + QLatin1Char(' ') + parameters + QLatin1Char(' ') + data));
            }
        }
    }
    QVERIFY(!isBarcodeCommand(QStringLiteral("FO")));
}

void TestZplBarcodes::printerSubsetsDifferingFromTheEncoderAreNoted()
{
    // The printer stays in subset B for these digits; the drawing matches it.
    BarcodeSymbol symbol = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,,N"), QStringLiteral("12345678")));
    QVERIFY(symbol.warnings.isEmpty());
    // Start, 8 single digits and the check character are 10 characters of 11 modules, plus the
    // 13-module stop: 123 modules at 2 dots.
    QCOMPARE(symbol.image.width(), (11 * 10 + 13) * 2);
    // Subset C forced onto a lone odd digit pair run: the printer drops the
    // unpaired digit, so the drawn symbol equals what it prints.
    symbol = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,,N"), QStringLiteral(">;123")));
    QCOMPARE(decode(symbol.image, ZXing::BarcodeFormat::Code128).text(), std::string("12"));
    // Subset A chosen for letters zint would write in subset B: same width, no note.
    symbol = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,,N"), QStringLiteral(">9333435")));
    QCOMPARE(decode(symbol.image, ZXing::BarcodeFormat::Code128).text(), std::string("ABC"));
    QVERIFY(symbol.warnings.isEmpty());
    // Subset B digits then subset C: zint packs the B digits into pairs, fewer code words.
    symbol = drawBarcode(field(QStringLiteral("BC"), QStringLiteral("N,,N"), QStringLiteral(">:1234>512")));
    QCOMPARE(decode(symbol.image, ZXing::BarcodeFormat::Code128).text(), std::string("123412"));
    // Here the drawing notes the difference with exactly one warning, while the decoded text stays
    // the same.
    QCOMPARE(symbol.warnings.size(), 1);
}

QTEST_MAIN(TestZplBarcodes)
#include "tst_zplbarcodes.moc"
