#pragma once

#include "LayoutText.h"

#include <QWidget>

namespace widgets {
class CodeEditor;
class FlatToolButton;
}
namespace preview {
class PainelVisualizacao;
}
class QGroupBox;
class QSplitter;
class QToolButton;

namespace labels {

// The object names of one ZPL page's controls, as the editor's form names them.
struct NomesPaginaZPL
{
    const char *pagina, *gbCodigo, *editor, *pnlControle, *btnHabilitaEdicao, *btnAdicionarCampos,
        *btnParametrosEtiqueta, *btnRedesenhar, *btnImprimir, *gbImagem, *scroll, *imagem, *btnGirarImagem,
        *btnMaisZoom, *btnMenosZoom;
};

// One ZPL page of the label layout editor, the same for the three
// resolutions: the template's code editor with its button strip, and the
// preview panel (picture, redraw, data row, test print, zoom, turn). The 203 dpi page puts the
// two side by side in a splitter; the others give the template a fixed width.
class PaginaZPL : public QWidget
{
    Q_OBJECT
public:
    PaginaZPL(layouts::LayoutText texto, const NomesPaginaZPL &nomes, bool comDivisor, QWidget *parent);

    // The template this page shows.
    const layouts::LayoutText texto;

    QSplitter *divisor = nullptr;   // on the 203 dpi page only
    QGroupBox *gbCodigo;
    widgets::CodeEditor *editor;
    QWidget *pnlControle;
    widgets::FlatToolButton *btnHabilitaEdicao;
    widgets::FlatToolButton *btnDerivar;   // derives the template from another page's
    widgets::FlatToolButton *btnAdicionarCampos;
    widgets::FlatToolButton *btnParametrosEtiqueta;
    QGroupBox *gbImagem;
    preview::PainelVisualizacao *painel;
    // The panel's buttons, named as the form names them.
    QToolButton *btnRedesenhar;
    QToolButton *btnImprimir;
    QToolButton *btnGirarImagem;
    QToolButton *btnMaisZoom;
    QToolButton *btnMenosZoom;

    // Locked: read-only, and the buttons that change the text disabled.
    void trava(bool travado);
    void retraduz();
};

} // namespace labels
