#pragma once

#include "C_EntryGrid5.h"
#include "GridStyle.h"

#include <QPointer>

namespace widgets {
class DataTableView;
}
namespace labels {
class LookupComboBox;
class RadioGroup;
}
class QLabel;
class TF_LayoutEtiquetaDetalhe;

// What the copy of a layout starts from: the list's current layout and the
// company chosen in the list as destination.
struct OrigemCopia
{
    double idLayoutExp;        // ID_LAYOUT_EXP of the current row, 0 when none is listed
    QString descricao;         // DESCRICAO of the current row
    double codigoEmpresa;      // CODIGO_EMPRESA of the current company row
    QString razaoSocial;       // DESC_RAZAO_SOCIAL of that row (the bare name)
};

// The label layout list ("Layout Etiqueta"): the layouts of one company in one
// situation. New and changed layouts go through the list's own editor, which
// edits a record of its own (Q_Layout) read by the layout's id; deleted ones
// go from the list's rows.
class TF_LayoutEtiqueta : public TF_EntryGrid5
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiqueta(QWidget *owner = nullptr);
    ~TF_LayoutEtiqueta() override;

    // Components.
    widgets::FlatToolButton *B_Copiar;
    QFrame *Panel1;
    QLabel *Label2;
    labels::LookupComboBox *combo_empresas;
    labels::RadioGroup *RgSituacao;
    widgets::DataTableView *cxGridLayoutEtiquetaDBTV;
    db::Query *Q_Empresa;
    widgets::DataSource *DS_Empresa;
    // The layout being edited: the editor's record, apart from the list's rows.
    db::Query *Q_Layout;
    labels::GridStyle Default;

    // Owned windows.
    TF_LayoutEtiquetaDetalhe *F_LayoutEtiquetaDetalhe = nullptr;

    // The copy command: the copy dialog, owned by this list and filled from
    // `origem`, shown modally and released.
    virtual void CopiaLayout(const OrigemCopia &origem);

    // Handlers.
    void FormShow() override;
    void retranslate() override;
    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_CopiarClick();
    void combo_empresasCloseUp();
    void RgSituacaoPropertiesChange();
    void cxGridLayoutEtiquetaDBTVDblClick();
    void Q_LayoutAfterInsert();
    void Q_LayoutAfterPost();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormDestroy();
    // Lists the layouts of `codigoEmpresa` in the chosen situation.
    void consulta(double codigoEmpresa);
    // Reads layout `idLayoutExp` (none: an empty record) into Q_Layout.
    void leLayout(const QVariant &idLayoutExp);
    // Lists the layouts again, in the situation of the layout the editor
    // edited last, standing on it.
    void mostraLayoutEditado();
    // Shows the situation of the layout in Q_Layout as chosen.
    void segueSituacao();
    // Makes layout `idLayoutExp` the current row, when the list shows it.
    void posicionaLayout(double idLayoutExp);
    void mostraColunas();
};

// The list window created by the most recent call of the module's open export.
extern QPointer<TF_LayoutEtiqueta> F_LayoutEtiqueta;
