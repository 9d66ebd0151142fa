/*
 * Maps Oracle names and select-list expressions to the form SQLite expects. readObjectName and
 * readColumnList take identifiers from a TokenCursor through readIdentifier. readIdentifier
 * refuses Oracle's reserved words, and readColumnList passes each column through sqliteName, which
 * quotes only what SQLite cannot take bare. oracleExpressionName works on raw text rather than
 * tokens, to rebuild the column heading Oracle gives an expression that has no alias.
 */
#include "sqlnames.h"

#include "sqlquoting.h"

#include "tokencursor.h"

#include <QSet>

#include <sqlite3.h>

namespace oracle {
namespace {

// A name is plain only when every character is ASCII, it starts with a letter or underscore, and
// the rest are letters, digits or underscores: "T1" and "_X" pass, while "1A", "A.B" and "É" do
// not.
bool isPlainIdentifier(const QString &name)
{
    // The first character is tested apart because the loop below also admits digits, which may not
    // lead.
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == QLatin1Char('_')) || name[0].unicode() > 127)
        return false;
    for (const QChar c : name) {
        const bool ascii = c.unicode() < 128;
        if (!ascii || !(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

} // namespace

QString sqliteName(const QString &name)
{
    // Non-plain names never reach the keyword check. A dotted "SCHEMA.TABLE" therefore always ends
    // up quoted, which keeps the dot inside one SQLite name.
    if (isPlainIdentifier(name)) {
        // The name is pure ASCII here, so the Latin-1 bytes match it exactly and their length is
        // the character count.
        const QByteArray latin = name.toLatin1();
        // sqlite3_keyword_check returns nonzero for SQLite keywords, so "ORDER" is quoted while
        // "EMPRESA" stays bare.
        if (!sqlite3_keyword_check(latin.constData(), static_cast<int>(latin.size())))
            return name;
    }
    return core::sqlQuotedName(name);
}

bool isReservedWord(const QString &upperWord)
{
    // Built once on first use. The lookup is case-sensitive, so callers must pass the word already
    // in upper case, as Word tokens are.
    static const QSet<QString> words = {
        QStringLiteral("ACCESS"),    QStringLiteral("ADD"),       QStringLiteral("ALL"),
        QStringLiteral("ALTER"),     QStringLiteral("AND"),       QStringLiteral("ANY"),
        QStringLiteral("AS"),        QStringLiteral("ASC"),       QStringLiteral("AUDIT"),
        QStringLiteral("BETWEEN"),   QStringLiteral("BY"),        QStringLiteral("CHAR"),
        QStringLiteral("CHECK"),     QStringLiteral("CLUSTER"),   QStringLiteral("COLUMN"),
        QStringLiteral("COMMENT"),   QStringLiteral("COMPRESS"),  QStringLiteral("CONNECT"),
        QStringLiteral("CREATE"),    QStringLiteral("CURRENT"),   QStringLiteral("DATE"),
        QStringLiteral("DECIMAL"),   QStringLiteral("DEFAULT"),   QStringLiteral("DELETE"),
        QStringLiteral("DESC"),      QStringLiteral("DISTINCT"),  QStringLiteral("DROP"),
        QStringLiteral("ELSE"),      QStringLiteral("EXCLUSIVE"), QStringLiteral("EXISTS"),
        QStringLiteral("FILE"),      QStringLiteral("FLOAT"),     QStringLiteral("FOR"),
        QStringLiteral("FROM"),      QStringLiteral("GRANT"),     QStringLiteral("GROUP"),
        QStringLiteral("HAVING"),    QStringLiteral("IDENTIFIED"), QStringLiteral("IMMEDIATE"),
        QStringLiteral("IN"),        QStringLiteral("INCREMENT"), QStringLiteral("INDEX"),
        QStringLiteral("INITIAL"),   QStringLiteral("INSERT"),    QStringLiteral("INTEGER"),
        QStringLiteral("INTERSECT"), QStringLiteral("INTO"),      QStringLiteral("IS"),
        QStringLiteral("LEVEL"),     QStringLiteral("LIKE"),      QStringLiteral("LOCK"),
        QStringLiteral("LONG"),      QStringLiteral("MAXEXTENTS"), QStringLiteral("MINUS"),
        QStringLiteral("MLSLABEL"),  QStringLiteral("MODE"),      QStringLiteral("MODIFY"),
        QStringLiteral("NOAUDIT"),   QStringLiteral("NOCOMPRESS"), QStringLiteral("NOT"),
        QStringLiteral("NOWAIT"),    QStringLiteral("NULL"),      QStringLiteral("NUMBER"),
        QStringLiteral("OF"),        QStringLiteral("OFFLINE"),   QStringLiteral("ON"),
        QStringLiteral("ONLINE"),    QStringLiteral("OPTION"),    QStringLiteral("OR"),
        QStringLiteral("ORDER"),     QStringLiteral("PCTFREE"),   QStringLiteral("PRIOR"),
        QStringLiteral("PUBLIC"),    QStringLiteral("RAW"),       QStringLiteral("RENAME"),
        QStringLiteral("RESOURCE"),  QStringLiteral("REVOKE"),    QStringLiteral("ROW"),
        QStringLiteral("ROWID"),     QStringLiteral("ROWNUM"),    QStringLiteral("ROWS"),
        QStringLiteral("SELECT"),    QStringLiteral("SESSION"),   QStringLiteral("SET"),
        QStringLiteral("SHARE"),     QStringLiteral("SIZE"),      QStringLiteral("SMALLINT"),
        QStringLiteral("START"),     QStringLiteral("SUCCESSFUL"), QStringLiteral("SYNONYM"),
        QStringLiteral("SYSDATE"),   QStringLiteral("TABLE"),     QStringLiteral("THEN"),
        QStringLiteral("TO"),        QStringLiteral("TRIGGER"),   QStringLiteral("UID"),
        QStringLiteral("UNION"),     QStringLiteral("UNIQUE"),    QStringLiteral("UPDATE"),
        QStringLiteral("USER"),      QStringLiteral("VALIDATE"),  QStringLiteral("VALUES"),
        QStringLiteral("VARCHAR"),   QStringLiteral("VARCHAR2"),  QStringLiteral("VIEW"),
        QStringLiteral("WHENEVER"),  QStringLiteral("WHERE"),     QStringLiteral("WITH"),
    };
    return words.contains(upperWord);
}

QString readIdentifier(TokenCursor &cursor, int code, const char *message)
{
    const Token &token = cursor.peek();
    // Quoted names are accepted even when they spell a reserved word, because only unquoted Word
    // tokens are checked against the list.
    if (token.type == TokenType::QuotedName || (token.type == TokenType::Word && !isReservedWord(token.text)))
        return cursor.next().text;
    // The caller's code and message are used for a missing name, a reserved word, or any other
    // token type.
    cursor.fail(code, message);
}

QString readColumnList(TokenCursor &cursor)
{
    // At least one column is required: the do-while reads an identifier before it looks for a
    // comma, so "()" fails with 904.
    cursor.expectLeftParenthesis();
    QStringList columns;
    do {
        columns << sqliteName(readIdentifier(cursor, 904, "invalid identifier"));
    } while (cursor.acceptSymbol(","));
    cursor.expectRightParenthesis();
    // The columns are joined with ", ". For example, "(a,b)" becomes "(A, B)", since Word tokens
    // arrive upper-cased and are plain for SQLite.
    return QLatin1Char('(') + columns.join(QLatin1String(", ")) + QLatin1Char(')');
}

ObjectName readObjectName(TokenCursor &cursor)
{
    const QString first = readIdentifier(cursor, 903, "invalid table name");
    // When no dot follows, the name is unqualified, and it serves as both the full name and the
    // implicit alias.
    if (!cursor.atSymbol("."))
        return {first, first, false};
    cursor.next();
    const QString second = readIdentifier(cursor, 903, "invalid table name");
    // A database link ("name@link") after a qualified name is not handled.
    if (cursor.atSymbol("@"))
        cursor.unimplemented(); // database links
    // SYS.DUAL and PUBLIC.DUAL collapse to an unqualified DUAL. The comparison is exact, so a
    // quoted "dual" in lower case does not match.
    if (second == QLatin1String("DUAL") && (first == QLatin1String("SYS") || first == QLatin1String("PUBLIC")))
        return {second, second, false};
    // For example, KORVA_FIS.EMPRESA gives name "KORVA_FIS.EMPRESA", lastPart "EMPRESA" and
    // qualified true.
    return {first + QLatin1Char('.') + second, second, true};
}

QString oracleExpressionName(const QString &text)
{
    QString name;
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // For a single quote, a doubled quote is skipped. In 'a''b', the first candidate close
            // is followed by another quote, so the search resumes two characters on and finds the
            // real end.
            int close = static_cast<int>(text.indexOf(c, i + 1));
            // '' inside a literal stays part of it
            while (c == QLatin1Char('\'') && close >= 0 && close + 1 < n && text[close + 1] == c)
                close = static_cast<int>(text.indexOf(c, close + 2));
            // An unterminated literal or name takes the rest of the text.
            if (close < 0)
                close = n - 1;
            const QString quoted = text.mid(i, close - i + 1);
            // Single-quoted literals are upper-cased along with the rest, while double-quoted
            // names are kept exactly as written, quotes included.
            name += c == QLatin1Char('\'') ? quoted.toUpper() : quoted;
            i = close + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            // A "--" comment runs up to the newline, and the newline itself is then dropped as a
            // blank.
            while (i < n && text[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const int close = static_cast<int>(text.indexOf(QLatin1String("*/"), i + 2));
            i = close < 0 ? n : close + 2;
        } else {
            if (!c.isSpace())
                name += c.toUpper();
            ++i;
        }
    }
    return name;
}

} // namespace oracle
