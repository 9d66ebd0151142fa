#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <functional>

namespace session {
struct RenderizacaoEtiqueta;
}

namespace preview {

// One ZPL page's preview, without widgets: the picture of a label, the
// template it was drawn from, which label of how many, the renderer's warnings,
// the label size, the zoom and the quarter turns. The panel shows it.
class Visualizacao
{
public:
    // Something the renderer ignored or drew only approximately, placed in the
    // template (line and column from 1, in characters; line 0: the whole text).
    struct Aviso
    {
        int linha = 0;
        int coluna = 0;
        QString texto; // "linha 3, coluna 5: ^BZ: ..."
    };

    // An explicit redraw shows the new picture at 100 %, unturned, from its
    // first label; a live redraw keeps the zoom, the turns and the label shown.
    enum class Modo { Explicito, AoVivo };

    // The label size when neither the template (^PW/^LL) nor the user sets one.
    static constexpr double LarguraPadraoCm = 10;
    static constexpr double AlturaPadraoCm = 15;

    // Which renderer draws, asked at each drawing (the settings may change).
    using FonteRenderizacao = std::function<session::RenderizacaoEtiqueta()>;

    // `resolucao` is the resolution code of the page: "1", "2" or "3".
    Visualizacao(const QString &resolucao, FonteRenderizacao renderizacao);

    // Draws `zplPreenchido` (the template `modelo` filled with a data row).
    // Raises Failure when no picture comes; the picture shown stays.
    void desenhar(const QString &zplPreenchido, const QString &modelo, Modo modo);
    // Draws another label of the same text, keeping the zoom and the turns.
    void mostrarEtiqueta(int indice);
    // Words the warnings again in the language now in force.
    void retraduzirAvisos();
    // Forgets the picture, its template and the size the user set.
    void limpar();

    bool vazia() const { return m_base.isNull(); }
    // The template as it is now in the editor: the picture is out of date when
    // it was drawn from another text.
    void modeloAtual(const QString &texto);
    bool desatualizada() const { return m_desatualizada; }
    QString modelo() const { return m_modelo; }

    // A size the user set (the parameters dialog); the template's ^PW/^LL no
    // longer decide it until limpar().
    void setTamanhoCm(QSizeF tamanho);
    bool tamanhoExplicito() const { return m_tamanhoExplicito; }
    // The size of the label shown, in centimetres.
    QSizeF tamanhoCm() const { return m_tamanhoMostradoCm; }

    int indice() const { return m_indice; }
    // Labels in the text; 0 when the renderer cannot tell (the online service).
    int quantidade() const { return m_quantidade; }
    QList<Aviso> avisos() const { return m_avisos; }

    // The picture at 100 % and the zoom it is shown at (percent of it).
    QImage base() const { return m_base; }
    int zoom() const { return m_zoom; }
    // The zoom against the printer's dots: 100 is one pixel per dot.
    int escalaMostrada() const;
    bool ajustada() const { return m_ajustada; }

    void maisZoom();
    void menosZoom();
    // The largest zoom at which the whole picture fits `area`.
    void ajustar(QSize area);
    // A quarter turn clockwise of `mostrada`, the picture as shown (zoom
    // included), which becomes the base at 100 %.
    void girar(const QImage &mostrada);

    static constexpr int ZoomMinimo = 10;

private:
    // Draws label `indice` of `zpl` and shows it with the turns and scale
    // given; nothing changes when the drawing fails.
    void render(const QString &zpl, const QString &modelo, int indice, int voltas, int escala);

    QString m_resolucao;
    FonteRenderizacao m_renderizacao;
    QString m_zpl;
    QString m_modelo;
    bool m_desatualizada = false;
    QImage m_base;
    int m_zoom = 100;
    int m_voltas = 0;    // quarter turns of the base against the drawing
    int m_escala = 100;  // percent of the drawing the base is at (turns keep the zoom they had)
    bool m_ajustada = false;
    int m_indice = 0;
    int m_quantidade = 0;
    QList<Aviso> m_avisos;
    QSizeF m_tamanhoCm; // for the next drawing: the user's, or the template's as last seen
    QSizeF m_tamanhoMostradoCm;
    bool m_tamanhoExplicito = false;
};

// Where a command the renderer names at `linha`/`coluna` of the filled text
// (UTF-8 bytes, from 1) stands in the template it was filled from: the same
// occurrence of `comando` ("^BZ") on the same line, whose column the values
// put in the placeholders before it have moved. Line and column from 1, in
// characters; the column stays when the template's line lacks the command.
QPoint posicaoNoModelo(const QString &modelo, const QString &preenchido, int linha, int coluna, const QString &comando);

} // namespace preview
