#pragma once

#include "C_PesquisaPorCampo.h"

class QPushButton;

// A sibling of TF_PesquisaGlobal5: the same search row, with "Contendo" first
// among the operators and its own search button "&Pesquisar" in the row,
// always enabled. The statement has no initial ordering and its ROWID column,
// if any, is shown like any other; a search never confirms by itself.
class TF_PesquisaGlobal2 : public TF_PesquisaPorCampo
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(db::Database &database, QWidget *parent = nullptr);

    QPushButton *B_Pesquisa;

    // As TF_PesquisaGlobal5::Open, without an ordering column.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick();

protected:
    void clicaPesquisa() override;
    void retranslate() override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
