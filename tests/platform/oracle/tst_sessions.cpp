// Sessions of the embedded driver sharing one database file, as Oracle
// sessions share a server: readers never block writers, a query reads the data
// as of its start while its own session and others write, and a writer waits
// for another writer within the busy time-out.
#include "embeddedoracle.h"
#include "failure.h"
#include "oracletestdata.h"
#include "testdatabase.h"

#include <QSemaphore>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// Runs one statement: its error text, empty when it ran.
QString run(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return query.exec(statement) ? QString() : query.lastError().text();
}

QVariant value(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    return query.exec(statement) && query.next() ? query.value(0) : QVariant();
}

QString package(const QSqlDatabase &db, int id)
{
    return value(db, QStringLiteral("SELECT DESCRICAO FROM KORVA_PCP.PACOTE_GRF WHERE ID_PACOTE_GRF = %1").arg(id)).toString();
}

} // namespace

class TestSessions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> db;

private slots:
    void init()
    {
        db = std::make_unique<TestDatabase>();
        seedHostRows(*db);
    }

    void cleanup() { db.reset(); }

    // Between the rows of a session's query, another session writes without
    // waiting at all (busy time-out 0), and the session itself records a use
    // and updates a row the query has still to read. The query reads on with
    // the data as of its start; the writes are all there afterwards.
    void queryReadsOnWhileSessionsWrite()
    {
        QSqlDatabase session = db->connection();
        QSqlDatabase other = db->openSession("OUTRO", "KORVA_BUSY_TIMEOUT_SECS=0");
        QSqlQuery packages(session);
        packages.setForwardOnly(true);
        QVERIFY(packages.exec("SELECT DESCRICAO FROM KORVA_PCP.PACOTE_GRF ORDER BY ID_PACOTE_GRF"));
        QStringList read;
        while (packages.next()) {
            read << packages.value(0).toString();
            const int round = read.size();
            QCOMPARE(run(other, QStringLiteral("UPDATE KORVA_PCP.PACOTE_GRF SET DESCRICAO = 'OUTRO %1' "
                                               "WHERE ID_PACOTE_GRF = 3").arg(round)),
                     QString());
            QCOMPARE(run(session, "begin korva_ven.pkg_layout_exp.setar_data_utilizacao(10); end;"), QString());
            QCOMPARE(run(session, QStringLiteral("UPDATE KORVA_PCP.PACOTE_GRF SET DESCRICAO = 'PROPRIO %1' "
                                                 "WHERE ID_PACOTE_GRF = 2").arg(round)),
                     QString());
        }
        QVERIFY2(!packages.lastError().isValid(), qPrintable(packages.lastError().text()));
        QCOMPARE(read, QStringList({"LOGOTIPO", "SELO", "SÍMBOLO"}));
        QCOMPARE(package(session, 2), QStringLiteral("PROPRIO 3"));
        QCOMPARE(package(session, 3), QStringLiteral("OUTRO 3"));
        QCOMPARE(package(other, 2), QStringLiteral("PROPRIO 3"));
        QVERIFY(!value(other, "SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").isNull());
    }

    // Queries that need what only their session has: the uncommitted writes
    // of its transaction, its temporary tables, its sequence values.
    // A session types the columns of a table as the table is declared now,
    // also when another session replaced it since the session last read it.
    void columnsAreTypedAsAnotherSessionRedeclaredThem()
    {
        QSqlDatabase session = db->connection();
        QSqlDatabase other = db->openSession("OUTRO");
        const QString query = QStringLiteral("SELECT NVL(C, C), SUBSTR(C, 1, 4) FROM KORVA.TIPOS");
        QCOMPARE(run(other, "CREATE TABLE KORVA.TIPOS (C VARCHAR2(30))"), QString());
        QCOMPARE(run(other, "INSERT INTO KORVA.TIPOS VALUES ('2024-01-31 10:20:30')"), QString());
        QCOMPARE(value(session, query).typeId(), QMetaType::QString);
        QCOMPARE(value(session, query).toString(), QStringLiteral("2024-01-31 10:20:30"));

        QCOMPARE(run(other, "DROP TABLE KORVA.TIPOS"), QString());
        QCOMPARE(run(other, "CREATE TABLE KORVA.TIPOS (C DATE)"), QString());
        QCOMPARE(run(other, "INSERT INTO KORVA.TIPOS VALUES (TO_DATE('31/01/2024 10:20:30', 'DD/MM/YYYY HH24:MI:SS'))"),
                 QString());
        QCOMPARE(value(session, query).typeId(), QMetaType::QDateTime);
        QCOMPARE(value(session, query).toDateTime(), QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30)));
    }

    // A query sent again names and types its columns as the table is
    // declared now, also when another session replaced the table since the
    // same text last ran (its compiled statement was kept in between).
    void columnsAreDescribedAsAnotherSessionRedeclaredThem()
    {
        QSqlDatabase session = db->connection();
        QSqlDatabase other = db->openSession("OUTRO");
        const auto described = [&session] {
            QSqlQuery query(session);
            if (!query.exec("SELECT * FROM KORVA.TIPOS"))
                return query.lastError().text();
            const QSqlField field = query.record().field(0);
            return field.name() + QLatin1Char(' ') + QLatin1String(field.metaType().name());
        };
        QCOMPARE(run(other, "CREATE TABLE KORVA.TIPOS (C VARCHAR2(30))"), QString());
        QCOMPARE(described(), QStringLiteral("C QString"));
        QCOMPARE(described(), QStringLiteral("C QString"));

        QCOMPARE(run(other, "DROP TABLE KORVA.TIPOS"), QString());
        QCOMPARE(run(other, "CREATE TABLE KORVA.TIPOS (D DATE)"), QString());
        QCOMPARE(described(), QStringLiteral("D QDateTime"));
    }

    void queriesSeeTheSessionsOwnData()
    {
        QSqlDatabase session = db->connection();
        QSqlDatabase other = db->openSession("OUTRO");
        const QString languages = QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA");
        QVERIFY(session.transaction());
        QCOMPARE(run(session, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPAÑOL')"), QString());
        QCOMPARE(value(session, languages).toInt(), 2);
        QCOMPARE(value(other, languages).toInt(), 1);
        QVERIFY(session.commit());
        QCOMPARE(value(session, languages).toInt(), 2);
        QCOMPARE(value(other, languages).toInt(), 2);

        const QString sessionRows = QStringLiteral("SELECT COUNT(*) FROM KORVA.KORVA_SESSION");
        QCOMPARE(value(session, sessionRows).toInt(), 2);
        QCOMPARE(value(other, sessionRows).toInt(), 0);

        const QVariant next = value(session, "SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL FROM DUAL");
        QVERIFY(next.isValid());
        QCOMPARE(value(session, "SELECT KORVA_VEN.SQ_LAYOUT_EXP.CURRVAL FROM DUAL"), next);
        QCOMPARE(value(other, "SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL FROM DUAL").toInt(), next.toInt() + 1);
    }

    // Another session holds the write lock in a transaction: a write waits for
    // it within the busy time-out, also a block that reads (its argument) before
    // it writes, and fails with ORA-00054 when the lock is held past it.
    void writerWaitsForAnotherWithinTheTimeOut_data()
    {
        const QString update = QStringLiteral("UPDATE KORVA_PCP.PACOTE_GRF SET DESCRICAO = DESCRICAO || ' B' "
                                              "WHERE ID_PACOTE_GRF = 1");
        const QString block = QStringLiteral("begin korva_ven.pkg_layout_exp.setar_data_utilizacao("
                                             "(select min(id_layout_exp) from korva_ven.layout_exp)); ")
                              + update + QStringLiteral("; end;");
        QTest::addColumn<QString>("write");
        QTest::addColumn<bool>("released");   // the other session commits while the write waits
        QTest::addColumn<QString>("timeOut");
        QTest::newRow("update, released in time") << update << true << "KORVA_BUSY_TIMEOUT_SECS=30";
        QTest::newRow("block, released in time") << block << true << "KORVA_BUSY_TIMEOUT_SECS=30";
        QTest::newRow("update, held past the time-out") << update << false << "KORVA_BUSY_TIMEOUT_SECS=1";
        QTest::newRow("block, held past the time-out") << block << false << "KORVA_BUSY_TIMEOUT_SECS=1";
    }

    void writerWaitsForAnotherWithinTheTimeOut()
    {
        QFETCH(QString, write);
        QFETCH(bool, released);
        QFETCH(QString, timeOut);
        QSemaphore locked;
        QSemaphore given;
        QString otherError;
        db->exec("INSERT INTO KORVA.USUARIO (USUARIO) VALUES ('OUTRO')");
        // Opened first: opening a session writes, which would wait for the other writer.
        QSqlDatabase session = db->openSession("DEMO", timeOut);
        // The other session lives in a thread of its own, as in another program.
        std::thread otherWriter([&] {
            try {
                QSqlDatabase other = oracle::openDatabase(db->file(), "other-writer", "OUTRO");
                if (!other.transaction())
                    otherError = other.lastError().text();
                otherError += run(other, "UPDATE KORVA_PCP.PACOTE_GRF SET DESCRICAO = DESCRICAO || ' A' "
                                         "WHERE ID_PACOTE_GRF = 1");
                locked.release();
                if (released)
                    QThread::msleep(300);
                else
                    given.acquire();
                if (!other.commit())
                    otherError = other.lastError().text();
            } catch (const core::Failure &failure) {
                otherError = failure.message();
                locked.release();
            }
            QSqlDatabase::removeDatabase("other-writer");
        });
        locked.acquire();
        const QString error = run(session, write);
        given.release();
        otherWriter.join();
        QCOMPARE(otherError, QString());
        if (released) {
            QCOMPARE(error, QString());
            QCOMPARE(package(session, 1), QStringLiteral("LOGOTIPO A B"));
        } else {
            QVERIFY2(error.startsWith("ORA-00054"), qPrintable(error));
            QCOMPARE(package(session, 1), QStringLiteral("LOGOTIPO A"));
        }
    }

    void busyTimeOutIsAWholeNumberOfSeconds_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("text") << "KORVA_BUSY_TIMEOUT_SECS=soon";
        QTest::newRow("negative") << "KORVA_BUSY_TIMEOUT_SECS=-1";
    }

    void busyTimeOutIsAWholeNumberOfSeconds()
    {
        QFETCH(QString, option);
        try {
            db->openSession("DEMO", option);
            QFAIL("an invalid time-out must not open");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().contains(option), qPrintable(failure.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
