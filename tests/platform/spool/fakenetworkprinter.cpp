/*
 * Plays a network label printer on a loopback TCP port for tests, served by one background thread.
 * The constructor binds a listener on a free port and starts serve(), which takes one connection
 * at a time. serve() records every received byte in m_connections under m_mutex, answers the first
 * "~HS" with a status built from the configured condition, and can reset the connection after a
 * byte count. connections() waits on m_changed until enough connections are recorded and none is
 * open. The destructor wakes the thread through a pipe and joins it. ClosedLocalPort holds a bound
 * socket that never listens.
 */
#include "fakenetworkprinter.h"

#include <chrono>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A negative closeAfter never closes from the printer's side; otherwise the connection is reset
// once that many bytes have arrived.
FakeNetworkPrinter::FakeNetworkPrinter(Condition condition, qsizetype closeAfter)
    : m_condition(condition), m_closeAfter(closeAfter)
{
    // The address is zeroed, so its port is 0 and bind() picks a free one, which getsockname()
    // reads back. If any step fails, m_port keeps its initial value.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(m_listener, 8) == 0
        && ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    // The thread needs the stop pipe, because it polls the pipe's read end; if the pipe cannot be
    // made, no thread starts.
    if (::pipe2(m_stop, O_CLOEXEC) == 0)
        m_thread = std::thread([this] { serve(); });
}

FakeNetworkPrinter::~FakeNetworkPrinter()
{
    // One byte on the pipe ends both poll loops in serve(), whether the thread is waiting for a
    // connection or inside one.
    if (m_thread.joinable()) {
        ::write(m_stop[1], "x", 1);
        m_thread.join();
    }
    // The descriptors are closed only after join(), so the thread never polls a closed descriptor;
    // negative ones are skipped.
    for (const int fd : {m_listener, m_stop[0], m_stop[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString FakeNetworkPrinter::portName() const
{
    return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port);
}

// Waits up to 30 s for at least atLeast connections with none still open. On time-out it returns
// whatever was recorded, so callers compare the list itself.
QList<QByteArray> FakeNetworkPrinter::connections(int atLeast)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(30),
                       [&] { return m_connections.size() >= atLeast && !m_connectionOpen; });
    return m_connections;
}

QByteArray FakeNetworkPrinter::hostStatusAnswer(Condition condition)
{
    if (condition == Silent)
        return QByteArray();
    // f yields "1" only in the field of the configured condition and "0" elsewhere, so at most one
    // flag is set. The answer is three strings, each framed by \x02 and \x03 and ended by CR LF.
    const auto f = [condition](Condition c) { return condition == c ? "1" : "0"; };
    return QByteArray("\x02") + "030," + f(PaperOut) + "," + f(Paused) + ",1218,000," + f(BufferFull)
           + ",0,0,000,0,0,0\x03\r\n" + "\x02" + "001,0," + f(HeadOpen) + "," + f(RibbonOut)
           + ",1,2,6,0,00000000,1,000\x03\r\n" + "\x02" + "1234,0\x03\r\n";
}

void FakeNetworkPrinter::serve()
{
    for (;;) {
        // No time-out: the thread waits for a connection or the stop byte, and the stop byte wins
        // when both are set.
        pollfd waiting[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0 || waiting[1].revents)
            return;
        // A failed accept goes back to waiting.
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int index;
        {
            std::lock_guard lock(m_mutex);
            // The entry is added and m_connectionOpen set before any byte is read, so
            // connections() already counts this connection and waits for it to close.
            index = int(m_connections.size());
            m_connections.append(QByteArray());
            m_connectionOpen = true;
        }
        // Only the start of the connection is kept here, to find the status request.
        QByteArray start;
        // received counts every byte of this connection, for the closeAfter check.
        qsizetype received = 0;
        bool answered = false;
        bool closedByPrinter = false;
        for (;;) {
            pollfd reading[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            if (::poll(reading, 2, -1) < 0 || reading[1].revents)
                break;
            char buffer[65536];
            // 0 means the client closed its side and a negative value is an error; either one ends
            // the connection.
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received += n;
            {
                std::lock_guard lock(m_mutex);
                m_connections[index].append(buffer, n);
            }
            if (!answered) {
                start.append(buffer, n);
                // "~HS" may arrive split across reads, so it is searched for in the bytes gathered
                // so far. answered limits the reply to one per connection.
                if (start.contains("~HS")) {
                    answered = true;
                    const QByteArray answer = hostStatusAnswer(m_condition);
                    if (!answer.isEmpty())
                        ::send(fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
                }
            }
            // For example, closeAfter 13 with a first label of 13 bytes: after that read received
            // is 13 and the connection is reset.
            if (m_closeAfter >= 0 && received >= m_closeAfter) {
                // Reset at once, so that the client's next write fails.
                const linger reset{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                closedByPrinter = true;
                break;
            }
        }
        ::close(fd);
        // The callback runs on the printer's thread, after close(), so the client side can already
        // see the reset.
        if (closedByPrinter && m_closed)
            m_closed();
        {
            // Cleared and notified only after the close, so that a waiting connections() returns
            // only once this connection is over.
            std::lock_guard lock(m_mutex);
            m_connectionOpen = false;
        }
        m_changed.notify_all();
    }
}

// The socket is bound to a free loopback port but never listens. The port stays taken for the
// object's life, and a connection to it is refused.
ClosedLocalPort::ClosedLocalPort() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

ClosedLocalPort::~ClosedLocalPort()
{
    ::close(m_fd);
}
