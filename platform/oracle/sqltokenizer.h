#pragma once

#include <QString>

#include <vector>

namespace oracle {

enum class TokenType {
    Word,       // unquoted identifier or keyword, folded to upper case
    QuotedName, // "quoted identifier", kept as written (without the quotes)
    String,     // 'literal' (also N'..' and q'[..]'), content with '' undoubled
    Number,     // 12, 12.5, .5, 1e3 as written
    Bind,       // :name or :1, name folded to upper case
    Symbol,     // operators and punctuation: || <= >= <> != ^= := => ( ) , ; . + - * / = < > @ %
    End
};

struct Token
{
    TokenType type = TokenType::End;
    QString text;
    int begin = 0; // offsets in the statement text
    int end = 0;

    bool isWord(const char *upperWord) const { return type == TokenType::Word && text == QLatin1String(upperWord); }
    bool isSymbol(const char *symbol) const { return type == TokenType::Symbol && text == QLatin1String(symbol); }
};

// Splits Oracle SQL and PL/SQL text into tokens. Comments ("--" to the end of
// the line, "/* */") and blanks are dropped; binds and quotes inside comments
// or literals are not seen. The list always ends with an End token.
// Throws OracleError: ORA-01756 (unterminated string), ORA-01740 (unterminated
// quoted name), ORA-01741 (empty quoted name), ORA-01742 (unterminated
// comment), ORA-00911 (a character that is not part of the language).
std::vector<Token> tokenizeSql(const QString &text);

} // namespace oracle
