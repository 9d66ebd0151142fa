#pragma once

#include <QString>

namespace oracle {

class Session;

// Password-protected roles (SET ROLE ... IDENTIFIED BY ...). Only a salted,
// stretched hash of a password is stored; the clear password is never kept or
// shown, also not in an error message.
namespace Roles {

void create(Session &session, const QString &role, const QString &password);

// Enables the role for the session. Throws OracleError ORA-01919 when the role
// does not exist and ORA-01979 when the password is wrong.
void enable(Session &session, const QString &role, const QString &password);

} // namespace Roles
} // namespace oracle
