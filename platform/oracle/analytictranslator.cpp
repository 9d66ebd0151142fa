/*
 * Translates Oracle's analytic calls and LISTAGG into SQLite text, reading tokens from the
 * TokenCursor it shares with the QueryTranslator and that translator's ExpressionTranslator, which
 * parse the arguments, partitions and ORDER BY lists. function() and windowed() build the call and
 * then hand the window clause to over(). over() reads PARTITION BY, ORDER BY and a ROWS or RANGE
 * frame in that order, copying every expression it reads into the result so the grouping check
 * sees the columns the window uses. Errors are raised through the cursor with Oracle's error
 * numbers, and unsupported features stop at unimplemented().
 */
#include "analytictranslator.h"

#include "oracleaggregates.h"
#include "querytranslator.h"
#include "tokencursor.h"

#include <QHash>

namespace oracle {
namespace {

// An analytic function: its SQLite name, how many arguments it takes, and
// whether its window must be ordered (Oracle's ORA-30485 otherwise).
struct Analytic
{
    // Function name as SQLite spells it, written in front of the translated arguments.
    const char *sqliteName;
    int minArgs;
    int maxArgs;
    // When true, a window without ORDER BY fails with 30485.
    bool ordered;
    bool typeOfArgument; // of its first argument's type, else a number
};

const QHash<QString, Analytic> &analytics()
{
    // Keys are upper case, so a name is found only when the caller has already upper-cased it.
    static const QHash<QString, Analytic> functions{
        {QStringLiteral("ROW_NUMBER"), {"row_number", 0, 0, true, false}},
        {QStringLiteral("RANK"), {"rank", 0, 0, true, false}},
        {QStringLiteral("DENSE_RANK"), {"dense_rank", 0, 0, true, false}},
        {QStringLiteral("PERCENT_RANK"), {"percent_rank", 0, 0, true, false}},
        {QStringLiteral("CUME_DIST"), {"cume_dist", 0, 0, true, false}},
        {QStringLiteral("NTILE"), {"ntile", 1, 1, true, false}},
        {QStringLiteral("LAG"), {"lag", 1, 3, true, true}},
        {QStringLiteral("LEAD"), {"lead", 1, 3, true, true}},
        {QStringLiteral("FIRST_VALUE"), {"first_value", 1, 1, false, true}},
        {QStringLiteral("LAST_VALUE"), {"last_value", 1, 1, false, true}},
    };
    return functions;
}

} // namespace

AnalyticTranslator::AnalyticTranslator(TokenCursor &cursor, QueryTranslator &queries)
    : m_cursor(cursor), m_queries(queries)
{
}

bool AnalyticTranslator::isAnalyticFunction(const QString &upperName)
{
    return analytics().contains(upperName);
}

SqlExpr AnalyticTranslator::function(const QString &upperName)
{
    // Callers check isAnalyticFunction first; the entry is read by value from the table, and the
    // reference keeps that copy alive for the call.
    const Analytic &analytic = analytics()[upperName];
    ExpressionTranslator &expressions = m_queries.expressions();
    m_cursor.expectLeftParenthesis();
    std::vector<SqlExpr> args;
    // A closing parenthesis straight away means no arguments, as in ROW_NUMBER(); otherwise a
    // comma-separated list is read up to the closing one.
    if (!m_cursor.acceptSymbol(")")) {
        do {
            args.push_back(expressions.expression());
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
    }
    // Counts are checked against the table only after the whole list is read: LAG() fails with 938
    // and NTILE(4, 2) with 939.
    if (int(args.size()) < analytic.minArgs)
        m_cursor.fail(938, "not enough arguments for function");
    if (int(args.size()) > analytic.maxArgs)
        m_cursor.fail(939, "too many arguments for function");
    if (m_cursor.atWord("IGNORE") || m_cursor.atWord("RESPECT"))
        m_cursor.unimplemented(); // NULL handling of the window

    SqlExpr result;
    QStringList texts;
    for (const SqlExpr &arg : args) {
        texts << arg.sql;
        result.absorb(arg);
    }
    // Value functions take their first argument's type, and the table gives each of them at least
    // one argument; ranks, tiles and distributions are numbers.
    result.type = analytic.typeOfArgument ? args.front().type : ColumnKind::Number;
    // The window follows the closing parenthesis in the token stream, so it is read only after the
    // arguments, and its expressions join the arguments' in result.
    const QString window = over(result, analytic.ordered);
    // For FIRST_VALUE(x) OVER (PARTITION BY g), with x and g translating to themselves, this gives
    // "first_value(x) OVER (PARTITION BY g)".
    result.sql = QLatin1String(analytic.sqliteName) + QLatin1Char('(') + texts.join(QLatin1String(", ")) +
                 QLatin1String(") OVER (") + window + QLatin1Char(')');
    return result;
}

SqlExpr AnalyticTranslator::windowed(const QString &call, const std::vector<SqlExpr> &args, ColumnKind type)
{
    SqlExpr result;
    for (const SqlExpr &arg : args)
        result.absorb(arg);
    result.type = type;
    // No order is demanded here, but a ROWS or RANGE frame without ORDER BY still fails in over().
    const QString window = over(result, false);
    result.sql = call + QLatin1String(" OVER (") + window + QLatin1Char(')');
    return result;
}

// OVER ( [PARTITION BY e, ...] [ORDER BY ... [ROWS|RANGE window]] ): its
// inside, for SQLite. The expressions read go into `into` (for the grouping check).
QString AnalyticTranslator::over(SqlExpr &into, bool orderRequired)
{
    m_cursor.expectWord("OVER", 30484, "missing window clause for this function");
    // Checked against the clause the call sits in, before the scope below changes it: an analytic
    // call in WHERE fails with 30483.
    if (m_queries.expressions().clause() == Clause::Where)
        m_cursor.fail(30483, "window functions are not allowed here");
    ExpressionTranslator &expressions = m_queries.expressions();
    const ClauseScope scope(expressions);
    // Expressions inside the window are read as clause Other, so a window function nested there is
    // not refused as if it stood in WHERE.
    expressions.setClause(Clause::Other);
    m_cursor.expectLeftParenthesis();
    QStringList parts;
    if (m_cursor.acceptWord("PARTITION")) {
        m_cursor.expectWord("BY", 924, "missing BY keyword");
        QStringList partition;
        do {
            const SqlExpr expr = expressions.expression();
            partition << expr.sql;
            into.absorb(expr);
        } while (m_cursor.acceptSymbol(","));
        parts << QStringLiteral("PARTITION BY ") + partition.join(QLatin1String(", "));
    }
    // ORDER has been consumed here, so orderBy() reads on from BY; the items' expressions are
    // absorbed into `into` as well.
    const bool ordered = m_cursor.acceptWord("ORDER");
    if (ordered) {
        const std::vector<QueryTranslator::OrderItem> order = m_queries.orderBy();
        for (const QueryTranslator::OrderItem &item : order)
            into.absorb(item.expr);
        parts << QueryTranslator::orderClause(order).trimmed();
    }
    // Only peeked: next() below consumes the word and keeps it as written for the frame.
    const bool framed = m_cursor.atWord("ROWS") || m_cursor.atWord("RANGE");
    // A frame needs an order even when the function does not: SUM(x) OVER (ROWS UNBOUNDED
    // PRECEDING) fails with 30485.
    if (!ordered && (orderRequired || framed))
        m_cursor.fail(30485, "missing ORDER BY expression in the window clause");
    if (framed) {
        QString frame = m_cursor.next().text;
        if (m_cursor.acceptWord("BETWEEN")) {
            frame += QLatin1String(" BETWEEN ") + frameBound(into);
            m_cursor.expectWord("AND", 905, "missing keyword");
            frame += QLatin1String(" AND ") + frameBound(into);
        } else {
            frame += QLatin1Char(' ') + frameBound(into);
        }
        parts << frame;
    }
    m_cursor.expectRightParenthesis();
    // Parts are joined with single spaces in the order read: partition, then order, then frame.
    return parts.join(QLatin1Char(' '));
}

// UNBOUNDED PRECEDING|FOLLOWING, CURRENT ROW, n PRECEDING|FOLLOWING
QString AnalyticTranslator::frameBound(SqlExpr &into)
{
    if (m_cursor.acceptWord("UNBOUNDED")) {
        if (m_cursor.acceptWord("PRECEDING"))
            return QStringLiteral("UNBOUNDED PRECEDING");
        m_cursor.expectWord("FOLLOWING", 905, "missing keyword");
        return QStringLiteral("UNBOUNDED FOLLOWING");
    }
    if (m_cursor.acceptWord("CURRENT")) {
        m_cursor.expectWord("ROW", 905, "missing keyword");
        return QStringLiteral("CURRENT ROW");
    }
    // Any other bound is an offset expression, such as the 2 in "2 PRECEDING"; its columns are
    // absorbed like the window's other expressions.
    const SqlExpr offset = m_queries.expressions().expression();
    into.absorb(offset);
    if (m_cursor.acceptWord("PRECEDING"))
        return offset.sql + QLatin1String(" PRECEDING");
    m_cursor.expectWord("FOLLOWING", 905, "missing keyword");
    return offset.sql + QLatin1String(" FOLLOWING");
}

SqlExpr AnalyticTranslator::listagg()
{
    ExpressionTranslator &expressions = m_queries.expressions();
    m_cursor.expectLeftParenthesis();
    const SqlExpr value = expressions.expression();
    // A missing delimiter becomes the SQL literal NULL in the call below.
    std::optional<SqlExpr> delimiter;
    if (m_cursor.acceptSymbol(","))
        delimiter = expressions.expression();
    if (m_cursor.atWord("ON"))
        m_cursor.unimplemented(); // ON OVERFLOW
    m_cursor.expectRightParenthesis();
    m_cursor.expectWord("WITHIN", 2000, "missing WITHIN keyword");
    m_cursor.expectWord("GROUP", 2000, "missing GROUP keyword");
    m_cursor.expectLeftParenthesis();
    // ORDER is required inside WITHIN GROUP; without it the call fails with 30491.
    m_cursor.expectWord("ORDER", 30491, "missing ORDER BY clause");
    std::vector<QueryTranslator::OrderItem> order;
    {
        // The scope is held only inside these braces, so only the ORDER BY list is read under it.
        const ClauseScope scope(expressions);
        order = m_queries.orderBy();
    }
    m_cursor.expectRightParenthesis();
    if (m_cursor.atWord("OVER"))
        m_cursor.unimplemented(); // LISTAGG as an analytic function

    SqlExpr result;
    // Arguments are the value and the delimiter, then one pair per order item: its expression and
    // its flags.
    QStringList args{ExpressionTranslator::argument(value), delimiter ? delimiter->sql : QStringLiteral("NULL")};
    result.absorb(value);
    if (delimiter)
        result.absorb(*delimiter);
    for (const QueryTranslator::OrderItem &item : order) {
        const bool descending = item.direction == QLatin1String("DESC");
        // Without NULLS FIRST or LAST, nulls come first only for DESC, as in Oracle's default:
        // ORDER BY n DESC gives Descending | NullsFirst, and ORDER BY n gives 0.
        const bool nullsFirst = item.nulls.isEmpty() ? descending : item.nulls == QLatin1String("FIRST");
        args << item.expr.sql
             << QString::number((descending ? ListAggOrder::Descending : 0) | (nullsFirst ? ListAggOrder::NullsFirst : 0));
        result.absorb(item.expr);
    }
    result.sql = QLatin1String(SqlAggregate::ListAgg) + QLatin1Char('(') + args.join(QLatin1String(", ")) + QLatin1Char(')');
    result.columnUses.clear(); // the columns inside an aggregate need no grouping
    result.aggregate = true;
    result.type = ColumnKind::Text;
    result.markedText = true;
    return result;
}

} // namespace oracle
