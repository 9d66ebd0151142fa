/*
 * Reads rows from the source one at a time, fills the template with each and sends the non-blank
 * labels, ending the destination only after the last row.
 */
#include "ExecucaoEtiqueta.h"

#include "DestinoEtiqueta.h"
#include "FonteEtiqueta.h"
#include "PreenchimentoZPL.h"
#include "texthelpers.h"

namespace printing {

void executarImpressao(FonteEtiqueta &fonte, const PreenchimentoZPL &modelo, DestinoEtiqueta &destino)
{
    while (fonte.proxima()) {
        const QString etiqueta = modelo.preencher(fonte);
        if (!core::isBlank(etiqueta))
            destino.enviar(etiqueta);
    }
    destino.encerrar();
}

} // namespace printing
