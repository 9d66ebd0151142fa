#include "ImagemEtiqueta.h"

#include <QTransform>

namespace ImagemEtiqueta {

QImage girada(const QImage &imagem)
{
    if (imagem.isNull())
        return QImage();
    // A rotation by a right angle moves whole pixels; nothing is resampled.
    return imagem.transformed(QTransform().rotate(90));
}

} // namespace ImagemEtiqueta
