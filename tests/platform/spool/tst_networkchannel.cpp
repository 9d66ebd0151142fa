// Network label printers: port names, the host status answer and the raw
// connection to a printer, against a fake printer on 127.0.0.1.
#include "fakenetworkprinter.h"
#include "networkchannel.h"

#include <QtTest>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;

// Time-out of printers that are meant to answer.
constexpr std::chrono::milliseconds Patience = 30s;

using Condition = FakeNetworkPrinter::Condition;

spool::NetworkAddress localPrinter(const FakeNetworkPrinter &printer)
{
    return spool::NetworkAddress{QStringLiteral("127.0.0.1"), printer.port()};
}

} // namespace

class TestNetworkChannel : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("portName");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("default port") << "tcp://printer.local" << true << "printer.local" << 9100;
        QTest::newRow("port given") << "tcp://10.0.0.7:6101" << true << "10.0.0.7" << 6101;
        QTest::newRow("scheme in capitals") << "TCP://10.0.0.7" << true << "10.0.0.7" << 9100;
        QTest::newRow("IPv6") << "tcp://[::1]:9100" << true << "::1" << 9100;
        QTest::newRow("device name") << "LPT1" << false << "" << 0;
        QTest::newRow("file path") << "/tmp/tcp:/x" << false << "" << 0;
        QTest::newRow("no host") << "tcp://:9100" << false << "" << 0;
        QTest::newRow("port not a number") << "tcp://host:abc" << false << "" << 0;
        QTest::newRow("port zero") << "tcp://host:0" << false << "" << 0;
        QTest::newRow("port too big") << "tcp://host:70000" << false << "" << 0;
        QTest::newRow("path after the address") << "tcp://host:9100/queue" << false << "" << 0;
    }

    void addresses()
    {
        QFETCH(QString, portName);
        QFETCH(bool, valid);
        const auto address = spool::networkAddress(portName);
        QCOMPARE(address.has_value(), valid);
        if (valid) {
            QFETCH(QString, host);
            QFETCH(int, port);
            QCOMPARE(address->host, host);
            QCOMPARE(int(address->port), port);
        }
    }

    void malformedStatusAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two strings") << QByteArray("\x02" "030,0,0,1218,000,0,0,0,000,0,0,0\x03\r\n"
                                                   "\x02" "001,0,0,0,1,2,6,0,00000000,1,000\x03\r\n");
        QTest::newRow("short first string") << QByteArray("\x02" "030,1,0\x03\r\n"
                                                          "\x02" "001,0,0,0,1,2,6,0,00000000,1,000\x03\r\n"
                                                          "\x02" "1234,0\x03\r\n");
        QTest::newRow("no framing") << QByteArray("030,0,0,1218,000,0,0,0,000,0,0,0\r\n");
    }

    void malformedStatusAnswers()
    {
        QFETCH(QByteArray, answer);
        QVERIFY(!spool::parseHostStatus(answer));
    }

    // Each condition as the printer reports it, read back from its answer.
    void statusFromThePrinter_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QList<bool>>("flags");   // paper out, paused, buffer full, head open, ribbon out
        QTest::newRow("ready") << int(Condition::Ready) << QList<bool>{false, false, false, false, false};
        QTest::newRow("paper out") << int(Condition::PaperOut) << QList<bool>{true, false, false, false, false};
        QTest::newRow("paused") << int(Condition::Paused) << QList<bool>{false, true, false, false, false};
        QTest::newRow("buffer full") << int(Condition::BufferFull) << QList<bool>{false, false, true, false, false};
        QTest::newRow("head open") << int(Condition::HeadOpen) << QList<bool>{false, false, false, true, false};
        QTest::newRow("ribbon out") << int(Condition::RibbonOut) << QList<bool>{false, false, false, false, true};
    }

    void statusFromThePrinter()
    {
        QFETCH(int, condition);
        QFETCH(QList<bool>, flags);
        FakeNetworkPrinter printer{Condition(condition)};
        spool::NetworkChannel channel(localPrinter(printer), Patience);
        QVERIFY(channel.open());
        const spool::HostStatusReply reply = channel.hostStatus();
        QVERIFY(channel.close());
        QCOMPARE(reply.kind, spool::HostStatusReply::Status);
        const spool::PrinterStatus &status = reply.status;
        QCOMPARE((QList<bool>{status.paperOut, status.paused, status.bufferFull, status.headOpen, status.ribbonOut}),
                 flags);
        QCOMPARE(status.ready(), condition == Condition::Ready);
        QCOMPARE(printer.connections(), QList<QByteArray>{"~HS"});
    }

    // Labels go over one connection, their UTF-8 bytes and nothing else.
    void exactBytesOverOneConnection()
    {
        FakeNetworkPrinter printer;
        spool::NetworkChannel channel(localPrinter(printer), Patience);
        QVERIFY(channel.open());
        QCOMPARE(channel.hostStatus().kind, spool::HostStatusReply::Status);
        QVERIFY(channel.write(QStringLiteral("^XA^FDAção ±^FS^XZ")));
        QVERIFY(channel.write(QStringLiteral("^XA^FD2^FS^XZ\n")));
        QVERIFY(channel.close());
        QCOMPARE(printer.connections(), QList<QByteArray>{QByteArray("~HS^XA^FDA\xC3\xA7\xC3\xA3o \xC2\xB1^FS^XZ^XA^FD2^FS^XZ\n")});
    }

    // Many printers do not answer a status request: no status, and the
    // connection still takes labels, each taken once written and waited for.
    void silentPrinter()
    {
        FakeNetworkPrinter printer(Condition::Silent);
        spool::NetworkChannel channel(localPrinter(printer), 200ms);
        QVERIFY(channel.open());
        QCOMPARE(channel.hostStatus().kind, spool::HostStatusReply::NoAnswer);
        QVERIFY(channel.write(QStringLiteral("^XA^XZ")));
        QVERIFY(channel.waitUntilTaken());
        QCOMPARE(channel.taken(), qint64(9));
        QCOMPARE(channel.written(), qint64(9));
        QVERIFY(channel.close());
        QCOMPARE(printer.connections(), QList<QByteArray>{"~HS^XA^XZ"});
    }

    // What comes back that is not a status, however long it goes on, is
    // told apart from silence and from a printer that went away; the answer
    // is read for the time-out and a bounded length at most.
    void statusAnswersThatAreNone_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("kind");
        QTest::newRow("garbled") << int(Condition::Garbled) << int(spool::HostStatusReply::Garbled);
        QTest::newRow("never ends") << int(Condition::Endless) << int(spool::HostStatusReply::Garbled);
        QTest::newRow("silent") << int(Condition::Silent) << int(spool::HostStatusReply::NoAnswer);
        QTest::newRow("never reads") << int(Condition::NeverReads) << int(spool::HostStatusReply::NoAnswer);
        QTest::newRow("drops the connection") << int(Condition::DropsConnections)
                                              << int(spool::HostStatusReply::Closed);
    }

    void statusAnswersThatAreNone()
    {
        QFETCH(int, condition);
        QFETCH(int, kind);
        FakeNetworkPrinter printer{Condition(condition)};
        spool::NetworkChannel channel(localPrinter(printer), 300ms);
        QVERIFY(channel.open());
        QCOMPARE(int(channel.hostStatus().kind), kind);
        channel.close();
    }

    // A printer that reads nothing takes no more than its side's buffer: the
    // wait for the rest gives up, and what was taken is less than written.
    void printerThatNeverReads()
    {
        FakeNetworkPrinter printer(Condition::NeverReads);
        spool::NetworkChannel channel(localPrinter(printer), 300ms);
        QVERIFY(channel.open());
        const QString label = QStringLiteral("^XA^FD") + QString(1000, QLatin1Char('x')) + QStringLiteral("^FS^XZ");
        bool written = true;
        for (int i = 0; i < 200 && written; ++i)
            written = channel.write(label);
        QVERIFY(!channel.waitUntilTaken());
        const qint64 taken = channel.taken();
        QVERIFY2(taken < channel.written(), qPrintable(QStringLiteral("%1 of %2").arg(taken).arg(channel.written())));
        QVERIFY(!channel.close());
        // Dropped with the connection: the printer ends up with what it had taken, nothing more.
        QCOMPARE(qint64(printer.connections().value(0).size()), taken);
    }

    // The printer ends the connection after the first label: that label is
    // there, and a later write fails.
    void printerClosesMidRun()
    {
        const QByteArray first = "^XA^FD1^FS^XZ";
        FakeNetworkPrinter printer(Condition::Ready, first.size());
        std::promise<void> closed;
        printer.onClosedByPrinter([&] { closed.set_value(); });
        spool::NetworkChannel channel(localPrinter(printer), Patience);
        QVERIFY(channel.open());
        QVERIFY(channel.write(QString::fromUtf8(first)));
        QCOMPARE(closed.get_future().wait_for(Patience), std::future_status::ready);
        bool failed = false;
        for (int i = 0; i < 100 && !failed; ++i)
            failed = !channel.write(QStringLiteral("^XA^FD2^FS^XZ"));
        QVERIFY(failed);
        channel.close();
        QCOMPARE(printer.connections(), QList<QByteArray>{first});
    }

    void printerNotThere()
    {
        const ClosedLocalPort closed;
        spool::NetworkChannel channel(spool::NetworkAddress{QStringLiteral("127.0.0.1"), closed.port()}, Patience);
        QVERIFY(!channel.open());
    }
};

QTEST_MAIN(TestNetworkChannel)
#include "tst_networkchannel.moc"
