#include "U_LayoutEtiqueta.h"

QPointer<TF_LayoutEtiqueta> F_LayoutEtiqueta;

TF_LayoutEtiqueta::TF_LayoutEtiqueta(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_LayoutEtiqueta"));
    setWindowTitle(QStringLiteral("Layout Etiqueta"));
    resize(942, 442);
}
