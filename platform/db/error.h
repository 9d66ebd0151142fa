#pragma once

#include "failure.h"

namespace db {

// Failure of a database operation; message() is the driver's text
// (for the embedded database "ORA-nnnnn: ...").
class Error : public Failure
{
public:
    using Failure::Failure;
};

} // namespace db
