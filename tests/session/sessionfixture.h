#pragma once

#include "ModuleContext.h"
#include "database.h"
#include "testdatabase.h"

// A fresh host database with company 1 current, its layout 10, the module's
// database component on its connection, as the module finds it once the host
// has synchronised, and the module context on that component.
struct SessionFixture
{
    SessionFixture()
    {
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico São João ltda')");
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                  "VALUES (10, 1, 'CAIXA', 1, 1)");
        host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"empresa", 1.0}});
        dataBase.adopt(host.connection());
    }

    TestDatabase host;
    db::Database dataBase{session::DataBaseName()};
    session::ModuleContext context{dataBase};
};
