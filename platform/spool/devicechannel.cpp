#include "devicechannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace spool {
namespace {

// Puts a terminal into raw mode (no line-end translation, no echo, 8 bits),
// keeping its speed.
bool makeRaw(int fd)
{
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

// Milliseconds left before `deadline`, as poll() takes them.
int msecsLeft(const QDeadlineTimer &deadline)
{
    return int(std::min<qint64>(deadline.remainingTime(), INT_MAX));
}

// Waits until `fd` may take bytes again; false when `deadline` passes first.
bool waitUntilWritable(int fd, const QDeadlineTimer &deadline)
{
    pollfd wanted{fd, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&wanted, 1, msecsLeft(deadline));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// Writes all of `bytes` to a descriptor opened without blocking, waiting while
// the device takes none for no longer than `stallTimeout` at a time.
bool writeAll(int fd, const QByteArray &bytes, std::chrono::milliseconds stallTimeout)
{
    SigpipeHeldBack heldBack;
    QDeadlineTimer stall(stallTimeout);
    bool answeredReady = false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            stall.setRemainingTime(stallTimeout);
            answeredReady = false;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            // A driver that cannot tell when it will take more (the parallel
            // port's) always answers ready: after a refusal that follows such
            // an answer, ask again after a short pause rather than at once.
            if (answeredReady)
                ::poll(nullptr, 0, std::min(10, msecsLeft(stall)));
            answeredReady = waitUntilWritable(fd, stall);
            if (!answeredReady)
                return false;
            continue;
        }
        if (n < 0 && errno == EPIPE)
            heldBack.noteBrokenPipe();
        return false;
    }
    return true;
}

// Closing a terminal waits until its output has gone out, without end on a
// stalled line. The output is given that time here while it keeps going out;
// what is left once it stalls for `stallTimeout` is dropped. True when
// everything went out.
bool drainTerminal(int fd, std::chrono::milliseconds stallTimeout)
{
    QDeadlineTimer stall(stallTimeout);
    int left = INT_MAX;
    for (;;) {
        int waiting = 0;
        if (ioctl(fd, TIOCOUTQ, &waiting) != 0 || waiting == 0)
            return true;
        if (waiting < left) {
            left = waiting;
            stall.setRemainingTime(stallTimeout);
        }
        if (stall.hasExpired()) {
            tcflush(fd, TCOFLUSH);
            return false;
        }
        ::poll(nullptr, 0, std::min(10, msecsLeft(stall)));
    }
}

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

DeviceChannel::DeviceChannel(const QString &deviceName, std::chrono::milliseconds stallTimeout)
    : m_path(devicePath(deviceName)), m_mayCreate(m_path == deviceName), m_stallTimeout(stallTimeout)
{
}

DeviceChannel::~DeviceChannel()
{
    if (m_fd >= 0)
        close();
}

bool DeviceChannel::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    // Without blocking both for opening and for writing (see the class
    // comment): writes wait in poll() for as long as the stall time-out allows.
    const int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (m_mayCreate ? O_CREAT : 0);
    int fd;
    do {
        fd = ::open(path.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool terminal = isatty(fd);
    if (terminal && !makeRaw(fd)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_terminal = terminal;
    m_writeFailed = false;
    return true;
}

bool DeviceChannel::write(const QString &text)
{
    m_writeFailed = !writeAll(m_fd, text.toUtf8(), m_stallTimeout);
    return !m_writeFailed;
}

bool DeviceChannel::close()
{
    const int fd = std::exchange(m_fd, -1);
    bool delivered = true;
    if (m_terminal) {
        // The rest of a label whose write failed is dropped at once.
        if (m_writeFailed)
            tcflush(fd, TCOFLUSH);
        else
            delivered = drainTerminal(fd, m_stallTimeout);
    }
    // The descriptor is gone whatever close() answers; EINTR is not retried.
    return ::close(fd) == 0 && delivered;
}

} // namespace spool
