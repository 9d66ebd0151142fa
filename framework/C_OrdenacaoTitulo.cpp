/*
 * Helpers for ordering a grid's query by a column. consultaDaGrade finds the query behind a
 * QTableView whose model is a DataSetModel. ordena rewrites the query's SQL lines and reopens it.
 */
#include "C_OrdenacaoTitulo.h"

#include "C_ClausulasSQL.h"
#include "busycursor.h"
#include "datasetmodel.h"
#include "query.h"

#include <QTableView>

namespace OrdenacaoTitulo {

db::Query *consultaDaGrade(const QTableView *grade)
{
    // A grid whose model is not a DataSetModel gives null.
    const auto *modelo = qobject_cast<const widgets::DataSetModel *>(grade->model());
    return modelo ? modelo->query() : nullptr;
}

void ordena(db::Query &consulta, const QString &campo, const QString &direcao, MarcadorWhere where)
{
    const widgets::BusyCursor ampulheta;
    QStringList linhas = consulta.sql();
    const bool temWhere = linhas.join(QLatin1Char('\n')).contains(ClausulasSQL::MarcadorWhere);
    // A marker found at index 0 also counts as no ordering, because only indexes above 0 set
    // temOrderBy.
    const int ordem = ClausulasSQL::ultimaLinhaCom(linhas, ClausulasSQL::MarcadorOrderBy);
    const bool temOrderBy = ordem > 0;
    if (temOrderBy)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    // With QuandoFaltaWhere the WHERE marker is appended only when the statement had none;
    // otherwise it is appended only when no ORDER BY marker was found.
    if (where == MarcadorWhere::QuandoFaltaWhere ? !temWhere : !temOrderBy)
        linhas << ClausulasSQL::MarcadorWhere;
    linhas = ClausulasSQL::ordenarAPartirDe(linhas, linhas.size(), campo);
    // An empty direction leaves the database's default order.
    if (!direcao.isEmpty())
        linhas.last() += QLatin1Char(' ') + direcao;
    consulta.setSql(linhas);
    consulta.open();
}

} // namespace OrdenacaoTitulo
