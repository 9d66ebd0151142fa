// Statement markers and SQL text pieces.
#include "ClausulasSQL.h"
#include "sqlquoting.h"

#include <QtTest>

using namespace framework::ClausulasSQL;

class TestClausulasSQL : public QObject
{
    Q_OBJECT

private slots:
    void lastMarkerLine()
    {
        // A line counts when it contains the marker, so "-- " plus the marker at index 6 wins over
        // the bare marker at index 5: the result is the last such line.
        const QStringList linhas{"SELECT * FROM (", "x", ")", MarcadorWhere, "WHERE a = 1", MarcadorOrderBy,
                                 "-- " + MarcadorOrderBy};
        QCOMPARE(ultimaLinhaCom(linhas, MarcadorWhere), 3);
        QCOMPARE(ultimaLinhaCom(linhas, MarcadorOrderBy), 6);   // the last one counts
        // With no line holding the marker the result is -1.
        QCOMPARE(ultimaLinhaCom({"select 1 from dual"}, MarcadorWhere), -1);
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("literalText");
        QTest::newRow("plain") << "Código" << "\"Código\"" << "'Código'";
        QTest::newRow("quotes") << "o'brien \"x\"" << "\"o'brien \"\"x\"\"\"" << "'o''brien \"x\"'";
        QTest::newRow("empty") << "" << "\"\"" << "''";
    }

    void quoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, literalText);
        QCOMPARE(core::sqlQuotedName(text), name);
        QCOMPARE(core::sqlStringLiteral(text), literalText);
    }

    void orderingReplacesTheTail()
    {
        // The lines from the given index on are dropped, then the order marker and a quoted ORDER
        // BY are appended. From index 4 this replaces the marker and the old ORDER BY line; -1
        // keeps every line.
        const QStringList linhas{"SELECT * FROM (", "x", ")", MarcadorWhere, MarcadorOrderBy, "ORDER BY \"A\""};
        QCOMPARE(ordenarAPartirDe(linhas, 4, "B"),
                 QStringList({"SELECT * FROM (", "x", ")", MarcadorWhere, MarcadorOrderBy, "ORDER BY \"B\""}));
        // Without a marker line nothing is dropped.
        QCOMPARE(ordenarAPartirDe({"select a from t"}, -1, "A"),
                 QStringList({"select a from t", MarcadorOrderBy, "ORDER BY \"A\""}));
    }
};

// No widget is built, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestClausulasSQL)
#include "tst_clausulassql.moc"
