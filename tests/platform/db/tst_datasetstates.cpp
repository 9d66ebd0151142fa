// States of a query's current row and the events around them.
#include "dbfixture.h"
#include "error.h"

#include <QSignalSpy>
#include <QtTest>

using db::DataSetState;

// Each slot gets a fresh fixture and query from init(), so every test starts open in Browse state
// on row 0 (CAIXA), with no pending updates and a list of events that has just been cleared.
class TestDataSetStates : public QObject
{
    Q_OBJECT

private:
    // cleanup() releases this after the query, so the query does not outlive the fixture it was
    // opened on.
    std::unique_ptr<DbFixture> f;
    std::unique_ptr<db::Query> layouts;   // cached updates, rows 10, 11, 12
    // Holds the names logged by the hooks installed in init(), in call order; tests clear it right
    // before the step whose events they compare.
    QStringList events;

    // Reads DESCRICAO on the current row; in ID order the seeded rows read CAIXA, PALETE, FARDO.
    QString descricao() { return layouts->fieldByName(QStringLiteral("DESCRICAO")).asString(); }

private slots:
    void init()
    {
        f = std::make_unique<DbFixture>();
        f->seedLayouts();
        // ORDER BY fixes the positions the checks rely on: row 0 is ID 10, row 1 is ID 11, row 2
        // is ID 12.
        layouts = DbFixture::query({"SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO, SQL FROM KORVA_VEN.LAYOUT_EXP",
                                    "ORDER BY ID_LAYOUT_EXP"});
        // Set before open(); readOnlyUnlessCached shows that without it edit, insert, append and
        // deleteRecord all throw.
        layouts->setCachedUpdates(true);
        events.clear();
        // Returns a hook factory; each inner lambda captures a pointer to a string literal, so the
        // name stays valid for as long as the hook lives.
        auto log = [this](const char *name) { return [this, name](db::Query &) { events << QLatin1String(name); }; };
        layouts->beforeOpen = log("beforeOpen");
        layouts->afterOpen = log("afterOpen");
        layouts->beforePost = log("beforePost");
        layouts->afterPost = log("afterPost");
        layouts->afterInsert = log("afterInsert");
        layouts->afterDelete = log("afterDelete");
        layouts->afterScroll = log("afterScroll");
        // Opening runs the open and scroll hooks, so tests that compare events clear the list
        // after this.
        layouts->open();
    }

    void cleanup()
    {
        // The query goes first, then the fixture it runs on.
        layouts.reset();
        f.reset();
    }

    void readOnlyUnlessCached_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("forwardOnly");
        // Both rows leave the query unable to change data: one has caching off, the other has
        // caching on but is forward-only.
        QTest::newRow("not cached") << false << false;
        QTest::newRow("forward-only") << true << true;
    }

    void readOnlyUnlessCached()
    {
        QFETCH(bool, cached);
        QFETCH(bool, forwardOnly);
        // Closed first because the two settings are changed here on a closed query;
        // forwardOnlyStreams shows setForwardOnly throws while the query is open.
        layouts->close();
        layouts->setCachedUpdates(cached);
        layouts->setForwardOnly(forwardOnly);
        layouts->open();
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->edit());
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->insert());
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->append());
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->deleteRecord());
        // The refused calls leave no trace: the state stays Browse and nothing is queued in the
        // cache.
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QVERIFY(!layouts->updatesPending());
    }

    void settingAFieldNeedsEditOrInsert()
    {
        // try/catch is used instead of QVERIFY_THROWS_EXCEPTION so that the message text can be
        // compared.
        try {
            layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("X"));
            QFAIL("setting a field in browse state must fail");
        } catch (const db::Error &error) {
            QCOMPARE(error.message(), QStringLiteral("O conjunto de dados não está em modo de edição ou inclusão"));
        }
        // The rejected value never reached the row.
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));
        layouts->close();
        // Once the query is closed, a write by field index and edit() both throw.
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->setFieldValue(0, 1));
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->edit());
    }

    void editPostAndCancel()
    {
        // The spies attach after init() has opened the query, so they count only what this test
        // does.
        QSignalSpy states(layouts.get(), &db::Query::stateChanged);
        QSignalSpy rowChanges(layouts.get(), &db::Query::rowChanged);
        events.clear();
        layouts->edit();
        QCOMPARE(layouts->state(), DataSetState::Edit);
        layouts->edit();   // already editing: nothing happens
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA GRANDE"));
        QCOMPARE(descricao(), QStringLiteral("CAIXA GRANDE"));
        // oldValue keeps the value from before the edit while value shows what was typed.
        QCOMPARE(layouts->fieldByName(QStringLiteral("DESCRICAO")).oldValue(), QVariant("CAIXA"));
        QCOMPARE(layouts->valueAt(0, 1), QVariant("CAIXA GRANDE"));   // the grid sees the typing
        // cancel restores both the field and the cell the grid reads.
        layouts->cancel();
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));
        QCOMPARE(layouts->valueAt(0, 1), QVariant("CAIXA"));

        layouts->edit();
        // Index 1 is DESCRICAO in the SELECT list, so this is the same write as by name.
        layouts->setFieldValue(1, QStringLiteral("CAIXA GRANDE"));
        layouts->post();
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QCOMPARE(descricao(), QStringLiteral("CAIXA GRANDE"));
        // After post, oldValue still reports CAIXA, the value the cached change started from.
        QCOMPARE(layouts->fieldByName(QStringLiteral("DESCRICAO")).oldValue(), QVariant("CAIXA"));
        QCOMPARE(layouts->valueAt(0, 1), QVariant("CAIXA GRANDE"));
        // post only writes to the cache, so the change stays pending.
        QVERIFY(layouts->updatesPending());
        layouts->post();   // browse state: nothing happens
        // cancel ran no post hooks and the post in Browse state added none, so only one pair
        // appears.
        QCOMPARE(events, (QStringList{"beforePost", "afterPost"}));
        // The four changes are Edit, Browse on cancel, Edit, and Browse on post.
        QCOMPARE(states.count(), 4);
        QCOMPARE(qvariant_cast<DataSetState>(states.last().at(0)), DataSetState::Browse);
        // Only a lower bound on the number of row changes is checked; the last one is reported for
        // row 0.
        QVERIFY(rowChanges.count() >= 3);
        QCOMPARE(rowChanges.last().at(0).toInt(), 0);
    }

    void fieldValuesTakeTheFieldType()
    {
        layouts->edit();
        // The text "0" is converted to the field's numeric type, which gives the double 0.0.
        layouts->setFieldValue(QStringLiteral("ATIVO"), QStringLiteral("0"));
        QCOMPARE(layouts->fieldByName(QStringLiteral("ATIVO")).value(), QVariant(0.0));
        // Text that cannot be converted throws, and the field keeps its previous value.
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->setFieldValue(QStringLiteral("ATIVO"), QStringLiteral("sim")));
        QCOMPARE(layouts->fieldByName(QStringLiteral("ATIVO")).value(), QVariant(0.0));
        // An unknown name throws, and so does index 9, which is past the four selected columns.
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->setFieldValue(QStringLiteral("NOPE"), 1));
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->setFieldValue(9, 1));
    }

    void largeObjectModifiedFlag()
    {
        // The reference is kept across edit, post and cancel, and every check reads the flag
        // through it.
        db::Field &sql = layouts->fieldByName(QStringLiteral("SQL"));
        QVERIFY(sql.isLargeObject());
        layouts->edit();
        // At edit() no field is modified; only the field that is written becomes modified, and
        // DESCRICAO stays unmodified.
        QVERIFY(!sql.isModified());
        layouts->setFieldValue(QStringLiteral("SQL"), QStringLiteral("select 1 from dual"));
        QVERIFY(sql.isModified());
        QVERIFY(!layouts->fieldByName(QStringLiteral("DESCRICAO")).isModified());
        layouts->post();
        // post clears the flag. cancel clears it too and restores the posted text, not the text
        // read from the database.
        QVERIFY(!sql.isModified());
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("SQL"), QStringLiteral("select 2 from dual"));
        layouts->cancel();
        QVERIFY(!sql.isModified());
        QCOMPARE(sql.asString(), QStringLiteral("select 1 from dual"));
    }

    void insertAndAppendPositions()
    {
        // Two rowsReset signals are expected over the insert, post, append and post sequence
        // below.
        QSignalSpy resets(layouts.get(), &db::Query::rowsReset);
        layouts->moveTo(1);
        events.clear();
        // insert places the new row at the current position, which pushes the old row 1 (ID 11)
        // down to row 2.
        layouts->insert();
        QCOMPARE(layouts->state(), DataSetState::Insert);
        QCOMPARE(layouts->recNo(), 1);   // before the row that was current
        // The blank row is counted at once: 3 seeded rows plus 1.
        QCOMPARE(layouts->recordCount(), 4);
        QVERIFY(layouts->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).value().isNull());
        layouts->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), 20);
        layouts->post();
        // The posted ID reads back as 20.0 because the field is of float type, and ID 11 now sits
        // at row 2.
        QCOMPARE(layouts->valueAt(1, 0), QVariant(20.0));
        QCOMPARE(layouts->valueAt(2, 0), QVariant(11.0));
        // A new row has no old value, so oldValue is still null after the post.
        QVERIFY(layouts->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).oldValue().isNull());

        // append adds the row after the last one; with 4 rows it lands at index 4.
        layouts->append();
        QCOMPARE(layouts->recNo(), 4);
        layouts->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), 21);
        layouts->post();
        QCOMPARE(layouts->valueAt(4, 0), QVariant(21.0));
        // Each new row runs afterInsert when it is created, and then the beforePost and afterPost
        // pair.
        QCOMPARE(events, (QStringList{"afterInsert", "beforePost", "afterPost", "afterInsert", "beforePost",
                                      "afterPost"}));
        QCOMPARE(resets.count(), 2);
    }

    void cancelledInsertLeavesNoRow()
    {
        // Row 2 is FARDO (ID 12).
        layouts->moveTo(2);
        layouts->insert();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOVA"));
        // Cancelling the insert removes the blank row and goes back to the row it was inserted
        // before.
        layouts->cancel();
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QCOMPARE(layouts->recordCount(), 3);
        QCOMPARE(layouts->recNo(), 2);
        QCOMPARE(descricao(), QStringLiteral("FARDO"));
        layouts->append();
        layouts->deleteRecord();   // in insert state: cancels
        QCOMPARE(layouts->recordCount(), 3);
        QCOMPARE(layouts->recNo(), 2);
        // Neither the cancelled insert nor the cancelled append left anything in the cache.
        QVERIFY(!layouts->updatesPending());
    }

    void editOnAnEmptyQueryInserts()
    {
        layouts->close();
        // WHERE 1 = 0 gives an open query with no rows.
        layouts->setSql(QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE 1 = 0"));
        layouts->open();
        events.clear();
        // With no row to edit, edit() starts an insert instead and runs afterInsert.
        layouts->edit();
        QCOMPARE(layouts->state(), DataSetState::Insert);
        QCOMPARE(events, QStringList{"afterInsert"});
        QVERIFY(!layouts->isEmpty());
        // cancel drops the inserted row and leaves the query empty, so the deleteRecord that
        // follows is the call that throws.
        QVERIFY_THROWS_EXCEPTION(db::Error, [this] {
            layouts->cancel();
            layouts->deleteRecord();
        }());
    }

    void leavingARowPostsOrCancels()
    {
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA GRANDE"));
        events.clear();
        layouts->next();   // posts the change
        // The post hooks run before the scroll hook, so the change is in the cache before the row
        // moves.
        QCOMPARE(events, (QStringList{"beforePost", "afterPost", "afterScroll"}));
        QCOMPARE(layouts->valueAt(0, 1), QVariant("CAIXA GRANDE"));
        QVERIFY(layouts->updatesPending());

        layouts->append();
        events.clear();
        layouts->first();   // nothing typed: the new row is dropped
        // The dropped row runs no post hooks, and the row count is back to 3.
        QCOMPARE(events, QStringList{"afterScroll"});
        QCOMPARE(layouts->recordCount(), 3);
    }

    void deleteMovesToTheNextRow()
    {
        // Row 1 is PALETE; deleting it moves FARDO up into position 1 and makes it current.
        layouts->moveTo(1);
        events.clear();
        layouts->deleteRecord();
        QCOMPARE(events, (QStringList{"afterDelete", "afterScroll"}));
        QCOMPARE(layouts->recordCount(), 2);
        QCOMPARE(descricao(), QStringLiteral("FARDO"));
        layouts->deleteRecord();
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));   // the last row went: back one
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("X"));
        layouts->deleteRecord();   // an edit in progress is dropped first
        QVERIFY(layouts->isEmpty());
        // On an empty query deleteRecord throws, and the fields read as an invalid QVariant.
        QVERIFY_THROWS_EXCEPTION(db::Error, layouts->deleteRecord());
        QCOMPARE(layouts->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).value(), QVariant());
    }

    void failureInAfterPost()
    {
        // The row is posted to the cache and the query is in browse state; a
        // save that failed there puts the row back into edit state with edit().
        layouts->afterPost = [](db::Query &) { throw core::Failure(QStringLiteral("gravação recusada")); };
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA GRANDE"));
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->post());
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QVERIFY(layouts->updatesPending());
        layouts->edit();
        QCOMPARE(layouts->state(), DataSetState::Edit);
        QCOMPARE(descricao(), QStringLiteral("CAIXA GRANDE"));
        // oldValue is still the database value, which is why cancelUpdates below can restore
        // CAIXA.
        QCOMPARE(layouts->fieldByName(QStringLiteral("DESCRICAO")).oldValue(), QVariant("CAIXA"));

        // With the hook removed, the second post succeeds.
        layouts->afterPost = nullptr;
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA MEDIA"));
        layouts->post();
        QCOMPARE(layouts->state(), DataSetState::Browse);
        // cancelUpdates drops the cached change, and the row goes back to the value read from the
        // database.
        layouts->cancelUpdates();
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));
    }

    void failureInAfterPostOfANewRow()
    {
        layouts->afterPost = [](db::Query &) { throw core::Failure(QStringLiteral("gravação recusada")); };
        layouts->append();
        layouts->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), 20);
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->post());
        // As with an edited row, the failure comes after the new row has reached the cache: there
        // are 4 rows and the query is in Browse state.
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QCOMPARE(layouts->recordCount(), 4);
        layouts->edit();
        QCOMPARE(layouts->state(), DataSetState::Edit);
        QCOMPARE(layouts->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).value(), QVariant(20.0));
        // Reopening the row keeps the posted ID, and oldValue stays null as it does for any new
        // row.
        QVERIFY(layouts->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).oldValue().isNull());
    }

    void failureInBeforePost()
    {
        // A failure in beforePost comes before the cache is written: the state stays Edit, the
        // typed value stays, and nothing is pending.
        layouts->beforePost = [](db::Query &) { throw core::Failure(QStringLiteral("inválido")); };
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA GRANDE"));
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->post());
        QCOMPARE(layouts->state(), DataSetState::Edit);
        QCOMPARE(descricao(), QStringLiteral("CAIXA GRANDE"));
        QVERIFY(!layouts->updatesPending());
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->next());   // leaving posts, which fails again
        // The failed post also stopped the move, so the query is still on row 0.
        QCOMPARE(layouts->recNo(), 0);
        layouts->cancel();
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));
    }

    void failureInAfterInsertDropsTheNewRow()
    {
        // The hook writes a field before it throws, which shows that a row with typed data is
        // still dropped.
        layouts->afterInsert = [](db::Query &q) {
            q.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOVA"));
            throw core::Failure(QStringLiteral("Sequence KORVA_VEN.SQ_X não existe!"));
        };
        layouts->moveTo(1);
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->insert());
        QCOMPARE(layouts->state(), DataSetState::Browse);
        QCOMPARE(layouts->recordCount(), 3);
        QCOMPARE(layouts->recNo(), 1);
        // The query is back on row 1, showing PALETE, as it was before insert().
        QCOMPARE(descricao(), QStringLiteral("PALETE"));
        QVERIFY(!layouts->updatesPending());
    }

    void failureInAfterDeleteKeepsTheDeletion()
    {
        layouts->afterDelete = [](db::Query &) { throw core::Failure(QStringLiteral("x")); };
        // The deletion happens before the hook runs, so it stays in effect and in the cache.
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->deleteRecord());
        QCOMPARE(layouts->recordCount(), 2);
        QVERIFY(layouts->updatesPending());
    }

    void failureInAfterOpenLeavesItOpen()
    {
        layouts->close();
        // A failure in afterOpen comes after the rows are loaded, so the query stays active with
        // all 3 rows.
        layouts->afterOpen = [](db::Query &) { throw core::Failure(QStringLiteral("x")); };
        QVERIFY_THROWS_EXCEPTION(core::Failure, layouts->open());
        QVERIFY(layouts->isActive());
        QCOMPARE(layouts->recordCount(), 3);
    }

    void closeDiscardsEditAndCache()
    {
        // This queues a delete of row 0 and then edits the row that becomes current.
        layouts->deleteRecord();
        layouts->edit();
        layouts->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("X"));
        events.clear();
        layouts->close();
        // close runs none of the post hooks; it drops the edit and the cached delete.
        QVERIFY(events.isEmpty());
        QVERIFY(!layouts->updatesPending());
        layouts->open();
        // Reopening reads the database again and finds 3 rows with CAIXA first, so nothing was
        // written.
        QCOMPARE(layouts->recordCount(), 3);
        QCOMPARE(descricao(), QStringLiteral("CAIXA"));
    }
};

// Runs with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDataSetStates)
#include "tst_datasetstates.moc"
