#pragma once

#include "C_DetailGrid5.h"

// The label layout editor: edits the current row of the list's main query and
// the four long texts of the layout (data query and three ZPL templates).
class TF_LayoutEtiquetaDetalhe : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiquetaDetalhe(QWidget *owner = nullptr);

    // Write a pending change of the data query / the 203-dpi template of the layout.
    void gravarSQL(double idLayoutExp);
    void gravarZPL(double idLayoutExp);
};
