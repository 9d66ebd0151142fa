#pragma once

#include "failure.h"

namespace render {

// A rendering request that gave no picture. The text names the cause; the kind
// tells the caller what happened, so that a label the service refused is not
// confused with a service that was not there.
class Error : public core::Failure
{
public:
    enum class Kind {
        TimedOut,     // no answer within the time-out
        Unreachable,  // no connection (refused, unknown host, network down)
        LabelRefused, // HTTP 400: the service read the label and refused it
        ServiceFault, // any other error status, a broken reply, a reply that is not a PNG
    };

    Error(Kind kind, const QString &message) : core::Failure(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace render
