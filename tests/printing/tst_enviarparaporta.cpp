// The printer output of the label engine: the spooler, printer text device and
// device routes with the bytes a printer receives (a private CUPS scheduler
// whose raw queues deliver to listeners of the test), and the messages of each
// failing step.
#include "ModuleSettings.h"
#include "U_EtiquetaZPL.h"
#include "cupstestdaemon.h"
#include "failure.h"
#include "spooler.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <cups/cups.h>

#include <cerrno>
#include <future>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// No device here fails to close, so closing is made to fail for one path:
// this test is linked with --wrap=close, which routes the engine's close()
// calls through here.
extern "C" int __real_close(int fd);

namespace {

QByteArray closeFailsFor;

QString failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &failure) {
        return core::failureMessage(failure);
    }
    return QString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Title of the last job of a queue, as the scheduler recorded it.
QString lastJobTitle(const QString &printer)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QString title;
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest) {
            newest = jobs[i].id;
            title = QString::fromUtf8(jobs[i].title);
        }
    }
    cupsFreeJobs(count, jobs);
    return title;
}

} // namespace

extern "C" int __wrap_close(int fd)
{
    if (!closeFailsFor.isEmpty()) {
        char target[4096];
        const ssize_t n = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target,
                                   sizeof target);
        if (n > 0 && QByteArray(target, int(n)) == closeFailsFor) {
            __real_close(fd);
            errno = EIO;
            return -1;
        }
    }
    return __real_close(fd);
}

class TestEnviarParaPorta : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    CupsTestDaemon cups;
    RawJobListener alpha;
    RawJobListener generic;

    // Sends one label and returns the job `printer` receives for it.
    QByteArray printed(RawJobListener &printer, const QString &etiqueta, const QString &porta)
    {
        const int before = printer.jobs().size();
        EnviarParaPorta(etiqueta, porta);
        if (!printer.waitForJobs(before + 1))
            return QByteArray("<no job>");
        return printer.jobs().last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue(QStringLiteral("Alpha"), alpha.port()), qPrintable(cups.errorString()));
        QVERIFY2(cups.addRawQueue(QStringLiteral("Zebra_Generic"), generic.port()), qPrintable(cups.errorString()));
        QVERIFY2(cups.setDefault(QStringLiteral("Alpha")), qPrintable(cups.errorString()));
        QDir::setCurrent(dir.path());
        qputenv("KORVA_SETTINGS", QFile::encodeName(dir.filePath("module.ini")));
    }

    void init()
    {
        spool::selectPrinter(QString());
        closeFailsFor.clear();
    }

    // The spooler route takes any letter case of GENERIC and carries exactly
    // the label's UTF-8 bytes, no line end added.
    void spoolerRoute_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::newRow("upper case") << "GENERIC";
        QTest::newRow("lower case") << "generic";
        QTest::newRow("mixed case") << "Generic";
    }

    void spoolerRoute()
    {
        QFETCH(QString, porta);
        const QString etiqueta = QString::fromUtf8("^XA\r\n^FDAção € ^FS\r\n^XZ");
        QCOMPARE(printed(generic, etiqueta, porta), etiqueta.toUtf8());
        QCOMPARE(lastJobTitle(QStringLiteral("Zebra_Generic")), QStringLiteral("Spooler Document Name"));
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Zebra_Generic"));
    }

    // The printer chosen for a raw job stays selected: the text device prints there too.
    void textDeviceFollowsTheSpoolersChoice()
    {
        QCOMPARE(printed(generic, "^XA^FDraw^FS^XZ", "GENERIC"), QByteArray("^XA^FDraw^FS^XZ"));
        const int alphaJobs = alpha.jobs().size();
        const QByteArray pdf = printed(generic, "^XA^FDtexto^FS^XZ", "TSPRN");
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY2(pdfText(pdf).contains(QStringLiteral("^XA^FDtexto^FS^XZ")), qPrintable(pdfText(pdf)));
        QCOMPARE(alpha.jobs().size(), alphaJobs);
    }

    void textDevicePrintsOnTheSelectedPrinter()
    {
        const QByteArray pdf = printed(alpha, QString::fromUtf8("^XA^FDPágina^FS^XZ"), "TSPRN");
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY2(pdfText(pdf).contains(QString::fromUtf8("^XA^FDPágina^FS^XZ")), qPrintable(pdfText(pdf)));
    }

    // A blank label sends nothing and raises nothing: the next job a printer
    // receives is the label sent after it.
    void blankLabelSendsNothing_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::newRow("spooler") << "GENERIC";
        QTest::newRow("text device") << "TSPRN";
        QTest::newRow("file") << "blank.zpl";
    }

    void blankLabelSendsNothing()
    {
        QFETCH(QString, porta);
        QCOMPARE(failureOf([&] { EnviarParaPorta(QStringLiteral(" \r\n\t\f "), porta); }), QString());
        if (porta == QLatin1String("blank.zpl")) {
            QVERIFY(!QFile::exists(dir.filePath(porta)));
            return;
        }
        RawJobListener &printer = porta == QLatin1String("GENERIC") ? generic : alpha;
        const int before = printer.jobs().size();
        const QByteArray job = printed(printer, "^XA^FDdepois^FS^XZ", porta);
        QCOMPARE(printer.jobs().size(), before + 1);
        QVERIFY(job.contains("depois") || pdfText(job).contains(QStringLiteral("depois")));
    }

    // The device route carries the label's UTF-8 bytes and CR LF; "tsprn" in
    // lower case is a file of that name, not the text device.
    void deviceRoute_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::newRow("path") << dir.filePath("label.zpl");
        QTest::newRow("name in the current folder") << "label.prn";
        QTest::newRow("tsprn in lower case") << "tsprn";
    }

    void deviceRoute()
    {
        QFETCH(QString, porta);
        EnviarParaPorta(QString::fromUtf8("^XA^FDAção €^FS^XZ"), porta);
        QCOMPARE(fileBytes(QDir(dir.path()).filePath(porta)),
                 QByteArray("^XA^FDA\xc3\xa7\xc3\xa3o \xe2\x82\xac^FS^XZ\r\n"));
    }

    void messages_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("impressora");   // selected printer; empty: the default
        QTest::addColumn<bool>("fechamentoFalha");
        QTest::addColumn<QString>("mensagem");
        const QString semPasta = dir.filePath("no/such/folder/label.zpl");
        QTest::newRow("port that cannot be opened") << semPasta << "" << false
                                                    << "Problemas ao abrir a porta " + semPasta + " da impressora !";
        QTest::newRow("device that is not there") << "LPT3" << "" << false
                                                  << "Problemas ao abrir a porta LPT3 da impressora !";
        QTest::newRow("text device without its printer") << "TSPRN" << "NoSuchPrinter" << false
                                                         << "Problemas ao abrir a porta TSPRN da impressora !";
        QTest::newRow("write fails") << "/dev/full" << "" << false << "Problemas ao enviar dados para a impressora !";
        QTest::newRow("close fails") << dir.filePath("closing.zpl") << "" << true
                                     << "Problemas ao fechar a conexão com a impressora !";
        QTest::newRow("write and close fail: the close is told") << "/dev/full" << "" << true
                                                                 << "Problemas ao fechar a conexão com a impressora !";
    }

    void messages()
    {
        QFETCH(QString, porta);
        QFETCH(QString, impressora);
        QFETCH(bool, fechamentoFalha);
        QFETCH(QString, mensagem);
        if (porta == QLatin1String("LPT3") && QFile::exists(QStringLiteral("/dev/lp2")))
            QSKIP("this machine has a third parallel port");
        spool::selectPrinter(impressora);
        if (fechamentoFalha)
            closeFailsFor = QFile::encodeName(porta);
        QCOMPARE(failureOf([&] { EnviarParaPorta(QStringLiteral("^XA^XZ"), porta); }), mensagem);
        if (porta == QLatin1String("LPT3"))
            QVERIFY(!QFile::exists(QStringLiteral("/dev/lp2")));   // a missing device leaves no file
    }

    // The spooler route tells whether the spooler took the job: a job it did
    // not take fails the label with the route's message.
    void spoolerOutcome_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("impressora");   // selected before; empty: the default
        QTest::addColumn<bool>("enviado");
        QTest::newRow("queue that takes jobs") << "" << "" << true;
        QTest::newRow("queue that refuses jobs") << "rejecting" << "" << false;
        QTest::newRow("no spooler to reach: no printer at all") << "no server" << "" << false;
        QTest::newRow("no spooler to reach, a printer selected before") << "no server" << "Zebra_Generic" << false;
        QTest::newRow("no printer matches, the selected one is not there")
            << "no match" << "NoSuchPrinter" << false;
    }

    void spoolerOutcome()
    {
        QFETCH(QString, situation);
        QFETCH(QString, impressora);
        QFETCH(bool, enviado);
        const int before = generic.jobs().size();
        spool::selectPrinter(impressora);
        std::optional<CupsServerAway> away;
        if (situation == QLatin1String("no server"))
            away.emplace();
        if (situation == QLatin1String("rejecting"))
            QVERIFY2(cups.setAcceptingJobs(QStringLiteral("Zebra_Generic"), false), qPrintable(cups.errorString()));
        if (situation == QLatin1String("no match"))
            QVERIFY(cups.removeQueue(QStringLiteral("Zebra_Generic")));

        const bool spooler = EnviarParaSpooler(QStringLiteral("Generic"), QStringLiteral("^XA^FDspooler^FS^XZ"));
        const QString falha = failureOf([] { EnviarParaPorta(QStringLiteral("^XA^FDporta^FS^XZ"), "GENERIC"); });

        away.reset();
        if (situation == QLatin1String("rejecting"))
            QVERIFY(cups.setAcceptingJobs(QStringLiteral("Zebra_Generic"), true));
        if (situation == QLatin1String("no match"))
            QVERIFY(cups.addRawQueue(QStringLiteral("Zebra_Generic"), generic.port()));
        QCOMPARE(spooler, enviado);
        QCOMPARE(falha, enviado ? QString() : QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !"));
        if (enviado) {
            QVERIFY(generic.waitForJobs(before + 2));
            QCOMPARE(generic.jobs().mid(before),
                     QList<QByteArray>({"^XA^FDspooler^FS^XZ", "^XA^FDporta^FS^XZ"}));
        }
    }

    void deviceTimeoutSetting_data()
    {
        QTest::addColumn<QVariant>("valor");   // invalid: no key
        QTest::addColumn<int>("segundos");
        QTest::newRow("default") << QVariant() << 10;
        QTest::newRow("set") << QVariant(3) << 3;
        QTest::newRow("zero") << QVariant(0) << 10;
        QTest::newRow("negative") << QVariant(-5) << 10;
        QTest::newRow("not a number") << QVariant("abc") << 10;
    }

    void deviceTimeoutSetting()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, segundos);
        {
            QSettings settings(session::ModuleSettings::fileName(), QSettings::IniFormat);
            settings.setValue("printing/deviceTimeoutSecs", valor);
            if (!valor.isValid())
                settings.remove("printing/deviceTimeoutSecs");
        }
        QCOMPARE(session::ModuleSettings::deviceTimeout(), std::chrono::seconds(segundos));
    }

    // A device whose reader stops reading fails the label with the write
    // message once it has taken nothing for the time-out of the settings; the
    // print does not hang. The label is bigger than a pipe holds (64 KiB).
    void deviceThatStopsReading()
    {
        QSettings(session::ModuleSettings::fileName(), QSettings::IniFormat).setValue("printing/deviceTimeoutSecs", 1);
        const QString porta = dir.filePath("stopped.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(porta).constData(), 0600), 0);
        const int leitor = ::open(QFile::encodeName(porta).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(leitor >= 0);
        const QString etiqueta = "^XA^FD" + QString(200 * 1024, QLatin1Char('x')) + "^FS^XZ";
        auto envio = std::async(std::launch::async, [&] { return failureOf([&] { EnviarParaPorta(etiqueta, porta); }); });
        // A print that hangs is let go after a minute by reading what it sends.
        const bool parado = envio.wait_for(std::chrono::minutes(1)) == std::future_status::timeout;
        char buffer[8192];
        while (envio.wait_for(std::chrono::milliseconds(20)) == std::future_status::timeout) {
            while (::read(leitor, buffer, sizeof buffer) > 0) {
            }
        }
        ::close(leitor);
        QVERIFY2(!parado, "the print hung on the device");
        QCOMPARE(envio.get(), QStringLiteral("Problemas ao enviar dados para a impressora !"));
    }

    // Without a printer named Generic the job goes to the one selected before:
    // the system's default here.
    void withoutAGenericPrinterTheSelectedOne()
    {
        QVERIFY(cups.removeQueue(QStringLiteral("Zebra_Generic")));
        const QByteArray job = printed(alpha, "^XA^FDpadrao^FS^XZ", "GENERIC");
        QVERIFY(cups.addRawQueue(QStringLiteral("Zebra_Generic"), generic.port()));
        QCOMPARE(job, QByteArray("^XA^FDpadrao^FS^XZ"));
        QCOMPARE(spool::selectedPrinter(), QStringLiteral("Alpha"));
    }
};

QTEST_MAIN(TestEnviarParaPorta)
#include "tst_enviarparaporta.moc"
