#include "devicechannel.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

namespace spool {
namespace {

// Puts a terminal into raw mode (no line-end translation, no echo, 8 bits),
// keeping its speed. Anything that is not a terminal is left alone.
bool makeRawIfTerminal(int fd)
{
    if (!isatty(fd))
        return true;
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the
// whole program. The signal is held back for this thread while writing, and one
// raised by the write is taken off again, so the failure shows as EPIPE only.
class SigpipeHeldBack
{
public:
    SigpipeHeldBack()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_alreadyPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }

    ~SigpipeHeldBack()
    {
        if (m_raised && !m_alreadyPending) {
            const timespec noWait{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &noWait) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }

    void noteBrokenPipe() { m_raised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_alreadyPending = false;
    bool m_raised = false;
};

} // namespace

QString devicePath(const QString &deviceName)
{
    static const QHash<QString, QString> devices{
        {QStringLiteral("LPT1"), QStringLiteral("/dev/lp0")},   {QStringLiteral("LPT2"), QStringLiteral("/dev/lp1")},
        {QStringLiteral("LPT3"), QStringLiteral("/dev/lp2")},   {QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0")},
        {QStringLiteral("COM2"), QStringLiteral("/dev/ttyS1")}, {QStringLiteral("COM3"), QStringLiteral("/dev/ttyS2")},
        {QStringLiteral("PRN"), QStringLiteral("/dev/lp0")},
    };
    return devices.value(deviceName.toUpper(), deviceName);
}

DeviceChannel::DeviceChannel(const QString &deviceName)
    : m_path(devicePath(deviceName)), m_mayCreate(m_path == deviceName)
{
}

DeviceChannel::~DeviceChannel()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DeviceChannel::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    // O_NONBLOCK only for opening (see the class comment); writes block as usual.
    const int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (m_mayCreate ? O_CREAT : 0);
    int fd;
    do {
        fd = ::open(path.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0 || !makeRawIfTerminal(fd)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool DeviceChannel::write(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    SigpipeHeldBack heldBack;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0 && errno == EPIPE)
                heldBack.noteBrokenPipe();
            return false;
        }
        done += n;
    }
    return true;
}

bool DeviceChannel::close()
{
    const int fd = m_fd;
    m_fd = -1;
    // The descriptor is gone whatever close() answers; EINTR is not retried.
    return ::close(fd) == 0;
}

} // namespace spool
