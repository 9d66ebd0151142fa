#pragma once

#include "sqlnames.h"
#include "sqltranslator.h"

#include <vector>

namespace oracle {

class QueryTranslator;
class TokenCursor;
struct DeclaredColumn;
struct SqlExpr;

// Translates INSERT, UPDATE and DELETE (also DELETE without FROM). A value
// assigned to a column the catalogue knows is made what that column stores
// (its type, length, precision and scale), or refused as Oracle does.
class DmlTranslator
{
public:
    DmlTranslator(TokenCursor &cursor, QueryTranslator &queries);

    bool atStatement() const;
    // The statement at the cursor, up to its end or the ';' that ends it.
    // bindNames holds the binds met in it.
    TranslatedStatement translate();

private:
    // The table a statement writes and its declared columns (nullptr when
    // the catalogue does not know them).
    struct Target
    {
        ObjectName table;
        const std::vector<DeclaredColumn> *columns = nullptr;
        const DeclaredColumn *column(const QString &name) const;
    };

    QString insert();
    QString update();
    QString remove();
    QString where();
    QString columnName();
    Target target(const ObjectName &table) const;
    ObjectName targetName();
    static QString assigned(const SqlExpr &value, const Target &target, const QString &column);
    QString assignedRows(const QString &query, const Target &target, const QStringList &columns) const;

    TokenCursor &m_cursor;
    QueryTranslator &m_queries;
};

} // namespace oracle
