#pragma once
// How far a rendered label is from a reference picture: the share of pixels
// whose grey differs by more than 32 of 255, pixels outside the overlap of the
// two sizes counting as different, over the larger picture's area.
#include <QImage>

namespace zpl {

double differingShare(const QImage &picture, const QImage &reference);
// The differences as a picture: black where both are dark, red where only the
// reference is, blue where only `picture` is.
QImage differenceImage(const QImage &picture, const QImage &reference);

} // namespace zpl
