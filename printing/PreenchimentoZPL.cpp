#include "PreenchimentoZPL.h"

#include "U_Rotinas.h"
#include "query.h"

#include <QHash>

namespace {

bool temSinal(QStringView texto)
{
    return texto.contains(QLatin1Char('<')) || texto.contains(QLatin1Char('>'));
}

} // namespace

PreenchimentoZPL::PreenchimentoZPL(db::Query &consulta, const QString &modelo)
    : m_consulta(consulta), m_modelo(modelo)
{
    for (const QString &nome : consulta.fieldNames())
        m_marcadores << QStringLiteral("<<") + nome + QStringLiteral(">>")
                     << QStringLiteral("<<UNICODE ") + nome + QStringLiteral(">>");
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
    QHash<QString, int> porCaixaDobrada;
    for (int i = 0; i < m_marcadores.size(); ++i) {
        const QString dobrado = m_marcadores.at(i).toCaseFolded();
        if (porCaixaDobrada.contains(dobrado) || temSinal(QStringView(m_marcadores.at(i)).mid(2).chopped(2)))
            return false;
        porCaixaDobrada.insert(dobrado, i);
    }

    QList<Trecho> trechos;
    QList<bool> exato(m_marcadores.size(), false);
    const QStringView modelo(m_modelo);
    QString texto;
    qsizetype de = 0;
    while (de < modelo.size()) {
        qsizetype sinal = de;
        while (sinal < modelo.size() && modelo[sinal] != QLatin1Char('<') && modelo[sinal] != QLatin1Char('>'))
            ++sinal;
        texto += modelo.mid(de, sinal - de);
        if (sinal == modelo.size())
            break;
        // A sign must open a placeholder: "<<", a name without signs, ">>".
        if (modelo[sinal] == QLatin1Char('>') || !modelo.mid(sinal).startsWith(u"<<"))
            return false;
        const qsizetype fim = modelo.indexOf(u">>", sinal + 2);
        if (fim < 0 || temSinal(modelo.mid(sinal + 2, fim - sinal - 2)))
            return false;
        const QStringView marcador = modelo.mid(sinal, fim + 2 - sinal);
        const int indice = porCaixaDobrada.value(marcador.toString().toCaseFolded(), -1);
        if (indice < 0) {
            texto += marcador;   // names no column: stays as written
        } else {
            exato[indice] = exato[indice] || marcador == m_marcadores.at(indice);
            trechos.append({texto, -1});
            trechos.append({marcador.toString(), indice});
            texto.clear();
        }
        de = fim + 2;
    }
    trechos.append({texto, -1});

    // A placeholder whose exact form appears nowhere is left as written.
    for (const Trecho &trecho : trechos) {
        const bool substituido = trecho.marcador >= 0 && exato[trecho.marcador];
        if (!substituido && !m_trechos.isEmpty() && m_trechos.last().marcador < 0)
            m_trechos.last().texto += trecho.texto;
        else
            m_trechos.append({trecho.texto, substituido ? trecho.marcador : -1});
    }
    return true;
}
