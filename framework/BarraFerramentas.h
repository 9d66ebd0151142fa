#pragma once

#include <QString>

namespace widgets {
class FlatToolBar;
class FlatToolButton;
}
class QFrame;
class QIcon;
class QWidget;

namespace framework {

// The white tool bar strip at the top of the module's windows: Panel_ToolBar,
// 37 pixels high, holding from top to bottom a 5-pixel spacer
// (Panel_TopToolBar), the tool bar (ToolBar1) and a bottom rule (Bevel_Panel).
struct BarraFerramentas
{
    QFrame *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    widgets::FlatToolBar *ToolBar1;
    QFrame *Bevel_Panel;
};

// Builds the strip as a child of `janela`; the caller places Panel_ToolBar.
BarraFerramentas criaBarraFerramentas(QWidget *janela);

// The glyphs of the tool bar commands.
enum class Glifo { Novo, Altera, Exclui, Localiza, Filtro, Imprime, Grava, Sair, Copiar };

QIcon iconeGlifo(Glifo glifo);

// A flat button named `nome`, with the glyph, placed after the last item of `barra`.
widgets::FlatToolButton *criaBotao(widgets::FlatToolBar *barra, const QString &nome, Glifo glifo);

} // namespace framework
