/*
 * Turns a Qt SQL error into a db::Error using the first non-blank text of database, driver and
 * fallback.
 */
#include "error.h"

#include <QSqlError>

namespace db {

Error Error::fromSql(const QSqlError &error, const QString &fallback)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    return Error(text.isEmpty() ? fallback : text);
}

} // namespace db
