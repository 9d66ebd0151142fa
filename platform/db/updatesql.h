#pragma once

#include <QStringList>

namespace db {

// The update object of a query in cached-updates mode: the statements that write
// the cached changes. Their parameters are named after the fields; "OLD_" + a
// field name takes the field's value as read. An empty statement (or one that is
// only a comment) writes nothing.
struct UpdateSql
{
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

} // namespace db
