/*
 * Finds a marker line in a statement kept as a list of lines, and rewrites the statement's tail as
 * an ORDER BY clause.
 */
#include "ClausulasSQL.h"
#include "sqlquoting.h"

namespace framework::ClausulasSQL {

int ultimaLinhaCom(const QStringList &linhas, const QString &marker)
{
    for (int i = linhas.size() - 1; i >= 0; --i) {
        if (linhas.at(i).contains(marker))
            return i;
    }
    return -1;
}

QStringList ordenarAPartirDe(QStringList linhas, int linha, const QString &campo)
{
    // An index of -1, or one equal to the list size, truncates nothing and only appends.
    if (linha >= 0 && linha < linhas.size())
        linhas.erase(linhas.begin() + linha, linhas.end());
    linhas << MarcadorOrderBy << QStringLiteral("ORDER BY ") + core::sqlQuotedName(campo);
    return linhas;
}

} // namespace framework::ClausulasSQL
