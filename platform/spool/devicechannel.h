#pragma once

#include "textchannel.h"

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
class DeviceChannel : public TextChannel
{
public:
    explicit DeviceChannel(const QString &deviceName);
    ~DeviceChannel() override;   // closes a channel left open
    DeviceChannel(const DeviceChannel &) = delete;
    DeviceChannel &operator=(const DeviceChannel &) = delete;

    bool open() override;
    // Writes every byte; a reader that went away is a failed write, not a
    // signal that ends the process.
    bool write(const QString &text) override;
    bool close() override;

private:
    QString m_path;
    bool m_mayCreate;
    int m_fd = -1;
};

} // namespace spool
