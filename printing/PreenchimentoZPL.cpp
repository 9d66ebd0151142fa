#include "PreenchimentoZPL.h"

#include "MarcadoresZPL.h"
#include "U_Rotinas.h"
#include "query.h"

#include <QSet>

namespace {

bool temSinal(QStringView texto)
{
    return texto.contains(QLatin1Char('<')) || texto.contains(QLatin1Char('>'));
}

} // namespace

PreenchimentoZPL::PreenchimentoZPL(db::Query &consulta, const QString &modelo)
    : m_consulta(consulta), m_modelo(modelo), m_marcadores(marcadoresDasColunas(consulta.fieldNames()))
{
    m_umaPassada = cortarModelo();
}

QString PreenchimentoZPL::valorDoMarcador(int marcador) const
{
    const QString valor = m_consulta.field(marcador / 2).asString();
    return marcador % 2 == 0 ? valor : HexParaTexto(valor);
}

QString PreenchimentoZPL::preencherPassoAPasso() const
{
    QString etiqueta = m_modelo;
    for (int i = 0; i < m_marcadores.size(); ++i) {
        if (etiqueta.contains(m_marcadores.at(i)))
            etiqueta.replace(m_marcadores.at(i), valorDoMarcador(i), Qt::CaseInsensitive);
    }
    return etiqueta;
}

QString PreenchimentoZPL::preencher() const
{
    if (!m_umaPassada)
        return preencherPassoAPasso();
    QString etiqueta;
    etiqueta.reserve(m_modelo.size() + 256);
    for (const Trecho &trecho : m_trechos) {
        if (trecho.marcador < 0) {
            etiqueta += trecho.texto;
            continue;
        }
        const QString valor = valorDoMarcador(trecho.marcador);
        if (temSinal(valor))
            return preencherPassoAPasso();
        etiqueta += valor;
    }
    return etiqueta;
}

// Cuts the template into text and placeholders; false when it is not of the
// usual shape (see the class comment).
bool PreenchimentoZPL::cortarModelo()
{
    QSet<QString> porCaixaDobrada;
    for (const QString &marcador : std::as_const(m_marcadores)) {
        const QString dobrado = marcador.toCaseFolded();
        if (porCaixaDobrada.contains(dobrado) || temSinal(QStringView(marcador).mid(2).chopped(2)))
            return false;
        porCaixaDobrada.insert(dobrado);
    }
    bool soMarcadores = false;
    const QList<MarcadorNoModelo> encontrados = marcadoresDoModelo(m_modelo, m_marcadores, &soMarcadores);
    if (!soMarcadores)
        return false;
    // A placeholder that no column fills stays as written, within the text around it.
    qsizetype de = 0;
    for (const MarcadorNoModelo &m : encontrados) {
        if (m.preenchidoPor < 0)
            continue;
        m_trechos.append({m_modelo.mid(de, m.posicao - de), -1});
        m_trechos.append({QString(), m.preenchidoPor});
        de = m.posicao + m.tamanho;
    }
    m_trechos.append({m_modelo.mid(de), -1});
    return true;
}
