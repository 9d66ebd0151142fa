#pragma once

#include <QString>

namespace embeddedoracle {

class Session;

// The host application's database objects: schemas KORVA, KORVA_VEN,
// KORVA_PCP and KORVA_FIS with their tables and sequences, the users and their
// rights, the texts of error messages and role KORVA_USER.
namespace KorvaSchema {

// Creates every object in a new database; `rolePassword` protects KORVA_USER.
void create(Session &session, const QString &rolePassword);

// The session-private tables (Oracle's global temporary tables), made on every
// connection: KORVA.KORVA_SESSION, the accounting inconsistencies and the
// pending ones. Each connection sees only its own rows.
void prepareSession(Session &session);

} // namespace KorvaSchema
} // namespace embeddedoracle
