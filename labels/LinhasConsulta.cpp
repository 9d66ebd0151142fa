/*
 * Reads the rows of a label's data query into memory and fills a ZPL template from one of them.
 * ler reads again only when the SQL or the parameters differ from those kept, takes every column
 * of each row up to MaximoLinhas rows, and stores the result only once the whole read is done.
 */
#include "LinhasConsulta.h"

#include "FonteEtiqueta.h"
#include "ParametrosEtiqueta.h"
#include "PreenchimentoZPL.h"

namespace labels {

void LinhasConsulta::ler(const session::ModuleContext &contexto, const QString &sql,
                         const QList<QPair<QString, QString>> &parametros)
{
    if (m_lidas && sql == m_sql && parametros == m_parametros)
        return;
    // Clears the kept rows first, so a query that throws leaves nothing from the earlier read.
    esquecer();
    TParametrosEtiquetaList lista;
    montarListaParametros(lista, parametros);
    printing::FonteConsulta fonte(contexto, sql, lista, printing::regrasPreenchimento());
    QList<QStringList> valores;
    const QStringList colunas = fonte.colunas();
    // The size is checked before proxima(), so no row is fetched after the 1000th.
    while (valores.size() < MaximoLinhas && fonte.proxima()) {
        QStringList linha;
        for (int coluna = 0; coluna < colunas.size(); ++coluna)
            linha << fonte.valor(coluna);
        valores << linha;
    }
    m_sql = sql;
    m_parametros = parametros;
    m_colunas = colunas;
    m_valores = valores;
    m_lidas = true;
}

void LinhasConsulta::esquecer()
{
    m_lidas = false;
    m_sql.clear();
    m_parametros.clear();
    m_colunas.clear();
    m_valores.clear();
}

QString LinhasConsulta::preencher(const QString &modelo, int linha) const
{
    // Rows count from 1: with 3 rows kept, linha 0 or 4 returns modelo unchanged.
    if (linha < 1 || linha > m_valores.size())
        return modelo;
    return printing::PreenchimentoZPL(m_colunas, modelo).preencher(printing::RegistroFixo(m_colunas, m_valores[linha - 1]));
}

} // namespace labels
