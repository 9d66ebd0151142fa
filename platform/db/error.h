#pragma once

#include "failure.h"

class QSqlError;

namespace db {

// Failure of a database operation; message() is the driver's text
// (for the embedded database "ORA-nnnnn: ...").
class Error : public core::Failure
{
public:
    using core::Failure::Failure;

    // The database's own text of the error (Oracle's "ORA-nnnnn: ..."), else
    // the driver's text; `fallback` when the driver reported nothing.
    static Error fromSql(const QSqlError &error, const QString &fallback);
};

// A cached change whose modify statement matched no row: the row was changed
// or deleted by another session since it was read (for an update object that
// keys its statement on the values as read), and nothing was written.
class RowChanged : public Error
{
public:
    RowChanged() : Error(QStringLiteral("The row was changed or deleted by another session since it was read")) {}
};

} // namespace db
