#pragma once

#include "sqltranslator.h"

namespace oracle {

class QueryTranslator;
class TokenCursor;

// Translates the data definition a host installation or a user needs for the
// tables their label queries read: CREATE/DROP TABLE, INDEX, VIEW and SEQUENCE,
// ALTER TABLE ... ADD, TRUNCATE TABLE; COMMENT ON and ALTER SESSION are
// accepted without effect. Declared types stay visible to SQLite as NUMBER,
// VARCHAR2(n), DATE, CLOB and BLOB.
class DdlTranslator
{
public:
    DdlTranslator(TokenCursor &cursor, QueryTranslator &queries);

    bool atStatement() const;
    TranslatedStatement translate();

private:
    QString create();
    QString createTable();
    QString createIndex(bool unique);
    QString createSequence();
    QString createView(bool replace);
    QString drop();
    QString alterTable();
    QString columnDefinition();
    QString columnType();
    QString constraint();
    QString references();
    QString defaultValue();
    double signedNumber();

    TokenCursor &m_cursor;
    QueryTranslator &m_queries;
};

} // namespace oracle
