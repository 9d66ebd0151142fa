#pragma once

#include <QString>

namespace oracle {

class Session;

// The host application's database objects: schemas KORVA, KORVA_VEN,
// KORVA_PCP and KORVA_FIS with their tables and sequences, the users and their
// rights, the texts of error messages and role KORVA_USER.
namespace KorvaSchema {

// Creates every object in a new database; `rolePassword` protects KORVA_USER.
// `owner`, the user who creates it, owns the host's schemas and is its
// administrator; it needs no row in KORVA.USUARIO.
void create(Session &session, const QString &rolePassword, const QString &owner);

// Lets the session's user in as the host's accounts would: the owner is the
// administrator; another user needs a row in KORVA.USUARIO, whose ACESSO
// says what the user may do: 'ADMINISTRADOR' everything, 'ALTERACAO' read
// and write all but the users and their companies (KORVA.USUARIO,
// KORVA.USUARIO_EMPRESA), anything else only read. Throws OracleError
// ORA-01017 for a user the database does not know. A database made before
// users had an access is given the column first, when it can be written:
// its owner is KORVA, and a user barred from inserting, changing and
// deleting only reads.
void logOn(Session &session);

// The access names of KORVA.USUARIO.ACESSO.
inline const char *const Administrator = "ADMINISTRADOR";
inline const char *const ReadWrite = "ALTERACAO";
inline const char *const ReadOnly = "CONSULTA";

// The session-private tables (Oracle's global temporary tables), made on every
// connection: KORVA.KORVA_SESSION, the accounting inconsistencies and the
// pending ones. Each connection sees only its own rows.
void prepareSession(Session &session);

} // namespace KorvaSchema
} // namespace oracle
