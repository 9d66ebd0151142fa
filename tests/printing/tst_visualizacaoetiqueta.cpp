// The preview's picture from a rendering service on 127.0.0.1: each way a
// request fails tells the user what happened, and only a label the service
// refused is blamed on the ZPL.
#include "ModuleSettings.h"
#include "VisualizacaoEtiqueta.h"
#include "failure.h"
#include "httptestserver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// This message belongs only to a label the service refused (status 400); every other failure must
// not contain it.
const QString FalhaZpl = QStringLiteral("Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.");

} // namespace

class TestVisualizacaoEtiqueta : public QObject
{
    Q_OBJECT

private:
    // The settings file lives in this temporary folder and goes away with the test object.
    QTemporaryDir pasta;

    // Each call writes a single key to module.ini, the file that KORVA_SETTINGS points at.
    void configura(const QString &chave, const QVariant &valor)
    {
        QSettings(pasta.filePath("module.ini"), QSettings::IniFormat).setValue(chave, valor);
    }

private slots:
    // The module is pointed at the temporary settings file before any test reads its settings.
    void initTestCase() { qputenv("KORVA_SETTINGS", QFile::encodeName(pasta.filePath("module.ini"))); }

    void servicePicture()
    {
        HttpTestServer servico;
        servico.reply(200, "image/png", pngOf(80, 120));
        configura("preview/baseUrl", servico.baseUrl());
        // renderizacao() reads the settings just written, so the base URL has to be configured
        // before this call. The picture's size shows that the service's 80×120 PNG was used.
        QCOMPARE(printing::renderizarEtiqueta(session::ModuleSettings::renderizacao(), "^XA^FDx^FS^XZ", "1", 10, 15).size(), QSize(80, 120));
    }

    void failureSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // Written "0,3" because the Brazilian locale set in the test gives 300 ms with a decimal
        // comma.
        QTest::newRow("time-out") << "hang" << "O serviço de visualização não respondeu em 0,3 segundos.";
        QTest::newRow("connection refused") << "refused" << "Não foi possível conectar ao serviço de visualização";
        QTest::newRow("service error") << "500" << "O serviço de visualização falhou";
        QTest::newRow("reply not a picture") << "notpng" << "O serviço de visualização falhou";
        QTest::newRow("label refused") << "400" << FalhaZpl;
    }

    void failureSaysWhatHappened()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        // Brazilian Portuguese is the default locale so that the time-out in the message is worded
        // with a comma.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        HttpTestServer servico;
        // A 300 ms time-out keeps the "hang" row short.
        configura("preview/timeoutMs", 300);
        // For "refused", the URL points at a port nobody listens on, and the server that was
        // started is left unused.
        configura("preview/baseUrl", how == "refused" ? QStringLiteral("http://127.0.0.1:%1").arg(closedPort())
                                                      : servico.baseUrl());
        if (how == "hang")
            servico.neverAnswer();
        else if (how == "500")
            servico.reply(500, "text/plain", "Internal error");
        else if (how == "notpng")
            servico.reply(200, "text/html", "<html>busy</html>");
        else if (how == "400")
            servico.reply(400, "text/plain", "ERROR: Invalid ^BY");
        QString texto;
        try {
            // The label carries ^BY99, and the 400 reply answers it with "ERROR: Invalid ^BY".
            printing::renderizarEtiqueta(session::ModuleSettings::renderizacao(), "^XA^BY99^FDx^FS^XZ", "1", 10, 15);
        } catch (const core::Failure &falha) {
            texto = falha.message();
        }
        // The check is startsWith because the message may carry more detail after the expected
        // text.
        QVERIFY2(texto.startsWith(message), qPrintable(texto));
        // Only the refused label passes the service's own text on to the user.
        if (how == "400")
            QVERIFY2(texto.contains("ERROR: Invalid ^BY"), qPrintable(texto));
        else
            QVERIFY2(!texto.contains(FalhaZpl), qPrintable(texto));
    }
};

QTEST_GUILESS_MAIN(TestVisualizacaoEtiqueta)
#include "tst_visualizacaoetiqueta.moc"
