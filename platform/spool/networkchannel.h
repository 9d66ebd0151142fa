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

// A network printer written as UTF-8, the text's bytes and nothing else. One
// connection from open() to close(), so that a run of labels goes over one.
// Connecting, each write that makes no progress and the wait for a status
// answer give up after `timeout`. A printer that closes the connection is a
// failed write, not a signal that ends the process.
class NetworkChannel : public TextChannel
{
public:
    NetworkChannel(const NetworkAddress &address, std::chrono::milliseconds timeout);
    ~NetworkChannel() override;   // closes a channel left open
    NetworkChannel(const NetworkChannel &) = delete;
    NetworkChannel &operator=(const NetworkChannel &) = delete;

    bool open() override;
    bool write(const QString &text) override;
    bool close() override;

    // Asks an open channel's printer for its host status; none when the
    // printer does not answer in time or answers something else.
    std::optional<PrinterStatus> hostStatus();

private:
    bool writeBytes(const QByteArray &bytes);

    NetworkAddress m_address;
    std::chrono::milliseconds m_timeout;
    int m_fd = -1;
};

} // namespace spool
