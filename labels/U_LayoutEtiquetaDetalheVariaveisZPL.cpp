/*
 * Builds the non-modal window that lists the editor's document columns as placeholders, and keeps
 * its rows marked against the document's unused columns. The constructor lays out the Unicode box,
 * the list and two captions, then wires three signals. A double click sends the placeholder of the
 * chosen row's column to the editor through adicionaCampoCodigoZPL. Both row insertions and the
 * document's unusedColumnsChanged run the marking again. Rows are matched to columns by position
 * only, so the list must be filled in the order of documento->columns(), as the editor does.
 */
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"

#include "MarcadoresZPL.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "handlerdispatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QVBoxLayout>

TF_LayoutEtiquetaDetalheVariaveisZPL::TF_LayoutEtiquetaDetalheVariaveisZPL(TF_LayoutEtiquetaDetalhe *editor)
    : widgets::Form(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("F_LayoutEtiquetaDetalheVariaveisZPL"));
    // Not modal, and above every other window while the user types in the editor.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    resize(387, 390);

    ckbUnicode = new QCheckBox(QStringLiteral("Unicode"), this);
    ckbUnicode->setObjectName(QStringLiteral("ckbUnicode"));
    lblCampos = new QLabel(this);
    lblCampos->setObjectName(QStringLiteral("lblCampos"));
    lbCamposZPL = new QListWidget(this);
    lbCamposZPL->setObjectName(QStringLiteral("lbCamposZPL"));
    lblObservacao = new QLabel(this);
    lblObservacao->setObjectName(QStringLiteral("lblObservacao"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ckbUnicode);
    layout->addWidget(lblCampos);
    layout->addWidget(lbCamposZPL, 1);
    layout->addWidget(lblObservacao);

    widgets::Dispatch(lbCamposZPL, &QListWidget::itemDoubleClicked, this, [this] { lbCamposZPLDblClick(); });
    // The rows are filled anew at each validation: each filling is marked.
    widgets::Dispatch(lbCamposZPL->model(), &QAbstractItemModel::rowsInserted, this, [this] { marcaColunasNaoUsadas(); });
    // And again when the template shown uses other columns.
    widgets::Dispatch(editor->documento, &layouts::LayoutDocument::unusedColumnsChanged, this,
             [this] { marcaColunasNaoUsadas(); });
    // The list is still empty here, so the marking loop inside retranslate changes nothing yet.
    retranslate();
}

void TF_LayoutEtiquetaDetalheVariaveisZPL::retranslate()
{
    setWindowTitle(tr("Variáveis do ZPL"));
    lblCampos->setText(tr("Campos"));
    lblObservacao->setText(tr("* Clique 2 vezes no campo para adicioná-lo no código ZPL"));
    // Marks again because the tool tip set by the marking is a translated text.
    marcaColunasNaoUsadas();
}

void TF_LayoutEtiquetaDetalheVariaveisZPL::lbCamposZPLDblClick()
{
    const QListWidgetItem *item = lbCamposZPL->currentItem();
    // A double click on a blank area can leave the current item unselected or absent; nothing is
    // inserted then.
    if (lbCamposZPL->count() == 0 || !item || !item->isSelected())
        return;
    // The row number indexes the document's columns, and value() gives an empty name for a row
    // beyond them. The placeholder's form follows the Unicode box at the moment of the click, not
    // the form the list shows.
    const QString coluna = m_editor->documento->columns().value(lbCamposZPL->row(item));
    m_editor->adicionaCampoCodigoZPL(
        printing::marcadorZPL(coluna, ckbUnicode->isChecked() ? printing::FormaMarcador::Unicode : printing::FormaMarcador::Texto));
}

void TF_LayoutEtiquetaDetalheVariaveisZPL::marcaColunasNaoUsadas()
{
    // Each row's font, colour and tool tip are set both ways on every pass, so a column that
    // becomes used again loses its marking. With columns A, B, C and unused columns {B}, only row
    // 1 turns grey and italic.
    for (int linha = 0; linha < lbCamposZPL->count(); ++linha) {
        QListWidgetItem *item = lbCamposZPL->item(linha);
        const layouts::LayoutDocument *documento = m_editor->documento;
        const bool naoUsada = documento->unusedColumns().contains(documento->columns().value(linha));
        QFont fonte = lbCamposZPL->font();
        fonte.setItalic(naoUsada);
        item->setFont(fonte);
        item->setForeground(naoUsada ? lbCamposZPL->palette().brush(QPalette::Disabled, QPalette::Text)
                                     : lbCamposZPL->palette().brush(QPalette::Text));
        item->setToolTip(naoUsada ? tr("Nenhum marcador do código ZPL desta página usa esta coluna.") : QString());
    }
}
