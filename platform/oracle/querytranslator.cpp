/*
 * Translates an Oracle SELECT statement, read token by token from a TokenCursor, into SQLite SQL
 * text, and raises Oracle's error numbers for queries Oracle would reject. select() reads an
 * optional WITH list and one or more terms joined by set operators; each term is either a
 * parenthesized query or a block read by block(). Each block reads its FROM list ahead with
 * readScope() so its select list can be typed, and then reads that list again for real. m_scopes
 * is a stack of the tables visible at each nesting level, searched innermost first by
 * resolveColumn(), and m_collecting names the scope that tableItem() records tables into, or none.
 * After each select() returns, m_lastColumns holds its result columns for the caller; emitting
 * turns ROWNUM limits into LIMIT, (+) outer joins into LEFT JOINs and NULL placement into explicit
 * NULLS clauses.
 */
#include "querytranslator.h"

#include "datadictionary.h"
#include "oracleerror.h"
#include "oraclefunctions.h"
#include "sqlnames.h"
#include "sqlquoting.h"
#include "tokencursor.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace oracle {
namespace {

// Words that end a table reference instead of naming its alias.
bool endsTableReference(const QString &word)
{
    // A table alias must be a word that is neither reserved nor one of these, so in FROM emp LEFT
    // JOIN dept the word LEFT starts a join instead of naming emp's alias.
    static const QStringList words = {
        QStringLiteral("JOIN"),      QStringLiteral("INNER"),  QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),
        QStringLiteral("FULL"),      QStringLiteral("CROSS"),  QStringLiteral("NATURAL"), QStringLiteral("OUTER"),
        QStringLiteral("USING"),     QStringLiteral("PARTITION"), QStringLiteral("MODEL"), QStringLiteral("PIVOT"),
        QStringLiteral("UNPIVOT"),   QStringLiteral("SAMPLE"), QStringLiteral("FETCH"),  QStringLiteral("OFFSET"),
        QStringLiteral("RETURNING"), QStringLiteral("LOG")};
    return isReservedWord(word) || words.contains(word);
}

} // namespace

// The expression translator is given the same cursor and this translator, so both work on one
// token stream.
QueryTranslator::QueryTranslator(TokenCursor &cursor, const ColumnCatalog *catalog)
    : m_cursor(cursor), m_catalog(catalog), m_expressions(cursor, *this)
{
}

// Reads a whole query expression and returns its SQLite text. The returned value is only text, so
// the result columns are left in m_lastColumns for the caller.
QString QueryTranslator::select()
{
    const TokenCursor::Nesting nesting(m_cursor);
    ClauseScope scope(m_expressions);
    // The WITH text is put ahead of every form of output returned below.
    const QString with = m_cursor.acceptWord("WITH") ? withClause() : QString();

    std::vector<QueryTerm> terms;
    QStringList operators;
    terms.push_back(term());
    while (true) {
        // Oracle's MINUS becomes SQLite's EXCEPT. operators[i] joins terms[i] to terms[i+1], so
        // there is one fewer operator than there are terms.
        if (m_cursor.acceptWord("UNION"))
            operators << (m_cursor.acceptWord("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION "));
        else if (m_cursor.acceptWord("INTERSECT"))
            operators << QStringLiteral(" INTERSECT ");
        else if (m_cursor.acceptWord("MINUS"))
            operators << QStringLiteral(" EXCEPT ");
        else
            break;
        terms.push_back(term());
    }

    checkSetOperands(terms, m_cursor);
    // A column may hold numbers of more digits than a double in any branch.
    std::vector<DeclaredColumn> &firstColumns = terms.front().columns.columns;
    // firstColumns refers into terms.front(), so the flags are merged in place before the copy
    // below. For example, if only the second branch's first column has exact digits, the result's
    // first column gets the flag too.
    for (const QueryTerm &term : terms) {
        for (size_t i = 0; i < std::min(firstColumns.size(), term.columns.columns.size()); ++i)
            firstColumns[i].exactDigits = firstColumns[i].exactDigits || term.columns.columns[i].exactDigits;
    }
    const ColumnSet columns = terms.front().columns;
    std::vector<OrderItem> order;
    if (m_cursor.acceptWord("ORDER")) {
        // ORDER BY sees the names of the result columns and, below a single
        // query, its FROM list.
        m_scopes.push_back(orderScope(terms));
        // The guard pops the ORDER BY scope even when orderBy() or checkOrder() throws an Oracle
        // error.
        const auto leaveScope = qScopeGuard([this] { m_scopes.pop_back(); });
        order = orderBy();
        checkOrder(terms, order);
    }
    // Set only after ORDER BY has been read, so a nested select() reached meanwhile cannot leave
    // its own columns here.
    m_lastColumns = columns;
    if (m_cursor.atWord("FOR") || m_cursor.atWord("FETCH") || m_cursor.atWord("OFFSET"))
        m_cursor.unimplemented();

    // With one term, a block is emitted with its ORDER BY folded in. A parenthesized query is
    // wrapped in SELECT * FROM (...) only when it must be sorted.
    if (terms.size() == 1) {
        const QueryTerm &only = terms.front();
        if (only.block)
            return with + emitBlock(*only.block, order);
        if (order.empty())
            return with + only.parenthesized;
        return with + QStringLiteral("SELECT * FROM (") + only.parenthesized + QLatin1Char(')') + orderClause(order);
    }
    // Each branch goes through emitTerm, which wraps parenthesized branches and branches with
    // ROWNUM limits in subqueries.
    QString sql = emitTerm(terms.front());
    for (size_t i = 1; i < terms.size(); ++i)
        sql += operators[static_cast<int>(i - 1)] + emitTerm(terms[i]);
    // SQLite sorts a compound query by its result columns only: one sorted
    // by a key is sorted by the query around it.
    if (std::any_of(order.cbegin(), order.cend(), sortsByKey))
        return with + QStringLiteral("SELECT * FROM (") + sql + QLatin1Char(')') + orderClause(order);
    // Otherwise ORDER BY applies directly to the compound query. For example, two blocks with
    // ORDER BY 1 give A UNION B ORDER BY 1 ASC NULLS LAST.
    return with + sql + orderClause(order);
}

// Reads the comma-separated named queries after WITH and returns the SQLite WITH prefix, which
// ends in a space.
QString QueryTranslator::withClause()
{
    QStringList queries;
    do {
        // The name as written is kept for registering the query, and its SQLite spelling goes into
        // the output.
        const QString queryName = readIdentifier(m_cursor, 903, "invalid table name");
        QString name = sqliteName(queryName);
        QStringList columnNames;
        if (m_cursor.acceptSymbol("(")) {
            QStringList columns;
            do {
                columnNames << readIdentifier(m_cursor, 904, "invalid identifier");
                columns << sqliteName(columnNames.last());
            } while (m_cursor.acceptSymbol(","));
            m_cursor.expectRightParenthesis();
            name += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        m_cursor.expectWord("AS", 905, "missing keyword");
        m_cursor.expectLeftParenthesis();
        // Each named query is a full select() with its own nesting, so it may itself contain set
        // operators and ORDER BY.
        const QString query = select();
        m_cursor.expectRightParenthesis();
        ColumnSet columns = m_lastColumns;
        // A column list renames the result columns only when the counts match. Otherwise the
        // columns are marked unknown: for example, (a, b) on a three-column query leaves them
        // unknown rather than misnamed.
        if (!columnNames.isEmpty()) {
            columns.known = columns.known && columns.columns.size() == size_t(columnNames.size());
            for (size_t i = 0; columns.known && i < columns.columns.size(); ++i)
                columns.columns[i].name = columnNames.at(int(i));
        }
        // The query is registered only after its body has been read, under its upper-cased name,
        // which matches the upper-cased lookup in tableColumns. Later named queries and the main
        // query can find it, but its own body cannot.
        m_withQueries.insert(queryName.toUpper(), columns);
        queries << name + QLatin1String(" AS (") + query + QLatin1Char(')');
    } while (m_cursor.acceptSymbol(","));
    return QStringLiteral("WITH ") + queries.join(QLatin1String(", ")) + QLatin1Char(' ');
}

// Reads one operand of a set operation. A parenthesized query is kept only as finished text plus
// its columns; a block is kept unemitted, so select() can fold ORDER BY and ROWNUM handling into
// it.
QueryTranslator::QueryTerm QueryTranslator::term()
{
    if (m_cursor.atSymbol("(")) {
        m_cursor.next();
        QueryTerm result;
        result.parenthesized = select();
        result.columns = m_lastColumns;
        m_cursor.expectRightParenthesis();
        return result;
    }
    QueryBlock only = block();
    const ColumnSet columns = only.columns;
    // The columns are copied before the block is moved into the term.
    return {std::move(only), QString(), columns};
}

// Reads one SELECT ... FROM [WHERE] [GROUP BY] [HAVING] block into a QueryBlock without emitting
// it, and applies Oracle's grouping checks.
QueryTranslator::QueryBlock QueryTranslator::block()
{
    m_cursor.expectWord("SELECT", 928, "missing SELECT keyword");
    QueryBlock result;
    // UNIQUE is read the same way as DISTINCT, and an explicit ALL is consumed and dropped.
    result.distinct = m_cursor.acceptWord("DISTINCT") || m_cursor.acceptWord("UNIQUE");
    if (!result.distinct)
        m_cursor.acceptWord("ALL");

    // The select list comes before the FROM list that gives its columns their types.
    m_scopes.push_back(readScope());
    const auto leaveScope = qScopeGuard([this] { m_scopes.pop_back(); });

    // The clause is switched as each part is read, so the expression translator knows which part
    // its expressions come from. GROUP BY and HAVING are read under Other.
    m_expressions.setClause(Clause::SelectList);
    result.items = selectList(&result.aggregate);
    result.columns = blockColumns(result.items);
    if (m_cursor.atWord("INTO"))
        m_cursor.fail(905, "missing keyword"); // SELECT ... INTO belongs to PL/SQL
    m_cursor.expectWord("FROM", 923, "FROM keyword not found where expected");

    m_expressions.setClause(Clause::Other);
    // readScope() has already collected the FROM list. With m_collecting cleared, reading it again
    // adds no second copy of its tables to any scope.
    Scope *const collecting = std::exchange(m_collecting, nullptr);
    do {
        result.from.push_back(fromItem());
    } while (m_cursor.acceptSymbol(","));
    m_collecting = collecting;

    if (m_cursor.acceptWord("WHERE")) {
        m_expressions.setClause(Clause::Where);
        const SqlExpr where = m_expressions.condition();
        if (where.aggregate)
            m_cursor.fail(934, "group function is not allowed here");
        // WHERE is kept as its top-level AND operands, so emitBlock can handle ROWNUM limits and
        // (+) conditions one by one.
        flattenConjuncts(where, result.where);
        m_expressions.setClause(Clause::Other);
    }
    if (m_cursor.atWord("CONNECT") || m_cursor.atWord("START"))
        m_cursor.unimplemented(); // hierarchical queries
    if (m_cursor.acceptWord("GROUP")) {
        m_cursor.expectWord("BY", 924, "missing BY keyword");
        QStringList expressions;
        do {
            const SqlExpr grouped = m_expressions.expression();
            expressions << grouped.sql;
            // Both the expression text and, for a column, its qualified key are recorded. A column
            // written once with its qualifier and once without it still matches through the key.
            result.groups.insert(grouped.sql);
            if (!grouped.columnKey.isEmpty())
                result.groups.insert(grouped.columnKey);
        } while (m_cursor.acceptSymbol(","));
        result.groupBy = expressions.join(QLatin1String(", "));
    }
    std::optional<SqlExpr> having;
    if (m_cursor.acceptWord("HAVING")) {
        having = m_expressions.condition();
        result.having = having->sql;
        result.aggregate = result.aggregate || having->aggregate;
    }
    // Star items are not checked against the groups; every other select item and HAVING must be
    // covered.
    if (result.grouped()) {
        for (const SelectItem &item : result.items) {
            if (item.star.isEmpty())
                checkGrouping(item.columnUse, result);
        }
        if (having)
            checkGrouping(having->columnUse(), result);
    }
    // The block keeps its FROM scope, so orderScope() can let ORDER BY see these tables after the
    // scope has been popped.
    result.scope = m_scopes.back();
    return result;
}

// Reads the select list. *aggregate is ORed with each expression's flag and is never cleared here.
std::vector<QueryTranslator::SelectItem> QueryTranslator::selectList(bool *aggregate)
{
    std::vector<SelectItem> items;
    do {
        if (m_cursor.acceptSymbol("*")) {
            SelectItem item;
            item.sql = item.star = QStringLiteral("*");
            items.push_back(item);
            continue;
        }
        // For t.* or s.t.*, the names before the star are collected and the points skipped. Only
        // the last name becomes the qualifier, and more than two names is error 936.
        if (atQualifiedStar()) {
            QStringList parts;
            while (!m_cursor.atSymbol("*")) {
                parts << m_cursor.next().text;
                m_cursor.next(); // the point
            }
            m_cursor.next();
            if (parts.size() > 2)
                m_cursor.fail(936, "missing expression");
            SelectItem item;
            item.sql = sqliteName(parts.last()) + QLatin1String(".*");
            item.star = parts.last();
            items.push_back(item);
            continue;
        }

        // The token indexes around the expression give its source text, from which the Oracle name
        // of an unaliased expression is made.
        const int first = m_cursor.index();
        const SqlExpr expr = m_expressions.expression();
        const int last = m_cursor.index() - 1;
        *aggregate = *aggregate || expr.aggregate;

        std::optional<QString> alias;
        if (m_cursor.acceptWord("AS")) {
            alias = readIdentifier(m_cursor, 923, "FROM keyword not found where expected");
        } else if (m_cursor.peek().type == TokenType::QuotedName ||
                   (m_cursor.peek().type == TokenType::Word && !isReservedWord(m_cursor.peek().text))) {
            // A bare alias is any quoted name or non-reserved word after the expression, as in
            // SELECT sal total.
            alias = m_cursor.next().text;
        }

        SelectItem item;
        item.expressionSql = expr.sql;
        item.type = expr.type;
        item.exactDigits = expr.exactDigits;
        item.columnUse = expr.columnUse();
        // The output name is taken from, in order: the alias, the column's own name, a name the
        // expression reports, or a name derived from the source text.
        if (alias)
            item.outputName = *alias;
        else if (!expr.columnName.isEmpty())
            item.outputName = expr.columnName;
        else if (!expr.reportedName.isEmpty())
            item.outputName = expr.reportedName;
        else
            item.outputName = oracleExpressionName(m_cursor.sourceText(first, last));
        // Every column gets its name as an alias: expressions get the name
        // Oracle reports, and ORDER BY "NAME" then means the select-list column
        // (as in Oracle) even when several tables have a column of that name.
        item.sql = expr.sql + QLatin1String(" AS ") + sqliteName(item.outputName);
        items.push_back(item);
    } while (m_cursor.acceptSymbol(","));
    return items;
}

// Looks ahead without moving the cursor for the pattern name . name . *. Each step covers a name
// and its point, and the search stops with false at the first name not followed by a point.
bool QueryTranslator::atQualifiedStar() const
{
    int ahead = 0;
    while (m_cursor.peek(ahead).type == TokenType::Word || m_cursor.peek(ahead).type == TokenType::QuotedName) {
        if (!m_cursor.atSymbol(".", ahead + 1))
            return false;
        if (m_cursor.atSymbol("*", ahead + 2))
            return true;
        ahead += 2;
    }
    return false;
}

// Reads one comma-separated FROM item, folding any chain of ANSI joins into a single reference
// from left to right.
TableReference QueryTranslator::fromItem()
{
    TableReference left = tableItem();
    while (true) {
        QString join;
        if (m_cursor.acceptWord("JOIN")) {
            join = QStringLiteral("JOIN");
        } else if ((m_cursor.atWord("INNER") || m_cursor.atWord("CROSS")) && m_cursor.atWord("JOIN", 1)) {
            // Here the first token is INNER or CROSS and the second is JOIN, and both are
            // consumed.
            join = m_cursor.next().text == QLatin1String("CROSS") ? QStringLiteral("CROSS JOIN") : QStringLiteral("JOIN");
            m_cursor.next();
        } else if (m_cursor.acceptWord("NATURAL")) {
            m_cursor.expectWord("JOIN", 905, "missing keyword"); // NATURAL LEFT/RIGHT/FULL are not supported
            join = QStringLiteral("NATURAL JOIN");
        } else {
            // A side word is consumed only when JOIN follows it, either directly or after OUTER.
            // If no side word matches, join stays empty and the loop ends.
            for (const char *side : {"LEFT", "RIGHT", "FULL"}) {
                if (m_cursor.atWord(side) &&
                    (m_cursor.atWord("JOIN", 1) || (m_cursor.atWord("OUTER", 1) && m_cursor.atWord("JOIN", 2)))) {
                    m_cursor.next();
                    m_cursor.acceptWord("OUTER");
                    m_cursor.next();
                    join = QLatin1String(side) + QLatin1String(" JOIN");
                    break;
                }
            }
            if (join.isEmpty())
                break;
        }

        const TableReference right = tableItem();
        QString condition;
        if (m_cursor.acceptWord("ON")) {
            condition = QLatin1String(" ON ") + m_expressions.condition().sql;
        } else if (m_cursor.acceptWord("USING")) {
            condition = QLatin1String(" USING ") + readColumnList(m_cursor);
        } else if (join != QLatin1String("CROSS JOIN") && join != QLatin1String("NATURAL JOIN")) {
            m_cursor.fail(905, "missing keyword");
        }
        left.sql += QLatin1Char(' ') + join + QLatin1Char(' ') + right.sql + condition;
        // A joined reference has no single qualifier. ansiJoin keeps emitBlock from pushing a
        // ROWNUM limit into it and keeps fromAndWhere from mixing it with (+).
        left.qualifier.clear();
        left.ansiJoin = true;
    }
    return left;
}

// Reads one table reference (a subquery, a table or a data-dictionary view), returns its SQLite
// text and qualifier, and records its columns in the collecting scope.
TableReference QueryTranslator::tableItem()
{
    TableReference result;
    if (m_cursor.atSymbol("(")) {
        if (!m_cursor.atWord("SELECT", 1) && !m_cursor.atWord("WITH", 1) && !m_cursor.atSymbol("(", 1))
            m_cursor.unimplemented(); // a parenthesized join
        m_cursor.next();
        result.sql = QLatin1Char('(') + select() + QLatin1Char(')');
        const ColumnSet columns = m_lastColumns;
        m_cursor.expectRightParenthesis();
        if (const auto alias = tableAlias()) {
            result.sql += QLatin1String(" AS ") + sqliteName(*alias);
            result.qualifier = *alias;
        }
        // A subquery without an alias has an empty qualifier, so its columns resolve only when
        // unqualified.
        addToScope(result.qualifier, columns);
        return result;
    }
    if ((m_cursor.atWord("TABLE") || m_cursor.atWord("LATERAL")) && m_cursor.atSymbol("(", 1))
        m_cursor.unimplemented();
    const ObjectName table = readObjectName(m_cursor);
    // Names are exact, as in Oracle: "empresa" in quotes is no table EMPRESA.
    const QString created = m_catalog ? m_catalog->createdName(table.name) : QString();
    // When the catalog knows the table under a different spelling, the reference fails with 942.
    // For example, if EMPRESA was created, a quoted "empresa" does not match it.
    if (!created.isEmpty() && created != table.name)
        m_cursor.fail(942, "table or view does not exist");
    const std::optional<DataDictionary::View> dictionary =
        m_catalog && m_catalog->table(table.name) ? std::nullopt : DataDictionary::view(table.name);
    result.sql = dictionary ? QLatin1Char('(') + dictionary->sql + QLatin1Char(')') : table.sql();
    const auto alias = tableAlias();
    result.qualifier = alias ? *alias : table.lastPart;
    // The AS keeps an inlined view or a schema-qualified table reachable by the plain last part of
    // its name.
    if (alias || table.qualified || dictionary)
        result.sql += QLatin1String(" AS ") + sqliteName(result.qualifier);
    addToScope(result.qualifier, dictionary ? ColumnSet{dictionary->columns, true} : tableColumns(table));
    return result;
}

// The tables of the FROM list ahead, read before the select list is: the
// cursor comes back to where it was, and what reading them met (binds,
// sequences, errors) is forgotten, to be met again in order. A FROM list is
// read ahead once: nested subqueries read theirs once each, not once per
// level around them.
QueryTranslator::Scope QueryTranslator::readScope()
{
    // The cursor index just after SELECT keys the cache. Bind count, drawn sequences and clause
    // are saved so that rewinding undoes everything reading ahead changed.
    const int start = m_cursor.index();
    const auto known = m_readScopes.constFind(start);
    if (known != m_readScopes.constEnd())
        return *known;
    const qsizetype binds = m_cursor.binds().size();
    const QSet<QString> drawn = m_expressions.sequencesDrawn();
    const Clause clause = m_expressions.clause();
    Scope scope;
    // Tables met while reading ahead go into the local scope. m_readingAhead keeps resolveColumn
    // from reporting columns as missing during this read.
    Scope *const outer = std::exchange(m_collecting, &scope);
    ++m_readingAhead;
    try {
        int depth = 0;
        // Skips the select list up to a FROM at the same parenthesis depth. A closing parenthesis
        // past the start means the block has no FROM of its own.
        while (!m_cursor.atEnd() && !(depth == 0 && m_cursor.atWord("FROM"))) {
            if (m_cursor.atSymbol("("))
                ++depth;
            else if (m_cursor.atSymbol(")") && --depth < 0)
                break;
            m_cursor.next();
        }
        if (m_cursor.acceptWord("FROM")) {
            m_expressions.setClause(Clause::Other);
            do {
                fromItem();
            } while (m_cursor.acceptSymbol(","));
        }
    } catch (const OracleError &) {
        // A FROM list that fails to read leaves an empty scope, which resolveColumn treats as
        // telling nothing. The real read meets the same error again later.
        scope.clear();
    }
    --m_readingAhead;
    m_collecting = outer;
    m_cursor.rewind(start, binds);
    m_expressions.setSequencesDrawn(drawn);
    m_expressions.setClause(clause);
    m_readScopes.insert(start, scope);
    return scope;
}

// Only unqualified names are looked up among the WITH queries, ignoring case. Other names go to
// the catalog, and a table the catalog does not know gives a default ColumnSet.
ColumnSet QueryTranslator::tableColumns(const ObjectName &table) const
{
    if (!table.qualified) {
        const auto named = m_withQueries.constFind(table.name.toUpper());
        if (named != m_withQueries.constEnd())
            return *named;
    }
    const std::vector<DeclaredColumn> *columns = m_catalog ? m_catalog->table(table.name) : nullptr;
    return columns ? ColumnSet{*columns, true} : ColumnSet{};
}

void QueryTranslator::addToScope(const QString &qualifier, const ColumnSet &columns)
{
    // With no collecting scope, as during the real FROM read in block(), the table is not
    // recorded.
    if (m_collecting)
        m_collecting->push_back({qualifier, columns});
}

// The result columns of a select list, `*` and `q.*` taken from the FROM list.
ColumnSet QueryTranslator::blockColumns(const std::vector<SelectItem> &items) const
{
    ColumnSet result;
    result.known = true;
    for (const SelectItem &item : items) {
        if (item.star.isEmpty()) {
            DeclaredColumn column;
            column.name = item.outputName;
            column.kind = item.type;
            column.exactDigits = item.exactDigits;
            result.columns.push_back(column);
            continue;
        }
        // Stars expand over the innermost scope, which is the block's own FROM list. A plain *
        // takes every table in order, t.* takes only tables whose qualifier matches ignoring case,
        // and any unknown table makes the result unknown.
        for (const ScopeTable &table : m_scopes.back()) {
            if (item.star != QLatin1String("*") && table.qualifier.compare(item.star, Qt::CaseInsensitive) != 0)
                continue;
            result.known = result.known && table.columns.known;
            result.columns.insert(result.columns.end(), table.columns.columns.begin(), table.columns.columns.end());
        }
    }
    return result;
}

// Looks up a column, which may be qualified, through the scopes from the innermost outward, and
// returns the first match together with its qualified key.
QueryTranslator::ColumnResolution QueryTranslator::resolveColumn(const QStringList &parts) const
{
    const QString &name = parts.last();
    const QString qualifier = parts.size() > 1 ? parts.at(parts.size() - 2) : QString();
    ColumnResolution result;
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        // A FROM list that could not be read tells nothing.
        if (scope->empty())
            return result;
        // If a table that could match has unknown columns, the name might be there, so the search
        // stops with no verdict instead of moving to an outer scope.
        bool unknownTable = false;
        for (const ScopeTable &table : *scope) {
            if (!qualifier.isEmpty() && table.qualifier != qualifier)
                continue;
            if (!table.columns.known) {
                unknownTable = true;
                continue;
            }
            for (const DeclaredColumn &column : table.columns.columns) {
                if (column.name == name) {
                    result.state = ColumnResolution::Found;
                    result.column = &column;
                    // Only columns of the current block's own tables are subject to grouping
                    // checks. Outer references and result names in an ORDER BY scope are not.
                    result.grouping = scope == m_scopes.rbegin() && !table.results;
                    result.key = table.qualifier + QLatin1Char('.') + name;
                    return result;
                }
            }
        }
        if (unknownTable)
            return result;
    }
    // A column is reported Missing only after every scope has been searched and none was
    // unreadable, and never while reading ahead. With no scopes at all, the default state is
    // returned.
    if (!m_scopes.empty() && m_readingAhead == 0)
        result.state = ColumnResolution::Missing;
    return result;
}

// Below GROUP BY (or an aggregate without it) a value is grouped, made by an
// aggregate or built of such values and constants: every column read outside
// an aggregate must be a grouped expression or lie inside one.
void QueryTranslator::checkGrouping(const ColumnUse &use, const QueryBlock &block) const
{
    // covered is recursive. A use is covered if its text, its parenthesized text or its column key
    // is grouped, or if it is not a column and all its parts are covered. For example, with GROUP
    // BY deptno, a plain sal fails because it is an ungrouped column.
    const std::function<bool(const ColumnUse &)> covered = [&](const ColumnUse &part) {
        if (block.groups.contains(part.sql) || block.groups.contains(QLatin1Char('(') + part.sql + QLatin1Char(')')) ||
            (!part.key.isEmpty() && block.groups.contains(part.key)))
            return true;
        return !part.column && std::all_of(part.parts.begin(), part.parts.end(),
                                           [&](const std::shared_ptr<const ColumnUse> &p) { return covered(*p); });
    };
    if (covered(use))
        return;
    // With no GROUP BY, the block is grouped only by an aggregate, so the error is 937; otherwise
    // it is 979.
    if (block.groupBy.isEmpty())
        m_cursor.fail(937, "not a single-group group function");
    m_cursor.fail(979, "not a GROUP BY expression");
}

// The queries of a set operation give as many columns, each of one type
// group (numbers, texts, dates) in all of them.
void QueryTranslator::checkSetOperands(const std::vector<QueryTerm> &terms, TokenCursor &cursor)
{
    // CLOB counts as text, and an Expression kind on either side matches any group.
    const auto group = [](ColumnKind kind) { return kind == ColumnKind::Clob ? ColumnKind::Text : kind; };
    const ColumnSet &first = terms.front().columns;
    // Each known branch is compared with the first. If the first branch's columns are unknown, for
    // example SELECT * from an unknown table, nothing is checked.
    for (size_t i = 1; i < terms.size() && first.known; ++i) {
        const ColumnSet &other = terms[i].columns;
        if (!other.known)
            continue;
        if (other.columns.size() != first.columns.size())
            cursor.fail(1789, "query block has incorrect number of result columns");
        for (size_t c = 0; c < first.columns.size(); ++c) {
            const ColumnKind a = group(first.columns[c].kind);
            const ColumnKind b = group(other.columns[c].kind);
            if (a != ColumnKind::Expression && b != ColumnKind::Expression && a != b)
                cursor.fail(1790, "expression must have same datatype as corresponding expression");
        }
    }
}

// The names ORDER BY can use: the result columns first, then the FROM list
// of a single query.
QueryTranslator::Scope QueryTranslator::orderScope(const std::vector<QueryTerm> &terms)
{
    const QueryTerm &first = terms.front();
    // The result columns come first, so a result name wins over a FROM column of the same name.
    // They have an empty qualifier and true as the third member.
    Scope scope{{QString(), first.columns, true}};
    if (terms.size() == 1 && first.block)
        scope.insert(scope.end(), first.block->scope.begin(), first.block->scope.end());
    return scope;
}

// ORDER BY n names a result column; below DISTINCT an item is one of the
// result; below grouping it is grouped as the result is.
void QueryTranslator::checkOrder(const std::vector<QueryTerm> &terms, const std::vector<OrderItem> &order) const
{
    const QueryTerm &first = terms.front();
    const ColumnSet &columns = first.columns;
    for (const OrderItem &item : order) {
        const SqlExpr &expr = item.expr;
        // Only a whole-number position outside 1 to the column count fails. For example, ORDER BY
        // 3 over two known columns fails with 1785, while a fractional literal is not checked
        // here.
        if (expr.numberLiteral) {
            const double position = *expr.numberLiteral;
            if (columns.known && position == std::trunc(position) &&
                (position < 1 || position > double(columns.columns.size())))
                m_cursor.fail(1785, "ORDER BY item must be the number of a SELECT-list expression");
            continue;
        }
        // Compound and parenthesized queries get only the position check.
        if (terms.size() > 1 || !first.block)
            continue;
        const QueryBlock &block = *first.block;
        const bool resultName =
            !expr.columnName.isEmpty() && std::any_of(columns.columns.begin(), columns.columns.end(),
                                                      [&expr](const DeclaredColumn &c) { return c.name == expr.columnName; });
        if (resultName)
            continue;
        // Below DISTINCT, an expression must match the expression text of some select item
        // exactly. For example, SELECT DISTINCT ename FROM emp ORDER BY sal fails with 1791.
        if (block.distinct && columns.known &&
            std::none_of(block.items.begin(), block.items.end(),
                         [&expr](const SelectItem &s) { return s.expressionSql == expr.sql; }))
            m_cursor.fail(1791, "not a SELECTed expression");
        if (block.grouped())
            checkGrouping(expr.columnUse(), block);
    }
}

// Clears per-statement state, so scopes, named queries and read-ahead results keyed by token index
// do not carry over to the next statement.
void QueryTranslator::beginStatement()
{
    m_scopes.clear();
    m_withQueries.clear();
    m_readScopes.clear();
}

std::optional<QString> QueryTranslator::tableAlias()
{
    const Token &token = m_cursor.peek();
    if (token.isWord("AS"))
        m_cursor.fail(933, "SQL command not properly ended"); // Oracle takes no AS before a table alias
    if (token.type == TokenType::QuotedName || (token.type == TokenType::Word && !endsTableReference(token.text)))
        return m_cursor.next().text;
    return std::nullopt;
}

// Reads the table of a DML statement into a fresh scope pushed on m_scopes, which later
// expressions resolve against. That scope is left pushed.
TableReference QueryTranslator::targetTable()
{
    if (m_cursor.atSymbol("("))
        m_cursor.unimplemented(); // DML on a subquery
    m_scopes.emplace_back();
    Scope *const outer = std::exchange(m_collecting, &m_scopes.back());
    TableReference table = tableItem();
    m_collecting = outer;
    return table;
}

std::vector<QueryTranslator::OrderItem> QueryTranslator::orderBy()
{
    if (m_cursor.atWord("SIBLINGS"))
        m_cursor.unimplemented();
    m_cursor.expectWord("BY", 924, "missing BY keyword");
    m_expressions.setClause(Clause::Other);
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = m_expressions.expression();
        // The direction defaults to ASC; an explicit ASC is only consumed.
        item.direction = m_cursor.acceptWord("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
        if (item.direction == QLatin1String("ASC"))
            m_cursor.acceptWord("ASC");
        if (m_cursor.peek().isWord("NULLS")) {
            m_cursor.next();
            if (m_cursor.acceptWord("FIRST"))
                item.nulls = QStringLiteral("FIRST");
            else if (m_cursor.acceptWord("LAST"))
                item.nulls = QStringLiteral("LAST");
            else
                m_cursor.fail(905, "missing keyword");
        }
        items.push_back(item);
    } while (m_cursor.acceptSymbol(","));
    return items;
}

// Oracle sorts NULLs as the largest value: last going up, first going down.
// Numbers that may be kept as text (see ExactNumberMark) sort by their sort keys.
bool QueryTranslator::sortsByKey(const OrderItem &item)
{
    // A literal position such as ORDER BY 1 is never wrapped in the sort key.
    return item.expr.type == ColumnKind::Number && item.expr.exactDigits && !item.expr.numberLiteral;
}

QString QueryTranslator::orderClause(const std::vector<OrderItem> &order)
{
    if (order.empty())
        return QString();
    QStringList items;
    for (const OrderItem &item : order) {
        // Without NULLS, Oracle's placement is made explicit, because SQLite sorts NULLs as the
        // smallest value. For example, sal DESC becomes sal DESC NULLS FIRST.
        const QString nulls = !item.nulls.isEmpty() ? item.nulls
                              : item.direction == QLatin1String("DESC") ? QStringLiteral("FIRST")
                                                                         : QStringLiteral("LAST");
        const QString key = sortsByKey(item) ? QLatin1String(SqlFunction::SortKey) + QLatin1Char('(') + item.expr.sql +
                                                   QLatin1Char(')')
                                             : item.expr.sql;
        items << key + QLatin1Char(' ') + item.direction + QLatin1String(" NULLS ") + nulls;
    }
    return QStringLiteral(" ORDER BY ") + items.join(QLatin1String(", "));
}

// Splits a condition into its AND operands recursively, and a condition with no conjuncts is a
// leaf. For example, nested ANDs of a, b and c give a, b, c.
void QueryTranslator::flattenConjuncts(const SqlExpr &condition, std::vector<SqlExpr> &into)
{
    if (condition.conjuncts.empty()) {
        into.push_back(condition);
        return;
    }
    for (const SqlExpr &part : condition.conjuncts)
        flattenConjuncts(part, into);
}

QString QueryTranslator::emitTerm(const QueryTerm &term)
{
    // A parenthesized branch is already finished text and is wrapped as a subquery.
    if (!term.block)
        return QStringLiteral("SELECT * FROM (") + term.parenthesized + QLatin1Char(')');
    const QString sql = emitBlock(*term.block, {});
    // SQLite takes no LIMIT on a member of a set operation.
    const bool limited = std::any_of(term.block->where.begin(), term.block->where.end(),
                                     [](const SqlExpr &c) { return c.rownum.has_value(); });
    return limited ? QStringLiteral("SELECT * FROM (") + sql + QLatin1Char(')') : sql;
}

QString QueryTranslator::emitBlock(const QueryBlock &block, const std::vector<OrderItem> &order)
{
    std::vector<RownumCondition> limits;
    std::vector<const SqlExpr *> conditions;
    // Top-level ROWNUM limits are gathered for LIMIT, any other use of ROWNUM is unimplemented,
    // and the rest stay WHERE conditions.
    for (const SqlExpr &condition : block.where) {
        if (condition.rownum)
            limits.push_back(*condition.rownum);
        else if (condition.misplacedRownum)
            m_cursor.unimplemented(); // ROWNUM other than a limit at the top of WHERE
        else
            conditions.push_back(&condition);
    }

    QStringList items;
    for (const SelectItem &item : block.items)
        items << item.sql;
    const QString select =
        QStringLiteral("SELECT ") + (block.distinct ? QStringLiteral("DISTINCT ") : QString()) + items.join(QLatin1String(", "));
    QString where;
    const QString from = fromAndWhere(block, conditions, &where);
    QString grouping;
    if (!block.groupBy.isEmpty())
        grouping += QLatin1String(" GROUP BY ") + block.groupBy;
    if (!block.having.isEmpty())
        grouping += QLatin1String(" HAVING ") + block.having;

    if (limits.empty())
        return select + QLatin1String(" FROM ") + from + where + grouping + orderClause(order);

    // ROWNUM numbers the rows as they come from FROM and WHERE, before
    // grouping, DISTINCT and ORDER BY.
    QString limit = QLatin1String(" LIMIT ") + limitOf(limits);
    // plain means there is no grouping, DISTINCT or aggregate that ROWNUM must come before, so
    // without ORDER BY the LIMIT can simply end the query.
    const bool plain = grouping.isEmpty() && !block.distinct && !block.aggregate;
    if (plain && order.empty())
        return select + QLatin1String(" FROM ") + from + where + limit;
    // Below a sort the limited rows go into a subquery. SQLite may flatten a
    // subquery whose LIMIT has no ORDER BY into the query around it and sort
    // first; it never flattens one with an OFFSET, so the rows are numbered
    // as they come, as ROWNUM does.
    limit += QLatin1String(" OFFSET 0");
    // With one non-joined table, the limit is pushed into a subquery over that table with WHERE,
    // keeping its qualifier so the select list, grouping and sort outside still refer to it. For
    // example, GROUP BY over FROM emp WHERE ROWNUM <= 5 reads FROM (SELECT * FROM emp WHERE ...
    // LIMIT n OFFSET 0) AS emp.
    if (block.from.size() == 1 && !block.from.front().ansiJoin) {
        const TableReference &table = block.from.front();
        QString source = QStringLiteral("(SELECT * FROM ") + table.sql + where + limit + QLatin1Char(')');
        if (!table.qualifier.isEmpty())
            source += QLatin1String(" AS ") + sqliteName(table.qualifier);
        return select + QLatin1String(" FROM ") + source + grouping + orderClause(order);
    }
    // Several tables with no grouping: the whole limited query is wrapped and sorted outside, so
    // ORDER BY is rewritten to output names by outputOrder.
    if (plain) {
        return QStringLiteral("SELECT * FROM (") + select + QLatin1String(" FROM ") + from + where + limit +
               QLatin1Char(')') + orderClause(outputOrder(block, order));
    }
    m_cursor.unimplemented();
}

// The ORDER BY of a query wrapped around `block`: by the names of its columns.
std::vector<QueryTranslator::OrderItem> QueryTranslator::outputOrder(const QueryBlock &block,
                                                                    const std::vector<OrderItem> &order) const
{
    // Rewrites each ORDER BY item to name a column of the wrapped query, leaving positions as they
    // are.
    std::vector<OrderItem> result = order;
    for (OrderItem &item : result) {
        SqlExpr &expr = item.expr;
        if (expr.numberLiteral)
            continue;
        if (!expr.columnName.isEmpty()) {
            expr.sql = sqliteName(expr.columnName);
            continue;
        }
        const auto same = std::find_if(block.items.begin(), block.items.end(),
                                       [&expr](const SelectItem &s) { return s.expressionSql == expr.sql; });
        // An expression equal to a select item's text becomes that item's output name. An
        // unmatched expression that reads qualified columns is unimplemented, and one that reads
        // none stays as it is.
        if (same != block.items.end())
            expr.sql = sqliteName(same->outputName);
        else if (!expr.qualifiers.isEmpty())
            m_cursor.unimplemented();
    }
    return result;
}

QString QueryTranslator::limitOf(const std::vector<RownumCondition> &limits) const
{
    // A single limit with a non-literal value is checked at run time by the RownumLimit SQL
    // function, which is passed the value and the comparison operator as a string.
    if (limits.size() == 1 && !limits.front().literal) {
        const RownumCondition &limit = limits.front();
        return QLatin1String(SqlFunction::RownumLimit) + QLatin1Char('(') + limit.valueSql + QLatin1String(", ") +
               core::sqlStringLiteral(limit.op) + QLatin1Char(')');
    }
    // Literal limits combine to the smallest row count, and a negative count from rownumLimit adds
    // no bound. If -1 is left over, it means no limit to SQLite. For example, limits giving 10 and
    // 4 make LIMIT 4.
    qint64 rows = -1;
    for (const RownumCondition &limit : limits) {
        if (!limit.literal)
            m_cursor.unimplemented(); // several limits with binds
        const qint64 n = rownumLimit(*limit.literal, limit.op);
        if (n >= 0)
            rows = rows < 0 ? n : std::min(rows, n);
    }
    return QString::number(rows);
}

// The FROM list, with tables marked (+) turned into LEFT JOINs of their marked
// conditions after the tables they refer to; `where` gets the other conditions.
QString QueryTranslator::fromAndWhere(const QueryBlock &block, const std::vector<const SqlExpr *> &conditions,
                                      QString *where) const
{
    const auto whereOf = [](const QStringList &parts) {
        return parts.isEmpty() ? QString() : QLatin1String(" WHERE ") + parts.join(QLatin1String(" AND "));
    };
    const bool outerJoins = std::any_of(conditions.begin(), conditions.end(),
                                        [](const SqlExpr *c) { return !c->outerJoined.isEmpty(); });
    QStringList plain;
    // Without (+), or with a single table, the tables are comma-joined and every condition goes to
    // WHERE, each wrapped as an AND operand.
    if (!outerJoins || block.from.size() == 1) {
        for (const SqlExpr *condition : conditions)
            plain << ExpressionTranslator::wrapped(*condition, SqlExpr::And);
        QStringList tables;
        for (const TableReference &table : block.from)
            tables << table.sql;
        *where = whereOf(plain);
        return tables.join(QLatin1String(", "));
    }
    if (std::any_of(block.from.begin(), block.from.end(), [](const TableReference &t) { return t.ansiJoin; }))
        m_cursor.fail(25156, "old style outer join (+) cannot be used with ANSI joins");

    const size_t count = block.from.size();
    QSet<QString> allQualifiers;
    for (const TableReference &table : block.from)
        allQualifiers.insert(table.qualifier);
    std::vector<QStringList> on(count);
    std::vector<QSet<QString>> dependencies(count);
    // Each (+) condition becomes an ON condition of its marked table, and that table depends on
    // the other FROM tables the condition reads. For example, a.id = b.id(+) puts the condition on
    // b and makes b depend on a.
    for (const SqlExpr *condition : conditions) {
        if (condition->outerJoinInOr)
            m_cursor.fail(1719, "outer join operator (+) not allowed in operand of OR or IN");
        if (condition->outerJoined.size() > 1)
            m_cursor.fail(1468, "a predicate may reference only one outer-joined table");
        if (condition->outerJoined.isEmpty()) {
            plain << ExpressionTranslator::wrapped(*condition, SqlExpr::And);
            continue;
        }
        const QString marked = *condition->outerJoined.constBegin();
        const auto table = std::find_if(block.from.begin(), block.from.end(),
                                        [&marked](const TableReference &t) { return t.qualifier == marked; });
        // An outer-joined qualifier that names no FROM table is error 904.
        if (table == block.from.end())
            m_cursor.failText(904, QLatin1Char('"') + marked + QStringLiteral("\": invalid identifier"));
        const size_t index = static_cast<size_t>(table - block.from.begin());
        on[index] << ExpressionTranslator::wrapped(*condition, SqlExpr::And);
        dependencies[index].unite(condition->qualifiers & allQualifiers);
        dependencies[index].remove(marked);
    }

    QStringList inner;
    QSet<QString> placed;
    std::vector<size_t> remaining;
    // Tables with no (+) conditions form the comma-joined base. If every table is marked, there is
    // no base and 1416 is raised.
    for (size_t i = 0; i < count; ++i) {
        if (on[i].isEmpty()) {
            inner << block.from[i].sql;
            placed.insert(block.from[i].qualifier);
        } else {
            remaining.push_back(i);
        }
    }
    if (inner.isEmpty())
        m_cursor.fail(1416, "two tables cannot be outer-joined to each other");
    QString from = inner.join(QLatin1String(", "));
    // Marked tables are appended as LEFT JOINs, each taken as the first remaining one whose
    // dependencies are all placed. A cycle leaves none ready and fails with 1416: for example,
    // unmarked c with a.x = b.x(+) and b.y = a.y(+).
    while (!remaining.empty()) {
        const auto ready = std::find_if(remaining.begin(), remaining.end(),
                                        [&](size_t i) { return placed.contains(dependencies[i]); });
        if (ready == remaining.end())
            m_cursor.fail(1416, "two tables cannot be outer-joined to each other");
        const size_t i = *ready;
        // For example, FROM a, b WHERE a.id = b.id(+) becomes a LEFT JOIN b ON a.id = b.id.
        from += QLatin1String(" LEFT JOIN ") + block.from[i].sql + QLatin1String(" ON ") +
                on[i].join(QLatin1String(" AND "));
        placed.insert(block.from[i].qualifier);
        remaining.erase(ready);
    }
    *where = whereOf(plain);
    return from;
}

} // namespace oracle
