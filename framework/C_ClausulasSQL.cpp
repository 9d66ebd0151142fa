/*
 * Builds SQL text held as a list of lines. It finds the last line that carries a marker, quotes
 * identifiers and string literals by doubling their quote character, and cuts a statement from a
 * given line to end it with an ORDER BY on one field.
 */
#include "C_ClausulasSQL.h"

namespace ClausulasSQL {

int ultimaLinhaCom(const QStringList &linhas, const QString &marker)
{
    // Scans from the end, so the last occurrence wins; -1 when no line has the marker.
    for (int i = linhas.size() - 1; i >= 0; --i) {
        if (linhas.at(i).contains(marker))
            return i;
    }
    return -1;
}

QString nomeEntreAspas(const QString &nome)
{
    QString texto = nome;
    // For example a"b becomes "a""b".
    texto.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

QString literal(const QString &texto)
{
    QString conteudo = texto;
    // For example it's becomes 'it''s'.
    conteudo.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + conteudo + QLatin1Char('\'');
}

QStringList ordenarAPartirDe(QStringList linhas, int linha, const QString &campo)
{
    if (linha >= 0 && linha < linhas.size())
        linhas.erase(linhas.begin() + linha, linhas.end());
    linhas << MarcadorOrderBy << QStringLiteral("ORDER BY ") + nomeEntreAspas(campo);
    return linhas;
}

} // namespace ClausulasSQL
