#include "writerights.h"

#include "oraclefunctions.h"

#include <sqlite3.h>

namespace oracle {
namespace {

bool named(const char *name, const QSet<QString> &names)
{
    return name && names.contains(QString::fromUtf8(name).toUpper());
}

// SQLite's authorizer: asked once per table, index, trigger or view a
// statement would change, with the database ("main" or "temp") it lies in.
int authorize(void *data, int action, const char *first, const char *second, const char *database, const char *)
{
    const auto *rights = static_cast<const WriteRights *>(data);
    if (rights->routinesRunning > 0)
        return SQLITE_OK;
    const bool own = database && qstrcmp(database, "temp") == 0;
    const char *table = nullptr; // the table the change touches
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ANALYZE:
        table = first;
        break;
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_REINDEX:
    case SQLITE_ALTER_TABLE: // first: the database
        table = second;
        break;
    case SQLITE_CREATE_TRIGGER:
        // A trigger would run its statements with the rights of whoever fires it.
        return own ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
        // second: the function. Drawing, making and dropping a sequence write
        // through statements of their own; the statement that calls them is
        // the one refused.
        if (rights->readOnly && second
            && (qstricmp(second, SqlFunction::NextValue) == 0 || qstricmp(second, SqlFunction::CreateSequence) == 0
                || qstricmp(second, SqlFunction::DropSequence) == 0))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    default:
        return SQLITE_OK;
    }
    if (own)
        return SQLITE_OK;
    return rights->readOnly || named(table, rights->guardedTables) ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

void enforceWriteRights(sqlite3 *db, const WriteRights *rights)
{
    sqlite3_set_authorizer(db, rights && !rights->unrestricted() ? authorize : nullptr,
                           const_cast<WriteRights *>(rights));
}

} // namespace oracle
