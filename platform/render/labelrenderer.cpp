/*
 * Sends a ZPL label to a rendering address in one blocking POST and turns the reply into a QImage.
 * Each way it can fail maps to a render::Error kind: no reply within the time-out, no HTTP status
 * at all, an error status (400 kept apart), a read error, or a body that is not a decodable PNG.
 * Failure messages carry the address and a short, printable excerpt of the reply.
 */
#include "labelrenderer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace render {

namespace {

// The start of a reply as one line of text, for failure messages.
QString excerpt(const QByteArray &bytes)
{
    // At most the first 160 bytes are shown. Characters that cannot be printed become spaces and
    // runs of white space collapse, so a multi-line HTML error page reads as one line, ending in
    // "..." when cut.
    constexpr qsizetype Shown = 160;
    if (bytes.isEmpty())
        return QCoreApplication::translate("Render", "(resposta vazia)");
    QString text = QString::fromUtf8(bytes.left(Shown));
    for (QChar &c : text) {
        if (!c.isPrint())
            c = QLatin1Char(' ');
    }
    text = text.simplified();
    return bytes.size() > Shown ? text + QStringLiteral("...") : text;
}

} // namespace

LabelRenderer::LabelRenderer(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

QImage LabelRenderer::render(const QUrl &url, const QByteArray &zpl) const
{
    // The user name and password are dropped from the address that goes into messages.
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, zpl.size());
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));

    QNetworkAccessManager manager;
    // The reply is declared after the manager, so it is destroyed first.
    const std::unique_ptr<QNetworkReply> reply(manager.post(request, zpl));

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(m_timeout);
    // Either the reply's finished signal or the single-shot deadline quits the loop; a reply that
    // has already finished is not waited on.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reply->isFinished()) {
        reply->abort();
        throw Error(Error::Kind::TimedOut, QCoreApplication::translate("Render", "Sem resposta de %1 em %2 ms").arg(where).arg(m_timeout.count()));
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    // No status attribute means no HTTP response came back at all, so the network error string is
    // given as the cause.
    if (!status.isValid())
        throw Error(Error::Kind::Unreachable, QCoreApplication::translate("Render", "Não foi possível alcançar %1: %2").arg(where, reply->errorString()));
    const int code = status.toInt();
    if (code < 200 || code > 299) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // 400 is the API's answer to a label it cannot draw.
        throw Error(code == 400 ? Error::Kind::LabelRefused : Error::Kind::ServiceFault, QCoreApplication::translate("Render", "%1 respondeu HTTP %2 %3: %4").arg(where).arg(code).arg(reason, excerpt(body)));
    }
    // This is reached only for a 2xx status, so an error here comes from reading the body.
    if (reply->error() != QNetworkReply::NoError)
        throw Error(Error::Kind::ServiceFault, QCoreApplication::translate("Render", "Falha ao ler a resposta de %1: %2").arg(where, reply->errorString()));

    static const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    QImage image;
    if (!body.startsWith(pngSignature) || !image.loadFromData(body, "PNG")) {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        throw Error(Error::Kind::ServiceFault, QCoreApplication::translate("Render", "%1 respondeu com algo que não é uma imagem PNG (Content-Type \"%2\"): %3")
                        .arg(where, type, excerpt(body)));
    }
    return image;
}

} // namespace render
