// The picture view of the label preview: only the exposed part is painted, and
// each part must show the piece of the picture that lies there at the zoom.
#include "imageview.h"

#include <QPixmap>
#include <QtTest>

class TestImageView : public QObject
{
    Q_OBJECT

private:
    // Four by two pixels, each of its own colour.
    static QImage quadro()
    {
        QImage image(4, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 200));
        return image;
    }

private slots:
    void sizeFollowsTheZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100 %") << 100 << QSize(203, 305);
        QTest::newRow("130 %: fractions cut") << 130 << QSize(263, 396);
        QTest::newRow("10 %") << 10 << QSize(20, 30);
    }

    void sizeFollowsTheZoom()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, size);
        widgets::ImageView view;
        QImage image(203, 305, QImage::Format_Grayscale8);
        image.fill(255);
        view.setImage(image, zoom);
        QCOMPARE(view.size(), size);
        QCOMPARE(view.shownImage().size(), size);
        view.clear();
        QVERIFY(view.shownImage().isNull());
    }

    // Painting any part of the view, alone, shows the picture's pixels that
    // lie under that part.
    void eachPartShowsItsPieceOfThePicture_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::newRow("whole") << QRect(0, 0, 40, 20);
        QTest::newRow("right half") << QRect(20, 0, 20, 20);
        QTest::newRow("one pixel's square, bottom right") << QRect(30, 10, 10, 10);
    }

    void eachPartShowsItsPieceOfThePicture()
    {
        QFETCH(QRect, part);
        widgets::ImageView view;
        view.setImage(quadro(), 1000);
        QPixmap canvas(view.size());
        canvas.fill(Qt::black);
        // The part lands where it is in the view.
        view.render(&canvas, part.topLeft(), QRegion(part));
        const QImage painted = canvas.toImage();
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                const QPoint centre(x * 10 + 5, y * 10 + 5);
                if (!part.contains(centre))
                    continue;
                // Smooth scaling may blend a little of the neighbours in.
                const QColor shown(painted.pixel(centre));
                const QColor expected(quadro().pixel(x, y));
                QVERIFY2(qAbs(shown.red() - expected.red()) <= 6 && qAbs(shown.green() - expected.green()) <= 6
                             && qAbs(shown.blue() - expected.blue()) <= 6,
                         qPrintable(shown.name() + " instead of " + expected.name()));
            }
        }
    }
};

QTEST_MAIN(TestImageView)
#include "tst_imageview.moc"
