// The label layout editor's ways of trying a label out: the preview of each
// ZPL page, its zoom and rotation, the ZPL variables window, the label
// parameters dialog and the test print.
#include "U_LayoutEtiquetaDetalhe.h"

#include "ImagemEtiqueta.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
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
    Dispatch(btnRedesenhar, &QAbstractButton::clicked, this, [this] { btnRedesenharClick(); });
    Dispatch(btnRedesenhar300dpi, &QAbstractButton::clicked, this, [this] { btnRedesenhar300dpiClick(); });
    Dispatch(btnRedesenhar600dpi, &QAbstractButton::clicked, this, [this] { btnRedesenhar600dpiClick(); });
    for (FlatToolButton *b : {btnMaisZoom, SpeedButton8, SpeedButton15})
        Dispatch(b, &QAbstractButton::clicked, this, [this] { btnMaisZoomClick(); });
    for (FlatToolButton *b : {btnMenosZoom, SpeedButton9, SpeedButton16})
        Dispatch(b, &QAbstractButton::clicked, this, [this] { btnMenosZoomClick(); });
    Dispatch(btnGirarImagem, &QAbstractButton::clicked, this, [this] { btnGirarImagemClick(); });
    Dispatch(SpeedButton7, &QAbstractButton::clicked, this, [this] { SpeedButton7Click(); });
    Dispatch(SpeedButton14, &QAbstractButton::clicked, this, [this] { SpeedButton14Click(); });
    for (FlatToolButton *b : {btnAdicionarCampos, btnAdicionarCampos300dpi, btnAdicionarCampos600dpi})
        Dispatch(b, &QAbstractButton::clicked, this, [this] { btnAdicionarCamposClick(); });
    for (FlatToolButton *b : {btnParametrosEtiqueta, btnParametrosEtiqueta300dpi, btnParametrosEtiqueta600dpi})
        Dispatch(b, &QAbstractButton::clicked, this, [this] { btnParametrosEtiquetaClick(); });
    Dispatch(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    Dispatch(SpeedButton5, &QAbstractButton::clicked, this, [this] { SpeedButton5Click(); });
    Dispatch(SpeedButton12, &QAbstractButton::clicked, this, [this] { SpeedButton12Click(); });
}

const TF_LayoutEtiquetaDetalhe::ModeloZPL *TF_LayoutEtiquetaDetalhe::modeloAtivo() const
{
    for (const ModeloZPL &modelo : m_modelos) {
        if (pgCtrl->currentWidget() == modelo.pagina)
            return &modelo;
    }
    return nullptr;
}

QList<QPair<QString, QString>> TF_LayoutEtiquetaDetalhe::linhasParametros() const
{
    QList<QPair<QString, QString>> linhas;
    for (int linha = 0; linha < vlParametros->rowCount(); ++linha) {
        const QTableWidgetItem *valor = vlParametros->item(linha, 1);
        linhas.append({vlParametros->item(linha, 0)->text(), valor ? valor->text() : QString()});
    }
    return linhas;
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
    const ModeloZPL *modelo = modeloAtivo();
    if (!modelo)
        return;
    const auto log = [this](const QString &texto) {
        Registra_Log_Etiqueta(texto, QStringLiteral("insert"), QStringLiteral("F_LayoutEtiquetaDetalhe"));
    };
    log(QStringLiteral("1 - Criar ZPL início"));
    QString etiqueta;
    try {
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, linhasParametros());
        etiqueta = preencherZPL(DataModule_Library->Contexto(), modelo->editor->text(), edtComandoSQL->text(), parametros);
    } catch (const std::exception &falha) {
        log(QStringLiteral("2 - Criar ZPL fim"));
        mostraFalha(falha);
        return;
    }
    log(QStringLiteral("2 - Criar ZPL fim"));

    const QString dominio = DataModule_Library->Contexto().renderizacao().dominio;
    log(QStringLiteral("3 - Post API ") + dominio + QStringLiteral(" início"));
    try {
        QImage figura;
        {
            const BusyCursor ocupado;
            figura = renderizarEtiqueta(DataModule_Library->Contexto(), etiqueta, modelo->resolucao, larguraRotulo, alturaRotulo);
        }
        log(QStringLiteral("4 - Post API ") + dominio + QStringLiteral(" fim"));
        log(QStringLiteral("5 - Load Stream e PNG início"));
        OrignBitmap = figura;
        log(QStringLiteral("6 - Load Stream e PNG fim"));
        log(QStringLiteral("7 - Ajustando o tamanho da imagem início"));
        alturaDefault = OrignBitmap.height();
        larguraDefault = OrignBitmap.width();
        mostraImagem(modelo->imagem, OrignBitmap);
        zoomImagem = 100;
        log(QStringLiteral("8 - Ajustando o tamanho da imagem fim"));
    } catch (const std::exception &falha) {
        mostraFalha(falha);
    }
}

void TF_LayoutEtiquetaDetalhe::redesenhar(const ModeloZPL &modelo)
{
    // The picture shows the text being edited, which is written first.
    if (zplEmEdicao)
        gravarModelo(modelo, idLayoutAtual());
    gerarImagemEtiqueta();
}

void TF_LayoutEtiquetaDetalhe::btnRedesenharClick() { redesenhar(m_modelos[0]); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar300dpiClick() { redesenhar(m_modelos[1]); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar600dpiClick() { redesenhar(m_modelos[2]); }

void TF_LayoutEtiquetaDetalhe::aplicarZoom()
{
    const ModeloZPL *modelo = modeloAtivo();
    if (!modelo)
        return;
    modelo->imagem->setImage(OrignBitmap, zoomImagem);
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

void TF_LayoutEtiquetaDetalhe::girarImagem(const ModeloZPL &modelo)
{
    // The picture as the page shows it, zoom included, becomes the new base.
    const QImage girada = ImagemEtiqueta::girada(modelo.imagem->shownImage());
    mostraImagem(modelo.imagem, girada);
    OrignBitmap = girada;
    alturaDefault = girada.height();
    larguraDefault = girada.width();
    zoomImagem = 100;
}

void TF_LayoutEtiquetaDetalhe::btnGirarImagemClick() { girarImagem(m_modelos[0]); }
void TF_LayoutEtiquetaDetalhe::SpeedButton7Click() { girarImagem(m_modelos[1]); }
void TF_LayoutEtiquetaDetalhe::SpeedButton14Click() { girarImagem(m_modelos[2]); }

// ZPL variables and label parameters -----------------------------------------

void TF_LayoutEtiquetaDetalhe::btnAdicionarCamposClick()
{
    if (!validarSQL()) {
        MessageDlg(QStringLiteral("ATENÇÃO! O SQL possui falhas. Por favor verifique"), MsgDlgType::Error, mbOK);
        return;
    }
    TF_LayoutEtiquetaDetalheVariaveisZPL *janela = F_LayoutEtiquetaDetalheVariaveisZPL;
    janela->lbCamposZPL->clear();
    janela->lbCamposZPL->addItems(listaCampos);
    janela->show();
    // At the top right of the editor (after showing, which would centre it).
    janela->move(mapToGlobal(QPoint(width() - janela->width() - 7, 0)).x(), 0);
}

void TF_LayoutEtiquetaDetalhe::adicionaCampoCodigoZPL(const QString &texto)
{
    const ModeloZPL *modelo = modeloAtivo();
    if (!zplEmEdicao || !modelo || modelo->editor->isLocked())
        return;
    modelo->editor->replaceSelectedText(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_LayoutEtiquetaDetalhe::btnParametrosEtiquetaClick()
{
    TF_LayoutEtiquetaDetalheParametros dialogo(this);
    ShowModal(&dialogo);
}

// Test print -----------------------------------------------------------------

void TF_LayoutEtiquetaDetalhe::imprimirTeste(const ModeloZPL &modelo)
{
    const double id = idLayoutAtual();
    if (zplEmEdicao)
        gravarModelo(modelo, id);
    try {
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, linhasParametros());
        {
            const BusyCursor ocupado;
            ImprimirEtiquetaZPL(DataModule_Library->Contexto(), parametros, portaImpressora, QString(), modelo.resolucao, id);
        }
        atualizarUltimaImpressao();
        // The first test print also shows the label.
        if (OrignBitmap.isNull())
            gerarImagemEtiqueta();
    } catch (const std::exception &falha) {
        mostraFalha(falha);
    }
}

void TF_LayoutEtiquetaDetalhe::SpeedButton3Click() { imprimirTeste(m_modelos[0]); }
void TF_LayoutEtiquetaDetalhe::SpeedButton5Click() { imprimirTeste(m_modelos[1]); }
void TF_LayoutEtiquetaDetalhe::SpeedButton12Click() { imprimirTeste(m_modelos[2]); }

void TF_LayoutEtiquetaDetalhe::atualizarUltimaImpressao()
{
    if (!emEdicao())
        return;
    db::Query consulta;
    consulta.setDatabaseName(DataBaseName());
    consulta.setSql(QStringLiteral(
        "SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
    consulta.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutAtual());
    consulta.open();
    if (consulta.isEmpty())
        return;
    const QVariant data = consulta.fieldByName(QStringLiteral("DATA_ULTIMA_IMPRESSAO")).value();
    if (!data.isNull())
        MainTable->setFieldValue(QStringLiteral("DATA_ULTIMA_IMPRESSAO"), data);
}
