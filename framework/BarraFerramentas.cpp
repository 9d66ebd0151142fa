/*
 * Builds the white tool bar strip shared by the module's windows and paints the icons of its
 * buttons. criaBarraFerramentas stacks a white spacer, the flat tool bar and a sunken horizontal
 * rule in a zero-margin column inside a fixed-height white frame. criaBotao then appends a named
 * flat button to that bar, so buttons appear in the order the caller creates them, after the gap
 * the strip already put at the bar's start. Its icon comes from iconeGlifo, which hands
 * widgets::drawnIcon a function that draws one glyph in 12-unit coordinates through desenha.
 */
#include "BarraFerramentas.h"

#include "drawnicon.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace framework {

namespace {

// Auto-fill makes the widget paint its own background from the palette's Window role; without it
// the white set here would not show and the parent's background would.
void pintaBranco(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette branco = widget->palette();
    branco.setColor(QPalette::Window, Qt::white);
    widget->setPalette(branco);
}

// Draws the glyph on a 12 by 12 grid.
void desenha(QPainter &p, Glifo glifo)
{
    // Outlines sit on half-unit coordinates such as 0.5 and 11.5, so a 1-unit pen centred on them
    // covers whole cells of the grid instead of straddling two.
    const QColor marinho(0, 0, 128);
    const QColor papel(255, 255, 255);
    QPen traco(marinho, 1.0);
    // The pen and brush carry over from one draw call to the next, so each case sets its brush
    // before its first filled shape and changes the pen only after the outlines that need the navy
    // one.
    p.setPen(traco);
    switch (glifo) {
    case Glifo::Novo: {
        QPainterPath folha;
        folha.moveTo(2.5, 0.5);
        folha.lineTo(7.5, 0.5);
        folha.lineTo(10.5, 3.5);
        folha.lineTo(10.5, 11.5);
        folha.lineTo(2.5, 11.5);
        folha.closeSubpath();
        p.setBrush(papel);
        p.drawPath(folha);
        // The path cut the sheet's corner diagonally from (7.5, 0.5) to (10.5, 3.5); these two
        // lines close that triangle into a folded corner.
        p.drawLine(QPointF(7.5, 0.5), QPointF(7.5, 3.5));
        p.drawLine(QPointF(7.5, 3.5), QPointF(10.5, 3.5));
        // A thicker green plus centred at (6.5, 7.75): the vertical bar runs from 5.5 to 10 and
        // the horizontal one from 4.3 to 8.7.
        p.setPen(QPen(QColor(0, 128, 0), 1.6));
        p.drawLine(QPointF(6.5, 5.5), QPointF(6.5, 10));
        p.drawLine(QPointF(4.3, 7.75), QPointF(8.7, 7.75));
        break;
    }
    case Glifo::Altera: {
        p.setBrush(QColor(230, 180, 40));
        QPainterPath lapis;
        // A slanted pencil from the lower left to the upper right, drawn over the base line at
        // 11.5.
        lapis.moveTo(2, 10);
        lapis.lineTo(2.5, 7.5);
        lapis.lineTo(8.5, 1.5);
        lapis.lineTo(10.5, 3.5);
        lapis.lineTo(4.5, 9.5);
        lapis.closeSubpath();
        p.drawPath(lapis);
        p.drawLine(QPointF(1, 11.5), QPointF(11, 11.5));
        break;
    }
    case Glifo::Exclui:
        p.setPen(QPen(QColor(192, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
        break;
    case Glifo::Localiza:
        p.setBrush(QColor(220, 235, 255));
        // The lens is centred at (4.8, 4.8) with radius 3.6; the round-capped handle runs from
        // there to the lower right corner.
        p.drawEllipse(QPointF(4.8, 4.8), 3.6, 3.6);
        p.setPen(QPen(marinho, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7.6, 7.6), QPointF(10.8, 10.8));
        break;
    case Glifo::Filtro: {
        QPainterPath funil;
        funil.moveTo(0.5, 1.5);
        funil.lineTo(11.5, 1.5);
        funil.lineTo(7.2, 6.5);
        funil.lineTo(7.2, 11);
        funil.lineTo(4.8, 9.8);
        funil.lineTo(4.8, 6.5);
        funil.closeSubpath();
        p.setBrush(QColor(120, 160, 220));
        p.drawPath(funil);
        break;
    }
    case Glifo::Imprime:
        p.setBrush(papel);
        // The output sheet is drawn after the grey body, so it covers the body's lower part.
        p.drawRect(QRectF(3.5, 0.5, 5, 4));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(0.5, 4.5, 11, 5));
        p.setBrush(papel);
        p.drawRect(QRectF(3.5, 7.5, 5, 4));
        break;
    case Glifo::Grava:
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(QRectF(0.5, 0.5, 11, 11));
        p.setBrush(papel);
        p.drawRect(QRectF(2.5, 0.5, 7, 4));
        p.drawRect(QRectF(2.5, 7.5, 7, 4));
        break;
    case Glifo::Sair:
        // A filled door, then a red arrow whose shaft runs along y = 6 from 5 to 11 and whose two
        // strokes meet it at the tip (11, 6).
        p.setBrush(QColor(180, 120, 60));
        p.drawRect(QRectF(0.5, 0.5, 6, 11));
        p.setPen(QPen(QColor(192, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 6), QPointF(11, 6));
        p.drawLine(QPointF(8.5, 3.5), QPointF(11, 6));
        p.drawLine(QPointF(8.5, 8.5), QPointF(11, 6));
        break;
    case Glifo::Copiar:   // two sheets, one over the other
        p.setBrush(QColor(220, 235, 255));
        p.drawRect(QRectF(0.5, 0.5, 7, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 3.5, 7, 8));
        break;
    }
}

} // namespace

BarraFerramentas criaBarraFerramentas(QWidget *janela)
{
    // Value-initialised, so every pointer stays null until it is set below.
    BarraFerramentas barra{};
    barra.Panel_ToolBar = new QFrame(janela);
    barra.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The 37 pixels hold the 5-pixel spacer, the bar and the 2-pixel rule; whatever the bar does
    // not take goes to the stretch.
    barra.Panel_ToolBar->setFixedHeight(37);
    pintaBranco(barra.Panel_ToolBar);

    barra.Panel_TopToolBar = new QWidget(barra.Panel_ToolBar);
    barra.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    barra.Panel_TopToolBar->setFixedHeight(5);
    pintaBranco(barra.Panel_TopToolBar);

    barra.ToolBar1 = new widgets::FlatToolBar(barra.Panel_ToolBar);
    barra.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Only the name of this gap is kept, so it can still be found among the bar's children.
    QWidget *Panel_Separator_1 = barra.ToolBar1->addGap(1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));

    barra.Bevel_Panel = new QFrame(barra.Panel_ToolBar);
    barra.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    barra.Bevel_Panel->setFrameShape(QFrame::HLine);
    barra.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    barra.Bevel_Panel->setFixedHeight(2);

    // The order of insertion is the order from top to bottom, and the stretch before the rule
    // keeps the rule on the strip's bottom edge.
    auto *coluna = new QVBoxLayout(barra.Panel_ToolBar);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra.Panel_TopToolBar);
    coluna->addWidget(barra.ToolBar1);
    coluna->addStretch();
    coluna->addWidget(barra.Bevel_Panel);
    return barra;
}

QIcon iconeGlifo(Glifo glifo)
{
    // The lambda carries its own copy of glifo, so it does not depend on this call's parameter.
    return widgets::drawnIcon([glifo](QPainter &p) { desenha(p, glifo); }, 12, {12, 24});
}

widgets::FlatToolButton *criaBotao(widgets::FlatToolBar *barra, const QString &nome, Glifo glifo)
{
    // The button is created as a child of the bar, then appended after the bar's last item.
    auto *botao = new widgets::FlatToolButton(barra);
    botao->setObjectName(nome);
    botao->setIcon(iconeGlifo(glifo));
    barra->addWidget(botao);
    return botao;
}

} // namespace framework
