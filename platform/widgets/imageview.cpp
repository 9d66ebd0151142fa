/*
 * Shows a picture at a percentage zoom. setImage stores the picture and zoom, then resizes the
 * widget to the zoomed size. paintEvent maps each exposed rectangle back into picture coordinates
 * and draws only that part. shownImage makes a whole scaled copy on request.
 */
#include "imageview.h"

#include <QPaintEvent>
#include <QPainter>

namespace widgets {

ImageView::ImageView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize ImageView::zoomedSize(QSize size, int zoom)
{
    // The product is taken in 64 bits so zoom × side cannot overflow int before dividing; for
    // example, 333 px at 50 % gives 166, with the .5 cut.
    return QSize(int(qint64(zoom) * size.width() / 100), int(qint64(zoom) * size.height() / 100));
}

void ImageView::setImage(const QImage &image, int zoom)
{
    m_image = image;
    m_zoom = zoom;
    // Resizing to the zoomed size lets a surrounding scroll area see the new extent before the
    // repaint.
    resize(shownSize());
    update();
}

void ImageView::clear()
{
    m_image = QImage();
    m_zoom = 100;
    update();
}

QImage ImageView::shownImage() const
{
    const QSize size = shownSize();
    if (m_image.isNull() || size.isEmpty())
        return QImage();
    // At 100 % the sizes match and the picture is returned without scaling.
    if (size == m_image.size())
        return m_image;
    return m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ImageView::paintEvent(QPaintEvent *event)
{
    const QSize size = shownSize();
    if (m_image.isNull() || size.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The exposed part of the view and the part of the picture it shows.
    const QRectF target = QRectF(event->rect()).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    // These are picture pixels per view pixel: a 2000 px wide picture at 50 % shows 1000 px wide,
    // so sx = 2 and view x 100..200 reads picture x 200..400.
    const qreal sx = qreal(m_image.width()) / size.width();
    const qreal sy = qreal(m_image.height()) / size.height();
    const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
    painter.drawImage(target, m_image, source);
}

} // namespace widgets
