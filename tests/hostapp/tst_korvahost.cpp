// The host program's command line: demo database creation and statements.
#include "korvahostprocess.h"

#include <QProcess>
#include <QtTest>

class TestKorvaHost : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString demo;

    using Result = KorvaHostRun;

    Result korvaHost(const QStringList &arguments)
    {
        return runKorvaHost(QStringLiteral(KORVA_HOST), dir.filePath("module.ini"), arguments);
    }

    QStringList rows(const Result &r) { return QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts); }

private slots:
    void initTestCase()
    {
        demo = dir.filePath("demo.db");
        const Result r = korvaHost({"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo::exists(demo));
        // The role password was made and kept where only its owner reads it.
        QVERIFY(QFileInfo(dir.filePath("module.ini")).permissions() & QFileDevice::ReadOwner);
        QVERIFY(!(QFileInfo(dir.filePath("module.ini")).permissions() & QFileDevice::ReadOther));
    }

    void initDbRefusesAnExistingFile()
    {
        const Result r = korvaHost({"init-db", demo});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("already exists"));
    }

    void queryPrintsHeaderAndRows()
    {
        const Result r = korvaHost({"sql", "--db", demo,
                                    "select codigo_empresa, razao_social from korva_fis.empresa "
                                    "where codigo_empresa <= 2 order by codigo_empresa"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"CODIGO_EMPRESA\tRAZAO_SOCIAL", "1\tKORVA ALIMENTOS LTDA",
                                       "2\tDISTRIBUIDORA NORTE S.A."}));
    }

    void bindsAreTypedAsLabelParameters()
    {
        const Result r = korvaHost({"sql", "--db", demo, "--bind", "codigo=1001", "--bind", "dia=15/12/2026",
                                    "--bind", "nome='X'",
                                    "select descricao, to_char(:dia + 1, 'DD/MM/YYYY') amanha, :nome nome "
                                    "from korva_pcp.produto where codigo_produto = :codigo"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"DESCRICAO\tAMANHA\tNOME", "LINGUICA TOSCANA RESFRIADA 1KG\t16/12/2026\tX"}));
    }

    void statementsShareOneSession()
    {
        const Result r = korvaHost({"sql", "--db", demo, "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;",
                                    "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"EMPRESA", "2"}));
    }

    void failuresExitWithTheDatabaseText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing table") << QStringList({"sql", "--db", "DEMO", "select * from nada"}) << "ORA-00942";
        QTest::newRow("missing bind") << QStringList({"sql", "--db", "DEMO", "select :x from dual"}) << ":X";
        QTest::newRow("missing file") << QStringList({"sql", "--db", "/nonexistent/korva.db", "select 1 from dual"})
                                      << "/nonexistent/korva.db";
        QTest::newRow("no statement") << QStringList({"sql", "--db", "DEMO"}) << "usage";
    }

    void failuresExitWithTheDatabaseText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        arguments.replaceInStrings(QRegularExpression("^DEMO$"), demo);
        const Result r = korvaHost(arguments);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message, Qt::CaseInsensitive), qPrintable(r.err));
    }

    // A row that fails in the middle of a query (the third product divides by
    // zero) ends the command with the database's error, after what the rows
    // before it gave.
    void failingRowEndsTheCommand_data()
    {
        const QString failing = "select codigo_produto, 1/(codigo_produto-1003) x from korva_pcp.produto "
                                "order by codigo_produto";
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("output");
        QTest::newRow("sql") << QStringList({"sql", "--db", "DEMO", failing})
                             << QStringList({"CODIGO_PRODUTO\tX", "1001\t-0.5", "1002\t-1"});
        QTest::newRow("print") << QStringList({"print", "--db", "DEMO", "--layout", "1", "--query", failing, "--port", "PORT"})
                               << QStringList({"2 label(s) sent to PORT"});
    }

    void failingRowEndsTheCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, output);
        const QString port = dir.filePath("label.zpl");
        arguments.replaceInStrings(QRegularExpression("^DEMO$"), demo);
        arguments.replaceInStrings(QRegularExpression("^PORT$"), port);
        output.replaceInStrings(QRegularExpression("PORT$"), port);
        const Result r = korvaHost(arguments);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("ORA-01476: divisor is equal to zero"), qPrintable(r.err));
        QCOMPARE(rows(r), output);
    }

    // Every listed layout of the demo data has its texts and a data query that
    // returns rows for the demo values of its parameters.
    void demoLayoutsAreUsable()
    {
        const Result list = korvaHost({"sql", "--db", demo,
                                       "select id_layout_exp, sql, layout_etiqueta, layout_etiqueta_300dpi, "
                                       "layout_etiqueta_600dpi from korva_ven.layout_exp where novo_layout = 1 "
                                       "order by id_layout_exp"});
        QVERIFY2(list.exitCode == 0, qPrintable(list.err));
        const QStringList lines = rows(list);
        QVERIFY(lines.size() >= 12);
        const QHash<QString, QString> demoValues{
            {"CODIGO_PRODUTO", "1005"}, {"LOTE", "L2612A"}, {"PEDIDO", "70001"}, {"RUA", "A"}};
        for (const QString &line : lines.mid(1)) {
            const QStringList columns = line.split('\t');
            QCOMPARE(columns.size(), 5);
            for (const QString &zpl : columns.mid(2))
                QVERIFY2(zpl.startsWith("^XA") && zpl.endsWith("^XZ"), qPrintable(line));
            QString query = columns.at(1);
            query.replace("\\n", "\n");
            QStringList arguments{"sql", "--db", demo};
            for (auto it = demoValues.cbegin(); it != demoValues.cend(); ++it) {
                if (query.contains(':' + it.key()))
                    arguments << "--bind" << it.key() + '=' + it.value();
            }
            const Result r = korvaHost(arguments << query);
            QVERIFY2(r.exitCode == 0, qPrintable(columns.at(0) + ": " + r.err));
            QVERIFY2(rows(r).size() >= 2, qPrintable(columns.at(0) + " returned no row"));
        }
    }

    void valuesStayOnOneLine()
    {
        const Result r = korvaHost({"sql", "--db", demo, "select 'a' || chr(10) || 'b' || chr(9) || 'c\\' v from dual"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"V", "a\\nb\\tc\\\\"}));
    }
};

QTEST_GUILESS_MAIN(TestKorvaHost)
#include "tst_korvahost.moc"
