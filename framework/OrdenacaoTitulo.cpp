/*
 * Re-sorts a grid's query by rewriting the tail of its line-list SQL and reopening it.
 * consultaDaGrade finds the query, and ordena uses the ClausulasSQL markers for the rewrite.
 */
#include "OrdenacaoTitulo.h"

#include "ClausulasSQL.h"
#include "busycursor.h"
#include "datasetmodel.h"
#include "query.h"

#include <QTableView>

namespace framework::OrdenacaoTitulo {

db::Query *consultaDaGrade(const QTableView *grade)
{
    const auto *modelo = qobject_cast<const widgets::DataSetModel *>(grade->model());
    return modelo ? modelo->query() : nullptr;
}

void ordena(db::Query &consulta, const QString &campo, const QString &direcao, MarcadorWhere where)
{
    const widgets::BusyCursor ampulheta;
    QStringList linhas = consulta.sql();
    const bool temWhere = linhas.join(QLatin1Char('\n')).contains(framework::ClausulasSQL::MarcadorWhere);
    const int ordem = framework::ClausulasSQL::ultimaLinhaCom(linhas, framework::ClausulasSQL::MarcadorOrderBy);
    // A marker found at index 0 counts as absent, so the first line is never dropped.
    const bool temOrderBy = ordem > 0;
    if (temOrderBy)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    if (where == MarcadorWhere::QuandoFaltaWhere ? !temWhere : !temOrderBy)
        linhas << framework::ClausulasSQL::MarcadorWhere;
    // Passing the list size makes ordenarAPartirDe drop nothing and only append the new lines.
    linhas = framework::ClausulasSQL::ordenarAPartirDe(linhas, linhas.size(), campo);
    if (!direcao.isEmpty())
        linhas.last() += QLatin1Char(' ') + direcao;
    consulta.setSql(linhas);
    consulta.open();
}

} // namespace framework::OrdenacaoTitulo
