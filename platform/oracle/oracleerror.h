#pragma once

#include "failure.h"

namespace oracle {

// A failure reported in Oracle's form: "ORA-nnnnn: text".
class OracleError : public core::Failure
{
public:
    OracleError(int code, const QString &text)
        : core::Failure(QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(text)),
          m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace oracle
