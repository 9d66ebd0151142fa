#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests: it keeps every request it
// receives and answers each with the reply set beforehand (or never, to play
// a service that hangs). It serves while the test runs the event loop, which
// a client waiting in a local event loop does.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
    };

    HttpTestServer();
    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const;

    // The reply to every later request.
    void reply(int status, const QByteArray &contentType, const QByteArray &body);
    // Later requests get no answer at all.
    void neverAnswer() { m_answer = false; }

    QList<Request> requests() const { return m_requests; }

private:
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
    bool m_answer = true;
    int m_status = 200;
    QByteArray m_contentType = "image/png";
    QByteArray m_body;
};

// A port of 127.0.0.1 that nobody listens on.
quint16 closedPort();

// A PNG of the given size, as a rendering service answers.
QByteArray pngOf(int width, int height);
