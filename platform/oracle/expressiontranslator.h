#pragma once

#include "intervalliteral.h"
#include "sqlitevalue.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace oracle {

class QueryTranslator;
class TokenCursor;

// Where an expression stands: ROWNUM and the outer-join mark (+) mean
// something different (or nothing) in each place.
enum class Clause { SelectList, Where, Other };

// `ROWNUM <op> value` at the top of a WHERE clause: a row limit.
struct RownumCondition
{
    QString op;                    // <=, <, =, >=, >, <>
    QString valueSql;              // a number or a bind
    std::optional<double> literal; // the number, when it is one
};

// A part of an expression that reads columns of its own query outside an
// aggregate: below grouping each such column must be grouped or lie inside a
// grouped part.
struct ColumnUse
{
    QString sql;
    bool column = false; // the column reference itself
    QString key;         // a column: see SqlExpr::columnKey
    std::vector<std::shared_ptr<const ColumnUse>> parts;
};

// A translated expression or condition and what the query translator needs to
// know about it.
struct SqlExpr
{
    enum class Form { Value, Condition, List };
    // How tightly it binds in SQLite: a part is put in parentheses when it
    // binds more loosely than its place needs.
    enum Level { Primary = 0, Predicate = 1, Not = 2, And = 3, Or = 4 };

    QString sql;
    Form form = Form::Value;
    Level level = Primary;
    // The Oracle type of the value (Expression: not known before it runs).
    ColumnKind type = ColumnKind::Expression;
    // A text value that reaches a function marked as text (see SqlFunction::KnownText).
    bool markedText = false;
    // A CHAR(n) column: n. Compared with a literal or another CHAR, it
    // compares blank-padded.
    int blankPaddedLength = 0;
    // A number that may have more digits than a double holds, so it may be
    // kept as text (see ExactNumberMark): ordered through its decimal value.
    bool exactDigits = false;
    // A BINARY_DOUBLE or BINARY_FLOAT: arithmetic with it is in double.
    bool binaryDouble = false;

    QString columnName;        // a plain column reference: the column
    QString reportedName;      // the column name Oracle reports for it, when not the text (NEXTVAL, ...)
    std::optional<double> numberLiteral;
    std::optional<IntervalValue> interval; // an INTERVAL literal: no value of its own, it moves a date
    std::optional<QString> stringLiteral;
    bool isBind = false;
    QStringList concatParts;   // a || b || c: the parts, so a chain makes one call
    QStringList chainParts;    // a + b - c (or a * b / c): operands and operators, so a chain makes one call

    std::vector<SqlExpr> conjuncts; // a AND b AND c: the parts
    std::optional<RownumCondition> rownum;
    bool isRownum = false;          // bare ROWNUM in a WHERE clause
    bool misplacedRownum = false;   // ROWNUM inside something else in a WHERE clause
    bool aggregate = false;
    bool ownColumn = false;         // a column of its own query
    QString columnKey;              // a column known by its table: the same however it is written (T.A, A)
    std::vector<std::shared_ptr<const ColumnUse>> columnUses; // its parts that read such columns
    ColumnUse columnUse() const { return {sql, ownColumn, columnKey, columnUses}; }
    QSet<QString> qualifiers;       // table qualifiers of its column references
    QSet<QString> outerJoined;      // qualifiers of columns marked (+)
    bool outerJoinInOr = false;     // a (+) inside OR or IN

    // Takes over the facts of a part (not its text).
    void absorb(const SqlExpr &part);
};

// Translates Oracle expressions and conditions (operators, functions, server
// routines, pseudo-columns, sequences) into SQLite text.
class ExpressionTranslator
{
public:
    ExpressionTranslator(TokenCursor &cursor, QueryTranslator &queries);

    SqlExpr condition();  // WHERE, ON, HAVING, WHEN: must be a condition
    SqlExpr expression(); // a value

    Clause clause() const { return m_clause; }
    void setClause(Clause clause) { m_clause = clause; }
    // A new SQL statement starts (in a block, each one): its sequences have
    // not been drawn from yet.
    void beginStatement();
    const QSet<QString> &sequencesDrawn() const { return m_sequencesDrawn; }
    void setSequencesDrawn(const QSet<QString> &drawn) { m_sequencesDrawn = drawn; }

    // The SQL of `part` to stand where at most `level` binds.
    static QString wrapped(const SqlExpr &part, SqlExpr::Level level);
    // The SQL of a value passed to one of the engine's functions: a value
    // known to be text goes marked, so that no function takes it for a date
    // however it looks.
    static QString argument(const SqlExpr &value);

private:
    SqlExpr orCondition();
    SqlExpr andCondition();
    SqlExpr notCondition();
    SqlExpr predicate();
    SqlExpr comparison(SqlExpr left);
    static QString ordered(const SqlExpr &left, const QString &op, const SqlExpr &right);
    SqlExpr inPredicate(SqlExpr left, bool negated);
    SqlExpr additive();
    static QString concatenation(const QStringList &parts);
    static ColumnKind arithmeticType(ColumnKind left, const QString &op, ColumnKind right);
    static SqlExpr chained(SqlExpr left, const QString &op, const SqlExpr &right);
    SqlExpr movedByInterval(const SqlExpr &left, const QString &op, const SqlExpr &right);
    SqlExpr multiplicative();
    SqlExpr unary();
    SqlExpr primary();
    SqlExpr parenthesized();
    SqlExpr caseExpression();
    SqlExpr dateLiteral();
    SqlExpr identifier();
    SqlExpr pseudoColumn(const QString &word);
    SqlExpr columnReference(const QStringList &parts);
    SqlExpr functionCall(const QStringList &parts, bool quotedName);
    SqlExpr builtinCall(const QString &name);
    SqlExpr routineCall(const QString &qualifiedName, const std::vector<SqlExpr> &args);
    SqlExpr decode();
    SqlExpr nvl();
    SqlExpr coalesce();
    SqlExpr nvl2();
    SqlExpr trim();
    SqlExpr cast();
    SqlExpr extract();
    std::vector<SqlExpr> argumentList();
    SqlExpr call(const QString &function, const std::vector<SqlExpr> &args);
    void requireValue(const SqlExpr &expr) const;
    void compared(SqlExpr &left, SqlExpr &right);
    void noteBindAgainst(const SqlExpr &value, ColumnKind other);
    SqlExpr converted(const SqlExpr &value, ColumnKind type);
    void requireSameGroup(ColumnKind expected, const SqlExpr &value) const;
    static void compareBlankPadded(SqlExpr &left, SqlExpr &right);
    static void compareAsDate(SqlExpr &text, const SqlExpr &other);
    static void compareWithText(SqlExpr &other, const SqlExpr &text);

    TokenCursor &m_cursor;
    QueryTranslator &m_queries;
    Clause m_clause = Clause::Other;
    // Sequences whose NEXTVAL the statement already takes: a row draws one
    // value of each, however often it names NEXTVAL.
    QSet<QString> m_sequencesDrawn;
};

// Restores the clause of the enclosing expression when a part read in a
// clause of its own (a subquery, a window) ends.
class ClauseScope
{
public:
    explicit ClauseScope(ExpressionTranslator &expressions)
        : m_expressions(expressions), m_saved(expressions.clause()) {}
    ~ClauseScope() { m_expressions.setClause(m_saved); }
    ClauseScope(const ClauseScope &) = delete;
    ClauseScope &operator=(const ClauseScope &) = delete;

private:
    ExpressionTranslator &m_expressions;
    Clause m_saved;
};

} // namespace oracle
