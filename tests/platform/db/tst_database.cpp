// The database component: registry, parameter list, adopted and own
// connections, transactions.
#include "dbfixture.h"
#include "error.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Covers db::Database: lookup by name, its NAME=value parameter list, adopting the host connection
// versus opening its own, and transactions.
class TestDatabaseComponent : public QObject
{
    Q_OBJECT

private:
    // The parameter list that makes a component connect by itself to the fixture's file.
    static QStringList ownParams(const TestDatabase &host)
    {
        // DATABASE NAME points at the fixture's file. DEMO is the user that queries report.
        return {QStringLiteral("DATABASE NAME=") + host.file(), QStringLiteral("USER NAME=DEMO"),
                QStringLiteral("PASSWORD=x")};
    }

    // Asks the server for the current user on the component's connection. Returns an empty string
    // when no row comes back.
    static QString user(db::Database &database)
    {
        QSqlQuery query(database.connection());
        query.exec(QStringLiteral("SELECT USER FROM DUAL"));
        return query.next() ? query.value(0).toString() : QString();
    }

private slots:
    void findIgnoresCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("as declared") << "Data_Base" << true;
        QTest::newRow("lower case") << "data_base" << true;
        QTest::newRow("mixed") << "Data_base" << true;
        QTest::newRow("upper case") << "DATA_BASE" << true;
        QTest::newRow("other name") << "Data_Bases" << false;
        QTest::newRow("empty") << "" << false;
    }

    // The local component registers itself under its name. find returns a pointer or null, and
    // byName returns a reference or throws db::Error.
    void findIgnoresCase()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        db::Database database(QStringLiteral("Data_Base"));
        QCOMPARE(db::Database::find(name), found ? &database : nullptr);
        if (found)
            QCOMPARE(&db::Database::byName(name), &database);
        else
            QVERIFY_THROWS_EXCEPTION(db::Error, db::Database::byName(name));
    }

    // Registration ends with the object: once it leaves scope, find no longer sees it.
    void destroyedComponentLeavesRegistry()
    {
        {
            db::Database database(QStringLiteral("Transient"));
            QVERIFY(db::Database::find(QStringLiteral("transient")));
        }
        QVERIFY(!db::Database::find(QStringLiteral("transient")));
    }

    void paramLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("exact") << "SERVER NAME" << "x" << false;
        QTest::newRow("other case") << "server name" << "x" << false;
        // Names match ignoring case, and the first matching line wins, giving "2" rather than "3".
        // The value is everything after the first '=', so "FORMULA=a=b" gives "a=b".
        QTest::newRow("first of two") << "Language" << "2" << false;
        QTest::newRow("empty value") << "EMPTY" << "" << false;
        QTest::newRow("value holding =") << "FORMULA" << "a=b" << false;
        QTest::newRow("missing") << "DEFAULT COMPANY" << "" << true;
    }

    void paramLookup()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, isNull);
        db::Database database(QStringLiteral("Data_Base"));
        const QStringList lines{"SERVER NAME=x", "LANGUAGE=2", "language=3", "EMPTY=", "FORMULA=a=b"};
        database.setParams(lines);
        QCOMPARE(database.params(), lines);
        // isNull separates a missing name (null) from "EMPTY=" (empty, not null).
        QCOMPARE(database.param(name).isNull(), isNull);
        QCOMPARE(database.param(name), value);
    }

    void paramsOnlyReplacedWhileNotConnected()
    {
        DbFixture f;
        // The fixture's component is already connected by adopt, so replacing the parameters
        // throws until drop disconnects it.
        QVERIFY_THROWS_EXCEPTION(db::Error, f.dataBase.setParams({QStringLiteral("LANGUAGE=2")}));
        f.dataBase.drop();
        f.dataBase.setParams({QStringLiteral("LANGUAGE=2")});
        QCOMPARE(f.dataBase.param(QStringLiteral("LANGUAGE")), QStringLiteral("2"));
    }

    // An adopted connection is the host's own by name. Drop, close and destruction all leave it
    // open, and afterConnect never runs for it.
    void adoptAndDropNeverCloseTheHostConnection()
    {
        TestDatabase host;
        auto database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        bool afterConnectRan = false;
        database->afterConnect = [&](db::Database &) { afterConnectRan = true; };

        database->adopt(host.connection());
        QVERIFY(database->isAdopted());
        QVERIFY(database->isConnected());
        QCOMPARE(database->connection().connectionName(), host.connectionName());
        QCOMPARE(user(*database), QStringLiteral("DEMO"));

        database->drop();
        QVERIFY(!database->isAdopted());
        QVERIFY(!database->isConnected());
        QVERIFY(host.connection().isOpen());

        database->adopt(host.connection());
        auto query = DbFixture::query({QStringLiteral("SELECT USER FROM DUAL")});
        query->open();
        database->close();   // closes the data sets, only drops the connection
        QVERIFY(!query->isActive());
        QVERIFY(!database->isConnected());
        QVERIFY(host.connection().isOpen());

        database->adopt(host.connection());
        // Destroying the component while it is adopted.
        database.reset();
        QVERIFY(host.connection().isOpen());
        QCOMPARE(host.value(QStringLiteral("SELECT USER FROM DUAL")).toString(), QStringLiteral("DEMO"));
        QVERIFY(!afterConnectRan);
    }

    // Opening a query on an unconnected component connects it with the default driver and the
    // file. This runs afterConnect once, on a connection named apart from the host's.
    void ownConnectionRunsAfterConnect()
    {
        TestDatabase host;
        db::Database database(QStringLiteral("Data_Base"));
        database.setParams(ownParams(host));
        QString seenUser;
        int runs = 0;
        database.afterConnect = [&](db::Database &connected) {
            ++runs;
            // The connection is usable from inside the handler, through a query.
            auto query = DbFixture::query({QStringLiteral("SELECT USER U FROM DUAL")});
            query->open();
            seenUser = query->fieldByName(QStringLiteral("U")).asString();
            QVERIFY(connected.isConnected());
        };

        // Opening a data set on a component that is not connected connects it.
        auto query = DbFixture::query({QStringLiteral("SELECT 1 X FROM DUAL")});
        query->open();
        QCOMPARE(runs, 1);
        QCOMPARE(seenUser, QStringLiteral("DEMO"));
        QVERIFY(database.isConnected());
        QVERIFY(!database.isAdopted());
        const QString ownName = database.connection().connectionName();
        QCOMPARE(database.connection().driverName(), QString::fromLatin1(db::DefaultDriverName));
        QCOMPARE(database.connection().databaseName(), host.file());
        QVERIFY(ownName != host.connectionName());

        database.open();   // already connected: nothing happens
        QCOMPARE(runs, 1);

        database.close();
        QVERIFY(!query->isActive());
        QVERIFY(!database.isConnected());
        // Close removes the component's own named connection, not just closes it, and leaves the
        // host's open.
        QVERIFY(!QSqlDatabase::contains(ownName));
        QVERIFY(host.connection().isOpen());
    }

    void serverNameWhenNoDatabaseName()
    {
        TestDatabase host;
        db::Database database(QStringLiteral("Data_Base"));
        // With no DATABASE NAME, the file to open comes from SERVER NAME.
        database.setParams({QStringLiteral("SERVER NAME=") + host.file(), QStringLiteral("USER NAME=DEMO")});
        database.open();
        QCOMPARE(database.connection().databaseName(), host.file());
        QCOMPARE(user(database), QStringLiteral("DEMO"));
    }

    // The handler's exception leaves open(), but the component stays connected and its connection
    // open.
    void afterConnectFailureLeavesTheConnectionOpen()
    {
        TestDatabase host;
        db::Database database(QStringLiteral("Data_Base"));
        database.setParams(ownParams(host));
        int runs = 0;
        database.afterConnect = [&](db::Database &) {
            ++runs;
            throw core::Failure(QStringLiteral("after connect failed"));
        };
        try {
            database.open();
            QFAIL("the failure of the after-connect handler must propagate");
        } catch (const core::Failure &failure) {
            QCOMPARE(failure.message(), QStringLiteral("after connect failed"));
        }
        QVERIFY(database.isConnected());
        QVERIFY(database.connection().isOpen());
        QCOMPARE(runs, 1);   // connection() found it connected
        QCOMPARE(user(database), QStringLiteral("DEMO"));
    }

    // Two ways to fail: a file in an empty temporary directory, and a driver name no driver
    // answers to.
    void connectFailure_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("missingFile");
        QTest::newRow("missing file") << QString::fromLatin1(db::DefaultDriverName) << true;
        QTest::newRow("unknown driver") << "NO_SUCH_DRIVER" << false;
    }

    void connectFailure()
    {
        QFETCH(QString, driver);
        QFETCH(bool, missingFile);
        TestDatabase host;
        QTemporaryDir dir;
        db::Database database(QStringLiteral("Data_Base"));
        database.setDriverName(driver);
        database.setParams({QStringLiteral("DATABASE NAME=")
                            + (missingFile ? dir.filePath(QStringLiteral("missing.db")) : host.file())});
        bool afterConnectRan = false;
        database.afterConnect = [&](db::Database &) { afterConnectRan = true; };
        try {
            // Failing throws db::Error with a message and leaves the component unconnected without
            // running afterConnect. After correcting the driver and parameters, the same component
            // connects.
            database.open();
            QFAIL("connecting must fail");
        } catch (const db::Error &error) {
            QVERIFY(!error.message().isEmpty());
        }
        QVERIFY(!database.isConnected());
        QVERIFY(!afterConnectRan);
        // A later attempt is possible once the parameters are right.
        database.setDriverName(QString::fromLatin1(db::DefaultDriverName));
        database.setParams(ownParams(host));
        database.open();
        QVERIFY(afterConnectRan);
    }

    // layoutCount reads over the host connection, which the component adopted, so it sees the
    // uncommitted delete inside the transaction.
    void transactions()
    {
        DbFixture f;
        f.seedLayouts();
        auto remove = DbFixture::query({QStringLiteral("DELETE FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID")});
        remove->paramByName(QStringLiteral("ID")).setAsFloat(10);

        QVERIFY(!f.dataBase.inTransaction());
        f.dataBase.startTransaction();
        QVERIFY(f.dataBase.inTransaction());
        remove->execSql();
        QCOMPARE(remove->rowsAffected(), 1);
        QCOMPARE(f.layoutCount(), 2);
        f.dataBase.rollback();
        QVERIFY(!f.dataBase.inTransaction());
        QCOMPARE(f.layoutCount(), 3);

        f.dataBase.startTransaction();
        remove->execSql();
        f.dataBase.commit();
        QVERIFY(!f.dataBase.inTransaction());
        QCOMPARE(f.layoutCount(), 2);
    }

    void inTransactionAsksTheDriver()
    {
        // A transaction the host opened on its connection is seen by the component.
        DbFixture f;
        // This driver exposes an inTransaction property. The component asks it, so a transaction
        // opened and rolled back directly on the host connection shows through.
        QVERIFY(f.host.connection().driver()->property("inTransaction").isValid());
        QVERIFY(f.host.connection().transaction());
        QVERIFY(f.dataBase.inTransaction());
        QVERIFY(f.host.connection().rollback());
        QVERIFY(!f.dataBase.inTransaction());
    }

    // The inner block ends the QSqlDatabase handle and the component before removeDatabase. Qt
    // warns when a connection is removed while still in use.
    void inTransactionTrackedForOtherDrivers()
    {
        // Qt's SQLite driver tells nothing: the component remembers what it did.
        QTemporaryDir dir;
        {
            QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain-sqlite"));
            sqlite.setDatabaseName(dir.filePath(QStringLiteral("plain.db")));
            QVERIFY(sqlite.open());
            db::Database database(QStringLiteral("Plain"));
            database.adopt(sqlite);
            QVERIFY(!database.inTransaction());
            database.startTransaction();
            QVERIFY(database.inTransaction());
            database.commit();
            QVERIFY(!database.inTransaction());
            database.startTransaction();
            database.rollback();
            QVERIFY(!database.inTransaction());
            database.drop();
            // Dropping the connection also clears the remembered state.
            QVERIFY(!database.inTransaction());
            sqlite.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plain-sqlite"));
    }

    void closeDataSetsClosesEveryOpenQuery()
    {
        DbFixture f;
        auto a = DbFixture::query({QStringLiteral("SELECT 1 A FROM DUAL")});
        auto b = DbFixture::query({QStringLiteral("SELECT 2 B FROM DUAL")});
        auto unopened = DbFixture::query({QStringLiteral("SELECT 3 C FROM DUAL")});
        a->open();
        b->open();
        // Only opened queries count, so the unopened one is not listed. closeDataSets closes them
        // and empties the list but keeps the connection.
        QCOMPARE(f.dataBase.dataSets().size(), 2);
        f.dataBase.closeDataSets();
        QVERIFY(!a->isActive());
        QVERIFY(!b->isActive());
        QVERIFY(f.dataBase.dataSets().isEmpty());
        QVERIFY(f.dataBase.isConnected());
    }
};

// Runs every private slot under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDatabaseComponent)
#include "tst_database.moc"
