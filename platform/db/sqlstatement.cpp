#include "sqlstatement.h"

namespace db {
namespace {

// The characters Qt SQL accepts in a placeholder name, so that the names found
// here are the ones the driver binds.
bool isNameChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

// Letters, digits and the characters Oracle allows in an unquoted name.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// The closing delimiter of Oracle's alternative quoting q'<open>...<close>'.
QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    case '(': return QLatin1Char(')');
    default: return open;
    }
}

// Follows the words and parentheses of the code to tell whether the text is
// one query: its first word, and for WITH the first statement word at the
// level of the WITH, once the named subqueries are behind.
class QueryShape
{
public:
    void openParenthesis()
    {
        afterEnd();
        if (m_first.isEmpty())
            ++m_base;
        ++m_depth;
    }
    void closeParenthesis()
    {
        code();
        --m_depth;
    }
    void semicolon()
    {
        code();
        m_ended = true;
    }
    void word(const QString &w)
    {
        afterEnd();
        if (m_first.isEmpty()) {
            m_first = w.toUpper();
            return;
        }
        if (m_first != QLatin1String("WITH") || !m_main.isEmpty() || m_depth != m_base)
            return;
        static const QStringList statements{QStringLiteral("SELECT"), QStringLiteral("INSERT"),
                                            QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                            QStringLiteral("MERGE")};
        const QString upper = w.toUpper();
        if (statements.contains(upper))
            m_main = upper;
    }
    // Any other piece of code: a literal, a parameter, an operator.
    void code()
    {
        afterEnd();
        if (m_first.isEmpty())
            m_first = QStringLiteral("?");   // code before any word: no query
    }
    void afterEnd()
    {
        if (m_ended)
            m_trailing = true;
    }
    bool isQuery() const
    {
        if (m_trailing)
            return false;
        return m_first == QLatin1String("SELECT")
               || (m_first == QLatin1String("WITH") && m_main == QLatin1String("SELECT"));
    }

private:
    QString m_first;
    QString m_main;
    int m_base = 0;    // parentheses opened before the first word
    int m_depth = 0;
    bool m_ended = false;
    bool m_trailing = false;
};

} // namespace

StatementScan scanStatement(const QString &text)
{
    StatementScan scan;
    QueryShape shape;
    const int n = text.size();
    int i = 0;
    auto at = [&](int k) { return k < n ? text.at(k) : QChar(); };
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote inside a literal closes and reopens it, which
            // this loop handles as two adjacent literals.
            const int end = text.indexOf(c, i + 1);
            i = end < 0 ? n : end + 1;
            scan.hasCode = true;
            shape.code();
        } else if (c == QLatin1Char(':')) {
            scan.hasCode = true;
            shape.code();
            if (at(i + 1) == QLatin1Char(':')) {
                i += 2;
            } else {
                int end = i + 1;
                while (end < n && isNameChar(text.at(end)))
                    ++end;
                if (end > i + 1)
                    scan.parameters << text.mid(i + 1, end - i - 1);
                i = end > i + 1 ? end : i + 1;
            }
        } else if (isWordChar(c)) {
            int end = i + 1;
            while (end < n && isWordChar(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            scan.hasCode = true;
            const bool alternativeQuote = at(end) == QLatin1Char('\'') && end + 1 < n
                                          && (word.compare(QLatin1String("q"), Qt::CaseInsensitive) == 0
                                              || word.compare(QLatin1String("nq"), Qt::CaseInsensitive) == 0);
            if (alternativeQuote) {
                // q'<d>...<d>': quotes inside are part of the text.
                const QString closing = QString(closingOf(text.at(end + 1))) + QLatin1Char('\'');
                const int close = text.indexOf(closing, end + 2);
                i = close < 0 ? n : close + 2;
                shape.code();
            } else {
                shape.word(word);
                i = end;
            }
        } else {
            if (c == QLatin1Char('('))
                shape.openParenthesis();
            else if (c == QLatin1Char(')'))
                shape.closeParenthesis();
            else if (c == QLatin1Char(';'))
                shape.semicolon();
            else if (!c.isSpace())
                shape.code();
            if (!c.isSpace())
                scan.hasCode = true;
            ++i;
        }
    }
    scan.isQuery = shape.isQuery();
    return scan;
}

} // namespace db
