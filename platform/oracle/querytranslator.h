#pragma once

#include "expressiontranslator.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace embeddedoracle {

class ColumnCatalog;
class TokenCursor;

// A table in a FROM list or as the target of a statement, with the name its
// columns are qualified by.
struct TableReference
{
    QString sql;       // "\"KORVA_FIS.EMPRESA\" AS EMPRESA", "(SELECT ...) AS T", "DUAL"
    QString qualifier; // explicit alias, else the table's own name; empty for an unnamed subquery
    bool ansiJoin = false;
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

    // `name [alias]`, as UPDATE and DELETE name their table.
    TableReference targetTable();

private:
    struct SelectItem
    {
        QString sql;
        QString expressionSql;
        QString outputName;
    };
    struct OrderItem
    {
        SqlExpr expr;
        QString direction;
        QString nulls;
    };
    struct QueryBlock
    {
        bool distinct = false;
        std::vector<SelectItem> items;
        std::vector<TableReference> from;
        std::vector<SqlExpr> where; // the conditions ANDed at its top
        QString groupBy;
        QString having;
        bool aggregate = false;
    };
    struct QueryTerm
    {
        std::optional<QueryBlock> block;
        QString parenthesized; // ( query ) as a member of a set operation
    };

    QString withClause();
    QueryTerm term();
    QueryBlock block();
    std::vector<SelectItem> selectList(bool *aggregate);
    bool atQualifiedStar() const;
    TableReference fromItem();
    TableReference tableItem();
    std::optional<QString> tableAlias();
    std::vector<OrderItem> orderBy();

    QString emitBlock(const QueryBlock &block, const std::vector<OrderItem> &order);
    QString emitTerm(const QueryTerm &term);
    QString fromAndWhere(const QueryBlock &block, const std::vector<const SqlExpr *> &conditions,
                         QString *where) const;
    QString limitOf(const std::vector<RownumCondition> &limits) const;
    static QString orderClause(const std::vector<OrderItem> &order);
    std::vector<OrderItem> outputOrder(const QueryBlock &block, const std::vector<OrderItem> &order) const;
    static void flattenConjuncts(const SqlExpr &condition, std::vector<SqlExpr> &into);

    TokenCursor &m_cursor;
    const ColumnCatalog *m_catalog;
    ExpressionTranslator m_expressions;
};

} // namespace embeddedoracle
