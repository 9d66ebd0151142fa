// Cached updates with an update object: the label layout list's main query
// and update statements, the filter's criteria table and an insert-only
// update object.
#include "dbfixture.h"
#include "error.h"

#include <QtTest>

// Before each slot, init builds a fresh fixture with layouts 10, 11 and 12 and opens the list
// query in cached mode. Cleanup destroys both, so no slot sees another's changes.
class TestCachedUpdates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbFixture> f;
    // The layout list query under test. Cleanup releases it before the fixture whose component it
    // runs on.
    std::unique_ptr<db::Query> mainTable;

    // Parameters take the current row's field values. OLD_ID_LAYOUT_EXP is the code as read, so
    // modify and delete find the stored row even after the code was changed. Modify does not set
    // NOVO_LAYOUT, so that column keeps its stored value.
    static db::UpdateSql layoutUpdates()
    {
        db::UpdateSql update;
        update.insertSql = QStringList{
            "insert into korva_ven.layout_exp",
            "(ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT)",
            "values",
            "(:ID_LAYOUT_EXP, :CODIGO_EMPRESA, :DESCRICAO, :ATIVO, :ID_IDIOMA, :NOVO_LAYOUT)"};
        update.modifySql = QStringList{"update korva_ven.layout_exp", "set", "ID_LAYOUT_EXP = :ID_LAYOUT_EXP,",
                                       "CODIGO_EMPRESA = :CODIGO_EMPRESA,", "DESCRICAO = :DESCRICAO,",
                                       "ATIVO = :ATIVO,", "ID_IDIOMA = :ID_IDIOMA", "where",
                                       "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"};
        update.deleteSql = QStringList{"delete from korva_ven.layout_exp", "where",
                                       "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"};
        return update;
    }

    // Reads through the host connection, not through mainTable. It shows only what reached the
    // database. A missing row gives an empty string.
    QString description(double id) const
    {
        return f->host.value(QStringLiteral("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID"),
                             {{QStringLiteral("ID"), id}})
            .toString();
    }

    void set(const char *field, const QVariant &value)
    {
        mainTable->setFieldValue(QLatin1String(field), value);
    }

    // Post only records the insert in the cache. ID_IDIOMA is never set, so the cached row carries
    // null there.
    void appendLayout(double id, const QString &descricao)
    {
        mainTable->append();
        set("ID_LAYOUT_EXP", id);
        set("CODIGO_EMPRESA", 1);
        set("DESCRICAO", descricao);
        set("ATIVO", 1);
        set("NOVO_LAYOUT", 1);
        mainTable->post();
    }

    // The three kinds of change: a new layout 20, layout 10 renamed and given
    // the code 15, layout 11 deleted.
    void cacheThreeChanges()
    {
        appendLayout(20, QStringLiteral("NOVA"));
        // The appended row sits after the seeded ones, so first() lands on layout 10.
        mainTable->first();
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("CAIXA GRANDE"));
        set("ID_LAYOUT_EXP", 15);
        mainTable->post();
        // Changing the code to 15 does not move the row, so next() reaches PALETE. The comparison
        // confirms this before that row is deleted.
        mainTable->next();
        QCOMPARE(mainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("PALETE"));
        mainTable->deleteRecord();
    }

    // The seeded state: three layouts, 10 and 11 with their original descriptions, and no row 15
    // or 20.
    void checkUnchangedDatabase()
    {
        QCOMPARE(f->layoutCount(), 3);
        QCOMPARE(description(10), QStringLiteral("CAIXA"));
        QCOMPARE(description(11), QStringLiteral("PALETE"));
        QCOMPARE(f->layoutCount(QStringLiteral("ID_LAYOUT_EXP IN (15, 20)")), 0);
    }

private slots:
    void init()
    {
        f = std::make_unique<DbFixture>();
        f->seedLayouts();
        // The (+) outer join keeps layout 11, whose ID_IDIOMA is null. With both parameters at 1,
        // all three seeded rows pass, as the count below checks.
        mainTable = DbFixture::query({"SELECT l.id_layout_exp,", "l.codigo_empresa,", "l.descricao,", "l.ativo,",
                                      "l.id_idioma,", "l.data_ultima_impressao,", "l.novo_layout,",
                                      "i.descricao descricao_idioma", "FROM korva_ven.layout_exp l,",
                                      "korva_pcp.idioma i", "WHERE i.id_idioma(+) = l.id_idioma",
                                      "AND l.novo_layout = 1", "AND l.ativo = :ativo",
                                      "AND l.codigo_empresa = :codigo_empresa", "ORDER BY l.id_layout_exp ASC"});
        // With cached updates on, post keeps changes in memory. The update object supplies the
        // statements that applyUpdates runs for them.
        mainTable->setCachedUpdates(true);
        mainTable->setUpdateObject(layoutUpdates());
        mainTable->paramByName(QStringLiteral("ativo")).setAsFloat(1);
        mainTable->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        mainTable->open();
        QCOMPARE(mainTable->recordCount(), 3);
    }

    // The query goes first, before the component and connection it uses.
    void cleanup()
    {
        mainTable.reset();
        f.reset();
    }

    // Posting alone writes nothing. updatesPending turns true, yet the database keeps exactly the
    // seeded rows.
    void postOnlyFillsTheCache()
    {
        QVERIFY(!mainTable->updatesPending());
        cacheThreeChanges();
        QVERIFY(mainTable->updatesPending());
        QCOMPARE(mainTable->recordCount(), 3);   // 15, 12 and 20 remain in view
        checkUnchangedDatabase();
    }

    void applyWritesEveryChange()
    {
        cacheThreeChanges();
        // Runs one insert (20), one modify found by old code 10, and one delete by code 11. That
        // leaves 12, 15 and 20, still three rows.
        mainTable->applyUpdates();
        QCOMPARE(f->layoutCount(), 3);
        QCOMPARE(description(15), QStringLiteral("CAIXA GRANDE"));   // found by its old code 10
        QCOMPARE(description(20), QStringLiteral("NOVA"));
        QCOMPARE(f->layoutCount(QStringLiteral("ID_LAYOUT_EXP IN (10, 11)")), 0);
        // A null new value is written as null.
        QVERIFY(f->host.value(QStringLiteral("SELECT ID_IDIOMA FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 20"))
                    .isNull());
        // NOVO_LAYOUT and ATIVO come from the values appendLayout posted.
        QCOMPARE(f->layoutCount(QStringLiteral("ID_LAYOUT_EXP = 20 AND NOVO_LAYOUT = 1 AND ATIVO = 1")), 1);

        // Applying does not settle the cache; committing does.
        QVERIFY(mainTable->updatesPending());
        mainTable->first();
        // Until commitUpdates, a field's old value stays the value as read. Committing makes the
        // current values the new old values and empties the cache.
        QCOMPARE(mainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).oldValue(), QVariant(10.0));
        mainTable->commitUpdates();
        QVERIFY(!mainTable->updatesPending());
        QCOMPARE(mainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).oldValue(), QVariant(15.0));
        mainTable->applyUpdates();   // nothing left to write
        QCOMPARE(f->layoutCount(), 3);

        // After the commit the row is changed against its new values.
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("CAIXA MEDIA"));
        // This edit is cached against old code 15, so the modify finds the renamed row.
        mainTable->post();
        mainTable->applyUpdates();
        mainTable->commitUpdates();
        QCOMPARE(description(15), QStringLiteral("CAIXA MEDIA"));
    }

    // cancelUpdates also drops the edit in progress and returns to Browse. It emits rowsReset once
    // and restores the rows as read, in their original order. An apply afterwards writes nothing.
    void cancelUndoesEveryChange()
    {
        cacheThreeChanges();
        mainTable->last();
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("EM EDICAO"));
        // Created just before the cancel, so only its reset is counted.
        QSignalSpy resets(mainTable.get(), &db::Query::rowsReset);
        mainTable->cancelUpdates();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(mainTable->state(), db::DataSetState::Browse);
        QVERIFY(!mainTable->updatesPending());
        QCOMPARE(mainTable->recordCount(), 3);
        // The deleted row is back in its place, the new one is gone, the
        // modified one has its values as read.
        QStringList rows;
        // Columns are indexed in select order: 0 is ID_LAYOUT_EXP and 2 is DESCRICAO.
        for (int row = 0; row < mainTable->recordCount(); ++row)
            rows << mainTable->valueAt(row, 0).toString() + QLatin1Char(' ') + mainTable->valueAt(row, 2).toString();
        QCOMPARE(rows, (QStringList{"10 CAIXA", "11 PALETE", "12 FARDO"}));
        mainTable->applyUpdates();
        checkUnchangedDatabase();
    }

    void applyFailureKeepsTheCache()
    {
        cacheThreeChanges();
        appendLayout(12, QStringLiteral("CODIGO REPETIDO"));   // 12 exists: the insert fails
        // The transaction lets the rollback remove what this apply wrote before the insert failed.
        // The cache stays pending, so the same changes can be applied again.
        f->dataBase.startTransaction();
        try {
            mainTable->applyUpdates();
            QFAIL("the repeated code must make the insert fail");
        } catch (const db::Error &error) {
            QVERIFY2(error.message().startsWith(QLatin1String("ORA-")), qPrintable(error.message()));
        }
        f->dataBase.rollback();
        QVERIFY(mainTable->updatesPending());
        checkUnchangedDatabase();

        // Corrected, the same cache applies in full.
        mainTable->last();
        mainTable->edit();
        set("ID_LAYOUT_EXP", 21);
        mainTable->post();
        // Order of steps: open the transaction, apply, commit the database, then commitUpdates to
        // settle the cache. The result is four rows: 12, 15, 20 and 21.
        f->dataBase.startTransaction();
        mainTable->applyUpdates();
        f->dataBase.commit();
        mainTable->commitUpdates();
        QCOMPARE(f->layoutCount(), 4);
        QCOMPARE(description(15), QStringLiteral("CAIXA GRANDE"));
        QCOMPARE(description(20), QStringLiteral("NOVA"));
        QCOMPARE(description(21), QStringLiteral("CODIGO REPETIDO"));
    }

    void rollbackUndoesAnAppliedCache()
    {
        cacheThreeChanges();
        f->dataBase.startTransaction();
        mainTable->applyUpdates();
        QCOMPARE(description(20), QStringLiteral("NOVA"));
        // The rollback restores the table but leaves the cache pending, since only commitUpdates
        // clears it.
        f->dataBase.rollback();
        checkUnchangedDatabase();
        QVERIFY(mainTable->updatesPending());
    }

    void parameterWithoutAFieldFails()
    {
        db::UpdateSql update = layoutUpdates();
        // DESCRICAO_NOVA matches no field of the query. Applying throws db::Error, writes nothing
        // and keeps the cache.
        update.modifySql = QStringList{"update korva_ven.layout_exp set DESCRICAO = :DESCRICAO_NOVA",
                                       "where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"};
        mainTable->setUpdateObject(update);
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("CAIXA GRANDE"));
        mainTable->post();
        QVERIFY_THROWS_EXCEPTION(db::Error, mainTable->applyUpdates());
        QVERIFY(mainTable->updatesPending());
        QCOMPARE(description(10), QStringLiteral("CAIXA"));
    }

    void applyPostsARowBeingEdited()
    {
        // applyUpdates first posts a row still in edit. The state returns to Browse and the change
        // is written without an explicit post.
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("CAIXA GRANDE"));
        mainTable->applyUpdates();
        QCOMPARE(mainTable->state(), db::DataSetState::Browse);
        QCOMPARE(description(10), QStringLiteral("CAIXA GRANDE"));
    }

    void changesOfOneRowMerge()
    {
        // Inserted then deleted: nothing to write.
        appendLayout(20, QStringLiteral("NOVA"));
        // Deleting a row inserted since the last commit cancels both changes, so nothing stays
        // pending.
        mainTable->deleteRecord();
        QVERIFY(!mainTable->updatesPending());

        // Inserted then changed: one insert with the last values.
        appendLayout(20, QStringLiteral("NOVA"));
        mainTable->edit();
        set("DESCRICAO", QStringLiteral("NOVA 2"));
        mainTable->post();

        // Modified then deleted: one delete by the code as read.
        mainTable->first();
        mainTable->edit();
        set("ID_LAYOUT_EXP", 99);
        mainTable->post();
        // The delete uses the code as read, 10, not 99. That leaves 11, 12 and 20.
        mainTable->deleteRecord();
        mainTable->applyUpdates();
        QCOMPARE(description(20), QStringLiteral("NOVA 2"));
        QCOMPARE(f->layoutCount(QStringLiteral("ID_LAYOUT_EXP IN (10, 99)")), 0);
        QCOMPARE(f->layoutCount(), 3);
    }

    void settlingInsideAfterPost()
    {
        // A handler may settle the cache while the row is posted; the save's
        // own apply then has nothing left to write.
        mainTable->afterPost = [](db::Query &q) {
            q.applyUpdates();
            q.commitUpdates();
        };
        appendLayout(20, QStringLiteral("NOVA"));
        QVERIFY(!mainTable->updatesPending());
        mainTable->applyUpdates();
        QCOMPARE(f->layoutCount(QStringLiteral("ID_LAYOUT_EXP = 20")), 1);
    }

    void largeTextThroughTheUpdateObject()
    {
        auto texts = DbFixture::query({"SELECT ID_LAYOUT_EXP, SQL FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10"});
        db::UpdateSql update;
        update.modifySql = QStringList{"UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = :SQL",
                                       "WHERE ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"};
        texts->setCachedUpdates(true);
        texts->setUpdateObject(update);
        texts->open();
        // Over 40000 characters and containing the colon-prefixed :QTD. The check shows the value
        // is stored exactly as written, not read as a parameter.
        const QString text = QStringLiteral("SELECT :QTD FROM DUAL\n") + QString(40000, QLatin1Char('z'));
        texts->edit();
        texts->setFieldValue(QStringLiteral("SQL"), text);
        texts->post();
        texts->applyUpdates();
        QCOMPARE(f->host.value(QStringLiteral("SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10")).toString(),
                 text);
    }

    void commentOnlyUpdateObjectWritesNothing()
    {
        // The filter's criteria table: no table behind it, rows live in the cache only.
        auto criteria = DbFixture::query({"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                                          "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                                          "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"});
        // The name differs in case from "Data_Base". Component lookup ignores case, so this still
        // reaches the fixture's component.
        criteria->setDatabaseName(QStringLiteral("Data_base"));
        db::UpdateSql update;
        update.modifySql = QStringList{"/* inserido para permitir alterar */"};
        update.insertSql = QStringList{"/* inserido para permitir inserir */"};
        update.deleteSql = QStringList{"/* inserido para permitir excluir */", "", "  "};
        criteria->setCachedUpdates(true);
        criteria->setUpdateObject(update);
        criteria->open();
        QVERIFY(criteria->isEmpty());
        QCOMPARE(criteria->fieldNames(), (QStringList{"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));
        for (int i = 0; i < criteria->fieldCount(); ++i)
            QCOMPARE(criteria->field(i).dataType(), db::FieldType::String);

        // The value with a quote passes through setFieldValue unchanged.
        const QStringList conditions[] = {{"E", "DESCRICAO", "IGUAL", "o'brien", ""},
                                          {"OU", "ID_LAYOUT_EXP", "ENTRE", "1", "20"},
                                          {"E", "ATIVO", "NULO", "", ""}};
        for (const QStringList &condition : conditions) {
            criteria->append();
            for (int i = 0; i < condition.size(); ++i)
                criteria->setFieldValue(i, condition.at(i));
            criteria->post();
        }
        criteria->first();
        criteria->edit();
        criteria->setFieldValue(QStringLiteral("VALOR1"), QStringLiteral("caixa"));
        criteria->post();
        criteria->last();
        criteria->deleteRecord();
        QVERIFY(criteria->updatesPending());
        criteria->applyUpdates();
        criteria->commitUpdates();
        QVERIFY(!criteria->updatesPending());
        // The first row got VALOR1 "caixa" (column 3) and the last row was deleted. That leaves
        // two rows, the second still holding ENTRE in column 2.
        QCOMPARE(criteria->recordCount(), 2);
        QCOMPARE(criteria->valueAt(0, 3), QVariant("caixa"));
        QCOMPARE(criteria->valueAt(1, 2), QVariant("ENTRE"));
        checkUnchangedDatabase();

        // Closing forgets the rows.
        criteria->close();
        criteria->open();
        QVERIFY(criteria->isEmpty());
    }

    void insertOnlyUpdateObject()
    {
        // The GRF package links: insert, post, apply, then close and reopen.
        f->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (5, 'LOGO')");
        // Only an insert statement is given. Rows come from the join with PACOTE_GRF, so reopening
        // shows the written link with its package description.
        auto links = DbFixture::query({"SELECT", "EXG.ID_LAYOUT_EXP_GRF,", "EXG.ID_LAYOUT_EXP,",
                                       "EXG.ID_PACOTE_GRF EXG_PACOTE_GRF,", "GRF.ID_PACOTE_GRF,", "GRF.DESCRICAO",
                                       "FROM KORVA_VEN.LAYOUT_EXP_GRF EXG,", "KORVA_PCP.PACOTE_GRF GRF",
                                       "WHERE EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF",
                                       "AND   EXG.ID_LAYOUT_EXP = :LAYOUT_EXP"});
        db::UpdateSql update;
        update.insertSql = QStringList{"INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF", "(", "ID_LAYOUT_EXP_GRF,",
                                       "ID_LAYOUT_EXP,", "ID_PACOTE_GRF", ")", "VALUES", "(",
                                       ":ID_LAYOUT_EXP_GRF,", ":ID_LAYOUT_EXP,", ":ID_PACOTE_GRF", ")"};
        links->setCachedUpdates(true);
        links->setUpdateObject(update);
        // beforeOpen sets the parameter on both opens. afterInsert fills the key 700 as soon as
        // insert starts the new row.
        links->beforeOpen = [](db::Query &q) { q.paramByName(QStringLiteral("LAYOUT_EXP")).setAsFloat(10); };
        links->afterInsert = [](db::Query &q) { q.setFieldValue(QStringLiteral("ID_LAYOUT_EXP_GRF"), 700); };
        links->open();
        QVERIFY(links->isEmpty());
        links->insert();
        links->setFieldValue(QStringLiteral("ID_PACOTE_GRF"), 5);
        links->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), 10);
        links->post();
        links->applyUpdates();
        // Closing after apply, without commitUpdates, still leaves nothing pending.
        links->close();
        QVERIFY(!links->updatesPending());
        links->open();
        QCOMPARE(links->recordCount(), 1);
        QCOMPARE(links->fieldByName(QStringLiteral("ID_LAYOUT_EXP_GRF")).asInteger(), 700);
        QCOMPARE(links->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("LOGO"));
    }
};

QTEST_GUILESS_MAIN(TestCachedUpdates)
#include "tst_cachedupdates.moc"
