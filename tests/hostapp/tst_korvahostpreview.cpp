// korva-host preview: a layout's label, filled from the first row of its data
// query, drawn in process or by a rendering service (a test server on
// 127.0.0.1) and written as a PNG.
#include "httptestserver.h"
#include "korvahostprocess.h"

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// Each test runs the korva-host binary as a child process against one demo database, made once by
// initTestCase in the shared temporary folder. Before each run, the preview service address is
// written to the INI file there.
class TestKorvaHostPreview : public QObject
{
    Q_OBJECT

private:
    // All tests share this folder, so a setting written by one test is still there for the next.
    // That is why drawsInProcessByDefault removes baseUrl itself before it runs.
    QTemporaryDir dir;
    QString demo;

    QString settings() const { return dir.filePath("module.ini"); }

    void setBaseUrl(const QString &url)
    {
        // The QSettings object is a temporary that is destroyed at the end of this statement. That
        // writes the value to module.ini before the child process starts and reads it.
        QSettings(settings(), QSettings::IniFormat).setValue("preview/baseUrl", url);
    }

    // Runs the program while this process keeps serving its test server.
    KorvaHostRun preview(const QStringList &arguments)
    {
        QProcess process;
        setUpKorvaHost(process, settings());
        process.start(QStringLiteral(KORVA_HOST), QStringList{"preview", "--db", demo} + arguments);
        // The wait polls with qWaitFor, which keeps this process's events running for up to 120000
        // ms. If the child has not stopped by then, the result is exit code -1 with "did not
        // finish" as its error text.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120000))
            return {-1, {}, QStringLiteral("did not finish")};
        return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        demo = dir.filePath("demo.db");
        const KorvaHostRun r = runKorvaHost(QStringLiteral(KORVA_HOST), settings(), {"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }

    void writesThePicture()
    {
        HttpTestServer servico;
        // Every request gets a 472 x 709 PNG back. The later size check then shows that the file
        // written is the service's picture and was not drawn in process.
        servico.reply(200, "image/png", pngOf(472, 709));
        setBaseUrl(servico.baseUrl());
        const QString png = dir.filePath("servidor.png");
        // The path checked below shows how these options reach the service. Resolution 2 becomes
        // 12dpmm, and 4x6 becomes 1.5748031496063 x 2.36220472440945, that is 4 / 2.54 and 6 /
        // 2.54, so the size is taken in centimetres and sent in inches.
        const KorvaHostRun r = preview({"--layout", "1", "--bind", "CODIGO_PRODUTO=1001", "--resolution", "2",
                                        "--size", "4x6", "--out", png});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(QImage(png).size(), QSize(472, 709));
        QCOMPARE(servico.requests().size(), 1);
        const HttpTestServer::Request pedido = servico.requests().front();
        QCOMPARE(pedido.path, QByteArray("/v1/printers/12dpmm/labels/1.5748031496063x2.36220472440945/0/"));
        // The bound value 1001 must be in the request body, and no "<<" may be left there. So
        // every placeholder of the layout was filled before the request was sent.
        QVERIFY2(pedido.body.contains("1001"), pedido.body.constData());
        QVERIFY(!pedido.body.contains("<<"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("message");
        QTest::newRow("service not there")
            << QStringList{"--layout", "1", "--bind", "CODIGO_PRODUTO=1001"} << "http://127.0.0.2:9"
            << "Não foi possível conectar ao serviço de visualização";
        QTest::newRow("parameter not given")
            << QStringList{"--layout", "1"} << "http://127.0.0.2:9"
            << "O parâmetro [CODIGO_PRODUTO] não foi declarado na lista de parâmetros. Por favor verifique.";
        QTest::newRow("no such layout") << QStringList{"--layout", "999"} << "http://127.0.0.2:9"
                                        << "Layout Etiqueta (999) não localizado. Por favor verifique.";
        // A zero width is refused with the usage text, which is in Portuguese because failures
        // adds --language 1.
        QTest::newRow("size that is no size")
            << QStringList{"--layout", "1", "--size", "0x15"} << "http://127.0.0.2:9" << "uso: korva-host preview";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, baseUrl);
        QFETCH(QString, message);
        setBaseUrl(baseUrl);
        const QString png = dir.filePath("falha.png");
        // --language 1 is added to every row so that the messages come out in Portuguese, the
        // language of the expected texts.
        const KorvaHostRun r = preview(arguments + QStringList{"--out", png, "--language", "1"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A failed run must never leave a PNG behind.
        QVERIFY(!QFile::exists(png));
    }

    // Without a service address the label is drawn in process.
    void drawsInProcessByDefault()
    {
        QSettings(settings(), QSettings::IniFormat).remove("preview/baseUrl");
        const QString png = dir.filePath("local.png");
        const KorvaHostRun r = preview({"--layout", "1", "--bind", "CODIGO_PRODUTO=1001", "--out", png});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // 10 x 15 cm at 8 dots per millimetre, with something drawn on it.
        const QImage picture = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        // 100 mm x 8 = 800 and 150 mm x 8 = 1200.
        QCOMPARE(picture.size(), QSize(800, 1200));
        qint64 dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += picture.constScanLine(y)[x] < 128;
        // The check asks for more than 1000 dark pixels out of 960000, enough to show something
        // was drawn without depending on what the label looks like.
        QVERIFY(dark > 1000);
    }
};

QTEST_MAIN(TestKorvaHostPreview)
#include "tst_korvahostpreview.moc"
