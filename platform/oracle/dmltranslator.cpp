/*
 * Translates INSERT, UPDATE and DELETE into SQLite SQL. Where the catalog declares a target
 * column's type, a value that may not fit is wrapped in a ColumnValue SQL function call with a
 * check code, size and scale. translate() dispatches on the first word. insert() and update()
 * build a Target from the table and its declared columns, and pass each single value through
 * assigned() and each subquery's rows through assignedRows(). The binds read while the statement
 * is translated are returned as its bindNames, in order.
 */
#include "dmltranslator.h"

#include "columncatalog.h"
#include "oraclefunctions.h"
#include "querytranslator.h"
#include "sqlquoting.h"
#include "tokencursor.h"

#include <optional>

namespace oracle {
namespace {

// The check a value of that type needs to become what `column` stores;
// nullopt when it is stored as it is. `givenText`: a text value is text as
// given (a bind's), never to be read as a date; so is a value of a text type.
std::optional<ColumnCheck> checkFor(const DeclaredColumn &column, ColumnKind type, bool givenText)
{
    // For example, a bind into VARCHAR2(10) needs GivenText, a NUMBER into an unsized NUMBER needs
    // nothing, and a NUMBER into NUMBER(5) still needs Number because the column has a size.
    switch (column.kind) {
    case ColumnKind::Text:
        if (column.blankPadded)
            return givenText || isTextKind(type) ? ColumnCheck::FixedGivenText : ColumnCheck::FixedText;
        if (givenText || isTextKind(type))
            return column.size > 0 ? std::optional(ColumnCheck::GivenText) : std::nullopt;
        return ColumnCheck::Text;
    case ColumnKind::Number:
        if (column.binaryDouble)
            return ColumnCheck::BinaryDouble;
        if (column.size == 0 && type == ColumnKind::Number)
            return std::nullopt;
        return ColumnCheck::Number;
    case ColumnKind::Date:
        if (type == ColumnKind::Date)
            return std::nullopt;
        return ColumnCheck::Date;
    default:
        return std::nullopt; // CLOB, BLOB and columns of no known type take any value
    }
}

// SqlFunction::ColumnValue of `valueSql` for `column` of `table`.
QString checkedValue(const QString &valueSql, ColumnCheck check, const DeclaredColumn &column, const ObjectName &table)
{
    // Each dotted part of the table name and the column name are quoted and rejoined with dots,
    // then passed as one string literal.
    QStringList names;
    for (const QString &part : table.name.split(QLatin1Char('.')))
        names << core::sqlQuotedName(part);
    names << core::sqlQuotedName(column.name);
    QString sql = QLatin1String(SqlFunction::ColumnValue) + QLatin1Char('(') + valueSql + QLatin1String(", ") +
                  QString::number(static_cast<int>(check)) + QLatin1String(", ") +
                  core::sqlStringLiteral(names.join(QLatin1Char('.')));
    // Size and scale are appended only for a sized column, and scale only when non-zero: a
    // NUMBER(5,2) column gives ColumnValue(v, check, '"T"."C"', 5, 2), with the check as its
    // enum's integer value.
    if (column.size > 0) {
        sql += QLatin1String(", ") + QString::number(column.size);
        if (column.scale != 0)
            sql += QLatin1String(", ") + QString::number(column.scale);
    }
    return sql + QLatin1Char(')');
}

} // namespace

DmlTranslator::DmlTranslator(TokenCursor &cursor, QueryTranslator &queries) : m_cursor(cursor), m_queries(queries) {}

bool DmlTranslator::atStatement() const
{
    return m_cursor.atWord("INSERT") || m_cursor.atWord("UPDATE") || m_cursor.atWord("DELETE");
}

TranslatedStatement DmlTranslator::translate()
{
    // Binds already counted before this statement; mid() below keeps only the ones this statement
    // read.
    const int firstBind = static_cast<int>(m_cursor.binds().size());
    TranslatedStatement result;
    m_queries.expressions().setClause(Clause::Other);
    m_queries.expressions().beginStatement();
    if (m_cursor.atWord("INSERT")) {
        result.kind = StatementKind::Insert;
        result.sql = insert();
    } else if (m_cursor.atWord("UPDATE")) {
        result.kind = StatementKind::Update;
        result.sql = update();
    } else {
        result.kind = StatementKind::Delete;
        result.sql = remove();
    }
    result.bindNames = m_cursor.binds().mid(firstBind);
    return result;
}

// A column named in an INSERT list or a SET: a qualifier is allowed and dropped.
QString DmlTranslator::columnName()
{
    // Only the last part of a dotted name is kept: t.col gives col.
    QString name = readIdentifier(m_cursor, 904, "invalid identifier");
    while (m_cursor.acceptSymbol("."))
        name = readIdentifier(m_cursor, 904, "invalid identifier");
    return name;
}

DmlTranslator::Target DmlTranslator::target(const ObjectName &table) const
{
    const ColumnCatalog *catalog = m_queries.catalog();
    // With no catalog, or a table the catalog does not know, columns is null; every column()
    // lookup then returns null and values pass unchecked.
    return {table, catalog ? catalog->table(table.name) : nullptr};
}

const DeclaredColumn *DmlTranslator::Target::column(const QString &name) const
{
    if (!columns)
        return nullptr;
    for (const DeclaredColumn &declared : *columns) {
        // Names match case-insensitively, and the first declared column that matches wins.
        if (declared.name.compare(name, Qt::CaseInsensitive) == 0)
            return &declared;
    }
    return nullptr;
}

// The name of the table UPDATE writes, read ahead: targetTable() reads it
// again with its alias and brings its columns into scope.
ObjectName DmlTranslator::targetName()
{
    if (m_cursor.atSymbol("("))
        return {}; // DML on a subquery: targetTable() refuses it
    // Both the token position and the bind count are restored, so reading the name here leaves the
    // cursor as it was for targetTable().
    const int start = m_cursor.index();
    const qsizetype binds = m_cursor.binds().size();
    const ObjectName table = readObjectName(m_cursor);
    m_cursor.rewind(start, binds);
    return table;
}

// The SQL that assigns `value` to `column` of the target.
QString DmlTranslator::assigned(const SqlExpr &value, const Target &target, const QString &column)
{
    const DeclaredColumn *declared = target.column(column);
    // NULL and columns with no declared type are written as they are.
    if (!declared || value.sql == QLatin1String("NULL"))
        return value.sql;
    // A string literal into non-padded text needs no check when its length in code points (toUcs4)
    // is within the size: 'abc' into VARCHAR2(3) passes, while 'abcd' goes on to checkFor().
    if (declared->kind == ColumnKind::Text && !declared->blankPadded && value.stringLiteral &&
        (declared->size == 0 || value.stringLiteral->toUcs4().size() <= declared->size))
        return value.sql; // a literal that fits
    const auto check = checkFor(*declared, value.type, value.isBind);
    return check ? checkedValue(value.sql, *check, *declared, target.table) : value.sql;
}

// `query` with its columns assigned to `columns` of the target, in order:
// when any needs a check, the query's rows are named in a WITH clause and
// checked there.
QString DmlTranslator::assignedRows(const QString &query, const Target &target, const QStringList &columns) const
{
    // The kinds of the columns of the query just translated are used only when they are known and
    // their count matches the target columns; otherwise every column is treated as an Expression.
    const ColumnSet &source = m_queries.lastColumns();
    const bool typed = source.known && source.columns.size() == size_t(columns.size());
    QStringList names;
    QStringList values;
    bool checked = false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // The query's columns are renamed c1, c2, ... so that each can be checked by position.
        const QString name = QStringLiteral("c%1").arg(i + 1);
        names << name;
        const DeclaredColumn *declared = target.column(columns[i]);
        const ColumnKind type = typed ? source.columns[size_t(i)].kind : ColumnKind::Expression;
        const auto check = declared ? checkFor(*declared, type, false) : std::nullopt;
        values << (check ? checkedValue(name, *check, *declared, target.table) : name);
        checked = checked || check;
    }
    // When no column needs a check, the query is used unchanged, with no WITH wrapper.
    if (!checked)
        return query;
    // For a DATE column d filled from a query whose column kind is unknown, this gives WITH
    // ora_rows(c1) AS (query) SELECT ColumnValue(c1, ...) FROM ora_rows.
    return QLatin1String("WITH ora_rows(") + names.join(QLatin1String(", ")) + QLatin1String(") AS (") + query +
           QLatin1String(") SELECT ") + values.join(QLatin1String(", ")) + QLatin1String(" FROM ora_rows");
}

QString DmlTranslator::insert()
{
    m_cursor.next();
    m_cursor.expectWord("INTO", 925, "missing INTO keyword");
    const Target into = target(readObjectName(m_cursor));
    // A non-reserved word after the table name is taken as an alias and skipped.
    if (m_cursor.peek().type == TokenType::Word && !isReservedWord(m_cursor.peek().text))
        m_cursor.next(); // an alias: nothing in an INSERT refers to it
    QStringList columns;
    // A parenthesis followed by SELECT or WITH opens a subquery source, not a column list.
    if (m_cursor.atSymbol("(") && !m_cursor.atWord("SELECT", 1) && !m_cursor.atWord("WITH", 1)) {
        m_cursor.next();
        do {
            columns << columnName();
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
    }
    QString sql = QStringLiteral("INSERT INTO ") + into.table.sql();
    if (!columns.isEmpty()) {
        QStringList names;
        for (const QString &column : std::as_const(columns))
            names << sqliteName(column);
        sql += QLatin1String(" (") + names.join(QLatin1String(", ")) + QLatin1Char(')');
    } else if (into.columns) {
        // The catalog's declared order then stands in for the column list, for both checks and
        // value counts.
        for (const DeclaredColumn &column : *into.columns)
            columns << column.name; // without a list, the values go to the columns in their order
    }

    if (m_cursor.acceptWord("VALUES")) {
        m_cursor.expectLeftParenthesis();
        QStringList values;
        do {
            const SqlExpr value = m_queries.expressions().expression();
            // columns.value() returns an empty name past the end of the list, which matches no
            // declared column, so surplus values go unchecked until the count check below.
            values << assigned(value, into, columns.value(values.size()));
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
        // Counts are compared only when a column list is known, either written or taken from the
        // catalog.
        if (!columns.isEmpty() && values.size() > columns.size())
            m_cursor.fail(913, "too many values");
        if (!columns.isEmpty() && values.size() < columns.size())
            m_cursor.fail(947, "not enough values");
        return sql + QLatin1String(" VALUES (") + values.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    // A subquery source is not compared with the column count; assignedRows() only checks its
    // columns when the counts match.
    if (m_cursor.atWord("SELECT") || m_cursor.atWord("WITH") || m_cursor.atSymbol("(")) {
        const QString query = m_queries.select();
        return sql + QLatin1Char(' ') + assignedRows(query, into, columns);
    }
    m_cursor.fail(926, "missing VALUES keyword");
}

QString DmlTranslator::update()
{
    m_cursor.next();
    // targetName() only peeks at the name for the catalog lookup; targetTable() then reads the
    // table for real, together with its alias.
    const Target updated = target(targetName());
    const TableReference table = m_queries.targetTable();
    m_cursor.expectWord("SET", 971, "missing SET keyword");
    QStringList assignments;
    do {
        // A parenthesized column list is assigned from one subquery: (a, b) = (SELECT ...), with
        // its rows checked by assignedRows().
        if (m_cursor.acceptSymbol("(")) {
            QStringList columns;
            QStringList names;
            do {
                columns << columnName();
                names << sqliteName(columns.last());
            } while (m_cursor.acceptSymbol(","));
            m_cursor.expectRightParenthesis();
            m_cursor.expectSymbol("=", 927, "missing equal sign");
            m_cursor.expectLeftParenthesis();
            const QString query = m_queries.select();
            m_cursor.expectRightParenthesis();
            assignments << QLatin1Char('(') + names.join(QLatin1String(", ")) + QLatin1String(") = (") +
                               assignedRows(query, updated, columns) + QLatin1Char(')');
        } else {
            const QString column = columnName();
            m_cursor.expectSymbol("=", 927, "missing equal sign");
            const SqlExpr value = m_queries.expressions().expression();
            assignments << sqliteName(column) + QLatin1String(" = ") + assigned(value, updated, column);
        }
    } while (m_cursor.acceptSymbol(","));
    return QStringLiteral("UPDATE ") + table.sql + QLatin1String(" SET ") + assignments.join(QLatin1String(", ")) +
           where();
}

QString DmlTranslator::remove()
{
    m_cursor.next();
    // FROM is optional in an Oracle DELETE.
    m_cursor.acceptWord("FROM");
    const TableReference table = m_queries.targetTable();
    return QStringLiteral("DELETE FROM ") + table.sql + where();
}

QString DmlTranslator::where()
{
    // With no WHERE, an empty string is returned, so the statement applies to every row.
    if (!m_cursor.acceptWord("WHERE"))
        return QString();
    return QLatin1String(" WHERE ") + m_queries.expressions().condition().sql;
}

} // namespace oracle
