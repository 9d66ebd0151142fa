#pragma once

#include <QList>
#include <QString>

namespace printing {

// Deriving a ZPL template written for one print density from another: every
// measure given in dots (positions, sizes, field blocks, graphic boxes, bar
// code modules and heights, font cells, label home, shift, top, width and
// length) is multiplied by the ratio of the two densities in dots per
// millimetre, which is what the printers print: a "203 dpi" head has 8 dots a
// millimetre (203.2 dpi), a "300 dpi" one 12 and a "600 dpi" one 24, so 203 to
// 300 dpi is exactly 1.5, not 300/203.
//
// The text is read as the printer reads it: commands start with the format
// prefix (^) or the control prefix (~), both changed by ^CC/~CC and ^CT/~CT
// for the rest of the text, parameters are separated by the delimiter (^CD/~CD).
// Field data (^FD, ^FV) and comments (^FX) run to the next format prefix and
// are never changed, nor are placeholders <<NAME>>, empty parameters or
// anything that is not a whole number. Nothing else of the text changes: line
// breaks and blanks stay where they were, so a line of the result is the same
// line of the source.
//
// While ^MU sets inches or millimetres the measures do not depend on the
// density and stay as written.

// A command the derivation could not scale faithfully: kept as written
// (bitmap graphics, stored images, downloaded fonts), or given the nearest
// value the command takes (a bar code module of whole dots, a limit).
struct AvisoDerivacaoZPL
{
    qsizetype posicao;   // offset of the command's prefix in the source text
    int linha;           // its line, counted from 1 (the same in the result)
    QString comando;     // prefix and name as written, e.g. "^GF"
    QString motivo;      // what the user has to see to, in Portuguese
};

struct DerivacaoZPL
{
    QString zpl;
    QList<AvisoDerivacaoZPL> avisos;   // in text order
};

// Dots per millimetre of a printer resolution code: "1" 8 (203 dpi), "2" 12
// (300 dpi), "3" 24 (600 dpi). Raises Failure for any other code.
int pontosPorMilimetro(const QString &resolucao);

// `zpl`, written for a printer of `origem` dots per millimetre, for one of
// `destino` dots per millimetre (both positive).
DerivacaoZPL derivarZPL(const QString &zpl, int origem, int destino);

} // namespace printing
