#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace oracle {

// An Oracle regular expression with its match parameter, as the REGEXP_
// functions read them, run by QRegularExpression (PCRE2, which takes Oracle's
// POSIX syntax with its bracket classes and Perl's \d \w \s, lazy
// quantifiers and back references). Match parameter letters: i (ignore
// case), c (case matters, the default), n (the dot matches a line break),
// m (^ and $ match at each line), x (blanks in the pattern are ignored); the
// last of i and c wins. Positions count characters from 1.
class OracleRegex
{
public:
    // Throws OracleError: ORA-01760 for another match parameter letter,
    // ORA-12725/ORA-12726 for unmatched parentheses or brackets, ORA-12722
    // for another pattern that is no regular expression.
    OracleRegex(const QString &pattern, const QString &matchParameter);

    // REGEXP_LIKE: the pattern matches somewhere in `text`.
    bool matches(const QString &text) const;
    // REGEXP_SUBSTR: the occurrence-th match from `position`, or its
    // subexpression (0: the whole match); nothing when there is none.
    std::optional<QString> substring(const QString &text, qint64 position, qint64 occurrence, qint64 subexpression) const;
    // REGEXP_INSTR: the position of that match (after it when `after`), 0 when none.
    qint64 position(const QString &text, qint64 position, qint64 occurrence, bool after, qint64 subexpression) const;
    // REGEXP_REPLACE: the matches from `position` replaced (occurrence 0: every one,
    // else that one); \1 ... \9 in `replacement` give the subexpressions.
    QString replaced(const QString &text, const QString &replacement, qint64 position, qint64 occurrence) const;
    // REGEXP_COUNT: how many times the pattern matches from `position`.
    qint64 count(const QString &text, qint64 position) const;

private:
    // The matches from character `position` on, one after the other.
    QRegularExpressionMatchIterator matchesFrom(const QString &text, qint64 position) const;
    QRegularExpressionMatch nth(const QString &text, qint64 position, qint64 occurrence) const;

    QRegularExpression m_regex;
};

} // namespace oracle
