/*
 * Turns the tokens of an anonymous block into a list of BlockItems. translate reads BEGIN and
 * calls body, which collects statements until END or EXCEPTION. statement sorts each one into a
 * Null, Commit/Rollback, nested block, SQL statement (read by the DML translator) or procedure
 * call. Any token the grammar does not allow goes to encountered, which throws ORA-06550 with a
 * PLS-00103 text and the token's line and column. Errors raised while a statement or call is read
 * get the same code, with the statement's position and a "PL/SQL:" prefix.
 */
#include "blocktranslator.h"

#include "dmltranslator.h"
#include "expressiontranslator.h"
#include "oracleerror.h"
#include "tokencursor.h"

namespace oracle {

BlockTranslator::BlockTranslator(TokenCursor &cursor, ExpressionTranslator &expressions, DmlTranslator &dml)
    : m_cursor(cursor), m_expressions(expressions), m_dml(dml)
{
}

std::vector<BlockItem> BlockTranslator::translate()
{
    expectWord("BEGIN");
    bool swallowOthers = false;
    // An outermost block with an exception handler becomes one Nested item holding all its
    // statements, so the outer block is run the same way as an inner one that swallows errors.
    std::vector<BlockItem> items = body(&swallowOthers);
    if (!swallowOthers)
        return items;
    BlockItem nested;
    nested.kind = BlockItem::Nested;
    nested.nested = std::move(items);
    nested.swallowOthers = true;
    return {nested};
}

// Statements up to END; (after BEGIN), with an optional exception handler.
std::vector<BlockItem> BlockTranslator::body(bool *swallowOthers)
{
    // The Nesting object lives until body returns, so it covers every statement read here and the
    // closing END;.
    const TokenCursor::Nesting nesting(m_cursor);
    std::vector<BlockItem> items;
    while (!m_cursor.atWord("END") && !m_cursor.atWord("EXCEPTION"))
        items.push_back(statement());
    // A block with no statements, such as "BEGIN END;", is reported as the END or EXCEPTION found
    // where a statement must be.
    if (items.empty())
        encountered(m_cursor.peek());
    *swallowOthers = m_cursor.acceptWord("EXCEPTION");
    if (*swallowOthers)
        exceptionHandler();
    expectWord("END");
    // A word after END other than a second END is skipped as the block's label: "END my_block;" is
    // accepted. "END END" leaves END for expectSymbol, which reports it.
    if (m_cursor.peek().type == TokenType::Word && !m_cursor.atWord("END"))
        m_cursor.next(); // the block's label
    expectSymbol(";");
    return items;
}

// The one handler the module writes: WHEN others THEN null;
void BlockTranslator::exceptionHandler()
{
    expectWord("WHEN");
    expectWord("OTHERS");
    expectWord("THEN");
    // The handler accepts one or more "NULL;" statements, so "THEN null; null;" is read and
    // anything else is reported.
    do {
        expectWord("NULL");
        expectSymbol(";");
    } while (m_cursor.atWord("NULL"));
}

BlockItem BlockTranslator::statement()
{
    BlockItem item;
    if (m_cursor.acceptWord("NULL")) {
        item.kind = BlockItem::Null;
    } else if (m_cursor.atWord("COMMIT") || m_cursor.atWord("ROLLBACK")) {
        item.kind = m_cursor.next().text == QLatin1String("COMMIT") ? BlockItem::Commit : BlockItem::Rollback;
        // The optional WORK of "COMMIT WORK" or "ROLLBACK WORK" is consumed if present.
        m_cursor.acceptWord("WORK");
    } else if (m_cursor.acceptWord("BEGIN")) {
        item.kind = BlockItem::Nested;
        // body has already read END and its ";", so this branch returns before the expectSymbol
        // below.
        item.nested = body(&item.swallowOthers);
        return item;
    } else if (m_dml.atStatement() ||
               ((m_cursor.peek().type == TokenType::Word || m_cursor.peek().type == TokenType::QuotedName) &&
                !m_cursor.atWord("SELECT") && !m_cursor.atWord("DECLARE") && !m_cursor.atWord("IF"))) {
        // A failure inside the statement is reported as PL/SQL reports it.
        const Token first = m_cursor.peek();
        // A 6550 error already has a position and PL/SQL text, so it is rethrown unchanged. Any
        // other error is wrapped once, at the statement's first token.
        try {
            item = m_dml.atStatement() ? sqlStatement() : call();
        } catch (const OracleError &e) {
            if (e.code() == 6550)
                throw;
            throw OracleError(6550, QStringLiteral("line %1, column %2:\nPL/SQL: %3")
                                        .arg(m_cursor.lineOf(first))
                                        .arg(m_cursor.columnOf(first))
                                        .arg(e.message()));
        }
    } else {
        encountered(m_cursor.peek());
    }
    expectSymbol(";");
    return item;
}

BlockItem BlockTranslator::sqlStatement()
{
    BlockItem item;
    item.kind = BlockItem::Sql;
    item.sql = m_dml.translate();
    return item;
}

// A procedure: an identifier chain, optionally followed by its arguments.
BlockItem BlockTranslator::call()
{
    BlockItem item;
    item.kind = BlockItem::Call;
    // The first token was checked by statement to be a word or quoted name; each later part after
    // a "." must be one as well.
    QStringList parts{m_cursor.next().text};
    while (m_cursor.acceptSymbol(".")) {
        const Token &part = m_cursor.peek();
        if (part.type != TokenType::Word && part.type != TokenType::QuotedName)
            encountered(part);
        parts << m_cursor.next().text;
    }
    // The joined name is upper-cased: "pkg.proc" becomes "PKG.PROC".
    item.routine = parts.join(QLatin1Char('.')).toUpper();
    // An empty "()" gives a call with no arguments, the same as one without parentheses.
    if (m_cursor.acceptSymbol("(") && !m_cursor.acceptSymbol(")")) {
        m_expressions.setClause(Clause::Other);
        do {
            // The cursor's bind list grows as the argument is read; the slice from firstBind holds
            // the binds of this argument alone.
            const qsizetype firstBind = m_cursor.binds().size();
            // A "=>" after the first token of an argument is named notation, which is refused
            // here.
            if (m_cursor.peek(1).isSymbol("=>"))
                encountered(m_cursor.peek(1)); // named notation
            item.argExpressions << m_expressions.expression().sql;
            item.argBindNames << m_cursor.binds().mid(firstBind);
        } while (m_cursor.acceptSymbol(","));
        expectSymbol(")");
    }
    // ":=" after the name is an assignment, which is refused.
    if (m_cursor.atSymbol(":="))
        encountered(m_cursor.peek()); // an assignment, not a call
    return item;
}

void BlockTranslator::expectWord(const char *word)
{
    if (!m_cursor.acceptWord(word))
        encountered(m_cursor.peek());
}

void BlockTranslator::expectSymbol(const char *symbol)
{
    if (!m_cursor.acceptSymbol(symbol))
        encountered(m_cursor.peek());
}

void BlockTranslator::encountered(const Token &token) const
{
    // The symbol is written as PL/SQL would show it: "end-of-file" at the end, a string in single
    // quotes and a bind with its colon.
    QString symbol;
    switch (token.type) {
    case TokenType::End:
        symbol = QStringLiteral("end-of-file");
        break;
    case TokenType::String:
        symbol = QLatin1Char('\'') + token.text + QLatin1Char('\'');
        break;
    case TokenType::Bind:
        symbol = QLatin1Char(':') + token.text;
        break;
    default:
        symbol = token.text;
        break;
    }
    throw OracleError(6550, QStringLiteral("line %1, column %2:\nPLS-00103: Encountered the symbol \"%3\"")
                                .arg(m_cursor.lineOf(token))
                                .arg(m_cursor.columnOf(token))
                                .arg(symbol));
}

} // namespace oracle
