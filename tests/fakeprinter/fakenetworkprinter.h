#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A label printer on 127.0.0.1 for the tests: takes connections one after the
// other, records the bytes of each and answers a host status request ("~HS")
// with the three strings a printer sends, reporting `condition`.
class FakeNetworkPrinter
{
public:
    enum Condition {
        Ready, PaperOut, Paused, BufferFull, HeadOpen, RibbonOut,
        Silent,             // never answers the status request
        Garbled,            // answers three framed strings that are no status
        Endless,            // answers a string that never ends, for as long as the client stays
        NeverReads,         // takes connections and reads nothing until the client has gone;
                            // its receive buffer is small, so that it fills soon
        DropsConnections,   // closes each connection as soon as it is made
    };

    // `closeAfter` bytes received on a connection (status request included)
    // reset that connection from the printer's side, whatever else came in
    // left unread (its receive buffer is small); -1 never does.
    explicit FakeNetworkPrinter(Condition condition = Ready, qsizetype closeAfter = -1);
    ~FakeNetworkPrinter();
    FakeNetworkPrinter(const FakeNetworkPrinter &) = delete;
    FakeNetworkPrinter &operator=(const FakeNetworkPrinter &) = delete;

    quint16 port() const { return m_port; }
    QString portName() const;

    // Called on the printer's thread once it has ended a connection itself.
    void onClosedByPrinter(std::function<void()> callback) { m_closed = std::move(callback); }

    // The bytes of each connection, in order, once `atLeast` connections were
    // taken and the client has closed them all (waits a bounded while for that).
    QList<QByteArray> connections(int atLeast = 1);

    // The answer to "~HS" reporting `condition` (empty for Silent and the
    // conditions that are no status).
    static QByteArray hostStatusAnswer(Condition condition);

private:
    void serve();
    // Keeps answering "~HS" with a string that never ends until the client goes or the printer stops.
    void talkEndlessly(int fd);
    // Waits without reading until the client has gone (or the printer stops), then reads what it left.
    void readOnceGone(int fd, int index);
    void record(int index, const char *bytes, qsizetype size);

    Condition m_condition;
    qsizetype m_closeAfter;
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    quint16 m_port = 0;
    std::function<void()> m_closed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<QByteArray> m_connections;
    bool m_connectionOpen = false;
    std::thread m_thread;
};

// A port on 127.0.0.1 where nothing listens: bound but not listening, so that
// a connection to it is refused while the object lives.
class ClosedLocalPort
{
public:
    ClosedLocalPort();
    ~ClosedLocalPort();
    ClosedLocalPort(const ClosedLocalPort &) = delete;
    ClosedLocalPort &operator=(const ClosedLocalPort &) = delete;

    quint16 port() const { return m_port; }

private:
    int m_fd;
    quint16 m_port = 0;
};
