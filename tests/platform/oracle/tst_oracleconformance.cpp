// What the embedded database promises to Oracle users: each row is an Oracle
// statement with the answer Oracle gives (from its documented semantics), run
// through the real driver on a new database. An answer is the first row's
// values joined by " | " (dates as "DATE YYYY-MM-DD HH24:MI:SS", so that a
// date and a text in that form differ; NULL as "NULL"),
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

// Turns one column value into the text the expected column compares against. A typed null is
// checked first, so a NULL DATE still reads "NULL" instead of an empty formatted date. Any type
// not tested below falls through to QVariant::toString. For example, a text holding several dozen
// digits is returned as it is, so long decimals can be compared whole.
QString textOf(const QVariant &value)
{
    // The null test must come before the type tests, because a null QVariant can still report
    // QDateTime or Double as its type and would then be formatted.
    if (value.isNull())
        return QStringLiteral("NULL");
    // The quoted 'DATE ' in the format is literal text. It makes a real date read as "DATE
    // 2024-01-31 00:00:00" while a VARCHAR2 holding "2024-01-31 10:20:30" reads without the
    // prefix, so the rows can tell the two types apart.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("'DATE 'yyyy-MM-dd hh:mm:ss"));
    // A QDate carries no time and gets no DATE prefix, so it reads the same as a text written in
    // that form.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Fifteen significant digits hide binary rounding noise in doubles. A BINARY_DOUBLE 1/3
    // multiplied by 3 prints as "1", and an infinite double prints as Qt's "inf", which is what
    // the BINARY_DOUBLE division row expects.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// Reduces a driver error to its first "ORA-" plus five digits, so rows compare only the code and
// not the message wording. An error without such a code yields a prefixed full message, which no
// expected value matches, so the failure output shows the whole text.
QString errorCode(const QSqlError &error)
{
    // QRegularExpression::match returns the first occurrence, so when the text holds several ORA-
    // codes, the first one written decides the answer.
    const auto match = QRegularExpression(QStringLiteral("ORA-\\d{5}")).match(error.text());
    return match.hasMatch() ? match.captured() : QStringLiteral("error without ORA- code: ") + error.text();
}

// Runs the set-up statements, then the last one; its answer.
QString answer(const QSqlDatabase &db, const QStringList &statements)
{
    // Runs every statement in order on the same connection. The statements before the last are
    // set-up and only need to succeed; only the last one produces the answer.
    for (int i = 0; i < statements.size(); ++i) {
        // A new QSqlQuery for each statement, so no result set left by an earlier statement stays
        // open while the next one runs.
        QSqlQuery query(db);
        // A failing set-up statement gets the "set-up failed: " prefix, so it can never match a
        // row that expects an ORA- code from its last statement. For example, a failed CREATE
        // TABLE answers "set-up failed: ORA-…" rather than the bare code.
        if (!query.exec(statements[i]))
            return (i + 1 < statements.size() ? QStringLiteral("set-up failed: ") : QString()) + errorCode(query.lastError());
        // Results of set-up statements are ignored; only their success matters.
        if (i + 1 < statements.size())
            continue;
        // DDL, DML and PL/SQL blocks are not SELECTs and answer "ok". A failure in them has
        // already returned its code at exec.
        if (!query.isSelect())
            return QStringLiteral("ok");
        // next() can fail either because there are no rows or because the driver raised an error
        // while fetching. Checking lastError separates the two, so an error that surfaces only on
        // the fetch still maps to its ORA- code.
        if (!query.next())
            return query.lastError().isValid() ? errorCode(query.lastError()) : QStringLiteral("no rows");
        // Only the first row is read. Its columns are joined with " | ", so "SELECT ROUND(2.5),
        // ROUND(-2.5)" answers "3 | -3".
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << textOf(query.value(column));
        return values.join(QStringLiteral(" | "));
    }
    // Reached only when the statement list is empty, since the last iteration always returns.
    return {};
}

// Used where a character must count as one although the row names say it spans more than one
// UTF-16 unit. The rows expect LENGTH, SUBSTR, INSTR, LPAD and TRIM to treat it as a single
// character.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

// Three data-driven test functions each build a new TestDatabase per row and pass the row's
// statements to answer(). A fourth function checks bound values against one prepared statement.
// Because every row starts from a new database, rows can create the same table name (CONF_T,
// CONF_C, CONF_S) without clashing.
class TestOracleConformance : public QObject
{
    Q_OBJECT

private slots:
    // Numbers are decimals of up to 40 digits, values keep their types in
    // NVL, COALESCE, CASE and DECODE as Oracle types them, CHAR is
    // blank-padded and a date becomes text in the one session format.
    void decimalNumbersAndTypes_data()
    {
        // The statements of a row, set-up first and the statement under test last.
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");
        // Shortens each row to one call. The statement list and expected text go to newRow in the
        // order of the columns added above.
        const auto row = [](const char *name, const QStringList &statements, const QString &expected) {
            QTest::newRow(name) << statements << expected;
        };

        // Decimal arithmetic, comparisons, aggregates and conversions.
        const QStringList sscc{"CREATE TABLE KORVA.CONF_SSCC (SSCC NUMBER(18), PESO NUMBER)",
                               "INSERT INTO KORVA.CONF_SSCC VALUES (123456789012345678, 0.1)",
                               "INSERT INTO KORVA.CONF_SSCC VALUES (123456789012345679, 0.2)"};
        // Both SSCCs have 18 digits and differ only in the last one, which is more digits than a
        // double holds exactly (2^53 is about 9.0e15). Every row on them therefore fails if a
        // value passes through binary floating point anywhere on its way.
        row("an SSCC keeps every digit",
            sscc + QStringList{"SELECT SSCC, 'SSCC ' || SSCC, TO_CHAR(SSCC), LENGTH(SSCC) FROM KORVA.CONF_SSCC "
                               "WHERE SSCC = 123456789012345678"},
            "123456789012345678 | SSCC 123456789012345678 | 123456789012345678 | 18");
        // Only …679 is greater than …678, so one row remains, and MAX minus MIN of that single row
        // is 0.
        row("an SSCC tells its neighbour apart",
            sscc + QStringList{"SELECT COUNT(*), MAX(SSCC) - MIN(SSCC) FROM KORVA.CONF_SSCC WHERE SSCC > 123456789012345678"},
            "1 | 0");
        // The text literal is converted to a number to meet the NUMBER column, so it matches …679
        // exactly.
        row("an SSCC as text compared with the number",
            sscc + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_SSCC WHERE SSCC = '123456789012345679'"}, "1");
        // The format has 21 zeros, so the 18-digit SSCC gets three leading zeros. FM drops the
        // leading sign blank.
        row("an SSCC formatted", sscc + QStringList{"SELECT TO_CHAR(MAX(SSCC), 'FM000000000000000000000') FROM KORVA.CONF_SSCC"},
            "000123456789012345679");
        // In decimal, 4.35 * 100 is exactly 435, and 0.29 * 100 is exactly 29. In binary, 0.29 *
        // 100 comes out as 28.999999999999996 and would floor to 28. MOD keeps the dividend's
        // sign: -7.5 - 2 * TRUNC(-3.75) = -7.5 + 6 = -1.5.
        row("FLOOR, CEIL and MOD of decimals",
            {"SELECT FLOOR(4.35 * 100), FLOOR(0.29 * 100), CEIL(0.07 * 100), MOD(0.3, 0.1), MOD(-7.5, 2) FROM DUAL"},
            "435 | 29 | 7 | 0 | -1.5");
        // HAVING without GROUP BY makes the whole table one group. 0.1 + 0.2 is exactly 0.3 in
        // NUMBER, so the group passes with both rows.
        row("a sum of decimals compared", sscc + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_SSCC HAVING SUM(PESO) = 0.3"},
            "2");
        // The difference is written as a number, so it must be exactly 0, not a tiny remainder.
        row("decimals added and compared",
            {"SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 'Y' ELSE 'N' END, 0.1 + 0.2 - 0.3 FROM DUAL"}, "Y | 0");
        // 1/3 carries forty significant digits. TO_CHAR and || drop the leading zero. 2/3 rounds
        // its last digit up to 7, and 1/3 * 3 stays forty nines instead of becoming 1.
        row("a third to forty digits", {"SELECT TO_CHAR(1/3), 2/3 || '', TO_CHAR(1/3 * 3) FROM DUAL"},
            ".3333333333333333333333333333333333333333 | .6666666666666666666666666666666666666667 | .9999999999999999999999999999999999999999");
        // The integer digit counts toward the forty, which leaves 39 decimals.
        row("ten thirds to thirty-nine digits", {"SELECT TO_CHAR(10/3) FROM DUAL"}, "3.33333333333333333333333333333333333333");
        // ROUND(2.675, 2) gives 2.68 only in decimal; the double nearest 2.675 lies below it and
        // would round to 2.67. These values come without TO_CHAR and are expected with a leading
        // zero.
        row("a third rounded and truncated", {"SELECT ROUND(1/3, 5), TRUNC(2/3, 3), ROUND(2.675, 2) FROM DUAL"},
            "0.33333 | 0.666 | 2.68");
        // AVG of …678 and …679 is …678.5, which needs 19 significant digits.
        row("averages of decimals", sscc + QStringList{"SELECT AVG(PESO), SUM(PESO), AVG(SSCC) FROM KORVA.CONF_SSCC"},
            "0.15 | 0.3 | 123456789012345678.5");
        // 1/3 must lie strictly between the 16-digit value and the 40-digit value ending in 4, so
        // it has to be held to forty digits.
        row("thirds compared", {"SELECT CASE WHEN 1/3 < 0.3333333333333333333333333333333333333334 "
                                "AND 1/3 > 0.3333333333333333 THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y");
        // The 16-digit literal is the shortest text of the double nearest 1/3, so in binary the
        // two would compare equal. In decimal, 1/3 is larger and sorts first in descending order.
        row("thirds ordered",
            {"SELECT X FROM (SELECT 0.3 X FROM DUAL UNION ALL SELECT 1/3 FROM DUAL "
             "UNION ALL SELECT 0.3333333333333333 FROM DUAL) ORDER BY X DESC"}, ".3333333333333333333333333333333333333333");
        // ORDER BY after the last branch sorts the whole UNION ALL result by the first branch's
        // alias, so 0.4 comes first.
        row("thirds ordered by an alias",
            {"SELECT 0.3 X FROM DUAL UNION ALL SELECT 1/3 FROM DUAL UNION ALL SELECT 0.4 FROM DUAL ORDER BY X DESC"}, "0.4");
        row("the largest of thirds",
            {"SELECT TO_CHAR(MAX(X)) FROM (SELECT 0.3333333333333333 X FROM DUAL UNION ALL SELECT 1/3 FROM DUAL)"}, ".3333333333333333333333333333333333333333");
        // The thirty-digit text converts to a NUMBER without loss, so adding 1 changes only the
        // last digit.
        row("a number text of thirty digits", {"SELECT TO_NUMBER('123456789012345678901234567890') + 1 || '' FROM DUAL"},
            "123456789012345678901234567891");
        // NUMBER without precision keeps all forty digits, so X still equals a freshly computed
        // 1/3 in WHERE. NUMBER(20,10) rounds to ten decimals.
        row("a decimal stored in a NUMBER column",
            {"CREATE TABLE KORVA.CONF_X (X NUMBER, Y NUMBER(20,10))", "INSERT INTO KORVA.CONF_X VALUES (1/3, 1/3)",
             "SELECT TO_CHAR(X), TO_CHAR(Y), COUNT(*) FROM KORVA.CONF_X WHERE X = 1/3 GROUP BY X, Y"},
            ".3333333333333333333333333333333333333333 | .3333333333 | 1");
        // A number stored in a VARCHAR2 takes Oracle's number-to-text form, without the leading
        // zero. That form is 41 characters and fits in 50.
        row("a long decimal into a text column",
            {"CREATE TABLE KORVA.CONF_H (T VARCHAR2(50))", "INSERT INTO KORVA.CONF_H VALUES (1/3)", "SELECT T FROM KORVA.CONF_H"},
            ".3333333333333333333333333333333333333333");
        row("division by zero", {"SELECT 1/0 FROM DUAL"}, "ORA-01476");
        // SQRT(2) has one integer digit plus 39 decimals, forty digits in all. Exact squares such
        // as 1.44 and 0.0001 give exact roots.
        row("square roots to forty digits", {"SELECT TO_CHAR(SQRT(2)), SQRT(1.44), SQRT(0.0001) FROM DUAL"},
            "1.41421356237309504880168872420969807857 | 1.2 | 0.01");
        // 2^100 has 31 digits, within forty, so it stays exact. 1.1 squared is exactly 1.21 in
        // decimal.
        row("whole powers exact", {"SELECT TO_CHAR(POWER(2, 100)), POWER(1.1, 2), POWER(-2, 3), POWER(10, -2) FROM DUAL"},
            "1267650600228229401496703205376 | 1.21 | -8 | 0.01");
        // A fractional exponent still gives a forty-digit result, the same as SQRT(2).
        row("a power of a fraction", {"SELECT POWER(4, 0.5), TO_CHAR(POWER(2, 0.5)) FROM DUAL"},
            "2 | 1.41421356237309504880168872420969807857");
        // 10^200 is beyond the largest NUMBER, which is below 1E126, so the result is a numeric
        // overflow and not a rounded value.
        row("a power beyond NUMBER's range", {"SELECT POWER(10, 200) FROM DUAL"}, "ORA-01426");
        row("a power of zero to a negative number", {"SELECT POWER(0, -1) FROM DUAL"}, "ORA-01428");
        // REMAINDER subtracts the divisor times the nearest integer to the quotient, taking the
        // even one on a tie. Worked through: 5/2 = 2.5 gives N = 2, so 1; 7/2 = 3.5 gives N = 4,
        // so -1; 0.7/0.2 = 3.5 gives N = 4, so -0.1; -11/4 = -2.75 gives N = -3, so 1.
        row("remainders of decimals",
            {"SELECT REMAINDER(5, 2), REMAINDER(7, 2), REMAINDER(0.3, 0.1), REMAINDER(0.7, 0.2), REMAINDER(-11, 4) FROM DUAL"},
            "1 | -1 | 0 | -0.1 | 1");
        row("a remainder by zero", {"SELECT REMAINDER(1, 0) FROM DUAL"}, "ORA-01476");
        // 1E-100 is far below a double's epsilon near 1 but still negative. The SSCC difference of
        // exactly 1 must survive for SIGN to be 1.
        row("SIGN of decimals and of an SSCC",
            sscc + QStringList{"SELECT SIGN(0.1 + 0.2 - 0.3), SIGN(-1E-100), SIGN(MAX(SSCC) - 123456789012345678) "
                               "FROM KORVA.CONF_SSCC"},
            "0 | -1 | 1");
        // The first NLS_NUMERIC_CHARACTERS character is the decimal mark D and the second is the
        // group mark G. L takes R$ from NLS_CURRENCY, and FM drops the padding. The value is …678
        // plus 0.25.
        row("an SSCC with NLS characters and currency",
            sscc + QStringList{"SELECT TO_CHAR(MIN(SSCC) + 0.25, 'FML999G999G999G999G999G999D99', "
                               "'NLS_NUMERIC_CHARACTERS='',.'' NLS_CURRENCY=''R$''') FROM KORVA.CONF_SSCC"},
            "R$123.456.789.012.345.678,25");
        // 20/03 00:00 plus 36 hours is 21/03 12:00, and half a day more is 22/03 00:00. 21/03
        // 12:00 minus 20/03 00:00 is 1.5 days.
        row("a date moved by an interval and a fraction of a day",
            {"SELECT TO_CHAR(DATE '2024-03-20' + INTERVAL '36' HOUR + 1/2, 'DD/MM/YYYY HH24:MI:SS'), "
             "(DATE '2024-03-21' + INTERVAL '12' HOUR) - DATE '2024-03-20' FROM DUAL"},
            "22/03/2024 00:00:00 | 1.5");
        // Ascending order puts the 16-digit value (b) below 1/3 (a) and both below 0.4 (c), which
        // gives "b,a,c".
        row("LISTAGG ordered by decimals",
            {"SELECT LISTAGG(N, ',') WITHIN GROUP (ORDER BY X) FROM (SELECT 1/3 X, 'a' N FROM DUAL "
             "UNION ALL SELECT 0.3333333333333333, 'b' FROM DUAL UNION ALL SELECT 0.4, 'c' FROM DUAL)"},
            "b,a,c");
        // After ORDER BY SSCC DESC, the first row is …679. Its running sum is …678 + …679 =
        // 246913578024691357, and its two-row window of PESO sums 0.1 + 0.2 to exactly 0.3.
        row("SUM and AVG over a window of SSCCs",
            sscc + QStringList{"SELECT SUM(SSCC) OVER (ORDER BY SSCC ROWS UNBOUNDED PRECEDING), AVG(SSCC) OVER (), "
                               "SUM(PESO) OVER (ORDER BY SSCC ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) "
                               "FROM KORVA.CONF_SSCC ORDER BY SSCC DESC"},
            "246913578024691357 | 123456789012345678.5 | 0.3");
        // Same as the MAX row above, but through an analytic window, which must keep forty digits
        // too.
        row("the largest of thirds over a window",
            {"SELECT TO_CHAR(MAX(X) OVER ()) FROM (SELECT 0.3333333333333333 X FROM DUAL UNION ALL SELECT 1/3 FROM DUAL)"},
            ".3333333333333333333333333333333333333333");
        // One row with the same 0.1 stored in a BINARY_DOUBLE column and in a NUMBER column, so
        // the two arithmetics can be compared side by side.
        const QStringList binary{"CREATE TABLE KORVA.CONF_BD (X BINARY_DOUBLE, N NUMBER)",
                                 "INSERT INTO KORVA.CONF_BD VALUES (0.1, 0.1)"};
        // In binary 0.1 + 0.2 is not 0.3, so the BINARY_DOUBLE comparison answers N, while the
        // NUMBER column answers Y.
        row("BINARY_DOUBLE adds in binary, NUMBER in decimal",
            binary + QStringList{"SELECT CASE WHEN X + 0.2 = 0.3 THEN 'Y' ELSE 'N' END, "
                                 "CASE WHEN N + 0.2 = 0.3 THEN 'Y' ELSE 'N' END FROM KORVA.CONF_BD"},
            "N | Y");
        // The double 1/3 times 3 prints as "1", while the NUMBER keeps forty nines.
        row("BINARY_DOUBLE keeps a double",
            binary + QStringList{"UPDATE KORVA.CONF_BD SET X = 1/3, N = 1/3", "SELECT X * 3, TO_CHAR(N * 3) FROM KORVA.CONF_BD"},
            "1 | .9999999999999999999999999999999999999999");
        // BINARY_DOUBLE division by zero gives infinity instead of ORA-01476; textOf prints a
        // double infinity as "inf".
        row("BINARY_DOUBLE divided by zero", binary + QStringList{"SELECT X / 0 FROM KORVA.CONF_BD"}, "inf");
        // 1E125 * 10 is 1E126, just past the largest NUMBER.
        row("beyond NUMBER's range", {"SELECT 1E125 * 10 FROM DUAL"}, "ORA-01426");

        // NVL converts its second value to the first's type; COALESCE and
        // CASE take one type group; DECODE converts to its first result's type.
        const QStringList validity{"CREATE TABLE KORVA.CONF_V (DIAS NUMBER(4), OBS VARCHAR2(20))",
                                   "INSERT INTO KORVA.CONF_V VALUES (NULL, NULL)"};
        // Both columns of the single row are NULL, so NVL returns its second value. The text 'sem
        // validade' must then convert to NUMBER, and it cannot.
        row("NVL of a number and a text", validity + QStringList{"SELECT NVL(DIAS, 'sem validade') FROM KORVA.CONF_V"},
            "ORA-01722");
        // '30' converts to the number 30, so adding 1 gives 31.
        row("NVL of a number and a number text", validity + QStringList{"SELECT NVL(DIAS, '30') + 1 FROM KORVA.CONF_V"},
            "31");
        // NVL takes its type from OBS, a VARCHAR2, so the 0 becomes the text '0' before the
        // concatenation.
        row("NVL of a text and a number", validity + QStringList{"SELECT NVL(OBS, 0) || '!' FROM KORVA.CONF_V"}, "0!");
        // NVL has no conversion between NUMBER and DATE, so the error is an inconsistent type
        // rather than an invalid number.
        row("NVL of a number and a date", validity + QStringList{"SELECT NVL(DIAS, SYSDATE) FROM KORVA.CONF_V"},
            "ORA-00932");
        // Unlike NVL, COALESCE converts nothing across type groups, so a number and a text give
        // ORA-00932 and not ORA-01722.
        row("COALESCE of a number and a text",
            validity + QStringList{"SELECT COALESCE(DIAS, 'sem validade') FROM KORVA.CONF_V"}, "ORA-00932");
        row("COALESCE of numbers", validity + QStringList{"SELECT COALESCE(DIAS, NULL, 7) FROM KORVA.CONF_V"}, "7");
        row("CASE with a number and a text", {"SELECT CASE WHEN 1 = 1 THEN 1 ELSE 'x' END FROM DUAL"}, "ORA-00932");
        row("CASE comparing a number with a text", {"SELECT CASE 1 WHEN '1' THEN 'Y' END FROM DUAL"}, "ORA-00932");
        // A NULL branch fixes no type; ELSE 5 makes the CASE numeric, so 5 + 1 is 6.
        row("CASE with NULL and a number", {"SELECT CASE WHEN 1 = 2 THEN NULL ELSE 5 END + 1 FROM DUAL"}, "6");
        // The first result 'um' makes DECODE's result a text, so the matching result 2 becomes
        // '2'.
        row("DECODE converts results to the first's type", {"SELECT DECODE(2, 1, 'um', 2) || '!' FROM DUAL"}, "2!");
        // The first result 10 makes the result a NUMBER. Since 2 does not match the search 1, the
        // default 'dez' is returned and fails to convert.
        row("DECODE with a text result after a number", {"SELECT DECODE(2, 1, 10, 'dez') FROM DUAL"}, "ORA-01722");
        row("DECODE with a number result after a date", {"SELECT DECODE(2, 1, SYSDATE, 5) FROM DUAL"}, "ORA-00932");
        // With a NULL first argument, NVL2 returns its third value converted to the second value's
        // text type, so 5 becomes '5'.
        row("NVL2 converts its third value", {"SELECT NVL2(NULL, 'x', 5) || '!' FROM DUAL"}, "5!");

        // CHAR is blank-padded.
        const QStringList units{"CREATE TABLE KORVA.CONF_U (UN CHAR(3), DESCR VARCHAR2(3))",
                                "INSERT INTO KORVA.CONF_U VALUES ('KG', 'KG')"};
        // CHAR(3) stores 'KG ', so UN || '|' is "KG |", which joined to the other columns reads
        // "KG | | 3 | 2". The VARCHAR2 keeps 'KG' with a length of 2.
        row("CHAR read padded", units + QStringList{"SELECT UN || '|', LENGTH(UN), LENGTH(DESCR) FROM KORVA.CONF_U"},
            "KG | | 3 | 2");
        // A literal is a CHAR value, so the comparison pads the shorter side with blanks and 'KG '
        // equals 'KG'.
        row("CHAR compared with a literal", units + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_U WHERE UN = 'KG'"}, "1");
        // Blank-padded comparison also makes 'KG  ' with two blanks equal to the stored 'KG '.
        row("CHAR compared with a literal with blanks",
            units + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_U WHERE UN IN ('KG  ', 'X')"}, "1");
        // Against a VARCHAR2 the comparison is not padded, so 'KG ' differs from 'KG' and nothing
        // matches.
        row("CHAR compared with a VARCHAR2", units + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_U WHERE UN = DESCR"},
            "0");
        row("CHAR in DECODE", units + QStringList{"SELECT DECODE(UN, 'KG', 'quilo', 'outro') FROM KORVA.CONF_U"}, "quilo");
        row("CHAR in a simple CASE", units + QStringList{"SELECT CASE UN WHEN 'KG' THEN 'quilo' END FROM KORVA.CONF_U"},
            "quilo");
        // 'KILO' has four characters and CHAR(3) holds three, so the insert is refused instead of
        // truncated.
        row("CHAR too long", units + QStringList{"INSERT INTO KORVA.CONF_U (UN) VALUES ('KILO')"}, "ORA-12899");

        // A date becomes text in the session's NLS_DATE_FORMAT, DD/MM/YYYY HH24:MI:SS.
        const QStringList made{"CREATE TABLE KORVA.CONF_F (FAB DATE)",
                               "INSERT INTO KORVA.CONF_F VALUES (TO_DATE('20/03/2024', 'DD/MM/YYYY'))",
                               "INSERT INTO KORVA.CONF_F VALUES (TO_DATE('21/03/2024 14:05:00', 'DD/MM/YYYY HH24:MI:SS'))"};
        // Both forms take the session's date format and show 00:00:00 even at midnight. MIN picks
        // the 20/03 row.
        row("a date at midnight as text",
            made + QStringList{"SELECT 'Fab: ' || MIN(FAB), TO_CHAR(MIN(FAB)) FROM KORVA.CONF_F"},
            "Fab: 20/03/2024 00:00:00 | 20/03/2024 00:00:00");
        row("a date with a time as text", made + QStringList{"SELECT 'Fab: ' || MAX(FAB) FROM KORVA.CONF_F"},
            "Fab: 21/03/2024 14:05:00");
        // The INSERT … SELECT converts the date to text in the session format. When read back, the
        // value is a VARCHAR2, so it has no DATE prefix.
        row("a date into a text column",
            made + QStringList{"CREATE TABLE KORVA.CONF_G (T VARCHAR2(30))", "INSERT INTO KORVA.CONF_G SELECT MIN(FAB) FROM KORVA.CONF_F",
                               "SELECT T FROM KORVA.CONF_G"},
            "20/03/2024 00:00:00");
    }

    // A new TestDatabase per row, so tables and sequences created by one row are absent in the
    // next.
    void decimalNumbersAndTypes()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        TestDatabase database;
        // Compares the last statement's answer; a failing set-up statement shows up in the actual
        // text through its prefix.
        QCOMPARE(answer(database.connection(), statements), expected);
    }

    void sameAnswerAsOracle_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");
        // Text given to QEXPECT_FAIL as the reason. An empty gap means the row must pass.
        QTest::addColumn<QString>("gap");   // a known difference still to close, or empty

        // The gap defaults to empty, so a row states a known difference only by passing the fourth
        // argument.
        const auto row = [](const char *name, const QStringList &statements, const QString &expected,
                            const QString &gap = QString()) {
            QTest::newRow(name) << statements << expected << gap;
        };

        // Typing of values.
        row("substr of a date-like text is text", {"SELECT SUBSTR('2024-01-31 10:20:30', 1, 10) FROM DUAL"}, "2024-01-31");
        // A value read from a VARCHAR2 stays text even though it looks like a date, so SUBSTR cuts
        // characters.
        row("date-like text read from a VARCHAR2 column",
            {"CREATE TABLE KORVA.CONF_T (TXT VARCHAR2(30))", "INSERT INTO KORVA.CONF_T VALUES ('2024-01-31 10:20:30')",
             "SELECT SUBSTR(TXT, 1, 10) FROM KORVA.CONF_T"},
            "2024-01-31");
        // The text meets a number and must convert to one; a date-shaped text is not a number.
        row("date-like text plus a number", {"SELECT '2024-01-31 10:20:30' + 1 FROM DUAL"}, "ORA-01722");
        // The same set-up for the following rows, so each row checks one path by which a column
        // could lose its text type.
        const QStringList dateLikeText{"CREATE TABLE KORVA.CONF_T (TXT VARCHAR2(30))",
                                       "INSERT INTO KORVA.CONF_T VALUES ('2024-01-31 10:20:30')"};
        // Neither value may carry the DATE prefix; NVL keeps the type of its first argument.
        row("date-like text column stays text", dateLikeText + QStringList{"SELECT NVL(TXT, 'x'), TXT FROM KORVA.CONF_T"},
            "2024-01-31 10:20:30 | 2024-01-31 10:20:30");
        row("date-like text concatenated", dateLikeText + QStringList{"SELECT TXT || '!' FROM KORVA.CONF_T"},
            "2024-01-31 10:20:30!");
        row("date-like text through a subquery",
            dateLikeText + QStringList{"SELECT SUBSTR(T, 1, 4) FROM (SELECT TXT T FROM KORVA.CONF_T)"}, "2024");
        row("date-like text through a scalar subquery",
            dateLikeText + QStringList{"SELECT SUBSTR((SELECT TXT FROM KORVA.CONF_T), 1, 4) FROM DUAL"}, "2024");
        // LENGTH counts the 19 characters of the text, which the WITH query passes through
        // unchanged.
        row("date-like text through a WITH query",
            dateLikeText + QStringList{"WITH Q AS (SELECT TXT FROM KORVA.CONF_T) SELECT LENGTH(TXT) FROM Q"}, "19");
        row("date-like text column plus a number", dateLikeText + QStringList{"SELECT TXT + 1 FROM KORVA.CONF_T"},
            "ORA-01722");
        // NVL of two dates stays a date, and textOf marks it with the DATE prefix.
        row("a date is a date", {"SELECT NVL(TO_DATE('31/01/2024', 'DD/MM/YYYY'), SYSDATE) FROM DUAL"},
            "DATE 2024-01-31 00:00:00");
        row("number text plus a number", {"SELECT '41' + 1 FROM DUAL"}, "42");
        row("two number texts added", {"SELECT '1' + '2' FROM DUAL"}, "3");
        row("date plus a number", {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL"},
            "01/02/2024");

        // Implicit conversion: a number compared with a text converts the text.
        row("1 = '1'", {"SELECT CASE WHEN 1 = '1' THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y");
        // The text converts to the number 9, so 10 > 9. Compared as texts, '10' would sort before
        // '9'.
        row("10 > '9'", {"SELECT CASE WHEN 10 > '9' THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y");
        // The number decides the comparison's type, so 'a' must convert to a number and fails.
        row("'a' = 1", {"SELECT CASE WHEN 'a' = 1 THEN 'Y' ELSE 'N' END FROM DUAL"}, "ORA-01722");
        // Builds a one-row EAN table holding the given code, followed by the query under test.
        const auto codes = [](const char *code, const char *query) {
            return QStringList{"CREATE TABLE KORVA.CONF_EAN (EAN13 VARCHAR2(13))",
                               QStringLiteral("INSERT INTO KORVA.CONF_EAN VALUES ('%1')").arg(QLatin1String(code)),
                               QLatin1String(query)};
        };
        // The VARCHAR2 '0789123450001' converts to the number 789123450001, so the lost leading
        // zero does not matter.
        row("VARCHAR2 code against a number",
            codes("0789123450001", "SELECT COUNT(*) FROM KORVA.CONF_EAN WHERE EAN13 = 789123450001"), "1");
        // DECODE converts each search value to the type of its first argument, so '1' becomes 1
        // and matches.
        row("DECODE converts the searches to the first's type", {"SELECT DECODE(1, '1', 'y', 'n') FROM DUAL"}, "y");
        row("IN with texts against a number", {"SELECT COUNT(*) FROM DUAL WHERE 2 IN ('1', '2')"}, "1");
        // Numerically 5 lies between 1 and 10. As texts, '5' would be greater than '10'.
        row("BETWEEN texts as numbers", {"SELECT COUNT(*) FROM DUAL WHERE 5 BETWEEN '1' AND '10'"}, "1");
        row("VARCHAR2 column ordered against a number",
            codes("0789123450001", "SELECT COUNT(*) FROM KORVA.CONF_EAN WHERE EAN13 > 9"), "1");
        row("VARCHAR2 column that is no number against a number",
            codes("caixa", "SELECT COUNT(*) FROM KORVA.CONF_EAN WHERE EAN13 = 1"), "ORA-01722");
        // The text converts to a DATE using the default format DD/MM/YYYY HH24:MI:SS, so it
        // matches midnight of 31/01/2024.
        row("DATE column against a text in the default format",
            {"CREATE TABLE KORVA.CONF_D (DIA DATE)", "INSERT INTO KORVA.CONF_D VALUES (TO_DATE('31/01/2024', 'DD/MM/YYYY'))",
             "SELECT COUNT(*) FROM KORVA.CONF_D WHERE DIA = '31/01/2024'"},
            "1");

        // ROWNUM numbers the rows before ORDER BY sorts them.
        const QStringList numbers{"CREATE TABLE KORVA.CONF_N (X NUMBER)", "INSERT INTO KORVA.CONF_N VALUES (1)",
                                  "INSERT INTO KORVA.CONF_N VALUES (2)", "INSERT INTO KORVA.CONF_N VALUES (3)",
                                  "INSERT INTO KORVA.CONF_N VALUES (4)", "INSERT INTO KORVA.CONF_N VALUES (5)"};
        // ROWNUM <= 2 stops after the first two rows read, which the row expects to be 1 and 2,
        // before the subquery's ORDER BY runs. So MAX is 2, not 5.
        row("ROWNUM before the sort",
            numbers + QStringList{"SELECT MAX(X) FROM (SELECT X FROM KORVA.CONF_N WHERE ROWNUM <= 2 ORDER BY X DESC)"}, "2");
        row("ROWNUM before the sort, top level",
            numbers + QStringList{"SELECT X FROM KORVA.CONF_N WHERE ROWNUM <= 2 ORDER BY X DESC"}, "2");
        // ROWNUM limits the input to three rows before DISTINCT, and the three values are
        // distinct.
        row("ROWNUM before DISTINCT",
            numbers + QStringList{"SELECT COUNT(*) FROM (SELECT DISTINCT X FROM KORVA.CONF_N WHERE ROWNUM <= 3 ORDER BY X)"}, "3");
        row("ROWNUM limits", numbers + QStringList{"SELECT COUNT(*) FROM KORVA.CONF_N WHERE ROWNUM <= 3"}, "3");
        // The subquery sorts first and ROWNUM counts its output, so the top row is the largest
        // value, 5.
        row("top row of a sorted subquery",
            numbers + QStringList{"SELECT X FROM (SELECT X FROM KORVA.CONF_N ORDER BY X DESC) WHERE ROWNUM = 1"}, "5");

        // Declared column types, lengths, precisions and scales.
        const QString table = QStringLiteral(
            "CREATE TABLE KORVA.CONF_C (UN VARCHAR2(3), QT NUMBER(5), PESO NUMBER(10,3), DIA DATE)");
        // UN VARCHAR2(3) refuses a nine-character text rather than cutting it.
        row("text longer than its column", {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('KILOGRAMS')"}, "ORA-12899");
        // NUMBER(5) allows five digits; 123456789 has nine.
        row("number beyond its precision", {table, "INSERT INTO KORVA.CONF_C (QT) VALUES (123456789)"}, "ORA-01438");
        row("text into a number column", {table, "INSERT INTO KORVA.CONF_C (QT) VALUES ('abc')"}, "ORA-01722");
        // NUMBER(10,3) rounds the insert to three decimals: 1.23456 becomes 1.235.
        row("number rounded to its scale",
            {table, "INSERT INTO KORVA.CONF_C (PESO) VALUES (1.23456)", "SELECT PESO FROM KORVA.CONF_C"}, "1.235");
        row("garbage into a date column", {table, "INSERT INTO KORVA.CONF_C (DIA) VALUES ('garbage')"}, "ORA-01858");
        // Without a column list the values still go to UN first, and 'KILOS' has five characters.
        row("values without a column list", {table, "INSERT INTO KORVA.CONF_C VALUES ('KILOS', 1, 1, NULL)"},
            "ORA-12899");
        // The UPDATE makes 'KGKG', four characters, so the length check also applies to updates.
        row("update beyond the length", {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('KG')",
                                         "UPDATE KORVA.CONF_C SET UN = UN || 'KG'"}, "ORA-12899");
        row("update of several columns by a query",
            {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('KG')",
             "UPDATE KORVA.CONF_C SET (QT, UN) = (SELECT 1, 'KILOS' FROM DUAL)"}, "ORA-12899");
        row("insert of a query beyond the length",
            {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('KG')",
             "INSERT INTO KORVA.CONF_C (UN) SELECT UN || UN FROM KORVA.CONF_C"}, "ORA-12899");
        // NUMBER(10,3) leaves seven integer digits. 9999999.9996 rounds to 10000000.000, which has
        // eight, so the check must run after rounding.
        row("number beyond its precision once rounded",
            {table, "INSERT INTO KORVA.CONF_C (PESO) VALUES (9999999.9996)"}, "ORA-01438");
        // Surrounding blanks are allowed in a number text, so ' 42 ' is 42. '2.0005' rounds half
        // away from zero to 2.001.
        row("number text converted and rounded",
            {table, "INSERT INTO KORVA.CONF_C (QT) VALUES (' 42 ')", "UPDATE KORVA.CONF_C SET PESO = '2.0005'",
             "SELECT QT + 1, PESO FROM KORVA.CONF_C"}, "43 | 2.001");
        // A scale of -2 rounds to hundreds: 1250 becomes 1300 and -1250 becomes -1300, both away
        // from zero.
        row("rounding to a negative scale",
            {"CREATE TABLE KORVA.CONF_R (R NUMBER(5,-2), S NUMBER(5,-2))",
             "INSERT INTO KORVA.CONF_R VALUES (1250, -1250)", "SELECT R, S FROM KORVA.CONF_R"}, "1300 | -1300");
        // 0.5 becomes the text '.5', two characters, which fits VARCHAR2(3).
        row("number into a text column", {table, "INSERT INTO KORVA.CONF_C (UN) VALUES (0.5)", "SELECT UN FROM KORVA.CONF_C"},
            ".5");
        // One letter and two of the wide characters make three characters. They fit VARCHAR2(3)
        // only if the limit counts characters.
        row("characters counted, not UTF-16 units",
            {table, "INSERT INTO KORVA.CONF_C (UN) VALUES ('a' || '" + Emoji + Emoji + "')",
             "SELECT LENGTH(UN) FROM KORVA.CONF_C"}, "3");
        // A text in the default format converts to a full date and time when it is stored in a
        // DATE column.
        row("date text in the default format into a date column",
            {table, "INSERT INTO KORVA.CONF_C (DIA) VALUES ('31/01/2024 10:20:30')", "SELECT DIA FROM KORVA.CONF_C"},
            "DATE 2024-01-31 10:20:30");
        row("date kept in a date column",
            {table, "INSERT INTO KORVA.CONF_C (DIA) SELECT TO_DATE('31/01/2024', 'DD/MM/YYYY') FROM DUAL",
             "SELECT DIA FROM KORVA.CONF_C"}, "DATE 2024-01-31 00:00:00");
        // There is no implicit conversion between DATE and NUMBER in either direction; both insert
        // rows give ORA-00932.
        row("date into a number column", {table, "INSERT INTO KORVA.CONF_C (QT) VALUES (SYSDATE)"}, "ORA-00932");
        row("number into a date column", {table, "INSERT INTO KORVA.CONF_C (DIA) VALUES (5)"}, "ORA-00932");
        // NULL matches any column type, so the insert succeeds and each column reads back as
        // "NULL".
        row("NULL into every column",
            {table, "INSERT INTO KORVA.CONF_C SELECT NULL, NULL, NULL, NULL FROM DUAL",
             "SELECT UN, QT, PESO, DIA FROM KORVA.CONF_C"}, "NULL | NULL | NULL | NULL");

        // Statement shapes.
        row("two blocks in one statement", {"BEGIN NULL; END; BEGIN NULL; END;"}, "ORA-06550");
        row("a block and a statement", {"BEGIN NULL; END; SELECT 1 FROM DUAL"}, "ORA-06550");
        // A query inside parentheses is still a query and returns its row.
        row("query in parentheses", {"(SELECT 1 FROM DUAL)"}, "1");
        row("query after a comment", {"/* c */ SELECT 1 FROM DUAL"}, "1");
        row("alternative quoting", {"SELECT q'[a:b]' FROM DUAL"}, "a:b");
        // Every reference to NEXTVAL within one row gets the same value, so the difference is 0.
        row("NEXTVAL once per row", {"CREATE SEQUENCE KORVA.CONF_S", "SELECT KORVA.CONF_S.NEXTVAL - KORVA.CONF_S.NEXTVAL FROM DUAL"},
            "0");
        // The first INSERT stores A = B = 1. The second inserts one row for each existing row,
        // with A = B = 2. That gives COUNT 2, two distinct A values, SUM(A - B) 0 and MAX 2.
        row("NEXTVAL once per inserted row",
            {"CREATE SEQUENCE KORVA.CONF_S", "CREATE TABLE KORVA.CONF_Q (A NUMBER, B NUMBER)",
             "INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, KORVA.CONF_S.NEXTVAL)",
             "INSERT INTO KORVA.CONF_Q SELECT KORVA.CONF_S.NEXTVAL, KORVA.CONF_S.NEXTVAL FROM KORVA.CONF_Q",
             "SELECT COUNT(*), COUNT(DISTINCT A), SUM(A - B), MAX(A) FROM KORVA.CONF_Q"},
            "2 | 2 | 0 | 2");
        // Each INSERT inside the block is its own statement and draws a new value, so A ends up
        // with two distinct values.
        row("each statement of a block draws anew",
            {"CREATE SEQUENCE KORVA.CONF_S", "CREATE TABLE KORVA.CONF_Q (A NUMBER, B NUMBER)",
             "BEGIN INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, 0); "
             "INSERT INTO KORVA.CONF_Q VALUES (KORVA.CONF_S.NEXTVAL, 0); END;",
             "SELECT COUNT(DISTINCT A) FROM KORVA.CONF_Q"},
            "2");
        // Builds "1+1+…+1" with 32 terms, and 300 in the next row, to check that long operator
        // chains parse and evaluate.
        row("a sum of 32 terms", {"SELECT " + QStringList(32, "1").join('+') + " FROM DUAL"}, "32");
        row("a sum of 300 terms", {"SELECT " + QStringList(300, "1").join('+') + " FROM DUAL"}, "300");
        row("a product of 40 factors", {"SELECT " + QStringList(40, "1").join('*') + " FROM DUAL"}, "1");
        // Operators of equal precedence associate to the left: 10 - 4 - 3 = 3, 2 + 3 * 4 - 6 / 3 =
        // 12 and 100 / 10 / 5 = 2.
        row("left to right with parentheses", {"SELECT 10 - 4 - 3, 10 - (4 - 3), 2 + 3 * 4 - 6 / 3, 100 / 10 / 5 FROM DUAL"},
            "3 | 9 | 12 | 2");
        // 31/01 + 1 + 1 - 3 is evaluated step by step on a date and ends on 30/01.
        row("a chain of dates and days",
            {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1 + 1 - 3, 'DD/MM/YYYY') FROM DUAL"}, "30/01/2024");
        // Adding NULL makes the whole sum NULL, and TO_CHAR of NULL is NULL, so NVL supplies
        // 'nulo'.
        row("NULL in a chain", {"SELECT NVL(TO_CHAR(1 + NULL + 2), 'nulo') FROM DUAL"}, "nulo");
        // + and || share one precedence and run left to right: 1 + 2 = 3, then 3 || 3 = '33', then
        // '33' + 4 = 37.
        row("mixed chains and concatenation", {"SELECT 1 + 2 || 3 + 4 FROM DUAL"}, "37");
        // Joins 128 literals 'a' with ||, and 201 in the next row, so the concatenation chain must
        // handle that many operands.
        row("128 texts concatenated", {"SELECT LENGTH(" + QStringList(128, "'a'").join("||") + ") FROM DUAL"}, "128");
        row("201 texts concatenated", {"SELECT LENGTH(" + QStringList(201, "'a'").join("||") + ") FROM DUAL"}, "201");

        // Characters, not UTF-16 units.
        row("LENGTH", {"SELECT LENGTH('a" + Emoji + "b') FROM DUAL"}, "3");
        row("SUBSTR", {"SELECT SUBSTR('a" + Emoji + "b', 2, 1) FROM DUAL"}, Emoji);
        row("INSTR", {"SELECT INSTR('a" + Emoji + "b', 'b') FROM DUAL"}, "3");
        // LPAD pads to three characters. The wide character counts as one, so two asterisks are
        // added.
        row("LPAD", {"SELECT LPAD('" + Emoji + "', 3, '*') FROM DUAL"}, "**" + Emoji);
        row("TRIM of one character", {"SELECT TRIM('" + Emoji + "' FROM '" + Emoji + "x" + Emoji + "') FROM DUAL"}, "x");

        // Everyday functions.
        row("NVL", {"SELECT NVL(NULL, 'x') FROM DUAL"}, "x");
        row("DECODE", {"SELECT DECODE(2, 1, 'um', 2, 'dois', 'outro') FROM DUAL"}, "dois");
        row("TO_CHAR of a date", {"SELECT TO_CHAR(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 'YYYY-MM-DD') FROM DUAL"},
            "2024-01-31");
        // Oracle rounds halves away from zero, not to even: 2.5 gives 3 and -2.5 gives -3.
        row("ROUND half away from zero", {"SELECT ROUND(2.5), ROUND(-2.5) FROM DUAL"}, "3 | -3");
        row("TRUNC and MOD", {"SELECT TRUNC(2.7), MOD(7, 3) FROM DUAL"}, "2 | 1");
        row("UPPER of accented letters", {"SELECT UPPER('ação') FROM DUAL"}, "AÇÃO");
        // Oracle stores the empty text as NULL, so IS NULL is true.
        row("the empty text is NULL", {"SELECT CASE WHEN '' IS NULL THEN 'Y' ELSE 'N' END FROM DUAL"}, "Y");
        row("concatenation skips NULL", {"SELECT 'a' || NULL || 'b' FROM DUAL"}, "ab");
        // 31/01 plus one month lands on the last day of February, which is 29 in 2024. The
        // interval row further down refuses the same move instead.
        row("ADD_MONTHS to a shorter month",
            {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1), 'DD/MM/YYYY') FROM DUAL"}, "29/02/2024");
        row("LAST_DAY", {"SELECT TO_CHAR(LAST_DAY(TO_DATE('15/02/2024', 'DD/MM/YYYY')), 'DD/MM/YYYY') FROM DUAL"},
            "29/02/2024");
        row("GREATEST", {"SELECT GREATEST(1, 3, 2) FROM DUAL"}, "3");
        row("UNION ALL", {"SELECT COUNT(*) FROM (SELECT 1 FROM DUAL UNION ALL SELECT 1 FROM DUAL)"}, "2");
    }

    // Runs one row, like the other data functions, and also honours the row's gap mark.
    void sameAnswerAsOracle()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        QFETCH(QString, gap);
        TestDatabase database;
        // The answer is computed before QEXPECT_FAIL, so the expected failure covers only the
        // comparison.
        const QString actual = answer(database.connection(), statements);
        // An empty data tag applies the expectation to the current row. With Continue the function
        // goes on, and QtTest reports an unexpected pass as a failure, so a closed gap forces its
        // mark to be removed.
        if (!gap.isEmpty())
            QEXPECT_FAIL("", qPrintable(gap), Continue);
        QCOMPARE(actual, expected);
    }

    // A bound value has the type it was bound with, as in Oracle: the same
    // query compares it with a column as a number, a text or a date, one run
    // after the other on one prepared statement.
    void boundValuesKeepTheirType()
    {
        // A single database for every case, so the one row inserted below serves all the bound
        // values.
        TestDatabase database;
        QSqlQuery setUp(database.connection());
        // Every set-up statement must succeed. The error text becomes the failure message.
        for (const char *statement :
             {"CREATE TABLE KORVA.CONF_B (EAN13 VARCHAR2(13), QT NUMBER(5), DIA DATE)",
              "INSERT INTO KORVA.CONF_B VALUES ('0789123450001', 5, TO_DATE('31/01/2024', 'DD/MM/YYYY'))"})
            QVERIFY2(setUp.exec(QString::fromLatin1(statement)), qPrintable(setUp.lastError().text()));

        // Each case pairs a WHERE condition with a value. The QVariant's type, double, QString or
        // QDateTime, is the type the value is bound with.
        const struct
        {
            const char *condition;
            QVariant value;
            QString expected;
        } cases[] = {
            {"EAN13 = :V", 789123450001.0, "1"},              // the text column read as a number
            {"EAN13 = :V", QStringLiteral("0789123450001"), "1"},
            {"EAN13 = :V", QStringLiteral("789123450001"), "0"}, // texts compare as texts
            {"QT = :V", QStringLiteral("5"), "1"},            // the text read as a number
            {"QT = :V", QStringLiteral("cinco"), "ORA-01722"},
            {"DIA = :V", QDateTime(QDate(2024, 1, 31), QTime(0, 0)), "1"},
            {"DIA = :V", QStringLiteral("31/01/2024"), "1"},  // the text read in the default date format
            {"EAN13 IN (:V, 'x')", 789123450001.0, "1"},
            {"DECODE(:V, EAN13, 1, 0) = 1", QStringLiteral("0789123450001"), "1"},
        };
        // One query object kept across all the cases, so a prepared statement is reused.
        QSqlQuery query(database.connection());
        QString prepared;
        for (const auto &test : cases) {
            const QString text = QStringLiteral("SELECT COUNT(*) FROM KORVA.CONF_B WHERE ") + QLatin1String(test.condition);
            // The statement is prepared again only when the condition text changes. The first
            // three cases share "EAN13 = :V" and run on one preparation with three bindings of
            // different type.
            if (text != prepared) {
                QVERIFY2(query.prepare(text), qPrintable(query.lastError().text()));
                prepared = text;
            }
            // Binding replaces the previous case's value. For a double, the VARCHAR2
            // '0789123450001' converts to a number and matches; for the text '789123450001', the
            // comparison stays textual and finds nothing.
            query.bindValue(QStringLiteral(":V"), test.value);
            // An exec failure gives its ORA- code, for example "cinco" against QT. Otherwise the
            // single COUNT(*) value is read, and "no rows" marks an empty result.
            const QString actual = !query.exec() ? errorCode(query.lastError())
                                   : query.next() ? textOf(query.value(0))
                                                  : QStringLiteral("no rows");
            QCOMPARE(actual, test.expected);
        }
    }

    // Oracle's checks of a query, the everyday functions and the data
    // dictionary, on a small table of items.
    void checksFunctionsAndDictionary_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");

        // Three items: two in group A and one in group B. PESO is NULL for item 3, and the dates
        // are 31/01, 29/02 10:30 and 15/03 of 2024. Every row in this function runs its query
        // after these statements.
        const QStringList items{
            "CREATE TABLE KORVA.CONF_I (COD NUMBER(5) NOT NULL, DESCR VARCHAR2(30), GRUPO VARCHAR2(10), "
            "PESO NUMBER(10,3), DIA DATE)",
            "INSERT INTO KORVA.CONF_I VALUES (1, 'Caixa', 'A', 0.1, TO_DATE('31/01/2024', 'DD/MM/YYYY'))",
            "INSERT INTO KORVA.CONF_I VALUES (2, 'Saco', 'A', 0.2, TO_DATE('29/02/2024 10:30', 'DD/MM/YYYY HH24:MI'))",
            "INSERT INTO KORVA.CONF_I VALUES (3, 'Palete', 'B', NULL, TO_DATE('15/03/2024', 'DD/MM/YYYY'))"};
        // Appends the row's single query to the shared items. fromUtf8 makes byte sequences in a
        // query, as in the REGEXP_INSTR row, arrive as characters.
        const auto row = [&items](const char *name, const char *query, const QString &expected) {
            QTest::newRow(name) << items + QStringList{QString::fromUtf8(query)} << expected;
        };

        // Grouping.
        row("column missing from GROUP BY", "SELECT GRUPO, DESCR, COUNT(*) FROM KORVA.CONF_I GROUP BY GRUPO", "ORA-00979");
        // Without GROUP BY, the aggregate makes one group, which DESCR cannot be part of.
        row("aggregate beside a plain column", "SELECT DESCR, COUNT(*) FROM KORVA.CONF_I", "ORA-00937");
        row("expression on a grouped column",
            "SELECT UPPER(GRUPO) || ':' || COUNT(*) FROM KORVA.CONF_I GROUP BY GRUPO ORDER BY 1", "A:2");
        // (COD + 1) * 2 is built only from the grouped expression COD + 1, so it is allowed. The
        // lowest value is (1 + 1) * 2 = 4.
        row("expression grouped as a whole", "SELECT (COD + 1) * 2 FROM KORVA.CONF_I GROUP BY COD + 1 ORDER BY 1", "4");
        // HAVING and ORDER BY see only grouped columns and aggregates, so DESCR gives ORA-00979 in
        // both rows.
        row("HAVING on a column not grouped", "SELECT GRUPO FROM KORVA.CONF_I GROUP BY GRUPO HAVING DESCR = 'x'",
            "ORA-00979");
        row("ORDER BY a column not grouped", "SELECT GRUPO, COUNT(*) FROM KORVA.CONF_I GROUP BY GRUPO ORDER BY DESCR",
            "ORA-00979");
        row("ORDER BY the alias of an aggregate",
            "SELECT GRUPO, COUNT(*) N FROM KORVA.CONF_I GROUP BY GRUPO ORDER BY N DESC, GRUPO", "A | 2");
        // Once the table has the alias I, the full table name can no longer qualify its columns,
        // so KORVA.CONF_I.GRUPO is unknown.
        row("grouped column written another way",
            "SELECT I.GRUPO, COUNT(*) FROM KORVA.CONF_I I GROUP BY GRUPO ORDER BY KORVA.CONF_I.GRUPO", "ORA-00904");
        // I.GRUPO in the select list and in ORDER BY counts as the grouped GRUPO. Descending order
        // puts group B, with one item, first.
        row("grouped column qualified in the select list",
            "SELECT I.GRUPO, COUNT(*) FROM KORVA.CONF_I I GROUP BY GRUPO ORDER BY I.GRUPO DESC", "B | 1");
        // ORDER BY may compute with result aliases: N * -1 sorts the larger count first, so group
        // A comes first.
        row("ORDER BY an expression of result columns",
            "SELECT GRUPO, COUNT(*) N FROM KORVA.CONF_I GROUP BY GRUPO ORDER BY N * -1, GRUPO", "A | 2");
        row("aggregate in WHERE", "SELECT COUNT(*) FROM KORVA.CONF_I WHERE COUNT(*) > 1", "ORA-00934");
        // The outer A.COD is constant within each subquery run. For COD 1, group A has 2 items,
        // and 2 + 1 = 3.
        row("outer column in a grouped subquery",
            "SELECT COD, (SELECT COUNT(*) + A.COD FROM KORVA.CONF_I B WHERE B.GRUPO = A.GRUPO) FROM KORVA.CONF_I A "
            "ORDER BY COD", "1 | 3");

        // A subquery for one value gives one row.
        row("scalar subquery of two rows", "SELECT (SELECT DESCR FROM KORVA.CONF_I WHERE GRUPO = 'A') FROM DUAL",
            "ORA-01427");
        row("comparison with a subquery of two rows",
            "SELECT COUNT(*) FROM DUAL WHERE 'Caixa' = (SELECT DESCR FROM KORVA.CONF_I WHERE GRUPO = 'A')", "ORA-01427");
        row("scalar subquery of one row", "SELECT (SELECT DESCR FROM KORVA.CONF_I WHERE COD = 3) FROM DUAL", "Palete");
        // A scalar subquery with no row is NULL, not an error.
        row("scalar subquery of no row", "SELECT (SELECT DESCR FROM KORVA.CONF_I WHERE COD = 9) FROM DUAL", "NULL");
        // A scalar subquery must have one column; two give ORA-00913.
        row("subquery of two columns for one value", "SELECT (SELECT COD, DESCR FROM KORVA.CONF_I) FROM DUAL",
            "ORA-00913");

        // Names.
        row("alias in WHERE", "SELECT COD * 2 DOBRO FROM KORVA.CONF_I WHERE DOBRO > 2", "ORA-00904");
        row("alias in ORDER BY", "SELECT COD * 2 DOBRO FROM KORVA.CONF_I ORDER BY DOBRO DESC", "6");
        row("alias in GROUP BY", "SELECT GRUPO G FROM KORVA.CONF_I GROUP BY G", "ORA-00904");
        // Unquoted names are stored in upper case, so a quoted lower-case name matches no column,
        // and for the table name no table.
        row("quoted name of another case", "SELECT \"descr\" FROM KORVA.CONF_I", "ORA-00904");
        row("quoted name in its case", "SELECT \"DESCR\" FROM KORVA.CONF_I WHERE COD = 1", "Caixa");
        row("unknown column", "SELECT DESCRICAO FROM KORVA.CONF_I", "ORA-00904");
        row("quoted table name of another case", "SELECT COUNT(*) FROM KORVA.\"conf_i\"", "ORA-00942");
        row("quoted table name in its case", "SELECT COUNT(*) FROM \"KORVA\".\"CONF_I\"", "3");

        // ORDER BY.
        row("DISTINCT ordered by a column not selected", "SELECT DISTINCT GRUPO FROM KORVA.CONF_I ORDER BY COD",
            "ORA-01791");
        row("DISTINCT ordered by a selected column", "SELECT DISTINCT GRUPO FROM KORVA.CONF_I ORDER BY GRUPO DESC", "B");
        // Position 3 exceeds the two selected columns.
        row("ORDER BY beyond the select list", "SELECT COD, DESCR FROM KORVA.CONF_I ORDER BY 3", "ORA-01785");
        // The row expects the session table to have fewer than nine columns, so ORDER BY 9 is out
        // of range.
        row("ORDER BY beyond the columns of a session table", "SELECT * FROM KORVA.KORVA_SESSION ORDER BY 9", "ORA-01785");

        // Set operations.
        row("text and number in a UNION", "SELECT 'TODOS' FROM DUAL UNION SELECT COD FROM KORVA.CONF_I", "ORA-01790");
        row("date and text in a UNION ALL", "SELECT DIA FROM KORVA.CONF_I UNION ALL SELECT 'x' FROM DUAL", "ORA-01790");
        // A NULL branch takes the other branch's type. Ascending order puts NULL last, so the
        // first row is 1.
        row("NULL beside a number in a UNION", "SELECT NULL FROM DUAL UNION SELECT COD FROM KORVA.CONF_I ORDER BY 1", "1");
        row("UNION of different column counts", "SELECT COD FROM KORVA.CONF_I UNION SELECT 1, 2 FROM DUAL", "ORA-01789");
        // After a UNION, ORDER BY sees only the result column names, and DESCR is not one of them.
        row("ORDER BY a name that is not a result column of a UNION",
            "SELECT COD FROM KORVA.CONF_I UNION SELECT 9 FROM DUAL ORDER BY DESCR", "ORA-00904");

        // Everyday functions.
        row("CONCAT", "SELECT CONCAT('Lote ', COD), CONCAT(NULL, 'x') FROM KORVA.CONF_I WHERE COD = 1", "Lote 1 | x");
        // The first call swaps '.' and ','. In the second, A maps to a, and '-' has no counterpart
        // in the target, so it is removed: 'aBC'.
        row("TRANSLATE", "SELECT TRANSLATE('12.345,67', '.,', ',.'), TRANSLATE('A-B-C', 'A-', 'a') FROM DUAL",
            "12,345.67 | aBC");
        // NEXT_DAY returns the first matching weekday strictly after the date. For 31/01/2024 that
        // is Monday 05/02 and, for 'wed', the following Wednesday 07/02.
        row("NEXT_DAY", "SELECT NEXT_DAY(DIA, 'MONDAY'), NEXT_DAY(DIA, 'wed') FROM KORVA.CONF_I WHERE COD = 1",
            "DATE 2024-02-05 00:00:00 | DATE 2024-02-07 00:00:00");
        // The row expects 'SEGUNDA' not to be a day name in the session's date language.
        row("NEXT_DAY of no day", "SELECT NEXT_DAY(DIA, 'SEGUNDA') FROM KORVA.CONF_I", "ORA-01846");
        row("REMAINDER", "SELECT REMAINDER(11, 4), REMAINDER(10, 4), MOD(11, 4) FROM DUAL", "-1 | 2 | 3");
        row("REMAINDER by zero", "SELECT REMAINDER(11, 0) FROM DUAL", "ORA-01476");
        row("POWER, SIGN and SQRT", "SELECT POWER(2, 10), SIGN(-5), SIGN(0), SQRT(16) FROM DUAL", "1024 | -1 | 0 | 4");
        row("SQRT of a negative number", "SELECT SQRT(-1) FROM DUAL", "ORA-01428");
        // A negative base to a fractional exponent has no real result, so the argument is out of
        // range, the same as SQRT(-1).
        row("POWER of a negative number to a fraction", "SELECT POWER(-8, 0.5) FROM DUAL", "ORA-01428");
        // CURRENT_DATE must lie within one minute, 1/1440 of a day, of SYSDATE.
        row("CURRENT_DATE", "SELECT CASE WHEN ABS(CURRENT_DATE - SYSDATE) < 1 / 1440 THEN 'Y' ELSE 'N' END FROM DUAL", "Y");
        // 01/01/2021 falls in ISO week 53 of 2020, and 31/12/2024 in week 1 of 2025. The
        // double-quoted W is a literal in the format.
        row("ISO year and week", "SELECT TO_CHAR(TO_DATE('01/01/2021', 'DD/MM/YYYY'), 'IYYY-IW'), "
            "TO_CHAR(TO_DATE('31/12/2024', 'DD/MM/YYYY'), 'IYYY\"W\"IW') FROM DUAL", "2020-53 | 2025W01");
        row("TO_CHAR with the numeric characters given",
            "SELECT TO_CHAR(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS='',.''') FROM DUAL", "1.234,50");
        // Without FM, L takes ten places and right-aligns the currency, and MI puts the sign after
        // the number.
        row("currency in ten places", "SELECT TO_CHAR(-10000, 'L99G999D99MI') FROM DUAL", "         $10,000.00-");
        row("currency given",
            "SELECT TO_CHAR(1234.5, 'FML9G999D00', 'NLS_NUMERIC_CHARACTERS='',.'' NLS_CURRENCY=''R$''') FROM DUAL",
            "R$1.234,50");
        // The language is given per call. FM trims the padding of the day and month names, and in
        // Spanish, DY for a Wednesday is MIÉ.
        row("date language given",
            "SELECT TO_CHAR(DIA, 'FMDay, DD \"de\" Month', 'NLS_DATE_LANGUAGE=''BRAZILIAN PORTUGUESE'''), "
            "TO_CHAR(DIA, 'DY', 'NLS_DATE_LANGUAGE=SPANISH') FROM KORVA.CONF_I WHERE COD = 1",
            "Quarta-feira, 31 de Janeiro | MIÉ");
        // TO_CHAR accepts only certain NLS parameters, and NLS_SORT is not among them.
        row("unknown NLS parameter", "SELECT TO_CHAR(1, '9', 'NLS_SORT=BINARY') FROM DUAL", "ORA-12702");

        // Intervals move dates.
        row("a day and hours", "SELECT DIA + INTERVAL '1' DAY, DIA - INTERVAL '2' HOUR FROM KORVA.CONF_I WHERE COD = 1",
            "DATE 2024-02-01 00:00:00 | DATE 2024-01-30 22:00:00");
        // 15/03/2024 plus one year and two months is 15/05/2025. The interval may stand on the
        // left of the +.
        row("years and months", "SELECT INTERVAL '1-2' YEAR TO MONTH + DIA FROM KORVA.CONF_I WHERE COD = 3",
            "DATE 2025-05-15 00:00:00");
        // 31/01 plus one month would be 31/02, which does not exist. An interval refuses it, where
        // ADD_MONTHS takes the last day.
        row("a month to a day the month lacks", "SELECT DIA + INTERVAL '1' MONTH FROM KORVA.CONF_I WHERE COD = 1", "ORA-01839");
        row("days to seconds", "SELECT DIA + INTERVAL '1 12:30:15' DAY TO SECOND FROM KORVA.CONF_I WHERE COD = 1",
            "DATE 2024-02-01 12:30:15");
        // A DAY interval has a default leading precision of 2 digits, so '100' does not fit.
        row("a leading field beyond its precision", "SELECT DIA + INTERVAL '100' DAY FROM KORVA.CONF_I", "ORA-01873");
        // DAY(3) allows 100 days. 31/01 + 29 = 29/02, + 31 = 31/03, + 30 = 30/04, + 10 =
        // 10/05/2024.
        row("a leading precision given", "SELECT DIA + INTERVAL '100' DAY(3) FROM KORVA.CONF_I WHERE COD = 1",
            "DATE 2024-05-10 00:00:00");
        // In HOUR TO MINUTE, the minutes must be below 60.
        row("minutes out of range", "SELECT SYSDATE + INTERVAL '1:70' HOUR TO MINUTE FROM DUAL", "ORA-01851");
        // An interval can be added to a date but not to a number.
        row("a number plus an interval", "SELECT 1 + INTERVAL '1' DAY FROM DUAL", "ORA-30081");
        // Adding 30 minutes and subtracting SYSDATE leaves 30/1440 of a day. Times 1440 this is
        // 30, and ROUND absorbs any rounding.
        row("interval in a chain", "SELECT ROUND((SYSDATE + INTERVAL '30' MINUTE - SYSDATE) * 1440) FROM DUAL", "30");

        // Analytic functions and LISTAGG.
        row("ROW_NUMBER by partition",
            "SELECT COD, ROW_NUMBER() OVER (PARTITION BY GRUPO ORDER BY COD DESC) FROM KORVA.CONF_I ORDER BY COD", "1 | 2");
        // The first row after ORDER BY COD DESC is COD 3, in group B. Two A rows rank before it,
        // so RANK is 3 and DENSE_RANK is 2.
        row("RANK and DENSE_RANK",
            "SELECT RANK() OVER (ORDER BY GRUPO), DENSE_RANK() OVER (ORDER BY GRUPO) FROM KORVA.CONF_I ORDER BY COD DESC",
            "3 | 2");
        // COD 1 has no preceding row, so LAG is NULL; LEAD gives the next item, Saco.
        row("LAG and LEAD",
            "SELECT LAG(DESCR) OVER (ORDER BY COD), LEAD(DESCR, 1, '-') OVER (ORDER BY COD) FROM KORVA.CONF_I ORDER BY COD",
            "NULL | Saco");
        // Without the full frame, LAST_VALUE would stop at the current row and return Caixa
        // itself.
        row("FIRST_VALUE and LAST_VALUE over the partition",
            "SELECT FIRST_VALUE(DESCR) OVER (PARTITION BY GRUPO ORDER BY COD), LAST_VALUE(DESCR) OVER (PARTITION BY "
            "GRUPO ORDER BY COD ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) FROM KORVA.CONF_I ORDER BY COD",
            "Caixa | Saco");
        // The first row is COD 3. Its window holds COD 2 and 3, so the SUM is 5, and group B has
        // one row.
        row("SUM over a window of rows and COUNT by partition",
            "SELECT COD, SUM(COD) OVER (ORDER BY COD ROWS BETWEEN 1 PRECEDING AND CURRENT ROW), "
            "COUNT(*) OVER (PARTITION BY GRUPO) FROM KORVA.CONF_I ORDER BY COD DESC", "3 | 5 | 1");
        // MAX over all rows is 15/03. The smallest PESO in group A is 0.1, and the average COD is
        // 2.
        row("MAX, MIN and AVG over the whole result",
            "SELECT MAX(DIA) OVER (), MIN(PESO) OVER (PARTITION BY GRUPO), AVG(COD) OVER () FROM KORVA.CONF_I ORDER BY COD",
            "DATE 2024-03-15 00:00:00 | 0.1 | 2");
        // The analytic runs after grouping and sums the group counts 2 and 1 to give 3.
        row("analytic over a grouped result",
            "SELECT GRUPO, SUM(COUNT(*)) OVER () FROM KORVA.CONF_I GROUP BY GRUPO ORDER BY GRUPO", "A | 3");
        // ROW_NUMBER requires an ORDER BY in its window.
        row("ROW_NUMBER without ORDER BY", "SELECT ROW_NUMBER() OVER () FROM KORVA.CONF_I", "ORA-30485");
        // Analytic functions are computed after WHERE, so they cannot appear in it.
        row("analytic function in WHERE",
            "SELECT COD FROM KORVA.CONF_I WHERE ROW_NUMBER() OVER (ORDER BY COD) = 1", "ORA-30483");
        row("analytic over a column not grouped",
            "SELECT GRUPO, ROW_NUMBER() OVER (ORDER BY COD) FROM KORVA.CONF_I GROUP BY GRUPO", "ORA-00979");
        row("LISTAGG by group",
            "SELECT GRUPO, LISTAGG(DESCR, ', ') WITHIN GROUP (ORDER BY DESCR DESC) FROM KORVA.CONF_I GROUP BY GRUPO "
            "ORDER BY GRUPO", "A | Saco, Caixa");
        row("LISTAGG of numbers without a delimiter", "SELECT LISTAGG(COD) WITHIN GROUP (ORDER BY COD) FROM KORVA.CONF_I",
            "123");
        // The NULL PESO of item 3 sorts last ascending and first descending, so the two lists
        // mirror each other.
        row("LISTAGG ordered by a key with NULLs",
            "SELECT LISTAGG(COD, '-') WITHIN GROUP (ORDER BY PESO), LISTAGG(COD, '-') WITHIN GROUP (ORDER BY PESO DESC) "
            "FROM KORVA.CONF_I", "1-2-3 | 3-2-1");
        // Each of the three descriptions is a capital letter followed by lower-case letters.
        row("REGEXP_LIKE with a POSIX class", "SELECT COUNT(*) FROM KORVA.CONF_I WHERE REGEXP_LIKE(DESCR, '^[[:upper:]][a-z]+$')",
            "3");
        // Only the first call ignores case. 'Saco' does not match '^SACO$', so only Caixa is
        // counted.
        row("REGEXP_LIKE ignoring case",
            "SELECT COUNT(*) FROM KORVA.CONF_I WHERE REGEXP_LIKE(DESCR, '^CAIXA$', 'i') OR REGEXP_LIKE(DESCR, '^SACO$')", "1");
        // The first run of digits is 1234, and the second is 7. Subexpression 2 of the pattern is
        // 1234, and no match gives NULL.
        row("REGEXP_SUBSTR", "SELECT REGEXP_SUBSTR('Lote: AB-1234/7', '[0-9]+'), REGEXP_SUBSTR('Lote: AB-1234/7', '\\d+', 1, 2), "
            "REGEXP_SUBSTR('AB-1234', '([A-Z]+)-([0-9]+)', 1, 1, NULL, 2), REGEXP_SUBSTR('AB', '[0-9]') FROM DUAL",
            "1234 | 7 | 1234 | NULL");
        // The first digit is the 10th character, and return option 1 gives the position after the
        // match, 14. The wide character counts as one, so b is at position 3.
        row("REGEXP_INSTR", "SELECT REGEXP_INSTR('Lote: AB-1234', '[0-9]+'), REGEXP_INSTR('Lote: AB-1234', '[0-9]+', 1, 1, 1), "
            "REGEXP_INSTR('a\xF0\x9F\x98\x80" "b', 'b') FROM DUAL", "10 | 14 | 3");
        // The first call deletes every non-digit. \3/\2/\1 reorders the groups, and occurrence 2
        // replaces only the second dot.
        row("REGEXP_REPLACE", "SELECT REGEXP_REPLACE('(11) 9876-5432', '[^0-9]'), "
            "REGEXP_REPLACE('2024-01-31', '([0-9]{4})-([0-9]{2})-([0-9]{2})', '\\3/\\2/\\1'), "
            "REGEXP_REPLACE('a.b.c', '\\.', '-', 1, 2) FROM DUAL", "1198765432 | 31/01/2024 | a.b-c");
        // 'a,b,,c' has three commas, and with 'i', both A and a count.
        row("REGEXP_COUNT", "SELECT REGEXP_COUNT('a,b,,c', ','), REGEXP_COUNT('Aa', 'a', 1, 'i') FROM DUAL", "3 | 2");
        row("REGEXP_LIKE with an unknown match parameter", "SELECT COUNT(*) FROM KORVA.CONF_I WHERE REGEXP_LIKE(DESCR, 'a', 'z')",
            "ORA-01760");
        row("regular expression with an unmatched parenthesis", "SELECT REGEXP_SUBSTR('a', '(a') FROM DUAL", "ORA-12725");
        row("LISTAGG beside a column not grouped",
            "SELECT DESCR, LISTAGG(COD) WITHIN GROUP (ORDER BY COD) FROM KORVA.CONF_I", "ORA-00937");

        // The data dictionary.
        row("ALL_TABLES", "SELECT TABLE_NAME FROM ALL_TABLES WHERE OWNER = 'KORVA' AND TABLE_NAME = 'CONF_I'", "CONF_I");
        // AND binds tighter than OR, so the count is DUAL plus every table that ends in SEQ$,
        // starts with sqlite, or is named korva_role. The answer 1 requires that none of the
        // latter appear.
        row("ALL_TABLES lists DUAL but not the engine's tables",
            "SELECT COUNT(*) FROM SYS.ALL_TABLES T WHERE T.OWNER = 'SYS' AND T.TABLE_NAME = 'DUAL' "
            "OR T.TABLE_NAME LIKE '%SEQ$' OR LOWER(T.TABLE_NAME) LIKE 'sqlite%' OR LOWER(T.TABLE_NAME) = 'korva_role'", "1");
        // The row expects these two KORVA_VEN tables to be present in every new database, before
        // any statement of the row runs.
        row("the host's tables in ALL_TABLES",
            "SELECT COUNT(*) FROM ALL_TABLES WHERE OWNER = 'KORVA_VEN' AND TABLE_NAME IN ('LAYOUT_EXP', 'LAYOUT_EXP_GRF')",
            "2");
        // A NUMBER reports a length of 22, with its declared precision and scale. PESO is the
        // fourth column and nullable.
        row("ALL_TAB_COLUMNS of a NUMBER with a scale",
            "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE, COLUMN_ID "
            "FROM ALL_TAB_COLUMNS WHERE OWNER = 'KORVA' AND TABLE_NAME = 'CONF_I' AND COLUMN_NAME = 'PESO'",
            "PESO | NUMBER | 22 | 10 | 3 | Y | 4");
        // NUMBER(5) reports scale 0, and NOT NULL shows as N.
        row("ALL_TAB_COLUMNS of a NUMBER NOT NULL",
            "SELECT DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE, COLUMN_ID FROM ALL_TAB_COLUMNS "
            "WHERE TABLE_NAME = 'CONF_I' AND COLUMN_NAME = 'COD'", "NUMBER | 22 | 5 | 0 | N | 1");
        // Joins the view to itself to read two columns in one row. A VARCHAR2 has no precision,
        // and a DATE has length 7.
        row("ALL_TAB_COLUMNS of a VARCHAR2 and a DATE",
            "SELECT A.DATA_TYPE, A.DATA_LENGTH, A.DATA_PRECISION, B.DATA_TYPE, B.DATA_LENGTH FROM ALL_TAB_COLUMNS A, "
            "ALL_TAB_COLUMNS B WHERE A.TABLE_NAME = 'CONF_I' AND A.COLUMN_NAME = 'DESCR' AND B.TABLE_NAME = 'CONF_I' "
            "AND B.COLUMN_NAME = 'DIA'", "VARCHAR2 | 30 | NULL | DATE | 7");
        row("a primary key is not nullable",
            "SELECT NULLABLE FROM ALL_TAB_COLUMNS WHERE OWNER = 'KORVA_FIS' AND TABLE_NAME = 'EMPRESA' "
            "AND COLUMN_NAME = 'CODIGO_EMPRESA'", "N");
        // DATA_PRECISION must compare as a number. COD (5) and PESO (10) exceed 4, while as texts
        // '10' would be less than '4'.
        row("dictionary columns keep their types",
            "SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = 'CONF_I' AND DATA_PRECISION > 4", "2");
        row("a column the dictionary view does not have", "SELECT NUM_ROWZ FROM ALL_TABLES", "ORA-00904");
        row("sequences in ALL_OBJECTS",
            "SELECT OBJECT_TYPE, STATUS FROM ALL_OBJECTS WHERE OWNER = 'KORVA_VEN' AND OBJECT_NAME = 'SQ_LAYOUT_EXP'",
            "SEQUENCE | VALID");
        // LISTAGG ordered by type puts PACKAGE before TABLE.
        row("packages and tables in ALL_OBJECTS",
            "SELECT LISTAGG(OBJECT_TYPE, ',') WITHIN GROUP (ORDER BY OBJECT_TYPE) FROM ALL_OBJECTS "
            "WHERE OWNER = 'KORVA' AND OBJECT_NAME IN ('PKG_KORVA', 'CONF_I')", "PACKAGE,TABLE");
        // Added without the row lambda because it needs none of the items. An unqualified table
        // belongs to the connected user, so the USER_ views list it with A's length of 5.
        QTest::newRow("USER_TABLES and USER_TAB_COLUMNS")
            << QStringList{"CREATE TABLE CONF_U (A VARCHAR2(5))",
                           "SELECT T.TABLE_NAME, C.COLUMN_NAME, C.DATA_LENGTH FROM USER_TABLES T, USER_TAB_COLUMNS C "
                           "WHERE C.TABLE_NAME = T.TABLE_NAME"}
            << "CONF_U | A | 5";
    }

    void checksFunctionsAndDictionary()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        TestDatabase database;
        QCOMPARE(answer(database.connection(), statements), expected);
    }
};

// Generates main(), which runs the private slots, with their _data rows, in declaration order.
QTEST_MAIN(TestOracleConformance)
#include "tst_oracleconformance.moc"
