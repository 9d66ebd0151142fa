#pragma once

#include <QStringList>

// The statement markers and SQL text pieces shared by the lookup dialogs, the
// browse form's title sort and the filter builder. A statement is kept as a
// list of lines; code that adds conditions puts them after the last WHERE
// marker, code that orders replaces everything from the last ORDER BY marker.
namespace framework::ClausulasSQL {

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line that contains `marker`, or -1 when none does.
int ultimaLinhaCom(const QStringList &linhas, const QString &marker);

// Everything from `linha` to the end dropped, then the ORDER BY marker and
// "ORDER BY " + the quoted field name appended.
QStringList ordenarAPartirDe(QStringList linhas, int linha, const QString &campo);

} // namespace framework::ClausulasSQL
