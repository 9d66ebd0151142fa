#pragma once

#include <QString>

#include <memory>

namespace oracle {

// Keeps watch over a database file that SQLite has open in this process: that
// the file at its path is still the one opened, and that the process still
// holds its locks on the file and on its write-ahead log index (FILE-shm).
//
// SQLite's locks are POSIX record locks: they belong to the process and go
// away when any descriptor of the file is closed, also one that other code
// opened just to read the file. Another process then takes the file for
// unused, folds the log into it and deletes the log this process still
// writes to. The loss cannot be undone; it is noticed before a write.
//
// Beside SQLite's locks the process holds a lock of its own on one byte of
// each file that no other process locks (one byte per process id); it goes
// with SQLite's. A probe tests it through an open-file-description lock,
// which conflicts with the process's own record locks. The kernel tells
// (inotify) when one of the files is closed, removed, renamed or linked
// anew; only then is a probe needed, so a check without news costs one
// non-blocking read.
class FileGuard
{
public:
    // Call once SQLite has opened `file` and, unless it is read without its
    // index, its FILE-shm on a connection of this process. The sessions of
    // the process on one file share what is watched, and a loss is theirs
    // together: SQLite shares the locks among them. Throws Failure.
    explicit FileGuard(const QString &file);
    ~FileGuard();
    FileGuard(const FileGuard &) = delete;
    FileGuard &operator=(const FileGuard &) = delete;

    // Why writing to the file is unsafe: the file at the path was removed or
    // replaced, or the locks were lost; empty while it is safe. A loss stays
    // until every session of the process on the file has been closed.
    QString problem() const;
    // Throws OracleError ORA-03113 when problem() tells one.
    void check() const;

    struct Watched;

private:
    std::shared_ptr<Watched> m_watched;
};

} // namespace oracle
