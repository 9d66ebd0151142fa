#pragma once

// The database the list benchmarks measure on: a new embedded database with
// one company, the demo user, a language and `count` layouts of the company,
// the company current and the module's data module on the connection.
#include "U_Datamodule_Library.h"
#include "benchsupport.h"
#include "database.h"
#include "embeddedoracle.h"

#include <QSqlQuery>
#include <QTemporaryDir>

struct LayoutDatabase
{
    QTemporaryDir dir;
    QSqlDatabase db;

    explicit LayoutDatabase(int count)
    {
        oracle::registerDriver();
        db = oracle::createDatabase(dir.filePath("bench.db"), "bench", "DEMO", "BENCHROLEPASSWORD");
        QSqlQuery q(db);
        db.transaction();
        runStatement(q, "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        runStatement(q, "INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'Demo', 0, 0, 0)");
        runStatement(q, "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)");
        runStatement(q, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        insertLayouts(q, count, 1);
        db.commit();
        runStatement(q, "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        DataModule_Library = new TDataModule_Library;
        DataModule_Library->Database1->adopt(db);
    }
};
