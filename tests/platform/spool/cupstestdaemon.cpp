/*
 * Runs a throwaway CUPS scheduler for tests, and plays the printers it prints to. CupsTestDaemon
 * writes a configuration into its temporary folder and starts cupsd in the foreground on a local
 * socket. It polls that socket until a connection succeeds, then exports CUPS_SERVER and
 * CUPS_SERVERROOT so that later clients use this scheduler. Queue changes run lpadmin, cupsaccept
 * or cupsreject against the socket and need start() to have succeeded first. CupsServerAway points
 * CUPS_SERVER at a dead port while it lives, RawJobListener gathers each TCP connection into one
 * job, and pdfText pipes a PDF through pdftotext.
 */
#include "cupstestdaemon.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

#include <cups/cups.h>

#include <csignal>

#include <sys/prctl.h>

namespace {

// Searches PATH first; sbin folders are often missing from an ordinary user's PATH, so the usual
// three are tried next. An empty result means the program was found in neither.
QString sbinProgram(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                 QStringLiteral("/sbin")});
}

// False when the file cannot be opened for writing, which creates or truncates it, or when write()
// returns -1.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// QTemporaryDir replaces the X characters with random ones and removes the folder with the object.
// m_dir is declared first, so it is destroyed last, after the destructor body has stopped cupsd.
CupsTestDaemon::CupsTestDaemon() : m_dir(QDir::tempPath() + QStringLiteral("/korva-cups-XXXXXX")) {}

CupsTestDaemon::~CupsTestDaemon()
{
    // SIGTERM first lets cupsd shut down. After 10 s it is killed, and the further wait reaps it
    // so that the QProcess is not destroyed while its child still runs.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

QString CupsTestDaemon::socketPath() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

bool CupsTestDaemon::start()
{
    const QString cupsd = sbinProgram(QStringLiteral("cupsd"));
    // Both programs are checked up front, because every queue change later runs lpadmin or its
    // siblings through sbinProgram.
    if (cupsd.isEmpty() || sbinProgram(QStringLiteral("lpadmin")).isEmpty()) {
        m_error = QStringLiteral("cupsd or lpadmin not found (Debian packages cups and cups-client)");
        return false;
    }
    // isValid() is false when the temporary folder could not be created.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // Run as root, the scheduler hands jobs to backends under the "lp" user,
    // which must be able to reach the spool folder inside ours.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // These are the folders that cups-files.conf below names. mkpath() creates the parents, so
    // "spool/tmp" works whatever the order.
    for (const char *folder : {"conf", "spool", "spool/tmp", "cache", "state", "log"})
        QDir(m_dir.path()).mkpath(QLatin1String(folder));
    const QString dir = m_dir.path();
    // Listen takes the socket path, so the scheduler listens on a local socket inside the folder.
    // Each %1 of the second file is the folder itself. Because of &&, the second file is not
    // written when the first fails.
    const bool written =
        writeFile(dir + QStringLiteral("/conf/cupsd.conf"),
                  QStringLiteral("Listen %1\n"
                                 "LogLevel warn\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                      .arg(socketPath()))
        && writeFile(dir + QStringLiteral("/conf/cups-files.conf"),
                     QStringLiteral("ServerRoot %1/conf\n"
                                    "RequestRoot %1/spool\n"
                                    "TempDir %1/spool/tmp\n"
                                    "CacheDir %1/cache\n"
                                    "StateDir %1/state\n"
                                    "ErrorLog %1/log/error_log\n"
                                    "AccessLog %1/log/access_log\n"
                                    "PageLog %1/log/page_log\n")
                         .arg(dir));
    if (!written) {
        m_error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }

    // The daemon must not outlive a test that crashes.
    m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Merged so that readAll() below returns the daemon's stdout and stderr together for the error
    // message.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so it stays this QProcess's child and state() follows the
    // daemon. -c and -s name the two files written above.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir + QStringLiteral("/conf/cupsd.conf"),
                          QStringLiteral("-s"), dir + QStringLiteral("/conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // Each try allows 200 ms to connect, then pauses 100 ms, for up to 30 s in all. The loop also
    // ends as soon as cupsd exits, so a configuration error fails at once instead of after the
    // deadline. qWait keeps events flowing meanwhile.
    const QDeadlineTimer deadline(30000);
    bool answering = false;
    while (!answering && !deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        answering = probe.waitForConnected(200);
        if (!answering)
            QTest::qWait(100);
    }
    // If the error log cannot be opened, its readAll() is empty and only cupsd's own output is
    // reported.
    if (!answering) {
        QFile log(dir + QStringLiteral("/log/error_log"));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("cupsd does not answer: ") + QString::fromUtf8(m_cupsd.readAll())
                  + QString::fromUtf8(log.readAll());
        return false;
    }
    // Clients of this process, and the programs it starts, use this scheduler
    // and none of the machine's client settings.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(dir + QStringLiteral("/conf")));
    return true;
}

bool CupsTestDaemon::administer(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(sbinProgram(program), QStringList{QStringLiteral("-h"), socketPath()} + arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("%1 %2: %3").arg(program, arguments.join(QLatin1Char(' ')),
                                                  QString::fromUtf8(process.readAll()));
        return false;
    }
    return true;
}

bool CupsTestDaemon::addRawQueue(const QString &name, quint16 port)
{
    // -E enables the new queue and has it accept jobs; -m raw gives it no driver.
    return administer(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("socket://127.0.0.1:%1").arg(port), QStringLiteral("-m"), QStringLiteral("raw")});
}

bool CupsTestDaemon::removeQueue(const QString &name)
{
    // -x deletes the queue.
    return administer(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

bool CupsTestDaemon::setDefault(const QString &name)
{
    // -d makes the queue the scheduler's default.
    return administer(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

bool CupsTestDaemon::setAcceptingJobs(const QString &name, bool accepting)
{
    // The queue name is the only argument; both programs receive -h with the socket from
    // administer().
    return administer(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {name});
}

// The previous value is read before the constructor body overwrites it, so that the destructor can
// put it back.
CupsServerAway::CupsServerAway() : m_previous(qgetenv("CUPS_SERVER"))
{
    // A port just given up by a listener of our own: nothing answers there.
    QTcpServer closed;
    // Port 0 asks the system for any free port. After close() nothing listens there, so a
    // connection to it is refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(port));
    // The library keeps the server it found and its connection: forget both.
    cupsSetServer(nullptr);
}

CupsServerAway::~CupsServerAway()
{
    // cupsSetServer(nullptr) runs again so that the library drops the dead server and reads the
    // restored variable.
    qputenv("CUPS_SERVER", m_previous);
    cupsSetServer(nullptr);
}

RawJobListener::RawJobListener()
{
    // Any free loopback port; port() reports it, which addRawQueue uses as the queue's device.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can cover several connections, so all pending ones are taken.
        // Parenting to this ends any leftover socket with the listener.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            // Bytes collect per socket in m_received until that socket disconnects.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { m_received[socket] += socket->readAll(); });
            // The sender closes its side when the job is complete; closing ours
            // tells it the printer has everything.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // take() removes the entry, and readAll() adds bytes still buffered that no
                // readyRead delivered. A connection that sent nothing still yields an empty job.
                m_jobs.append(m_received.take(socket) + socket->readAll());
                socket->deleteLater();
            });
        }
    });
}

// count is the total number of jobs, not new ones, so callers pass the earlier size plus one. Jobs
// arrive through signals on this thread, hence qWait every 20 ms rather than a plain sleep.
bool RawJobListener::waitForJobs(int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_jobs.size() < count && !deadline.hasExpired())
        QTest::qWait(20);
    return m_jobs.size() >= count;
}

QString pdfText(const QByteArray &pdf)
{
    QProcess process;
    // Both "-" arguments mean standard input for the PDF and standard output for the text.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    if (!process.waitForStarted(10000))
        return QString();
    process.write(pdf);
    // Closing standard input tells pdftotext the document is complete; without it the process
    // would wait for more.
    process.closeWriteChannel();
    // A time-out or a non-zero exit gives the same empty text as a failed start.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
