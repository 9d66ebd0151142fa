#pragma once

#include "C_PesquisaPorCampo.h"

// The lookup dialog behind every lookup of the module: the user narrows the
// rows of the caller's statement with the search row, orders them by a column
// title and confirms one; Open returns the value of one column of that row.
//
// The statement is kept as lines:
//   "SELECT * FROM (" / the caller's statement / ")" / WHERE marker /
//   ORDER BY marker [/ "ORDER BY" + the quoted OrderField]
// A search keeps exactly one WHERE line after the WHERE marker; a title click
// replaces everything from the ORDER BY marker on. A search with exactly one
// row confirms it at once. A column named ROWID is neither offered nor shown.
class TF_PesquisaGlobal5 : public TF_PesquisaPorCampo
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(db::Database &database, QWidget *parent = nullptr);

    // `ResultField`, `DefaultField` and `DefaultOperator` count from 1;
    // `OrderField` empty keeps the statement's own order. Returns null when the
    // user cancels or closes the dialog. The caller's statement failing to
    // open leaves as an exception before the dialog shows. The query is closed
    // when Open returns.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

    void B_LocalizaClick();
    void QueryAfterOpen();

protected:
    void clicaPesquisa() override;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
