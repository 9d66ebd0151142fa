#pragma once

#include "C_Form5.h"

class QComboBox;
class QLabel;
class QSpinBox;
class TF_LayoutEtiquetaDetalhe;

// "Detalhes Layout Etiqueta - Parâmetros Etiqueta": the label size of the
// preview and the printer port of test prints. What is set here lives in the
// editor until it is shown again; only "Sair" (or Esc) keeps it, the title
// bar's close box does not.
class TF_LayoutEtiquetaDetalheParametros : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiquetaDetalheParametros(TF_LayoutEtiquetaDetalhe *editor);

    QLabel *lblTamanhoRotulo;
    QSpinBox *edtLargura;
    QLabel *lblX;
    QSpinBox *edtAltura;
    QLabel *lblCm;
    QLabel *lblPortaImpressora;
    QComboBox *cmbPortaImpressora;

    // The port names offered, in this order, before the network printers named
    // in the settings (ModuleSettings::networkPrinters).
    static const QStringList Portas;

    void FormShow() override;
    void B_SairClick() override;

private:
    TF_LayoutEtiquetaDetalhe *m_editor;
};
