// Label runs to a network printer (port "tcp://HOST:PORT") on a real embedded
// host database, against a fake printer on 127.0.0.1: one connection per run
// with the labels' exact bytes, the printer's conditions, a printer that does
// not answer its status, one that ends the connection mid-run and one that is
// not there.
#include "ModuleSettings.h"
#include "U_EtiquetaZPL.h"
#include "etiquetafixture.h"
#include "fakenetworkprinter.h"

#include <QSettings>
#include <QSqlQuery>

#include <atomic>

namespace {

using Condition = FakeNetworkPrinter::Condition;

const QString TresLinhas = QStringLiteral("SELECT N, NOME FROM KORVA_VEN.ITEM_TESTE ORDER BY N");
const QString Modelo = QStringLiteral("^XA^FD<<N>> <<NOME>>^FS^XZ");

} // namespace

class TestImpressoraRede : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EtiquetaFixture> f;
    QTemporaryDir dir;

    // Set when the fake printer has ended the connection itself.
    static inline std::atomic<bool> impressoraFechou{false};

    void tempoLimite(int ms)
    {
        QSettings(ModuleSettings::fileName(), QSettings::IniFormat).setValue("printing/networkTimeoutMs", ms);
    }

private slots:
    void initTestCase()
    {
        qputenv("KORVA_SETTINGS", QFile::encodeName(dir.filePath("module.ini")));
        // Returns its argument; for any row after the first it waits until the
        // printer has ended the connection.
        adicionarFuncaoQueEspera(QStringLiteral("KORVA_TESTE.DEPOIS_DA_IMPRESSORA"), impressoraFechou);
    }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        tempoLimite(30000);
        f = std::make_unique<EtiquetaFixture>();
        f->host.exec("CREATE TABLE KORVA_VEN.ITEM_TESTE (N NUMBER(5), NOME VARCHAR2(30))");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (1, 'UM')");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (2, 'AÇÃO')");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (3, 'TRES')");
    }

    void cleanup() { f.reset(); }

    // The whole run over one connection: the status request, then each
    // label's UTF-8 bytes with nothing added.
    void runOverOneConnection()
    {
        f->layout(10, TresLinhas, Modelo);
        FakeNetworkPrinter impressora;
        int enviadas = -1;
        QVERIFY(ImprimirEtiquetaZPL(TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
        QCOMPARE(impressora.connections(),
                 QList<QByteArray>{QByteArray("~HS^XA^FD1 UM^FS^XZ^XA^FD2 A\xC3\x87\xC3\x83O^FS^XZ^XA^FD3 TRES^FS^XZ")});
        QCOMPARE(enviadas, 3);
        QCOMPARE(f->usos(10), 3);
    }

    // A single label (the editor's test print) on its own connection.
    void singleLabel()
    {
        FakeNetworkPrinter impressora;
        EnviarParaPorta(QStringLiteral("^XA^FDÁ^FS^XZ"), impressora.portName());
        QCOMPARE(impressora.connections(), QList<QByteArray>{QByteArray("~HS^XA^FD\xC3\x81^FS^XZ")});
    }

    void conditionStopsTheRun_data()
    {
        QTest::addColumn<int>("condicao");
        QTest::addColumn<QString>("nome");
        QTest::newRow("paper out") << int(Condition::PaperOut) << "sem papel";
        QTest::newRow("ribbon out") << int(Condition::RibbonOut) << "sem fita";
        QTest::newRow("head open") << int(Condition::HeadOpen) << "cabeça aberta";
        QTest::newRow("paused") << int(Condition::Paused) << "em pausa";
        QTest::newRow("buffer full") << int(Condition::BufferFull) << "memória de recepção cheia";
    }

    void conditionStopsTheRun()
    {
        QFETCH(int, condicao);
        QFETCH(QString, nome);
        f->layout(10, TresLinhas, Modelo);
        FakeNetworkPrinter impressora{Condition(condicao)};
        int enviadas = -1;
        const QString falha = failureOf(
            [&] { ImprimirEtiquetaZPL(TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas); });
        QCOMPARE(falha, QStringLiteral("A impressora ") + impressora.portName() + QStringLiteral(" não está pronta (")
                            + nome + QStringLiteral("). Nenhuma etiqueta foi enviada."));
        QCOMPARE(impressora.connections(), QList<QByteArray>{"~HS"});
        QCOMPARE(enviadas, 0);
        QCOMPARE(f->usos(10), 0);
    }

    // Many printers never answer a status request: the run goes on, and the
    // program's log says the status was not had.
    void silentPrinterIsPrintedTo()
    {
        tempoLimite(200);
        f->layout(10, TresLinhas, Modelo);
        FakeNetworkPrinter impressora{Condition::Silent};
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("A impressora ") + impressora.portName()
                                        + QStringLiteral(" não informou seu estado a tempo; as etiquetas são "
                                                         "enviadas assim mesmo.")));
        int enviadas = -1;
        QVERIFY(ImprimirEtiquetaZPL(TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
        QCOMPARE(impressora.connections().value(0).startsWith("~HS^XA^FD1 UM^FS^XZ"), true);
        QCOMPARE(enviadas, 3);
    }

    // The printer ends the connection once the first label is in; the data
    // query hands over the second row only after that. The first label stays
    // printed and recorded, and the message names the failed step and port.
    void printerClosesMidRun()
    {
        const QByteArray primeira = "^XA^FDUM^FS^XZ";
        f->layout(10, "SELECT NOME, KORVA_TESTE.DEPOIS_DA_IMPRESSORA(N) N FROM KORVA_VEN.ITEM_TESTE",
                  "^XA^FD<<NOME>>^FS^XZ");
        FakeNetworkPrinter impressora(Condition::Ready, 3 + primeira.size());
        impressoraFechou = false;
        impressora.onClosedByPrinter([] { impressoraFechou = true; });
        int enviadas = -1;
        const QString falha = failureOf(
            [&] { ImprimirEtiquetaZPL(TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas); });
        QCOMPARE(falha, QStringLiteral("Problemas ao enviar dados para a impressora ") + impressora.portName()
                            + QStringLiteral(" !"));
        QCOMPARE(impressora.connections(), QList<QByteArray>{"~HS" + primeira});
        QVERIFY(enviadas >= 1);
        QCOMPARE(f->usos(10), enviadas);
    }

    void printerNotThere()
    {
        f->layout(10, TresLinhas, Modelo);
        const ClosedLocalPort fechada;
        const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(fechada.port());
        int enviadas = -1;
        const QString falha =
            failureOf([&] { ImprimirEtiquetaZPL(TParametrosEtiquetaList(), porta, QString(), "1", 10, &enviadas); });
        QCOMPARE(falha, QStringLiteral("Problemas ao abrir a porta ") + porta + QStringLiteral(" da impressora !"));
        QCOMPARE(enviadas, 0);
        QCOMPARE(f->usos(10), 0);
    }
};

QTEST_MAIN(TestImpressoraRede)
#include "tst_impressorarede.moc"
