/*
 * Colours SQL in a QScintilla editor by scanning bytes. styleText moves back to the start of the
 * line holding `start`, copies the editor bytes up to `end` and walks them. Each token becomes one
 * styling run. The only state carried across calls is whether a brace comment is open; it is
 * recovered from the style and character just before that line. Keywords match case-insensitively
 * against a fixed set.
 */
#include "sqllexer.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QSet>

namespace widgets {

namespace {

const QSet<QByteArray> &sqlKeywords()
{
    // The set is built once, by the lambda, on the first call.
    static const QSet<QByteArray> words = [] {
        QSet<QByteArray> set;
        for (const char *word :
             {"ALL", "ALTER", "AND", "ANY", "AS", "ASC", "BEGIN", "BETWEEN", "BY", "CASE", "COMMIT", "CONNECT",
              "CREATE", "CROSS", "DECLARE", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "END",
              "ESCAPE", "EXCEPTION", "EXISTS", "FIRST", "FOR", "FROM", "FULL", "GROUP", "HAVING", "IN", "INDEX",
              "INNER", "INSERT", "INTERSECT", "INTO", "IS", "JOIN", "LAST", "LEFT", "LIKE", "MINUS", "NOT", "NULL",
              "NULLS", "OF", "ON", "OR", "ORDER", "OUTER", "PRIOR", "RIGHT", "ROLLBACK", "ROWNUM", "SELECT",
              "SEQUENCE", "SET", "SOME", "START", "SYSDATE", "TABLE", "THEN", "UNION", "UPDATE", "USER", "VALUES",
              "VIEW", "WHEN", "WHERE", "WITH"})
            set.insert(word);
        return set;
    }();
    return words;
}

// Letters, digits, '_', '$', '#' and every byte of a UTF-8 sequence.
bool isWordByte(char c)
{
    // Cast to unsigned so bytes of 0x80 and above compare as large values even where char is
    // signed.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_'
           || c == '$' || c == '#';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSymbol(char c)
{
    switch (c) {
    case '(': case ')': case ',': case ';': case '.': case ':': case '=': case '<': case '>': case '+':
    case '-': case '*': case '/': case '|': case '!': case '%': case '&': case '^': case '[': case ']':
    case '@': case '?': case '~':
        return true;
    default:
        return false;
    }
}

} // namespace

SqlLexer::SqlLexer(QObject *parent) : QsciLexerCustom(parent) {}

const char *SqlLexer::language() const { return "SQL"; }

QString SqlLexer::description(int style) const
{
    switch (style) {
    case Default: return QStringLiteral("Default");
    case Comment: return QStringLiteral("Comment");
    case Keyword: return QStringLiteral("Keyword");
    case Number: return QStringLiteral("Number");
    case Text: return QStringLiteral("Text");
    case Symbol: return QStringLiteral("Symbol");
    default: return QString();
    }
}

void SqlLexer::styleText(int start, int end)
{
    QsciScintilla *e = editor();
    if (!e || end <= start)
        return;
    const long line = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, start);
    // Restarting at the line start restyles a token cut by `start` whole. It relies on earlier
    // lines already carrying their styles.
    start = int(e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
    // The line break ending a line comment is styled Default, so a Comment
    // before the line start can only be an open block comment.
    bool inBlock = start > 0 && e->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, start - 1) == Comment
                   && e->SendScintilla(QsciScintilla::SCI_GETCHARAT, start - 1) != '}';

    // SCI_GETTEXTRANGE writes a terminating NUL, hence the extra byte, which is then cut. For
    // example, start 10 and end 25 give a 16-byte buffer holding 15 bytes.
    QByteArray text(end - start + 1, '\0');
    e->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, text.data());
    text.truncate(end - start);

    // The setStyling runs below must cover the text consecutively from here, with no gaps.
    startStyling(start);
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const int from = i;
        Style style = Default;
        const char c = text[i];
        if (inBlock) {
            while (i < n && text[i] != '}')
                ++i;
            // Without a closing brace the rest of the range is Comment and inBlock stays true. The
            // next line then finds Comment on a byte other than '}' just before it.
            if (i < n) {
                ++i;
                inBlock = false;
            }
            style = Comment;
        } else if (c == '{') {
            // i is not advanced, so the next turn takes the block branch at the '{' itself; that
            // branch always moves past it.
            inBlock = true;   // the next turn styles the brace with its comment
            continue;
        } else if (c == '-' && i + 1 < n && text[i + 1] == '-') {
            // The line break is left out of the comment so that it is styled Default, which the
            // open-block check above depends on.
            while (i < n && text[i] != '\n' && text[i] != '\r')
                ++i;
            style = Comment;
        } else if (c == '\'' || c == '"') {
            ++i;
            // The text runs to the next matching quote, or to the end of the range when unclosed,
            // newlines included.
            while (i < n && text[i] != c)
                ++i;
            if (i < n)
                ++i;
            style = Text;
        } else if (isDigit(c)) {
            while (i < n && (isDigit(text[i]) || text[i] == '.'))
                ++i;
            // A number glued to a word is no number: "12.5" is Number, but "1e5" or "12abc" is
            // taken whole as Default. A number at the very end of the range counts as Number.
            style = isWordByte(i < n ? text[i] : ' ') ? Default : Number;
            while (i < n && isWordByte(text[i]))
                ++i;
        } else if (isWordByte(c)) {
            while (i < n && isWordByte(text[i]))
                ++i;
            // Bytes are upper-cased for the lookup, so "select" matches SELECT; words with UTF-8
            // bytes never match.
            style = sqlKeywords().contains(text.mid(from, i - from).toUpper()) ? Keyword : Default;
        } else if (isSymbol(c)) {
            ++i;
            style = Symbol;
        } else {
            // Whitespace and any other byte become a one-byte Default run.
            ++i;
        }
        // The length is in bytes, as Scintilla positions are.
        setStyling(i - from, style);
    }
}

} // namespace widgets
