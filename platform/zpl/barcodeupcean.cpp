// ^BE, ^B8, ^BU, ^B9, ^BS: the EAN/UPC family, with guard bars reaching into
// the human-readable line and the digits printed in groups between them.
#include "barcodefamilies.h"
#include "barcodelinear.h"

#include <QCoreApplication>

#include <zint.h>

namespace zpl {

namespace {

// A run of the human-readable digits, centred on a point given in modules
// from the bars' left edge: the number-system digit stands left of the bars,
// UPC's check digit right of them, the others under the bars between the guards.
struct DigitGroup
{
    int first;
    int count;
    double centreModules;
};

struct EanUpcLayout
{
    std::vector<std::pair<int, int>> guardColumns;
    int digits; // of zint's human-readable text
    std::vector<DigitGroup> groups;
    bool checkDigitOptional; // UPC prints its check digit (the last group) only when asked
};

const EanUpcLayout ean13Layout{{{0, 2}, {45, 49}, {92, 94}}, 13, {{0, 1, -8}, {1, 6, 24}, {7, 6, 71}}, false};
const EanUpcLayout ean8Layout{{{0, 2}, {31, 35}, {64, 66}}, 8, {{0, 4, 17}, {4, 4, 50}}, false};
const EanUpcLayout upcALayout{{{0, 9}, {45, 49}, {85, 94}}, 12, {{0, 1, -8}, {1, 5, 27.5}, {6, 5, 67.5}, {11, 1, 103}}, true};
const EanUpcLayout upcELayout{{{0, 2}, {45, 50}}, 8, {{0, 1, -8}, {1, 6, 24}, {7, 1, 59}}, true};

BarcodeSymbol drawEanUpc(const LinearField &linear, const ZintRequest &request, const QStringList &warnings,
                         const EanUpcLayout &layout, bool printCheckDigit)
{
    ZintResult encoded = encodeWithZint(request);
    const QString t = encoded.grid.text;
    LinearText text;
    text.guardColumns = layout.guardColumns;
    text.gapBelowModules = 2;
    if (t.size() == layout.digits) {
        const bool dropCheckDigit = layout.checkDigitOptional && !printCheckDigit;
        text.line = dropCheckDigit ? t.left(layout.digits - 1) : t;
        for (const DigitGroup &group : layout.groups) {
            if (!dropCheckDigit || group.first != layout.digits - 1)
                text.pieces.push_back({t.mid(group.first, group.count), group.centreModules * linear.moduleDots});
        }
    }
    return drawEncodedLinear(linear, std::move(encoded), false, text, warnings);
}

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
            ean.warnings.append(QCoreApplication::translate("ZPL", "dígitos depois do %1º retirados").arg(length));
        digits.truncate(length);
    }
    ean.digits = digits.rightJustified(length, QLatin1Char('0'));
    return ean;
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
    const EanField ean = readEanField(field, 12);
    return drawEanUpc(ean.linear, linearRequest(BARCODE_EANX, ean.digits), ean.warnings, ean13Layout, true);
}

BarcodeSymbol drawEan8(const BarcodeField &field)
{
    const EanField ean = readEanField(field, 7);
    return drawEanUpc(ean.linear, linearRequest(BARCODE_EANX, ean.digits), ean.warnings, ean8Layout, true);
}

BarcodeSymbol drawUpcA(const BarcodeField &field)
{
    const EanField ean = readEanField(field, 11);
    const bool printCheckDigit = BarcodeParameters(field.parameters, nullptr).flag(4, true);
    return drawEanUpc(ean.linear, linearRequest(BARCODE_UPCA, ean.digits), ean.warnings, upcALayout, printCheckDigit);
}

BarcodeSymbol drawUpcE(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    const LinearField linear = readLinearField(field, parameters, 1, 2, 3);
    const bool printCheckDigit = parameters.flag(4, true);
    QString digits = digitsOnly(field.data, warnings);
    // Up to seven digits are the UPC-E number itself; ten or eleven a UPC-A
    // number (number system 0 when ten) to suppress the zeros of.
    if (digits.size() >= 10) {
        const QString upcA = digits.size() == 10 ? QLatin1Char('0') + digits : digits.left(11);
        digits = suppressZeros(upcA);
        if (digits.isEmpty())
            return failedField(QCoreApplication::translate("ZPL", "%1 não tem forma UPC-E com zeros suprimidos").arg(upcA), warnings);
    }
    return drawEanUpc(linear, linearRequest(BARCODE_UPCE, digits), warnings, upcELayout, printCheckDigit);
}

BarcodeSymbol drawUpcEanExtension(const BarcodeField &field)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    LinearField linear = readLinearField(field, parameters, 1, 2, -1);
    linear.interpretationAbove = parameters.flag(3, true);
    const QString digits = digitsOnly(field.data, warnings);
    if (digits.size() != 2 && digits.size() != 5)
        return failedField(QCoreApplication::translate("ZPL", "uma extensão UPC/EAN tem 2 ou 5 dígitos, não %1").arg(digits.size()), warnings);
    return drawLinear(linear, linearRequest(BARCODE_EANX, digits), false, LinearText(), warnings);
}

} // namespace zpl
