#pragma once
// ZPL's graphic boxes, circles, ellipses and diagonal lines, in dots, with the
// box's top-left corner at `at`.
#include "canvas.h"

namespace zpl {

// ^GB: a box of `width` x `height` with a border `thickness` thick (filled
// when the border meets itself), corners rounded by `rounding` (0-8).
void drawBox(Canvas &canvas, QPoint at, int width, int height, int thickness, int rounding, Ink ink);
// ^GE (and ^GC with width = height): an ellipse's ring.
void drawEllipse(Canvas &canvas, QPoint at, int width, int height, int thickness, Ink ink);
// ^GD: a band `thickness` dots wide (across) from one corner of a `width` x
// `height` box to the other, leaning right ('/') or left ('\\'); it reaches
// `thickness` past the box's far side, as the printer draws it.
void drawDiagonal(Canvas &canvas, QPoint at, int width, int height, int thickness, bool leansRight, Ink ink);

} // namespace zpl
