#include "dmltranslator.h"

#include "querytranslator.h"
#include "sqlnames.h"
#include "tokencursor.h"

namespace embeddedoracle {

DmlTranslator::DmlTranslator(TokenCursor &cursor, QueryTranslator &queries) : m_cursor(cursor), m_queries(queries) {}

bool DmlTranslator::atStatement() const
{
    return m_cursor.atWord("INSERT") || m_cursor.atWord("UPDATE") || m_cursor.atWord("DELETE");
}

TranslatedStatement DmlTranslator::translate()
{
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
    QString name = readIdentifier(m_cursor, 904, "invalid identifier");
    while (m_cursor.acceptSymbol("."))
        name = readIdentifier(m_cursor, 904, "invalid identifier");
    return sqliteName(name);
}

QString DmlTranslator::insert()
{
    m_cursor.next();
    m_cursor.expectWord("INTO", 925, "missing INTO keyword");
    const ObjectName table = readObjectName(m_cursor);
    if (m_cursor.peek().type == TokenType::Word && !isReservedWord(m_cursor.peek().text))
        m_cursor.next(); // an alias: nothing in an INSERT refers to it
    QStringList columns;
    if (m_cursor.atSymbol("(") && !m_cursor.atWord("SELECT", 1) && !m_cursor.atWord("WITH", 1)) {
        m_cursor.next();
        do {
            columns << columnName();
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
    }
    QString sql = QStringLiteral("INSERT INTO ") + table.sql();
    if (!columns.isEmpty())
        sql += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');

    if (m_cursor.acceptWord("VALUES")) {
        m_cursor.expectLeftParenthesis();
        QStringList values;
        do {
            values << m_queries.expressions().expression().sql;
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
        if (!columns.isEmpty() && values.size() > columns.size())
            m_cursor.fail(913, "too many values");
        if (!columns.isEmpty() && values.size() < columns.size())
            m_cursor.fail(947, "not enough values");
        return sql + QLatin1String(" VALUES (") + values.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    if (m_cursor.atWord("SELECT") || m_cursor.atWord("WITH") || m_cursor.atSymbol("("))
        return sql + QLatin1Char(' ') + m_queries.select();
    m_cursor.fail(926, "missing VALUES keyword");
}

QString DmlTranslator::update()
{
    m_cursor.next();
    const TableReference table = m_queries.targetTable();
    m_cursor.expectWord("SET", 971, "missing SET keyword");
    QStringList assignments;
    do {
        if (m_cursor.acceptSymbol("(")) {
            QStringList columns;
            do {
                columns << columnName();
            } while (m_cursor.acceptSymbol(","));
            m_cursor.expectRightParenthesis();
            m_cursor.expectSymbol("=", 927, "missing equal sign");
            m_cursor.expectLeftParenthesis();
            const QString query = m_queries.select();
            m_cursor.expectRightParenthesis();
            assignments << QLatin1Char('(') + columns.join(QLatin1String(", ")) + QLatin1String(") = (") + query +
                               QLatin1Char(')');
        } else {
            const QString column = columnName();
            m_cursor.expectSymbol("=", 927, "missing equal sign");
            assignments << column + QLatin1String(" = ") + m_queries.expressions().expression().sql;
        }
    } while (m_cursor.acceptSymbol(","));
    return QStringLiteral("UPDATE ") + table.sql + QLatin1String(" SET ") + assignments.join(QLatin1String(", ")) +
           where();
}

QString DmlTranslator::remove()
{
    m_cursor.next();
    m_cursor.acceptWord("FROM");
    const TableReference table = m_queries.targetTable();
    return QStringLiteral("DELETE FROM ") + table.sql + where();
}

QString DmlTranslator::where()
{
    if (!m_cursor.acceptWord("WHERE"))
        return QString();
    return QLatin1String(" WHERE ") + m_queries.expressions().condition().sql;
}

} // namespace embeddedoracle
