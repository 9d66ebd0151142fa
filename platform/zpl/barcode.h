#pragma once
// Bar code fields of a ZPL label: maps a bar code command's parameters (as ZPL
// writes them) onto the zint encoder and draws the symbol, with its
// human-readable line where ZPL prints one, at the printer's density.
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace zpl {

// A field's rotation: ZPL's N, R, I and B.
enum class Orientation { Normal, Rotated90, Inverted180, Rotated270 };

// ^BY: the defaults a bar code command takes for what it leaves empty.
struct BarcodeDefaults
{
    int moduleWidth = 2;   // dots
    double ratio = 3.0;    // wide to narrow bar, for the two-width symbologies
    int height = 10;       // dots
};

struct BarcodeField
{
    QString command;          // the command without its prefix: "BC", "BQ", "B3", ...
    QStringList parameters;   // as written after the command, split at the delimiter; empty ones kept
    BarcodeDefaults defaults; // the ^BY in force
    Orientation fieldOrientation = Orientation::Normal; // the ^FW in force, for a command that names none
    QString data;             // the field data, after ^FH escapes and the ^CI encoding
    int dotsPerMm = 8;
};

struct BarcodeSymbol
{
    // The whole symbol as printed, already rotated: black bars and text on white
    // (QImage::Format_Grayscale8). Null when the field could not be encoded.
    QImage image;
    // Where the field's position points inside the image: the top-left corner for a
    // field placed with ^FO, the corner ZPL's ^FT refers to for one placed with ^FT.
    QPoint fieldOriginAnchor;
    QPoint typesetAnchor;
    // What was ignored or drawn only approximately, and why encoding failed.
    QStringList warnings;
    QString error;
};

BarcodeSymbol drawBarcode(const BarcodeField &field);

// Whether a command (without its prefix) starts a bar code field.
bool isBarcodeCommand(const QString &command);

} // namespace zpl
