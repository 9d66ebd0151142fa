#pragma once

#include "textchannel.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace spool {

// A printer on the network taking raw data on a TCP port, named
// "tcp://HOST[:PORT]" (port 9100 when left out).
struct NetworkAddress
{
    QString host;
    quint16 port = 9100;
};

// The address a port name stands for; none when the name is not of that form
// (another scheme, no host, a port that is not a number from 1 to 65535).
std::optional<NetworkAddress> networkAddress(const QString &portName);

// The conditions of a label printer's host status (the answer to "~HS") that
// keep it from printing.
struct PrinterStatus
{
    bool paperOut = false;
    bool paused = false;
    bool bufferFull = false;
    bool headOpen = false;
    bool ribbonOut = false;

    bool ready() const { return !paperOut && !paused && !bufferFull && !headOpen && !ribbonOut; }
};

// Reads the three strings of a host status answer, each framed by STX and
// ETX CR LF: the first "aaa,b,c,dddd,eee,f,..." (b paper out, c paused, f
// receive buffer full), the second "mmm,n,o,p,..." (o head up, p ribbon out),
// the third "xxxx,y". None when the answer is not of that form.
std::optional<PrinterStatus> parseHostStatus(const QByteArray &answer);

// What a printer answered when asked for its host status.
struct HostStatusReply
{
    enum Kind {
        Status,     // a host status, in `status`
        NoAnswer,   // nothing came back in time
        Garbled,    // something came back that is not a host status (or never ended)
        Closed,     // the printer ended or reset the connection
    };
    Kind kind = NoAnswer;
    PrinterStatus status;
};

// A network printer written as UTF-8, the text's bytes and nothing else. One
// connection from open() to close(), so that a run of labels goes over one.
// Connecting, each write that makes no progress, the wait for a status answer
// and the wait for the printer to take what was written give up after
// `timeout`. A printer that closes the connection is a failed write, not a
// signal that ends the process.
//
// A write succeeds once the bytes are in this side's socket; taken() tells how
// many of them the printer's side has acknowledged (TCP acknowledgements: the
// printer's network stack has them, which is as far as the network can tell).
class NetworkChannel : public TextChannel
{
public:
    NetworkChannel(const NetworkAddress &address, std::chrono::milliseconds timeout);
    ~NetworkChannel() override;   // aborts a channel left open
    NetworkChannel(const NetworkChannel &) = delete;
    NetworkChannel &operator=(const NetworkChannel &) = delete;

    bool open() override;
    bool write(const QString &text) override;
    // Waits for the printer to take everything written, then ends the
    // connection; false when it did not (what it did not take is dropped).
    bool close() override;
    // Ends the connection at once, dropping what the printer has not taken,
    // so that none of it reaches the printer later.
    void abort();

    // Bytes written since open(), the status request included.
    qint64 written() const { return m_written; }
    // Bytes of those the printer's side has acknowledged.
    qint64 taken();
    // Waits until the printer has taken everything written; false when it
    // takes nothing more for the time-out or the connection ended first.
    bool waitUntilTaken();

    // Asks an open channel's printer for its host status. The answer is read
    // for the time-out at most, and no more of it than a status needs.
    HostStatusReply hostStatus();

private:
    bool writeBytes(const QByteArray &bytes);
    bool connectionAlive() const;

    NetworkAddress m_address;
    std::chrono::milliseconds m_timeout;
    int m_fd = -1;
    qint64 m_written = 0;
    qint64 m_taken = 0;
    quint64 m_ackedAtOpen = 0;   // the kernel counts the connection's SYN as acknowledged
};

} // namespace spool
