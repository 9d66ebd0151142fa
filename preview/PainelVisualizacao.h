#pragma once

#include "Visualizacao.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;

namespace preview {

class VistaEtiqueta;

// The preview beside a ZPL page's template editor: the picture of the label
// the template gives, with its tool strip (redraw, data row, test print, turn,
// zoom, fit, save), which label of how many, an out-of-date mark and the
// renderer's warnings. The editor fills the template (the panel runs no SQL)
// and hands over the filled text; the panel draws it with the renderer and
// draws again by itself to step through the labels or follow the template's
// ^PW/^LL size.
class PainelVisualizacao : public QWidget
{
    Q_OBJECT
public:
    // `resolucao` is the page's resolution code: "1", "2" or "3"; `renderizacao`
    // says which renderer draws.
    PainelVisualizacao(const QString &resolucao, Visualizacao::FonteRenderizacao renderizacao,
                       QWidget *parent = nullptr);

    const Visualizacao &visualizacao() const { return m_visualizacao; }
    VistaEtiqueta *vista() const { return m_vista; }
    QScrollArea *rolagem() const { return m_rolagem; }

    // The data row chosen (from 1) and how many the query gave (0: unknown).
    int linhaDados() const;
    bool aoVivo() const { return m_aoVivo; }
    // How long typing must pause before a live redraw is asked for.
    static constexpr int PausaAoVivoMs = 300;

    QToolButton *btnRedesenhar = nullptr;
    QToolButton *btnImprimir = nullptr;
    QToolButton *btnGirarImagem = nullptr;
    QToolButton *btnMaisZoom = nullptr;
    QToolButton *btnMenosZoom = nullptr;
    QToolButton *btnAjustar = nullptr;
    QToolButton *btnSalvarImagem = nullptr;
    QToolButton *btnEtiquetaAnterior = nullptr;
    QToolButton *btnProximaEtiqueta = nullptr;
    QSpinBox *spnLinha = nullptr;
    QLabel *lblZoom = nullptr;
    QLabel *lblEtiqueta = nullptr;
    QLabel *lblTamanho = nullptr;
    QLabel *lblDesatualizada = nullptr;
    QListWidget *lstAvisos = nullptr;

public slots:
    // An explicit redraw: the picture at 100 %, unturned, first label. Raises
    // Failure when nothing could be drawn; the picture shown stays.
    void desenhar(const QString &zplPreenchido, const QString &modelo);
    // A live redraw: keeps the zoom (or the fit), the turns and the label shown.
    // A failure is shown on the panel, never in a message box.
    void desenharAoVivo(const QString &zplPreenchido, const QString &modelo);
    // Another layout: no picture, no template, no size set by the user.
    void limpar();
    // The template's text as it is now in the editor: the picture is marked out
    // of date when it was drawn from another; while live, a redraw is asked
    // for once typing pauses.
    void modeloAlterado(const QString &modelo);
    // Live redraw on or off (the editor: while the template is unlocked and the
    // label is drawn in process).
    void setAoVivo(bool aoVivo);
    // The label size the user set, in centimetres; used from the next drawing.
    void setTamanhoCm(double largura, double altura);
    void setQuantidadeLinhas(int quantidade);
    void setLinhaDados(int linha);

    void maisZoom();
    void menosZoom();
    void ajustar();
    void girar();
    void etiquetaAnterior();
    void proximaEtiqueta();
    // Asks for a file name and writes the picture there as PNG.
    void salvarImagem();
    // Writes the picture (as turned, at 100 %) to `arquivo` as PNG; raises
    // Failure when it cannot be written.
    void salvarImagem(const QString &arquivo);

signals:
    void redesenharPedido();
    void imprimirPedido();
    // Typing paused while live: fill the template as it is now and call
    // desenharAoVivo().
    void redesenhoAoVivoPedido();
    void linhaDadosAlterada(int linha);
    // A warning was clicked: its place in the template (from 1).
    void avisoEscolhido(int linha, int coluna);

protected:
    void changeEvent(QEvent *evento) override;

private:
    enum class Rolagem { Inicio, Centro };
    void retraduz();
    void mostrar(Rolagem rolagem);
    void mostrarZoom();
    void mostrarEtiqueta(int indice);
    void avisoClicado(QListWidgetItem *item);
    QSize areaLivre() const;

    Visualizacao m_visualizacao;
    QLabel *m_lblLinha = nullptr;
    VistaEtiqueta *m_vista = nullptr;
    QScrollArea *m_rolagem = nullptr;
    QTimer *m_pausa = nullptr;
    bool m_aoVivo = false;
    QString m_falhaAoVivo;
};

} // namespace preview
