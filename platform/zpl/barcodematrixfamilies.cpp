// The two-dimensional and stacked symbologies: each command's parameters and
// field data syntax mapped onto zint's options.
#include "barcodeaztec.h"
#include "barcodefamilies.h"
#include "barcodematrix.h"
#include "barcodeparameters.h"

#include <QCoreApplication>

#include <zint.h>

namespace zpl {

namespace {

// QR field data starts with the error correction level and the input mode:
// "QA," is level Q, automatic; "MM,N123" level M, manual, numeric.
struct QrData
{
    // One of H, Q, M or L: the prefix's level when it is valid, otherwise the caller's default.
    QChar level;
    // The field data after the prefix, as UTF-8 bytes.
    QByteArray data;
};

QrData readQrData(const QString &fieldData, QChar defaultLevel, QStringList &warnings)
{
    // Structured append puts "D", the symbol's number, the count and a parity
    // before the usual prefix: D03048F,LA,...
    if (fieldData.startsWith(QLatin1Char('D')) && fieldData.size() > 1 && fieldData.at(1).isDigit()
        && fieldData.indexOf(QLatin1Char(',')) > 0) {
        warnings.append(QCoreApplication::translate("ZPL", "anexação estruturada do QR não codificada; os dados desenhados como um só símbolo"));
        // Everything up to and including the first comma is dropped, and the rest is parsed again:
        // "D03048F,LA,ABC" continues as "LA,ABC".
        return readQrData(fieldData.mid(fieldData.indexOf(QLatin1Char(',')) + 1), defaultLevel, warnings);
    }
    QrData qr{defaultLevel, QByteArray()};
    // Fewer than three characters leave no room for a prefix, so the whole string is data at the
    // default level.
    if (fieldData.size() < 3) {
        warnings.append(QCoreApplication::translate("ZPL", "dados do campo QR sem o prefixo \"nível, modo,\""));
        qr.data = fieldData.toUtf8();
        return qr;
    }
    const QChar level = fieldData.at(0).toUpper();
    if (QStringLiteral("HQML").contains(level))
        qr.level = level;
    else
        warnings.append(QCoreApplication::translate("ZPL", "correção de erros \"%1\" do QR desconhecida; usado o nível %2").arg(fieldData.at(0)).arg(defaultLevel));
    const QChar mode = fieldData.at(1).toUpper();
    // The character at index 2 is skipped as the comma without being checked.
    QString data = fieldData.mid(3);
    // Automatic mode, or any mode letter other than M, keeps the data after the prefix as it is.
    if (mode == QLatin1Char('M') && !data.isEmpty()) {
        // Manual input names the character mode: N, A, K, or B with a four-digit byte count.
        const QChar kind = data.at(0).toUpper();
        // The mode character is always removed, even when it is none of N, A, K or B.
        data.remove(0, 1);
        // The byte count is removed only when its four characters read as a positive number:
        // "B0005hello" leaves "hello", but "B0000hello" leaves "0000hello".
        if (kind == QLatin1Char('B') && data.size() >= 4 && data.left(4).toInt() > 0)
            data.remove(0, 4);
        // Numeric and alphanumeric input keep only the characters of their
        // mode; the reference leaves out the others (a "|" between parts).
        static const QString alphanumeric = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:");
        if (kind == QLatin1Char('N') || kind == QLatin1Char('A')) {
            const qsizetype before = data.size();
            data.removeIf([&](QChar c) {
                // The table holds only upper-case letters, so lower-case ones are dropped too.
                // Example: "N12|34" becomes "1234", and the warning counts 1.
                return kind == QLatin1Char('N') ? !c.isDigit() || c.unicode() > 127 : !alphanumeric.contains(c);
            });
            if (data.size() != before)
                warnings.append((kind == QLatin1Char('N')
                                     ? QCoreApplication::translate("ZPL", "entrada numérica do QR: %1 caracteres fora do "
                                                                          "modo omitidos")
                                     : QCoreApplication::translate("ZPL", "entrada alfanumérica do QR: %1 caracteres fora "
                                                                          "do modo omitidos"))
                                    .arg(before - data.size()));
        }
    }
    qr.data = data.toUtf8();
    return qr;
}

// Data Matrix sizes zint numbers 1-30: rows x columns.
const int dataMatrixSizes[][2] = {
    {10, 10}, {12, 12}, {14, 14}, {16, 16}, {18, 18}, {20, 20}, {22, 22}, {24, 24}, {26, 26}, {32, 32},
    {36, 36}, {40, 40}, {44, 44}, {48, 48}, {52, 52}, {64, 64}, {72, 72}, {80, 80}, {88, 88}, {96, 96},
    {104, 104}, {120, 120}, {132, 132}, {144, 144}, {8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48}};

// Returns zint's 1-based size number, or 0 for a pair not in the table. Rows come first, so 8 x 18
// gives 25 while 18 x 8 gives 0.
int dataMatrixSize(int rows, int columns)
{
    for (int i = 0; i < int(std::size(dataMatrixSizes)); ++i) {
        if (dataMatrixSizes[i][0] == rows && dataMatrixSizes[i][1] == columns)
            return i + 1;
    }
    return 0;
}

// Data Matrix escapes with the control character: dNNN is the byte NNN, the
// character twice is itself; FNC1, structured append and reader programming are not encoded.
QByteArray unescapeDataMatrix(const QByteArray &data, char escape, QStringList &warnings)
{
    QByteArray out;
    for (int i = 0; i < data.size(); ++i) {
        // An escape as the last byte is copied as it stands.
        if (data[i] != escape || i + 1 >= data.size()) {
            out.append(data[i]);
            continue;
        }
        const char next = data[i + 1];
        if (next == escape) {
            out.append(escape);
            ++i;
        } else if (bool ok = false; (next == 'd' || next == 'D') && i + 4 < data.size()
                   && data.mid(i + 2, 3).toInt(&ok) <= 255 && ok) {
            out.append(char(data.mid(i + 2, 3).toInt()));
            i += 4;
        } else {
            // Any other pair is dropped whole, escape and next character together, with a warning.
            warnings.append(QCoreApplication::translate("ZPL", "sequência de escape %1%2 do Data Matrix não codificada").arg(QLatin1Char(escape)).arg(QLatin1Char(next)));
            ++i;
        }
    }
    return out;
}

// Encodes a stacked symbology and draws its rows at the height the parameter
// at rowHeightIndex gives, or else defaultRowHeight (0: the ^BY height shared by the rows).
BarcodeSymbol drawStackedField(const BarcodeField &field, const BarcodeParameters &parameters, const ZintRequest &request,
                               int rowHeightIndex, int defaultRowHeight, const QStringList &warnings)
{
    const ZintResult encoded = encodeWithZint(request);
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    // At least one row is assumed, so the division never uses zero on an empty grid. Example: a
    // ^BY height of 10 over 4 rows gives rows 2 dots tall.
    const int rows = std::max(1, int(encoded.grid.rows.size()));
    const int fallback = defaultRowHeight ? defaultRowHeight : std::max(1, field.defaults.height / rows);
    const int rowHeight = parameters.integer(rowHeightIndex, fallback, 1, 9999);
    // Module width comes from ^BY (at least 1) and orientation from parameter 0.
    return drawStacked(encoded.grid, std::max(1, field.defaults.moduleWidth), rowHeight,
                       parameters.orientation(0, field.fieldOrientation), warnings);
}

} // namespace

BarcodeSymbol drawQrCode(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // A rotation is only warned about; the symbol is always drawn upright.
    if (parameters.orientation(0, Orientation::Normal) != Orientation::Normal)
        warnings.append(QCoreApplication::translate("ZPL", "códigos QR só são desenhados sem rotação"));
    if (parameters.integer(1, 2, 1, 2) == 1)
        warnings.append(QCoreApplication::translate("ZPL", "QR modelo 1 desenhado como modelo 2"));
    const int magnification = parameters.integer(2, defaultMagnification(field.dotsPerMm), 1, 10);
    // The default level applies when the field data's prefix gives no valid one.
    const QChar defaultLevel = parameters.choice(3, QStringLiteral("HQML"), QLatin1Char('Q'));
    // A mask given is used; without one the encoder chooses, as the printer does.
    const int mask = parameters.integer(4, -1, 0, 7);
    const QrData qr = readQrData(field.data, defaultLevel, warnings);

    ZintRequest request;
    request.symbology = BARCODE_QRCODE;
    request.inputMode = UNICODE_MODE;
    request.data = qr.data;
    // L, M, Q and H become zint levels 1 to 4.
    request.option1 = int(QStringLiteral("LMQH").indexOf(qr.level)) + 1;
    if (mask >= 0)
        request.option3 = (mask + 1) << 8;
    ZintResult encoded = encodeWithZint(request);
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    // The printer raises the error correction as far as the symbol's size allows.
    for (int level = request.option1 + 1; level <= 4; ++level) {
        ZintRequest higher = request;
        higher.option1 = level;
        ZintResult stronger = encodeWithZint(higher);
        // Each stronger level is encoded again. The loop stops at the first error or width change
        // and keeps the last level that fit. Example: M at width 25, Q still at 25 and H at 29
        // leave Q.
        if (!stronger.error.isEmpty() || stronger.grid.width != encoded.grid.width)
            break;
        encoded = std::move(stronger);
    }
    BarcodeSymbol symbol = drawMatrix(encoded.grid, magnification, Orientation::Normal, warnings);
    // At ^FO the printer starts a QR code the ^BY height lower; ^FT names its
    // bottom-left corner three modules below the symbol.
    symbol.fieldOriginAnchor = QPoint(0, -field.defaults.height);
    symbol.typesetAnchor = QPoint(0, symbol.image.height() + 3 * magnification);
    return symbol;
}

BarcodeSymbol drawDataMatrix(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    const Orientation orientation = parameters.orientation(0, field.fieldOrientation);
    // Quality comes from index 2 (0..200); any value other than 200 is only noted.
    const int quality = parameters.integer(2, 0, 0, 200);
    if (quality != 200)
        warnings.append(QCoreApplication::translate("ZPL", "qualidade %1 do Data Matrix (ECC 000-140) desenhada como ECC 200").arg(quality));
    const int columns = parameters.integer(3, 0, 0, 144);
    const int rows = parameters.integer(4, 0, 0, 144);
    const QString escape = parameters.text(6);
    // Parameter 7 equal to 1, its default, asks for a square symbol.
    const bool square = parameters.integer(7, 1, 1, 2) == 1;

    ZintRequest request;
    request.symbology = BARCODE_DATAMATRIX;
    // The ISO look-ahead encodation, which the reference renderer's symbols follow.
    request.inputMode = FAST_MODE;
    // The escape is the first character of parameter 6, or "~" when that is empty; the data is
    // unescaped as UTF-8 bytes.
    request.data = unescapeDataMatrix(field.data.toUtf8(), escape.isEmpty() ? '~' : escape.at(0).toLatin1(), warnings);
    // A size is requested only when rows or columns are given. A pair zint lacks is warned about,
    // and the size then follows the data.
    if (rows || columns) {
        request.option2 = dataMatrixSize(rows, columns);
        if (!request.option2)
            warnings.append(QCoreApplication::translate("ZPL", "o Data Matrix não tem o tamanho %1 x %2; o tamanho segue os dados").arg(rows).arg(columns));
    }
    // The square option applies only when no fixed size was chosen.
    if (!request.option2 && square)
        request.option3 = DM_SQUARE;
    const ZintResult encoded = encodeWithZint(request);
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    // Without an element size the ^BY height is the symbol's approximate height.
    const int module = parameters.integer(1, 0, 0, 9999) > 0
        ? parameters.integer(1, 0, 0, 9999)
        : std::max(1, field.defaults.height / std::max(1, int(encoded.grid.rows.size())));
    return drawMatrix(encoded.grid, module, orientation, warnings);
}

BarcodeSymbol drawPdf417(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    ZintRequest request;
    // Flag 5 selects compact PDF417. Security level (0..8), columns (0..30) and rows (0..90) go to
    // zint's options 1 to 3, and 0 leaves each choice to zint.
    request.symbology = parameters.flag(5, false) ? BARCODE_PDF417COMP : BARCODE_PDF417;
    request.data = field.data.toUtf8();
    request.option1 = parameters.integer(2, 0, 0, 8);
    request.option2 = parameters.integer(3, 0, 0, 30);
    request.option3 = parameters.integer(4, 0, 0, 90);
    // A row count of 1 or 2 is raised to 3.
    if (request.option3 && request.option3 < 3)
        request.option3 = 3;
    // Row height comes from index 1; otherwise the ^BY height is shared among the rows.
    return drawStackedField(field, parameters, request, 1, 0, warnings);
}

BarcodeSymbol drawMicroPdf417(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    ZintRequest request;
    request.symbology = BARCODE_MICROPDF417;
    request.data = field.data.toUtf8();
    // Only a mode that is actually given changes the column count.
    if (!parameters.isEmpty(2)) {
        // The printer's modes 0-33 run through one to four columns.
        const int mode = parameters.integer(2, 0, 0, 33);
        // Example: mode 10 falls in 6..12 and gives 2 columns, and the rows still follow the data.
        request.option2 = mode <= 5 ? 1 : mode <= 12 ? 2 : mode <= 22 ? 3 : 4;
        warnings.append(QCoreApplication::translate("ZPL", "MicroPDF417 modo %1: %2 colunas; as linhas seguem os dados").arg(mode).arg(request.option2));
    }
    return drawStackedField(field, parameters, request, 1, 0, warnings);
}

BarcodeSymbol drawCodablock(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // The mode comes from index 5 (A, E or F, default F), and only F is encoded.
    const QChar mode = parameters.choice(5, QStringLiteral("AEF"), QLatin1Char('F'));
    if (mode != QLatin1Char('F'))
        warnings.append(QCoreApplication::translate("ZPL", "CODABLOCK %1 desenhado como CODABLOCK F").arg(mode));
    ZintRequest request;
    request.symbology = BARCODE_CODABLOCKF;
    request.data = field.data.toLatin1();
    // The row count comes from index 4, clamped to 1..44.
    request.option1 = parameters.integer(4, -1, 1, 44);
    // Characters per row, plus the five code words every row carries.
    const int characters = parameters.integer(3, 0, 2, 62);
    // 0 leaves the row width to zint, while 10 characters ask for 15 code words.
    if (characters)
        request.option2 = characters + 5;
    // Rows default to 8 dots tall when parameter 1 is absent.
    return drawStackedField(field, parameters, request, 1, 8, warnings);
}

BarcodeSymbol drawAztec(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    const Orientation orientation = parameters.orientation(0, field.fieldOrientation);
    const int magnification = parameters.integer(1, defaultMagnification(field.dotsPerMm), 1, 10);
    // Parameter 3 picks the kind of request. 1–99 is an error correction percentage, 101–104
    // compact sizes 1–4 and 201–232 full sizes. 300 is a rune, and 0 keeps zint's default.
    const int code = parameters.integer(3, 0, 0, 300);
    if (parameters.flag(2, false))
        warnings.append(QCoreApplication::translate("ZPL", "indicadores ECI do Aztec não codificados"));
    if (parameters.flag(4, false) || parameters.integer(5, 1, 1, 26) > 1)
        warnings.append(QCoreApplication::translate("ZPL", "símbolos de menu e de anexação estruturada do Aztec não codificados"));

    ZintRequest request;
    request.symbology = BARCODE_AZTEC;
    request.data = field.data.toUtf8();
    if (code >= 1 && code <= 99) {
        // The smallest encoding is made only to read its mode message, which gives aztecSizesFor
        // the data bit count. The first candidate size that encodes is drawn at once, with no
        // level warning.
        const ZintResult smallest = encodeWithZint(request);
        const std::optional<AztecLayout> layout = smallest.error.isEmpty() ? readAztecModeMessage(smallest.grid) : std::nullopt;
        if (layout) {
            for (int size : aztecSizesFor(layout->dataBits(), code)) {
                ZintRequest sized = request;
                sized.option2 = size;
                const ZintResult encoded = encodeWithZint(sized);
                if (encoded.error.isEmpty())
                    return drawMatrix(encoded.grid, magnification, orientation, warnings);
            }
        }
        // zint's own levels: 10, 23, 36 and 50 % plus three code words.
        request.option1 = code <= 10 ? 1 : code <= 23 ? 2 : code <= 36 ? 3 : 4;
        // This is reached only when no candidate size worked; 30 %, for example, ends at level 3.
        warnings.append(QCoreApplication::translate("ZPL", "correção de erros %1 % do Aztec desenhada no nível %2 do zint").arg(code).arg(request.option1));
    } else if (code >= 101 && code <= 104) {
        request.option2 = code - 100;
    } else if (code >= 201 && code <= 232) {
        // 201 becomes zint size 5 and 232 becomes size 36.
        request.option2 = code - 200 + 4;
    } else if (code == 300) {
        request.symbology = BARCODE_AZRUNE;
    } else if (code != 0) {
        warnings.append(QCoreApplication::translate("ZPL", "tamanho ou correção de erros %1 do Aztec desconhecido; usado o padrão").arg(code));
    }
    const ZintResult encoded = encodeWithZint(request);
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    return drawMatrix(encoded.grid, magnification, orientation, warnings);
}

BarcodeSymbol drawMaxiCode(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // The mode at index 0 (2..6, default 2) becomes zint's option 1. The symbol number and count
    // (1..8) only feed a warning.
    const int mode = parameters.integer(0, 2, 2, 6);
    const int number = parameters.integer(1, 1, 1, 8);
    const int total = parameters.integer(2, 1, 1, 8);
    ZintRequest request;
    request.symbology = BARCODE_MAXICODE;
    request.option1 = mode;
    QString data = field.data;
    if (mode == 2 || mode == 3) {
        // The structured carrier message leads: class of service (3), country
        // (3), postal code (9 digits in mode 2, 6 characters in mode 3).
        const int postalLength = mode == 2 ? 9 : 6;
        // The primary message needs 15 characters in mode 2 and 12 in mode 3; shorter data fails
        // the field.
        if (data.size() < 6 + postalLength)
            return failedField(QCoreApplication::translate("ZPL", "o modo %1 do MaxiCode exige classe, país e código postal no início").arg(mode), warnings);
        const QString service = data.left(3);
        const QString country = data.mid(3, 3);
        const QString postal = data.mid(6, postalLength);
        // The leading fields are reordered into zint's primary as postal code, country, then
        // class. In mode 2, "001840123456789ABC" gives the primary "123456789840001" and leaves
        // "ABC" as data.
        request.primary = (postal + country + service).toLatin1();
        data.remove(0, 6 + postalLength);
    }
    request.data = data.toLatin1();
    if (total > 1)
        warnings.append(QCoreApplication::translate("ZPL", "símbolo %1 de %2 do MaxiCode: anexação estruturada não codificada").arg(number).arg(total));
    const ZintResult encoded = encodeWithZint(request);
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    // The symbol is drawn at MaxiCode's fixed size, so no magnification or orientation applies.
    return drawMaxiCodeGrid(encoded.grid, field.dotsPerMm, warnings);
}

} // namespace zpl
