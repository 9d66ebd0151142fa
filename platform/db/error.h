#pragma once

#include "failure.h"

class QSqlError;

namespace db {

// Failure of a database operation; message() is the driver's text
// (for the embedded database "ORA-nnnnn: ...").
class Error : public Failure
{
public:
    using Failure::Failure;

    // The database's own text of the error (Oracle's "ORA-nnnnn: ..."), else
    // the driver's text; `fallback` when the driver reported nothing.
    static Error fromSql(const QSqlError &error, const QString &fallback);
};

} // namespace db
