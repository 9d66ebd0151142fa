#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// A private CUPS scheduler for tests. Its configuration, spool, logs and socket
// live in a temporary folder; nothing under /etc is read or changed, and it
// listens on its own local socket only. start() points the CUPS clients of this
// process (and of the programs it starts) at it through CUPS_SERVER. The daemon
// stops with the object, or with the test process if that dies first.
class CupsTestDaemon
{
public:
    CupsTestDaemon();
    ~CupsTestDaemon();
    CupsTestDaemon(const CupsTestDaemon &) = delete;
    CupsTestDaemon &operator=(const CupsTestDaemon &) = delete;

    // Starts cupsd and waits until it answers. False with errorString() set
    // when it cannot.
    bool start();
    QString errorString() const { return m_error; }
    QString socketPath() const;

    // Queue administration through lpadmin, cupsaccept and cupsreject on the
    // private socket.
    // A raw queue (no driver, no filter) whose device is socket://127.0.0.1:port.
    bool addRawQueue(const QString &name, quint16 port);
    bool removeQueue(const QString &name);
    bool setDefault(const QString &name);
    // A queue that does not accept jobs refuses them when they are submitted.
    bool setAcceptingJobs(const QString &name, bool accepting);

private:
    bool administer(const QString &program, const QStringList &arguments);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_error;
};

// While it lives, the CUPS clients of this process (and of the programs it
// starts) look for their server on 127.0.0.1 at a port nobody listens on: a
// spooler that is not there. The server before is restored afterwards.
class CupsServerAway
{
public:
    CupsServerAway();
    ~CupsServerAway();
    CupsServerAway(const CupsServerAway &) = delete;
    CupsServerAway &operator=(const CupsServerAway &) = delete;

private:
    QByteArray m_previous;
};

// Plays a network printer on 127.0.0.1 (the socket device of CUPS, "JetDirect"
// port): every connection is one job, whose bytes are kept once the sender
// closes its side.
class RawJobListener : public QObject
{
    Q_OBJECT
public:
    RawJobListener();
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> jobs() const { return m_jobs; }
    // Runs the event loop until `count` jobs have arrived or the time is up.
    bool waitForJobs(int count, int timeoutMs = 30000);

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_received;   // jobs still arriving
    QList<QByteArray> m_jobs;
};

// Text of a PDF through pdftotext (poppler-utils), layout kept; pages end
// with a form feed. An empty text when pdftotext fails.
QString pdfText(const QByteArray &pdf);
