#pragma once

#include "oracleerror.h"

struct sqlite3;

namespace oracle {

// Oracle error numbers the embedded database raises itself.
namespace OracleCode {
inline constexpr int InvalidStatement = 900;        // invalid SQL statement
inline constexpr int NotAllVariablesBound = 1008;   // a bind variable has no value
inline constexpr int ConnectionLost = 3113;         // end-of-file on communication channel
inline constexpr int NotConnected = 3114;           // not connected to ORACLE
inline constexpr int ApplicationError = 20000;      // a server routine's own failure
} // namespace OracleCode

// The error an Oracle client would see for a failed SQLite call: `resultCode`
// is the extended result code, `message` SQLite's text. A message that is
// already an Oracle error (raised by one of our SQL functions) is kept.
OracleError oracleErrorFromSqlite(int resultCode, const QString &message);
// The same for the last failure on `db`.
OracleError oracleErrorFromSqlite(sqlite3 *db, int resultCode);

// Any failure as an Oracle error: "ORA-nnnnn: text" is kept as it is, any other
// text becomes an application error (ORA-20000) carrying it.
OracleError asOracleError(const QString &message);
// Any exception as an Oracle error: an OracleError as it is, a Failure by its
// message, anything else by its what().
OracleError asOracleError(const std::exception &failure);

// True for the errors that mean the session lost its database: these are never
// swallowed by an exception handler of a block.
bool isConnectionLost(const OracleError &error);

OracleError notConnected();
OracleError notAllVariablesBound();
OracleError connectionLost(const QString &detail);

} // namespace oracle
