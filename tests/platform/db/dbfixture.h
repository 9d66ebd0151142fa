#pragma once

#include "database.h"
#include "query.h"
#include "testdatabase.h"

#include <memory>

// A fresh embedded host database with the component "Data_Base" attached to
// its connection, as the module runs after the host handed its connection over.
struct DbFixture
{
    TestDatabase host;
    db::Database dataBase{QStringLiteral("Data_Base")};

    DbFixture() { dataBase.adopt(host.connection()); }

    // A query on "Data_Base" with the given statement lines.
    static std::unique_ptr<db::Query> query(const QStringList &lines)
    {
        auto q = std::make_unique<db::Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        q->setSql(lines);
        return q;
    }

    // Company 1 and the label layouts 10 "CAIXA", 11 "PALETE" and 12 "FARDO",
    // all active and of the current kind.
    void seedLayouts()
    {
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        const char *rows[] = {"(10, 1, 'CAIXA', 1, 1, 1)", "(11, 1, 'PALETE', 1, NULL, 1)", "(12, 1, 'FARDO', 1, 1, 1)"};
        for (const char *row : rows)
            host.exec(QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP "
                                     "(ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT) VALUES ")
                      + QLatin1String(row));
    }

    int layoutCount(const QString &condition = QStringLiteral("1 = 1")) const
    {
        return host.value(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ") + condition).toInt();
    }
};
