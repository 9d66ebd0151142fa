#pragma once

#include "failure.h"
#include "updatesql.h"

#include <QString>

// The writes of a label layout's row (KORVA_VEN.LAYOUT_EXP) that never put
// back what another session saved after this one read the row: each write
// compares the stored values with the values as read and is refused, writing
// nothing, when they differ. No widgets: the screens show the refusal.
namespace GravacaoLayout {

// A write refused because the layout's row changed since it was read.
class LayoutAlterado : public Failure
{
public:
    LayoutAlterado();
};

// The update object of the layout row: a modify is keyed on every column it
// writes with its value as read, so that a row changed meanwhile matches
// nothing and the save fails with db::RowChanged instead of reverting it.
db::UpdateSql atualizacaoLinha();

// Writes `texto` into the long text column `coluna` of layout `idLayoutExp`,
// when the stored text is still `lido` (NULL and empty are the same text).
// Returns false when the layout has no row yet; throws LayoutAlterado when
// its text changed. Runs in the open transaction, else in one of its own.
bool gravarTexto(double idLayoutExp, const QString &coluna, const QString &texto, const QString &lido);

} // namespace GravacaoLayout
