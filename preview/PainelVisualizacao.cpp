/*
 * Shows a Visualizacao, the model holding the drawn label, its zoom and its warnings, in a
 * VistaEtiqueta inside a scroll area, with tool rows, a stale-picture banner, a label navigator
 * and a warning list. Each action changes the model and then calls mostrar, which rebuilds every
 * widget from the model's state and either resets the scrolling or keeps the viewed point centred.
 * Live mode debounces template edits with a single-shot timer whose timeout is re-emitted as
 * redesenhoAoVivoPedido. desenharAoVivo keeps its drawing failures in m_falhaAoVivo for the
 * banner, while desenhar lets them propagate.
 */
#include "PainelVisualizacao.h"

#include "IconeVisualizacao.h"
#include "VistaEtiqueta.h"
#include "busycursor.h"
#include "failure.h"
#include "filedialogs.h"
#include "handlerdispatch.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace preview {

namespace {

// A button of the panel; its texts come from retraduz().
QToolButton *criaBotao(QWidget *pai, const QString &nome, IconeVisualizacao icone, bool comTexto = false)
{
    // The button is parented to `pai`, so Qt deletes it with the panel.
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setIcon(iconeVisualizacao(icone));
    botao->setIconSize(QSize(22, 22));
    botao->setAutoRaise(true);
    // Clicking a button leaves the caret in the template.
    botao->setFocusPolicy(Qt::NoFocus);
    if (comTexto)
        botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return botao;
}

QString centimetros(double valor)
{
    // Whole values get no decimals and others one, in the user's locale: 10.0 gives "10", 7.5
    // gives "7.5" in a locale that uses a point.
    return QLocale().toString(valor, 'f', valor == int(valor) ? 0 : 1);
}

// The point of the picture at the centre of the view, as a fraction of it.
QPointF centroRelativo(const QScrollArea *rolagem)
{
    const QWidget *w = rolagem->widget();
    // Without a picture, or with an empty one, the middle is assumed.
    if (!w || w->width() == 0 || w->height() == 0)
        return QPointF(0.5, 0.5);
    // The viewport's centre is mapped into picture coordinates; the clamp covers a picture smaller
    // than the viewport. Example: picture 400 wide with the view's centre at its x 100 gives 0.25.
    const QPoint centro = w->mapFrom(rolagem->viewport(), rolagem->viewport()->rect().center());
    return QPointF(qBound(0.0, double(centro.x()) / w->width(), 1.0), qBound(0.0, double(centro.y()) / w->height(), 1.0));
}

} // namespace

PainelVisualizacao::PainelVisualizacao(const QString &resolucao, Visualizacao::FonteRenderizacao renderizacao,
                                       QWidget *parent)
    : QWidget(parent), m_visualizacao(resolucao, std::move(renderizacao))
{
    setObjectName(QStringLiteral("PainelVisualizacao"));

    auto *barra = new QHBoxLayout;
    barra->setSpacing(2);
    btnRedesenhar = criaBotao(this, QStringLiteral("btnRedesenhar"), IconeVisualizacao::Redesenhar);
    m_lblLinha = new QLabel(this);
    spnLinha = new QSpinBox(this);
    spnLinha->setObjectName(QStringLiteral("spnLinha"));
    // Only row 1 until setQuantidadeLinhas gives the real count.
    spnLinha->setRange(1, 1);
    m_lblLinha->setBuddy(spnLinha);
    btnImprimir = criaBotao(this, QStringLiteral("btnImprimir"), IconeVisualizacao::Imprimir);
    btnGirarImagem = criaBotao(this, QStringLiteral("btnGirarImagem"), IconeVisualizacao::Girar);
    btnMenosZoom = criaBotao(this, QStringLiteral("btnMenosZoom"), IconeVisualizacao::MenosZoom);
    btnMaisZoom = criaBotao(this, QStringLiteral("btnMaisZoom"), IconeVisualizacao::MaisZoom);
    btnAjustar = criaBotao(this, QStringLiteral("btnAjustar"), IconeVisualizacao::Ajustar, true);
    lblZoom = new QLabel(this);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    // The label reserves room for a four-digit percentage, so the row does not shift as the zoom
    // changes.
    lblZoom->setMinimumWidth(lblZoom->fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
    btnSalvarImagem = criaBotao(this, QStringLiteral("btnSalvarImagem"), IconeVisualizacao::SalvarImagem, true);
    // Two rows, so that the panel leaves the template beside it its room:
    // the label's (drawing, row, printing, saving), then the view's.
    barra->addWidget(btnRedesenhar);
    barra->addWidget(m_lblLinha);
    barra->addWidget(spnLinha);
    barra->addWidget(btnImprimir);
    barra->addStretch();
    barra->addWidget(btnSalvarImagem);
    auto *barraVista = new QHBoxLayout;
    barraVista->setSpacing(2);
    barraVista->addWidget(btnGirarImagem);
    barraVista->addWidget(btnMenosZoom);
    barraVista->addWidget(btnMaisZoom);
    barraVista->addWidget(btnAjustar);
    barraVista->addWidget(lblZoom);
    barraVista->addStretch();

    lblDesatualizada = new QLabel(this);
    lblDesatualizada->setObjectName(QStringLiteral("lblDesatualizada"));
    lblDesatualizada->setWordWrap(true);
    lblDesatualizada->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff3c4; color: #6b4500; border: 1px solid #e0a800; padding: 3px; font-weight: bold; }"));
    // The banner stays hidden until mostrar has text for it.
    lblDesatualizada->hide();

    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("rolagem"));
    m_rolagem->setAlignment(Qt::AlignCenter);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_vista = new VistaEtiqueta(m_rolagem);
    m_vista->setObjectName(QStringLiteral("ImageEtiqueta"));
    // setWidget makes the scroll area the view's owner and scroll target; centroRelativo and
    // mostrar read and move it through m_rolagem.
    m_rolagem->setWidget(m_vista);

    auto *rodape = new QHBoxLayout;
    rodape->setSpacing(2);
    btnEtiquetaAnterior = criaBotao(this, QStringLiteral("btnEtiquetaAnterior"), IconeVisualizacao::Anterior);
    lblEtiqueta = new QLabel(this);
    lblEtiqueta->setObjectName(QStringLiteral("lblEtiqueta"));
    btnProximaEtiqueta = criaBotao(this, QStringLiteral("btnProximaEtiqueta"), IconeVisualizacao::Proxima);
    lblTamanho = new QLabel(this);
    lblTamanho->setObjectName(QStringLiteral("lblTamanho"));
    rodape->addWidget(btnEtiquetaAnterior);
    rodape->addWidget(lblEtiqueta);
    rodape->addWidget(btnProximaEtiqueta);
    rodape->addStretch();
    rodape->addWidget(lblTamanho);

    lstAvisos = new QListWidget(this);
    lstAvisos->setObjectName(QStringLiteral("lstAvisos"));
    // A long warning is cut short (its whole text in its tool tip), so that no
    // scroll bar takes the room of the lines.
    lstAvisos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstAvisos->hide();

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(3);
    coluna->addLayout(barra);
    coluna->addLayout(barraVista);
    coluna->addWidget(lblDesatualizada);
    // Stretch 1: the picture takes all the height the other rows leave.
    coluna->addWidget(m_rolagem, 1);
    coluna->addLayout(rodape);
    coluna->addWidget(lstAvisos);

    // A single-shot timer restarted at each qualifying edit fires only once the edits pause for
    // PausaAoVivoMs.
    m_pausa = new QTimer(this);
    m_pausa->setSingleShot(true);
    m_pausa->setInterval(PausaAoVivoMs);
    connect(m_pausa, &QTimer::timeout, this, &PainelVisualizacao::redesenhoAoVivoPedido);

    // Redraw and print are only relayed as the panel's own signals; the panel neither draws nor
    // prints on them.
    connect(btnRedesenhar, &QToolButton::clicked, this, &PainelVisualizacao::redesenharPedido);
    connect(btnImprimir, &QToolButton::clicked, this, &PainelVisualizacao::imprimirPedido);
    widgets::Dispatch(btnGirarImagem, &QToolButton::clicked, this, [this] { girar(); });
    widgets::Dispatch(btnMaisZoom, &QToolButton::clicked, this, [this] { maisZoom(); });
    widgets::Dispatch(btnMenosZoom, &QToolButton::clicked, this, [this] { menosZoom(); });
    widgets::Dispatch(btnAjustar, &QToolButton::clicked, this, [this] { ajustar(); });
    widgets::Dispatch(btnSalvarImagem, &QToolButton::clicked, this, [this] { salvarImagem(); });
    widgets::Dispatch(btnEtiquetaAnterior, &QToolButton::clicked, this, [this] { etiquetaAnterior(); });
    widgets::Dispatch(btnProximaEtiqueta, &QToolButton::clicked, this, [this] { proximaEtiqueta(); });
    // Only the user's changes reach linhaDadosAlterada; setQuantidadeLinhas and setLinhaDados
    // block the signal.
    connect(spnLinha, &QSpinBox::valueChanged, this, &PainelVisualizacao::linhaDadosAlterada);
    connect(lstAvisos, &QListWidget::itemClicked, this, &PainelVisualizacao::avisoClicado);
    // Runs after every widget exists, since it sets texts on all of them.
    retraduz();

    // With the empty model this disables the view buttons and hides the navigator, banner and
    // list.
    mostrar(Rolagem::Inicio);
}

int PainelVisualizacao::linhaDados() const
{
    return spnLinha->value();
}

void PainelVisualizacao::desenhar(const QString &zplPreenchido, const QString &modelo)
{
    // The online service may take its time.
    const widgets::BusyCursor ocupado;
    // If this throws, the exception leaves the panel with the pending timer and the live failure
    // as they were.
    m_visualizacao.desenhar(zplPreenchido, modelo, Visualizacao::Modo::Explicito);
    // An explicit draw supersedes any pending live redraw and any earlier live failure.
    m_pausa->stop();
    m_falhaAoVivo.clear();
    mostrar(Rolagem::Inicio);
}

void PainelVisualizacao::desenharAoVivo(const QString &zplPreenchido, const QString &modelo)
{
    try {
        // Unlike desenhar, failures here do not reach the caller: the picture stays as it was, and
        // the message goes to the banner.
        m_visualizacao.desenhar(zplPreenchido, modelo, Visualizacao::Modo::AoVivo);
        m_falhaAoVivo.clear();
        // A picture in fit mode is fitted again, since the new label may have another size.
        if (m_visualizacao.ajustada())
            m_visualizacao.ajustar(areaLivre());
    } catch (const std::exception &falha) {
        // EAbort alone is rethrown, so an abort still ends the caller's work.
        if (dynamic_cast<const core::EAbort *>(&falha))
            throw;
        m_falhaAoVivo = core::failureMessage(falha);
        // The model still learns the current template, so its stale flag matches the text even
        // when drawing failed.
        m_visualizacao.modeloAtual(modelo);
    }
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::limpar()
{
    m_pausa->stop();
    m_falhaAoVivo.clear();
    m_visualizacao.limpar();
    mostrar(Rolagem::Inicio);
}

void PainelVisualizacao::modeloAlterado(const QString &modelo)
{
    m_visualizacao.modeloAtual(modelo);
    // The timer runs only in live mode and only while there is no picture or the picture no longer
    // matches the template; otherwise a pending redraw is cancelled.
    if (m_aoVivo && (m_visualizacao.vazia() || m_visualizacao.desatualizada()))
        m_pausa->start(); // again at each keystroke: one redraw once typing pauses
    else
        m_pausa->stop();
    const bool desatualizada = m_visualizacao.desatualizada();
    // The panel is rebuilt only when the stale flag flips, not at each keystroke.
    if (desatualizada != m_vista->desatualizada())
        mostrar(Rolagem::Centro);
}

void PainelVisualizacao::setAoVivo(bool aoVivo)
{
    m_aoVivo = aoVivo;
    // Leaving live mode cancels a redraw that was still waiting.
    if (!aoVivo)
        m_pausa->stop();
}

void PainelVisualizacao::setTamanhoCm(double largura, double altura)
{
    m_visualizacao.setTamanhoCm(QSizeF(largura, altura));
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::setQuantidadeLinhas(int quantidade)
{
    const QSignalBlocker bloqueio(spnLinha);
    // A count of 0 or less means it is unknown, and rows up to 99999 are allowed. The blocker also
    // keeps a value clamped by the new range from being reported.
    spnLinha->setRange(1, quantidade > 0 ? quantidade : 99999);
}

void PainelVisualizacao::setLinhaDados(int linha)
{
    const QSignalBlocker bloqueio(spnLinha);
    // Blocked, so that a value set by the host is not sent back as the user's choice.
    spnLinha->setValue(linha);
}

void PainelVisualizacao::maisZoom()
{
    m_visualizacao.maisZoom();
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::menosZoom()
{
    m_visualizacao.menosZoom();
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::ajustar()
{
    m_visualizacao.ajustar(areaLivre());
    mostrar(Rolagem::Centro);
}

QSize PainelVisualizacao::areaLivre() const
{
    // The view's room without scroll bars, less the outline's width.
    return m_rolagem->maximumViewportSize() - QSize(4, 4);
}

void PainelVisualizacao::girar()
{
    // The model turns what the view shows, which it reads back from the view.
    m_visualizacao.girar(m_vista->shownImage());
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::mostrarEtiqueta(int indice)
{
    {
        const widgets::BusyCursor ocupado;
        m_visualizacao.mostrarEtiqueta(indice);
    }
    if (m_visualizacao.ajustada())
        m_visualizacao.ajustar(areaLivre());
    mostrar(Rolagem::Centro);
}

void PainelVisualizacao::etiquetaAnterior()
{
    mostrarEtiqueta(m_visualizacao.indice() - 1);
}

void PainelVisualizacao::proximaEtiqueta()
{
    mostrarEtiqueta(m_visualizacao.indice() + 1);
}

void PainelVisualizacao::salvarImagem()
{
    // Nothing drawn: nothing to save, and no dialog opens.
    if (m_visualizacao.vazia())
        return;
    QString arquivo = widgets::FileDialogs::getSaveFileName(this, tr("Salvar imagem"), QString(),
                                                   tr("Imagem PNG (*.png)"));
    if (arquivo.isEmpty())
        return;
    // Only a name without any suffix gets ".png": "etiqueta" becomes "etiqueta.png", while
    // "etiqueta.v2" stays as typed and is still written as PNG.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".png");
    salvarImagem(arquivo);
}

void PainelVisualizacao::salvarImagem(const QString &arquivo)
{
    // It writes base(), the image mostrar hands to the view together with the zoom, and turns a
    // failed write into a core::Failure.
    if (!m_visualizacao.base().save(arquivo, "PNG"))
        throw core::Failure(tr("Não foi possível gravar a imagem em \"%1\".").arg(arquivo));
}

void PainelVisualizacao::avisoClicado(QListWidgetItem *item)
{
    // mostrar stores the warning's line at UserRole and its column at UserRole + 1. A line of 0
    // means the warning has no place in the text, and the click is ignored.
    const int linha = item->data(Qt::UserRole).toInt();
    if (linha > 0)
        emit avisoEscolhido(linha, item->data(Qt::UserRole + 1).toInt());
}

void PainelVisualizacao::retraduz()
{
    btnRedesenhar->setToolTip(tr("Redesenhar Etiqueta"));
    m_lblLinha->setText(tr("Linha"));
    spnLinha->setToolTip(tr("Linha do resultado da consulta que preenche a etiqueta"));
    btnImprimir->setToolTip(tr("Imprimir Etiqueta"));
    btnGirarImagem->setToolTip(tr("Girar Imagem"));
    btnMenosZoom->setToolTip(tr("Zoom(-)"));
    btnMaisZoom->setToolTip(tr("Zoom(+)"));
    btnAjustar->setToolTip(tr("Ajustar a etiqueta à área da imagem"));
    btnAjustar->setText(tr("Ajustar"));
    lblZoom->setToolTip(tr("Zoom: 100 % é um pixel por ponto da impressora"));
    btnSalvarImagem->setToolTip(tr("Salvar a imagem da etiqueta em PNG"));
    btnSalvarImagem->setText(tr("Salvar imagem..."));
    btnEtiquetaAnterior->setToolTip(tr("Etiqueta anterior"));
    btnProximaEtiqueta->setToolTip(tr("Próxima etiqueta"));
    lstAvisos->setToolTip(tr("Comandos que a visualização ignorou ou desenhou aproximados; clique para ir "
                             "ao comando no ZPL"));
}

void PainelVisualizacao::changeEvent(QEvent *evento)
{
    // A panel made before the host set the language follows it.
    if (evento->type() == QEvent::LanguageChange) {
        retraduz();
        // The model's warnings are translated again, and mostrar then rebuilds the list and the
        // other texts from them.
        m_visualizacao.retraduzirAvisos();
        mostrar(Rolagem::Centro);
    }
    QWidget::changeEvent(evento);
}

void PainelVisualizacao::mostrar(Rolagem rolagem)
{
    const Visualizacao &v = m_visualizacao;
    // The relative centre is read before the view takes the new picture, so that mostrar can
    // restore it at the new size.
    const QPointF centro = centroRelativo(m_rolagem);
    m_vista->setImage(v.base(), v.zoom());
    m_vista->setDesatualizada(v.desatualizada());
    if (rolagem == Rolagem::Inicio) {
        m_rolagem->horizontalScrollBar()->setValue(0);
        m_rolagem->verticalScrollBar()->setValue(0);
    } else {
        // The same point of the label stays in the middle of the view.
        m_rolagem->ensureVisible(int(centro.x() * m_vista->width()), int(centro.y() * m_vista->height()),
                                 m_rolagem->viewport()->width() / 2, m_rolagem->viewport()->height() / 2);
    }

    const bool temImagem = !v.vazia();
    // Turning, zooming, fitting and saving all need a picture.
    for (QToolButton *b : {btnGirarImagem, btnMaisZoom, btnMenosZoom, btnAjustar, btnSalvarImagem})
        b->setEnabled(temImagem);
    lblZoom->setText(temImagem ? QStringLiteral("%1 %").arg(v.escalaMostrada()) : QString());

    const bool varias = v.quantidade() > 0;
    lblEtiqueta->setText(temImagem && varias ? tr("Etiqueta %1 de %2").arg(v.indice() + 1).arg(v.quantidade())
                                            : QString());
    // The arrows show only for two or more labels and are enabled by the bounds: index 0 disables
    // Anterior, and the last index disables Proxima.
    btnEtiquetaAnterior->setVisible(temImagem && v.quantidade() > 1);
    btnProximaEtiqueta->setVisible(temImagem && v.quantidade() > 1);
    btnEtiquetaAnterior->setEnabled(v.indice() > 0);
    btnProximaEtiqueta->setEnabled(v.indice() + 1 < v.quantidade());
    lblTamanho->setText(temImagem ? tr("Rótulo %1 × %2 cm")
                                        .arg(centimetros(v.tamanhoCm().width()), centimetros(v.tamanhoCm().height()))
                                  : QString());

    QString aviso;
    // A live failure takes precedence over the stale note; simplified() folds its line breaks into
    // single spaces for the one-line banner.
    if (!m_falhaAoVivo.isEmpty())
        aviso = tr("A imagem não acompanha o modelo: %1").arg(m_falhaAoVivo.simplified());
    else if (v.desatualizada())
        aviso = tr("Imagem desatualizada: o modelo mudou depois que ela foi desenhada. Clique em Redesenhar.");
    lblDesatualizada->setText(aviso);
    lblDesatualizada->setVisible(!aviso.isEmpty());

    // The list is rebuilt from the model each time, so it never keeps warnings of an earlier
    // drawing.
    lstAvisos->clear();
    for (const Visualizacao::Aviso &a : v.avisos()) {
        auto *item = new QListWidgetItem(a.texto, lstAvisos);
        item->setData(Qt::UserRole, a.linha);
        item->setData(Qt::UserRole + 1, a.coluna);
        item->setToolTip(a.texto);
    }
    // As tall as its warnings, up to four lines; more scroll.
    if (lstAvisos->count() > 0)
        lstAvisos->setFixedHeight(std::min(lstAvisos->count(), 4) * lstAvisos->sizeHintForRow(0)
                                  + 2 * lstAvisos->frameWidth());
    lstAvisos->setVisible(lstAvisos->count() > 0);
}

} // namespace preview
