// The label layout editor's derivation of a ZPL page's template from another
// page's: the other template, scaled to this page's density, replaces the
// text of this page's unlocked editor, and is written as any text typed there.
#include "U_LayoutEtiquetaDetalhe.h"

#include "DerivacaoZPL.h"
#include "codeeditor.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "ModuleContext.h"

#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The pages' resolutions as the user knows them, in the order of the pages.
constexpr int Dpi[] = {203, 300, 600};

// The template stored for layout `idLayoutExp` in `coluna`; empty when the
// layout has no row yet.
QString modeloGravado(double idLayoutExp, const QString &coluna)
{
    db::Query consulta;
    consulta.setDatabaseName(DataBaseName());
    consulta.setSql(
        QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP").arg(coluna));
    consulta.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
    consulta.open();
    return consulta.isEmpty() ? QString() : consulta.fieldByName(coluna).asString();
}

} // namespace

// Each page gets, below its lock button, a button whose menu derives from
// each of the other two pages; like "Adicionar Campos" it works only while
// the page's editor is unlocked (travaModelo).
void TF_LayoutEtiquetaDetalhe::ligaDerivacao()
{
    for (int d = 0; d < 3; ++d) {
        ModeloZPL &destino = m_modelos[d];
        QWidget *faixa = destino.btnHabilita->parentWidget();
        auto *botao = new FlatToolButton(faixa);
        botao->setObjectName(destino.btnHabilita->objectName().replace(QLatin1String("btnHabilitaEdicao"),
                                                                        QLatin1String("btnDerivar")));
        botao->setIcon(style()->standardIcon(QStyle::SP_FileLinkIcon));
        botao->setFixedSize(28, 28);
        botao->setPopupMode(QToolButton::InstantPopup);
        botao->setEnabled(false);
        auto *menu = new QMenu(botao);
        for (int o = 0; o < 3; ++o) {
            if (o == d)
                continue;
            QAction *acao = menu->addAction(QString());
            acao->setData(Dpi[o]);
            Dispatch(acao, &QAction::triggered, this, [this, d, o] { derivarModelo(m_modelos[d], m_modelos[o]); });
        }
        botao->setMenu(menu);
        auto *layout = static_cast<QVBoxLayout *>(faixa->layout());
        layout->insertWidget(layout->indexOf(destino.btnHabilita) + 1, botao);
        destino.btnDerivar = botao;
    }
}

void TF_LayoutEtiquetaDetalhe::retraduzDerivacao()
{
    for (const ModeloZPL &modelo : m_modelos) {
        modelo.btnDerivar->setToolTip(tr("Derivar de Outra Resolução"));
        for (QAction *acao : modelo.btnDerivar->menu()->actions())
            acao->setText(tr("Derivar de %1 dpi").arg(acao->data().toInt()));
    }
}

void TF_LayoutEtiquetaDetalhe::derivarModelo(ModeloZPL &destino, const ModeloZPL &origem)
{
    if (destino.editor->isLocked())
        return;
    const int dpiOrigem = Dpi[&origem - m_modelos];
    // The other page's editor holds the layout's text, or what was typed over
    // it, once it was loaded for this layout; else the stored text counts.
    const QString texto = origem.carregado ? origem.editor->text() : modeloGravado(idLayoutAtual(), origem.coluna);
    if (texto.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("O código ZPL de %1 dpi está vazio: não há o que derivar.").arg(dpiOrigem),
                   MsgDlgType::Information, mbOK);
        return;
    }
    const DerivacaoZPL derivado =
        derivarZPL(texto, pontosPorMilimetro(origem.resolucao), pontosPorMilimetro(destino.resolucao));
    // One step the user can undo in the editor.
    destino.editor->selectAll();
    destino.editor->replaceSelectedText(derivado.zpl);
    destino.editor->setCursorPosition(0, 0);
    if (derivado.avisos.isEmpty())
        return;
    QStringList linhas;
    for (const AvisoDerivacaoZPL &aviso : derivado.avisos)
        linhas << QStringLiteral("Linha %1, %2: %3").arg(aviso.linha).arg(aviso.comando, aviso.motivo);
    MessageDlg(QStringLiteral("O código ZPL foi derivado de %1 dpi; confira estes comandos, que não puderam "
                              "mudar de escala com fidelidade:\n\n")
                       .arg(dpiOrigem)
                   + linhas.join(QLatin1Char('\n')),
               MsgDlgType::Warning, mbOK);
}
