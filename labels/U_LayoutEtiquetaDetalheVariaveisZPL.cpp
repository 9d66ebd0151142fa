#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"

#include "U_LayoutEtiquetaDetalhe.h"
#include "handlerdispatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TF_LayoutEtiquetaDetalheVariaveisZPL::TF_LayoutEtiquetaDetalheVariaveisZPL(TF_LayoutEtiquetaDetalhe *editor)
    : Form(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("F_LayoutEtiquetaDetalheVariaveisZPL"));
    setWindowTitle(QStringLiteral("Variáveis do ZPL"));
    // Not modal, and above every other window while the user types in the editor.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(387, 390);

    ckbUnicode = new QCheckBox(QStringLiteral("Unicode"), this);
    ckbUnicode->setObjectName(QStringLiteral("ckbUnicode"));
    lblCampos = new QLabel(QStringLiteral("Campos"), this);
    lblCampos->setObjectName(QStringLiteral("lblCampos"));
    lbCamposZPL = new QListWidget(this);
    lbCamposZPL->setObjectName(QStringLiteral("lbCamposZPL"));
    lblObservacao = new QLabel(QStringLiteral("* Clique 2 vezes no campo para adicioná-lo no código ZPL"), this);
    lblObservacao->setObjectName(QStringLiteral("lblObservacao"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ckbUnicode);
    layout->addWidget(lblCampos);
    layout->addWidget(lbCamposZPL, 1);
    layout->addWidget(lblObservacao);

    Dispatch(lbCamposZPL, &QListWidget::itemDoubleClicked, this, [this] { lbCamposZPLDblClick(); });
}

void TF_LayoutEtiquetaDetalheVariaveisZPL::lbCamposZPLDblClick()
{
    const QListWidgetItem *item = lbCamposZPL->currentItem();
    if (lbCamposZPL->count() == 0 || !item || !item->isSelected())
        return;
    QString campo = item->text();
    if (ckbUnicode->isChecked() && campo.startsWith(QLatin1String("<<")))
        campo.replace(0, 2, QStringLiteral("<<UNICODE "));
    m_editor->adicionaCampoCodigoZPL(campo);
}
