#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of rendering clients. It
// keeps every request it receives and answers each with the reply set, or,
// when told not to answer, takes the request and never replies (a service that
// hangs). It serves from the thread's event loop, so a client that waits in a
// local event loop of the same thread is served.
class TestHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;                     // as sent, query included
        QHash<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
    };

    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray contentType = "image/png";
        QByteArray body;
    };

    TestHttpServer();
    ~TestHttpServer() override;

    // Listens on a free port of 127.0.0.1.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // http://127.0.0.1:PORT followed by `path`.
    QUrl url(const QString &path) const;

    void setReply(const Reply &reply) { m_reply = reply; }
    void setAnswering(bool answering) { m_answering = answering; }
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
    Reply m_reply;
    bool m_answering = true;
};
