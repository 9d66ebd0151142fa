#include "PaginaZPL.h"

#include "Faixa.h"

#include "codeeditor.h"
#include "flattoolbutton.h"
#include "imageview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>


PaginaZPL::PaginaZPL(layouts::LayoutText texto, const NomesPaginaZPL &n, bool comDivisor, QWidget *parent)
    : QWidget(parent), texto(texto)
{
    setObjectName(QLatin1String(n.pagina));
    const auto nome = [](const char *t) { return QLatin1String(t); };
    gbCodigo = criaGrupo(this, nome(n.gbCodigo));
    editor = new CodeEditor(gbCodigo, CodeEditor::Language::Zpl);
    editor->setObjectName(nome(n.editor));
    pnlControle = criaFaixa(gbCodigo, nome(n.pnlControle));
    btnHabilitaEdicao = criaBotaoFaixa(pnlControle, nome(n.btnHabilitaEdicao), QStyle::SP_FileDialogDetailedView);
    btnDerivar = criaBotaoFaixa(pnlControle,
                           QString(nome(n.btnHabilitaEdicao)).replace(QLatin1String("btnHabilitaEdicao"),
                                                                      QLatin1String("btnDerivar")),
                           QStyle::SP_FileLinkIcon);
    btnDerivar->setPopupMode(QToolButton::InstantPopup);
    btnDerivar->setMenu(new QMenu(btnDerivar));
    btnAdicionarCampos = criaBotaoFaixa(pnlControle, nome(n.btnAdicionarCampos), QStyle::SP_FileDialogNewFolder);
    btnParametrosEtiqueta = criaBotaoFaixa(pnlControle, nome(n.btnParametrosEtiqueta), QStyle::SP_FileDialogInfoView);
    btnRedesenhar = criaBotaoFaixa(pnlControle, nome(n.btnRedesenhar), QStyle::SP_BrowserReload);
    btnImprimir = criaBotaoFaixa(pnlControle, nome(n.btnImprimir), QStyle::SP_DialogSaveButton);
    auto *layoutCodigo = new QHBoxLayout(gbCodigo);
    layoutCodigo->setContentsMargins(4, 4, 4, 4);
    layoutCodigo->addWidget(editor, 1);
    layoutCodigo->addWidget(pnlControle);

    gbImagem = criaGrupo(this, nome(n.gbImagem));
    scroll = new QScrollArea(gbImagem);
    scroll->setObjectName(nome(n.scroll));
    imagem = new ImageView(scroll);
    imagem->setObjectName(nome(n.imagem));
    scroll->setWidget(imagem);
    pnlImagem = criaFaixa(gbImagem, nome(n.pnlImagem));
    btnGirarImagem = criaBotaoFaixa(pnlImagem, nome(n.btnGirarImagem), QStyle::SP_BrowserReload);
    btnMaisZoom = criaBotaoFaixa(pnlImagem, nome(n.btnMaisZoom), QStyle::SP_ArrowUp);
    btnMenosZoom = criaBotaoFaixa(pnlImagem, nome(n.btnMenosZoom), QStyle::SP_ArrowDown);
    btnMaisZoom->setIcon(QIcon());
    btnMenosZoom->setIcon(QIcon());
    auto *layoutImagem = new QHBoxLayout(gbImagem);
    layoutImagem->setContentsMargins(4, 4, 4, 4);
    layoutImagem->addWidget(scroll, 1);
    layoutImagem->addWidget(pnlImagem);

    if (comDivisor) {
        divisor = new QSplitter(Qt::Horizontal, this);
        divisor->setObjectName(QStringLiteral("Splitter2"));
        divisor->addWidget(gbCodigo);
        divisor->addWidget(gbImagem);
        (new QVBoxLayout(this))->addWidget(divisor);
    } else {
        gbCodigo->setFixedWidth(615);
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(gbCodigo);
        layout->addWidget(gbImagem, 1);
    }
    trava(true);
}

void PaginaZPL::trava(bool travado)
{
    editor->setLocked(travado);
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
    btnRedesenhar->setToolTip(tr("Redesenhar Etiqueta"));
    btnImprimir->setToolTip(tr("Imprimir Etiqueta"));
    btnGirarImagem->setToolTip(tr("Girar Imagem"));
    btnMaisZoom->setToolTip(tr("Zoom(+)"));
    btnMaisZoom->setText(QStringLiteral("+"));
    btnMenosZoom->setToolTip(tr("Zoom(-)"));
    btnMenosZoom->setText(QStringLiteral("-"));
    for (QAction *acao : btnDerivar->menu()->actions())
        acao->setText(tr("Derivar de %1 dpi").arg(acao->data().toInt()));
}
