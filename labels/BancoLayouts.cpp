/*
 * Hands the layout screens the database of the library data module's context.
 */
#include "BancoLayouts.h"

#include "ModuleContext.h"
#include "U_Datamodule_Library.h"

namespace labels {

db::Database &bancoLayouts()
{
    return DataModule_Library->Contexto().database();
}

} // namespace labels
