/*
 * Reads the tokens that the tokenizer makes from one statement's text. It looks ahead with peek
 * and consumes with next or with the accept and expect pairs; the expect pair throws OracleError
 * with the caller's code when the token is missing. The kept text lets a run of tokens be cut back
 * out and a token's line and column be found.
 */
#include "tokencursor.h"

#include "oracleerror.h"

namespace oracle {

namespace {
constexpr int MaxNesting = 200;
}

TokenCursor::TokenCursor(const QString &text) : m_text(text), m_tokens(tokenizeSql(text)) {}

TokenCursor::Nesting::Nesting(TokenCursor &cursor) : m_cursor(cursor)
{
    // The depth is taken back before throwing, because a constructor that throws never runs its
    // destructor.
    if (++m_cursor.m_depth > MaxNesting) {
        --m_cursor.m_depth;
        m_cursor.unimplemented();
    }
}

const Token &TokenCursor::peek(int ahead) const
{
    const size_t i = static_cast<size_t>(m_index + ahead);
    // The index is converted to size_t, so a negative one wraps to a huge value and, like any
    // index past the end, yields the last token.
    return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
}

const Token &TokenCursor::next()
{
    const Token &token = peek();
    if (token.type != TokenType::End)
        ++m_index;
    return token;
}

bool TokenCursor::acceptWord(const char *upperWord)
{
    if (!atWord(upperWord))
        return false;
    next();
    return true;
}

bool TokenCursor::acceptSymbol(const char *symbol)
{
    if (!atSymbol(symbol))
        return false;
    next();
    return true;
}

void TokenCursor::expectWord(const char *upperWord, int code, const char *message)
{
    if (!acceptWord(upperWord))
        fail(code, message);
}

void TokenCursor::expectSymbol(const char *symbol, int code, const char *message)
{
    if (!acceptSymbol(symbol))
        fail(code, message);
}

void TokenCursor::fail(int code, const char *message) const { throw OracleError(code, QString::fromLatin1(message)); }

void TokenCursor::failText(int code, const QString &message) const { throw OracleError(code, message); }

QString TokenCursor::sourceText(int first, int last) const
{
    const Token &begin = m_tokens[static_cast<size_t>(first)];
    const Token &end = m_tokens[static_cast<size_t>(last)];
    return m_text.mid(begin.begin, end.end - begin.begin);
}

int TokenCursor::lineOf(const Token &token) const
{
    return static_cast<int>(QStringView(m_text).left(token.begin).count(QLatin1Char('\n'))) + 1;
}

int TokenCursor::columnOf(const Token &token) const
{
    // In Qt a search from -1 would start at the end of the text, hence the guard. In "ab\ncd\nef"
    // a token at offset 6 finds the newline at 5, so its column is 1.
    const int lineStart =
        token.begin == 0 ? 0 : static_cast<int>(m_text.lastIndexOf(QLatin1Char('\n'), token.begin - 1)) + 1;
    return token.begin - lineStart + 1;
}

} // namespace oracle
