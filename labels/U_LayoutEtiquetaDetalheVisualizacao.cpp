// The label layout editor's ways of trying a label out: the preview of each
// ZPL page, its zoom and rotation, the ZPL variables window, the label
// parameters dialog and the test print.
#include "U_LayoutEtiquetaDetalhe.h"

#include "ImagemEtiqueta.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "MarcadoresZPL.h"
#include "PaginaZPL.h"
#include "U_EtiquetaZPL.h"
#include "U_LayoutEtiquetaDetalheParametros.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "VisualizacaoEtiqueta.h"
#include "busycursor.h"
#include "codeeditor.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "imageview.h"
#include "messagedialog.h"
#include "query.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Shows a failure's message in an error box; the silent abort stays silent.
void mostraFalha(const std::exception &falha)
{
    if (dynamic_cast<const EAbort *>(&falha))
        throw;
    MessageDlg(failureMessage(falha), MsgDlgType::Error, mbOK);
}

} // namespace

void TF_LayoutEtiquetaDetalhe::ligaVisualizacao()
{
    F_LayoutEtiquetaDetalheVariaveisZPL = new TF_LayoutEtiquetaDetalheVariaveisZPL(this);
    Dispatch(tabCodigoZPL203dpi->btnRedesenhar, &QAbstractButton::clicked, this, [this] { btnRedesenharClick(); });
    Dispatch(tabCodigoZPL300dpi->btnRedesenhar, &QAbstractButton::clicked, this, [this] { btnRedesenhar300dpiClick(); });
    Dispatch(tabCodigoZPL600dpi->btnRedesenhar, &QAbstractButton::clicked, this, [this] { btnRedesenhar600dpiClick(); });
    Dispatch(tabCodigoZPL203dpi->btnGirarImagem, &QAbstractButton::clicked, this, [this] { btnGirarImagemClick(); });
    Dispatch(tabCodigoZPL300dpi->btnGirarImagem, &QAbstractButton::clicked, this, [this] { SpeedButton7Click(); });
    Dispatch(tabCodigoZPL600dpi->btnGirarImagem, &QAbstractButton::clicked, this, [this] { SpeedButton14Click(); });
    Dispatch(tabCodigoZPL203dpi->btnImprimir, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    Dispatch(tabCodigoZPL300dpi->btnImprimir, &QAbstractButton::clicked, this, [this] { SpeedButton5Click(); });
    Dispatch(tabCodigoZPL600dpi->btnImprimir, &QAbstractButton::clicked, this, [this] { SpeedButton12Click(); });
    for (PaginaZPL *pagina : m_paginas) {
        Dispatch(pagina->btnMaisZoom, &QAbstractButton::clicked, this, [this] { btnMaisZoomClick(); });
        Dispatch(pagina->btnMenosZoom, &QAbstractButton::clicked, this, [this] { btnMenosZoomClick(); });
        Dispatch(pagina->btnAdicionarCampos, &QAbstractButton::clicked, this, [this] { btnAdicionarCamposClick(); });
        Dispatch(pagina->btnParametrosEtiqueta, &QAbstractButton::clicked, this,
                 [this] { btnParametrosEtiquetaClick(); });
    }
}

PaginaZPL *TF_LayoutEtiquetaDetalhe::paginaAtiva() const
{
    for (PaginaZPL *pagina : m_paginas) {
        if (pgCtrl->currentWidget() == pagina)
            return pagina;
    }
    return nullptr;
}

PaginaZPL *TF_LayoutEtiquetaDetalhe::paginaDe(layouts::LayoutText texto) const
{
    for (PaginaZPL *pagina : m_paginas) {
        if (pagina->texto == texto)
            return pagina;
    }
    return nullptr;
}

void TF_LayoutEtiquetaDetalhe::mostraImagem(ImageView *imagem, const QImage &figura)
{
    imagem->setImage(figura);
    for (QWidget *pai = imagem->parentWidget(); pai; pai = pai->parentWidget()) {
        if (auto *caixa = qobject_cast<QScrollArea *>(pai)) {
            caixa->horizontalScrollBar()->setValue(0);
            caixa->verticalScrollBar()->setValue(0);
            break;
        }
    }
}

// Preview --------------------------------------------------------------------

void TF_LayoutEtiquetaDetalhe::gerarImagemEtiqueta()
{
    const PaginaZPL *pagina = paginaAtiva();
    if (!pagina)
        return;
    // The steps of one redraw go to the change log together, in one transaction.
    QStringList passos;
    const auto registra = [&] {
        m_repositorio.log(passos, QStringLiteral("insert"), QStringLiteral("F_LayoutEtiquetaDetalhe"));
    };
    try {
        passos << QStringLiteral("1 - Criar ZPL início");
        QString etiqueta;
        try {
            TParametrosEtiquetaList parametros;
            montarListaParametros(parametros, documento->parameterRows());
            etiqueta = preencherZPL(DataModule_Library->Contexto(), documento->text(pagina->texto), documento->text(layouts::LayoutText::Sql),
                                    parametros);
        } catch (const std::exception &falha) {
            passos << QStringLiteral("2 - Criar ZPL fim");
            registra();
            passos.clear();
            mostraFalha(falha);
            return;
        }
        passos << QStringLiteral("2 - Criar ZPL fim");

        const QString dominio = DataModule_Library->Contexto().renderizacao().dominio;
        passos << QStringLiteral("3 - Post API ") + dominio + QStringLiteral(" início");
        try {
            QImage figura;
            {
                const BusyCursor ocupado;
                figura = renderizarEtiqueta(DataModule_Library->Contexto().renderizacao(), etiqueta, layouts::resolutionCodeOf(pagina->texto),
                                            documento->labelWidth(), documento->labelHeight());
            }
            passos << QStringLiteral("4 - Post API ") + dominio + QStringLiteral(" fim");
            passos << QStringLiteral("5 - Load Stream e PNG início");
            OrignBitmap = figura;
            passos << QStringLiteral("6 - Load Stream e PNG fim");
            passos << QStringLiteral("7 - Ajustando o tamanho da imagem início");
            alturaDefault = OrignBitmap.height();
            larguraDefault = OrignBitmap.width();
            mostraImagem(pagina->imagem, OrignBitmap);
            zoomImagem = 100;
            passos << QStringLiteral("8 - Ajustando o tamanho da imagem fim");
        } catch (const std::exception &falha) {
            registra();
            passos.clear();
            mostraFalha(falha);
            return;
        }
    } catch (...) {
        registra();
        throw;
    }
    registra();
}

void TF_LayoutEtiquetaDetalhe::redesenhar(PaginaZPL *pagina)
{
    // The picture shows the text being edited, which is written first.
    documento->writeBeforeUse(pagina->texto);
    gerarImagemEtiqueta();
}

void TF_LayoutEtiquetaDetalhe::btnRedesenharClick() { redesenhar(tabCodigoZPL203dpi); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar300dpiClick() { redesenhar(tabCodigoZPL300dpi); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar600dpiClick() { redesenhar(tabCodigoZPL600dpi); }

void TF_LayoutEtiquetaDetalhe::aplicarZoom()
{
    const PaginaZPL *pagina = paginaAtiva();
    if (!pagina)
        return;
    pagina->imagem->setImage(OrignBitmap, zoomImagem);
}

// A picture of no area cannot be shown: the zoom stops at 10 %.
void TF_LayoutEtiquetaDetalhe::btnMaisZoomClick()
{
    zoomImagem += 10;
    aplicarZoom();
}

void TF_LayoutEtiquetaDetalhe::btnMenosZoomClick()
{
    zoomImagem = qMax(10, zoomImagem - 10);
    aplicarZoom();
}

void TF_LayoutEtiquetaDetalhe::girarImagem(PaginaZPL *pagina)
{
    // The picture as the page shows it, zoom included, becomes the new base.
    const QImage girada = ImagemEtiqueta::girada(pagina->imagem->shownImage());
    mostraImagem(pagina->imagem, girada);
    OrignBitmap = girada;
    alturaDefault = girada.height();
    larguraDefault = girada.width();
    zoomImagem = 100;
}

void TF_LayoutEtiquetaDetalhe::btnGirarImagemClick() { girarImagem(tabCodigoZPL203dpi); }
void TF_LayoutEtiquetaDetalhe::SpeedButton7Click() { girarImagem(tabCodigoZPL300dpi); }
void TF_LayoutEtiquetaDetalhe::SpeedButton14Click() { girarImagem(tabCodigoZPL600dpi); }

// ZPL variables and label parameters -----------------------------------------

void TF_LayoutEtiquetaDetalhe::btnAdicionarCamposClick()
{
    if (!validarSQL()) {
        MessageDlg(tr("ATENÇÃO! O SQL possui falhas. Por favor verifique"), MsgDlgType::Error, mbOK);
        return;
    }
    TF_LayoutEtiquetaDetalheVariaveisZPL *janela = F_LayoutEtiquetaDetalheVariaveisZPL;
    janela->lbCamposZPL->clear();
    for (const QString &coluna : documento->columns())
        janela->lbCamposZPL->addItem(marcadorZPL(coluna));
    janela->show();
    // At the top right of the editor (after showing, which would centre it).
    janela->move(mapToGlobal(QPoint(width() - janela->width() - 7, 0)).x(), 0);
}

void TF_LayoutEtiquetaDetalhe::adicionaCampoCodigoZPL(const QString &texto)
{
    const PaginaZPL *pagina = paginaAtiva();
    if (!pagina || !documento->acceptsField(pagina->texto))
        return;
    pagina->editor->replaceSelectedText(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_LayoutEtiquetaDetalhe::btnParametrosEtiquetaClick()
{
    TF_LayoutEtiquetaDetalheParametros dialogo(this);
    ShowModal(&dialogo);
}

// Test print -----------------------------------------------------------------

void TF_LayoutEtiquetaDetalhe::imprimirTeste(PaginaZPL *pagina)
{
    documento->writeBeforeUse(pagina->texto);
    try {
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, documento->parameterRows());
        {
            const BusyCursor ocupado;
            ImprimirEtiquetaZPL(DataModule_Library->Contexto(), parametros, documento->port(), QString(), layouts::resolutionCodeOf(pagina->texto),
                                documento->id());
        }
        atualizarUltimaImpressao();
        // The first test print also shows the label.
        if (OrignBitmap.isNull())
            gerarImagemEtiqueta();
    } catch (const std::exception &falha) {
        mostraFalha(falha);
    }
}

void TF_LayoutEtiquetaDetalhe::SpeedButton3Click() { imprimirTeste(tabCodigoZPL203dpi); }
void TF_LayoutEtiquetaDetalhe::SpeedButton5Click() { imprimirTeste(tabCodigoZPL300dpi); }
void TF_LayoutEtiquetaDetalhe::SpeedButton12Click() { imprimirTeste(tabCodigoZPL600dpi); }

void TF_LayoutEtiquetaDetalhe::atualizarUltimaImpressao()
{
    if (!emEdicao())
        return;
    const QDateTime impressa = m_repositorio.lastPrinted(documento->id());
    if (impressa.isValid())
        MainTable->setFieldValue(QStringLiteral("DATA_ULTIMA_IMPRESSAO"), impressa);
}
