/*
 * Implements two label row sources: one reads a query forward only, the other serves one fixed
 * record. Each uses a flag so that the first proxima() lands on the first row instead of skipping
 * past it.
 */
#include "FonteEtiqueta.h"

#include "ConsultaEtiqueta.h"
#include "ModuleContext.h"
#include "ParametrosEtiqueta.h"

namespace printing {

FonteConsulta::FonteConsulta(const session::ModuleContext &contexto, const QString &sql, const TParametrosEtiquetaList &parametros,
                             const RegrasVinculo &regras)
{
    VerificaConsultaEtiqueta(sql);
    contexto.use(m_consulta);
    m_consulta.setForwardOnly(true);
    m_consulta.setSql(sql);
    vincularParametros(m_consulta, parametros, regras);
    m_consulta.open();
}

QStringList FonteConsulta::colunas() const
{
    return m_consulta.fieldNames();
}

bool FonteConsulta::proxima()
{
    // The query opens already on its first row, so only later calls advance it; an empty result
    // gives false on the very first call.
    if (m_lida)
        m_consulta.next();
    m_lida = true;
    return !m_consulta.eof();
}

QString FonteConsulta::valor(int coluna) const
{
    return m_consulta.field(coluna).asString();
}

RegistroFixo::RegistroFixo(const QStringList &colunas, const QStringList &valores)
    : m_colunas(colunas), m_valores(valores)
{
}

bool RegistroFixo::proxima()
{
    const bool primeira = !m_lido;
    m_lido = true;
    return primeira;
}

} // namespace printing
