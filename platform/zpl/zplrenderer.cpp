/*
 * Checks the options, sizes a canvas in dots from the label's millimetres, and lets an Interpreter
 * draw the chosen label into the result. The density, size and label index are checked in turn,
 * and the first refusal returns with only error set. After the run, a null image means the chosen
 * label was not drawn. A text with no labels at all then gets a blank white label and a warning
 * when index 0 was asked for; any other index gets an error naming how many labels the text has.
 */
#include "zplrenderer.h"

#include "interpreter.h"

#include <QCoreApplication>

#include <cmath>

namespace zpl {

RenderResult render(const QByteArray &zpl, const RenderOptions &options)
{
    RenderResult result;
    if (options.dotsPerMm != 8 && options.dotsPerMm != 12 && options.dotsPerMm != 24) {
        result.error = QCoreApplication::translate("ZPL", "densidade de %1 pontos/mm não suportada (8, 12 ou 24)").arg(options.dotsPerMm);
        return result;
    }
    // 15 inches is 381 mm; the 1e-9 slack keeps a side of exactly 381 mm accepted despite
    // rounding.
    const double maxMm = MaxLabelInches * 25.4;
    const QSizeF size = options.labelSizeMm;
    // Written with a negation so that NaN sides are refused too.
    if (!(size.width() > 0 && size.height() > 0) || size.width() > maxMm + 1e-9 || size.height() > maxMm + 1e-9) {
        result.error = QCoreApplication::translate("ZPL", "tamanho de etiqueta %1 x %2 mm recusado: cada lado deve ter mais de 0 e no máximo %3 pol")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(MaxLabelInches);
        return result;
    }
    if (options.labelIndex < 0) {
        result.error = QCoreApplication::translate("ZPL", "índice de etiqueta %1 recusado").arg(options.labelIndex);
        return result;
    }
    // Example: the default 101.6 x 152.4 mm at 8 dots/mm gives 812.8 and 1219.2, so a 813 x 1219
    // canvas. A side rounding to 0 becomes 1.
    const QSize canvas(qMax(1, int(std::lround(size.width() * options.dotsPerMm))),
                       qMax(1, int(std::lround(size.height() * options.dotsPerMm))));
    Interpreter interpreter(options, canvas, result);
    interpreter.run(zpl);
    if (result.image.isNull()) {
        if (result.labelCount == 0 && options.labelIndex == 0) {
            // Nothing to print: the blank label.
            result.image = QImage(canvas, QImage::Format_Grayscale8);
            result.image.fill(255);
            result.warnings.append({0, 0, QString(), QCoreApplication::translate("ZPL", "o texto não contém nenhuma etiqueta (^XA...^XZ)")});
        } else {
            result.error = QCoreApplication::translate("ZPL", "não existe a etiqueta %1: o texto contém %2 etiqueta(s)")
                               .arg(options.labelIndex)
                               .arg(result.labelCount);
        }
    }
    return result;
}

} // namespace zpl
