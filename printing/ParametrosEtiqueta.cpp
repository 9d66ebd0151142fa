/*
 * Holds the parameter values of a label's data query and binds them to a query's parameters by
 * name, with the messages of a print run or of a fill. montarListaParametros builds the entries
 * from rows and GetParam looks them up. vincularParametros resolves every statement parameter to
 * an entry before binding any of them.
 */
#include "ParametrosEtiqueta.h"

#include <QCoreApplication>

#include "ValorParametro.h"
#include "failure.h"
#include "query.h"
#include "valueconversion.h"

#include <QLocale>

int TParametrosEtiquetaList::Add(PParametrosEtiqueta entry)
{
    m_entries.emplace_back(entry);
    // The new entry is last, so its position is the size minus one.
    return int(m_entries.size()) - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw core::Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_entries[size_t(index)].get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &nome) const
{
    const QLocale local;
    // Both names are uppercased with the default locale and then compared exactly. The first match
    // in insertion order is returned, so later duplicates are never reached.
    const QString procurado = local.toUpper(nome);
    for (const auto &entrada : m_entries) {
        if (local.toUpper(entrada->nome) == procurado)
            return entrada.get();
    }
    return nullptr;
}

void montarListaParametros(TParametrosEtiquetaList &lista, const QList<QPair<QString, QString>> &linhas)
{
    for (const auto &[nome, texto] : linhas) {
        const printing::ValorParametro tipado = printing::tiparValorParametro(texto);
        // Each entry is allocated here and is owned by the list from Add on; the type code is cast
        // to quint8.
        lista.Add(new TParametrosEtiqueta{nome, tipado.valor, quint8(tipado.tipoDados)});
    }
}

namespace printing {

RegrasVinculo regrasImpressao(double idLayoutExp)
{
    // A layout code as the messages show it: general number format.
    const QString codigo = db::textOf(idLayoutExp);
    // The code is captured by value, so the rules stay usable after this call returns.
    return {[codigo](const QString &nome) {
                return QCoreApplication::translate("Etiqueta", "Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) "
                                                               "não previsto na Rotina de Impressão")
                    .arg(nome, codigo);
            },
            [](const QString &nome, const TParametrosEtiqueta &entrada) {
                return QCoreApplication::translate("Etiqueta", "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                    .arg(nome, db::textOf(entrada.valor), QString::number(entrada.tipoDados));
            }};
}

RegrasVinculo regrasPreenchimento()
{
    return {[](const QString &nome) {
                return QCoreApplication::translate("Etiqueta", "O parâmetro [%1] não foi declarado na lista de parâmetros. "
                                                               "Por favor verifique.")
                    .arg(nome);
            },
            {}};
}

void vincularParametros(db::Query &consulta, const TParametrosEtiquetaList &parametros, const RegrasVinculo &regras)
{
    std::vector<const TParametrosEtiqueta *> entradas;
    entradas.reserve(size_t(consulta.paramCount()));
    // This first pass only looks entries up, so a missing name raises before any parameter is
    // bound.
    for (int i = 0; i < consulta.paramCount(); ++i) {
        const QString nome = consulta.param(i).name();
        const PParametrosEtiqueta entrada = parametros.GetParam(nome);
        if (!entrada)
            throw core::Failure(regras.semEntrada(nome));
        entradas.push_back(entrada);
    }
    for (int i = 0; i < consulta.paramCount(); ++i) {
        db::Param &parametro = consulta.param(i);
        const TParametrosEtiqueta &entrada = *entradas[size_t(i)];
        try {
            parametro.setDataType(entrada.tipoDados);
            parametro.setValue(entrada.valor);
        } catch (const std::exception &) {
            // Without falhaVinculo the caught exception is rethrown unchanged. With it, the
            // exception is replaced by a Failure built from the parameter's name and its entry.
            if (!regras.falhaVinculo)
                throw;
            throw core::Failure(regras.falhaVinculo(parametro.name(), entrada));
        }
    }
}

} // namespace printing
