// The rendering API client against an HTTP server of the test on 127.0.0.1:
// the request it sends, the picture it returns and every way a request fails.
#include "labelrenderer.h"
#include "testhttpserver.h"

#include <QBuffer>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// A picture with distinct pixels, so a decoding that loses or moves any shows.
QImage samplePicture()
{
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 11, (x + y) % 2 ? 255 : 0));
    }
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A port of 127.0.0.1 that nobody listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

const QString LabelPath = QStringLiteral("/v1/printers/8dpmm/labels/3.93700787401575x5.90551181102362/0/");

} // namespace

class TestLabelRenderer : public QObject
{
    Q_OBJECT

private slots:
    void postsTheLabelUnchangedAndDecodesThePicture_data();
    void postsTheLabelUnchangedAndDecodesThePicture();
    void aRequestWithoutAPictureFails_data();
    void aRequestWithoutAPictureFails();
};

void TestLabelRenderer::postsTheLabelUnchangedAndDecodesThePicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("zpl");

    QTest::newRow("demo label") << LabelPath << QByteArray("^XA^FO50,50^A0N,50,50^FDHello^FS^XZ");
    QTest::newRow("non-ASCII text")
        << QStringLiteral("/v1/printers/12dpmm/labels/4x6/0/")
        << QStringLiteral("^XA^CI28^FO10,10^FDAção Größe 5 € 日本^FS^XZ").toUtf8();
    QTest::newRow("form characters and line breaks")
        << QStringLiteral("/v1/printers/24dpmm/labels/1.5748031496063x2/0/")
        << QByteArray("^XA\r\n^FO10,10^FDa&b=c+d%20e f?g#h^FS\r\n^XZ\n");
    QTest::newRow("empty label") << LabelPath << QByteArray();
}

void TestLabelRenderer::postsTheLabelUnchangedAndDecodesThePicture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, zpl);
    TestHttpServer server;
    QVERIFY(server.listen());
    const QImage picture = samplePicture();
    server.setReply({200, "OK", "image/png", png(picture)});

    const QImage rendered = render::LabelRenderer(30s).render(server.url(path), zpl);

    QCOMPARE(server.requests().size(), 1);
    const TestHttpServer::Request &request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, path.toUtf8());
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.headers.value("content-length"), QByteArray::number(zpl.size()));
    QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
    QCOMPARE(request.body, zpl);
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), picture);
}

void TestLabelRenderer::aRequestWithoutAPictureFails_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("named");   // what the failure's text names

    const QByteArray picture = png(samplePicture());
    QTest::newRow("connection refused") << false << true << 200 << QByteArray("image/png") << picture
                                        << QStringList{QStringLiteral("Cannot reach"), QStringLiteral("refused")};
    QTest::newRow("no answer") << true << false << 200 << QByteArray("image/png") << picture
                               << QStringList{QStringLiteral("No answer"), LabelPath};
    QTest::newRow("error status with a text")
        << true << true << 400 << QByteArray("text/plain") << QByteArray("ERROR: unknown density\n")
        << QStringList{QStringLiteral("HTTP 400"), QStringLiteral("ERROR: unknown density")};
    QTest::newRow("server error with a page")
        << true << true << 500 << QByteArray("text/html") << QByteArray("<html><body>Internal\nError</body></html>")
        << QStringList{QStringLiteral("HTTP 500"), QStringLiteral("<html><body>Internal Error")};
    QTest::newRow("a page instead of a PNG")
        << true << true << 200 << QByteArray("text/html") << QByteArray("<html>Labelary</html>")
        << QStringList{QStringLiteral("not a PNG"), QStringLiteral("text/html"), QStringLiteral("<html>Labelary")};
    QTest::newRow("empty PNG reply") << true << true << 200 << QByteArray("image/png") << QByteArray()
                                     << QStringList{QStringLiteral("not a PNG"), QStringLiteral("(empty reply)")};
    QTest::newRow("truncated PNG") << true << true << 200 << QByteArray("image/png") << picture.left(picture.size() / 2)
                                   << QStringList{QStringLiteral("not a PNG")};
    QTest::newRow("PNG signature over other bytes")
        << true << true << 200 << QByteArray("image/png") << QByteArray("\x89PNG\r\n\x1a\nnot really")
        << QStringList{QStringLiteral("not a PNG")};
}

void TestLabelRenderer::aRequestWithoutAPictureFails()
{
    QFETCH(bool, listening);
    QFETCH(bool, answering);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, named);
    TestHttpServer server;
    if (listening)
        QVERIFY(server.listen());
    server.setAnswering(answering);
    server.setReply({status, status == 200 ? "OK" : "Failed", contentType, body});
    const QUrl url = listening ? server.url(LabelPath)
                               : QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(closedPort()).arg(LabelPath));

    QString message;
    try {
        const QImage image = render::LabelRenderer(answering ? 30s : 300ms).render(url, "^XA^FDx^FS^XZ");
        QFAIL(qPrintable(QStringLiteral("a picture of %1x%2 came back").arg(image.width()).arg(image.height())));
    } catch (const render::Error &error) {
        message = error.message();
    }
    for (const QString &part : named)
        QVERIFY2(message.contains(part), qPrintable(message));
    if (listening)
        QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestLabelRenderer)
#include "tst_labelrenderer.moc"
