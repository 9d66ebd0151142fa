#pragma once

#include <QString>

class QTableView;

namespace db {
class Query;
}

// The column-title sort of the base windows: the query behind a grid is
// re-sorted by one field by rewriting the end of its statement (markers of
// C_ClausulasSQL) and opened again, under the hourglass.
namespace framework::OrdenacaoTitulo {

// When the WHERE marker line is appended before the new ORDER BY lines.
enum class MarcadorWhere {
    QuandoFaltaWhere,     // the statement has no WHERE marker anywhere
    QuandoFaltaOrderBy,   // the statement has no ORDER BY marker to replace
};

// The query behind the grid's data source; null when it has none.
db::Query *consultaDaGrade(const QTableView *grade);

// Drops everything from the last ORDER BY marker line on (a marker on the
// first line counts as none), appends the WHERE marker as `where` says, then
// the ORDER BY marker and "ORDER BY" with the quoted field name, followed by
// `direcao` when given, and opens the query again.
void ordena(db::Query &consulta, const QString &campo, const QString &direcao, MarcadorWhere where);

} // namespace framework::OrdenacaoTitulo
