#pragma once

#include "sqltokenizer.h"

#include <QStringList>

#include <vector>

namespace embeddedoracle {

// Walks the tokens of one statement for the translators and collects the
// binds they meet, in the order of the text.
class TokenCursor
{
public:
    explicit TokenCursor(const QString &text);

    const Token &peek(int ahead = 0) const;
    const Token &next();
    int index() const { return m_index; }

    bool atEnd() const { return peek().type == TokenType::End; }
    bool atWord(const char *upperWord, int ahead = 0) const { return peek(ahead).isWord(upperWord); }
    bool atSymbol(const char *symbol, int ahead = 0) const { return peek(ahead).isSymbol(symbol); }
    bool acceptWord(const char *upperWord);
    bool acceptSymbol(const char *symbol);
    void expectWord(const char *upperWord, int code, const char *message);
    void expectSymbol(const char *symbol, int code, const char *message);
    void expectRightParenthesis() { expectSymbol(")", 907, "missing right parenthesis"); }
    void expectLeftParenthesis() { expectSymbol("(", 906, "missing left parenthesis"); }

    [[noreturn]] void fail(int code, const char *message) const;
    [[noreturn]] void failText(int code, const QString &message) const;
    [[noreturn]] void unimplemented() const { fail(3001, "unimplemented feature"); }

    // The statement text from the start of token `first` to the end of token `last`.
    QString sourceText(int first, int last) const;
    // 1-based line and column of a token, for PL/SQL messages.
    int lineOf(const Token &token) const;
    int columnOf(const Token &token) const;

    // Counts how deep the parse is nested (parentheses, subqueries, NOT and
    // sign chains, blocks) while it lives; beyond a fixed depth the statement is
    // refused, so no text can exhaust the stack.
    class Nesting
    {
    public:
        explicit Nesting(TokenCursor &cursor);
        ~Nesting() { --m_cursor.m_depth; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        TokenCursor &m_cursor;
    };

    void addBind(const QString &name) { m_binds.append(name); }
    const QStringList &binds() const { return m_binds; }

private:
    QString m_text;
    std::vector<Token> m_tokens;
    int m_index = 0;
    int m_depth = 0;
    QStringList m_binds;
};

} // namespace embeddedoracle
