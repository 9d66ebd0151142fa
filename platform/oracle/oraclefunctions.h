#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_value;

namespace oracle {

// What the SQL functions of a connection need to know about its session.
struct SessionInfo
{
    QString user;                // USER
    qint64 clockOffsetSecs = 0;  // SYSDATE: the local clock moved by this many seconds
};

// Which SQL functions a connection gets: a session's read connection gets
// all but the sequence functions (NEXTVAL, CURRVAL, creating and dropping a
// sequence), which write and keep the session's last values.
enum class FunctionSet { All, Reading };

// Registers on `db` the SQL functions that translated statements call, makes
// LIKE case-sensitive (as Oracle's) and stops SQLite from reading a "quoted
// name" that matches no column as a string. `info` must stay valid while `db`
// is open. Functions report Oracle errors as their SQLite error message
// ("ORA-01722: invalid number"). Throws Failure when registration fails.
void installOracleFunctions(sqlite3 *db, const SessionInfo *info, FunctionSet set = FunctionSet::All);

// Creates the engine's own tables when they are missing: DUAL (one row, DUMMY
// 'X') and the table of sequences used by NEXTVAL and CURRVAL. Throws Failure.
void installEngineTables(sqlite3 *db);

// The text Oracle makes of a value where no format is given (as || does).
QString oracleText(sqlite3_value *value);

// An Oracle built-in function and the SQLite function that runs it.
struct OracleBuiltin
{
    const char *sqliteName;
    int minArgs;
    int maxArgs;     // -1: no limit
    bool aggregate;  // COUNT, SUM, AVG, MIN, MAX: DISTINCT/ALL allowed, no nesting rules applied
};
// `upperName` is the unqualified name in upper case; nullptr when unknown.
const OracleBuiltin *findOracleBuiltin(const QString &upperName);

// Functions the translator emits for operators and pseudo-columns.
namespace SqlFunction {
inline constexpr char Add[] = "ora_add";                 // a + b: numbers, or a date and days
inline constexpr char Subtract[] = "ora_sub";            // a - b: numbers, date - days, date - date
inline constexpr char Multiply[] = "ora_mul";
inline constexpr char Divide[] = "ora_div";
inline constexpr char Arithmetic[] = "ora_arith";        // a, '+', b, '-', c, ...: one precedence, left to right
inline constexpr char Negate[] = "ora_neg";
inline constexpr char Concat[] = "ora_concat";           // a || b || ...: NULLs skipped
inline constexpr char Sysdate[] = "ora_sysdate";
inline constexpr char User[] = "ora_user";
inline constexpr char NextValue[] = "ora_nextval";       // ('SCHEMA.SEQUENCE')
inline constexpr char CurrentValue[] = "ora_currval";    // ('SCHEMA.SEQUENCE')
inline constexpr char CreateSequence[] = "ora_create_sequence"; // (name, start, increment)
inline constexpr char DropSequence[] = "ora_drop_sequence";     // (name)
inline constexpr char RownumLimit[] = "ora_rownum_limit";       // (value, 'operator')
inline constexpr char Trim[] = "ora_trim";               // (text [, 'L'|'T'|'B', character])
inline constexpr char Extract[] = "ora_extract";         // ('YEAR'|'MONTH'|..., date)
inline constexpr char AddInterval[] = "ora_add_interval"; // (date, months, seconds): date moved by an interval
inline constexpr char ToNumber[] = "ora_to_number";
inline constexpr char ToChar[] = "ora_to_char";
inline constexpr char ToDate[] = "ora_to_date";
inline constexpr char DateIfDate[] = "ora_date_if_date";  // (text, other): text read as a date when other is one
inline constexpr char TextOperand[] = "ora_text_operand";  // (value): ORA-01722 when it is a number
inline constexpr char KnownText[] = "ora_text";            // (value): a text that is never read as a date
inline constexpr char BinaryArithmetic[] = "ora_binary_arith"; // (a, '+'|'-'|'*'|'/', b): in double, as BINARY_DOUBLE
inline constexpr char Compare[] = "ora_compare";           // (a, b): -1, 0 or 1 as the numbers compare; NULL with a NULL
inline constexpr char SortKey[] = "ora_sort_key";          // (value): a number as bytes that sort as it; others as they are
inline constexpr char SortKeyNumber[] = "ora_sort_key_number"; // (key): the number of a sort key
inline constexpr char ColumnValue[] = "ora_column_value";  // (value, ColumnCheck, '"S"."T"."C"' [, size [, scale]])
} // namespace SqlFunction

// How SqlFunction::ColumnValue makes a value what its column stores, or
// refuses it as Oracle does. Size and scale are the column's (0 when none).
enum class ColumnCheck {
    Text = 1,      // VARCHAR2(size): the text Oracle makes of the value, at most size characters
    GivenText = 2, // as Text, but a text stays as it is (a literal, a bind, a text column): never read as a date
    Number = 3,    // NUMBER(size, scale): rounded to scale, at most size - scale digits before the point
    Date = 4,      // DATE: a date, or a text in the default date format
    FixedText = 5,      // CHAR(size): as Text, padded with blanks to size characters
    FixedGivenText = 6, // CHAR(size): as GivenText, padded with blanks to size characters
    BinaryDouble = 7,   // BINARY_DOUBLE: the double nearest the number
};

// How many rows the condition `ROWNUM <op> value` lets through (op one of
// "<=", "<", "=", ">=", ">", "<>"); -1 when it does not limit them.
qint64 rownumLimit(double value, const QString &op);

} // namespace oracle
