#pragma once

#include "sqlitevalue.h"
#include "sqltokenizer.h"

#include <QHash>

#include <QStringList>

#include <vector>

namespace oracle {

// Walks the tokens of one statement for the translators and collects the
// binds they meet, in the order of the text.
class TokenCursor
{
public:
    explicit TokenCursor(const QString &text);

    const Token &peek(int ahead = 0) const;
    const Token &next();
    int index() const { return m_index; }
    // Goes back to a token read before, forgetting the binds met since (a
    // translator that reads ahead to learn something comes back this way).
    void rewind(int index, qsizetype bindCount)
    {
        m_index = index;
        m_binds.resize(bindCount);
    }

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

    // The Oracle types of the values bound for this run, by bind name in
    // the form BindValues keys it (":NAME"); a bind without one is of a type
    // known only when the statement runs.
    void setBindTypes(const QHash<QString, ColumnKind> &types) { m_bindTypes = types; }
    ColumnKind bindType(const QString &name) const { return m_bindTypes.value(name, ColumnKind::Expression); }
    // The type of a bind would change the translation unless it is `same`
    // (the type of what it is compared with; Expression: any type would).
    void noteBindTypeMatters(const QString &name, ColumnKind same)
    {
        const auto known = m_typedBinds.constFind(name);
        m_typedBinds.insert(name, known == m_typedBinds.constEnd() || *known == same ? same : ColumnKind::Expression);
    }
    const QHash<QString, ColumnKind> &typedBinds() const { return m_typedBinds; }

private:
    QString m_text;
    std::vector<Token> m_tokens;
    int m_index = 0;
    int m_depth = 0;
    QStringList m_binds;
    QHash<QString, ColumnKind> m_bindTypes;
    QHash<QString, ColumnKind> m_typedBinds;
};

} // namespace oracle
