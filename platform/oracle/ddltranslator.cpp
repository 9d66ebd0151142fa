/*
 * Translates Oracle data definition statements read from a shared TokenCursor into SQLite SQL.
 * Expressions, conditions and view queries are handed to the QueryTranslator. translate()
 * dispatches on the first keyword to create(), drop() or alterTable(), and each consumes its
 * tokens and returns SQL text. Sequences become a SELECT of a sequence SQL function, not DDL.
 * Errors are raised through the cursor with Oracle error numbers, and bind variables are rejected
 * by comparing the cursor's bind count before and after the statement.
 */
#include "ddltranslator.h"

#include "oraclefunctions.h"
#include "querytranslator.h"
#include "sqlnames.h"
#include "sqlquoting.h"
#include "tokencursor.h"

#include <optional>

namespace oracle {
namespace {

// The terminating semicolon is only looked at, never consumed, so the caller still sees it.
bool atStatementEnd(const TokenCursor &cursor) { return cursor.atEnd() || cursor.atSymbol(";"); }

} // namespace

DdlTranslator::DdlTranslator(TokenCursor &cursor, QueryTranslator &queries) : m_cursor(cursor), m_queries(queries) {}

// Only peeks at the current word; nothing is consumed, so translate() can still dispatch on the
// same word.
bool DdlTranslator::atStatement() const
{
    for (const char *word : {"CREATE", "DROP", "ALTER", "TRUNCATE", "COMMENT"}) {
        if (m_cursor.atWord(word))
            return true;
    }
    return false;
}

TranslatedStatement DdlTranslator::translate()
{
    // Bind count before anything is read; any bind met anywhere in the statement, even inside a
    // DEFAULT or CHECK expression, shows up as growth at the check below.
    const qsizetype binds = m_cursor.binds().size();
    m_queries.expressions().setClause(Clause::Other);
    TranslatedStatement result;
    result.kind = StatementKind::Ddl;
    if (m_cursor.acceptWord("CREATE")) {
        result.sql = create();
    } else if (m_cursor.acceptWord("DROP")) {
        result.sql = drop();
    } else if (m_cursor.acceptWord("TRUNCATE")) {
        m_cursor.expectWord("TABLE", 3290, "Invalid truncate command - missing CLUSTER or TABLE keyword");
        // TRUNCATE TABLE becomes an unconditional DELETE FROM the table; an optional DROP STORAGE
        // or REUSE STORAGE is read and has no effect.
        result.sql = QStringLiteral("DELETE FROM ") + readObjectName(m_cursor).sql();
        if (m_cursor.acceptWord("DROP") || m_cursor.acceptWord("REUSE"))
            m_cursor.expectWord("STORAGE", 905, "missing keyword");
    } else if (m_cursor.acceptWord("ALTER")) {
        if (m_cursor.acceptWord("SESSION")) {
            // Session settings (NLS formats and the like) have no meaning here.
            while (!atStatementEnd(m_cursor))
                m_cursor.next();
            // An Empty statement carries no SQL; the whole ALTER SESSION up to the end has been
            // skipped.
            result.kind = StatementKind::Empty;
        } else if (m_cursor.acceptWord("TABLE")) {
            result.sql = alterTable();
        } else {
            m_cursor.fail(940, "invalid ALTER command");
        }
    } else {
        // Any other first word lands here and is consumed as if it were COMMENT; of the words
        // atStatement() accepts, COMMENT is the only one left.
        m_cursor.next();
        m_cursor.expectWord("ON", 905, "missing keyword");
        // Comments on tables and columns are documentation only.
        while (!atStatementEnd(m_cursor))
            m_cursor.next();
        result.kind = StatementKind::Empty;
    }
    // Fails with ORA-01027 when the statement read any bind variable.
    if (m_cursor.binds().size() != binds)
        m_cursor.fail(1027, "bind variables not allowed for data definition operations");
    return result;
}

QString DdlTranslator::create()
{
    // OR must be followed by REPLACE VIEW; CREATE OR REPLACE of anything but a view fails with
    // ORA-00922.
    const bool replace = m_cursor.acceptWord("OR");
    if (replace) {
        m_cursor.expectWord("REPLACE", 922, "missing or invalid option");
        if (!m_cursor.acceptWord("VIEW"))
            m_cursor.fail(922, "missing or invalid option");
        return createView(true);
    }
    if (m_cursor.acceptWord("UNIQUE")) {
        m_cursor.expectWord("INDEX", 901, "invalid CREATE command");
        return createIndex(true);
    }
    if (m_cursor.acceptWord("INDEX"))
        return createIndex(false);
    if (m_cursor.acceptWord("TABLE"))
        return createTable();
    if (m_cursor.acceptWord("SEQUENCE"))
        return createSequence();
    if (m_cursor.acceptWord("VIEW"))
        return createView(false);
    // No known object type follows CREATE: ORA-00901.
    m_cursor.fail(901, "invalid CREATE command");
}

QString DdlTranslator::createTable()
{
    const ObjectName table = readObjectName(m_cursor);
    // Only AS is checked for here; any other word after the name fails at the expected left
    // parenthesis.
    if (m_cursor.atWord("AS"))
        m_cursor.unimplemented(); // CREATE TABLE ... AS SELECT would lose the declared types
    m_cursor.expectLeftParenthesis();
    QStringList elements;
    do {
        // An element beginning with one of these words is read as a table constraint; anything
        // else is read as a column definition.
        const bool isConstraint = m_cursor.atWord("CONSTRAINT") || m_cursor.atWord("PRIMARY") ||
                                  m_cursor.atWord("UNIQUE") || m_cursor.atWord("FOREIGN") || m_cursor.atWord("CHECK");
        elements << (isConstraint ? constraint() : columnDefinition());
    } while (m_cursor.acceptSymbol(","));
    m_cursor.expectRightParenthesis();
    // Anything after the closing parenthesis, such as a storage clause, fails with ORA-00922.
    if (!atStatementEnd(m_cursor))
        m_cursor.fail(922, "missing or invalid option");
    return QStringLiteral("CREATE TABLE ") + table.sql() + QLatin1String(" (") + elements.join(QLatin1String(", ")) +
           QLatin1Char(')');
}

QString DdlTranslator::columnDefinition()
{
    QString sql = sqliteName(readIdentifier(m_cursor, 904, "invalid identifier"));
    sql += QLatin1Char(' ') + columnType();
    // Column clauses are read in any order and may repeat; ENABLE is consumed with no output. The
    // first word that is none of these ends the definition without being consumed, so the caller
    // sees the ',' or ')' after it.
    while (true) {
        if (m_cursor.acceptWord("DEFAULT")) {
            sql += QLatin1String(" DEFAULT ") + defaultValue();
        } else if (m_cursor.acceptWord("CONSTRAINT")) {
            sql += QLatin1String(" CONSTRAINT ") + sqliteName(readIdentifier(m_cursor, 904, "invalid identifier"));
        } else if (m_cursor.acceptWord("NOT")) {
            m_cursor.expectWord("NULL", 908, "missing NULL keyword");
            sql += QLatin1String(" NOT NULL");
        } else if (m_cursor.acceptWord("NULL")) {
            sql += QLatin1String(" NULL");
        } else if (m_cursor.acceptWord("PRIMARY")) {
            m_cursor.expectWord("KEY", 905, "missing keyword");
            sql += QLatin1String(" PRIMARY KEY");
        } else if (m_cursor.acceptWord("UNIQUE")) {
            sql += QLatin1String(" UNIQUE");
        } else if (m_cursor.acceptWord("CHECK")) {
            m_cursor.expectLeftParenthesis();
            // The condition goes through the shared expression translator, and the parentheses
            // around it are consumed here and written back around its SQL.
            sql += QLatin1String(" CHECK (") + m_queries.expressions().condition().sql + QLatin1Char(')');
            m_cursor.expectRightParenthesis();
        } else if (m_cursor.acceptWord("REFERENCES")) {
            sql += QLatin1String(" REFERENCES ") + references();
        } else if (!m_cursor.acceptWord("ENABLE")) {
            return sql;
        }
    }
}

// Oracle types onto the declared types SQLite keeps (and the driver reads):
// NUMBER[(p[,s])] with numeric affinity, BINARY_DOUBLE and BINARY_FLOAT with
// real affinity, VARCHAR2(n), CHAR(n) (blank-padded)
// and CLOB with text affinity, DATE (ISO text), BLOB.
QString DdlTranslator::columnType()
{
    // The type word is consumed before its arguments; a non-word fails with ORA-00902.
    const Token type = m_cursor.next();
    if (type.type != TokenType::Word)
        m_cursor.fail(902, "invalid datatype");
    QStringList args;
    // Inside the parentheses, numbers and '*' are kept, while commas, BYTE and CHAR are skipped;
    // any other token fails with ORA-00907. VARCHAR2(20 CHAR) gives args ["20"].
    if (m_cursor.acceptSymbol("(")) {
        while (!m_cursor.acceptSymbol(")")) {
            const Token &token = m_cursor.peek();
            if (token.type == TokenType::Number || token.isSymbol("*")) {
                args << token.text;
            } else if (token.isSymbol("-") && m_cursor.peek(1).type == TokenType::Number) {
                m_cursor.next();
                args << QLatin1Char('-') + m_cursor.peek().text; // a negative scale: NUMBER(5,-2)
            } else if (!token.isSymbol(",") && !token.isWord("BYTE") && !token.isWord("CHAR")) {
                m_cursor.fail(907, "missing right parenthesis");
            }
            m_cursor.next();
        }
    }
    const QString &word = type.text;
    if (word == QLatin1String("NUMBER") || word == QLatin1String("DECIMAL") || word == QLatin1String("NUMERIC") ||
        word == QLatin1String("DEC")) {
        // With no arguments, or '*' as precision, the column is an unconstrained NUMBER and any
        // scale is dropped: NUMBER(*,2) gives NUMBER.
        if (args.isEmpty() || args.first() == QLatin1String("*"))
            return QStringLiteral("NUMBER");
        return QStringLiteral("NUMBER(") + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Oracle integers are NUMBER(38), so these become NUMBER(38) with their size kept.
    if (word == QLatin1String("INTEGER") || word == QLatin1String("INT") || word == QLatin1String("SMALLINT"))
        return QStringLiteral("NUMBER(38)");
    if (word == QLatin1String("DOUBLE"))
        m_cursor.expectWord("PRECISION", 902, "invalid datatype");
    // FLOAT, REAL and DOUBLE PRECISION all become an unconstrained NUMBER; a FLOAT(n) precision
    // read into args is dropped.
    if (QStringList{"FLOAT", "REAL", "DOUBLE"}.contains(word))
        return QStringLiteral("NUMBER");
    // Binary floating point keeps its type: a double in SQLite, worked on as one.
    if (word == QLatin1String("BINARY_FLOAT") || word == QLatin1String("BINARY_DOUBLE"))
        return word;
    if (QStringList{"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CHARACTER"}.contains(word)) {
        // CHAR, NCHAR and CHARACTER without a size default to length 1, while the variable-length
        // types need a size or fail with ORA-00906. CHAR gives CHAR(1); NVARCHAR2(10) gives
        // VARCHAR2(10).
        const bool fixed = word == QLatin1String("CHAR") || word == QLatin1String("NCHAR") ||
                           word == QLatin1String("CHARACTER");
        if (args.isEmpty() && !fixed)
            m_cursor.fail(906, "missing left parenthesis");
        return (fixed ? QStringLiteral("CHAR(") : QStringLiteral("VARCHAR2(")) + (args.isEmpty() ? QStringLiteral("1") : args.first())
               + QLatin1Char(')');
    }
    if (word == QLatin1String("DATE"))
        return QStringLiteral("DATE");
    // TIMESTAMP, with or without WITH [LOCAL] TIME ZONE, becomes DATE; a fractional-seconds
    // precision in parentheses is read and dropped.
    if (word == QLatin1String("TIMESTAMP")) {
        if (m_cursor.acceptWord("WITH")) {
            m_cursor.acceptWord("LOCAL");
            m_cursor.expectWord("TIME", 905, "missing keyword");
            m_cursor.expectWord("ZONE", 905, "missing keyword");
        }
        return QStringLiteral("DATE");
    }
    if (word == QLatin1String("CLOB") || word == QLatin1String("NCLOB"))
        return QStringLiteral("CLOB");
    // LONG RAW becomes BLOB and plain LONG becomes CLOB.
    if (word == QLatin1String("LONG"))
        return m_cursor.acceptWord("RAW") ? QStringLiteral("BLOB") : QStringLiteral("CLOB");
    if (word == QLatin1String("BLOB") || word == QLatin1String("RAW"))
        return QStringLiteral("BLOB");
    m_cursor.fail(902, "invalid datatype");
}

// An optional name comes first; the trailing space makes e.g. "CONSTRAINT pk PRIMARY KEY (a, b)".
QString DdlTranslator::constraint()
{
    QString sql;
    if (m_cursor.acceptWord("CONSTRAINT"))
        sql = QStringLiteral("CONSTRAINT ") + sqliteName(readIdentifier(m_cursor, 904, "invalid identifier")) +
              QLatin1Char(' ');
    if (m_cursor.acceptWord("PRIMARY")) {
        m_cursor.expectWord("KEY", 905, "missing keyword");
        sql += QLatin1String("PRIMARY KEY ") + readColumnList(m_cursor);
    } else if (m_cursor.acceptWord("UNIQUE")) {
        sql += QLatin1String("UNIQUE ") + readColumnList(m_cursor);
    } else if (m_cursor.acceptWord("FOREIGN")) {
        m_cursor.expectWord("KEY", 905, "missing keyword");
        sql += QLatin1String("FOREIGN KEY ") + readColumnList(m_cursor);
        m_cursor.expectWord("REFERENCES", 905, "missing keyword");
        sql += QLatin1String(" REFERENCES ") + references();
    } else if (m_cursor.acceptWord("CHECK")) {
        m_cursor.expectLeftParenthesis();
        sql += QLatin1String("CHECK (") + m_queries.expressions().condition().sql + QLatin1Char(')');
        m_cursor.expectRightParenthesis();
    } else {
        m_cursor.fail(905, "missing keyword");
    }
    // A trailing ENABLE is read and dropped.
    m_cursor.acceptWord("ENABLE");
    return sql;
}

// Reads the referenced table and its optional column list. Of the ON DELETE actions, only CASCADE
// and SET NULL are accepted; any other fails with ORA-00905.
QString DdlTranslator::references()
{
    QString sql = readObjectName(m_cursor).sql();
    if (m_cursor.atSymbol("("))
        sql += QLatin1Char(' ') + readColumnList(m_cursor);
    if (m_cursor.acceptWord("ON")) {
        m_cursor.expectWord("DELETE", 905, "missing keyword");
        if (m_cursor.acceptWord("CASCADE")) {
            sql += QLatin1String(" ON DELETE CASCADE");
        } else {
            m_cursor.expectWord("SET", 905, "missing keyword");
            m_cursor.expectWord("NULL", 905, "missing keyword");
            sql += QLatin1String(" ON DELETE SET NULL");
        }
    }
    return sql;
}

QString DdlTranslator::defaultValue()
{
    // The default is always wrapped in parentheses because SQLite accepts an expression, as
    // opposed to a plain literal, as a DEFAULT only in parentheses.
    return QLatin1Char('(') + m_queries.expressions().expression().sql + QLatin1Char(')');
}

QString DdlTranslator::createIndex(bool unique)
{
    const ObjectName index = readObjectName(m_cursor);
    m_cursor.expectWord("ON", 969, "missing ON keyword");
    const ObjectName table = readObjectName(m_cursor);
    m_cursor.expectLeftParenthesis();
    QStringList items;
    do {
        // An item that is a plain column reference keeps just the column name through
        // sqliteName(); any other expression keeps its translated SQL. ASC is consumed and left
        // out, since it is the default.
        const SqlExpr expr = m_queries.expressions().expression();
        QString item = expr.columnName.isEmpty() ? expr.sql : sqliteName(expr.columnName);
        if (m_cursor.acceptWord("DESC"))
            item += QLatin1String(" DESC");
        else
            m_cursor.acceptWord("ASC");
        items << item;
    } while (m_cursor.acceptSymbol(","));
    m_cursor.expectRightParenthesis();
    if (!atStatementEnd(m_cursor))
        m_cursor.fail(922, "missing or invalid option");
    return QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString()) + QLatin1String("INDEX ") +
           index.sql() + QLatin1String(" ON ") + table.sql() + QLatin1String(" (") + items.join(QLatin1String(", ")) +
           QLatin1Char(')');
}

double DdlTranslator::signedNumber()
{
    const bool negative = m_cursor.acceptSymbol("-");
    if (!negative)
        m_cursor.acceptSymbol("+");
    if (m_cursor.peek().type != TokenType::Number)
        m_cursor.fail(1722, "invalid number");
    const double value = m_cursor.next().text.toDouble();
    return negative ? -value : value;
}

// CREATE SEQUENCE name [START WITH n] [INCREMENT BY n]; the other options are
// read and have no effect.
QString DdlTranslator::createSequence()
{
    const ObjectName sequence = readObjectName(m_cursor);
    std::optional<double> start, minValue, maxValue;
    double increment = 1;
    // Options may come in any order and repeat, with the last one winning; CACHE's number is read
    // and discarded.
    while (!atStatementEnd(m_cursor)) {
        if (m_cursor.acceptWord("START")) {
            m_cursor.expectWord("WITH", 905, "missing keyword");
            start = signedNumber();
        } else if (m_cursor.acceptWord("INCREMENT")) {
            m_cursor.expectWord("BY", 905, "missing keyword");
            increment = signedNumber();
        } else if (m_cursor.acceptWord("MINVALUE")) {
            minValue = signedNumber();
        } else if (m_cursor.acceptWord("MAXVALUE")) {
            maxValue = signedNumber();
        } else if (m_cursor.acceptWord("CACHE")) {
            signedNumber();
        } else if (!m_cursor.acceptWord("NOMINVALUE") && !m_cursor.acceptWord("NOMAXVALUE") &&
                   !m_cursor.acceptWord("NOCACHE") && !m_cursor.acceptWord("CYCLE") &&
                   !m_cursor.acceptWord("NOCYCLE") && !m_cursor.acceptWord("ORDER") &&
                   !m_cursor.acceptWord("NOORDER")) {
            m_cursor.fail(922, "missing or invalid option");
        }
    }
    // START WITH wins when given. Otherwise an ascending sequence starts at MINVALUE or 1, and a
    // descending one at MAXVALUE or -1. For INCREMENT BY -5 MAXVALUE 100, the first value is 100.
    // MINVALUE and MAXVALUE matter only here.
    const double first = start ? *start : increment > 0 ? minValue.value_or(1) : maxValue.value_or(-1);
    // The first value and the increment are truncated to qint64, so START WITH 10 INCREMENT BY 2
    // passes 10 and 2 after the quoted sequence name.
    return QStringLiteral("SELECT %1(%2, %3, %4)")
        .arg(QLatin1String(SqlFunction::CreateSequence), core::sqlStringLiteral(sequence.name))
        .arg(static_cast<qint64>(first))
        .arg(static_cast<qint64>(increment));
}

QString DdlTranslator::createView(bool replace)
{
    const ObjectName view = readObjectName(m_cursor);
    QString columns;
    if (m_cursor.atSymbol("("))
        columns = QLatin1Char(' ') + readColumnList(m_cursor);
    m_cursor.expectWord("AS", 905, "missing keyword");
    // The view's query is translated by QueryTranslator::select(); WITH READ ONLY and WITH CHECK
    // OPTION are then read and dropped.
    const QString query = m_queries.select();
    if (m_cursor.acceptWord("WITH")) {
        if (m_cursor.acceptWord("READ"))
            m_cursor.expectWord("ONLY", 905, "missing keyword");
        else if (m_cursor.acceptWord("CHECK"))
            m_cursor.expectWord("OPTION", 905, "missing keyword");
        else
            m_cursor.fail(905, "missing keyword");
    }
    const QString create = QStringLiteral("CREATE VIEW ") + view.sql() + columns + QLatin1String(" AS ") + query;
    // OR REPLACE yields two statements in one string, DROP VIEW IF EXISTS and then CREATE VIEW,
    // separated by "; ".
    return replace ? QStringLiteral("DROP VIEW IF EXISTS ") + view.sql() + QLatin1String("; ") + create : create;
}

QString DdlTranslator::drop()
{
    if (m_cursor.acceptWord("TABLE")) {
        // The statement is built before CASCADE CONSTRAINTS and PURGE are read, so both have no
        // effect on it.
        const QString sql = QStringLiteral("DROP TABLE ") + readObjectName(m_cursor).sql();
        if (m_cursor.acceptWord("CASCADE"))
            m_cursor.expectWord("CONSTRAINTS", 905, "missing keyword");
        m_cursor.acceptWord("PURGE");
        return sql;
    }
    if (m_cursor.acceptWord("INDEX"))
        return QStringLiteral("DROP INDEX ") + readObjectName(m_cursor).sql();
    if (m_cursor.acceptWord("VIEW"))
        return QStringLiteral("DROP VIEW ") + readObjectName(m_cursor).sql();
    if (m_cursor.acceptWord("SEQUENCE")) {
        // Like creation, dropping a sequence is a call to a sequence SQL function that takes the
        // sequence's name as a string literal.
        return QStringLiteral("SELECT %1(%2)")
            .arg(QLatin1String(SqlFunction::DropSequence), core::sqlStringLiteral(readObjectName(m_cursor).name));
    }
    m_cursor.fail(950, "invalid DROP option");
}

// ALTER TABLE t ADD column | ADD (column, ...): one ADD COLUMN per column.
QString DdlTranslator::alterTable()
{
    const ObjectName table = readObjectName(m_cursor);
    // Only ADD is translated; MODIFY, DROP and RENAME are reported unimplemented before ADD is
    // even expected.
    if (m_cursor.atWord("MODIFY") || m_cursor.atWord("DROP") || m_cursor.atWord("RENAME"))
        m_cursor.unimplemented();
    m_cursor.expectWord("ADD", 1735, "invalid ALTER TABLE option");
    for (const char *word : {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"}) {
        if (m_cursor.atWord(word))
            m_cursor.unimplemented(); // SQLite adds no constraints to a table
    }
    QStringList columns;
    // A parenthesized list adds several columns; without parentheses exactly one column definition
    // is read.
    if (m_cursor.acceptSymbol("(")) {
        do {
            columns << columnDefinition();
        } while (m_cursor.acceptSymbol(","));
        m_cursor.expectRightParenthesis();
    } else {
        columns << columnDefinition();
    }
    QStringList statements;
    for (const QString &column : columns)
        statements << QStringLiteral("ALTER TABLE ") + table.sql() + QLatin1String(" ADD COLUMN ") + column;
    // Each column becomes its own ALTER TABLE ... ADD COLUMN statement joined by "; ", so ADD (a
    // NUMBER, b DATE) yields two statements.
    return statements.join(QLatin1String("; "));
}

} // namespace oracle
