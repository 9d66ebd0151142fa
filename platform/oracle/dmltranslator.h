#pragma once

#include "sqltranslator.h"

namespace embeddedoracle {

class QueryTranslator;
class TokenCursor;

// Translates INSERT, UPDATE and DELETE (also DELETE without FROM).
class DmlTranslator
{
public:
    DmlTranslator(TokenCursor &cursor, QueryTranslator &queries);

    bool atStatement() const;
    // The statement at the cursor, up to its end or the ';' that ends it.
    // bindNames holds the binds met in it.
    TranslatedStatement translate();

private:
    QString insert();
    QString update();
    QString remove();
    QString where();
    QString columnName();

    TokenCursor &m_cursor;
    QueryTranslator &m_queries;
};

} // namespace embeddedoracle
