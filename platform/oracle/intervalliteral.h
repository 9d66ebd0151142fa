#pragma once

namespace oracle {

class TokenCursor;

// An interval: months (YEAR TO MONTH) or seconds (DAY TO SECOND), signed.
struct IntervalValue
{
    long long months = 0;
    double seconds = 0;
};

// Reads the rest of an interval literal after INTERVAL: 'text' unit
// [(precision)] [TO unit [(precision)]], units YEAR MONTH DAY HOUR MINUTE
// SECOND ('1' DAY, '2-6' YEAR TO MONTH, '1 12:30:00' DAY TO SECOND).
// Throws OracleError: ORA-01867 for a text that does not fit the units,
// ORA-01873 for a leading field longer than its precision (2 unless given),
// ORA-01850/01851/01852 and ORA-01843 for an hour, minute, second or month
// out of its range.
IntervalValue readIntervalLiteral(TokenCursor &cursor);

} // namespace oracle
