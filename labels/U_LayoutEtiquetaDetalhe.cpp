#include "U_LayoutEtiquetaDetalhe.h"

TF_LayoutEtiquetaDetalhe::TF_LayoutEtiquetaDetalhe(QWidget *owner)
    : TF_DetailGrid5(owner)
{
}

void TF_LayoutEtiquetaDetalhe::gravarSQL(double)
{
}

void TF_LayoutEtiquetaDetalhe::gravarZPL(double)
{
}
