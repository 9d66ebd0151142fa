// A grid over a query: the model follows the query's rows and values, and the
// grid's current row and the query's stay together both ways.
#include "database.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "query.h"
#include "testdatabase.h"

#include <QTableView>
#include <QtTest>

// Qt Test runs init before and cleanup after every slot, so each test gets a freshly seeded
// database and query, and edits or cursor moves from one test never reach the next.
class TestDataSource : public QObject
{
    Q_OBJECT

private:
    // Holds the test database whose connection dataBase adopts; it is created first and destroyed
    // last.
    std::unique_ptr<TestDatabase> host;
    std::unique_ptr<db::Database> dataBase;
    std::unique_ptr<db::Query> query;

private slots:
    void init()
    {
        host = std::make_unique<TestDatabase>();
        // The rows go in out of order (3, 1, 2), so it is the ORDER BY, not insertion order, that
        // makes row 0 the one with ID 1.
        for (int id : {3, 1, 2}) {
            host->exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, "
                       "DATA_ULTIMA_IMPRESSAO) VALUES (:id, 1, :d, 1, 1, TO_DATE('05/01/2024 10:30:00', "
                       "'DD/MM/YYYY HH24:MI:SS'))",
                       {{"id", id}, {"d", QStringLiteral("LAYOUT %1").arg(id)}});
        }
        // The name given here is the one the query looks up through setDatabaseName, and adopt
        // hands it the host's connection, which holds the rows just inserted.
        dataBase = std::make_unique<db::Database>("Data_Base");
        dataBase->adopt(host->connection());
        query = std::make_unique<db::Query>();
        query->setDatabaseName("Data_Base");
        // With cached updates the query can be edited, and cancelUpdates in modelFollowsEdits can
        // throw away even posted changes.
        query->setCachedUpdates(true);
        query->setSql("SELECT ID_LAYOUT_EXP, DESCRICAO, DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP "
                      "ORDER BY ID_LAYOUT_EXP");
    }

    void cleanup()
    {
        // The objects go in reverse order of creation: the query before the database it names, and
        // the database before the host whose connection it adopted.
        query.reset();
        dataBase.reset();
        host.reset();
    }

    void modelShowsTheRowsAsText()
    {
        widgets::DataSource source(query.get());
        widgets::DataSetModel *model = source.model();
        QCOMPARE(model->rowCount(), 0);   // not open yet
        query->open();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DESCRICAO"));
        model->setColumnTitle("descricao", QStringLiteral("Descrição"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
        // The display role gives text, so ID 1 reads "1" and the date comes in day/month/year
        // form, while the edit role of the same cell below gives the number 1.0.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("05/01/2024 10:30:00"));
        QCOMPARE(model->index(0, 0).data(Qt::EditRole).toDouble(), 1.0);
        // Field lookup ignores case, and an unknown name gives -1.
        QCOMPARE(model->fieldColumn("data_ultima_impressao"), 2);
        QCOMPARE(model->fieldColumn("NADA"), -1);
        query->close();
        QCOMPARE(model->rowCount(), 0);
    }

    void modelFollowsEdits()
    {
        widgets::DataSource source(query.get());
        widgets::DataSetModel *model = source.model();
        query->open();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        query->edit();
        // Changing a field in Edit state signals dataChanged right away, before any post.
        query->setFieldValue("DESCRICAO", QStringLiteral("NOVA"));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("NOVA"));
        query->post();
        // Append adds a fourth row to the model and cancel takes it away again; cancelUpdates then
        // brings back "LAYOUT 1" although the edit was posted.
        query->append();
        QCOMPARE(model->rowCount(), 4);
        query->cancel();
        QCOMPARE(model->rowCount(), 3);
        query->cancelUpdates();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("LAYOUT 1"));
    }

    void gridAndQueryShareTheCurrentRow()
    {
        widgets::DataSource source(query.get());
        QTableView grid;
        source.attach(&grid);
        grid.show();
        query->open();
        QCOMPARE(grid.currentIndex().row(), 0);
        // moveTo counts from zero, so 2 is the third row, ID 3, and the grid's current row follows
        // it.
        query->moveTo(2);
        QCOMPARE(grid.currentIndex().row(), 2);

        // The user picks a row in the grid: the query moves with it.
        QSignalSpy record(&source, &widgets::DataSource::currentRecordChanged);
        grid.setCurrentIndex(source.model()->index(1, 1));
        // Grid row 1 is the second row, ID 2, so the query now reads "LAYOUT 2".
        QCOMPARE(query->recNo(), 1);
        QCOMPARE(query->fieldByName("DESCRICAO").asString(), QStringLiteral("LAYOUT 2"));
        QVERIFY(!record.isEmpty());

        // Reopening puts the grid back on the query's first row.
        query->close();
        query->open();
        QCOMPARE(grid.currentIndex().row(), 0);
    }
};

QTEST_MAIN(TestDataSource)
#include "tst_datasource.moc"
