/*
 * Runs Oracle's REGEXP_ functions on QRegularExpression. The constructor turns the match parameter
 * into pattern options and reuses a compiled expression from a per-thread cache keyed by pattern
 * and options. It maps compile errors to ORA codes. Every function except matches() starts at a
 * 1-based character position that matchesFrom() turns into a UTF-16 offset, and nth() walks the
 * global matches to the requested occurrence. Offsets handed back become character positions again
 * through characterAt(), so a surrogate pair counts as one character.
 */
#include "oracleregex.h"

#include "oracleerror.h"

#include <QHash>
#include <QPair>

namespace oracle {
namespace {

[[noreturn]] void outOfRange(qint64 value)
{
    throw OracleError(1428, QStringLiteral("argument '%1' is out of range").arg(value));
}

// The UTF-16 offset of character `position` (1-based) of `text`; -1 beyond its end.
qsizetype offsetOf(const QString &text, qint64 position)
{
    // Each character before `position` moves the offset by one code unit, or two for a surrogate
    // pair. In "a😀b" (four units), position 3 gives 0→1 for 'a' and 1→3 for the pair. Position 4
    // gives 4, the end, which is still valid; position 5 gives -1.
    qsizetype offset = 0;
    for (qint64 character = 1; character < position; ++character) {
        if (offset >= text.size())
            return -1;
        offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
    }
    return offset <= text.size() ? offset : -1;
}

// The 1-based character position of UTF-16 offset `offset`.
qint64 characterAt(const QString &text, qsizetype offset)
{
    // Every code unit except a low surrogate counts, so a pair counts once: offset 3 in "a😀b"
    // gives 1 + 'a' + high surrogate = 3.
    qint64 position = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (!text.at(i).isLowSurrogate())
            ++position;
    }
    return position;
}

void checkSubexpression(qint64 subexpression)
{
    // Anything outside 0 to 9 is ORA-01428, before any matching is done.
    if (subexpression < 0 || subexpression > 9)
        outOfRange(subexpression);
}

} // namespace

OracleRegex::OracleRegex(const QString &pattern, const QString &matchParameter)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    bool ignoreCase = false;
    // Any letter not listed throws. The i/c choice is kept in a flag and applied after the loop,
    // so the last of them wins.
    for (const QChar letter : matchParameter) {
        switch (letter.unicode()) {
        case 'i':
            ignoreCase = true;
            break;
        case 'c':
            ignoreCase = false;
            break;
        case 'n':
            options |= QRegularExpression::DotMatchesEverythingOption;
            break;
        case 'm':
            options |= QRegularExpression::MultilineOption;
            break;
        case 'x':
            options |= QRegularExpression::ExtendedPatternSyntaxOption;
            break;
        default:
            throw OracleError(1760, QStringLiteral("illegal argument for function"));
        }
    }
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    // A query calls the functions once per row with the same pattern: the
    // patterns compiled last are kept.
    constexpr qsizetype KeptPatterns = 64;
    // The cache belongs to each thread, so it takes no lock. When it is full it is emptied
    // completely rather than dropping one entry. Invalid patterns are never stored, so they
    // compile and throw again on each call.
    static thread_local QHash<QPair<QString, int>, QRegularExpression> compiled;
    const QPair<QString, int> key(pattern, int(options));
    const auto known = compiled.constFind(key);
    if (known != compiled.constEnd()) {
        m_regex = *known;
        return;
    }
    m_regex = QRegularExpression(pattern, options);
    m_regex.optimize();
    if (m_regex.isValid()) {
        if (compiled.size() >= KeptPatterns)
            compiled.clear();
        compiled.insert(key, m_regex);
    } else {
        const QString error = m_regex.errorString();
        // The error is told apart only by words in the message text QRegularExpression reports.
        if (error.contains(QLatin1String("parenthes")))
            throw OracleError(12725, QStringLiteral("unmatched parentheses in regular expression"));
        if (error.contains(QLatin1String("]")) || error.contains(QLatin1String("class")))
            throw OracleError(12726, QStringLiteral("unmatched bracket in regular expression"));
        throw OracleError(12722, QStringLiteral("regular expression internal error"));
    }
}

bool OracleRegex::matches(const QString &text) const
{
    return m_regex.match(text).hasMatch();
}

QRegularExpressionMatchIterator OracleRegex::matchesFrom(const QString &text, qint64 position) const
{
    if (position < 1)
        outOfRange(position);
    const qsizetype offset = offsetOf(text, position);
    // A position past the end starts matching beyond the text's size.
    return m_regex.globalMatch(text, offset < 0 ? text.size() + 1 : offset);
}

QRegularExpressionMatch OracleRegex::nth(const QString &text, qint64 position, qint64 occurrence) const
{
    // A negative or zero occurrence is ORA-01428; matchesFrom() checks the position.
    if (occurrence < 1)
        outOfRange(occurrence);
    QRegularExpressionMatchIterator it = matchesFrom(text, position);
    for (qint64 n = 1; it.hasNext(); ++n) {
        const QRegularExpressionMatch match = it.next();
        if (n == occurrence)
            return match;
    }
    // With fewer matches than `occurrence`, the default match reports no match.
    return {};
}

std::optional<QString> OracleRegex::substring(const QString &text, qint64 position, qint64 occurrence,
                                              qint64 subexpression) const
{
    checkSubexpression(subexpression);
    const QRegularExpressionMatch match = nth(text, position, occurrence);
    // Nothing comes back when there is no match, the group number is above the pattern's capture
    // count, or the group took no part in the match (start -1).
    if (!match.hasMatch() || subexpression > m_regex.captureCount() || match.capturedStart(int(subexpression)) < 0)
        return std::nullopt;
    return match.captured(int(subexpression));
}

qint64 OracleRegex::position(const QString &text, qint64 position, qint64 occurrence, bool after,
                             qint64 subexpression) const
{
    checkSubexpression(subexpression);
    const QRegularExpressionMatch match = nth(text, position, occurrence);
    if (!match.hasMatch() || subexpression > m_regex.captureCount() || match.capturedStart(int(subexpression)) < 0)
        return 0;
    const int group = int(subexpression);
    // Matching "bc" in "abcd" gives start offset 1 → 2, or with `after` end offset 3 → 4.
    return characterAt(text, after ? match.capturedEnd(group) : match.capturedStart(group));
}

QString OracleRegex::replaced(const QString &text, const QString &replacement, qint64 position, qint64 occurrence) const
{
    // Occurrence 0 means every match, so only a negative one is out of range.
    if (occurrence < 0)
        outOfRange(occurrence);
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = matchesFrom(text, position);
    for (qint64 n = 1; it.hasNext(); ++n) {
        const QRegularExpressionMatch match = it.next();
        if (occurrence != 0 && n != occurrence)
            continue;
        // `copied` starts at 0, so text before `position` is kept unchanged. Each pass appends the
        // gap since the last replaced match.
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        for (qsizetype i = 0; i < replacement.size(); ++i) {
            const QChar c = replacement.at(i);
            // Only a backslash followed by a digit is a group reference, and it takes that one
            // digit. Any other backslash is copied as it is.
            if (c == QLatin1Char('\\') && i + 1 < replacement.size() && replacement.at(i + 1).isDigit()) {
                result += match.captured(replacement.at(++i).digitValue());
            } else {
                result += c;
            }
        }
        copied = match.capturedEnd();
        // With a single occurrence, the loop stops after replacing it and the rest is appended as
        // is.
        if (occurrence != 0)
            break;
    }
    return result + text.mid(copied);
}

qint64 OracleRegex::count(const QString &text, qint64 position) const
{
    qint64 n = 0;
    for (QRegularExpressionMatchIterator it = matchesFrom(text, position); it.hasNext(); it.next())
        ++n;
    return n;
}

} // namespace oracle
