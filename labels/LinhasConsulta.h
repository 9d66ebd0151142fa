#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace session {
class ModuleContext;
}

namespace labels {

// The rows of a label's data query as the preview fills the template with
// them: read once and kept while the query and its parameter values stay the
// same, so that stepping to another row runs no query.
class LinhasConsulta
{
public:
    // Rows beyond these are not read: the preview steps through a sample.
    static constexpr int MaximoLinhas = 1000;

    // Reads the rows when `sql` or `parametros` (name and typed value) differ
    // from those of the rows kept. Raises Failure as the query does; nothing is
    // kept then.
    void ler(const session::ModuleContext &contexto, const QString &sql, const QList<QPair<QString, QString>> &parametros);
    // Another layout: the rows kept are no longer its.
    void esquecer();

    bool lidas() const { return m_lidas; }
    int quantidade() const { return int(m_valores.size()); }
    // `modelo` filled with row `linha` (from 1); as it is when there is no row.
    QString preencher(const QString &modelo, int linha) const;

private:
    bool m_lidas = false;
    QString m_sql;
    QList<QPair<QString, QString>> m_parametros;
    QStringList m_colunas;
    QList<QStringList> m_valores;
};

} // namespace labels
