#pragma once

namespace printing {

class DestinoEtiqueta;
class FonteEtiqueta;
class PreenchimentoZPL;

// Drives a print run: every row of `fonte`, in order, filled by `modelo` and
// sent to `destino`; a label that comes out blank (only blanks and control
// characters) is skipped. Ends the destination once every row was sent. A
// failure stops the run where it happened: the labels already sent stay sent.
void executarImpressao(FonteEtiqueta &fonte, const PreenchimentoZPL &modelo, DestinoEtiqueta &destino);

} // namespace printing
