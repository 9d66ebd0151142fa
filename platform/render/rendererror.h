#pragma once

#include "failure.h"

namespace render {

// A rendering request that gave no picture (no connection, no answer in time,
// an error status, a reply that is not a PNG). The text names the cause.
class Error : public Failure
{
public:
    using Failure::Failure;
};

} // namespace render
