#pragma once

#include "database.h"
#include "failure.h"
#include "routinecatalog.h"
#include "ModuleContext.h"
#include "testdatabase.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// A fresh host database with company 1 current, the component "Data_Base" on
// its connection with the module context on it, and a record of every use of a layout the server routine
// writes (a trigger on the layout table counts them).
class EtiquetaFixture
{
public:
    EtiquetaFixture()
    {
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DISTRIBUIDORA NORTE')");
        host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        host.exec("CREATE TABLE KORVA_VEN.USO_TESTE (ID_LAYOUT_EXP NUMBER(10))");
        sqliteExec("CREATE TRIGGER USO_TESTE AFTER UPDATE OF DATA_ULTIMA_IMPRESSAO ON \"KORVA_VEN.LAYOUT_EXP\" "
                   "BEGIN INSERT INTO \"KORVA_VEN.USO_TESTE\" (ID_LAYOUT_EXP) VALUES (NEW.ID_LAYOUT_EXP); END");
        dataBase.adopt(host.connection());
    }

    void layout(double id, const QString &sql, const QString &zpl203, const QString &zpl300 = QString(),
                const QString &zpl600 = QString(), int novoLayout = 1)
    {
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL, "
                  "LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                  "VALUES (:id, 1, 'TESTE', 1, :novo, :sql, :z1, :z2, :z3)",
                  {{"id", id}, {"novo", novoLayout}, {"sql", sql}, {"z1", zpl203}, {"z2", zpl300}, {"z3", zpl600}});
    }

    // Uses of a layout recorded by the server routine.
    int usos(double id) const
    {
        return host.value("SELECT COUNT(*) FROM KORVA_VEN.USO_TESTE WHERE ID_LAYOUT_EXP = :id", {{"id", id}}).toInt();
    }

    // Runs a statement on the database file beside the driver, as SQLite.
    void sqliteExec(const char *statement) const
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(host.file()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        char *error = nullptr;
        const int rc = sqlite3_exec(db, statement, nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            throw core::Failure(message);
    }

    TestDatabase host;
    db::Database dataBase{session::DataBaseName()};
    session::ModuleContext context{dataBase};
};

// The message of the failure `call` raises; empty when it raises none.
template<typename Call>
QString failureOf(Call call)
{
    try {
        call();
    } catch (const std::exception &failure) {
        return core::failureMessage(failure);
    }
    return QString();
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Adds server function `nome`(N) that returns N; for any N above 1 it first
// waits (a bounded while) until `sinal` is set, so that a data query hands
// over its rows after the first only once the test has seen something happen.
inline void adicionarFuncaoQueEspera(const QString &nome, const std::atomic<bool> &sinal)
{
    oracle::RoutineCatalog::addFunction(nome, 1, [&sinal](oracle::Session &, const QVariantList &argumentos) {
        const QDeadlineTimer limite(30000);
        while (argumentos.at(0).toInt() > 1 && !sinal && !limite.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return argumentos.at(0);
    });
}
