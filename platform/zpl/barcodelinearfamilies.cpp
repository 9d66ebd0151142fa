// The linear symbologies other than Code 128 and EAN/UPC: each command's
// parameters mapped onto zint's options.
#include "barcodefamilies.h"
#include "barcodelinear.h"

#include <QCoreApplication>

#include <zint.h>

namespace zpl {

BarcodeSymbol drawCode39(const BarcodeField &field)
{
    // Height sits at index 2 and the bars have narrow and wide elements. The check digit flag at
    // index 1 becomes zint's option 2, which is 1 when the flag is set.
    return drawPlainLinear(field, 2, true, [&](const BarcodeParameters &parameters, QStringList &) {
        const bool checkDigit = parameters.flag(1, false);
        return linearRequest(BARCODE_CODE39, field.data, checkDigit ? 1 : 0);
    });
}

BarcodeSymbol drawCode93(const BarcodeField &field)
{
    // Height sits at index 1, and single-width elements mean the ^BY ratio is not passed to the
    // painter.
    return drawPlainLinear(field, 1, false, [&](const BarcodeParameters &parameters, QStringList &) {
        // The two check characters are always encoded; the flag prints them.
        const bool printCheckDigits = parameters.flag(4, false);
        return linearRequest(BARCODE_CODE93, field.data, printCheckDigits ? 1 : 0);
    });
}

BarcodeSymbol drawInterleaved2of5(const BarcodeField &field)
{
    return drawPlainLinear(field, 1, true, [&](const BarcodeParameters &parameters, QStringList &warnings) {
        const bool checkDigit = parameters.flag(4, false);
        // Non-digits are stripped with a warning before encoding; the check digit flag sits at
        // index 4.
        return linearRequest(BARCODE_C25INTER, digitsOnly(field.data, warnings), checkDigit ? 1 : 0);
    });
}

BarcodeSymbol drawCodabar(const BarcodeField &field)
{
    // The check digit flag only adds a warning. Start and stop characters come from parameters 5
    // and 6, each one of A to D and A by default. They are wrapped around the data, so "123"
    // becomes "A123A".
    return drawPlainLinear(field, 2, true, [&](const BarcodeParameters &parameters, QStringList &warnings) {
        if (parameters.flag(1, false))
            warnings.append(QCoreApplication::translate("ZPL", "o Codabar não tem dígito verificador aqui; nenhum acrescentado"));
        const QChar start = parameters.choice(5, QStringLiteral("ABCD"), QLatin1Char('A'));
        const QChar stop = parameters.choice(6, QStringLiteral("ABCD"), QLatin1Char('A'));
        return linearRequest(BARCODE_CODABAR, start + field.data + stop);
    });
}

BarcodeSymbol drawIndustrial2of5(const BarcodeField &field)
{
    // Nothing beyond the shared parameters is read, and the data goes to zint unchanged.
    return drawPlainLinear(field, 1, true, [&](const BarcodeParameters &, QStringList &) {
        return linearRequest(BARCODE_C25IND, field.data);
    });
}

BarcodeSymbol drawStandard2of5(const BarcodeField &field)
{
    return drawPlainLinear(field, 1, true, [&](const BarcodeParameters &, QStringList &) {
        return linearRequest(BARCODE_C25STANDARD, field.data);
    });
}

BarcodeSymbol drawMsi(const BarcodeField &field)
{
    return drawPlainLinear(field, 2, true, [&](const BarcodeParameters &parameters, QStringList &warnings) {
        // A: none, B: one mod 10, C: two mod 10, D: mod 11 then mod 10; zint
        // hides the check digits from the text when 10 is added.
        const QChar check = parameters.choice(1, QStringLiteral("ABCD"), QLatin1Char('B'));
        // D maps to zint scheme 4. Example: C without the print flag gives 2 + 10 = 12. A gives 0
        // with or without the flag, because 10 is never added to scheme 0.
        const int scheme = check == QLatin1Char('A') ? 0 : check == QLatin1Char('B') ? 1 : check == QLatin1Char('C') ? 2 : 4;
        const bool printCheckDigits = parameters.flag(5, false);
        return linearRequest(BARCODE_MSI_PLESSEY, digitsOnly(field.data, warnings),
                             scheme + (printCheckDigits || scheme == 0 ? 0 : 10));
    });
}

BarcodeSymbol drawCode11(const BarcodeField &field)
{
    return drawPlainLinear(field, 2, true, [&](const BarcodeParameters &parameters, QStringList &) {
        // Y: one check digit, N (the default): two.
        const bool oneCheckDigit = parameters.flag(1, false);
        return linearRequest(BARCODE_CODE11, field.data, oneCheckDigit ? 1 : 0);
    });
}

BarcodeSymbol drawPlessey(const BarcodeField &field)
{
    return drawPlainLinear(field, 2, true, [&](const BarcodeParameters &parameters, QStringList &warnings) {
        // The flag leaves the request unchanged; it only adds a warning.
        if (parameters.flag(1, false))
            warnings.append(QCoreApplication::translate("ZPL", "dígito verificador do Plessey não impresso na linha de interpretação"));
        return linearRequest(BARCODE_PLESSEY, field.data);
    });
}

BarcodeSymbol drawPostal(const BarcodeField &field)
{
    return drawPlainLinear(field, 1, false, [&](const BarcodeParameters &parameters, QStringList &warnings) {
        // The type at index 4 is clamped to 0..3. Type 3 sends the raw data to Intelligent Mail,
        // type 1 gives PLANET, and types 0 and 2 give POSTNET. PLANET and POSTNET get digits only.
        const int type = parameters.integer(4, 0, 0, 3);
        if (type == 3)
            return linearRequest(BARCODE_USPS_IMAIL, field.data);
        if (type == 2)
            warnings.append(QCoreApplication::translate("ZPL", "o tipo 2 de código postal é reservado; desenhado como POSTNET"));
        return linearRequest(type == 1 ? BARCODE_PLANET : BARCODE_POSTNET, digitsOnly(field.data, warnings));
    });
}

BarcodeSymbol drawDataBar(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // Every index is −1 and printing is off by default, so no height or line flags are read and no
    // interpretation line is drawn. Module width and height are then set from this command's own
    // parameters.
    LinearField linear = readLinearField(field, parameters, -1, -1, -1, false);
    const int type = parameters.integer(1, 1, 1, 12);
    linear.moduleDots = parameters.integer(2, defaultMagnification(field.dotsPerMm), 1, 10);
    linear.height = parameters.integer(4, 25, 1, 32000);
    // The segment count is read from index 5, clamped to 2..22 with a default of 22, and is used
    // only for expanded stacked.
    const int segments = parameters.integer(5, 22, 2, 22);

    QString data = field.data;
    // Anything after the first "|" is a composite part, which is dropped with a warning.
    if (const int bar = int(data.indexOf(QLatin1Char('|'))); bar >= 0) {
        warnings.append(QCoreApplication::translate("ZPL", "a parte composta \"%1\" não é desenhada").arg(data.mid(bar + 1)));
        data.truncate(bar);
    }
    ZintRequest r;
    r.data = data.toLatin1();
    static const int symbologies[] = {BARCODE_DBAR_OMN, BARCODE_DBAR_OMN, BARCODE_DBAR_STK, BARCODE_DBAR_OMNSTK,
                                      BARCODE_DBAR_LTD, BARCODE_DBAR_EXPSTK, BARCODE_UPCA, BARCODE_UPCE,
                                      BARCODE_EANX, BARCODE_EANX, BARCODE_GS1_128, BARCODE_GS1_128};
    // type is clamped to 1..12, so type − 1 always indexes the twelve-entry table.
    r.symbology = symbologies[type - 1];
    if (type == 2)
        warnings.append(QCoreApplication::translate("ZPL", "GS1 DataBar Truncated desenhado na altura dada como DataBar Omnidirectional"));
    if (type <= 5 || (type >= 7 && type <= 10)) {
        // A GTIN: the digits without an (01) in front or the check digit at the end.
        QString digits = digitsOnly(data, warnings);
        // Example: "(01)12345678901231" yields the digits "0112345678901231". The leading 01 is
        // removed, leaving 14 digits, and types 1–5 keep the first 13, dropping the check digit.
        if (data.startsWith(QLatin1String("(01)")) || (digits.size() == 16 && digits.startsWith(QLatin1String("01"))))
            digits.remove(0, 2);
        // The kept lengths are 13 for DataBar, 11 for UPC-A, 12 for type 9 and 7 for type 10; type
        // 8 is never truncated.
        const int length = type <= 5 ? 13 : type == 7 ? 11 : type == 9 ? 12 : 7;
        if (digits.size() > length && type != 8)
            digits.truncate(length);
        r.data = digits.toLatin1();
    } else {
        // Types 6, 11 and 12 take GS1 element strings. Parentheses in the data tell zint to read
        // them as AI brackets.
        r.inputMode = GS1_MODE | (data.contains(QLatin1Char('(')) ? GS1PARENS_MODE : 0);
        if (type == 6)
            r.option2 = segments / 2;
    }
    return drawLinear(linear, r, false, LinearText(), warnings);
}

BarcodeSymbol drawTlc39(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // Only orientation comes from readLinearField, and no line is drawn. Module width (1..10,
    // default 2), ratio (2.0..3.0) and height (1..9999, default 120) come from this command's
    // parameters 1 to 3.
    LinearField linear = readLinearField(field, parameters, -1, -1, -1, false);
    linear.moduleDots = parameters.integer(1, 2, 1, 10);
    linear.ratio = parameters.number(2, 2.0, 2.0, 3.0);
    linear.height = parameters.integer(3, 120, 1, 9999);
    // The Code 39 part carries the six-digit ECI number before the first comma.
    const int comma = int(field.data.indexOf(QLatin1Char(',')));
    const QString eci = comma < 0 ? field.data : field.data.left(comma);
    if (comma >= 0)
        warnings.append(QCoreApplication::translate("ZPL", "a parte MicroPDF417 do TLC39 (\"%1\") não é desenhada").arg(field.data.mid(comma + 1)));
    // Only the text before the first comma is encoded, as two-width Code 39 with this command's
    // ratio. Without a comma the whole data is encoded.
    return drawLinear(linear, linearRequest(BARCODE_CODE39, eci), true, LinearText(), warnings);
}

} // namespace zpl
