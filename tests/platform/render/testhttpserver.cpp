#include "testhttpserver.h"

#include <QTcpSocket>

TestHttpServer::TestHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // them all.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_pending.remove(socket);
                // The socket is emitting this signal, so it is deleted later rather than at once.
                socket->deleteLater();
            });
        }
    });
}

TestHttpServer::~TestHttpServer()
{
    // The server's connections go with it; they must not call back in here.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

bool TestHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

// Reads what arrived; once a whole request is in (head and Content-Length
// bytes of body), records it and answers.
void TestHttpServer::serve(QTcpSocket *socket)
{
    // operator[] creates an empty buffer the first time a socket sends data.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    // Splitting on '\n' leaves a '\r' at the end of each line, which the trimmed() calls below
    // remove.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // A request without Content-Length has no body. If the head ends at 100, the body starts at
    // 104, so a length of 5 needs at least 109 buffered bytes.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() - (headEnd + 4) < length)
        return;
    request.body = buffer.mid(headEnd + 4, length);
    // Bytes past the declared length are discarded along with the head, so the next request on
    // this socket starts from an empty buffer.
    buffer.clear();
    m_requests.append(request);
    // A silent server leaves the socket open with no reply, so only the client's timeout ends the
    // exchange.
    if (!m_answering)
        return;

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_reply.status) + ' ' + m_reply.reason + "\r\n";
    answer += "Content-Type: " + m_reply.contentType + "\r\n";
    answer += "Content-Length: " + QByteArray::number(m_reply.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    answer += m_reply.body;
    socket->write(answer);
    socket->disconnectFromHost();
}
