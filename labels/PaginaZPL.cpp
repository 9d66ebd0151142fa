/*
 * Builds one ZPL page of the layout editor. One group holds the code editor and a strip of flat
 * tool buttons; the other holds the preview panel, whose buttons are also kept as fields under the
 * form's object names. The two groups go into a splitter or a stretching box, and the page starts
 * locked. trava switches the editor lock and the two buttons that change the text; retraduz sets
 * the titles, the tooltips and the text of each entry in the derive menu.
 */
#include "PaginaZPL.h"

#include "Faixa.h"

#include "ModuleContext.h"
#include "PainelVisualizacao.h"
#include "U_Datamodule_Library.h"
#include "VistaEtiqueta.h"
#include "codeeditor.h"
#include "flattoolbutton.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace labels {


PaginaZPL::PaginaZPL(layouts::LayoutText texto, const NomesPaginaZPL &n, bool comDivisor, QWidget *parent)
    : QWidget(parent), texto(texto)
{
    // Every object name comes from the NomesPaginaZPL given, so each of the three pages gets its
    // own names.
    setObjectName(QLatin1String(n.pagina));
    const auto nome = [](const char *t) { return QLatin1String(t); };
    gbCodigo = criaGrupo(this, nome(n.gbCodigo));
    editor = new widgets::CodeEditor(gbCodigo, widgets::CodeEditor::Language::Zpl);
    editor->setObjectName(nome(n.editor));
    pnlControle = criaFaixa(gbCodigo, nome(n.pnlControle));
    btnHabilitaEdicao = criaBotaoFaixa(pnlControle, nome(n.btnHabilitaEdicao), QStyle::SP_FileDialogDetailedView);
    // NomesPaginaZPL has no name for this button. It is made from the btnHabilitaEdicao name, e.g.
    // "btnHabilitaEdicao300" becomes "btnDerivar300"; a name without that text is copied
    // unchanged.
    btnDerivar = criaBotaoFaixa(pnlControle,
                           QString(nome(n.btnHabilitaEdicao)).replace(QLatin1String("btnHabilitaEdicao"),
                                                                      QLatin1String("btnDerivar")),
                           QStyle::SP_FileLinkIcon);
    // A click opens the menu at once. It starts empty here; retraduz labels whatever actions it
    // holds.
    btnDerivar->setPopupMode(QToolButton::InstantPopup);
    btnDerivar->setMenu(new QMenu(btnDerivar));
    btnAdicionarCampos = criaBotaoFaixa(pnlControle, nome(n.btnAdicionarCampos), QStyle::SP_FileDialogNewFolder);
    btnParametrosEtiqueta = criaBotaoFaixa(pnlControle, nome(n.btnParametrosEtiqueta), QStyle::SP_FileDialogInfoView);
    auto *layoutCodigo = new QHBoxLayout(gbCodigo);
    layoutCodigo->setContentsMargins(4, 4, 4, 4);
    layoutCodigo->addWidget(editor, 1);
    layoutCodigo->addWidget(pnlControle);

    gbImagem = criaGrupo(this, nome(n.gbImagem));
    // The lambda is called by the panel when it needs the context, so the renderer is not fetched
    // here.
    painel = new preview::PainelVisualizacao(layouts::resolutionCodeOf(texto),
                                    [] { return DataModule_Library->Contexto().renderizacao(); }, gbImagem);
    painel->rolagem()->setObjectName(nome(n.scroll));
    painel->vista()->setObjectName(nome(n.imagem));
    // The same pointers as the panel's own, so the form can reach these buttons directly.
    btnRedesenhar = painel->btnRedesenhar;
    btnImprimir = painel->btnImprimir;
    btnGirarImagem = painel->btnGirarImagem;
    btnMaisZoom = painel->btnMaisZoom;
    btnMenosZoom = painel->btnMenosZoom;
    btnRedesenhar->setObjectName(nome(n.btnRedesenhar));
    btnImprimir->setObjectName(nome(n.btnImprimir));
    btnGirarImagem->setObjectName(nome(n.btnGirarImagem));
    btnMaisZoom->setObjectName(nome(n.btnMaisZoom));
    btnMenosZoom->setObjectName(nome(n.btnMenosZoom));
    auto *layoutImagem = new QVBoxLayout(gbImagem);
    layoutImagem->setContentsMargins(4, 4, 4, 4);
    layoutImagem->addWidget(painel);

    if (comDivisor) {
        divisor = new QSplitter(Qt::Horizontal, this);
        divisor->setObjectName(QStringLiteral("Splitter2"));
        divisor->addWidget(gbCodigo);
        divisor->addWidget(gbImagem);
        (new QVBoxLayout(this))->addWidget(divisor);
    } else {
        // The template keeps its 615 pixels while the window has room; in a
        // narrower one it gives way, so that the preview's tool strips never
        // lie over the template.
        gbCodigo->setMaximumWidth(615);
        auto *layout = new QHBoxLayout(this);
        // With stretch factors 1000 to 1, almost all spare width goes to the template until its
        // maximum width is reached.
        layout->addWidget(gbCodigo, 1000);
        layout->addWidget(gbImagem, 1);
    }
    // A new page starts read-only, with adding fields and deriving disabled.
    trava(true);
}

void PaginaZPL::trava(bool travado)
{
    editor->setLocked(travado);
    // btnHabilitaEdicao and btnParametrosEtiqueta are not changed by the lock.
    btnAdicionarCampos->setEnabled(!travado);
    btnDerivar->setEnabled(!travado);
}

void PaginaZPL::retraduz()
{
    gbCodigo->setTitle(tr("ZPL"));
    gbImagem->setTitle(tr("Imagem Etiqueta"));
    btnHabilitaEdicao->setToolTip(tr("Habilitar Código ZPL para Edição"));
    btnDerivar->setToolTip(tr("Derivar de Outra Resolução"));
    btnAdicionarCampos->setToolTip(tr("Adicionar Campos"));
    btnParametrosEtiqueta->setToolTip(tr("Parâmetros Etiqueta"));
    // Each action's data holds a dpi as an int: data 300 gives "Derivar de 300 dpi".
    for (QAction *acao : btnDerivar->menu()->actions())
        acao->setText(tr("Derivar de %1 dpi").arg(acao->data().toInt()));
}

} // namespace labels
