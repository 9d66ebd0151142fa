/*
 * Reads the current user's insert, update and delete restrictions with one query against DUAL on
 * the library data module's connection, and turns each value into a flag.
 */
#include "RestricoesUsuario.h"

#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"

namespace framework {

RestricoesUsuario LeRestricoesUsuario()
{
    db::Query query;
    DataModule_Library->Contexto().use(query);
    query.setSql(QStringLiteral(
        "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"));
    query.open();
    RestricoesUsuario restricoes;
    // NVL turns NULL into 0, so only an exact 1 sets a flag.
    restricoes.NO_Insert = query.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    restricoes.NO_Update = query.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    restricoes.NO_Delete = query.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return restricoes;
}

} // namespace framework
