// The local rendering service (tools/zpl-render) under Node.js, started through
// its launcher as the program starts it: the pictures it renders, the requests
// it refuses while staying up, and its life tied to its owner. Node.js and the
// service's packages must be installed (scripts/install-deps.sh); without them
// these tests fail.
#include "labelrenderer.h"
#include "localrenderservice.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// A single ZPL label: one text field at dot 50,50 in font 0, 50 dots high and wide. Label index 0
// in the request paths picks this one label.
const QByteArray DemoLabel = "^XA^FO50,50^A0N,50,50^FDHello^FS^XZ";
// Where the demo label's text may have ink, in dots at any density.
const QRect DemoInk(45, 45, 260, 70);
// Generous: a 24 dpmm label on a busy machine.
constexpr auto RenderTimeout = 120s;

QUrl baseUrl(quint16 port)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

QUrl labelUrl(quint16 port, const QString &path)
{
    return QUrl(baseUrl(port).toString() + path);
}

// A port of 127.0.0.1 that nobody listens on.
quint16 freePort()
{
    // Listening on port 0, the default, lets the system pick an unused port. The server closes
    // when it goes out of scope on return, so the number comes back with nothing listening on it.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// True only when a TCP connection opens within 5 seconds; a refused connection ends the wait early
// with false. The tests use it to tell whether a service is still listening or has gone.
bool portAnswers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return socket.waitForConnected(5000);
}

// The status stays 0 when no HTTP reply arrived, because a missing status attribute converts to 0.
struct Answer
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Any request, as a plain HTTP client sends it; waits two minutes at most.
Answer send(const QByteArray &method, const QUrl &url, const QByteArray &body)
{
    // The manager is declared before the reply, so the reply is destroyed first. Every request,
    // GET included, carries the form content type. sendCustomRequest lets the tests send any verb.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The timer bounds the wait. If it fires first, the answer is read from a reply that has not
    // finished.
    QTimer::singleShot(RenderTimeout, &loop, &QEventLoop::quit);
    // Skips the loop when the reply has already finished, because its finished signal would then
    // never reach the loop.
    if (!reply->isFinished())
        loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
}

// The bounding box of the dark dots of a picture.
QRect inkOf(const QImage &picture)
{
    // Pixels darker than mid-grey (below 128) count as ink, and each is united into the box; a
    // null QRect united with a rect yields that rect. For example, dark pixels at 50,50 and 60,90
    // give QRect(50,50,11,41). A blank picture gives an empty rect.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Sets an environment variable for as long as it lives.
class EnvironmentOverride
{
public:
    // Records whether the variable existed, and its old value, before overwriting it, so the
    // destructor can put back exactly that state.
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    // A variable that was unset beforehand is removed again rather than left set to an empty
    // value.
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    // Not copyable: a copy would restore the variable a second time.
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    // Kept as a pointer, not copied, so the name passed in must outlive the object; the tests pass
    // string literals.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

// The service run straight from its script, for what its launcher does not
// reach: options of its own, its ending on end of input or a signal.
class ServiceProcess
{
public:
    // Kills rather than asking the process to stop, and waits at most 5 seconds. A test that
    // returns early thus does not leave the process running past its ServiceProcess.
    ~ServiceProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Starts it on a port of its choosing; false with the reason in error().
    bool start(const QStringList &options)
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty()) {
            m_error = QStringLiteral("node is not on PATH (scripts/install-deps.sh installs it)");
            return false;
        }
        m_process.setWorkingDirectory(render::LocalRenderService::serviceDir());
        // Port 0 lets the script choose, and the real port is read back from its stdout. Extra
        // options follow the fixed ones.
        m_process.start(node, QStringList{QStringLiteral("server.js"), QStringLiteral("--port"), QStringLiteral("0")}
                                  + options);
        const QRegularExpression listening(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$"));
        // Keeps reading while output arrives within 30 seconds or a full line is still buffered.
        // It gives up after 30 seconds of silence, or once the process has ended with no whole
        // line left.
        while (m_process.waitForReadyRead(30000) || m_process.canReadLine()) {
            // Data arrived but not yet a whole line, so it waits for the rest rather than reading
            // half a line.
            if (!m_process.canReadLine())
                continue;
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_process.readLine().trimmed()));
            if (match.hasMatch()) {
                m_port = static_cast<quint16>(match.captured(1).toUInt());
                return true;
            }
        }
        // Only stderr is quoted here; the stdout lines that did not match were already consumed.
        m_error = QStringLiteral("the service did not come up: %1").arg(QString::fromUtf8(m_process.readAllStandardError()));
        return false;
    }

    QProcess &process() { return m_process; }
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace

class TestZplRenderService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rendersTheLabelAtItsSizeInDots_data();
    void rendersTheLabelAtItsSizeInDots();
    void refusesABadRequestAndStaysUp_data();
    void refusesABadRequestAndStaysUp();
    void survivesARenderThatDoesNotEnd();
    void startsOnlyForALocalAddressThatNobodyServes_data();
    void startsOnlyForALocalAddressThatNobodyServes();
    void stopsWithItsOwner();
    void endsWhenItsInputEndsOrItIsTerminated_data();
    void endsWhenItsInputEndsOrItIsTerminated();
    void reportsWhyItCannotStart_data();
    void reportsWhyItCannotStart();

private:
    // The demo label at 8 dpmm, 4 x 6 inches, from the shared service.
    void checkServiceRenders(quint16 port);

    // Shared service, started once in initTestCase and used by the render and refusal tests.
    render::LocalRenderService m_service;
    quint16 m_port = 0;
};

void TestZplRenderService::initTestCase()
{
    // A port nobody serves, so ensureRunning starts the service there instead of finding the port
    // taken.
    m_port = freePort();
    try {
        // Throws render::Error when the service cannot run; the message goes to QFAIL so the cause
        // shows in the log.
        m_service.ensureRunning(baseUrl(m_port));
    } catch (const render::Error &error) {
        QFAIL(qPrintable(QStringLiteral("The local rendering service cannot run here: %1").arg(error.message())));
    }
    QVERIFY(m_service.started());
}

void TestZplRenderService::checkServiceRenders(quint16 port)
{
    // 813 x 1219 comes from 4 in x 25.4 x 8 = 812.8 and 6 in x 25.4 x 8 = 1219.2, rounded. Callers
    // use it after another request to show the same service still renders.
    const QImage picture = render::LabelRenderer(RenderTimeout)
                               .render(labelUrl(port, QStringLiteral("/v1/printers/8dpmm/labels/4x6/0/")), DemoLabel);
    QCOMPARE(picture.size(), QSize(813, 1219));
}

void TestZplRenderService::rendersTheLabelAtItsSizeInDots_data()
{
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("dots");   // inches x dots per mm x 25.4, rounded

    QTest::newRow("8 dpmm, 4 x 6 in") << QStringLiteral("8dpmm") << QStringLiteral("4x6") << QSize(813, 1219);
    // At 12 dpmm: 4 x 25.4 x 12 = 1219.2 and 6 x 25.4 x 12 = 1828.8, which round to 1219 x 1829.
    QTest::newRow("12 dpmm, 4 x 6 in") << QStringLiteral("12dpmm") << QStringLiteral("4x6") << QSize(1219, 1829);
    QTest::newRow("24 dpmm, 4 x 6 in") << QStringLiteral("24dpmm") << QStringLiteral("4x6") << QSize(2438, 3658);
    // Inches equal to 100 x 150 mm, so 8 dpmm gives exactly 800 x 1200 dots.
    QTest::newRow("8 dpmm, 10 x 15 cm") << QStringLiteral("8dpmm")
                                        << QStringLiteral("3.93700787401575x5.90551181102362") << QSize(800, 1200);
}

void TestZplRenderService::rendersTheLabelAtItsSizeInDots()
{
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QSize, dots);

    const QImage picture =
        render::LabelRenderer(RenderTimeout)
            .render(labelUrl(m_port, QStringLiteral("/v1/printers/%1/labels/%2/0/").arg(density, size)), DemoLabel);

    QCOMPARE(picture.size(), dots);
    // The text sits where the label puts it, in dots, whatever the density.
    const QRect ink = inkOf(picture);
    // Checked first so that a blank picture fails with its own message rather than at the
    // containment check.
    QVERIFY2(!ink.isEmpty(), "the picture is blank");
    // DemoInk is in dots, so one box serves every density; on failure the message gives the box
    // actually found.
    QVERIFY2(DemoInk.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                   .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void TestZplRenderService::refusesABadRequestAndStaysUp_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    const QString label4x6 = QStringLiteral("/v1/printers/8dpmm/labels/4x6/0/");
    // Each row breaks one part of an otherwise valid request: the density, the width x height in
    // inches, the body, the label index, the path or the method.
    QTest::newRow("unknown density") << QByteArray("POST") << QStringLiteral("/v1/printers/9dpmm/labels/4x6/0/")
                                     << DemoLabel << 400;
    QTest::newRow("width of zero") << QByteArray("POST") << QStringLiteral("/v1/printers/8dpmm/labels/0x6/0/")
                                   << DemoLabel << 400;
    QTest::newRow("negative width") << QByteArray("POST") << QStringLiteral("/v1/printers/8dpmm/labels/-4x6/0/")
                                    << DemoLabel << 400;
    // 15.01 in lies just past the 15-inch limit that the row name gives.
    QTest::newRow("height over 15 in") << QByteArray("POST")
                                       << QStringLiteral("/v1/printers/8dpmm/labels/4x15.01/0/") << DemoLabel << 400;
    QTest::newRow("size not a number") << QByteArray("POST") << QStringLiteral("/v1/printers/8dpmm/labels/4xsix/0/")
                                       << DemoLabel << 400;
    // 14 + 1048576 + 6 bytes: just over 1 MiB of well-formed ZPL, refused for its size alone with
    // 413.
    QTest::newRow("body over 1 MB") << QByteArray("POST") << label4x6
                                    << QByteArray("^XA^FO50,50^FD") + QByteArray(1024 * 1024, 'A') + "^FS^XZ" << 413;
    QTest::newRow("garbage ZPL") << QByteArray("POST") << label4x6 << QByteArray("this is no label") << 422;
    // Index 1 asks for a second label, but the body holds one ^XA...^XZ block, so 0 is the only
    // valid index.
    QTest::newRow("label index past the last label")
        << QByteArray("POST") << QStringLiteral("/v1/printers/8dpmm/labels/4x6/1/") << DemoLabel << 422;
    QTest::newRow("unknown path") << QByteArray("POST") << QStringLiteral("/v1/labels/4x6") << DemoLabel << 404;
    // GET with no body on a valid label path: the path exists but the method does not, hence 405
    // rather than 404.
    QTest::newRow("GET") << QByteArray("GET") << label4x6 << QByteArray() << 405;
}

void TestZplRenderService::refusesABadRequestAndStaysUp()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);

    const Answer answer = send(method, labelUrl(m_port, path), body);

    QCOMPARE(answer.status, status);
    // The content type may carry parameters such as a charset, so only its start is compared; the
    // actual value is printed on failure.
    QVERIFY2(answer.contentType.startsWith("text/plain"), answer.contentType.constData());
    QVERIFY(!answer.body.trimmed().isEmpty());
    // A refusal must not take the service down: the shared service still renders afterwards.
    checkServiceRenders(m_port);
}

void TestZplRenderService::survivesARenderThatDoesNotEnd()
{
    // A separate process, so the time-limit option applies to it alone and the shared service does
    // no endless work.
    ServiceProcess service;
    QVERIFY2(service.start({QStringLiteral("--time-limit"), QStringLiteral("5")}), qPrintable(service.error()));
    // Forty thousand filled circles of 38 cm: hours of work, under 1 MB.
    const QByteArray endless = "^XA" + QByteArray("^FO0,0^GC9000,9000,B^FS").repeated(40000) + "^XZ";

    const Answer answer = send("POST", labelUrl(service.port(), QStringLiteral("/v1/printers/24dpmm/labels/15x15/0/")),
                               endless);

    // The test expects 503 once the 5-second limit stops the render, and then the same process
    // must still render the demo label.
    QCOMPARE(answer.status, 503);
    checkServiceRenders(service.port());
}

void TestZplRenderService::startsOnlyForALocalAddressThatNobodyServes_data()
{
    QTest::addColumn<QString>("address");   // %1 is a port nobody listens on
    QTest::addColumn<bool>("occupied");     // something else listens there
    QTest::addColumn<bool>("starts");

    QTest::newRow("127.0.0.1") << QStringLiteral("http://127.0.0.1:%1") << false << true;
    QTest::newRow("localhost") << QStringLiteral("http://localhost:%1/") << false << true;
    QTest::newRow("port already served") << QStringLiteral("http://127.0.0.1:%1") << true << false;
    // A non-loopback address must not start the service, and then nothing may listen on the port
    // locally either.
    QTest::newRow("another host") << QStringLiteral("http://192.0.2.1:%1") << false << false;
    // https on loopback is refused as well: only plain http is expected to start.
    QTest::newRow("https") << QStringLiteral("https://127.0.0.1:%1") << false << false;
}

void TestZplRenderService::startsOnlyForALocalAddressThatNobodyServes()
{
    QFETCH(QString, address);
    QFETCH(bool, occupied);
    QFETCH(bool, starts);
    // Declared before the service, so in the occupied row it holds the port for the whole test.
    QTcpServer other;
    if (occupied)
        QVERIFY(other.listen(QHostAddress::LocalHost));
    // The occupied row reuses the port that other listens on; the other rows get a free one.
    const quint16 port = occupied ? other.serverPort() : freePort();
    const QUrl base(address.arg(port));

    render::LocalRenderService service;
    // No try block: every row expects ensureRunning to return and to report a refusal through
    // started() rather than by throwing.
    service.ensureRunning(base);

    QCOMPARE(service.started(), starts);
    if (starts) {
        const QImage picture = render::LabelRenderer(RenderTimeout)
                                   .render(base.resolved(QUrl(QStringLiteral("/v1/printers/8dpmm/labels/2x1/0/"))),
                                           DemoLabel);
        // 2 x 1 in at 8 dpmm is 406.4 x 203.2 dots, rounded to 406 x 203. resolved() with an
        // absolute path replaces any path in base, such as the trailing slash of the localhost
        // row.
        QCOMPARE(picture.size(), QSize(406, 203));
    } else if (!occupied) {
        // When refused on a free port, no process may have been started on it either.
        QVERIFY(!portAnswers(port));
    }
}

void TestZplRenderService::stopsWithItsOwner()
{
    const quint16 port = freePort();
    auto service = std::make_unique<render::LocalRenderService>();
    service->ensureRunning(baseUrl(port));
    QVERIFY(service->started());
    QVERIFY(portAnswers(port));

    // Destroying the owner must stop the service and free its port.
    service.reset();

    QVERIFY(!portAnswers(port));
}

void TestZplRenderService::endsWhenItsInputEndsOrItIsTerminated_data()
{
    QTest::addColumn<bool>("closeInput");   // else SIGTERM

    QTest::newRow("end of input") << true;
    QTest::newRow("SIGTERM") << false;
}

void TestZplRenderService::endsWhenItsInputEndsOrItIsTerminated()
{
    QFETCH(bool, closeInput);
    ServiceProcess service;
    QVERIFY2(service.start({}), qPrintable(service.error()));
    QVERIFY(portAnswers(service.port()));

    // Closing the write channel closes the child's stdin, so it sees end of input; terminate()
    // sends SIGTERM on Unix.
    if (closeInput)
        service.process().closeWriteChannel();
    else
        service.process().terminate();

    QVERIFY(service.process().waitForFinished(30000));
    // Both ways must end as a normal exit with code 0, not a crash or a kill by the destructor,
    // and the port must then be closed.
    QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(service.process().exitCode(), 0);
    QVERIFY(!portAnswers(service.port()));
}

void TestZplRenderService::reportsWhyItCannotStart_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("named");   // what the failure's text names

    QTest::newRow("node not on PATH") << QStringLiteral("no node") << QStringList{QStringLiteral("node"), QStringLiteral("PATH")};
    QTest::newRow("no script") << QStringLiteral("empty folder") << QStringList{QStringLiteral("server.js")};
    QTest::newRow("packages not installed")
        << QStringLiteral("script only") << QStringList{QStringLiteral("not installed"), QStringLiteral("install-deps")};
    QTest::newRow("service ends at once")
        << QStringLiteral("failing script")
        << QStringList{QStringLiteral("did not come up"), QStringLiteral("renderer broken")};
}

void TestZplRenderService::reportsWhyItCannotStart()
{
    QFETCH(QString, setUp);
    QFETCH(QStringList, named);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString realService = render::LocalRenderService::serviceDir();
    // "no node" keeps the real service folder and empties PATH instead. Every other row points the
    // service folder at the empty temporary one and leaves PATH as it is.
    const QString serviceDir = setUp == QLatin1String("no node") ? realService : folder.path();
    const EnvironmentOverride dirOverride("KORVA_RENDER_SERVICE_DIR", QFile::encodeName(serviceDir));
    const EnvironmentOverride pathOverride(
        "PATH", setUp == QLatin1String("no node") ? QFile::encodeName(folder.path()) : qgetenv("PATH"));
    // The real script with no packages beside it, so the service must report them as not
    // installed.
    if (setUp == QLatin1String("script only"))
        QVERIFY(QFile::copy(realService + QStringLiteral("/server.js"),
                            folder.filePath(QStringLiteral("server.js"))));
    // A stub zpl-renderer-js package beside a script that writes to stderr and exits with code 3.
    // The failure text must quote that stderr line.
    if (setUp == QLatin1String("failing script")) {
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("node_modules/zpl-renderer-js")));
        QFile package(folder.filePath(QStringLiteral("node_modules/zpl-renderer-js/package.json")));
        QVERIFY(package.open(QIODevice::WriteOnly));
        package.write("{}");
        QFile script(folder.filePath(QStringLiteral("server.js")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Both files close when this block ends, so their contents are on disk before
        // ensureRunning launches the script.
        script.write("process.stderr.write('renderer broken\\n'); process.exit(3);\n");
    }
    const quint16 port = freePort();

    render::LocalRenderService service;
    QString message;
    try {
        service.ensureRunning(baseUrl(port));
    } catch (const render::Error &error) {
        message = error.message();
    }

    // ensureRunning must throw; an empty message means it returned as if the service had started.
    QVERIFY2(!message.isEmpty(), "the service was reported started");
    // Each named part must appear verbatim, and the whole message is printed when one is missing.
    for (const QString &part : named)
        QVERIFY2(message.contains(part), qPrintable(message));
    QVERIFY(!service.started());
    // A failed start must leave nothing listening on the requested port.
    QVERIFY(!portAnswers(port));
}

QTEST_GUILESS_MAIN(TestZplRenderService)
#include "tst_zplrenderservice.moc"
