#include "BancoLayouts.h"

#include "Session.h"
#include "database.h"

db::Database &bancoLayouts()
{
    return db::Database::byName(DataBaseName());
}
