#include "fileguard.h"

#include "errormapping.h"
#include "failure.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oracle {

struct FileGuard::Watched
{
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;
    // Kept open while a session of the process has the file: closing either
    // would drop the process's locks. Each holds the process's canary byte.
    int databaseFd = -1;
    int indexFd = -1;   // -1 when the file is read without its index
    QList<int> watches; // inotify watch descriptors of the file, its log and index
    bool unwatched = false;     // the kernel does not report on it: probe at every check
    quint64 news = 0;           // reports received from the kernel
    quint64 probedAt = ~quint64(0); // `news` when a probe last found all well
    QString lost;               // why writing is unsafe; set once, it stays

    ~Watched();
};

namespace {

// One byte per process, far beyond the bytes SQLite locks in either file
// (from 1 GiB in the database, from byte 120 in the index).
off_t canaryByte()
{
    return (off_t(1) << 46) + off_t(getpid());
}

flock canaryRange(short type)
{
    flock range{};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = canaryByte();
    range.l_len = 1;
    return range;
}

// True while the process holds its record lock on the canary byte.
bool holdsCanary(int fd)
{
    flock probe = canaryRange(F_WRLCK);
    if (fcntl(fd, F_OFD_GETLK, &probe) != 0)
        return false;
    return probe.l_type != F_UNLCK && probe.l_pid == getpid();
}

struct Registry
{
    QMutex mutex;
    int inotifyFd = -1;
    bool inotifyTried = false;
    QHash<QPair<quint64, quint64>, std::weak_ptr<FileGuard::Watched>> byFile;
    QHash<int, FileGuard::Watched *> byWatch;
};

// Lives as long as the process: sessions may close while it ends.
Registry &registry()
{
    static auto *instance = new Registry;
    return *instance;
}

// Reads what the kernel reported since the last check (called locked).
void readNews(Registry &r)
{
    if (r.inotifyFd < 0)
        return;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = read(r.inotifyFd, buffer, sizeof buffer);
        if (size <= 0)
            return;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW) {
                for (FileGuard::Watched *watched : std::as_const(r.byWatch))
                    ++watched->news;
            } else if (FileGuard::Watched *watched = r.byWatch.value(event->wd)) {
                ++watched->news;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

// Why writing to the file is unsafe now; empty when it is safe.
QString probe(const FileGuard::Watched &watched)
{
    struct stat now;
    if (stat(watched.path.constData(), &now) != 0 || now.st_dev != watched.device || now.st_ino != watched.inode)
        return QStringLiteral("the database file %1 was removed or replaced").arg(QFile::decodeName(watched.path));
    if (!holdsCanary(watched.databaseFd) || (watched.indexFd >= 0 && !holdsCanary(watched.indexFd))) {
        return QStringLiteral("this program lost its locks on the database file %1 (a descriptor of it was "
                              "closed); its writes would be lost to other sessions. Close and connect again")
            .arg(QFile::decodeName(watched.path));
    }
    return {};
}

int openHolding(const QByteArray &path)
{
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    flock canary = canaryRange(F_RDLCK);
    if (fcntl(fd, F_SETLK, &canary) != 0) {
        // Closing drops no lock of SQLite's here: the caller gives up the
        // file, and SQLite's locks on it were never safe without the canary.
        close(fd);
        return -1;
    }
    return fd;
}

[[noreturn]] void cannotWatch(const QByteArray &path)
{
    throw core::Failure(QStringLiteral("Cannot open database file %1: %2")
                      .arg(QFile::decodeName(path), QString::fromLocal8Bit(strerror(errno))));
}

} // namespace

FileGuard::Watched::~Watched()
{
    Registry &r = registry();
    r.byFile.remove(QPair<quint64, quint64>(quint64(device), quint64(inode)));
    for (int watch : std::as_const(watches)) {
        r.byWatch.remove(watch);
        inotify_rm_watch(r.inotifyFd, watch);
    }
    // Every session of the process on the file is closed: no lock is left to drop.
    for (int fd : {databaseFd, indexFd}) {
        if (fd >= 0)
            close(fd);
    }
}

FileGuard::FileGuard(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat opened;
    if (stat(path.constData(), &opened) != 0)
        cannotWatch(path);
    const QPair<quint64, quint64> key(quint64(opened.st_dev), quint64(opened.st_ino));

    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    readNews(r);
    if ((m_watched = r.byFile.value(key).lock()))
        return;

    auto watched = std::make_shared<Watched>();
    watched->path = path;
    watched->device = opened.st_dev;
    watched->inode = opened.st_ino;
    watched->databaseFd = openHolding(path);
    if (watched->databaseFd < 0)
        cannotWatch(path);
    const QByteArray index = path + "-shm";
    if (access(index.constData(), F_OK) == 0) {
        watched->indexFd = openHolding(index);
        if (watched->indexFd < 0)
            cannotWatch(index);
    }

    if (!r.inotifyTried) {
        r.inotifyTried = true;
        r.inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    for (const QByteArray &name : {path, path + "-wal", index}) {
        if (access(name.constData(), F_OK) != 0)
            continue;
        const int watch = r.inotifyFd < 0 ? -1
                                          : inotify_add_watch(r.inotifyFd, name.constData(),
                                                              IN_CLOSE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
        if (watch < 0) {
            watched->unwatched = true;
            continue;
        }
        watched->watches << watch;
        r.byWatch.insert(watch, watched.get());
    }
    r.byFile.insert(key, watched);
    m_watched = std::move(watched);
}

FileGuard::~FileGuard()
{
    QMutexLocker locker(&registry().mutex);
    m_watched.reset();
}

QString FileGuard::problem() const
{
    Registry &r = registry();
    QMutexLocker locker(&r.mutex);
    readNews(r);
    Watched &watched = *m_watched;
    if (watched.lost.isEmpty() && (watched.unwatched || watched.news != watched.probedAt)) {
        watched.lost = probe(watched);
        watched.probedAt = watched.news;
    }
    return watched.lost;
}

void FileGuard::check() const
{
    const QString lost = problem();
    if (!lost.isEmpty())
        throw connectionLost(lost);
}

} // namespace oracle
