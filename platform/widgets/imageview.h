#pragma once

#include <QImage>
#include <QWidget>

namespace widgets {

// Shows a picture at a zoom, sized to the zoomed picture so that a scroll area
// around it can scroll. Only the part of the picture that is exposed is
// scaled and painted, so a large picture (a 600 dpi label is millions of
// pixels) zooms and shows at once instead of being stretched whole first.
class ImageView : public QWidget
{
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);

    // Shows `image` at `zoom` percent; the view takes the zoomed size.
    void setImage(const QImage &image, int zoom = 100);
    // No picture: the view keeps its size and shows its background.
    void clear();

    QImage image() const { return m_image; }
    int zoom() const { return m_zoom; }
    // The zoomed size: each side zoom × side / 100, fractions cut.
    QSize shownSize() const { return zoomedSize(m_image.size(), m_zoom); }
    // The picture as shown, stretched to shownSize() with area averaging (the
    // picture itself at 100 %); empty when there is none.
    QImage shownImage() const;

    static QSize zoomedSize(QSize size, int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_zoom = 100;
};

} // namespace widgets
