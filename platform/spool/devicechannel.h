#pragma once

#include "textchannel.h"

#include <chrono>

namespace spool {

// The path a device name stands for. The classic names are mapped, ignoring
// letter case, to Linux device files:
//   LPT1, LPT2, LPT3  /dev/lp0, /dev/lp1, /dev/lp2   (parallel ports)
//   COM1, COM2, COM3  /dev/ttyS0, /dev/ttyS1, /dev/ttyS2   (serial ports)
//   PRN               /dev/lp0   (the first parallel port, as LPT1)
// Any other name is a path, used as given: a USB printer is reached by naming
// its device (for example /dev/usb/lp0), a file or named pipe by its path.
QString devicePath(const QString &deviceName);

// A device file, named pipe or plain file written as UTF-8 text, reached by a
// device name (see devicePath()).
//
// A name used as a path creates a missing file and empties an existing one; a
// classic device name only opens its device, so a port that is not there fails
// to open instead of leaving a file in /dev. Opening never waits: a named pipe
// that nobody reads fails to open instead of blocking, and a serial port does
// not wait for its carrier. A serial device (a terminal) is switched to raw
// mode so that the bytes reach the printer unchanged; its speed and other line
// settings stay as they are.
//
// Nothing waits on a stalled device for longer than `stallTimeout`: a device
// that takes no byte for that long (a pipe whose reader stopped reading, a
// serial line held back by flow control) fails the write, and a terminal whose
// output does not drain within it has that output dropped on closing. A slow
// device that keeps taking bytes is waited for as long as it does.
class DeviceChannel : public TextChannel
{
public:
    DeviceChannel(const QString &deviceName, std::chrono::milliseconds stallTimeout);
    ~DeviceChannel() override;   // closes a channel left open
    DeviceChannel(const DeviceChannel &) = delete;
    DeviceChannel &operator=(const DeviceChannel &) = delete;

    bool open() override;
    // Writes every byte; a reader that went away is a failed write, not a
    // signal that ends the process.
    bool write(const QString &text) override;
    // False also when a terminal's output had to be dropped after a
    // successful write (output dropped after a failed write adds no failure).
    bool close() override;

private:
    QString m_path;
    bool m_mayCreate;
    std::chrono::milliseconds m_stallTimeout;
    int m_fd = -1;
    bool m_terminal = false;
    bool m_writeFailed = false;
};

} // namespace spool
