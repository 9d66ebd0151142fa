// The Oracle functions of the embedded database, called as a user writes
// them: SELECT <expression> FROM DUAL on a connection prepared like the
// driver's, results read as text ("<NULL>" for NULL).
#include "oracleerror.h"
#include "oracleformat.h"
#include "oraclenumber.h"
#include "sqlitefixture.h"

#include <QRegularExpression>
#include <QtTest>

using namespace oracle;

class tst_OracleFunctions : public QObject
{
    Q_OBJECT

private:
    // The expression text doubles as the row tag, so a failing row is reported by the SQL it ran.
    static void addRow(const char *expression, const char *expected)
    {
        // fromUtf8 keeps non-ASCII expressions such as 'ação' and expected values such as "é"
        // intact.
        QTest::newRow(expression) << QString::fromUtf8(expression) << QString::fromUtf8(expected);
    }
    // Runs the expression; an Oracle error gives its "ORA-nnnnn" code.
    static QString evaluate(const SqliteFixture &db, const QString &expression)
    {
        // The expression is wrapped as a full SELECT ... FROM DUAL statement, so it goes through
        // the same parsing a user's query would.
        try {
            return db.value(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM DUAL"));
        } catch (const core::Failure &e) {
            // Nine characters are "ORA-" plus five digits, so the rest of the message text is
            // dropped and rows compare codes only.
            return e.message().left(9);
        }
    }

private slots:
    void text_data();
    // QtTest fills the rows from the matching _data slot first, then calls this slot once per row.
    void text() { check(); }
    void numbers_data();
    void numbers() { check(); }
    void numberFormats_data();
    void numberFormats() { check(); }
    void dateFormats_data();
    void dateFormats() { check(); }
    void dateArithmetic_data();
    void dateArithmetic() { check(); }
    void dateFunctions_data();
    void dateFunctions() { check(); }

    // The slots from here on build their own fixtures and check state or helpers directly instead
    // of using the row table.
    void sysdateFollowsTheSessionClock();
    void userIsTheSessionUser();
    void sequences();
    void sequenceInInsert();
    void engineTables();
    void decimalSumOverWindow();
    void numberText_data();
    void numberText();
    void dateTextRoundTrip();

private:
    // Each row gets a fresh SqliteFixture, so sequences, session clock offsets or tables from one
    // row cannot affect another.
    void check()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        SqliteFixture db;
        QCOMPARE(evaluate(db, expression), expected);
    }
};

void tst_OracleFunctions::text_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // || skips NULLs; only NULLs give NULL; numbers and dates become Oracle's texts
    addRow("'a'||NULL", "a");
    addRow("NULL||'b'", "b");
    addRow("NULL||NULL", "<NULL>");
    // An empty literal is NULL, so two empties concatenate to NULL, not to an empty string.
    addRow("''||''", "<NULL>");
    addRow("1||2", "12");
    // A number concatenated as text drops the leading zero: 0.5 becomes ".5".
    addRow("'x'||0.5", "x.5");
    addRow("'x'||-1.25", "x-1.25");
    // The '09' mask reserves a sign position, so 7 becomes " 07", with a leading blank.
    addRow("'('||to_char(7,'09')||') '||'ACME'", "( 07) ACME");
    // A date concatenated as text uses the default DD/MM/YYYY HH24:MI:SS form and shows the time
    // even at midnight.
    addRow("'d '||TO_DATE('05/01/2024','DD/MM/YYYY')", "d 05/01/2024 00:00:00");
    addRow("'d '||TO_DATE('05/01/2024 10:30:00','DD/MM/YYYY HH24:MI:SS')", "d 05/01/2024 10:30:00");
    // CHR and ASCII: line breaks and tabs in label texts
    addRow("'a'||CHR(10)||'b'", "a\nb");
    addRow("CHR(233)", "é");
    addRow("CHR(NULL)", "<NULL>");
    addRow("CHR(-1)", "ORA-01428");
    addRow("ASCII('A')", "65");
    // Unicode case, as Oracle (SQLite's own are ASCII only)
    addRow("UPPER('ação')", "AÇÃO");
    addRow("LOWER('ÇÃO Ü')", "ção ü");
    // Each letter after a non-letter (space or hyphen) is raised and the rest lowered, so "SILVA"
    // becomes "Silva" and "neto" after the hyphen becomes "Neto".
    addRow("INITCAP('joão da SILVA-neto')", "João Da Silva-Neto");
    addRow("UPPER('')", "<NULL>");
    // SUBSTR: 0 acts as 1, negative counts from the end, no length is the rest
    addRow("SUBSTR('ABCDEF', 2, 3)", "BCD");
    addRow("SUBSTR('ABCDEF', 0, 2)", "AB");
    addRow("SUBSTR('ABCDEF', -2)", "EF");
    // On 'ABCDEF' a start of -3 lands on position 4 ('D'), and a length of 2 gives "DE".
    addRow("SUBSTR('ABCDEF', -3, 2)", "DE");
    addRow("SUBSTR('ABCDEF', 3)", "CDEF");
    // A start beyond either end, or a zero length, yields an empty result, which is NULL.
    addRow("SUBSTR('ABC', 5)", "<NULL>");
    addRow("SUBSTR('ABC', -5)", "<NULL>");
    addRow("SUBSTR('ABC', 1, 0)", "<NULL>");
    addRow("SUBSTR('ABC', NULL)", "<NULL>");
    addRow("SUBSTR(12345, 2, 2)", "23");
    // "OR" occurs at positions 2, 5 and 14; searching from 3 finds 5 and then 14, so the second
    // occurrence is 14.
    addRow("INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "14");
    // A negative start searches backwards from position 13 of the 15 characters, meeting 5 and
    // then 2, so the second occurrence is 2.
    addRow("INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2");
    addRow("INSTR('ABC', 'B')", "2");
    addRow("INSTR('ABC', 'X')", "0");
    addRow("INSTR('ABC', 'B', 1, 0)", "ORA-01428");
    addRow("LENGTH('ção')", "3");
    addRow("LENGTH('')", "<NULL>");
    addRow("LENGTH(1234)", "4");
    // padding: blank by default, cut to the length
    addRow("RPAD('ab', 5)||'|'", "ab   |");
    addRow("RPAD(' ', 2)||'|'", "  |");
    addRow("RPAD('abcdef', 3)", "abc");
    addRow("LPAD('abcdef', 3)", "abc");
    addRow("LPAD('7', 3, '0')", "007");
    // Eight minus three leaves five padding characters, filled by repeating 'xy' and cutting:
    // "xyxyx".
    addRow("LPAD('abc', 8, 'xy')", "xyxyxabc");
    addRow("RPAD('a', 0)", "<NULL>");
    addRow("RPAD('a', 100000)", "ORA-01428");
    addRow("TRIM('  a  ')", "a");
    addRow("TRIM('   ')", "<NULL>");
    addRow("TRIM(LEADING '0' FROM '00120')", "120");
    addRow("TRIM(TRAILING '0' FROM '00120')", "0012");
    addRow("TRIM('x' FROM 'xxaxx')", "a");
    addRow("TRIM(BOTH FROM '  b ')", "b");
    // A trim set longer than one character is rejected here, unlike LTRIM/RTRIM below, which take
    // sets.
    addRow("TRIM('xy' FROM 'xya')", "ORA-30001");
    addRow("LTRIM('xxab', 'x')", "ab");
    addRow("RTRIM('abyxy', 'xy')", "ab");
    addRow("LTRIM('  a ')||'|'", "a |");
    addRow("REPLACE('banana', 'an', 'AN')", "bANANa");
    addRow("REPLACE('banana', 'a')", "bnn");
    addRow("REPLACE('abc', NULL, 'x')", "abc");
    // Removing every character leaves an empty string, which reads back as NULL.
    addRow("REPLACE('aa', 'aa', '')", "<NULL>");
    // NULL handling and choices
    addRow("NVL(NULL, 0)", "0");
    addRow("NVL('', 'x')", "x");
    addRow("NVL2(NULL, 1, 2)", "2");
    addRow("NVL2('a', 1, 2)", "1");
    addRow("DECODE(2, 1, 'um', 2, 'dois', 'outro')", "dois");
    addRow("DECODE(3, 1, 'um', 'outro')", "outro");
    // DECODE treats NULL as matching NULL, unlike the simple CASE below.
    addRow("DECODE(NULL, NULL, 'nulo', 'x')", "nulo");
    addRow("DECODE(5, 1, 'um')", "<NULL>");
    addRow("COALESCE(NULL, NULL, 3)", "3");
    addRow("NULLIF(1, 1)", "<NULL>");
    addRow("CASE WHEN 1 = 1 THEN 'y' ELSE 'n' END", "y");
    addRow("CASE 2 WHEN 1 THEN 'a' WHEN 2 THEN 'b' END", "b");
    // A simple CASE compares with =, and NULL = NULL is not true, so the ELSE branch wins.
    addRow("CASE NULL WHEN NULL THEN 'a' ELSE 'b' END", "b");
    addRow("TO_CHAR('texto')", "texto");
    addRow("CAST(12 AS VARCHAR2(10))||'!'", "12!");
}

void tst_OracleFunctions::numbers_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    addRow("7/2", "3.5");
    addRow("1 + 2 * 3", "7");
    addRow("(1 + 2) * 3", "9");
    addRow("10 - 2 - 3", "5");
    addRow("-5 + 2", "-3");
    addRow("- (2 + 3)", "-5");
    addRow("2 - -1", "3");
    addRow("'12' + 1", "13");
    // Blanks around a numeric text are ignored, and 2.5 * 2 prints as "5" with no fraction.
    addRow("' 2.5 ' * 2", "5");
    addRow("'abc' + 1", "ORA-01722");
    addRow("'12abc' * 1", "ORA-01722");
    addRow("1/0", "ORA-01476");
    addRow("NULL + 1", "<NULL>");
    // The sum passes the largest 64-bit integer without wrapping, so arithmetic is not limited to
    // int64.
    addRow("9223372036854775807 + 1", "9223372036854775808");
    addRow("'a'||1+2", "ORA-01722"); // || and + bind alike, left to right: ('a'||1)+2
    // Left to right, (1+2) is done first and its 3 is then concatenated.
    addRow("1+2||'a'", "3a");
    // As a binary double, 2.675 lies just below 2.675 and would round to 2.67; "2.68" shows
    // rounding on the decimal value.
    addRow("ROUND(2.675, 2)", "2.68");
    // Halves round away from zero in both signs: 2.5 to 3 and -2.5 to -3.
    addRow("ROUND(2.5)", "3");
    addRow("ROUND(-2.5)", "-3");
    addRow("ROUND(1234.5, -2)", "1200");
    addRow("ROUND(7)", "7");
    addRow("TRUNC(2.679, 2)", "2.67");
    addRow("TRUNC(-2.7)", "-2");
    addRow("MOD(11, 4)", "3");
    // The remainder takes the sign of the dividend, and a zero divisor returns the dividend
    // unchanged (next row).
    addRow("MOD(-11, 4)", "-3");
    addRow("MOD(5, 0)", "5");
    addRow("MOD(5.5, 2)", "1.5");
    addRow("ABS(-3)", "3");
    addRow("ABS('-2.5')", "2.5");
    addRow("CEIL(2.1)", "3");
    addRow("FLOOR(-2.1)", "-3");
    addRow("GREATEST(1, 3, 2)", "3");
    // Compared as numbers, 10 beats 2 even though '2' > '10' as text.
    addRow("GREATEST(1, '10', 2)", "10");
    addRow("LEAST('b', 'a', 'c')", "a");
    addRow("GREATEST(1, NULL)", "<NULL>");
    addRow("TO_NUMBER('12.5')", "12.5");
    addRow("TO_NUMBER(' 7 ')", "7");
    // A number read back as a column value keeps its leading zero, unlike the concatenated form on
    // the 'x'||0.5 row.
    addRow("TO_NUMBER('-.5')", "-0.5");
    addRow("TO_NUMBER('1e3')", "1000");
    addRow("TO_NUMBER('x')", "ORA-01722");
    addRow("TO_NUMBER('')", "<NULL>");
    addRow("TO_NUMBER('1,234.50', '9,999.99')", "1234.5");
    // A value with more digits than the format allows is rejected instead of being cut.
    addRow("TO_NUMBER('12345', '999')", "ORA-01722");
    // A cast to INTEGER rounds 2.5 up rather than truncating it.
    addRow("CAST('2.5' AS INTEGER)", "3");
    addRow("CAST('2.567' AS NUMBER(5,2))", "2.57");
}

void tst_OracleFunctions::numberFormats_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // Every non-FM mask output has one leading position for the sign, blank when positive.
    addRow("TO_CHAR(7, '09')", " 07");
    addRow("TO_CHAR(-7, '09')", "-07");
    // 123 does not fit two digit positions, so the whole three-character width becomes '#'.
    addRow("TO_CHAR(123, '09')", "###");
    addRow("TO_CHAR(12, '99')", " 12");
    // Three digit positions plus the sign slot make four characters, and the minus sits next to
    // the digits: " -12".
    addRow("TO_CHAR(-12, '999')", " -12");
    // Zero still prints one '0' even though the mask has only 9s.
    addRow("TO_CHAR(0, '99')", "  0");
    addRow("TO_CHAR(1234.5, '9,999.99')", " 1,234.50");
    addRow("TO_CHAR(234.5, '9,999.99')", "   234.50");
    addRow("TO_CHAR(0.5, '0.99')", " 0.50");
    // A 9 before the point drops the leading zero, leaving blanks for the sign and the digit: "
    // .50".
    addRow("TO_CHAR(0.5, '9.99')", "  .50");
    addRow("TO_CHAR(2.675, '9.99')", " 2.68");
    addRow("TO_CHAR(1.5, 'FM99.99')", "1.5");
    // FM strips blanks and trailing optional digits but keeps the decimal point.
    addRow("TO_CHAR(1, 'FM99.99')", "1.");
    addRow("TO_CHAR(1.5, 'FM99.00')", "1.50");
    addRow("TO_CHAR(5, 'FM00')", "05");
    addRow("TO_CHAR(-0.5, 'FM990.00')", "-0.50");
    addRow("TO_CHAR(1234, 'FM9G999D00')", "1,234.00");
    // S replaces the blank sign slot with an explicit sign, here before the digits and in the next
    // row after them.
    addRow("TO_CHAR(7, 'S99')", " +7");
    addRow("TO_CHAR(-7, 'S99')", " -7");
    addRow("TO_CHAR(7, '99S')", " 7+");
    addRow("TO_CHAR(-7, '99MI')", " 7-");
    // MI prints a blank instead of a sign for positive values, so the width stays the same.
    addRow("TO_CHAR(7, '99MI')", " 7 ");
    addRow("TO_CHAR(7, 'XX')", "ORA-01481");
    addRow("TO_CHAR(12.345)", "12.345");
    addRow("TO_CHAR(0.5)", ".5");
    addRow("TO_CHAR(100)", "100");
    // The text '42' is converted to a number before the mask is applied.
    addRow("TO_CHAR('42', '000')", " 042");
    addRow("TO_CHAR(7, NULL)", "<NULL>");
}

void tst_OracleFunctions::dateFormats_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // Saturday 9 March 2024, 14:07:05; every format row below renders this one date.
    const char *date = "TO_DATE('09/03/2024 14:07:05', 'DD/MM/YYYY HH24:MI:SS')";
    const auto formatted = [date](const char *format, const char *expected) {
        const QString expression = QStringLiteral("TO_CHAR(%1, '%2')").arg(QLatin1String(date), QString::fromUtf8(format));
        // The format string is the row tag, so the tag names the mask under test.
        QTest::newRow(format) << expression << QString::fromUtf8(expected);
    };
    formatted("DD/MM/YYYY HH24:MI:SS", "09/03/2024 14:07:05");
    formatted("YYYY-MM-DD", "2024-03-09");
    formatted("DD.MM.YY", "09.03.24");
    // Y keeps the last digit of the year and YYY the last three: 4 and 024.
    formatted("RR RRRR Y YYY", "24 2024 4 024");
    formatted("HH:MI AM", "02:07 PM");
    formatted("HH12:MI a.m.", "02:07 p.m.");
    // Seconds since midnight: 14*3600 + 7*60 + 5 = 50825.
    formatted("SSSSS", "50825");
    formatted("DY, DD-MON-YY", "SAT, 09-MAR-24");
    formatted("Dy Mon", "Sat Mar");
    formatted("fmDay, Month", "Saturday, March");
    formatted("fmday mon", "saturday mar");
    // Without fm, names are blank-padded to the longest name width: "Saturday " and "March    "
    // are nine characters each.
    formatted("Day|Month|", "Saturday |March    |");
    // Quoted text is copied as it stands, and FM also drops DD's leading zero.
    formatted("FMDay, DD \"de\" Month \"de\" YYYY", "Saturday, 9 de March de 2024");
    formatted("FMDD/MM/YYYY", "9/3/2024");
    // Day of year is 31 + 29 + 9 = 69; with 1 January 2024 a Monday, both week numbers come to 10.
    formatted("D DDD Q WW IW", "7 069 1 10 10");
    formatted("J", "2460379");
    formatted("XX", "ORA-01821");

    // reading back: separators match any punctuation, the text may end early
    addRow("TO_CHAR(TO_DATE('01/01/2024', 'DD-MM-YYYY'), 'YYYY-MM-DD HH24:MI:SS')", "2024-01-01 00:00:00");
    // Without a format, DD/MM/YYYY with an optional time is assumed.
    addRow("TO_DATE('05/01/2024')", "2024-01-05 00:00:00");
    addRow("TO_DATE('05/01/2024 10:30:00')", "2024-01-05 10:30:00");
    addRow("TO_DATE('5/1/2024', 'DD/MM/YYYY')", "2024-01-05 00:00:00");
    // The text may stop before the format does; the missing time is midnight.
    addRow("TO_DATE('05/01/2024', 'DD/MM/YYYY HH24:MI:SS')", "2024-01-05 00:00:00");
    addRow("TO_DATE('20240105', 'YYYYMMDD')", "2024-01-05 00:00:00");
    addRow("TO_DATE(20240105, 'YYYYMMDD')", "2024-01-05 00:00:00");
    // RR puts 24 in the 2000s and, in the next row, 99 in the 1900s.
    addRow("TO_DATE('01-JAN-24', 'DD-MON-RR')", "2024-01-01 00:00:00");
    addRow("TO_DATE('01-January-99', 'DD-MONTH-RR')", "1999-01-01 00:00:00");
    addRow("TO_DATE('07:30 PM 01/02/2024', 'HH:MI AM DD/MM/YYYY')", "2024-02-01 19:30:00");
    // Day 60 of leap year 2024 is 31 + 29, which is 29 February.
    addRow("TO_DATE('2024 060', 'YYYY DDD')", "2024-02-29 00:00:00");
    addRow("TO_DATE('x 2024 01', '\"x\" YYYY MM')", "2024-01-01 00:00:00");
    // Each invalid field is reported with its own error code rather than a single generic one.
    addRow("TO_DATE('31/02/2024', 'DD/MM/YYYY')", "ORA-01839");
    addRow("TO_DATE('13/13/2024', 'DD/MM/YYYY')", "ORA-01843");
    addRow("TO_DATE('32/01/2024', 'DD/MM/YYYY')", "ORA-01847");
    addRow("TO_DATE('xx', 'DD/MM/YYYY')", "ORA-01858");
    addRow("TO_DATE('05/01/2024 extra', 'DD/MM/YYYY')", "ORA-01830");
    addRow("TO_DATE('25:00', 'HH24:MI')", "ORA-01850");
    addRow("TO_DATE('10:61', 'HH24:MI')", "ORA-01851");
    addRow("TO_DATE('13:00 PM', 'HH:MI AM')", "ORA-01849");
    addRow("TO_DATE('01-XYZ-2024', 'DD-MON-YYYY')", "ORA-01843");
    addRow("TO_DATE('y 2024', '\"x\" YYYY')", "ORA-01861");
    addRow("TO_DATE('01/01/2024', 'XX')", "ORA-01821");
    // Day 00 is rejected just as day 32 is.
    addRow("TO_DATE('00/01/2024')", "ORA-01847");
    addRow("TO_DATE('')", "<NULL>");
    addRow("DATE '2024-02-29'", "2024-02-29 00:00:00");
}

void tst_OracleFunctions::dateArithmetic_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    addRow("TO_DATE('31/01/2024', 'DD/MM/YYYY') + 1", "2024-02-01 00:00:00");
    // Half a day adds twelve hours.
    addRow("TO_DATE('31/01/2024', 'DD/MM/YYYY') + 0.5", "2024-01-31 12:00:00");
    addRow("1 + TO_DATE('31/01/2024', 'DD/MM/YYYY')", "2024-02-01 00:00:00");
    addRow("TO_DATE('01/03/2024', 'DD/MM/YYYY') - 1", "2024-02-29 00:00:00");
    // 1/24 of a day is one hour, so the result crosses back into 29 February.
    addRow("TO_DATE('01/03/2024', 'DD/MM/YYYY') - 1/24", "2024-02-29 23:00:00");
    // Subtracting two dates gives the number of days between them, including fractions (next
    // rows).
    addRow("TO_DATE('31/01/2024', 'DD/MM/YYYY') - TO_DATE('01/01/2024', 'DD/MM/YYYY')", "30");
    addRow("TO_DATE('01/01/2024 12:00:00') - TO_DATE('01/01/2024')", "0.5");
    addRow("TO_DATE('01/01/2024') + '2'", "2024-01-03 00:00:00");
    // Only a number can be added to a date; the following rows reject date+date, number-date and
    // date*number.
    addRow("TO_DATE('01/01/2024') + TO_DATE('01/01/2024')", "ORA-00975");
    addRow("1 - TO_DATE('01/01/2024')", "ORA-00932");
    addRow("TO_DATE('01/01/2024') * 2", "ORA-00932");
    addRow("TO_DATE('01/01/2024') + 'x'", "ORA-01722");
    // Adding a day to 31/12/9999 leaves the supported date range and raises an error.
    addRow("TO_DATE('31/12/9999') + 1", "ORA-01841");
    addRow("TO_DATE('01/01/2024') + NULL", "<NULL>");
}

void tst_OracleFunctions::dateFunctions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // Friday 15 March 2024, 13:45:40.
    const char *day = "TO_DATE('15/03/2024 13:45:40', 'DD/MM/YYYY HH24:MI:SS')";
    const auto with = [day](const char *pattern, const char *expected) {
        // Each lowercase 'd' is replaced by the date, so a pattern may contain lowercase d only as
        // that placeholder; the uppercase DAY in EXTRACT is left as it is.
        QTest::newRow(pattern) << QString::fromUtf8(pattern).replace(QLatin1String("d"), QLatin1String(day))
                               << QString::fromUtf8(expected);
    };
    with("TRUNC(d)", "2024-03-15 00:00:00");
    with("TRUNC(d, 'MM')", "2024-03-01 00:00:00");
    with("TRUNC(d, 'YYYY')", "2024-01-01 00:00:00");
    // A quarter truncates to its first day; March falls in the quarter that starts in January.
    with("TRUNC(d, 'Q')", "2024-01-01 00:00:00");
    with("TRUNC(d, 'HH24')", "2024-03-15 13:00:00");
    with("TRUNC(d, 'MI')", "2024-03-15 13:45:00");
    // 'D' goes back to Sunday 10 March, while 'IW' goes back to Monday 11 March.
    with("TRUNC(d, 'D')", "2024-03-10 00:00:00");
    with("TRUNC(d, 'IW')", "2024-03-11 00:00:00");
    with("TRUNC(d, 'XX')", "ORA-01899");
    // 13:45 is past noon, so the day rounds up to the 16th.
    with("ROUND(d)", "2024-03-16 00:00:00");
    // Day 15 rounds down to the month start, and March rounds down to the year start in the next
    // row.
    with("ROUND(d, 'MM')", "2024-03-01 00:00:00");
    with("ROUND(d, 'YYYY')", "2024-01-01 00:00:00");
    // 45 minutes rounds up to 14:00, and 40 seconds rounds up to 13:46.
    with("ROUND(d, 'HH')", "2024-03-15 14:00:00");
    with("ROUND(d, 'MI')", "2024-03-15 13:46:00");
    with("EXTRACT(YEAR FROM d)", "2024");
    with("EXTRACT(MONTH FROM d)", "3");
    with("EXTRACT(DAY FROM d)", "15");
    // A day past the target month's end is clamped: 31 January plus one month is 29 February.
    addRow("ADD_MONTHS(TO_DATE('31/01/2024'), 1)", "2024-02-29 00:00:00");
    addRow("ADD_MONTHS(TO_DATE('29/02/2024'), 12)", "2025-02-28 00:00:00");
    // The last day of a month maps to the last day of the target month: 28 Feb 2023 becomes 31
    // March.
    addRow("ADD_MONTHS(TO_DATE('28/02/2023'), 1)", "2023-03-31 00:00:00");
    addRow("ADD_MONTHS(TO_DATE('15/03/2024 10:00:00'), -3)", "2023-12-15 10:00:00");
    // A text argument is converted using the default DD/MM/YYYY form.
    addRow("ADD_MONTHS('15/03/2024', 1)", "2024-04-15 00:00:00");
    addRow("LAST_DAY(TO_DATE('10/02/2024 08:00:00'))", "2024-02-29 08:00:00");
    // When both dates are month ends, the result is a whole number of months.
    addRow("MONTHS_BETWEEN(TO_DATE('31/03/2024'), TO_DATE('29/02/2024'))", "1");
    addRow("MONTHS_BETWEEN(TO_DATE('15/03/2024'), TO_DATE('15/01/2024'))", "2");
    // Fourteen days within the same month divided by 31 gives 0.4516..., printed with 40 digits
    // after the point.
    addRow("MONTHS_BETWEEN(TO_DATE('15/03/2024'), TO_DATE('01/03/2024'))", ".4516129032258064516129032258064516129032");
    addRow("MONTHS_BETWEEN(TO_DATE('01/03/2024'), TO_DATE('15/03/2024'))", "-.4516129032258064516129032258064516129032");
    addRow("GREATEST(TO_DATE('01/01/2024'), TO_DATE('02/01/2023'))", "2024-01-01 00:00:00");
    addRow("TO_CHAR(TO_DATE('01/01/2024'))", "01/01/2024 00:00:00");
    addRow("TO_DATE(TO_DATE('01/01/2024'))", "2024-01-01 00:00:00");
    // The date becomes "05/01/2024 00:00:00" first, and positions 4 and 5 of that text are "01".
    addRow("SUBSTR(TO_DATE('05/01/2024'), 4, 2)", "01");
}

void tst_OracleFunctions::sysdateFollowsTheSessionClock()
{
    SqliteFixture db;
    const QString before1900 = QStringLiteral(
        "CASE WHEN SYSDATE < TO_DATE('01/01/1900', 'DD/MM/YYYY') THEN 'past' ELSE 'now' END");
    QCOMPARE(evaluate(db, before1900), QStringLiteral("now"));
    // 200LL keeps the product in 64 bits, since 200*365*86400 = 6,307,200,000 exceeds a 32-bit
    // int; the offset moves SYSDATE about two centuries back.
    db.session().clockOffsetSecs = -200LL * 365 * 86400;
    QCOMPARE(evaluate(db, before1900), QStringLiteral("past"));
    // SYSDATE read as a column value comes back as ISO date text.
    QVERIFY(isIsoDateText(evaluate(db, QStringLiteral("SYSDATE"))));
}

void tst_OracleFunctions::userIsTheSessionUser()
{
    // The fixture is opened with a session user name, and USER returns that name.
    SqliteFixture db(QStringLiteral("OPERADOR"));
    QCOMPARE(evaluate(db, QStringLiteral("USER")), QStringLiteral("OPERADOR"));
}

void tst_OracleFunctions::sequences()
{
    SqliteFixture db;
    db.oracle(QStringLiteral("CREATE SEQUENCE KORVA_VEN.SQ_TESTE START WITH 5 INCREMENT BY 2 NOCACHE NOCYCLE"));
    // CURRVAL fails until NEXTVAL has been called on the connection.
    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.SQ_TESTE.CURRVAL")), QStringLiteral("ORA-08002"));
    // START WITH 5 and INCREMENT BY 2 give 5 and then 7; the lower-case name in the next call
    // reaches the same sequence.
    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.SQ_TESTE.NEXTVAL")), QStringLiteral("5"));
    QCOMPARE(evaluate(db, QStringLiteral("korva_ven.sq_teste.nextval")), QStringLiteral("7"));
    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.SQ_TESTE.CURRVAL")), QStringLiteral("7"));

    db.oracle(QStringLiteral("CREATE SEQUENCE SQ_DESCE INCREMENT BY -1"));
    // A descending sequence with no START WITH begins at -1.
    QCOMPARE(evaluate(db, QStringLiteral("SQ_DESCE.NEXTVAL")), QStringLiteral("-1"));
    QCOMPARE(evaluate(db, QStringLiteral("SQ_DESCE.NEXTVAL")), QStringLiteral("-2"));

    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.NAO_EXISTE.NEXTVAL")), QStringLiteral("ORA-02289"));
    QCOMPARE(evaluate(db, QStringLiteral("SQ_TESTE.NEXTVAL")), QStringLiteral("ORA-02289")); // other schema
    // Creating an existing name and using a zero increment are each rejected with their own code.
    QCOMPARE(db.error(QStringLiteral("CREATE SEQUENCE KORVA_VEN.SQ_TESTE")).left(9), QStringLiteral("ORA-00955"));
    QCOMPARE(db.error(QStringLiteral("CREATE SEQUENCE SQ_ZERO INCREMENT BY 0")).left(9), QStringLiteral("ORA-04002"));

    db.oracle(QStringLiteral("DROP SEQUENCE KORVA_VEN.SQ_TESTE"));
    // After the drop, NEXTVAL, CURRVAL and a second DROP all report the sequence as missing.
    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.SQ_TESTE.NEXTVAL")), QStringLiteral("ORA-02289"));
    QCOMPARE(evaluate(db, QStringLiteral("KORVA_VEN.SQ_TESTE.CURRVAL")), QStringLiteral("ORA-02289"));
    QCOMPARE(db.error(QStringLiteral("DROP SEQUENCE KORVA_VEN.SQ_TESTE")).left(9), QStringLiteral("ORA-02289"));
}

// NEXTVAL writes the sequence table while the INSERT writes its own table.
void tst_OracleFunctions::sequenceInInsert()
{
    SqliteFixture db;
    db.oracle(QStringLiteral("CREATE TABLE T (ID NUMBER PRIMARY KEY, NOME VARCHAR2(10))"));
    db.oracle(QStringLiteral("CREATE SEQUENCE SQ_T START WITH 100"));
    // Both the VALUES form and the INSERT ... SELECT form take NEXTVAL; the default increment of 1
    // gives 100 and then 101.
    db.oracle(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (SQ_T.NEXTVAL, 'a')"));
    db.oracle(QStringLiteral("INSERT INTO T (ID, NOME) SELECT SQ_T.NEXTVAL, 'b' FROM DUAL"));
    const SqliteFixture::Result rows = db.oracle(QStringLiteral("SELECT ID, NOME FROM T ORDER BY ID"));
    QCOMPARE(rows.rows, (QList<QStringList>{{"100", "a"}, {"101", "b"}}));
}

void tst_OracleFunctions::engineTables()
{
    SqliteFixture db;
    installEngineTables(db.handle()); // a second time changes nothing
    // DUAL holds exactly one row, "X", whether it is named plainly or as SYS.DUAL.
    QCOMPARE(db.oracle(QStringLiteral("SELECT * FROM DUAL")).rows, (QList<QStringList>{{"X"}}));
    QCOMPARE(db.oracle(QStringLiteral("SELECT DUMMY FROM SYS.DUAL")).rows, (QList<QStringList>{{"X"}}));
}

// SUM and AVG add decimals in a sliding window too, as analytic functions.
void tst_OracleFunctions::decimalSumOverWindow()
{
    SqliteFixture db;
    // The query goes straight to SQLite, using the ora_sum and ora_avg aggregates as window
    // functions.
    const SqliteFixture::Result result = db.sqlite(QStringLiteral(
        "SELECT ora_sum(x) OVER w, ora_avg(x) OVER w FROM (SELECT 0.1 AS x UNION ALL SELECT 0.2 UNION ALL SELECT 0.4) "
        "WINDOW w AS (ORDER BY x ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)"));
    // Each window covers the current row and the one before it: 0.1+0.2 gives exactly 0.3 (not
    // 0.30000000000000004) and 0.2+0.4 gives 0.6, averaging 0.3.
    QCOMPARE(result.rows, (QList<QStringList>{{"0.1", "0.1"}, {"0.3", "0.15"}, {"0.6", "0.3"}}));
}

void tst_OracleFunctions::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 42.0 << "42";
    QTest::newRow("fraction") << 123.456 << "123.456";
    QTest::newRow("below one") << 0.25 << ".25";
    QTest::newRow("negative below one") << -0.25 << "-.25";
    // The double 0.1+0.2 is not exactly 0.3; limiting it to 15 significant digits, as the next row
    // shows, prints ".3".
    QTest::newRow("binary noise") << 0.1 + 0.2 << ".3";
    QTest::newRow("third of a double") << 1.0 / 3 << ".333333333333333";
    QTest::newRow("large") << 1e20 << "100000000000000000000";
    QTest::newRow("small") << 1.5e-7 << ".00000015";
    // 1.5e70 written in plain digits would exceed 64 characters, so it switches to exponent form.
    QTest::newRow("beyond 64 characters") << 1.5e70 << "1.5E+70";
}

void tst_OracleFunctions::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(OracleNumber::fromDouble(value).toText(), expected);
    // parse's result is dereferenced, so each expected text must parse, and it must print back
    // unchanged.
    QCOMPARE(OracleNumber::parse(expected)->toText(), expected);
}

void tst_OracleFunctions::dateTextRoundTrip()
{
    // A leap day one second before midnight, in UTC, tests the day and time edges.
    const QDateTime date(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC);
    QCOMPARE(toIsoDateText(date), QStringLiteral("2024-02-29 23:59:58"));
    QCOMPARE(*parseIsoDate(toIsoDateText(date)), date);
    QCOMPARE(oracleDateText(date), QStringLiteral("29/02/2024 23:59:58"));
    // Midnight still prints its time part.
    QCOMPARE(oracleDateText(QDateTime(date.date(), QTime(0, 0), Qt::UTC)), QStringLiteral("29/02/2024 00:00:00"));
    // An impossible date, a date with no time and slash separators are all rejected by the ISO
    // readers.
    QVERIFY(!parseIsoDate(u"2024-02-30 00:00:00"));
    QVERIFY(!parseIsoDate(u"2024-02-29"));
    QVERIFY(!isIsoDateText(u"2024/02/29 00:00:00"));
}

// This supplies main() without GUI support, and the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_OracleFunctions)
#include "tst_oraclefunctions.moc"
