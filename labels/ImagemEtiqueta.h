#pragma once

#include <QImage>

// The picture work of the label preview, on images alone: the editor keeps a
// base picture and shows it zoomed or turned.
namespace ImagemEtiqueta {

// `base` stretched to `zoom` percent of `tamanho` (the base's size at
// 100 %), each side cut to whole pixels, with area-averaging so that a
// reduced label stays legible. Always from the base, so that zooming back
// and forth loses nothing; 100 % gives the base itself.
QImage ampliada(const QImage &base, QSize tamanho, int zoom);

// A quarter turn clockwise: the pixel in column x, row y goes to column
// H - 1 - y, row x of a picture H wide and W high. Every pixel is carried
// over unchanged; an empty picture stays empty.
QImage girada(const QImage &imagem);

} // namespace ImagemEtiqueta
