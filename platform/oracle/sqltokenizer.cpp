/*
 * Turns Oracle SQL and PL/SQL text into a flat token list in a single forward pass. Tokenizer
 * keeps a position in the text: run alternates between skipping blanks and comments and calling
 * next. next picks a token kind from the first one or two characters and hands strings and numbers
 * to helpers that advance the same position. Each token records its start offset and the position
 * after it. Any malformed input stops the pass with an OracleError, so no partial list is
 * returned.
 */
#include "sqltokenizer.h"

#include "oracleerror.h"

namespace oracle {
namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isWordStart(QChar c) { return c.isLetter(); }
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// The closing delimiter of q'<open> ... <close>'.
QChar closingQuoteDelimiter(QChar open)
{
    switch (open.unicode()) {
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '(': return QLatin1Char(')');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

class Tokenizer
{
public:
    // Only a reference to the text is held, so the text must outlive the Tokenizer. tokenizeSql
    // satisfies this by using it within one expression.
    explicit Tokenizer(const QString &text) : m_text(text), m_size(static_cast<int>(text.size())) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        while (true) {
            skipBlanksAndComments();
            if (m_pos >= m_size)
                break;
            tokens.push_back(next());
        }
        // The End token sits at the text's length, so a cursor can always peek one token further
        // without going out of range.
        tokens.push_back({TokenType::End, QString(), m_size, m_size});
        return tokens;
    }

private:
    // Out of range, this returns a null QChar, which matches no test, so lookahead at the end of
    // the text needs no bounds checks.
    QChar at(int i) const { return i < m_size ? m_text[i] : QChar(); }

    void skipBlanksAndComments()
    {
        while (m_pos < m_size) {
            const QChar c = m_text[m_pos];
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == QLatin1Char('-') && at(m_pos + 1) == QLatin1Char('-')) {
                while (m_pos < m_size && m_text[m_pos] != QLatin1Char('\n'))
                    ++m_pos;
            } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
                const int close = static_cast<int>(m_text.indexOf(QLatin1String("*/"), m_pos + 2));
                if (close < 0)
                    throw OracleError(1742, QStringLiteral("comment not terminated properly"));
                m_pos = close + 2;
            } else {
                return;
            }
        }
    }

    Token make(TokenType type, const QString &text, int begin) const { return {type, text, begin, m_pos}; }

    Token next()
    {
        const int begin = m_pos;
        const QChar c = m_text[m_pos];

        // N'..' and q'..' are tested before words, or their leading letter would be read as a
        // one-letter Word. Only the N is skipped here, so string() starts at the quote while the
        // token's begin still covers the N.
        if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && at(m_pos + 1) == QLatin1Char('\'')) {
            ++m_pos;
            return string(begin);
        }
        // The m_pos + 2 test guarantees a delimiter character exists after q', which
        // alternativeQuoteString reads unchecked.
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && at(m_pos + 1) == QLatin1Char('\'') &&
            m_pos + 2 < m_size) {
            return alternativeQuoteString(begin);
        }
        if (isWordStart(c)) {
            while (m_pos < m_size && isWordChar(m_text[m_pos]))
                ++m_pos;
            return make(TokenType::Word, m_text.mid(begin, m_pos - begin).toUpper(), begin);
        }
        // This runs before the symbol checks. ".5" becomes a number, while ".." (a point not
        // followed by a digit) falls through to the symbols.
        if (isDigit(c) || (c == QLatin1Char('.') && isDigit(at(m_pos + 1))))
            return number(begin);
        if (c == QLatin1Char('\''))
            return string(begin);
        if (c == QLatin1Char('"')) {
            const int close = static_cast<int>(m_text.indexOf(QLatin1Char('"'), m_pos + 1));
            if (close < 0)
                throw OracleError(1740, QStringLiteral("missing double quote in identifier"));
            if (close == m_pos + 1)
                throw OracleError(1741, QStringLiteral("illegal zero-length identifier"));
            m_pos = close + 1;
            // The token text omits the quotes and keeps its case, and a quote inside a quoted name
            // is not supported: the first closing quote ends it.
            return make(TokenType::QuotedName, m_text.mid(begin + 1, close - begin - 1), begin);
        }
        // Digits count as word characters, so positional binds such as ":1" are accepted as well.
        // A lone ":" or ":=" is left to the symbol checks.
        if (c == QLatin1Char(':') && isWordChar(at(m_pos + 1))) {
            ++m_pos;
            while (m_pos < m_size && isWordChar(m_text[m_pos]))
                ++m_pos;
            return make(TokenType::Bind, m_text.mid(begin + 1, m_pos - begin - 1).toUpper(), begin);
        }
        // Two-character symbols are tried before single characters, so "<=" is one token rather
        // than "<" followed by "=".
        static const char *const twoCharSymbols[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "..", "**"};
        for (const char *symbol : twoCharSymbols) {
            if (c == QLatin1Char(symbol[0]) && at(m_pos + 1) == QLatin1Char(symbol[1])) {
                m_pos += 2;
                return make(TokenType::Symbol, QString::fromLatin1(symbol), begin);
            }
        }
        if (QStringLiteral("(),;.+-*/=<>@%:").contains(c)) {
            ++m_pos;
            return make(TokenType::Symbol, QString(c), begin);
        }
        throw OracleError(911, QStringLiteral("invalid character"));
    }

    Token number(int begin)
    {
        while (m_pos < m_size && isDigit(m_text[m_pos]))
            ++m_pos;
        // A point followed by another point is PL/SQL's range, not a decimal point.
        if (at(m_pos) == QLatin1Char('.') && at(m_pos + 1) != QLatin1Char('.')) {
            ++m_pos;
            while (m_pos < m_size && isDigit(m_text[m_pos]))
                ++m_pos;
        }
        const QChar e = at(m_pos);
        if (e == QLatin1Char('e') || e == QLatin1Char('E')) {
            int p = m_pos + 1;
            if (at(p) == QLatin1Char('+') || at(p) == QLatin1Char('-'))
                ++p;
            // The exponent is taken only when a digit follows e or its sign. Otherwise the number
            // ends before the "e", so "1e" gives Number "1" and then Word "E".
            if (isDigit(at(p))) {
                m_pos = p;
                while (m_pos < m_size && isDigit(m_text[m_pos]))
                    ++m_pos;
            }
        }
        return make(TokenType::Number, m_text.mid(begin, m_pos - begin), begin);
    }

    // 'text' with '' standing for one quote; m_pos is at the opening quote.
    Token string(int begin)
    {
        QString content;
        ++m_pos;
        while (true) {
            // Each pass copies up to the next quote. If another quote follows directly, one quote
            // is kept and scanning continues, so 'it''s' yields it's.
            const int close = static_cast<int>(m_text.indexOf(QLatin1Char('\''), m_pos));
            if (close < 0)
                throw OracleError(1756, QStringLiteral("quoted string not properly terminated"));
            content += QStringView(m_text).mid(m_pos, close - m_pos);
            m_pos = close + 1;
            if (at(m_pos) != QLatin1Char('\''))
                break;
            content += QLatin1Char('\'');
            ++m_pos;
        }
        return make(TokenType::String, content, begin);
    }

    // q'[text]': the text runs to the closing delimiter followed by a quote.
    Token alternativeQuoteString(int begin)
    {
        const QChar open = m_text[m_pos + 2];
        if (open.isSpace())
            throw OracleError(1756, QStringLiteral("quoted string not properly terminated"));
        // Bracket-like openers close with their partner and any other character closes with
        // itself. The text ends only at that closer followed by a quote.
        const QString terminator = QString(closingQuoteDelimiter(open)) + QLatin1Char('\'');
        const int close = static_cast<int>(m_text.indexOf(terminator, m_pos + 3));
        if (close < 0)
            throw OracleError(1756, QStringLiteral("quoted string not properly terminated"));
        // For example, in q'[a]b]', "]" followed by "b" is not the terminator, so the content is
        // "a]b" and the position moves past the final quote.
        const QString content = m_text.mid(m_pos + 3, close - m_pos - 3);
        m_pos = close + 2;
        return make(TokenType::String, content, begin);
    }

    const QString &m_text;
    const int m_size;
    int m_pos = 0;
};

} // namespace

std::vector<Token> tokenizeSql(const QString &text) { return Tokenizer(text).run(); }

} // namespace oracle
