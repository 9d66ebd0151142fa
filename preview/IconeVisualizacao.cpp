/*
 * Draws the preview panel's icons with QPainter on a 22 x 22 grid in one ink colour. desenha
 * switches on the icon and strokes its shapes with a round-capped pen. Two helpers build shared
 * parts: pontaSeta for arrow heads and lupa for the two zoom glasses. iconeVisualizacao hands a
 * lambda calling desenha to widgets::drawnIcon, with 22 as the grid size and 16, 22, 32 and 44 as
 * the sizes. The lambda captures the icon by value, so it does not depend on the caller's
 * variable.
 */
#include "IconeVisualizacao.h"

#include "drawnicon.h"

#include <QPainterPath>

namespace preview {

namespace {

const QColor Tinta(0x1f, 0x3a, 0x68);

// An arrow head at `ponta` pointing along `angulo` degrees (0: right, 90: down).
void pontaSeta(QPainter &p, QPointF ponta, qreal angulo)
{
    // A triangle with its tip at the origin and its base 4 units back, 6 units tall; with the
    // rotation, the tip sits on `ponta`.
    QPainterPath seta;
    seta.moveTo(0, 0);
    seta.lineTo(-4, -3);
    seta.lineTo(-4, 3);
    seta.closeSubpath();
    // save and restore keep the caller's pen, brush and transform for the strokes after the head.
    p.save();
    p.translate(ponta);
    p.rotate(angulo);
    p.setPen(Qt::NoPen);
    p.setBrush(Tinta);
    p.drawPath(seta);
    p.restore();
}

void lupa(QPainter &p, bool mais)
{
    // The lens is centred on (8.5, 8.5) with radius 5.5; the handle starts near its lower-right
    // rim.
    p.drawEllipse(QRectF(3, 3, 11, 11));
    p.drawLine(QPointF(12.5, 12.5), QPointF(20, 20));
    // The horizontal bar alone is minus; the vertical bar below turns it into plus.
    p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
    if (mais)
        p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
}

// Drawn on a 22 x 22 grid.
void desenha(QPainter &p, IconeVisualizacao icone)
{
    QPen pena(Tinta, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pena);
    p.setBrush(Qt::NoBrush);
    switch (icone) {
    case IconeVisualizacao::Redesenhar:
        // A circling arrow.
        p.drawArc(QRectF(4, 4, 14, 14), 100 * 16, 290 * 16);
        pontaSeta(p, QPointF(10, 4), 180);
        break;
    case IconeVisualizacao::Imprimir:
        // A printer with a label coming out.
        p.drawRect(QRectF(3, 8, 16, 8));
        p.drawRect(QRectF(6, 3, 10, 5));
        // The label is filled white so that it covers the printer body's outline where they
        // overlap.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 10, 7));
        p.drawLine(QPointF(8, 16), QPointF(14, 16));
        break;
    case IconeVisualizacao::Girar:
        // A label and a quarter-turn arrow over its corner.
        p.drawRect(QRectF(3, 9, 9, 11));
        // A quarter of the circle centred on (13, 9) with radius 6, from its right point (19, 9)
        // up to the top; the head at (19, 10) points down.
        p.drawArc(QRectF(7, 3, 12, 12), 0, 90 * 16);
        pontaSeta(p, QPointF(19, 10), 90);
        break;
    case IconeVisualizacao::MaisZoom:
        lupa(p, true);
        break;
    case IconeVisualizacao::MenosZoom:
        lupa(p, false);
        break;
    case IconeVisualizacao::Ajustar:
        // Four corners pointing out: the picture to the view's size.
        for (const QPointF &c : {QPointF(3, 3), QPointF(19, 3), QPointF(3, 19), QPointF(19, 19)}) {
            // Each corner's two 5-unit strokes run toward the middle of the grid, along x and
            // along y.
            const qreal dx = c.x() < 11 ? 5 : -5;
            const qreal dy = c.y() < 11 ? 5 : -5;
            p.drawLine(c, c + QPointF(dx, 0));
            p.drawLine(c, c + QPointF(0, dy));
        }
        p.drawRect(QRectF(8, 8, 6, 6));
        break;
    case IconeVisualizacao::SalvarImagem:
        // A picture with a downward arrow into it.
        p.drawRect(QRectF(3, 8, 16, 12));
        p.drawPolyline(QPolygonF({QPointF(5, 18), QPointF(9, 13), QPointF(12, 16), QPointF(14, 14), QPointF(17, 18)}));
        p.drawLine(QPointF(11, 2), QPointF(11, 8));
        // The shaft ends at y 8, the picture's top edge; the head's tip at y 10 sits just inside
        // it.
        pontaSeta(p, QPointF(11, 10), 90);
        break;
    case IconeVisualizacao::Anterior:
    case IconeVisualizacao::Proxima: {
        const bool anterior = icone == IconeVisualizacao::Anterior;
        QPainterPath t;
        // The triangles mirror each other across x 11; Anterior's tip is at x 7, pointing left.
        // They are filled, not only stroked.
        t.moveTo(anterior ? 15 : 7, 5);
        t.lineTo(anterior ? 7 : 15, 11);
        t.lineTo(anterior ? 15 : 7, 17);
        t.closeSubpath();
        p.setBrush(Tinta);
        p.drawPath(t);
        break;
    }
    }
}

} // namespace

QIcon iconeVisualizacao(IconeVisualizacao icone)
{
    return widgets::drawnIcon([icone](QPainter &p) { desenha(p, icone); }, 22, {16, 22, 32, 44});
}

} // namespace preview
