// ^BE, ^B8, ^BU, ^B9, ^BS: the EAN/UPC family, with guard bars reaching into
// the human-readable line and the digits printed in groups between them.
#include "barcodefamilies.h"
#include "barcodelinear.h"

#include <zint.h>

namespace zpl {

namespace {

// Centre of a digit group in dots, from the module range it sits under.
double under(int firstModule, int endModule, int moduleDots)
{
    return (firstModule + endModule) / 2.0 * moduleDots;
}

// The number-system digit left of the bars, the check digit right of them.
double leftOutside(int moduleDots) { return -8.0 * moduleDots; }
double rightOutside(int modules, int moduleDots) { return (modules + 8.0) * moduleDots; }

struct EanField
{
    LinearField linear;
    QString digits;
    QStringList warnings;
};

// ^BE, ^B8 and ^BU share o,h,f,g; the data is cut or padded with leading zeros to its length.
EanField readEanField(const BarcodeField &field, int length)
{
    EanField ean;
    const BarcodeParameters parameters(field.parameters, &ean.warnings);
    ean.linear = readLinearField(field, parameters, 1, 2, 3);
    QString digits = digitsOnly(field.data, ean.warnings);
    if (digits.size() > length) {
        // A given check digit is replaced by the computed one.
        if (digits.size() > length + 1)
            ean.warnings.append(QStringLiteral("digits after the %1th dropped").arg(length));
        digits.truncate(length);
    }
    ean.digits = digits.rightJustified(length, QLatin1Char('0'));
    return ean;
}

ZintRequest request(int symbology, const QString &data, int option2 = 0)
{
    ZintRequest r;
    r.symbology = symbology;
    r.data = data.toLatin1();
    r.option2 = option2;
    return r;
}

// UPC-A data (number system, five manufacturer and five product digits) in its
// zero-suppressed UPC-E form; empty when the number cannot be suppressed.
QString suppressZeros(const QString &upcA)
{
    const QString m = upcA.mid(1, 5);
    const QString p = upcA.mid(6, 5);
    QString six;
    if ((m.mid(2) == QLatin1String("000") || m.mid(2) == QLatin1String("100") || m.mid(2) == QLatin1String("200"))
        && p.startsWith(QLatin1String("00")))
        six = m.left(2) + p.mid(2) + m.at(2);
    else if (m.endsWith(QLatin1String("00")) && p.startsWith(QLatin1String("000")))
        six = m.left(3) + p.mid(3) + QLatin1Char('3');
    else if (m.endsWith(QLatin1Char('0')) && p.startsWith(QLatin1String("0000")))
        six = m.left(4) + p.mid(4) + QLatin1Char('4');
    else if (p.startsWith(QLatin1String("0000")) && p.at(4) >= QLatin1Char('5'))
        six = m + p.at(4);
    return six.isEmpty() ? QString() : upcA.left(1) + six;
}

} // namespace

BarcodeSymbol drawEan13(const BarcodeField &field)
{
    EanField ean = readEanField(field, 12);
    const int m = ean.linear.moduleDots;
    ZintResult encoded = encodeWithZint(request(BARCODE_EANX, ean.digits));
    const QString t = encoded.grid.text;
    LinearText text;
    text.guardColumns = {{0, 2}, {45, 49}, {92, 94}};
    text.gapBelowModules = 2;
    if (t.size() == 13)
        text.pieces = {{t.left(1), leftOutside(m)}, {t.mid(1, 6), under(3, 45, m)}, {t.mid(7, 6), under(50, 92, m)}};
    return drawEncodedLinear(ean.linear, std::move(encoded), false, text, ean.warnings);
}

BarcodeSymbol drawEan8(const BarcodeField &field)
{
    EanField ean = readEanField(field, 7);
    const int m = ean.linear.moduleDots;
    ZintResult encoded = encodeWithZint(request(BARCODE_EANX, ean.digits));
    const QString t = encoded.grid.text;
    LinearText text;
    text.guardColumns = {{0, 2}, {31, 35}, {64, 66}};
    text.gapBelowModules = 2;
    if (t.size() == 8)
        text.pieces = {{t.left(4), under(3, 31, m)}, {t.mid(4, 4), under(36, 64, m)}};
    return drawEncodedLinear(ean.linear, std::move(encoded), false, text, ean.warnings);
}

BarcodeSymbol drawUpcA(const BarcodeField &field)
{
    EanField ean = readEanField(field, 11);
    const int m = ean.linear.moduleDots;
    const bool printCheckDigit = BarcodeParameters(field.parameters, nullptr).flag(4, true);
    ZintResult encoded = encodeWithZint(request(BARCODE_UPCA, ean.digits));
    const QString t = encoded.grid.text;
    LinearText text;
    text.guardColumns = {{0, 9}, {45, 49}, {85, 94}};
    text.gapBelowModules = 2;
    text.line = printCheckDigit ? t : t.left(11);
    if (t.size() == 12) {
        text.pieces = {{t.left(1), leftOutside(m)}, {t.mid(1, 5), under(10, 45, m)}, {t.mid(6, 5), under(50, 85, m)}};
        if (printCheckDigit)
            text.pieces.push_back({t.mid(11, 1), rightOutside(95, m)});
    }
    return drawEncodedLinear(ean.linear, std::move(encoded), false, text, ean.warnings);
}

BarcodeSymbol drawUpcE(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    const LinearField linear = readLinearField(field, parameters, 1, 2, 3);
    const bool printCheckDigit = parameters.flag(4, true);
    const int m = linear.moduleDots;
    QString digits = digitsOnly(field.data, warnings);
    // Up to seven digits are the UPC-E number itself; ten or eleven a UPC-A
    // number (number system 0 when ten) to suppress the zeros of.
    if (digits.size() >= 10) {
        const QString upcA = digits.size() == 10 ? QLatin1Char('0') + digits : digits.left(11);
        digits = suppressZeros(upcA);
        if (digits.isEmpty()) {
            BarcodeSymbol symbol;
            symbol.error = QStringLiteral("%1 has no zero-suppressed UPC-E form").arg(upcA);
            symbol.warnings = warnings;
            return symbol;
        }
    }
    ZintResult encoded = encodeWithZint(request(BARCODE_UPCE, digits));
    const QString t = encoded.grid.text;
    LinearText text;
    text.guardColumns = {{0, 2}, {45, 50}};
    text.gapBelowModules = 2;
    text.line = printCheckDigit ? t : t.left(7);
    if (t.size() == 8) {
        text.pieces = {{t.left(1), leftOutside(m)}, {t.mid(1, 6), under(3, 45, m)}};
        if (printCheckDigit)
            text.pieces.push_back({t.mid(7, 1), rightOutside(51, m)});
    }
    return drawEncodedLinear(linear, std::move(encoded), false, text, warnings);
}

BarcodeSymbol drawUpcEanExtension(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    LinearField linear = readLinearField(field, parameters, 1, 2, -1);
    linear.interpretationAbove = parameters.flag(3, true);
    QString digits = digitsOnly(field.data, warnings);
    if (digits.size() != 2 && digits.size() != 5) {
        BarcodeSymbol symbol;
        symbol.error = QStringLiteral("a UPC/EAN extension has 2 or 5 digits, not %1").arg(digits.size());
        symbol.warnings = warnings;
        return symbol;
    }
    return drawLinear(linear, request(BARCODE_EANX, digits), false, LinearText(), warnings);
}

} // namespace zpl
