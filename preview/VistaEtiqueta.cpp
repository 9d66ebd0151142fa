#include "VistaEtiqueta.h"

#include <QPainter>

namespace preview {

VistaEtiqueta::VistaEtiqueta(QWidget *parent) : widgets::ImageView(parent) {}

void VistaEtiqueta::setDesatualizada(bool desatualizada)
{
    m_desatualizada = desatualizada;
    update();
}

void VistaEtiqueta::paintEvent(QPaintEvent *event)
{
    widgets::ImageView::paintEvent(event);
    const QSize lado = shownSize();
    if (image().isNull() || lado.isEmpty())
        return;
    QPainter p(this);
    // The edge runs on the picture's outermost dots, where a label has no print.
    const QRectF borda = QRectF(0.5, 0.5, lado.width() - 1, lado.height() - 1);
    if (m_desatualizada)
        p.setPen(QPen(QColor(0xe0, 0x7a, 0x00), 2, Qt::DashLine));
    else
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawRect(borda);
}

} // namespace preview
