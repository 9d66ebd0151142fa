// What the embedded database promises to Oracle users: each row is an Oracle
// statement with the answer Oracle gives (from its documented semantics), run
// through the real driver on a new database. An answer is the first row's
// values joined by " | " (dates as YYYY-MM-DD HH24:MI:SS, NULL as "NULL"),
// "ok" for a statement that is not a query, or the ORA- code of the error.
// Where the embedded database deliberately does not follow Oracle, the row
// expects the ORA- refusal. Rows marked with a gap are known differences still
// to close: they are expected to fail, and the test fails when one passes, so
// that the mark goes.
#include "testdatabase.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

QString textOf(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString errorCode(const QSqlError &error)
{
    const auto match = QRegularExpression(QStringLiteral("ORA-\\d{5}")).match(error.text());
    return match.hasMatch() ? match.captured() : QStringLiteral("error without ORA- code: ") + error.text();
}

// Runs the set-up statements, then the last one; its answer.
QString answer(const QSqlDatabase &db, const QStringList &statements)
{
    for (int i = 0; i < statements.size(); ++i) {
        QSqlQuery query(db);
        if (!query.exec(statements[i]))
            return (i + 1 < statements.size() ? QStringLiteral("set-up failed: ") : QString()) + errorCode(query.lastError());
        if (i + 1 < statements.size())
            continue;
        if (!query.isSelect())
            return QStringLiteral("ok");
        if (!query.next())
            return query.lastError().isValid() ? errorCode(query.lastError()) : QStringLiteral("no rows");
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << textOf(query.value(column));
        return values.join(QStringLiteral(" | "));
    }
    return {};
}

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

class TestOracleConformance : public QObject
{
    Q_OBJECT

private slots:
    void sameAnswerAsOracle_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("gap");   // a known difference still to close, or empty

        const QString typed = QStringLiteral("values are typed by the look of their text");
        const QString compared = QStringLiteral("numbers and texts compare as SQLite does");
        const QString sized = QStringLiteral("declared types, lengths and scales are not enforced");
        const auto row = [](const char *name, const QStringList &statements, const QString &expected,
                            const QString &gap = QString()) {
            QTest::newRow(name) << statements << expected << gap;
        };

        // Typing of values.
        row("substr of a date-like text is text", {"SELECT SUBSTR('2024-01-31 10:20:30', 1, 10) FROM DUAL"}, "2024-01-31",
            typed);
        row("date-like text read from a VARCHAR2 column",
            {"CREATE TABLE KORVA.CONF_T (TXT VARCHAR2(30))", "INSERT INTO KORVA.CONF_T VALUES ('2024-01-31 10:20:30')",
             "SELECT SUBSTR(TXT, 1, 10) FROM KORVA.CONF_T"},
            "2024-01-31", typed);
        row("date-like text plus a number", {"SELECT '2024-01-31 10:20:30' + 1 FROM DUAL"}, "ORA-01722", typed);
        row("number text plus a number", {"SELECT '41' + 1 FROM DUAL"}, "42");
        row("two number texts added", {"SELECT '1' + '2' FROM DUAL"}, "3");
        row("date plus a number", {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL"},
            "01/02/2024");

        // Implicit conversion: a number compared with a text converts the text.
        row("1 = '1'", {"SELECT CASE WHEN 1 = '1' THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y", compared);
        row("10 > '9'", {"SELECT CASE WHEN 10 > '9' THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y", compared);
        row("'a' = 1", {"SELECT CASE WHEN 'a' = 1 THEN 'Y' ELSE 'N' END FROM DUAL"}, "ORA-01722", compared);
        row("VARCHAR2 code against a number",
            {"CREATE TABLE KORVA.CONF_EAN (EAN13 VARCHAR2(13))", "INSERT INTO KORVA.CONF_EAN VALUES ('0789123450001')",
             "SELECT COUNT(*) FROM KORVA.CONF_EAN WHERE EAN13 = 789123450001"},
            "1", compared);
        row("DECODE converts the searches to the first's type", {"SELECT DECODE(1, '1', 'y', 'n') FROM DUAL"}, "y",
            compared);
        row("IN with texts against a number", {"SELECT COUNT(*) FROM DUAL WHERE 2 IN ('1', '2')"}, "1", compared);

        // ROWNUM numbers the rows before ORDER BY sorts them.
        const QStringList numbers{"CREATE TABLE KORVA.CONF_N (X NUMBER)", "INSERT INTO KORVA.CONF_N VALUES (1)",
                                  "INSERT INTO KORVA.CONF_N VALUES (2)", "INSERT INTO KORVA.CONF_N VALUES (3)",
                                  "INSERT INTO KORVA.CONF_N VALUES (4)", "INSERT INTO KORVA.CONF_N VALUES (5)"};
        row("ROWNUM before the sort",
            numbers + QStringList{"SELECT MAX(X) FROM (SELECT X FROM KORVA.CONF_N WHERE ROWNUM <= 2 ORDER BY X DESC)"}, "2");
        row("ROWNUM before the sort, top level",
            numbers + QStringList{"SELECT X FROM KORVA.CONF_N WHERE ROWNUM <= 2 ORDER BY X DESC"}, "2");
        row("ROWNUM before DISTINCT",
            numbers + QStringList{"SELECT COUNT(*) FROM (SELECT DISTINCT X FROM KORVA.CONF_N WHERE ROWNUM <= 3 ORDER BY X)"}, "3");
        row("ROWNUM limits", numbers + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_N WHERE ROWNUM <= 3"}, "3");
        row("top row of a sorted subquery",
            numbers + QStringList{"SELECT X FROM (SELECT X FROM KORVA.CONF_N ORDER BY X DESC) WHERE ROWNUM = 1"}, "5");

        // Declared column types, lengths, precisions and scales.
        const QString table = QStringLiteral(
            "CREATE TABLE KORVA.CONF_C (UN VARCHAR2(3), QT NUMBER(5), PESO NUMBER(10,3), DIA DATE)");
        row("text longer than its column", {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('KILOGRAMS')"}, "ORA-12899",
            sized);
        row("number beyond its precision", {table, "INSERT INTO KORVA.CONF_C (QT) VALUES (123456789)"}, "ORA-01438",
            sized);
        row("text into a number column", {table, "INSERT INTO KORVA.CONF_C (QT) VALUES ('abc')"}, "ORA-01722", sized);
        row("number rounded to its scale",
            {table, "INSERT INTO KORVA.CONF_C (PESO) VALUES (1.23456)", "SELECT PESO FROM KORVA.CONF_C"}, "1.235", sized);
        row("garbage into a date column", {table, "INSERT INTO KORVA.CONF_C (DIA) VALUES ('garbage')"}, "ORA-01858",
            sized);

        // Statement shapes.
        row("two blocks in one statement", {"BEGIN NULL; END; BEGIN NULL; END;"}, "ORA-06550");
        row("a block and a statement", {"BEGIN NULL; END; SELECT 1 FROM DUAL"}, "ORA-06550");
        row("query in parentheses", {"(SELECT 1 FROM DUAL)"}, "1");
        row("query after a comment", {"/* c */ SELECT 1 FROM DUAL"}, "1");
        row("alternative quoting", {"SELECT q'[a:b]' FROM DUAL"}, "a:b");
        row("NEXTVAL once per row", {"CREATE SEQUENCE KORVA.CONF_S", "SELECT KORVA.CONF_S.NEXTVAL - KORVA.CONF_S.NEXTVAL FROM DUAL"},
            "0");
        row("NEXTVAL once per inserted row",
            {"CREATE SEQUENCE KORVA.CONF_S", "CREATE TABLE KORVA.CONF_Q (A NUMBER, B NUMBER)",
             "INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, KORVA.CONF_S.NEXTVAL)",
             "INSERT INTO KORVA.CONF_Q SELECT KORVA.CONF_S.NEXTVAL, KORVA.CONF_S.NEXTVAL FROM KORVA.CONF_Q",
             "SELECT COUNT(*), COUNT(DISTINCT A), SUM(A - B), MAX(A) FROM KORVA.CONF_Q"},
            "2 | 2 | 0 | 2");
        row("each statement of a block draws anew",
            {"CREATE SEQUENCE KORVA.CONF_S", "CREATE TABLE KORVA.CONF_Q (A NUMBER, B NUMBER)",
             "BEGIN INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, 0); "
             "INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, 0); END;",
             "SELECT COUNT(DISTINCT A) FROM KORVA.CONF_Q"},
            "2");
        row("a sum of 32 terms", {"SELECT " + QStringList(32, "1").join('+') + " FROM DUAL"}, "32");
        row("a sum of 300 terms", {"SELECT " + QStringList(300, "1").join('+') + " FROM DUAL"}, "300");
        row("a product of 40 factors", {"SELECT " + QStringList(40, "1").join('*') + " FROM DUAL"}, "1");
        row("left to right with parentheses", {"SELECT 10 - 4 - 3, 10 - (4 - 3), 2 + 3 * 4 - 6 / 3, 100 / 10 / 5 FROM DUAL"},
            "3 | 9 | 12 | 2");
        row("a chain of dates and days",
            {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1 + 1 - 3, 'DD/MM/YYYY') FROM DUAL"}, "30/01/2024");
        row("NULL in a chain", {"SELECT NVL(TO_CHAR(1 + NULL + 2), 'nulo') FROM DUAL"}, "nulo");
        row("mixed chains and concatenation", {"SELECT 1 + 2 || 3 + 4 FROM DUAL"}, "37");
        row("128 texts concatenated", {"SELECT LENGTH(" + QStringList(128, "'a'").join("||") + ") FROM DUAL"}, "128");
        row("201 texts concatenated", {"SELECT LENGTH(" + QStringList(201, "'a'").join("||") + ") FROM DUAL"}, "201");

        // Characters, not UTF-16 units.
        row("LENGTH", {"SELECT LENGTH('a" + Emoji + "b') FROM DUAL"}, "3");
        row("SUBSTR", {"SELECT SUBSTR('a" + Emoji + "b', 2, 1) FROM DUAL"}, Emoji);
        row("INSTR", {"SELECT INSTR('a" + Emoji + "b', 'b') FROM DUAL"}, "3");
        row("LPAD", {"SELECT LPAD('" + Emoji + "', 3, '*') FROM DUAL"}, "**" + Emoji);
        row("TRIM of one character", {"SELECT TRIM('" + Emoji + "' FROM '" + Emoji + "x" + Emoji + "') FROM DUAL"}, "x");

        // Everyday functions.
        row("NVL", {"SELECT NVL(NULL, 'x') FROM DUAL"}, "x");
        row("DECODE", {"SELECT DECODE(2, 1, 'um', 2, 'dois', 'outro') FROM DUAL"}, "dois");
        row("TO_CHAR of a date", {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 'YYYY-MM-DD') FROM DUAL"},
            "2024-01-31");
        row("ROUND half away from zero", {"SELECT ROUND(2.5), ROUND(-2.5) FROM DUAL"}, "3 | -3");
        row("TRUNC and MOD", {"SELECT TRUNC(2.7), MOD(7, 3) FROM DUAL"}, "2 | 1");
        row("UPPER of accented letters", {"SELECT UPPER('ação') FROM DUAL"}, "AÇÃO");
        row("the empty text is NULL", {"SELECT CASE WHEN '' IS NULL THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y");
        row("concatenation skips NULL", {"SELECT 'a' || NULL || 'b' FROM DUAL"}, "ab");
        row("ADD_MONTHS to a shorter month",
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL"}, "29/02/2024");
        row("LAST_DAY", {"SELECT TO_CHAR(LAST_DAY(TO_DATE('15/02/2024', 'DD/MM/YYYY')), 'DD/MM/YYYY') FROM DUAL"},
            "29/02/2024");
        row("GREATEST", {"SELECT GREATEST(1, 3, 2) FROM DUAL"}, "3");
        row("UNION ALL", {"SELECT COUNT(*) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 1 FROM DUAL)"}, "2");
    }

    void sameAnswerAsOracle()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        QFETCH(QString, gap);
        TestDatabase database;
        const QString actual = answer(database.connection(), statements);
        if (!gap.isEmpty())
            QEXPECT_FAIL("", qPrintable(gap), Continue);
        QCOMPARE(actual, expected);
    }
};

QTEST_MAIN(TestOracleConformance)
#include "tst_oracleconformance.moc"
