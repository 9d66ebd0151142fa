// korva-host print and fill: the label engine driven from the command line on
// a demo database, with the bytes that reach a file, a pipe and the raw and
// text queues of a private CUPS scheduler.
#include "cupstestdaemon.h"
#include "fakenetworkprinter.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <fcntl.h>
#include "korvahostprocess.h"

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

// Drives the korva-host executable as a separate process against a demo database made once in
// initTestCase. Printed bytes are checked where they land: a file, a named pipe, a fake network
// printer, or the raw and text queues of a private CUPS scheduler. Each queue feeds one of the two
// RawJobListener members. Most tests read settings from the shared module.ini, and some write the
// [printers] group into it and remove it again.
class TestKorvaHostPrint : public QObject
{
    Q_OBJECT

private:
    // Holds module.ini, demo.db, the FIFO and label.zpl for the whole test object. Its files
    // persist between test functions, so later tests see earlier writes.
    QTemporaryDir dir;
    // Set once in initTestCase; failures() swaps each argument exactly equal to "DEMO" for this
    // path.
    QString demo;
    // Started in initTestCase; every spooler test depends on that start and on the two queues
    // added there.
    CupsTestDaemon cups;
    // Receives jobs for the "Office" queue, which initTestCase makes the default printer. The
    // text-device test counts and reads its jobs.
    RawJobListener office;
    // Receives jobs for the "Zebra_Generic_ZT230" queue, which is where the GENERIC port's jobs
    // are read from.
    RawJobListener zebra;

    using Result = KorvaHostRun;

    // Runs the program as a user would, without a display.
    Result korvaHost(const QStringList &arguments)
    {
        // Every run gets the same settings file path, so values a test writes into module.ini
        // reach the program on its next run.
        return runKorvaHost(QStringLiteral(KORVA_HOST), dir.filePath("module.ini"), arguments);
    }

    // Returns the filled label printed on standard output, for comparing with what print sends.
    QByteArray fill(const QStringList &arguments)
    {
        const Result r = korvaHost(QStringList{"fill", "--db", demo} + arguments);
        // On a nonzero exit the stderr text is wrapped in a marker instead. Label checks then fail
        // and show the reason; such a value never starts with "^XA".
        return r.exitCode == 0 ? r.out : "<fill failed: " + r.err.toUtf8() + ">";
    }

private slots:
    void initTestCase()
    {
        // init-db must succeed first: every later test reads or updates this database.
        demo = dir.filePath("demo.db");
        const Result r = korvaHost({"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue("Office", office.port()), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue("Zebra_Generic_ZT230", zebra.port()), qPrintable(cups.errorString()));
        // With Office as default, a print without --port ends up as a job on the office listener.
        QVERIFY2(cups.setDefault("Office"), qPrintable(cups.errorString()));
    }

    // The Spanish product description comes from its hexadecimal column.
    void fillPrintsTheFilledLabel()
    {
        // Binding names are given lower case here and upper case elsewhere. Both are taken, since
        // both runs expect filled labels.
        const QByteArray label = fill({"--layout", "6", "--bind", "codigo_produto=1002"});
        QVERIFY2(label.startsWith("^XA") && label.endsWith("^XZ"), label.constData());
        QVERIFY2(label.contains("^FDPechuga de pollo congelada 1kg^FS"), label.constData());
        // The literal is split after "\xb3" because "d" is a hex digit. Written as one string,
        // "\xb3digo" would continue the escape, and the check would not mean "ó" followed by
        // "digo".
        QVERIFY2(label.contains("^FDC\xc3\xb3" "digo: 1002^FS"), label.constData());
        // Any "<<" left means a placeholder was not filled.
        QVERIFY2(!label.contains("<<"), label.constData());
    }

    void fillTakesTheResolutionsTemplate_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QByteArray>("width");
        // An empty resolution means --resolution is left out (see below), so the program's default
        // applies. The widths 406, 609 and 1218 go with codes 1, 2 and 3.
        QTest::newRow("default 203 dpi") << "" << QByteArray("^PW406^");
        QTest::newRow("300 dpi") << "2" << QByteArray("^PW609^");
        QTest::newRow("600 dpi") << "3" << QByteArray("^PW1218^");
    }

    void fillTakesTheResolutionsTemplate()
    {
        QFETCH(QString, resolution);
        QFETCH(QByteArray, width);
        QStringList arguments{"--layout", "1", "--bind", "CODIGO_PRODUTO=1001"};
        if (!resolution.isEmpty())
            arguments << "--resolution" << resolution;
        const QByteArray label = fill(arguments);
        QVERIFY2(label.contains(width), label.constData());
        // The description field is the same at every resolution; only the template's geometry
        // changes.
        QVERIFY2(label.contains("^FDLINGUICA TOSCANA RESFRIADA 1KG^FS"), label.constData());
    }

    void fillWithoutRowsKeepsThePlaceholders()
    {
        // No product 999999 exists, so the query returns no row. The template comes back with its
        // placeholders as they are.
        const QByteArray label = fill({"--layout", "1", "--bind", "CODIGO_PRODUTO=999999"});
        QVERIFY2(label.contains("<<DESCRICAO>>"), label.constData());
    }

    // Two rows, two labels through a named pipe, and the layout's use recorded.
    void printSendsOneLabelPerRow()
    {
        const QString pipe = dir.filePath("labels.fifo");
        // A FIFO rather than a file, so the test sees the bytes exactly as written through a pipe
        // port.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The read end is opened non-blocking before the program runs. The open call returns at
        // once without a writer, and the program's open for writing then finds a reader.
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const Result r = korvaHost({"print", "--db", demo, "--layout", "7", "--bind", "codigo_produto=1001", "--port",
                                    pipe, "--resolution", "1"});
        QByteArray bytes;
        char buffer[4096];
        ssize_t n;
        // The loop reads until read returns 0, which it does once the writer has closed and the
        // pipe is drained. The program has exited by now, so everything it wrote is already in the
        // pipe buffer.
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        ::close(reader);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QByteArray("2 label(s) sent to ") + pipe.toUtf8() + "\n");
        // A pipe port gets each label followed by CRLF: two rows give two "^XZ\r\n".
        QCOMPARE(bytes.count("^XZ\r\n"), 2);
        QVERIFY2(bytes.startsWith("^XA") && bytes.contains("L2612A") && bytes.contains("L2612B"), bytes.constData());

        // The sql command prints a header line and then the value. A count of 1 means layout 7's
        // last-print date was set by this run or an earlier one.
        const Result used = korvaHost({"sql", "--db", demo, "select count(*) from korva_ven.layout_exp "
                                                            "where id_layout_exp = 7 and data_ultima_impressao is not null"});
        QCOMPARE(used.out, QByteArray("COUNT(*)\n1\n"));
    }

    // The same two labels to a network printer: over one connection after
    // the status request, with nothing added to them.
    void printToANetworkPrinter()
    {
        FakeNetworkPrinter printer;
        const Result r = korvaHost({"print", "--db", demo, "--layout", "7", "--bind", "codigo_produto=1001", "--port",
                                    printer.portName(), "--resolution", "1"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QByteArray("2 label(s) sent to ") + printer.portName().toUtf8() + "\n");
        const QList<QByteArray> connections = printer.connections();
        QCOMPARE(connections.size(), 1);
        const QByteArray bytes = connections.value(0);
        // "~HS" is the status request sent first on the same connection. The labels follow with no
        // separator, so two labels show exactly one "^XZ^XA" seam and no CRLF.
        QVERIFY2(bytes.startsWith("~HS^XA") && bytes.endsWith("^XZ"), bytes.constData());
        QCOMPARE(bytes.count("^XZ^XA"), 1);
        QVERIFY2(bytes.contains("L2612A") && bytes.contains("L2612B") && !bytes.contains("\r\n"), bytes.constData());
    }

    // The network printers named in the settings, each with its state, as
    // the settings file is written by hand: every entry is listed (a name
    // holding '/', a port with a comma after it, an empty port), and any
    // printer not known to be ready fails the command.
    void printersListsTheNamedNetworkPrinters()
    {
        FakeNetworkPrinter ready;
        FakeNetworkPrinter paperOut{FakeNetworkPrinter::PaperOut};
        FakeNetworkPrinter drops{FakeNetworkPrinter::DropsConnections};
        FakeNetworkPrinter neverReads{FakeNetworkPrinter::NeverReads};
        FakeNetworkPrinter garbled{FakeNetworkPrinter::Garbled};
        FakeNetworkPrinter endless{FakeNetworkPrinter::Endless};
        const ClosedLocalPort absent;
        const QString absentPort = QStringLiteral("tcp://127.0.0.1:%1").arg(absent.port());
        const QString file = dir.filePath("module.ini");
        // A short timeout keeps the silent, never-reading and never-ending printers from holding
        // the command for the default time.
        QSettings(file, QSettings::IniFormat).setValue("printing/networkTimeoutMs", 500);
        {
            QFile ini(file);
            QVERIFY(ini.open(QIODevice::Append));
            // The group is appended as raw text so the entries stay as a hand-written file has
            // them: a name with '/', a value ending in a comma, an empty value.
            ini.write(("\n[printers]\n"
                       "Ausente=" + absentPort + "\n"
                       "Doca1=" + ready.portName() + "\n"
                       "Doca2=" + paperOut.portName() + "\n"
                       "Zona/Doca3=" + ready.portName() + "\n"
                       "Virgula=" + ready.portName() + ",\n"
                       "Vazia=\n"
                       "Derruba=" + drops.portName() + "\n"
                       "Surda=" + neverReads.portName() + "\n"
                       "Ilegivel=" + garbled.portName() + "\n"
                       "Tagarela=" + endless.portName() + "\n")
                          .toUtf8());
        }
        // Runs with --language 1, so the states are told in Portuguese.
        const Result r = korvaHost({"printers", "--language", "1"});
        {
            // The group and timeout are removed before any QCOMPARE. A failed comparison returns
            // from the test and would otherwise leave these printers for later tests.
            QSettings settings(file, QSettings::IniFormat);
            settings.remove("printers");
            settings.remove("printing/networkTimeoutMs");
        }
        // Exit code 1 because at least one entry is not ready.
        QCOMPARE(r.exitCode, 1);
        // One line per entry, sorted by name, holding name, port and state separated by tabs. The
        // empty last item comes from the trailing newline. Garbled and endless answers both read
        // as "resposta ilegível".
        QCOMPARE(QString::fromUtf8(r.out).split('\n'),
                 (QStringList{"Ausente\t" + absentPort + "\tnão alcançada",
                              "Derruba\t" + drops.portName() + "\tfechou a conexão",
                              "Doca1\t" + ready.portName() + "\tpronta",
                              "Doca2\t" + paperOut.portName() + "\tsem papel",
                              "Ilegivel\t" + garbled.portName() + "\tresposta ilegível ao pedido de estado",
                              "Surda\t" + neverReads.portName() + "\tsem resposta ao pedido de estado",
                              "Tagarela\t" + endless.portName() + "\tresposta ilegível ao pedido de estado",
                              "Vazia\t\tporta inválida",
                              "Virgula\t" + ready.portName() + ",\tporta inválida",
                              "Zona/Doca3\t" + ready.portName() + "\tpronta",
                              ""}));

        // With the group gone, the command succeeds with nothing on stdout and only a note on
        // stderr.
        const Result none = korvaHost({"printers"});
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, QByteArray());
        QVERIFY2(none.err.contains("No network printer in the settings ([printers] group of "), qPrintable(none.err));
    }

    // Only ready printers: the command succeeds. The state is told in the
    // language asked for, the workstation's (English here) without one.
    void printersAllReady_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QByteArray>("state");
        QTest::newRow("portuguese") << QStringList{"--language", "1"} << QByteArray("pronta");
        // The "--language=2" form is taken as well as the two-argument form.
        QTest::newRow("spanish") << QStringList{"--language=2"} << QByteArray("lista");
        QTest::newRow("english") << QStringList{"--language", "3"} << QByteArray("ready");
        // No --language falls back to the workstation's language, which is English where these
        // tests run.
        QTest::newRow("workstation") << QStringList() << QByteArray("ready");
    }

    void printersAllReady()
    {
        QFETCH(QStringList, language);
        QFETCH(QByteArray, state);
        FakeNetworkPrinter ready;
        QSettings(dir.filePath("module.ini"), QSettings::IniFormat).setValue("printers/Doca1", ready.portName());
        const Result r = korvaHost(QStringList{"printers"} + language);
        // The entry is removed before comparing, for the same reason as in the previous test.
        QSettings(dir.filePath("module.ini"), QSettings::IniFormat).remove("printers");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, "Doca1\t" + ready.portName().toUtf8() + "\t" + state + "\n");
    }

    // Without --resolution the workstation's setting decides; --station names
    // the workstation for the run.
    void printTakesTheWorkstationsResolution_data()
    {
        QTest::addColumn<QStringList>("options");
        // The resolution code that fill must be given to produce the same label.
        QTest::addColumn<QString>("sameAs");   // resolution of the label fill makes
        QTest::newRow("this workstation") << QStringList() << "1";
        QTest::newRow("named workstation") << QStringList{"--station", "EXPEDICAO01"} << "3";
        QTest::newRow("another named workstation") << QStringList{"--station", "BALANCA01"} << "2";
        // A workstation without a row behaves like this one: code 1.
        QTest::newRow("workstation without a row") << QStringList{"--station", "PC1"} << "1";
        // An explicit --resolution wins over the named workstation's setting (3 there).
        QTest::newRow("resolution given") << QStringList{"--station", "EXPEDICAO01", "--resolution", "2"} << "2";
    }

    void printTakesTheWorkstationsResolution()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, sameAs);
        // The same file is reused by every data row. The exact comparison below needs it to hold
        // only this run's label.
        const QString file = dir.filePath("label.zpl");
        const Result r = korvaHost(QStringList{"print", "--db", demo, "--layout", "1", "--bind",
                                               "codigo_produto=1001", "--port", file} + options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QFile printed(file);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // A file port gets the filled label plus a trailing CRLF, like the pipe port.
        QCOMPARE(printed.readAll(),
                 fill({"--layout", "1", "--bind", "codigo_produto=1001", "--resolution", sameAs}) + "\r\n");
    }

    // GENERIC: a raw job with exactly the label's bytes on the printer named Generic.
    void printToTheSpooler()
    {
        const Result r = korvaHost({"print", "--db", demo, "--layout", "6", "--bind", "codigo_produto=1002", "--port",
                                    "GENERIC", "--resolution", "1"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out, QByteArray("1 label(s) sent to GENERIC\n"));
        // The GENERIC port's job is waited for on the Zebra queue's listener.
        QVERIFY(zebra.waitForJobs(1));
        // The raw job matches the filled label byte for byte, with no CRLF added.
        QCOMPARE(zebra.jobs().last(), fill({"--layout", "6", "--bind", "codigo_produto=1002"}));
    }

    // A label the spooler does not take fails the print: it is not counted as
    // sent and its use is not recorded.
    void printToASpoolerThatDoesNotTakeIt_data()
    {
        QTest::addColumn<bool>("serverAway");   // else the queue refuses jobs
        QTest::newRow("queue that refuses jobs") << false;
        QTest::newRow("no spooler to reach") << true;
    }

    void printToASpoolerThatDoesNotTakeIt()
    {
        QFETCH(bool, serverAway);
        // printToTheSpooler has already recorded a use of layout 6. The date is cleared first, so
        // the final count shows whether this failed run recorded one.
        const Result cleared = korvaHost({"sql", "--db", demo, "update korva_ven.layout_exp "
                                                               "set data_ultima_impressao = null where id_layout_exp = 6"});
        QVERIFY2(cleared.exitCode == 0, qPrintable(cleared.err));
        // While the optional holds a CupsServerAway the spooler cannot be reached. Otherwise the
        // Zebra queue is made to refuse jobs instead.
        std::optional<CupsServerAway> away;
        if (serverAway)
            away.emplace();
        else
            QVERIFY2(cups.setAcceptingJobs("Zebra_Generic_ZT230", false), qPrintable(cups.errorString()));
        const Result r = korvaHost({"print", "--db", demo, "--layout", "6", "--bind", "codigo_produto=1002", "--port",
                                    "GENERIC", "--resolution", "1", "--language", "1"});
        // The spooler and queue are restored before the assertions, so a failure here leaves later
        // tests a working scheduler.
        away.reset();
        if (!serverAway)
            QVERIFY2(cups.setAcceptingJobs("Zebra_Generic_ZT230", true), qPrintable(cups.errorString()));
        QCOMPARE(r.exitCode, 1);
        // Even on failure, stdout states how many were sent: zero.
        QCOMPARE(r.out, QByteArray("0 etiqueta(s) enviada(s) para GENERIC\n"));
        QVERIFY2(r.err.contains("Problemas ao abrir conexão com a porta GENERIC da impressora !"), qPrintable(r.err));
        const Result used = korvaHost({"sql", "--db", demo, "select count(*) from korva_ven.layout_exp "
                                                            "where id_layout_exp = 6 and data_ultima_impressao is not null"});
        QCOMPARE(used.out, QByteArray("COUNT(*)\n0\n"));
    }

    // The default port is the printer text device, on the default printer,
    // with no display.
    void printToTheTextDevice()
    {
        // Jobs already on the Office listener are counted, so the wait below is for one more.
        const int before = office.jobs().size();
        const Result r = korvaHost({"print", "--db", demo, "--layout", "1", "--bind", "codigo_produto=1001",
                                    "--resolution", "1"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // With no --port the program names its default port TSPRN.
        QCOMPARE(r.out, QByteArray("1 label(s) sent to TSPRN\n"));
        QVERIFY(office.waitForJobs(before + 1));
        // The text device's job is converted with pdfText before its text is searched for the
        // label's field.
        const QString text = pdfText(office.jobs().last());
        QVERIFY2(text.contains("^FDLINGUICA TOSCANA RESFRIADA 1KG^FS"), qPrintable(text));
    }

    // Failures, told in Portuguese (--language 1): the count sent, the usage
    // and the engine's messages.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing layout") << QStringList{"print", "--db", "DEMO", "--layout", "999", "--port", "x.zpl"}
                                        << QByteArray("0 etiqueta(s) enviada(s) para x.zpl\n")
                                        << "Layout Etiqueta (999) não localizado. Por favor verifique.";
        QTest::newRow("port that cannot be opened")
            << QStringList{"print", "--db", "DEMO", "--layout", "1", "--bind", "codigo_produto=1001", "--port",
                           "/nonexistent/folder/x.zpl"}
            << QByteArray("0 etiqueta(s) enviada(s) para /nonexistent/folder/x.zpl\n")
            << "Problemas ao abrir a porta /nonexistent/folder/x.zpl da impressora !";
        QTest::newRow("unknown resolution")
            << QStringList{"print", "--db", "DEMO", "--layout", "1", "--bind", "codigo_produto=1001", "--port", "x.zpl",
                           "--resolution", "4"}
            << QByteArray("0 etiqueta(s) enviada(s) para x.zpl\n")
            << "Resolução de impressora (4) não prevista. Por favor verifique.";
        QTest::newRow("parameter without a value")
            << QStringList{"print", "--db", "DEMO", "--layout", "1", "--port", "x.zpl"}
            << QByteArray("0 etiqueta(s) enviada(s) para x.zpl\n")
            << "Parâmetro (CODIGO_PRODUTO) informado no SQL do Layout de Etiqueta (1) não previsto na Rotina de Impressão";
        // fill reports the missing binding with its own message, unlike print's message in the row
        // above.
        QTest::newRow("fill: parameter without a value") << QStringList{"fill", "--db", "DEMO", "--layout", "1"}
                                                         << QByteArray()
                                                         << "O parâmetro [CODIGO_PRODUTO] não foi declarado na lista "
                                                            "de parâmetros. Por favor verifique.";
        // Usage errors print nothing on stdout; only stderr carries the usage line.
        QTest::newRow("print without a layout") << QStringList{"print", "--db", "DEMO"} << QByteArray() << "uso: korva-host";
        QTest::newRow("fill with a layout that is no number") << QStringList{"fill", "--db", "DEMO", "--layout", "A"}
                                                              << QByteArray() << "uso: korva-host";
        QTest::newRow("bad binding") << QStringList{"fill", "--db", "DEMO", "--layout", "1", "--bind", "X"}
                                     << QByteArray() << "--bind recebe NOME=VALOR";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QString, message);
        // Only an argument that is exactly "DEMO" is replaced, so ports and other values are left
        // as they are.
        arguments.replaceInStrings(QRegularExpression("^DEMO$"), demo);
        // --language 1 goes on every row, so each expected message is the Portuguese one.
        const Result r = korvaHost(arguments + QStringList{"--language", "1"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, out);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }
};

// Builds a QCoreApplication main; these tests need no display.
QTEST_GUILESS_MAIN(TestKorvaHostPrint)
#include "tst_korvahostprint.moc"
