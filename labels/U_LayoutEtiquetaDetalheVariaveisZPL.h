#pragma once

#include "form.h"

class QCheckBox;
class QLabel;
class QListWidget;
class TF_LayoutEtiquetaDetalhe;

// "Variáveis do ZPL": the columns of the layout's data query as placeholders,
// kept above the other windows beside the editor; a double click inserts the
// chosen one into the template being edited. One per editor, shown and
// hidden while the editor lives. The list's rows are the columns of the
// document's last validation, in order.
class TF_LayoutEtiquetaDetalheVariaveisZPL : public widgets::Form
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiquetaDetalheVariaveisZPL(TF_LayoutEtiquetaDetalhe *editor);

    QCheckBox *ckbUnicode;
    QLabel *lblCampos;
    QListWidget *lbCamposZPL;
    QLabel *lblObservacao;

    void lbCamposZPLDblClick();
    // Shows in grey italics, with a tool tip, the columns no placeholder of
    // the template shown uses (the document's unused columns).
    void marcaColunasNaoUsadas();

protected:
    void retranslate() override;

private:
    TF_LayoutEtiquetaDetalhe *m_editor;
};
