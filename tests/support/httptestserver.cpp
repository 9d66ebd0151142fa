/*
 * Plays an HTTP service for tests on a free port of 127.0.0.1. Each accepted socket becomes a
 * child of the server, and its bytes collect in m_pending until the headers and the Content-Length
 * body are complete. The finished request is then recorded, and unless neverAnswer() was called,
 * the status, content type and body set by reply() are written before the socket is closed. pngOf
 * builds pictures to serve, and closedPort gives a port with no listener.
 */
#include "httptestserver.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

HttpTestServer::HttpTestServer()
{
    // With no port given, the server takes any free one, which port() and baseUrl() report.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Sockets become children of the server, so any left open are deleted with it.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void HttpTestServer::reply(int status, const QByteArray &contentType, const QByteArray &body)
{
    m_answer = true;
    m_status = status;
    m_contentType = contentType;
    m_body = body;
}

void HttpTestServer::read(QTcpSocket *socket)
{
    // operator[] creates an empty buffer the first time a socket is read.
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    // The lines are split on '\n' and trimmed, so "\r\n" line ends leave no '\r' in the method,
    // path or headers.
    const QList<QByteArray> lines = data.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without a Content-Length header, the length is 0 and the request ends at the blank line.
    const int length = request.headers.value("content-length").toInt();
    // For example, with the blank line at offset 100 and a length of 10, the request is complete
    // only once 114 bytes have arrived.
    if (data.size() - (end + 4) < length)
        return;   // the body is still arriving
    request.body = data.mid(end + 4, length);
    m_pending.remove(socket);
    m_requests.append(request);
    // With no answer, the socket stays open and silent, so the client waits until its own
    // time-out.
    if (!m_answer)
        return;
    // "Connection: close" followed by the disconnect tells the client that the body ends there.
    // The reason phrase is the fixed "X".
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: " + m_contentType
                        + "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n"
                        + m_body;
    socket->write(answer);
    socket->disconnectFromHost();
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < width; ++x)
        image.setPixel(x, x * height / qMax(1, width), qRgb(x % 256, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // The listener closes when it goes out of scope on return, leaving a port that nothing listens
    // on.
    return server.serverPort();
}
