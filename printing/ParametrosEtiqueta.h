#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Query;
}

// One parameter value for a label's data query.
struct TParametrosEtiqueta
{
    QString nome;       // as written after the colon in the query; matched ignoring case
    QVariant valor;     // number, date or text
    quint8 tipoDados;   // data-type code of the query layer: 1 text, 6 number, 9 date, ...
};
using PParametrosEtiqueta = TParametrosEtiqueta *;

// Parameter values in the order added. The list owns its entries; duplicate
// names are allowed and lookup by name finds the first.
class TParametrosEtiquetaList
{
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList &) = delete;
    TParametrosEtiquetaList &operator=(const TParametrosEtiquetaList &) = delete;

    // Takes ownership of `entry` (not null); returns its 0-based position.
    int Add(PParametrosEtiqueta entry);
    // Entry at a position; throws Failure outside the list.
    PParametrosEtiqueta Get(int index) const;
    PParametrosEtiqueta Items(int index) const { return Get(index); }
    // First entry whose name equals `nome` ignoring letter case, or null.
    PParametrosEtiqueta GetParam(const QString &nome) const;
    PParametrosEtiqueta Params(const QString &nome) const { return GetParam(nome); }
    int Count() const { return int(m_entries.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_entries;
};

// Adds one entry per row of (name, typed text), in row order, the value typed
// by tiparValorParametro (number, else date, else text without apostrophes).
void montarListaParametros(TParametrosEtiquetaList &lista, const QList<QPair<QString, QString>> &linhas);

namespace printing {

// What binding says when a parameter of the statement has no entry, and when
// an entry's type or value cannot be bound.
struct RegrasVinculo
{
    std::function<QString(const QString &nome)> semEntrada;
    // Empty: the binding failure propagates as it comes.
    std::function<QString(const QString &nome, const TParametrosEtiqueta &entrada)> falhaVinculo;
};

// The rules of a print run of layout `idLayoutExp`: "Parâmetro (...) informado
// no SQL do Layout de Etiqueta (...) não previsto na Rotina de Impressão" and
// "Atenção Problemas no parâmetro ... com valor ... e tipo de dados ...".
RegrasVinculo regrasImpressao(double idLayoutExp);
// The rules of a fill (preview, columns of the query): "O parâmetro [...] não
// foi declarado na lista de parâmetros. Por favor verifique."; a binding
// failure as it comes.
RegrasVinculo regrasPreenchimento();

// Binds every parameter of `consulta` (its statement set) to the first entry
// of `parametros` with its name, letter case ignored: type first, then value,
// as the query layer binds. Before anything is bound, the first parameter
// without an entry raises Failure with regras.semEntrada(its name as written);
// entries that no parameter uses are ignored.
void vincularParametros(db::Query &consulta, const TParametrosEtiquetaList &parametros, const RegrasVinculo &regras);

} // namespace printing
