#pragma once

#include "expressiontranslator.h"

#include <QString>

#include <vector>

namespace oracle {

class QueryTranslator;
class TokenCursor;

// Reads Oracle's analytic functions onto SQLite's window functions
// (ROW_NUMBER() OVER (PARTITION BY ... ORDER BY ...), SUM(x) OVER (...), a
// window of ROWS or RANGE) and LISTAGG ... WITHIN GROUP onto our aggregate.
class AnalyticTranslator
{
public:
    AnalyticTranslator(TokenCursor &cursor, QueryTranslator &queries);

    // ROW_NUMBER, RANK, DENSE_RANK, LAG, LEAD, FIRST_VALUE, LAST_VALUE, NTILE,
    // PERCENT_RANK, CUME_DIST: functions that exist only with OVER.
    static bool isAnalyticFunction(const QString &upperName);
    // One of those, from its argument list on.
    SqlExpr function(const QString &upperName);
    // An aggregate `call` of `args` (SUM(x), COUNT(*)) followed by OVER (...),
    // of type `type`.
    SqlExpr windowed(const QString &call, const std::vector<SqlExpr> &args, ColumnKind type);
    // LISTAGG(value [, delimiter]) WITHIN GROUP (ORDER BY ...), from its
    // argument list on.
    SqlExpr listagg();

private:
    QString over(SqlExpr &into, bool orderRequired);
    QString frameBound(SqlExpr &into);

    TokenCursor &m_cursor;
    QueryTranslator &m_queries;
};

} // namespace oracle
