// What the query layer reads out of a statement's text: whether it is a query
// and which parameters it names.
#include "sqlstatement.h"

#include <QTest>

// Data-driven test: each *_data function's rows feed the slot of the same name, which runs once
// per row.
class TestSqlStatement : public QObject
{
    Q_OBJECT

private slots:
    void queryOrNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isQuery");
        QTest::newRow("select") << "select 1 from dual" << true;
        QTest::newRow("upper case, lines") << "SELECT A\nFROM T\nWHERE B = :B" << true;
        // Leading line and block comments are skipped before the first word is read.
        QTest::newRow("after comments") << "-- etiqueta\n/* produto */ select * from t" << true;
        QTest::newRow("in parentheses") << "((select 1 from dual) union (select 2 from dual))" << true;
        QTest::newRow("with ... select") << "with a as (select 1 x from dual), b (y) as (select x from a) select * from b"
                                         << true;
        QTest::newRow("with in parentheses") << "(with a as (select 1 x from dual) select x from a)" << true;
        // One closing semicolon, even with a trailing comment after it, still counts as a single
        // statement.
        QTest::newRow("closing semicolon") << "select 1 from dual;  -- fim\n" << true;
        // Keywords and semicolons inside string literals and quoted identifiers do not count.
        QTest::newRow("words inside literals") << "select 'x; delete from t' a, \"DELETE\" from dual" << true;
        // Inside q'[...]' the apostrophe and the semicolon are both literal text.
        QTest::newRow("q-quote with a semicolon") << "select q'[it's; ok]' a from dual" << true;
        QTest::newRow("delete") << "delete from korva_pcp.lote" << false;
        QTest::newRow("delete after a comment") << "/* select */ delete from korva_pcp.lote" << false;
        QTest::newRow("update") << "UPDATE t SET a = 1" << false;
        // The leading verb decides, so a select nested after insert does not make the text a
        // query.
        QTest::newRow("insert ... select") << "insert into t select * from u" << false;
        QTest::newRow("merge") << "merge into t using u on (t.a = u.a) when matched then update set b = 1" << false;
        QTest::newRow("anonymous block") << "begin update korva_pcp.lote set x = 1; end;" << false;
        QTest::newRow("declare block") << "declare n number; begin select 1 into n from dual; end;" << false;
        // A second statement, even an empty one after ";;", makes the text not a query.
        QTest::newRow("two statements") << "select 1 from dual; delete from t" << false;
        QTest::newRow("two semicolons") << "select 1 from dual;;" << false;
        // After a with clause, the main statement's verb decides.
        QTest::newRow("with ... delete") << "with a as (select 1 from dual) delete from t" << false;
        QTest::newRow("select in a with, no main select") << "with a as (select 1 from dual)" << false;
        QTest::newRow("ddl") << "drop table t" << false;
        QTest::newRow("call") << "call korva_ven.pkg_layout_exp.setar_data_utilizacao(1)" << false;
        QTest::newRow("only comments") << "-- select 1 from dual" << false;
        QTest::newRow("empty") << "" << false;
        // A literal before the keyword hides it, and the keyword must be a whole word.
        QTest::newRow("literal first") << "'select' select" << false;
        QTest::newRow("selected, a longer word") << "selectx from t" << false;
    }

    void queryOrNot()
    {
        QFETCH(QString, text);
        QFETCH(bool, isQuery);
        QCOMPARE(db::scanStatement(text).isQuery, isQuery);
    }

    // Only :a, :h and :A lie outside literals, quoted identifiers and comments. Names keep their
    // case and order of appearance, so "a" and "A" are listed separately.
    void parametersOutsideAnyQuotes()
    {
        const db::StatementScan scan = db::scanStatement(
            "select :a, ':b', q'[:c 'd']', Nq'{:e}', q'!:f!', \"G:\" from t where x = :h -- :i\n and y = :A /* :j */");
        QCOMPARE(scan.parameters, (QStringList{"a", "h", "A"}));
    }
};

QTEST_GUILESS_MAIN(TestSqlStatement)
#include "tst_sqlstatement.moc"
