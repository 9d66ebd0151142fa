#pragma once

#include "C_Form5.h"
#include "LayoutRepository.h"

#include <functional>

namespace widgets {
class FlatToolButton;
}
class QLabel;
class TNumEdit;
struct OrigemCopia;

// "Layout Etiqueta - Copiar": copies a label layout to a new code, for the
// same or another company, through the server's copy routine. It proposes a
// destination code no layout uses; after each copy the user may copy again
// or close.
class TF_LayoutEtiquetaCopiar : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_LayoutEtiquetaCopiar(QWidget *owner = nullptr);

    // Creates the dialog owned by `owner`, fills it from `origem`, shows it
    // modally and releases it, also on failure.
    static void Copia(QWidget *owner, const OrigemCopia &origem);

    widgets::FlatToolButton *B_Copiar;
    QLabel *lblLayoutOrigem;
    TNumEdit *edtLayoutOrigem;
    widgets::FlatToolButton *btnLayoutOrigem;
    QLabel *txtLayoutOrigem;
    QLabel *Label1;
    TNumEdit *edtEmpresa;
    widgets::FlatToolButton *btnEmpresa;
    QLabel *txtEmpresa;
    QLabel *lblLayoutDestino;
    TNumEdit *edtLayoutDestino;

    void FormShow() override;
    void B_CopiarClick();
    void btnLayoutOrigemClick();
    void edtLayoutOrigemExit();
    void edtLayoutOrigemKeyDown(int key);
    void btnEmpresaClick();
    void edtEmpresaExit();
    void edtEmpresaKeyDown(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the code chosen in the lookup over `sql` into `campo` and checks it.
    void escolhe(TNumEdit *campo, const QString &sql, void (TF_LayoutEtiquetaCopiar::*verifica)());
    // Shows in `descricao` what `busca` finds for the code in `campo`; no
    // code clears it, a code it finds nothing for is refused with `naoLocalizado`.
    void confere(TNumEdit *campo, QLabel *descricao, const std::function<QVariant(double)> &busca,
                 const QString &naoLocalizado);

    layouts::LayoutRepository m_repositorio;
};
