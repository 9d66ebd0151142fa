#include "zplrenderer.h"

#include "interpreter.h"

#include <cmath>

namespace zpl {

RenderResult render(const QByteArray &zpl, const RenderOptions &options)
{
    RenderResult result;
    if (options.dotsPerMm != 8 && options.dotsPerMm != 12 && options.dotsPerMm != 24) {
        result.error = QStringLiteral("unsupported density %1 dots/mm (8, 12 or 24)").arg(options.dotsPerMm);
        return result;
    }
    const double maxMm = MaxLabelInches * 25.4;
    const QSizeF size = options.labelSizeMm;
    if (!(size.width() > 0 && size.height() > 0) || size.width() > maxMm + 1e-9 || size.height() > maxMm + 1e-9) {
        result.error = QStringLiteral("label size %1 x %2 mm refused: each side must be more than 0 and at most %3 in")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(MaxLabelInches);
        return result;
    }
    if (options.labelIndex < 0) {
        result.error = QStringLiteral("label index %1 refused").arg(options.labelIndex);
        return result;
    }
    const QSize canvas(qMax(1, int(std::lround(size.width() * options.dotsPerMm))),
                       qMax(1, int(std::lround(size.height() * options.dotsPerMm))));
    Interpreter interpreter(options, canvas, result);
    interpreter.run(zpl);
    if (result.image.isNull()) {
        if (result.labelCount == 0 && options.labelIndex == 0) {
            // Nothing to print: the blank label.
            result.image = QImage(canvas, QImage::Format_Grayscale8);
            result.image.fill(255);
            result.warnings.append({0, 0, QString(), QStringLiteral("the text holds no label (^XA...^XZ)")});
        } else {
            result.error = QStringLiteral("there is no label %1: the text holds %2 label(s)")
                               .arg(options.labelIndex)
                               .arg(result.labelCount);
        }
    }
    return result;
}

} // namespace zpl
