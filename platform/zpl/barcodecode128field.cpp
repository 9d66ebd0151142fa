// ^BC: Code 128 with ZPL's modes and subset invocation codes.
#include "barcodecode128.h"
#include "barcodefamilies.h"
#include "barcodelinear.h"

#include <QCoreApplication>

namespace zpl {

BarcodeSymbol drawCode128(const BarcodeField &field)
{
    QStringList warnings;
    // Parameter 4 is the UCC check digit flag, false when empty. Parameter 5 picks the mode from
    // N, U, A and D, with N as the default. Parameters 1-3 go to readLinearField.
    const BarcodeParameters parameters(field.parameters, &warnings);
    const LinearField linear = readLinearField(field, parameters, 1, 2, 3);
    const QChar mode = parameters.choice(5, QStringLiteral("NUAD"), QLatin1Char('N'));
    Code128Content content = translateCode128(field.data, mode, parameters.flag(4, false));
    warnings += content.warnings;
    ZintResult encoded = encodeWithZint(content.request);
    // Only mode N without a check digit gives a nonzero count. The comparison derives zint's code
    // word count from the symbol width, so different subset choices show up as a warning rather
    // than an error.
    if (encoded.error.isEmpty() && content.codewords > 0) {
        const int drawn = code128Codewords(encoded.grid.width);
        if (drawn != content.codewords)
            warnings.append(QCoreApplication::translate("ZPL", "Code 128 desenhado com %1 palavras de código onde os subconjuntos "
                                                                "da impressora dão %2: mesmo conteúdo, outras barras")
                                .arg(drawn)
                                .arg(content.codewords));
    }
    LinearText text;
    // The human-readable line is the translated content, not the raw field data with its
    // invocation codes.
    text.line = content.interpretation;
    return drawEncodedLinear(linear, std::move(encoded), false, text, warnings);
}

} // namespace zpl
