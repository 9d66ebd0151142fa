// The module context's session facts and routines on a real embedded database.
#include "failure.h"
#include "sessionfixture.h"
#include "texthelpers.h"
#include "testdatabase.h"

#include <QtTest>

class TestSession : public QObject
{
    Q_OBJECT

private:
    // A new fixture for each test gives each test a fresh host database with company 1 current.
    std::unique_ptr<SessionFixture> fixture;

private slots:
    void init()
    {
        fixture = std::make_unique<SessionFixture>();
    }

    void cleanup() { fixture.reset(); }

    void empresaAtualAndServerClock()
    {
        // Company 1 is the one the fixture made current with SET_EMPRESA.
        QCOMPARE(fixture->context.EmpresaAtual().toInt(), 1);
        const QDateTime server = fixture->context.DataHoraServidor();
        QVERIFY(server.isValid());
        // The server's clock must be within a minute of the local clock.
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void proximoValorSequence()
    {
        // The blanks around the name are trimmed, so both calls draw from the same sequence and
        // the second gives first + 1.
        const double first = fixture->context.ProximoValorSequence(QStringLiteral("  KORVA_VEN.SQ_LAYOUT_EXP  "));
        QCOMPARE(fixture->context.ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP")), first + 1);
        try {
            fixture->context.ProximoValorSequence(QStringLiteral("  KORVA_VEN.SQ_NAO_EXISTE "));
            QFAIL("a missing sequence must fail");
        } catch (const core::Failure &failure) {
            // The blanks are trimmed in the message too.
            QCOMPARE(failure.message(), QStringLiteral("Sequence KORVA_VEN.SQ_NAO_EXISTE não existe!"));
        }
    }

    void setarDataUtilizacao()
    {
        // Layout 10 starts with no last print date.
        QVERIFY(fixture->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").isNull());
        fixture->context.SetarDataUtilizacao(10);
        const QDateTime used = fixture->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10")
                                   .toDateTime();
        QVERIFY(qAbs(used.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void nomeEstacao_data()
    {
        // The expected fallback is the machine's host name cut to 15 characters and upper-cased by
        // ASCII rules.
        const QString computer = core::UpperAscii(QSysInfo::machineHostName().left(15));
        QTest::addColumn<QByteArray>("clientName");
        QTest::addColumn<QString>("expected");
        // For each of these ClientName values (unset, two letters, "Console", a font name, a name
        // holding '?') the computer's name is used instead.
        QTest::newRow("not set") << QByteArray() << computer;
        QTest::newRow("two letters") << QByteArray("ab") << computer;
        QTest::newRow("console") << QByteArray("Console") << computer;
        QTest::newRow("font name") << QByteArray("MS Sans Serif") << computer;
        QTest::newRow("badly converted") << QByteArray("TERM?42") << computer;
        // A ClientName that is kept is upper-cased, with the blanks around it preserved rather
        // than trimmed.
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
        // The free function and the context give the same name.
        QCOMPARE(session::nomeEstacaoLocal(), expected);
        QCOMPARE(fixture->context.NomeEstacao(), expected);
        // A program working for another workstation names it, as given.
        fixture->context.DefinirNomeEstacao(QStringLiteral("Doca 3"));
        QCOMPARE(fixture->context.NomeEstacao(), QStringLiteral("Doca 3"));
        // An empty name undoes the override, so the local name returns.
        fixture->context.DefinirNomeEstacao(QString());
        QCOMPARE(fixture->context.NomeEstacao(), expected);
        // ClientName is removed so that the next row starts with it unset.
        qunsetenv("ClientName");
    }

    void idioma_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("expected");
        // idioma falls back to 1 when LANGUAGE is missing, empty or not a whole number. The key is
        // found whatever its case, and the blanks around the value are trimmed: "language= 3 "
        // gives 3.
        QTest::newRow("missing") << QStringList() << 1;
        QTest::newRow("empty") << QStringList{"LANGUAGE="} << 1;
        QTest::newRow("not whole") << QStringList{"LANGUAGE=2.5"} << 1;
        QTest::newRow("spanish") << QStringList{"SERVER NAME=x", "LANGUAGE=2"} << 2;
        QTest::newRow("english, blanks") << QStringList{"language= 3 "} << 3;
    }

    void idioma()
    {
        QFETCH(QStringList, params);
        QFETCH(int, expected);
        fixture->dataBase.drop();
        // idioma reads LANGUAGE from the component's params, which are replaced here.
        fixture->dataBase.setParams(params);
        QCOMPARE(fixture->context.idioma(), expected);
    }

    // The context's routines run on its own component, whatever its name:
    // nothing looks the database up by name, and another component named
    // "Data_Base" on another database is never used.
    void routinesRunOnTheContextsComponent()
    {
        db::Database own(QStringLiteral("outro"));
        own.adopt(fixture->host.connection());
        TestDatabase other;
        fixture->dataBase.adopt(other.connection());   // "Data_Base" now on a database without layout 10
        // The context is built on the component named "outro", which is on the host database.
        session::ModuleContext context(own);
        context.SetarDataUtilizacao(10);
        // The date is now set on the host's layout 10, so the routine went through "outro" and not
        // through "Data_Base".
        QVERIFY(!fixture->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10")
                     .isNull());
        QCOMPARE(context.EmpresaAtual().toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
