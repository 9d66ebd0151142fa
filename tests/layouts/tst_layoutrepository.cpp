// The layout repository on a real embedded database: reading a layout,
// writing a text only over what was read, the row's update that refuses a
// lost update, GRF links and the change log.
#include "layoutsfixture.h"

#include "error.h"
#include "query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using layouts::LayoutChanged;
using layouts::LayoutRepository;
using layouts::LayoutText;

Q_DECLARE_METATYPE(layouts::LayoutText)

class TestLayoutRepository : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LayoutsFixture> f;

private slots:
    void init() { f = std::make_unique<LayoutsFixture>(); }
    void cleanup() { f.reset(); }

    void readsALayout()
    {
        const auto layout = f->repository.read(1);
        QVERIFY(layout);
        QCOMPARE(layout->description, QStringLiteral("CAIXA"));
        QVERIFY(layout->active);
        QVERIFY(layout->newKind);
        QVERIFY(layout->languageId.isNull());
        QVERIFY(!layout->lastPrinted.isValid());
        QCOMPARE(layout->text(LayoutText::Sql), LayoutsFixture::Sql);
        QCOMPARE(layout->text(LayoutText::Zpl300), QStringLiteral("^XA300^XZ"));
        QVERIFY(!f->repository.read(2));
        QCOMPARE(f->repository.readText(2, LayoutText::Sql), QString());
        QVERIFY(!f->repository.readTemplates(2));
        QCOMPARE((*f->repository.readTemplates(1))[2], QStringLiteral("^XA600^XZ"));
        QVERIFY(f->repository.exists(1));
        QVERIFY(!f->repository.exists(2));
    }

    // A text is written only over the text as read; NULL and empty are one text.
    void writesOnlyOverWhatWasRead_data()
    {
        QTest::addColumn<LayoutText>("which");
        QTest::addColumn<QString>("storedMeanwhile");   // null: nobody else wrote
        QTest::addColumn<QString>("asRead");
        QTest::addColumn<QString>("outcome");           // written, refused, norow
        QTest::newRow("unchanged") << LayoutText::Sql << QString() << LayoutsFixture::Sql << "written";
        QTest::newRow("another session changed it")
            << LayoutText::Zpl203 << "^XAOUTRO^XZ" << "^XA203^XZ" << "refused";
        QTest::newRow("read as empty, stored NULL") << LayoutText::Zpl600 << "NULL" << "" << "written";
        QTest::newRow("no row yet") << LayoutText::Sql << QString() << "" << "norow";
    }

    void writesOnlyOverWhatWasRead()
    {
        QFETCH(LayoutText, which);
        QFETCH(QString, storedMeanwhile);
        QFETCH(QString, asRead);
        QFETCH(QString, outcome);
        const QString column = layouts::columnOf(which);
        if (storedMeanwhile == "NULL")
            f->host.exec(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = NULL WHERE ID_LAYOUT_EXP = 1").arg(column));
        else if (!storedMeanwhile.isNull())
            f->host.exec(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :t WHERE ID_LAYOUT_EXP = 1").arg(column),
                         {{"t", storedMeanwhile}});
        const QString before = f->stored(1, column).toString();
        const double id = outcome == "norow" ? 99 : 1;
        bool refused = false;
        bool written = false;
        try {
            written = f->repository.writeText(id, which, "NOVO", asRead);
        } catch (const LayoutChanged &) {
            refused = true;
        }
        QCOMPARE(refused, outcome == "refused");
        QCOMPARE(written, outcome == "written");
        QCOMPARE(f->stored(1, column).toString(), outcome == "written" ? QStringLiteral("NOVO") : before);
        QVERIFY(!f->dataBase.inTransaction());
    }

    // Inside an open transaction a write is part of it: a rollback takes it back.
    void writesInTheOpenTransaction()
    {
        f->dataBase.startTransaction();
        QVERIFY(f->repository.writeText(1, LayoutText::Sql, "SELECT 2 FROM DUAL", LayoutsFixture::Sql));
        QVERIFY(f->dataBase.inTransaction());
        f->dataBase.rollback();
        QCOMPARE(f->stored(1, "SQL").toString(), LayoutsFixture::Sql);
    }

    // The row's update matches nothing when another session changed one of
    // its columns since it was read: the save fails instead of putting the
    // old value back, and a column nobody else changed is saved.
    void rowUpdateRefusesALostUpdate_data()
    {
        QTest::addColumn<QString>("otherChange");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nobody else") << QString() << false;
        QTest::newRow("description changed meanwhile") << "DESCRICAO = 'OUTRA'" << true;
        QTest::newRow("situation changed meanwhile") << "ATIVO = 0" << true;
        QTest::newRow("only the data query changed meanwhile") << "SQL = 'SELECT 3 FROM DUAL'" << false;
    }

    void rowUpdateRefusesALostUpdate()
    {
        QFETCH(QString, otherChange);
        QFETCH(bool, refused);
        db::Query row;
        row.setDatabaseName(f->dataBase.databaseName());
        row.setCachedUpdates(true);
        row.setSql(LayoutRepository::recordStatement());
        row.paramByName("id_layout_exp").setAsFloat(1);
        row.setUpdateObject(LayoutRepository::rowUpdate());
        row.open();
        QCOMPARE(row.recordCount(), 1);
        if (!otherChange.isEmpty()) {
            QSqlDatabase other = f->host.openSession("OUTRO");
            QSqlQuery q(other);
            QVERIFY2(q.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET " + otherChange + " WHERE ID_LAYOUT_EXP = 1"),
                     qPrintable(q.lastError().text()));
        }
        row.edit();
        row.setFieldValue("ID_IDIOMA", 3);
        row.post();
        bool changed = false;
        try {
            row.applyUpdates();
        } catch (const db::RowChanged &) {
            changed = true;
        }
        QCOMPARE(changed, refused);
        QCOMPARE(f->stored(1, "ID_IDIOMA").isNull(), refused);
    }

    void grfLinks()
    {
        db::Query links;
        f->repository.prepareGrfLinks(links);
        links.paramByName("LAYOUT_EXP").setAsFloat(1);
        links.open();
        QVERIFY(links.isEmpty());
        QVERIFY(LayoutRepository::availableGrfPackagesLookup(1, {"Código", "Descrição"}).endsWith("G2.ID_LAYOUT_EXP = 1)"));
        f->repository.addGrfLink(41, 1, 20);
        links.close();
        links.open();
        QCOMPARE(links.recordCount(), 1);
        QCOMPARE(links.fieldByName("ID_LAYOUT_EXP_GRF").asInteger(), 41);
        QCOMPARE(links.fieldByName("DESCRICAO").asString(), QStringLiteral("LOGOTIPO"));
        f->repository.removeGrfLink(41);
        links.close();
        links.open();
        QVERIFY(links.isEmpty());
    }

    // A link needs its layout's row: for a new layout not saved yet the
    // database refuses it, and nothing is linked.
    void grfLinkOfANewLayoutNeedsItsRow()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception, f->repository.addGrfLink(42, 100, 20));
        QCOMPARE(f->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 0);
        f->insertRow(100);
        f->repository.addGrfLink(42, 100, 20);
        QCOMPARE(f->host.value("SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP_GRF = 42").toInt(), 100);
    }

    // The rows of one call reach the log together, in order, quotes kept.
    void logRowsInOneTransaction()
    {
        f->repository.log({"1 - Criar ZPL início", "2 - it's 'quoted'"}, "insert", "F_LayoutEtiquetaDetalhe");
        QVERIFY(!f->dataBase.inTransaction());
        QSqlQuery q(f->host.openSession("OUTRO"));
        QVERIFY(q.exec("SELECT OBSERVACAO, ACTION, FORM, USUARIO FROM KORVA.LOG_KORVA ORDER BY OBSERVACAO"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("1 - Criar ZPL início"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("insert"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("F_LayoutEtiquetaDetalhe"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("DEMO"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("2 - it's 'quoted'"));
        QVERIFY(!q.next());
    }

    // A row the server refuses never reaches the user, and leaves no
    // transaction open behind it.
    void aRefusedLogRowIsSwallowed()
    {
        f->repository.log({"1 - ok", QString(4001, 'x')}, "insert", "F_LayoutEtiquetaDetalhe");
        QVERIFY(!f->dataBase.inTransaction());
    }
};

QTEST_GUILESS_MAIN(TestLayoutRepository)
#include "tst_layoutrepository.moc"
