/*
 * Edits the label size and printer port of the layout shown in the label layout editor. The
 * constructor builds the size boxes and the port list, FormShow fills them from the editor's
 * document each time the window opens, and B_SairClick writes them back to that document before
 * the window closes.
 */
#include "U_LayoutEtiquetaDetalheParametros.h"

#include "ModuleSettings.h"
#include "U_LayoutEtiquetaDetalhe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

// The fixed port names, listed first in the port list; each is both the text shown and the item's
// data.
const QStringList TF_LayoutEtiquetaDetalheParametros::Portas{
    QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
    QStringLiteral("LPT1"), QStringLiteral("LPT2"),  QStringLiteral("LPT3"),
    QStringLiteral("COM1"), QStringLiteral("COM2"),  QStringLiteral("COM3")};

TF_LayoutEtiquetaDetalheParametros::TF_LayoutEtiquetaDetalheParametros(TF_LayoutEtiquetaDetalhe *editor)
    : TF_Single_Form5(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("F_LayoutEtiquetaDetalheParametros"));
    setWindowTitle(tr("Detalhes Layout Etiqueta - Parâmetros Etiqueta"));

    auto *painel = new QWidget(this);
    // Builds a label with the given object name, placed on the panel.
    const auto rotulo = [painel](const char *nome, const QString &texto) {
        auto *label = new QLabel(texto, painel);
        label->setObjectName(QLatin1String(nome));
        return label;
    };
    // Whole centimetres, at least one: a label of no size cannot be drawn.
    const auto tamanho = [painel](const char *nome) {
        auto *spin = new QSpinBox(painel);
        spin->setObjectName(QLatin1String(nome));
        spin->setRange(1, 999);
        return spin;
    };
    lblTamanhoRotulo = rotulo("lblTamanhoRotulo", tr("Tamanho Rótulo"));
    edtLargura = tamanho("edtLargura");
    lblX = rotulo("lblX", QStringLiteral("X"));
    edtAltura = tamanho("edtAltura");
    lblCm = rotulo("lblCm", QStringLiteral("cm"));
    lblPortaImpressora = rotulo("lblPortaImpressora", tr("Porta Impressora"));
    cmbPortaImpressora = new QComboBox(painel);
    cmbPortaImpressora->setObjectName(QStringLiteral("cmbPortaImpressora"));
    // A drop-down list: only the port names offered can be chosen.
    cmbPortaImpressora->setEditable(false);
    // Each item's data is its port name: the nine names, then the network
    // printers named in the settings, shown by name and address.
    for (const QString &porta : Portas)
        cmbPortaImpressora->addItem(porta, porta);
    // A network printer's item data is its port alone, so FormShow's findData matches a stored
    // port whether it is a fixed name or a network printer's port.
    for (const session::ModuleSettings::NetworkPrinter &impressora : session::ModuleSettings::networkPrinters())
        cmbPortaImpressora->addItem(impressora.name + QStringLiteral(" (") + impressora.port + QStringLiteral(")"),
                                    impressora.port);

    // Row 1 reads as "width X height cm"; the titles and the port list span all four columns.
    auto *grade = new QGridLayout(painel);
    grade->addWidget(lblTamanhoRotulo, 0, 0, 1, 4);
    grade->addWidget(edtLargura, 1, 0);
    grade->addWidget(lblX, 1, 1);
    grade->addWidget(edtAltura, 1, 2);
    grade->addWidget(lblCm, 1, 3);
    grade->addWidget(lblPortaImpressora, 2, 0, 1, 4);
    grade->addWidget(cmbPortaImpressora, 3, 0, 1, 4);
    // The empty stretching row keeps the controls at the top of the window.
    grade->setRowStretch(4, 1);
    ClientLayout->addWidget(painel, 1);
}

void TF_LayoutEtiquetaDetalheParametros::FormShow()
{
    TF_Single_Form5::FormShow();
    const layouts::LayoutDocument *documento = m_editor->documento;
    // Sizes are rounded to whole centimetres, e.g. 5.6 shows as 6; a stored 0.4 shows as 1, the
    // spin box's minimum.
    edtLargura->setValue(qRound(documento->labelWidth()));
    edtAltura->setValue(qRound(documento->labelHeight()));
    // findData gives -1 for a port not in the list, which leaves no item selected.
    cmbPortaImpressora->setCurrentIndex(cmbPortaImpressora->findData(documento->port()));
}

void TF_LayoutEtiquetaDetalheParametros::B_SairClick()
{
    // A value typed in a size box and not yet confirmed counts as well.
    edtLargura->interpretText();
    edtAltura->interpretText();
    layouts::LayoutDocument *documento = m_editor->documento;
    // The whole-centimetre values are always written, so a fractional stored size becomes whole
    // once the window closes this way.
    documento->setLabelSize(edtLargura->value(), edtAltura->value());
    // With no item selected, the document keeps its stored port instead of being set to an empty
    // one.
    if (cmbPortaImpressora->currentIndex() >= 0)
        documento->setPort(cmbPortaImpressora->currentData().toString());
    TF_Single_Form5::B_SairClick();
}
