#pragma once

#include <QString>
#include <QStringList>

namespace oracle {

class TokenCursor;

// A name as SQLite must see it: plain when it is a simple identifier that is
// not one of SQLite's keywords, in double quotes otherwise.
QString sqliteName(const QString &name);

// Oracle's reserved words: never a column, table or alias name.
bool isReservedWord(const QString &upperWord);

// A table (or index, view) of the host database. "SCHEMA.TABLE" is one SQLite
// table of that name (the dot is part of it); a bare name stays bare.
struct ObjectName
{
    QString name;       // "KORVA_FIS.EMPRESA", "DUAL", "T"
    QString lastPart;   // "EMPRESA": the implicit alias of a schema table
    bool qualified = false;
    QString sql() const { return sqliteName(name); }
};

// Reads `name` or `schema.name` at the cursor (PUBLIC/SYS.DUAL is DUAL).
// Throws ORA-00903 when there is no name.
ObjectName readObjectName(TokenCursor &cursor);

// Reads one identifier (word or quoted name) at the cursor; `code`/`message`
// is the error when there is none or it is a reserved word.
QString readIdentifier(TokenCursor &cursor, int code, const char *message);

// "(A, B, ...)": a parenthesised list of column names, written for SQLite.
QString readColumnList(TokenCursor &cursor);

// The name Oracle gives a select-list expression without an alias: its text
// in upper case with blanks and comments removed outside literals and quoted
// names ("'('||TO_CHAR(CODIGO_EMPRESA,'09')").
QString oracleExpressionName(const QString &text);

} // namespace oracle
