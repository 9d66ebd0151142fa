// The label layout editor's derivation of a ZPL page's template from another
// page's: the other template, scaled to this page's density, replaces the
// text of this page's unlocked editor, and is written as any text typed there.
#include "U_LayoutEtiquetaDetalhe.h"

#include "DerivacaoZPL.h"
#include "PaginaZPL.h"
#include "codeeditor.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"

#include <QMenu>

// Each page's derive button gets a menu that derives from each of the other
// two pages; like "Adicionar Campos" it works only while the page's template
// is unlocked (labels::PaginaZPL::trava).
void TF_LayoutEtiquetaDetalhe::ligaDerivacao()
{
    for (labels::PaginaZPL *destino : m_paginas) {
        for (labels::PaginaZPL *origem : m_paginas) {
            if (origem == destino)
                continue;
            QAction *acao = destino->btnDerivar->menu()->addAction(QString());
            acao->setData(layouts::dpiOf(origem->texto));
            widgets::Dispatch(acao, &QAction::triggered, this, [this, destino, origem] { derivarModelo(destino, origem); });
        }
    }
}

void TF_LayoutEtiquetaDetalhe::derivarModelo(labels::PaginaZPL *destino, labels::PaginaZPL *origem)
{
    if (documento->isLocked(destino->texto))
        return;
    const int dpiOrigem = layouts::dpiOf(origem->texto);
    // The other template as the document holds it once it was read for this
    // layout (what was typed over it included); else the stored text counts.
    const QString texto = documento->isLoaded(origem->texto) ? documento->text(origem->texto)
                                                             : m_repositorio.readText(documento->id(), origem->texto);
    if (texto.trimmed().isEmpty()) {
        widgets::MessageDlg(tr("O código ZPL de %1 dpi está vazio: não há o que derivar.").arg(dpiOrigem),
                   widgets::MsgDlgType::Information, widgets::mbOK);
        return;
    }
    const printing::DerivacaoZPL derivado = printing::derivarZPL(texto, printing::pontosPorMilimetro(layouts::resolutionCodeOf(origem->texto)),
                                             printing::pontosPorMilimetro(layouts::resolutionCodeOf(destino->texto)));
    // One step the user can undo in the editor.
    destino->editor->selectAll();
    destino->editor->replaceSelectedText(derivado.zpl);
    destino->editor->setCursorPosition(0, 0);
    if (derivado.avisos.isEmpty())
        return;
    QStringList linhas;
    for (const printing::AvisoDerivacaoZPL &aviso : derivado.avisos)
        linhas << tr("Linha %1, %2: %3").arg(aviso.linha).arg(aviso.comando, aviso.motivo);
    widgets::MessageDlg(tr("O código ZPL foi derivado de %1 dpi; confira estes comandos, que não puderam "
                  "mudar de escala com fidelidade:\n\n")
                       .arg(dpiOrigem)
                   + linhas.join(QLatin1Char('\n')),
               widgets::MsgDlgType::Warning, widgets::mbOK);
}
