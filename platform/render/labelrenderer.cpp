#include "labelrenderer.h"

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
    constexpr qsizetype Shown = 160;
    if (bytes.isEmpty())
        return QStringLiteral("(empty reply)");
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
    const QString where = url.toDisplayString(QUrl::RemoveUserInfo);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, zpl.size());
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));

    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.post(request, zpl));

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(m_timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reply->isFinished()) {
        reply->abort();
        throw Error(Error::Kind::TimedOut, QStringLiteral("No answer from %1 within %2 ms").arg(where).arg(m_timeout.count()));
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!status.isValid())
        throw Error(Error::Kind::Unreachable, QStringLiteral("Cannot reach %1: %2").arg(where, reply->errorString()));
    const int code = status.toInt();
    if (code < 200 || code > 299) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // 400 is the API's answer to a label it cannot draw.
        throw Error(code == 400 ? Error::Kind::LabelRefused : Error::Kind::ServiceFault, QStringLiteral("%1 answered HTTP %2 %3: %4").arg(where).arg(code).arg(reason, excerpt(body)));
    }
    if (reply->error() != QNetworkReply::NoError)
        throw Error(Error::Kind::ServiceFault, QStringLiteral("Reading the answer of %1 failed: %2").arg(where, reply->errorString()));

    static const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    QImage image;
    if (!body.startsWith(pngSignature) || !image.loadFromData(body, "PNG")) {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        throw Error(Error::Kind::ServiceFault, QStringLiteral("%1 answered with something that is not a PNG image (Content-Type \"%2\"): %3")
                        .arg(where, type, excerpt(body)));
    }
    return image;
}

} // namespace render
