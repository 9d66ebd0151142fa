#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace printing {

class FonteEtiqueta;

// A label template parsed once for the columns of a data source, then filled
// with the source's current row as often as needed. The engine's print run,
// the preview's fill and the command line's fill all fill through it.
//
// The placeholders are those of the template (see MarcadoresZPL.h for what a
// placeholder is and which column fills it), replaced in one pass over the
// template: a value is never searched for placeholders, so a description
// holding "<<EAN13>>" prints as written.
//
// Where a placeholder stands decides what its value is:
// - within a field's data ("^FD" or "^FV" up to the next format command,
//   normally "^FS"), it is field data, printed as written: a value holding
//   the format or control prefix in force ("^" and "~" unless "^CC"/"~CC" or
//   "^CT"/"~CT" changed them) has those characters written in the "^FH" hex
//   form (the indicator and two hexadecimal digits per UTF-8 byte), so that
//   it can neither end the field nor issue commands. A field without "^FH"
//   gets one before its "^FD", with an indicator its own data does not use,
//   only when a value needs it; under "^FH" the indicator in a value is
//   written in hex too;
// - within a comment ("^FX"), the prefixes in the value become blanks;
// - anywhere else (where a command or its parameters stand), the value is
//   ZPL, inserted as it is: the template's author put it there for that.
class PreenchimentoZPL
{
public:
    // `colunas`: the source's column names, in select-list order.
    PreenchimentoZPL(const QStringList &colunas, const QString &modelo);
    // The label for the current row of `fonte` (whose columns are those given).
    // Raises Failure naming the column when a value cannot be written as field
    // data (the field's own data uses every character that could be its hex
    // indicator).
    QString preencher(const FonteEtiqueta &fonte) const;

private:
    static QString valorDoMarcador(const FonteEtiqueta &fonte, int marcador);

    // Text as written, or (marcador >= 0, no text) the place of a placeholder
    // that is filled: column marcador / 2, as text (even) or decoded (odd).
    struct Trecho
    {
        QString texto;
        int marcador;
    };

    QStringList m_colunas;
    QList<Trecho> m_trechos;
};

} // namespace printing
