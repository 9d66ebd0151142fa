/*
 * Starts the Node.js rendering service as a child process when a local http address has nothing
 * answering on its port, and stops it again. ensureRunning decides whether a start is needed.
 * start checks that the script, its packages and node exist, launches the child with standard
 * input left open, and waits for its "listening" line. finish closes that input and then escalates
 * to terminate and kill. The object owns at most one child, remembered with its port, and the
 * destructor stops it.
 */
#include "localrenderservice.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QtDebug>

namespace render {

namespace {

constexpr int ConnectTimeoutMs = 1000;
// Loading the renderer takes about half a second on an idle machine.
constexpr int StartTimeoutMs = 10000;
constexpr int StopTimeoutMs = 5000;

bool isLocalAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("http")
           && (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
}

// A connection made within one second counts as a listening service, whoever runs it.
bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return socket.waitForConnected(ConnectTimeoutMs);
}

void finish(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();   // end of input: the service ends
    // Each of the three stop steps waits up to 5 s before the next, harsher one.
    if (process.waitForFinished(StopTimeoutMs))
        return;
    process.terminate();
    if (!process.waitForFinished(StopTimeoutMs)) {
        process.kill();
        process.waitForFinished(StopTimeoutMs);
    }
}

} // namespace

LocalRenderService::LocalRenderService() = default;

LocalRenderService::~LocalRenderService()
{
    stop();
}

QString LocalRenderService::serviceDir()
{
    const QString configured = qEnvironmentVariable("KORVA_RENDER_SERVICE_DIR");
    return configured.isEmpty() ? QStringLiteral(KORVA_ZPL_RENDER_SOURCE_DIR) : configured;
}

bool LocalRenderService::started() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void LocalRenderService::stop()
{
    if (m_process)
        finish(*m_process);
    m_process.reset();
}

void LocalRenderService::ensureRunning(const QUrl &baseUrl)
{
    if (!isLocalAddress(baseUrl))
        return;
    // An address without a port is taken as port 80.
    const auto port = static_cast<quint16>(baseUrl.port(80));
    if (started() && m_port == port)
        return;
    // A service that someone else already runs on that port is used as it is, and this object
    // starts nothing.
    if (answers(port))
        return;
    // A child that this object runs on another port is stopped first, so at most one child runs.
    stop();
    start(port);
}

void LocalRenderService::start(quint16 port)
{
    const QDir dir(serviceDir());
    const QString script = dir.filePath(QStringLiteral("server.js"));
    if (!QFileInfo::exists(script))
        throw Error(QStringLiteral("The local rendering service is missing: no %1 (KORVA_RENDER_SERVICE_DIR names "
                                   "the folder of server.js)")
                        .arg(script));
    if (!QFileInfo::exists(dir.filePath(QStringLiteral("node_modules/zpl-renderer-js/package.json"))))
        throw Error(QStringLiteral("The local rendering service's packages are not installed in %1: run "
                                   "scripts/install-deps.sh (npm ci there)")
                        .arg(dir.path()));
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        throw Error(QStringLiteral("Node.js (node) is not on PATH: the local rendering service needs it; "
                                   "scripts/install-deps.sh installs it"));

    auto process = std::make_unique<QProcess>();
    process->setProgram(node);
    process->setArguments({script, QStringLiteral("--port"), QString::number(port)});
    process->setWorkingDirectory(dir.path());
    process->start();   // standard input stays open: its end stops the service

    const QByteArray listening = QStringLiteral("listening on 127.0.0.1:%1").arg(port).toUtf8();
    const QDeadlineTimer deadline(StartTimeoutMs);
    bool up = false;
    // The loop ends when the expected line appears on standard output, when the child exits, or at
    // the 10 s deadline. Each wait is bounded by the time left and is never shorter than 1 ms.
    while (!up && process->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (process->canReadLine())
            up = process->readLine().trimmed() == listening;
        else
            process->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    }
    if (!up) {
        const QString output = QString::fromUtf8(process->readAllStandardError()).trimmed();
        // Standard error is read before the child is finished, so its last output can name the
        // cause.
        finish(*process);
        // Another owner may have started one on the same port meanwhile.
        if (answers(port))
            return;
        // The cause is chosen in this order: what the child wrote on standard error, else why it
        // failed to start, else the time-out.
        const QString cause = !output.isEmpty() ? output
                              : process->error() == QProcess::FailedToStart
                                  ? process->errorString()
                                  : QStringLiteral("no answer within %1 s").arg(StartTimeoutMs / 1000);
        throw Error(QStringLiteral("The local rendering service did not come up on 127.0.0.1:%1: %2").arg(port).arg(cause));
    }
    // Whatever the service reports from now on goes to this program's log.
    QProcess *service = process.get();
    QObject::connect(service, &QProcess::readyReadStandardError, service, [service] {
        qWarning().noquote() << "zpl-render:" << QString::fromUtf8(service->readAllStandardError()).trimmed();
    });
    // Only a service that came up is kept, together with its port, so a later ensureRunning for
    // the same port returns at once.
    m_process = std::move(process);
    m_port = port;
}

} // namespace render
