#pragma once

#include <QStringList>

namespace db {

// What the query layer reads out of a statement's text before sending it.
struct StatementScan
{
    // Named parameters in order, one entry per occurrence, spelt as written:
    // a colon followed by letters, digits or underscores, outside quotes
    // ('text', "identifier", Oracle's q'[text]') and comments (-- and /* */).
    // "::" and ":=" are not parameters.
    QStringList parameters;
    // False when the text holds nothing but blanks and comments.
    bool hasCode = false;
    // True for one query and nothing else: SELECT, or WITH ... SELECT, after
    // any comments and opening parentheses, with nothing but blanks and
    // comments after a closing semicolon. Running such a text changes no data.
    bool isQuery = false;
};

StatementScan scanStatement(const QString &text);

} // namespace db
