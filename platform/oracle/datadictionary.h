#pragma once

#include "columncatalog.h"

#include <QString>

#include <optional>
#include <vector>

struct sqlite3;

namespace oracle {

// Oracle's data dictionary views on the embedded database's objects:
// ALL_TABLES, USER_TABLES, ALL_TAB_COLUMNS, USER_TAB_COLUMNS, ALL_OBJECTS and
// USER_OBJECTS. A table "SCHEMA.NAME" belongs to SCHEMA, one without a
// schema to the session's user, DUAL to SYS; the engine's own tables and the
// session's temporary tables are not listed. Sequences and server routines
// (packages, functions, procedures) are objects too.
namespace DataDictionary {

// A view as a query reads it: the SQLite query that gives its rows and its columns.
struct View
{
    QString sql;
    std::vector<DeclaredColumn> columns;
};

// The view a FROM list names ("ALL_TABLES", "SYS.ALL_TABLES", upper case);
// nothing for another name.
std::optional<View> view(const QString &name);

// Registers on `db` the SQL function the views read declared types with.
// Throws Failure when registration fails.
void installFunctions(sqlite3 *db);

} // namespace DataDictionary
} // namespace oracle
