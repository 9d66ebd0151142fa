// The session's routines on a real embedded database.
#include "failure.h"
#include "sessionfixture.h"
#include "texthelpers.h"

#include <QtTest>

class TestSession : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> fixture;

private slots:
    void init()
    {
        fixture = std::make_unique<SessionFixture>();
    }

    void cleanup() { fixture.reset(); }

    void empresaAtualAndServerClock()
    {
        QCOMPARE(EmpresaAtual().toInt(), 1);
        const QDateTime server = DataHoraServidor();
        QVERIFY(server.isValid());
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void proximoValorSequence()
    {
        const double first = ProximoValorSequence(QStringLiteral("  KORVA_VEN.SQ_LAYOUT_EXP  "));
        QCOMPARE(ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP")), first + 1);
        try {
            ProximoValorSequence(QStringLiteral("  KORVA_VEN.SQ_NAO_EXISTE "));
            QFAIL("a missing sequence must fail");
        } catch (const Failure &failure) {
            // The blanks are trimmed in the message too.
            QCOMPARE(failure.message(), QStringLiteral("Sequence KORVA_VEN.SQ_NAO_EXISTE não existe!"));
        }
    }

    void setarDataUtilizacao()
    {
        QVERIFY(fixture->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").isNull());
        SetarDataUtilizacao(QStringLiteral("data_base"), 10);
        const QDateTime used = fixture->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10")
                                   .toDateTime();
        QVERIFY(qAbs(used.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void nomeEstacao_data()
    {
        const QString computer = UpperAscii(QSysInfo::machineHostName().left(15));
        QTest::addColumn<QByteArray>("clientName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not set") << QByteArray() << computer;
        QTest::newRow("two letters") << QByteArray("ab") << computer;
        QTest::newRow("console") << QByteArray("Console") << computer;
        QTest::newRow("font name") << QByteArray("MS Sans Serif") << computer;
        QTest::newRow("badly converted") << QByteArray("TERM?42") << computer;
        QTest::newRow("terminal name") << QByteArray("term042") << QStringLiteral("TERM042");
        QTest::newRow("blanks kept") << QByteArray(" caixa1 ") << QStringLiteral(" CAIXA1 ");
    }

    void nomeEstacao()
    {
        QFETCH(QByteArray, clientName);
        QFETCH(QString, expected);
        if (clientName.isNull())
            qunsetenv("ClientName");
        else
            qputenv("ClientName", clientName);
        QCOMPARE(NomeEstacao(), expected);
        qunsetenv("ClientName");
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
