#include "ImagemEtiqueta.h"

#include <QTransform>

namespace ImagemEtiqueta {

QImage ampliada(const QImage &base, QSize tamanho, int zoom)
{
    const QSize novo(int(qint64(zoom) * tamanho.width() / 100), int(qint64(zoom) * tamanho.height() / 100));
    if (base.isNull() || novo.isEmpty())
        return QImage();
    if (novo == base.size())
        return base;
    return base.scaled(novo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage girada(const QImage &imagem)
{
    if (imagem.isNull())
        return QImage();
    // A rotation by a right angle moves whole pixels; nothing is resampled.
    return imagem.transformed(QTransform().rotate(90));
}

} // namespace ImagemEtiqueta
