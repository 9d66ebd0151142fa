#pragma once

#include "query.h"

#include <QStringList>

namespace session {
class ModuleContext;
}
class TParametrosEtiquetaList;

namespace printing {

struct RegrasVinculo;

// The rows a label is filled from: the column names, in select-list order,
// and the values of the current row as text.
class FonteEtiqueta
{
public:
    virtual ~FonteEtiqueta() = default;
    virtual QStringList colunas() const = 0;
    // Moves to the next row, the first on the first call; false when there is none.
    virtual bool proxima() = 0;
    // Value of column `coluna` (its index in colunas()) in the current row, as
    // text: texts as stored, numbers in general format, dates in the module's
    // short date format (with the time when it is not midnight), null empty.
    virtual QString valor(int coluna) const = 0;
};

// The rows of a label's data query, read one at a time as they come: the
// statement is refused before it reaches the server unless it is one query,
// its parameters are bound from `parametros` by vincularParametros with
// `regras`, and it runs on the context's database.
class FonteConsulta : public FonteEtiqueta
{
public:
    FonteConsulta(const session::ModuleContext &contexto, const QString &sql, const TParametrosEtiquetaList &parametros,
                  const RegrasVinculo &regras);

    QStringList colunas() const override;
    bool proxima() override;
    QString valor(int coluna) const override;

private:
    mutable db::Query m_consulta;
    bool m_lida = false;   // whether proxima() has moved onto the first row
};

// One fixed record, for a label filled from values given rather than read.
class RegistroFixo : public FonteEtiqueta
{
public:
    // `valores` in the order of `colunas`; a column without a value is empty.
    RegistroFixo(const QStringList &colunas, const QStringList &valores);

    QStringList colunas() const override { return m_colunas; }
    bool proxima() override;
    QString valor(int coluna) const override { return m_valores.value(coluna); }

private:
    QStringList m_colunas;
    QStringList m_valores;
    bool m_lido = false;
};

} // namespace printing
