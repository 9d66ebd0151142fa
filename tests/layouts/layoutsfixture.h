#pragma once

// A fresh host database with layout 1 (a data query with one parameter and a
// template per resolution), GRF package 20 and a layout repository on a
// database component of a name of its own: the repository is given its
// database and never looks one up.
#include "LayoutRepository.h"
#include "database.h"
#include "testdatabase.h"

struct LayoutsFixture
{
    static inline const QString Sql = QStringLiteral("SELECT :A X FROM DUAL");

    LayoutsFixture()
    {
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL, "
                  "LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                  "VALUES (1, 1, 'CAIXA', 1, 1, :s, '^XA203^XZ', '^XA300^XZ', '^XA600^XZ')",
                  {{"s", Sql}});
        host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (20, 'LOGOTIPO')");
        dataBase.adopt(host.connection());
    }

    // Layout `id`'s column as stored (the fixture's session).
    QVariant stored(double id, const QString &column) const
    {
        return host.value(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id").arg(column),
                          {{"id", id}});
    }

    // The row of a new layout `id`, as the list's save inserts it.
    void insertRow(double id)
    {
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                  "VALUES (:id, 1, 'NOVO', 0, 1)",
                  {{"id", id}});
    }

    TestDatabase host;
    db::Database dataBase{QStringLiteral("LayoutsTest")};
    layouts::LayoutRepository repository{dataBase};
};
