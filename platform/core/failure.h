#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace core {

// The base of every failure raised by the module and its platform layer. It
// carries the text shown to the user (or handed to the error translation).
class Failure : public std::exception
{
public:
    explicit Failure(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The silent abort: ends the current user action without any message.
class EAbort : public Failure
{
public:
    EAbort() : Failure(QStringLiteral("Operation aborted")) {}
};

// The text of any failure: a Failure's message, else what() read as local text.
inline QString failureMessage(const std::exception &failure)
{
    if (const auto *f = dynamic_cast<const Failure *>(&failure))
        return f->message();
    return QString::fromLocal8Bit(failure.what());
}

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw EAbort(); }

} // namespace core
