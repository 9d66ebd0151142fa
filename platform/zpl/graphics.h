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
// ^GD: a line `thickness` dots wide across a `width` x `height` box, leaning
// right ('/') or left ('\').
void drawDiagonal(Canvas &canvas, QPoint at, int width, int height, int thickness, bool leansRight, Ink ink);

} // namespace zpl
