#pragma once

#include <QString>

// Rescales a ZPL label written for one printer resolution to another by
// multiplying the dot measures of the positioning, font, box and bar code
// commands. Used to derive the 300 and 600 dpi templates of the demo layouts
// from their 203 dpi design.
QString scaleZpl(const QString &zpl, double factor);
