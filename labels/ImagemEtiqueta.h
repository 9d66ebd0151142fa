#pragma once

#include <QImage>

// The picture work of the label preview, on images alone: the editor keeps a
// base picture and turns it.
namespace ImagemEtiqueta {

// A quarter turn clockwise: the pixel in column x, row y goes to column
// H - 1 - y, row x of a picture H wide and W high. Every pixel is carried
// over unchanged; an empty picture stays empty.
QImage girada(const QImage &imagem);

} // namespace ImagemEtiqueta
