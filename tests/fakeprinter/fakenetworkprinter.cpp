/*
 * A test double for a network label printer: a loopback TCP listener on a port the kernel chooses,
 * served by one background thread. The thread accepts connections one at a time, records every
 * byte it reads per connection, and answers a "~HS" request according to the chosen Condition. A
 * pipe wakes the thread for shutdown, and connections() lets a test wait until enough connections
 * have been seen and none is open. ClosedLocalPort binds a port without listening, so a connection
 * to it is refused.
 */
#include "fakenetworkprinter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

FakeNetworkPrinter::FakeNetworkPrinter(Condition condition, qsizetype closeAfter)
    : m_condition(condition), m_closeAfter(closeAfter)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (condition == NeverReads || closeAfter >= 0) {
        // Taken by the accepted connections: what the printer's side acknowledges stays close to what it reads.
        const int small = 4096;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    // Binding port zero lets the kernel choose; getsockname reads the chosen port back into
    // m_port.
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(m_listener, 8) == 0
        && ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    // The thread starts only if the stop pipe is made; otherwise the destructor finds it not
    // joinable and writes nothing.
    if (::pipe2(m_stop, O_CLOEXEC) == 0)
        m_thread = std::thread([this] { serve(); });
}

FakeNetworkPrinter::~FakeNetworkPrinter()
{
    if (m_thread.joinable()) {
        ::write(m_stop[1], "x", 1);
        m_thread.join();
    }
    for (const int fd : {m_listener, m_stop[0], m_stop[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString FakeNetworkPrinter::portName() const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port);
}

QList<QByteArray> FakeNetworkPrinter::connections(int atLeast)
{
    std::unique_lock lock(m_mutex);
    // Waits up to 30 seconds and then returns whatever has been recorded, even if the condition
    // was not met.
    m_changed.wait_for(lock, std::chrono::seconds(30),
                       [&] { return m_connections.size() >= atLeast && !m_connectionOpen; });
    return m_connections;
}

QByteArray FakeNetworkPrinter::hostStatusAnswer(Condition condition)
{
    // Garbled returns a fixed answer instead of the one built below.
    if (condition == Garbled)
        return QByteArray("\x02PRINTER OK\x03\r\n\x02READY\x03\r\n\x02-\x03\r\n");
    // These conditions send no answer at all.
    if (condition == Silent || condition == Endless || condition == NeverReads || condition == DropsConnections)
        return QByteArray();
    // Each flag is "1" only for its own condition, so only that condition's field in the answer
    // differs from a healthy printer's.
    const auto f = [condition](Condition c) { return condition == c ? "1" : "0"; };
    return QByteArray("\x02") + "030," + f(PaperOut) + "," + f(Paused) + ",1218,000," + f(BufferFull)
           + ",0,0,000,0,0,0\x03\r\n" + "\x02" + "001,0," + f(HeadOpen) + "," + f(RibbonOut)
           + ",1,2,6,0,00000000,1,000\x03\r\n" + "\x02" + "1234,0\x03\r\n";
}

void FakeNetworkPrinter::serve()
{
    for (;;) {
        pollfd waiting[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        // Blocks until a connection waits or stop is signalled; a failed poll also ends the
        // thread.
        if (::poll(waiting, 2, -1) < 0 || waiting[1].revents)
            return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int index;
        {
            std::lock_guard lock(m_mutex);
            // The connection's slot is added and marked open under the lock before any byte is
            // read, so connections() never returns while it is in progress.
            index = int(m_connections.size());
            m_connections.append(QByteArray());
            m_connectionOpen = true;
        }
        // DropsConnections closes at once, and NeverReads reads nothing until the peer goes;
        // neither ever answers.
        if (m_condition == DropsConnections || m_condition == NeverReads) {
            if (m_condition == NeverReads)
                readOnceGone(fd, index);
            ::close(fd);
            {
                std::lock_guard lock(m_mutex);
                m_connectionOpen = false;
            }
            m_changed.notify_all();
            continue;
        }
        // Only the start of the connection is kept here, to find the status request.
        QByteArray start;
        qsizetype received = 0;
        bool answered = false;
        bool closedByPrinter = false;
        for (;;) {
            pollfd reading[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            if (::poll(reading, 2, -1) < 0 || reading[1].revents)
                break;
            char buffer[65536];
            // Never beyond `closeAfter`: what comes after stays unread.
            const size_t wanted = m_closeAfter >= 0 ? size_t(m_closeAfter - received) : sizeof buffer;
            // For example, with closeAfter 100 and 60 bytes received, at most 40 bytes are read.
            const ssize_t n = ::read(fd, buffer, std::min(wanted, sizeof buffer));
            if (n <= 0)
                break;
            received += n;
            record(index, buffer, n);
            if (!answered) {
                start.append(buffer, n);
                // The request may span reads, so start grows until "~HS" appears, and only the
                // first occurrence is answered.
                if (start.contains("~HS")) {
                    answered = true;
                    // Returns only on stop or a failed send, after which the empty Endless answer
                    // sends nothing more.
                    if (m_condition == Endless)
                        talkEndlessly(fd);
                    const QByteArray answer = hostStatusAnswer(m_condition);
                    if (!answer.isEmpty())
                        ::send(fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
                }
            }
            if (m_closeAfter >= 0 && received >= m_closeAfter) {
                // Reset at once, so that the client's next write fails.
                const linger reset{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                closedByPrinter = true;
                break;
            }
        }
        ::close(fd);
        // The callback runs on the server thread, outside the lock, and only when the printer
        // itself ended the connection.
        if (closedByPrinter && m_closed)
            m_closed();
        {
            std::lock_guard lock(m_mutex);
            m_connectionOpen = false;
        }
        // Waiters are woken only after the connection is marked closed, to match the predicate in
        // connections().
        m_changed.notify_all();
    }
}

void FakeNetworkPrinter::record(int index, const char *bytes, qsizetype size)
{
    std::lock_guard lock(m_mutex);
    m_connections[index].append(bytes, size);
}

void FakeNetworkPrinter::talkEndlessly(int fd)
{
    // Chunks of 4096 bytes, each beginning with 0x02.
    const QByteArray chunk = "\x02" + QByteArray(4095, 'A');
    for (;;) {
        pollfd writing[2] = {{fd, POLLOUT, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(writing, 2, -1) < 0 || writing[1].revents || (writing[0].revents & (POLLERR | POLLHUP)))
            return;
        // EAGAIN only means the send buffer is full, so the loop polls for room again; any other
        // error ends the flood.
        if (::send(fd, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
            return;
    }
}

void FakeNetworkPrinter::readOnceGone(int fd, int index)
{
    // POLLRDHUP waits until the peer shuts down or resets, without reading anything before that.
    pollfd waiting[2] = {{fd, POLLRDHUP, 0}, {m_stop[0], POLLIN, 0}};
    if (::poll(waiting, 2, -1) < 0 || waiting[1].revents)
        return;
    // A reset leaves what had arrived readable before the error.
    char buffer[65536];
    ssize_t n;
    // Drains without blocking until recv returns zero or an error, keeping every byte that
    // arrived.
    while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
        record(index, buffer, n);
}

ClosedLocalPort::ClosedLocalPort() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // No listen follows, so the port stays bound but refuses connections while this object lives.
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

ClosedLocalPort::~ClosedLocalPort()
{
    ::close(m_fd);
}
