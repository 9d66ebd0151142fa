// The label layout editor's ways of trying a label out: the preview panel of
// each ZPL page, the ZPL variables window, the label parameters dialog and the
// test print.
#include "U_LayoutEtiquetaDetalhe.h"

#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "MarcadoresZPL.h"
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "U_EtiquetaZPL.h"
#include "U_LayoutEtiquetaDetalheParametros.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "busycursor.h"
#include "codeeditor.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Shows a failure's message in an error box; the silent abort stays silent.
void mostraFalha(const std::exception &falha)
{
    // The bare throw rethrows the exception being handled, so this may only be called from inside
    // a catch block, as every caller here does. An abort goes on to the caller's handlers instead
    // of opening a box.
    if (dynamic_cast<const core::EAbort *>(&falha))
        throw;
    widgets::MessageDlg(core::failureMessage(falha), widgets::MsgDlgType::Error, widgets::mbOK);
}

} // namespace

// Creates the ZPL variables window once per editor and wires every preview panel. Redraw and print
// requests of the three tabs go to their button handlers, and each page's buttons open the
// variables window and the parameters dialog. Typing marks the picture out of date, and live
// redraws fill the template without a query. The tabs and m_paginas must already exist when this
// runs.
void TF_LayoutEtiquetaDetalhe::ligaVisualizacao()
{
    F_LayoutEtiquetaDetalheVariaveisZPL = new TF_LayoutEtiquetaDetalheVariaveisZPL(this);
    widgets::Dispatch(tabCodigoZPL203dpi->painel, &preview::PainelVisualizacao::redesenharPedido, this, [this] { btnRedesenharClick(); });
    widgets::Dispatch(tabCodigoZPL300dpi->painel, &preview::PainelVisualizacao::redesenharPedido, this, [this] { btnRedesenhar300dpiClick(); });
    widgets::Dispatch(tabCodigoZPL600dpi->painel, &preview::PainelVisualizacao::redesenharPedido, this, [this] { btnRedesenhar600dpiClick(); });
    widgets::Dispatch(tabCodigoZPL203dpi->painel, &preview::PainelVisualizacao::imprimirPedido, this, [this] { SpeedButton3Click(); });
    widgets::Dispatch(tabCodigoZPL300dpi->painel, &preview::PainelVisualizacao::imprimirPedido, this, [this] { SpeedButton5Click(); });
    widgets::Dispatch(tabCodigoZPL600dpi->painel, &preview::PainelVisualizacao::imprimirPedido, this, [this] { SpeedButton12Click(); });
    for (labels::PaginaZPL *pagina : m_paginas) {
        preview::PainelVisualizacao *painel = pagina->painel;
        widgets::Dispatch(pagina->btnAdicionarCampos, &QAbstractButton::clicked, this, [this] { btnAdicionarCamposClick(); });
        widgets::Dispatch(pagina->btnParametrosEtiqueta, &QAbstractButton::clicked, this,
                 [this] { btnParametrosEtiquetaClick(); });
        // A picture is of the template it was drawn from: out of date once the
        // template changes.
        widgets::Dispatch(pagina->editor, &widgets::CodeEditor::textChanged, painel,
                 [pagina] { pagina->painel->modeloAlterado(pagina->editor->text()); });
        widgets::Dispatch(painel, &preview::PainelVisualizacao::redesenhoAoVivoPedido, this,
                 [this, pagina] { redesenharAoVivo(pagina, pagina->editor->text()); });
        // A change of data row redraws from the template the current picture was drawn from, not
        // from the editor's text, and only once a picture exists.
        widgets::Dispatch(painel, &preview::PainelVisualizacao::linhaDadosAlterada, this, [this, pagina] {
            if (!pagina->painel->visualizacao().vazia())
                redesenharAoVivo(pagina, pagina->painel->visualizacao().modelo());
        });
        widgets::Dispatch(painel, &preview::PainelVisualizacao::avisoEscolhido, this, [pagina](int linha, int coluna) {
            pagina->editor->setCursorPosition(qMax(0, linha - 1), qMax(0, coluna - 1));
            pagina->editor->ensureLineVisible(qMax(0, linha - 1));
            pagina->editor->setFocus();
        });
    }
    // Every picture belongs to the layout it was drawn from.
    connect(documento, &layouts::LayoutDocument::opened, this, [this] {
        // Forgets the rows read for the previous layout, so a live redraw cannot fill the new
        // layout's templates with them.
        m_linhas.esquecer();
        for (labels::PaginaZPL *pagina : m_paginas)
            pagina->painel->limpar();
    });
}

// Null when pgCtrl shows a page that is not a ZPL page, such as the data query's page.
labels::PaginaZPL *TF_LayoutEtiquetaDetalhe::paginaAtiva() const
{
    for (labels::PaginaZPL *pagina : m_paginas) {
        if (pgCtrl->currentWidget() == pagina)
            return pagina;
    }
    return nullptr;
}

labels::PaginaZPL *TF_LayoutEtiquetaDetalhe::paginaDe(layouts::LayoutText texto) const
{
    for (labels::PaginaZPL *pagina : m_paginas) {
        if (pagina->texto == texto)
            return pagina;
    }
    return nullptr;
}

// Preview --------------------------------------------------------------------

void TF_LayoutEtiquetaDetalhe::gerarImagemEtiqueta()
{
    // Only the page shown is drawn; with none, no query runs and nothing is logged.
    const labels::PaginaZPL *pagina = paginaAtiva();
    if (!pagina)
        return;
    // The steps of one redraw go to the change log together, in one transaction.
    QStringList passos;
    const auto registra = [&] {
        m_repositorio.log(passos, QStringLiteral("insert"), QStringLiteral("F_LayoutEtiquetaDetalhe"));
    };
    // The outer handler logs the steps gathered so far when an exception escapes the inner
    // handlers, such as an abort rethrown by mostraFalha, and then passes it on.
    try {
        passos << QStringLiteral("1 - Criar ZPL início");
        const QString modelo = documento->text(pagina->texto);
        QString etiqueta;
        try {
            // Runs the data query with the typed parameter values and keeps its rows in m_linhas,
            // which later live redraws reuse.
            m_linhas.ler(DataModule_Library->Contexto(), documento->text(layouts::LayoutText::Sql),
                         documento->parameterRows());
            {
                // The row shown is drawn below; the new count alone draws nothing.
                const QSignalBlocker bloqueio(pagina->painel);
                // The blocker is released at the closing brace, so any signal the panel would send
                // while the count changes is lost rather than starting a live redraw.
                pagina->painel->setQuantidadeLinhas(m_linhas.quantidade());
            }
            // Fills the template with the data row the panel currently selects.
            etiqueta = m_linhas.preencher(modelo, pagina->painel->linhaDados());
        } catch (const std::exception &falha) {
            // On a failure to read or fill, step 2 is still logged, so the log shows the step both
            // started and ended.
            passos << QStringLiteral("2 - Criar ZPL fim");
            registra();
            passos.clear();
            mostraFalha(falha);
            return;
        }
        passos << QStringLiteral("2 - Criar ZPL fim");

        // The rendering service's domain is written into the step names, so the log tells which
        // service drew the picture.
        const QString dominio = DataModule_Library->Contexto().renderizacao().dominio;
        passos << QStringLiteral("3 - Post API ") + dominio + QStringLiteral(" início");
        try {
            pagina->painel->desenhar(etiqueta, modelo);
        } catch (const std::exception &falha) {
            // Only steps 1 to 3 are logged when drawing fails; step 4 marks a finished draw.
            registra();
            passos.clear();
            mostraFalha(falha);
            return;
        }
        passos << QStringLiteral("4 - Post API ") + dominio + QStringLiteral(" fim");
        // The panel shows the picture as it comes, at 100 %.
        passos << QStringLiteral("5 - Load Stream e PNG início") << QStringLiteral("6 - Load Stream e PNG fim")
               << QStringLiteral("7 - Ajustando o tamanho da imagem início")
               << QStringLiteral("8 - Ajustando o tamanho da imagem fim");
    } catch (...) {
        registra();
        throw;
    }
    // On success, all eight steps are logged in one call.
    registra();
}

void TF_LayoutEtiquetaDetalhe::redesenhar(labels::PaginaZPL *pagina)
{
    // The picture shows the text being edited, which is written first.
    documento->writeBeforeUse(pagina->texto);
    // This draws whichever page is shown and runs the data query again; the typed text was stored
    // just before.
    gerarImagemEtiqueta();
}

void TF_LayoutEtiquetaDetalhe::btnRedesenharClick() { redesenhar(tabCodigoZPL203dpi); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar300dpiClick() { redesenhar(tabCodigoZPL300dpi); }
void TF_LayoutEtiquetaDetalhe::btnRedesenhar600dpiClick() { redesenhar(tabCodigoZPL600dpi); }

void TF_LayoutEtiquetaDetalhe::redesenharAoVivo(labels::PaginaZPL *pagina, const QString &modelo)
{
    // Typing runs no query: the rows are those of the last explicit redraw.
    pagina->painel->desenharAoVivo(m_linhas.preencher(modelo, pagina->painel->linhaDados()), modelo);
}

// ZPL variables and label parameters -----------------------------------------

void TF_LayoutEtiquetaDetalhe::btnAdicionarCamposClick()
{
    // The list is built from the columns of a successful validation, so the window stays closed
    // when the data query fails it.
    if (!validarSQL()) {
        widgets::MessageDlg(tr("ATENÇÃO! O SQL possui falhas. Por favor verifique"), widgets::MsgDlgType::Error, widgets::mbOK);
        return;
    }
    TF_LayoutEtiquetaDetalheVariaveisZPL *janela = F_LayoutEtiquetaDetalheVariaveisZPL;
    // Cleared and refilled in column order, so row i is column i. Each insertion makes the window
    // mark the new rows.
    janela->lbCamposZPL->clear();
    for (const QString &coluna : documento->columns())
        janela->lbCamposZPL->addItem(printing::marcadorZPL(coluna));
    janela->show();
    // Placed after showing, which would centre it.
    posicionaVariaveis();
}

void TF_LayoutEtiquetaDetalhe::posicionaVariaveis()
{
    TF_LayoutEtiquetaDetalheVariaveisZPL *janela = F_LayoutEtiquetaDetalheVariaveisZPL;
    const QScreen *tela = screen();
    // With no screen, the free area is the window's own size at the origin, and the clamping below
    // puts the window at (0, 0).
    const QRect livre = tela ? tela->availableGeometry() : QRect(QPoint(0, 0), janela->frameGeometry().size());
    const QRect editor = frameGeometry();
    const QSize tamanho = janela->frameGeometry().size();
    QPoint canto;
    // For example, with the free area's right edge at 1919, the editor's at 1400 and a window 387
    // wide, 519 ≥ 387, so the window goes at x 1401.
    if (livre.right() - editor.right() >= tamanho.width()) {
        // Room beside the editor: nothing of it is covered.
        canto = QPoint(editor.right() + 1, editor.top());
    } else {
        // At the top right of the editor, below the preview's tool strip.
        canto = QPoint(editor.right() - tamanho.width() - 7, editor.top());
        if (const labels::PaginaZPL *pagina = paginaAtiva())
            canto.setY(pagina->painel->rolagem()->mapToGlobal(QPoint(0, 0)).y());
    }
    // qMax keeps the upper bound at least the lower one when the window is larger than the free
    // area, pinning it to the left or top. With a right edge of 1919 and a width of 387, x is at
    // most 1533.
    canto.setX(qBound(livre.left(), canto.x(), qMax(livre.left(), livre.right() + 1 - tamanho.width())));
    canto.setY(qBound(livre.top(), canto.y(), qMax(livre.top(), livre.bottom() + 1 - tamanho.height())));
    janela->move(canto);
}

void TF_LayoutEtiquetaDetalhe::adicionaCampoCodigoZPL(const QString &texto)
{
    const labels::PaginaZPL *pagina = paginaAtiva();
    // Inserted only on a template page whose templates are being edited and unlocked; otherwise
    // the double click does nothing.
    if (!pagina || !documento->acceptsField(pagina->texto))
        return;
    pagina->editor->replaceSelectedText(texto);
    // Handles pending events other than user input, so the editor's reaction to the inserted text
    // runs before control returns to the window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_LayoutEtiquetaDetalhe::btnParametrosEtiquetaClick()
{
    // The size is read before the modal dialog, so the panels are resized only when the dialog
    // changed it.
    const double largura = documento->labelWidth();
    const double altura = documento->labelHeight();
    TF_LayoutEtiquetaDetalheParametros dialogo(this);
    widgets::ShowModal(&dialogo);
    // A size set here decides the pictures from now on, over ^PW/^LL.
    if (documento->labelWidth() != largura || documento->labelHeight() != altura) {
        for (labels::PaginaZPL *pagina : m_paginas)
            pagina->painel->setTamanhoCm(documento->labelWidth(), documento->labelHeight());
    }
}

// Test print -----------------------------------------------------------------

void TF_LayoutEtiquetaDetalhe::imprimirTeste(labels::PaginaZPL *pagina)
{
    documento->writeBeforeUse(pagina->texto);
    // A parameter left empty would print nothing.
    for (const auto &[nome, valor] : documento->parameterRows()) {
        if (valor.trimmed().isEmpty()) {
            widgets::MessageDlg(tr("O parâmetro [%1] não foi informado na lista de parâmetros. Por favor verifique.").arg(nome),
                       widgets::MsgDlgType::Warning, widgets::mbOK);
            return;
        }
    }
    try {
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, documento->parameterRows());
        {
            const widgets::BusyCursor ocupado;
            // Prints on the document's port, at the resolution code of this page's text, for the
            // layout shown.
            ImprimirEtiquetaZPL(DataModule_Library->Contexto(), parametros, documento->port(), QString(), layouts::resolutionCodeOf(pagina->texto),
                                documento->id());
        }
        // Runs only when the print did not throw.
        atualizarUltimaImpressao();
        // The first test print also shows the label.
        if (pagina->painel->visualizacao().vazia())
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
    // Does nothing unless emEdicao() holds. An invalid date from the repository leaves the field
    // as it was.
    if (!emEdicao())
        return;
    const QDateTime impressa = m_repositorio.lastPrinted(documento->id());
    if (impressa.isValid())
        MainTable->setFieldValue(QStringLiteral("DATA_ULTIMA_IMPRESSAO"), impressa);
}
