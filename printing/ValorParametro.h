#pragma once

#include <QString>
#include <QVariant>

namespace printing {

// A label parameter typed from the text a user typed for it: a number when the
// text reads as one under the workstation's number format (type code 6; a
// whole number too large for a double keeps every digit), else a
// date when it reads as one under the module's short date format (code 9), else
// the text with every apostrophe removed (code 1).
struct ValorParametro
{
    QVariant valor;
    int tipoDados;
};

ValorParametro tiparValorParametro(const QString &texto);

} // namespace printing
