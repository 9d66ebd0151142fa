// The data module: taking over the host's connection and the session rows,
// the own connection and its after-connect statements.
#include "ModuleSettings.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "failure.h"
#include "database.h"
#include "query.h"
#include "testdatabase.h"

#include <QtTest>

// Checks TDataModule_Library. AttachHostConnection adopts the host's QSqlDatabase, turns the
// ordered korva_session rows named with "*BDE*" into Database1's parameters and deletes those
// rows. setParams makes the module use its own connection, whose after-connect statements set the
// current company. init gives each test a fresh TestDatabase holding company 2 and a fresh data
// module. cleanup destroys them in reverse order.
class TestDataModule : public QObject
{
    Q_OBJECT

private:
    // Holds the settings file that KORVA_SETTINGS points to, inside a directory removed together
    // with the test object.
    QTemporaryDir settingsDir;
    std::unique_ptr<TestDatabase> host;
    std::unique_ptr<TDataModule_Library> dataModule;

    // position is stored as n_value, which the tests expect to order the resulting parameters.
    void writeSessionRow(const QString &name, const QString &value, int position)
    {
        host->exec("insert into korva.korva_session (name, c_value, n_value) values (:name, :value, :pos)",
                   {{"name", name}, {"value", value}, {"pos", position}});
    }

    int sessionRows() { return host->value("select count(*) from korva.korva_session").toInt(); }

private slots:
    void initTestCase()
    {
        // Set once, before the first data module reads its settings.
        qputenv("KORVA_SETTINGS", settingsDir.filePath("module.ini").toUtf8());
    }

    void init()
    {
        host = std::make_unique<TestDatabase>();
        host->exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'NORTE')");
        dataModule = std::make_unique<TDataModule_Library>();
    }

    void cleanup()
    {
        // The data module goes first, while the host database it adopted still exists.
        dataModule.reset();
        host.reset();
    }

    void attachTakesTheSessionRowsInOrder()
    {
        // The positions are given out of order: SERVER NAME is 1, LANGUAGE is 2 and the doubled
        // prefix is 3, and the row OTHER has no prefix.
        writeSessionRow("*BDE*LANGUAGE", "2", 2);
        writeSessionRow("*BDE*SERVER NAME", "x", 1);
        writeSessionRow("*BDE*A*BDE*B", "twice", 3);
        writeSessionRow("OTHER", "kept", 4);
        dataModule->AttachHostConnection(host->connection());

        db::Database *database = dataModule->Database1;
        QVERIFY(database->isAdopted());
        // Every "*BDE*" is removed wherever it appears in the name, so "*BDE*A*BDE*B" becomes
        // "AB", and the list follows the positions 1, 2, 3.
        QCOMPARE(database->params(),
                 QStringList({"SERVER NAME=x", "LANGUAGE=2", "AB=twice"}));
        // The parameter lookup ignores case.
        QCOMPARE(database->param("language"), QStringLiteral("2"));
        // Only the handed-over rows are removed.
        QCOMPARE(sessionRows(), 1);
        QVERIFY(host->connection().isOpen());
    }

    void duplicateParametersStayInOrder()
    {
        writeSessionRow("*BDE*LANGUAGE", "3", 1);
        writeSessionRow("*BDE*LANGUAGE", "2", 2);
        dataModule->AttachHostConnection(host->connection());
        // Both duplicates are kept in position order, and param returns the first one, 3.
        QCOMPARE(dataModule->Database1->params(), QStringList({"LANGUAGE=3", "LANGUAGE=2"}));
        QCOMPARE(dataModule->Database1->param("LANGUAGE"), QStringLiteral("3"));
    }

    void noRowsGiveAnEmptyList()
    {
        writeSessionRow("*BDE*LANGUAGE", "2", 1);
        dataModule->AttachHostConnection(host->connection());
        // A second synchronisation without fresh rows replaces the list by nothing.
        dataModule->AttachHostConnection(host->connection());
        QVERIFY(dataModule->Database1->params().isEmpty());
    }

    void attachClosesOpenDataSets()
    {
        dataModule->AttachHostConnection(host->connection());
        // The query uses the database alias from session::DataBaseName; attaching again must close
        // it.
        db::Query query;
        query.setDatabaseName(session::DataBaseName());
        query.setSql("select * from korva_fis.empresa");
        query.open();
        QVERIFY(query.isActive());
        dataModule->AttachHostConnection(host->connection());
        QVERIFY(!query.isActive());
    }

    void failedReadKeepsThePreviousParameters()
    {
        writeSessionRow("*BDE*LANGUAGE", "2", 1);
        dataModule->AttachHostConnection(host->connection());
        // Without the table, the next read of the session rows throws, and the adoption and
        // parameters from the first attach are expected to survive.
        host->exec("drop table korva.korva_session");
        QVERIFY_THROWS_EXCEPTION(std::exception, dataModule->AttachHostConnection(host->connection()));
        QVERIFY(dataModule->Database1->isAdopted());
        QCOMPARE(dataModule->Database1->params(), QStringList({"LANGUAGE=2"}));
    }

    void setEmpresaMakesTheCompanyCurrent()
    {
        dataModule->AttachHostConnection(host->connection());
        dataModule->SetEmpresa(2);
        QCOMPARE(dataModule->Contexto().EmpresaAtual().toInt(), 2);
        // The company is also current on the server side, as read back through the package
        // function.
        QCOMPARE(host->value("select KORVA.PKG_KORVA.Get_Empresa from dual").toInt(), 2);
    }

    void ownConnectionRunsTheAfterConnectStatements_data()
    {
        QTest::addColumn<QString>("defaultCompany");
        QTest::addColumn<int>("expected");
        QTest::newRow("given") << "2" << 2;
        // A missing or non-numeric DEFAULT COMPANY falls back to company 1.
        QTest::newRow("missing") << "" << 1;
        QTest::newRow("not a number") << "abc" << 1;
    }

    void ownConnectionRunsTheAfterConnectStatements()
    {
        QFETCH(QString, defaultCompany);
        QFETCH(int, expected);
        // The role password has to be in the settings before the module makes its own connection.
        session::ModuleSettings::setRolePassword(QString::fromLatin1(TestDatabase::RolePassword));
        QStringList params{"DATABASE NAME=" + host->file(), "USER NAME=DEMO"};
        if (!defaultCompany.isEmpty())
            params << "DEFAULT COMPANY=" + defaultCompany;
        dataModule->Database1->setParams(params);
        QCOMPARE(dataModule->Contexto().EmpresaAtual().toInt(), expected);
        QVERIFY(dataModule->Database1->isConnected());
        // With parameters set, Database1 uses its own connection instead of the adopted one.
        QVERIFY(!dataModule->Database1->isAdopted());
    }

    void wrongRolePasswordStopsTheAfterConnectStatements()
    {
        session::ModuleSettings::setRolePassword(QStringLiteral("WRONGPASSWORD"));
        dataModule->Database1->setParams({"DATABASE NAME=" + host->file(), "USER NAME=DEMO", "DEFAULT COMPANY=2"});
        try {
            // The failure surfaces when the current company is first read, as a core::Failure
            // whose message starts with the server's error code.
            dataModule->Contexto().EmpresaAtual();
            QFAIL("a wrong role password must fail");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().startsWith("ORA-01979"), qPrintable(failure.message()));
            // The password is never part of what is shown.
            QVERIFY(!failure.message().contains("WRONGPASSWORD"));
        }
        // The connection stays open; the company was never set.
        QVERIFY(dataModule->Database1->isConnected());
    }
};

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
