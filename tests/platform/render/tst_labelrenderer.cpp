// The rendering API client against an HTTP server of the test on 127.0.0.1:
// the request it sends, the picture it returns and every way a request fails.
#include "httptestserver.h"
#include "labelrenderer.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Shared by several rows; the "no answer" row expects this path to appear in the failure text.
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

// The rows cover plain ASCII, multi-byte UTF-8, characters that carry meaning in form encoding
// together with CRLF and LF line breaks, and an empty label. Each must reach the server byte for
// byte.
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

// The server answers 200 with a 37x23 PNG. The test checks that exactly one request went out, with
// the expected method, path, headers and unaltered body, and that the image equals the decoded
// reply.
void TestLabelRenderer::postsTheLabelUnchangedAndDecodesThePicture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, zpl);
    HttpTestServer server;
    const QByteArray picture = pngOf(37, 23);
    server.reply(200, "image/png", picture);

    const QImage rendered = render::LabelRenderer(30s).render(QUrl(server.baseUrl() + path), zpl);

    QCOMPARE(server.requests().size(), 1);
    const HttpTestServer::Request request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, path.toUtf8());
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // The length is counted in bytes, so the non-ASCII row expects the UTF-8 byte count, not the
    // character count.
    QCOMPARE(request.headers.value("content-length"), QByteArray::number(zpl.size()));
    QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
    QCOMPARE(request.body, zpl);
    QCOMPARE(rendered, QImage::fromData(picture, "PNG"));
}

// Each row describes how the server behaves, the fragments the error text must contain and the
// error kind expected.
void TestLabelRenderer::aRequestWithoutAPictureFails_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("named");   // what the failure's text names
    QTest::addColumn<render::Error::Kind>("kind");
    using K = render::Error::Kind;

    const QByteArray picture = pngOf(37, 23);
    // With listening false, the URL uses closedPort(), so the connection itself fails and the text
    // must mention the refusal.
    QTest::newRow("connection refused") << false << true << 200 << QByteArray("image/png") << picture
                                        << QStringList{QStringLiteral("Não foi possível alcançar"), QStringLiteral("refused")} << K::Unreachable;
    // The server takes the request and never answers. The 300ms timeout set in the test ends the
    // wait, and the text must name the path.
    QTest::newRow("no answer") << true << false << 200 << QByteArray("image/png") << picture
                               << QStringList{QStringLiteral("Sem resposta"), LabelPath} << K::TimedOut;
    QTest::newRow("error status with a text")
        << true << true << 400 << QByteArray("text/plain") << QByteArray("ERROR: unknown density\n")
        << QStringList{QStringLiteral("HTTP 400"), QStringLiteral("ERROR: unknown density")} << K::LabelRefused;
    // The expected fragment has a space where the page has a newline, so the message must show the
    // line break as a space.
    QTest::newRow("server error with a page")
        << true << true << 500 << QByteArray("text/html") << QByteArray("<html><body>Internal\nError</body></html>")
        << QStringList{QStringLiteral("HTTP 500"), QStringLiteral("<html><body>Internal Error")} << K::ServiceFault;
    QTest::newRow("a page instead of a PNG")
        << true << true << 200 << QByteArray("text/html") << QByteArray("<html>Labelary</html>")
        << QStringList{QStringLiteral("não é uma imagem PNG"), QStringLiteral("text/html"), QStringLiteral("<html>Labelary")} << K::ServiceFault;
    QTest::newRow("empty PNG reply") << true << true << 200 << QByteArray("image/png") << QByteArray()
                                     << QStringList{QStringLiteral("não é uma imagem PNG"), QStringLiteral("(resposta vazia)")} << K::ServiceFault;
    QTest::newRow("truncated PNG") << true << true << 200 << QByteArray("image/png") << picture.left(picture.size() / 2)
                                   << QStringList{QStringLiteral("não é uma imagem PNG")} << K::ServiceFault;
    // The bytes begin with the PNG signature but hold no picture, so a check of the signature
    // alone would not catch this.
    QTest::newRow("PNG signature over other bytes")
        << true << true << 200 << QByteArray("image/png") << QByteArray("\x89PNG\r\n\x1a\nnot really")
        << QStringList{QStringLiteral("não é uma imagem PNG")} << K::ServiceFault;
}

void TestLabelRenderer::aRequestWithoutAPictureFails()
{
    QFETCH(bool, listening);
    QFETCH(bool, answering);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, named);
    QFETCH(render::Error::Kind, kind);
    HttpTestServer server;
    // The reply is set even for rows where it is never sent, so every row sets up the server the
    // same way.
    server.reply(status, contentType, body);
    if (!answering)
        server.neverAnswer();
    const QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(listening ? server.port() : closedPort()).arg(LabelPath));

    QString message;
    try {
        // A non-answering server gets a short timeout so that row does not wait 30 seconds.
        const QImage image = render::LabelRenderer(answering ? 30s : 300ms).render(url, "^XA^FDx^FS^XZ");
        // Reaching this line means render returned an image, which no row allows.
        QFAIL(qPrintable(QStringLiteral("a picture of %1x%2 came back").arg(image.width()).arg(image.height())));
    } catch (const render::Error &error) {
        message = error.message();
        QCOMPARE(error.kind(), kind);
    }
    for (const QString &part : named)
        QVERIFY2(message.contains(part), qPrintable(message));
    // When the connection is refused the server receives nothing. In every other row exactly one
    // request must arrive, so a failure must not cause a retry.
    if (listening)
        QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestLabelRenderer)
#include "tst_labelrenderer.moc"
