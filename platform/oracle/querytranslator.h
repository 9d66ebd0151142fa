#pragma once

#include "columncatalog.h"
#include "expressiontranslator.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oracle {

class ColumnCatalog;
class TokenCursor;
struct ObjectName;

// A table in a FROM list or as the target of a statement, with the name its
// columns are qualified by.
struct TableReference
{
    QString sql;       // "\"KORVA_FIS.EMPRESA\" AS EMPRESA", "(SELECT ...) AS T", "DUAL"
    QString qualifier; // explicit alias, else the table's own name; empty for an unnamed subquery
    bool ansiJoin = false;
};

// The columns of a query's result or of a table as a query sees them;
// `known` is false when they cannot be told (a table not in the catalogue,
// `*` over such a table).
struct ColumnSet
{
    std::vector<DeclaredColumn> columns;
    bool known = false;
};

// Translates SELECT statements: schemas, implicit aliases, the outer-join mark,
// ROWNUM limits, Oracle's NULL ordering, set operators, subqueries.
class QueryTranslator
{
public:
    QueryTranslator(TokenCursor &cursor, const ColumnCatalog *catalog);

    ExpressionTranslator &expressions() { return m_expressions; }
    // The declared columns of the database; nullptr when they are not known.
    const ColumnCatalog *catalog() const { return m_catalog; }

    // [WITH ...] query {UNION|INTERSECT|MINUS query} [ORDER BY ...] at the
    // cursor; the clause of the enclosing expression is kept.
    QString select();

    // `name [alias]`, as UPDATE and DELETE name their table; its columns are
    // in scope for the expressions of the statement from then on.
    TableReference targetTable();

    // What a column reference (col, alias.col, schema.table.col) names in the
    // query being read or in the queries around it. Names are matched
    // exactly, as Oracle matches them (a quoted "descr" is not DESCR).
    struct ColumnResolution
    {
        enum State { Found, Missing, Unknown } state = Unknown; // Unknown: a table's columns are not known
        const DeclaredColumn *column = nullptr; // Found: the declared column
        // Found in a table of the query being read (not of an enclosing one,
        // not a result column named in ORDER BY): it takes part in grouping.
        bool grouping = false;
        QString key; // Found: the table and the column, the same however the reference is written
    };
    ColumnResolution resolveColumn(const QStringList &parts) const;
    // A new statement starts: no query is being read.
    void beginStatement();
    // The result columns of the last query select() read.
    const ColumnSet &lastColumns() const { return m_lastColumns; }

    struct OrderItem
    {
        SqlExpr expr;
        QString direction;
        QString nulls;
    };
    // BY item [ASC|DESC] [NULLS FIRST|LAST], ... after ORDER (of a query or
    // of an analytic function's window).
    std::vector<OrderItem> orderBy();
    // " ORDER BY ..." with Oracle's place for NULLs; empty for no items.
    static QString orderClause(const std::vector<OrderItem> &order);

private:
    struct SelectItem
    {
        QString sql;
        QString expressionSql;
        QString outputName;
        ColumnKind type = ColumnKind::Expression;
        bool exactDigits = false;
        QString star; // "*" or the qualifier of "q.*"
        ColumnUse columnUse; // see SqlExpr::columnUses
    };
    // A table of a FROM list with the name its columns are qualified by.
    struct ScopeTable
    {
        QString qualifier;
        ColumnSet columns;
        bool results = false; // the result columns, as ORDER BY sees them
    };
    using Scope = std::vector<ScopeTable>;
    struct QueryBlock
    {
        bool distinct = false;
        std::vector<SelectItem> items;
        std::vector<TableReference> from;
        std::vector<SqlExpr> where; // the conditions ANDed at its top
        QString groupBy;
        QSet<QString> groups;       // the SQL of each GROUP BY expression
        QString having;
        bool aggregate = false;
        ColumnSet columns;
        Scope scope;                // its FROM list, for its ORDER BY
        bool grouped() const { return !groupBy.isEmpty() || aggregate; }
    };
    struct QueryTerm
    {
        std::optional<QueryBlock> block;
        QString parenthesized; // ( query ) as a member of a set operation
        ColumnSet columns;
    };

    QString withClause();
    QueryTerm term();
    QueryBlock block();
    std::vector<SelectItem> selectList(bool *aggregate);
    bool atQualifiedStar() const;
    TableReference fromItem();
    TableReference tableItem();
    std::optional<QString> tableAlias();
    Scope readScope();
    ColumnSet tableColumns(const ObjectName &table) const;
    ColumnSet blockColumns(const std::vector<SelectItem> &items) const;
    void addToScope(const QString &qualifier, const ColumnSet &columns);
    void checkGrouping(const ColumnUse &use, const QueryBlock &block) const;
    static void checkSetOperands(const std::vector<QueryTerm> &terms, TokenCursor &cursor);
    static Scope orderScope(const std::vector<QueryTerm> &terms);
    void checkOrder(const std::vector<QueryTerm> &terms, const std::vector<OrderItem> &order) const;

    QString emitBlock(const QueryBlock &block, const std::vector<OrderItem> &order);
    QString emitTerm(const QueryTerm &term);
    QString fromAndWhere(const QueryBlock &block, const std::vector<const SqlExpr *> &conditions,
                         QString *where) const;
    QString limitOf(const std::vector<RownumCondition> &limits) const;
    static bool sortsByKey(const OrderItem &item);
    std::vector<OrderItem> outputOrder(const QueryBlock &block, const std::vector<OrderItem> &order) const;
    static void flattenConjuncts(const SqlExpr &condition, std::vector<SqlExpr> &into);

    TokenCursor &m_cursor;
    const ColumnCatalog *m_catalog;
    ExpressionTranslator m_expressions;
    std::vector<Scope> m_scopes;         // the FROM lists of the queries being read, innermost last
    Scope *m_collecting = nullptr;       // where the tables of a FROM list being read go
    QHash<QString, ColumnSet> m_withQueries; // the named queries of WITH, by upper-case name
    QHash<int, Scope> m_readScopes;          // FROM lists read ahead, by the token the select list starts at
    ColumnSet m_lastColumns;
    int m_readingAhead = 0; // FROM lists read ahead: column references are not checked there
};

} // namespace oracle
