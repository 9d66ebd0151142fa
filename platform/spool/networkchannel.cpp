#include "networkchannel.h"

#include <QDeadlineTimer>
#include <QList>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <linux/tcp.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace spool {
namespace {

int msecsLeft(const QDeadlineTimer &deadline)
{
    return int(std::min<qint64>(deadline.remainingTime(), INT_MAX));
}

// Waits for `events` on `fd`; false when `deadline` passes first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd wanted{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&wanted, 1, msecsLeft(deadline));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

// A socket connected to one of the host's addresses within `deadline`, left
// without blocking; -1 when none answers.
int connectTo(const NetworkAddress &address, const QDeadlineTimer &deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(address.host.toUtf8().constData(), QByteArray::number(address.port).constData(), &hints, &found)
        != 0)
        return -1;
    int connected = -1;
    for (addrinfo *a = found; a && connected < 0 && !deadline.hasExpired(); a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
                socklen_t length = sizeof error;
                if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                    error = errno;
            }
        }
        if (error == 0)
            connected = fd;
        else
            ::close(fd);
    }
    freeaddrinfo(found);
    return connected;
}

// The flag at `index` of a comma-separated status string: true for "1".
bool flag(const QList<QByteArray> &fields, int index)
{
    return fields.value(index).trimmed() == "1";
}

} // namespace

std::optional<NetworkAddress> networkAddress(const QString &portName)
{
    if (!portName.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive))
        return std::nullopt;
    const QUrl url(portName, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return std::nullopt;
    const int port = url.port(9100);
    if (port < 1 || port > 65535)
        return std::nullopt;
    return NetworkAddress{url.host(), quint16(port)};
}

std::optional<PrinterStatus> parseHostStatus(const QByteArray &answer)
{
    QList<QList<QByteArray>> strings;
    qsizetype from = 0;
    while (strings.size() < 3) {
        const qsizetype start = answer.indexOf('\x02', from);
        const qsizetype end = start < 0 ? -1 : answer.indexOf('\x03', start);
        if (end < 0)
            return std::nullopt;
        strings.append(answer.mid(start + 1, end - start - 1).split(','));
        from = end + 1;
    }
    if (strings[0].size() < 12 || strings[1].size() < 11 || strings[2].size() < 2)
        return std::nullopt;
    PrinterStatus status;
    status.paperOut = flag(strings[0], 1);
    status.paused = flag(strings[0], 2);
    status.bufferFull = flag(strings[0], 5);
    status.headOpen = flag(strings[1], 2);
    status.ribbonOut = flag(strings[1], 3);
    return status;
}

NetworkChannel::NetworkChannel(const NetworkAddress &address, std::chrono::milliseconds timeout)
    : m_address(address), m_timeout(timeout)
{
}

NetworkChannel::~NetworkChannel()
{
    if (m_fd >= 0)
        abort();
}

bool NetworkChannel::open()
{
    m_fd = connectTo(m_address, QDeadlineTimer(m_timeout));
    m_written = 0;
    m_taken = 0;
    m_ackedAtOpen = 0;
    if (m_fd < 0)
        return false;
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(m_fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0)
        m_ackedAtOpen = info.tcpi_bytes_acked;
    return true;
}

bool NetworkChannel::write(const QString &text)
{
    return writeBytes(text.toUtf8());
}

bool NetworkChannel::writeBytes(const QByteArray &bytes)
{
    QDeadlineTimer stall(m_timeout);
    qsizetype done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL: a printer that went away fails the write with EPIPE.
        const ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            m_written += n;
            stall.setRemainingTime(m_timeout);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!waitFor(m_fd, POLLOUT, stall))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

qint64 NetworkChannel::taken()
{
    tcp_info info{};
    socklen_t length = sizeof info;
    if (m_fd >= 0 && getsockopt(m_fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
        // The count survives a reset; the end of the data (FIN) may add one.
        const qint64 acknowledged = qint64(info.tcpi_bytes_acked - m_ackedAtOpen);
        m_taken = std::clamp(acknowledged, m_taken, m_written);
    }
    return m_taken;
}

bool NetworkChannel::connectionAlive() const
{
    // A reset or a connection ended both ways; a printer that only closed
    // its sending side still takes data.
    pollfd watched{m_fd, 0, 0};
    return ::poll(&watched, 1, 0) <= 0 || !(watched.revents & (POLLERR | POLLHUP | POLLNVAL));
}

bool NetworkChannel::waitUntilTaken()
{
    QDeadlineTimer stall(m_timeout);
    qint64 before = taken();
    while (before < m_written) {
        if (!connectionAlive())
            return taken() >= m_written;
        if (stall.hasExpired())
            return false;
        // Acknowledgements raise no event: looked at every few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, msecsLeft(stall))));
        const qint64 now = taken();
        if (now > before) {
            before = now;
            stall.setRemainingTime(m_timeout);
        }
    }
    return true;
}

HostStatusReply NetworkChannel::hostStatus()
{
    if (!writeBytes(QByteArrayLiteral("~HS")))
        return {HostStatusReply::Closed, {}};
    // Three strings of about forty bytes each, each ending in ETX: an answer
    // longer than this, or one still unfinished at the time-out, is no status.
    constexpr qsizetype Longest = 1024;
    const QDeadlineTimer deadline(m_timeout);
    QByteArray answer;
    qsizetype ends = 0;
    while (ends < 3) {
        if (deadline.hasExpired() || !waitFor(m_fd, POLLIN, deadline))
            return {answer.isEmpty() ? HostStatusReply::NoAnswer : HostStatusReply::Garbled, {}};
        char buffer[512];
        const ssize_t n = ::recv(m_fd, buffer, size_t(std::min<qsizetype>(sizeof buffer, Longest - answer.size())), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return {HostStatusReply::Closed, {}};
        ends += std::count(buffer, buffer + n, '\x03');
        answer.append(buffer, n);
        if (ends < 3 && answer.size() >= Longest)
            return {HostStatusReply::Garbled, {}};
    }
    const std::optional<PrinterStatus> status = parseHostStatus(answer);
    if (!status)
        return {HostStatusReply::Garbled, {}};
    return {HostStatusReply::Status, *status};
}

bool NetworkChannel::close()
{
    if (!waitUntilTaken()) {
        abort();
        return false;
    }
    const int fd = std::exchange(m_fd, -1);
    // Closing with unread input (a status answer that came late) would reset
    // the connection, and a printer may drop what it has not yet taken from
    // its side of it: what waited is read first (a bounded amount: a printer
    // that keeps talking is not waited for), and the end of the data is
    // announced before the descriptor goes.
    char discarded[512];
    for (int i = 0; i < 64 && ::recv(fd, discarded, sizeof discarded, MSG_DONTWAIT) > 0; ++i) {
    }
    ::shutdown(fd, SHUT_WR);
    // The descriptor is gone whatever close() answers; EINTR is not retried.
    return ::close(fd) == 0;
}

void NetworkChannel::abort()
{
    const int fd = std::exchange(m_fd, -1);
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
}

} // namespace spool
