// The printer output layer: device files, the text page layout, the CUPS
// spooler and the printer text device, on a private CUPS scheduler.
#include "cupstestdaemon.h"
#include "devicechannel.h"
#include "printertextchannel.h"
#include "spooler.h"
#include "textpagelayout.h"

#include <QFile>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Time-out of devices that are not meant to stall.
constexpr std::chrono::milliseconds Patience = 30s;

// The marker turns a failed read into a visible mismatch in the comparison rather than an empty
// array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything waiting in a pipe or terminal read end opened without blocking.
QByteArray drain(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        // With O_NONBLOCK, -1 means nothing is waiting right now and 0 means no writer; either
        // ends the drain, and later bytes are not waited for.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return bytes;
        bytes.append(buffer, n);
    }
}

// sigpending lists signals raised while blocked, so this is true only when such a SIGPIPE is
// waiting.
bool sigpipePending()
{
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

// Pages as "page:line:x:text" lines, then "pages=N".
QStringList describe(const QList<spool::TextPage> &pages)
{
    QStringList lines;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (const spool::PlacedText &piece : pages.at(p))
            lines << QStringLiteral("%1:%2:%3:%4").arg(p).arg(piece.line).arg(piece.x).arg(piece.text);
    }
    lines << QStringLiteral("pages=%1").arg(pages.size());
    return lines;
}

// What a channel did with a label while its device was read.
struct Delivery
{
    // written and closed are the results of the channel's write() and close().
    bool written = false;
    bool closed = false;
    bool blocked = false;   // still writing after a minute
    QByteArray received;
};

// Writes `text` to an open channel and closes it on a thread of its own, while
// this thread reads the other end `readEnd` (opened without blocking) in pieces
// of 8 KiB, one every `pauseMs`, or not at all for 0. A write still going after
// a minute is let go by reading everything and reported as blocked.
Delivery writeWhileReading(spool::DeviceChannel &channel, const QString &text, int readEnd, int pauseMs)
{
    // The write runs on its own thread, because with a reader that never reads it blocks until the
    // channel's time-out. The captured references stay valid because get() is called before
    // returning.
    auto writing = std::async(std::launch::async, [&] {
        const bool written = channel.write(text);
        return std::make_pair(written, channel.close());
    });
    Delivery delivery;
    const QDeadlineTimer patience(60s);
    char buffer[8192];
    // The loop wakes every pauseMs, or every 20 ms when not reading, until the writer finishes.
    while (writing.wait_for(std::chrono::milliseconds(pauseMs > 0 ? pauseMs : 20)) == std::future_status::timeout) {
        // Once the minute is up, blocked stays true, and reading everything lets a stuck write
        // finish so that the test ends instead of hanging.
        delivery.blocked = delivery.blocked || patience.hasExpired();
        // With pauseMs 0 nothing is read, so the device's buffer fills and the write stalls.
        if (pauseMs > 0 || delivery.blocked) {
            const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
            if (n > 0)
                delivery.received.append(buffer, n);
        }
    }
    std::tie(delivery.written, delivery.closed) = writing.get();
    // Bytes written after the last timed read are collected here.
    delivery.received += drain(readEnd);
    return delivery;
}

// A label of `size` bytes of ASCII text.
QString bigLabel(int size)
{
    // For example, size 30 gives "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD".
    QString text(size, QLatin1Char(' '));
    for (int i = 0; i < size; ++i)
        text[i] = QLatin1Char(char('A' + i % 26));
    return text;
}

} // namespace

class TestSpool : public QObject
{
    Q_OBJECT

private:
    // dir holds pipes and files. cups runs for the whole test case, and each listener is the
    // device of one queue.
    QTemporaryDir dir;
    CupsTestDaemon cups;
    RawJobListener alpha;
    RawJobListener generic1;
    RawJobListener generic2;

    // A leftover of the same name is removed first, so mkfifo does not fail on it; the result is
    // empty when mkfifo fails.
    QString fifo(const QString &name)
    {
        const QString path = dir.filePath(name);
        ::unlink(QFile::encodeName(path).constData());
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase stops every test, since they all need the scheduler and its
        // queues.
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        // Queues are added in an order unlike the one expected later, so printersInTheSystemsOrder
        // shows that the list follows the system, not insertion.
        QVERIFY2(cups.addRawQueue(QStringLiteral("zz_generic_2"), generic2.port()), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue(QStringLiteral("Alpha"), alpha.port()), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue(QStringLiteral("Zebra_GENERIC_1"), generic1.port()), qPrintable(cups.errorString()));
    }

    void devicePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // LPTn maps to /dev/lp(n-1) and COMn to /dev/ttyS(n-1), whatever the case of the name.
        QTest::newRow("LPT1") << "LPT1" << "/dev/lp0";
        QTest::newRow("LPT2 lower case") << "lpt2" << "/dev/lp1";
        QTest::newRow("LPT3") << "LPT3" << "/dev/lp2";
        QTest::newRow("COM1") << "COM1" << "/dev/ttyS0";
        QTest::newRow("COM2") << "Com2" << "/dev/ttyS1";
        QTest::newRow("COM3") << "COM3" << "/dev/ttyS2";
        QTest::newRow("PRN is the first parallel port") << "PRN" << "/dev/lp0";
        QTest::newRow("a path as given") << "/tmp/Etiqueta.zpl" << "/tmp/Etiqueta.zpl";
        QTest::newRow("a relative name as given") << "tsprn" << "tsprn";
        // Only the first three parallel ports are mapped; LPT4 is passed on unchanged.
        QTest::newRow("LPT4 is no device") << "LPT4" << "LPT4";
    }

    void devicePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(spool::devicePath(name), path);
    }

    void fileIsCreatedThenEmptied()
    {
        const QString path = dir.filePath(QStringLiteral("label.zpl"));
        {
            spool::DeviceChannel channel(path, Patience);
            QVERIFY(channel.open());
            QVERIFY(channel.write(QStringLiteral("^XA^FDAção €^FS^XZ\r\n")));
            QVERIFY(channel.close());
        }
        // The expected bytes are the UTF-8 encoding of the label, with its CR LF unchanged.
        QCOMPARE(fileBytes(path), QByteArray("^XA^FDA\xc3\xa7\xc3\xa3o \xe2\x82\xac^FS^XZ\r\n"));
        // Opening the same path again truncates it, so only "B" remains.
        spool::DeviceChannel again(path, Patience);
        QVERIFY(again.open());
        QVERIFY(again.write(QStringLiteral("B")));
        QVERIFY(again.close());
        QCOMPARE(fileBytes(path), QByteArray("B"));
    }

    void namedPipeWithReader()
    {
        const QString path = fifo(QStringLiteral("pipe"));
        QVERIFY(!path.isEmpty());
        // The reader is opened without blocking before the channel, so the channel's open for
        // writing finds a reader.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        spool::DeviceChannel channel(path, Patience);
        QVERIFY(channel.open());
        QVERIFY(channel.write(QStringLiteral("^XA\r\n^XZ\r\n")));
        QVERIFY(channel.close());
        QCOMPARE(drain(reader), QByteArray("^XA\r\n^XZ\r\n"));
        ::close(reader);
    }

    // Opening never waits for a reader that may never come.
    void namedPipeWithoutReaderFailsToOpen()
    {
        const QString path = fifo(QStringLiteral("lonely"));
        QVERIFY(!path.isEmpty());
        spool::DeviceChannel channel(path, Patience);
        // Opening a pipe for writing without blocking fails when it has no reader, and the test
        // expects that failure.
        QVERIFY(!channel.open());
    }

    // A reader that goes away makes the write fail; the process lives on and
    // no SIGPIPE is left pending for it.
    void readerGoneIsAFailedWrite()
    {
        const QString path = fifo(QStringLiteral("gone"));
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        spool::DeviceChannel channel(path, Patience);
        QVERIFY(channel.open());
        ::close(reader);
        QVERIFY(!channel.write(QStringLiteral("^XA^XZ\r\n")));
        // close() still succeeds after the failed write.
        QVERIFY(channel.close());
        QVERIFY(!sigpipePending());
    }

    // A device that takes no byte for the time-out fails the write, and the
    // channel still closes; one that keeps taking bytes, however slowly, gets
    // every byte even when that takes longer than the time-out. The label is
    // bigger than a pipe or terminal holds (64 KiB).
    void stalledDevice_data()
    {
        QTest::addColumn<bool>("terminal");   // else a named pipe
        QTest::addColumn<int>("pauseMs");     // between reads of 8 KiB; 0: the reader never reads
        QTest::addColumn<bool>("written");
        QTest::newRow("pipe whose reader never reads") << false << 0 << false;
        QTest::newRow("terminal whose other end never reads") << true << 0 << false;
        // 40 ms per 8 KiB: 512 KiB takes 64 reads, about 2.6 s, longer than the 1 s time-out, yet
        // the write must succeed because bytes keep moving.
        QTest::newRow("pipe read slowly but steadily") << false << 40 << true;
        QTest::newRow("terminal read slowly but steadily") << true << 40 << true;
    }

    void stalledDevice()
    {
        QFETCH(bool, terminal);
        QFETCH(int, pauseMs);
        QFETCH(bool, written);
        QString path;
        int readEnd;
        if (terminal) {
            // The master end is read without blocking, and its slave's path is the device given to
            // the channel.
            readEnd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
            QVERIFY(readEnd >= 0);
            QVERIFY(grantpt(readEnd) == 0 && unlockpt(readEnd) == 0);
            path = QString::fromLocal8Bit(ptsname(readEnd));
        } else {
            path = fifo(QStringLiteral("stalled"));
            QVERIFY(!path.isEmpty());
            readEnd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(readEnd >= 0);
        }
        // 512 KiB, well past the 64 KiB a pipe or terminal holds, so the write must wait on the
        // reader.
        const QString label = bigLabel(512 * 1024);
        // 1 s time-out, so a stall fails quickly and the slow reader outlasts it.
        spool::DeviceChannel channel(path, 1s);
        QVERIFY(channel.open());
        const Delivery delivery = writeWhileReading(channel, label, readEnd, pauseMs);
        ::close(readEnd);
        // blocked would mean the channel's time-out never ended the write.
        QVERIFY(!delivery.blocked);
        QCOMPARE(delivery.written, written);
        QVERIFY(delivery.closed);
        // Bytes are compared only when the whole label is meant to get through.
        if (written)
            QCOMPARE(delivery.received, label.toLatin1());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("writes");
        // The path has no parent folders; no folders are created for it.
        QTest::newRow("missing folder") << dir.filePath(QStringLiteral("no/such/folder/file")) << false << false;
        // A folder cannot be opened as a device.
        QTest::newRow("a folder") << dir.path() << false << false;
        // /dev/full opens, but every write to it fails with "no space".
        QTest::newRow("full device") << "/dev/full" << true << false;
    }

    void failures()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        spool::DeviceChannel channel(path, Patience);
        QCOMPARE(channel.open(), opens);
        // With a failed open there is nothing to write or close.
        if (!opens)
            return;
        QCOMPARE(channel.write(QStringLiteral("^XA^XZ\r\n")), writes);
        QVERIFY(channel.close());
    }

    // A classic device name opens its device only: a missing port is no file.
    void missingPortCreatesNoFile()
    {
        // On a machine with /dev/lp2 the open could reach real hardware, so the test is skipped.
        if (QFile::exists(QStringLiteral("/dev/lp2")))
            QSKIP("this machine has a third parallel port");
        spool::DeviceChannel channel(QStringLiteral("LPT3"), Patience);
        QVERIFY(!channel.open());
        // The failed open must not have created a file at the device path.
        QVERIFY(!QFile::exists(QStringLiteral("/dev/lp2")));
    }

    // A serial device is switched to raw mode, its speed kept: the bytes reach
    // the other end without line-end translation.
    void terminalGoesRawKeepingItsSpeed()
    {
        // The master end blocks for now; it is switched to non-blocking before draining.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString slave = QString::fromLocal8Bit(ptsname(master));
        // The probe opens the same slave as the channel, so it can set the terminal's modes and
        // read them back.
        const int probe = ::open(QFile::encodeName(slave).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(probe >= 0);
        termios cooked{};
        QVERIFY(tcgetattr(probe, &cooked) == 0);
        // These modes would change the bytes: ONLCR turns "\n" into "\r\n". The 9600 speed is set
        // to check that raw mode keeps it.
        cooked.c_oflag |= OPOST | ONLCR;
        cooked.c_lflag |= ICANON | ECHO;
        cfsetispeed(&cooked, B9600);
        cfsetospeed(&cooked, B9600);
        QVERIFY(tcsetattr(probe, TCSANOW, &cooked) == 0);

        spool::DeviceChannel channel(slave, Patience);
        QVERIFY(channel.open());
        termios now{};
        // Terminal modes belong to the terminal, so the probe sees what the channel's open
        // applied.
        QVERIFY(tcgetattr(probe, &now) == 0);
        QVERIFY(!(now.c_oflag & OPOST));
        QVERIFY(!(now.c_lflag & (ICANON | ECHO)));
        QCOMPARE(cfgetospeed(&now), speed_t(B9600));
        QCOMPARE(cfgetispeed(&now), speed_t(B9600));
        QVERIFY(channel.write(QStringLiteral("^XA\n^XZ\r\n")));
        QVERIFY(channel.close());

        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        QByteArray received;
        // QTRY_VERIFY retries until its time-out; 9 is the length of "^XA\n^XZ\r\n", and with
        // ONLCR still on the other end would see 10 bytes.
        QTRY_VERIFY((received += drain(master)).size() >= 9);
        QCOMPARE(received, QByteArray("^XA\n^XZ\r\n"));
        ::close(probe);
        ::close(master);
    }

    void textPages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pages");
        // Every character is one unit wide; pages are 10 units wide and hold 3 lines.
        QTest::newRow("one line") << "abc" << QStringList{"0:0:0:abc", "pages=1"};
        QTest::newRow("CR LF, LF and CR end lines")
            << "ab\r\ncd\nef\rgh" << QStringList{"0:0:0:ab", "0:1:0:cd", "0:2:0:ef", "1:0:0:gh", "pages=2"};
        QTest::newRow("a long line continues") << "abcdefghijKL" << QStringList{"0:0:0:abcdefghij", "0:1:0:KL", "pages=1"};
        // "c" lands at x 8; the next tab would reach 16, past the width of 10, so "d" starts the
        // next line.
        QTest::newRow("tab to the next multiple of eight") << "ab\tc\td"
                                                           << QStringList{"0:0:0:ab", "0:0:8:c", "0:1:0:d", "pages=1"};
        QTest::newRow("tab past the edge") << "abcdefgh\tX" << QStringList{"0:0:0:abcdefgh", "0:1:0:X", "pages=1"};
        QTest::newRow("form feed") << "a\fb" << QStringList{"0:0:0:a", "1:0:0:b", "pages=2"};
        QTest::newRow("form feed at the end starts a page") << "a\f" << QStringList{"0:0:0:a", "pages=2"};
        QTest::newRow("full page") << "1\n2\n3\n4" << QStringList{"0:0:0:1", "0:1:0:2", "0:2:0:3", "1:0:0:4", "pages=2"};
        QTest::newRow("a full page adds no blank page") << "1\n2\n3\r\n"
                                                        << QStringList{"0:0:0:1", "0:1:0:2", "0:2:0:3", "pages=1"};
        QTest::newRow("blank lines fill pages") << "a\n\n\n\n\nb" << QStringList{"0:0:0:a", "1:2:0:b", "pages=2"};
        // Nine letters plus one emoji are ten characters, which fill the 10-unit line, so the pair
        // is counted once and "x" wraps.
        QTest::newRow("a surrogate pair is one character")
            << QString::fromUtf8("abcdefghi\xf0\x9f\x98\x80x")
            << QStringList{QString::fromUtf8("0:0:0:abcdefghi\xf0\x9f\x98\x80"), "0:1:0:x", "pages=1"};
        // Empty text still gives one page with nothing on it.
        QTest::newRow("empty") << "" << QStringList{"pages=1"};
    }

    void textPages()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pages);
        // 10 units wide, 3 lines per page, tab stops every 8, and every character one unit wide.
        const spool::TextPageGeometry geometry{10, 3, 8, [](QStringView) { return qreal(1); }};
        QCOMPARE(describe(spool::layoutTextPages(text, geometry)), pages);
    }

    void printersInTheSystemsOrder()
    {
        QCOMPARE(spool::installedPrinters(), QStringList({"Alpha", "Zebra_GENERIC_1", "zz_generic_2"}));
        QVERIFY(cups.setDefault(QStringLiteral("Alpha")));
        QCOMPARE(spool::defaultPrinter(), QStringLiteral("Alpha"));
    }

    void selection()
    {
        QVERIFY(cups.setDefault(QStringLiteral("Alpha")));
        // An empty name selects the scheduler's default.
        spool::selectPrinter(QString());
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Alpha"));
        // The match ignores case and takes the first queue in system order, so Zebra_GENERIC_1
        // wins over zz_generic_2.
        QVERIFY(spool::selectPrinterContaining(QStringLiteral("generic")));
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Zebra_GENERIC_1"));
        // A failed search leaves the earlier selection in place.
        QVERIFY(!spool::selectPrinterContaining(QStringLiteral("Nothing")));
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Zebra_GENERIC_1"));
        spool::selectPrinter(QString());
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Alpha"));
    }

    void rawJobBytesArriveUntouched()
    {
        // CR LF, multi-byte UTF-8 and bytes that are not UTF-8, all of which a raw queue must pass
        // unchanged.
        const QByteArray data("^XA^FDA\xc3\xa7\xc3\xa3o\r\n^FS^XZ\x01\xff");
        // The listener keeps jobs from earlier tests, so only the count past this point matters.
        const int before = generic1.jobs().size();
        QVERIFY(spool::sendRawJob(QStringLiteral("Zebra_GENERIC_1"), QStringLiteral("Spooler Document Name"), data));
        QVERIFY(generic1.waitForJobs(before + 1));
        QCOMPARE(generic1.jobs().last(), data);
    }

    // A job the spooler does not take is reported, and nothing reaches a printer.
    void rawJobNotTaken_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("situation");
        QTest::newRow("missing printer") << "NoSuchPrinter" << "";
        QTest::newRow("queue that refuses jobs") << "Zebra_GENERIC_1" << "rejecting";
        QTest::newRow("no spooler to reach") << "Zebra_GENERIC_1" << "no server";
    }

    void rawJobNotTaken()
    {
        QFETCH(QString, printer);
        QFETCH(QString, situation);
        const int before = generic1.jobs().size();
        bool sent;
        if (situation == QLatin1String("no server")) {
            // The dead server lasts only for this block; the later send reaches the scheduler
            // again.
            const CupsServerAway away;
            sent = spool::sendRawJob(printer, QStringLiteral("x"), QByteArray("^XA^XZ"));
        } else if (situation == QLatin1String("rejecting")) {
            QVERIFY2(cups.setAcceptingJobs(printer, false), qPrintable(cups.errorString()));
            sent = spool::sendRawJob(printer, QStringLiteral("x"), QByteArray("^XA^XZ"));
            // Accepting is restored right after the refused send, before the next send to the same
            // queue.
            QVERIFY2(cups.setAcceptingJobs(printer, true), qPrintable(cups.errorString()));
        } else {
            sent = spool::sendRawJob(printer, QStringLiteral("x"), QByteArray("^XA^XZ"));
        }
        QVERIFY(!sent);
        // The queue still takes the next job, which is the next one its printer receives.
        QVERIFY(spool::sendRawJob(QStringLiteral("Zebra_GENERIC_1"), QStringLiteral("x"), QByteArray("next")));
        QVERIFY(generic1.waitForJobs(before + 1));
        // Exactly one new job, so the refused send delivered nothing.
        QCOMPARE(generic1.jobs().size(), before + 1);
        QCOMPARE(generic1.jobs().last(), QByteArray("next"));
    }

    // The text device prints through the printer's driver: the queue receives
    // the pages the driver makes (a PDF here), with the text on them.
    void textDevicePrintsPages()
    {
        const int before = alpha.jobs().size();
        spool::PrinterTextChannel channel(QStringLiteral("Alpha"), QStringLiteral("Etiqueta"));
        QVERIFY(channel.open());
        // The line ends, the tab and the form feed give two pages of text.
        QVERIFY(channel.write(QString::fromUtf8("^XA linha 1\r\ncampo\tvalor\fPágina 2\r\n")));
        QVERIFY(channel.close());
        QVERIFY(alpha.waitForJobs(before + 1));
        const QByteArray pdf = alpha.jobs().last();
        QVERIFY(pdf.startsWith("%PDF-"));
        const QString text = pdfText(pdf);
        // pdftotext ends each page with a form feed, which leaves an empty piece at the end;
        // SkipEmptyParts drops it.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages.at(0).contains(QStringLiteral("^XA linha 1")), qPrintable(text));
        // In the layout the tab becomes spaces, hence \s+.
        QVERIFY2(pages.at(0).contains(QRegularExpression(QStringLiteral("campo\\s+valor"))), qPrintable(text));
        QVERIFY2(pages.at(1).contains(QString::fromUtf8("Página 2")), qPrintable(text));
    }

    void textDeviceNeedsAPrinter_data()
    {
        QTest::addColumn<QString>("printer");
        // An empty name must fail even though earlier tests have set a default queue.
        QTest::newRow("none") << QString();
        QTest::newRow("unknown") << "NoSuchPrinter";
    }

    void textDeviceNeedsAPrinter()
    {
        QFETCH(QString, printer);
        spool::PrinterTextChannel channel(printer, QStringLiteral("Etiqueta"));
        QVERIFY(!channel.open());
    }
};

QTEST_MAIN(TestSpool)
#include "tst_spool.moc"
