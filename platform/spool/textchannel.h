#pragma once

#include <QString>

namespace spool {

// A place text is printed to, used in three steps: open, write, close. Each
// step reports whether it worked, so that the caller can tell which one failed.
// close() is to be called after a successful open() even when write() failed.
class TextChannel
{
public:
    virtual ~TextChannel() = default;
    virtual bool open() = 0;
    virtual bool write(const QString &text) = 0;
    virtual bool close() = 0;
};

} // namespace spool
