#pragma once

#include "sqltranslator.h"

namespace oracle {

class DmlTranslator;
class ExpressionTranslator;
class TokenCursor;
struct Token;

// Reads the anonymous blocks the module sends: BEGIN ... END; holding calls of
// server procedures (with or without arguments), INSERT/UPDATE/DELETE, COMMIT,
// ROLLBACK, NULL and nested blocks that may end with
// EXCEPTION WHEN others THEN null;. Anything else is ORA-06550 with a PLS text.
class BlockTranslator
{
public:
    BlockTranslator(TokenCursor &cursor, ExpressionTranslator &expressions, DmlTranslator &dml);

    // The block at the cursor, up to and including its END;.
    std::vector<BlockItem> translate();
    // ORA-06550 naming the token at `token`: what PL/SQL reports for text it does not expect.
    [[noreturn]] void encountered(const Token &token) const;

private:
    std::vector<BlockItem> body(bool *swallowOthers);
    BlockItem statement();
    BlockItem sqlStatement();
    BlockItem call();
    void exceptionHandler();
    void expectWord(const char *word);
    void expectSymbol(const char *symbol);

    TokenCursor &m_cursor;
    ExpressionTranslator &m_expressions;
    DmlTranslator &m_dml;
};

} // namespace oracle
