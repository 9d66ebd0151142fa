// Label runs to a network printer (port "tcp://HOST:PORT") on a real embedded
// host database, against a fake printer on 127.0.0.1: one connection per run
// with the labels' exact bytes, the printer's conditions, a printer that does
// not answer its status or answers no status, ones that take only part of a
// run (labels count once the printer has them) and one that is not there.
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

    static QString mensagemDeEnvio(const FakeNetworkPrinter &impressora, int recebidas, int enviadas)
    {
        return QStringLiteral("Problemas ao enviar dados para a impressora %1 ! A impressora recebeu %2 de %3 "
                              "etiqueta(s).")
            .arg(impressora.portName())
            .arg(recebidas)
            .arg(enviadas);
    }

    void tempoLimite(int ms)
    {
        QSettings(session::ModuleSettings::fileName(), QSettings::IniFormat).setValue("printing/networkTimeoutMs", ms);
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
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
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
            [&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas); });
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
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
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
            [&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas); });
        // The printer's reset may overtake the acknowledgement of the first
        // label: the count errs on the side of fewer, never of more.
        QVERIFY2(enviadas == 0 || enviadas == 1, qPrintable(QString::number(enviadas)));
        QCOMPARE(falha, mensagemDeEnvio(impressora, enviadas, 2));
        QCOMPARE(impressora.connections(), QList<QByteArray>{"~HS" + primeira});
        QCOMPARE(f->usos(10), enviadas);
    }

    // Printers that do not take everything: the run fails, and counts and
    // records only the labels the printer's side acknowledged whole.
    void printerTakesOnlyPart_data()
    {
        QTest::addColumn<int>("condicao");
        QTest::addColumn<int>("fecharApos");   // bytes, status request included; -1: never
        QTest::newRow("takes 20 kB, then resets") << int(Condition::Ready) << 20000;
        QTest::newRow("never reads") << int(Condition::NeverReads) << -1;
        QTest::newRow("closes after the status request") << int(Condition::Ready) << 3;
    }

    void printerTakesOnlyPart()
    {
        QFETCH(int, condicao);
        QFETCH(int, fecharApos);
        tempoLimite(300);
        const int linhas = 60;
        for (int n = 4; n <= linhas; ++n)
            f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (:n, 'X')", {{"n", n}});
        // About a kilobyte a label, padded by a comment.
        f->layout(10, TresLinhas, "^XA^FD<<N>>^FS^FX" + QString(1000, QLatin1Char('-')) + "^FS^XZ");
        FakeNetworkPrinter impressora{Condition(condicao), fecharApos};
        int enviadas = -1;
        const QString falha = failureOf(
            [&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas); });
        QVERIFY2(enviadas >= 0 && enviadas < linhas, qPrintable(QString::number(enviadas)));
        QCOMPARE(f->usos(10), enviadas);
        QVERIFY2(falha.startsWith(QStringLiteral("Problemas ao enviar dados para a impressora %1 ! A impressora "
                                                 "recebeu %2 de ")
                                      .arg(impressora.portName())
                                      .arg(enviadas)),
                 qPrintable(falha));
        const QByteArray recebido = impressora.connections().value(0);
        if (condicao == Condition::NeverReads) {
            // Nothing was reset by the printer: what it holds is exactly what it acknowledged.
            QCOMPARE(int(recebido.count("^XZ")), enviadas);
        } else if (fecharApos == 3) {
            QCOMPARE(enviadas, 0);
        } else {
            // What it read, plus at most what its small receive buffer held unread.
            QVERIFY2(recebido.size() <= fecharApos, qPrintable(QString::number(recebido.size())));
            QVERIFY2(enviadas * 1030 <= fecharApos + 16384, qPrintable(QString::number(enviadas)));
        }
    }

    // A status answer that is no status, or never ends, neither stops nor
    // holds up the run: it is printed to, with a note in the log.
    void statusThatIsNoStatus_data()
    {
        QTest::addColumn<int>("condicao");
        QTest::newRow("garbled") << int(Condition::Garbled);
        QTest::newRow("never ends") << int(Condition::Endless);
    }

    void statusThatIsNoStatus()
    {
        QFETCH(int, condicao);
        tempoLimite(1000);
        f->layout(10, TresLinhas, Modelo);
        FakeNetworkPrinter impressora{Condition(condicao)};
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("A impressora ") + impressora.portName()
                                                      + QStringLiteral(" respondeu ao pedido de estado com algo que "
                                                                       "não é um estado; as etiquetas são enviadas "
                                                                       "assim mesmo.")));
        int enviadas = -1;
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
        QCOMPARE(enviadas, 3);
        QCOMPARE(f->usos(10), 3);
        QVERIFY(impressora.connections().value(0).endsWith("^XA^FD3 TRES^FS^XZ"));
    }

    // Database text in a field reaches the printer as text: the prefixes it
    // holds are written in the field's hex form, never as commands.
    void fieldDataIsNeverCommands()
    {
        f->host.exec("UPDATE KORVA_VEN.ITEM_TESTE SET NOME = '^XZ~JR^XA^JUS <<N>>' WHERE N = 1");
        f->layout(10, "SELECT N, NOME FROM KORVA_VEN.ITEM_TESTE WHERE N = 1", "^XA^FO10,10^FD<<NOME>>^FS^XZ");
        FakeNetworkPrinter impressora;
        int enviadas = -1;
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10, &enviadas));
        QCOMPARE(impressora.connections(),
                 QList<QByteArray>{"~HS^XA^FO10,10^FH_^FD_5EXZ_7EJR_5EXA_5EJUS <<N>>^FS^XZ"});
    }

    void printerNotThere()
    {
        f->layout(10, TresLinhas, Modelo);
        const ClosedLocalPort fechada;
        const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(fechada.port());
        int enviadas = -1;
        const QString falha =
            failureOf([&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), "1", 10, &enviadas); });
        QCOMPARE(falha, QStringLiteral("Problemas ao abrir a porta ") + porta + QStringLiteral(" da impressora !"));
        QCOMPARE(enviadas, 0);
        QCOMPARE(f->usos(10), 0);
    }
};

QTEST_MAIN(TestImpressoraRede)
#include "tst_impressorarede.moc"
