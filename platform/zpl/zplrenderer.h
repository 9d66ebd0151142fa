#pragma once
// The label renderer: draws one label of a ZPL II text the way a Zebra printer
// prints it, at 8, 12 or 24 dots per millimetre, as an 8-bit grey picture on
// white. Needs a QGuiApplication (the fonts come through Qt).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace zpl {

// Something the renderer ignored or drew only approximately.
struct Warning
{
    int line = 0;
    int column = 0;
    QString command; // "^BZ"
    QString message;
    // "line 3, column 5: ^BZ: message"
    QString toString() const;
};

struct RenderOptions
{
    int dotsPerMm = 8;                         // 8, 12 or 24
    QSizeF labelSizeMm = QSizeF(101.6, 152.4); // width x height
    int labelIndex = 0;                        // which ^XA...^XZ, from 0
};

struct RenderResult
{
    QImage image; // Format_Grayscale8; null when refused
    QList<Warning> warnings;
    int labelCount = 0; // printable labels in the text
    // The size the drawn label sets for itself, in dots: ^PW's width and ^LL's
    // length as in force when it ends; 0 for a side the text leaves unset.
    int printWidth = 0;
    int labelLength = 0;
    QString error;      // why nothing was drawn
    bool ok() const { return error.isEmpty(); }
};

// The largest label side accepted, in inches.
constexpr double MaxLabelInches = 15.0;

RenderResult render(const QByteArray &zpl, const RenderOptions &options);

} // namespace zpl
