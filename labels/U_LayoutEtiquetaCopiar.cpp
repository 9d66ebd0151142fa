/*
 * Runs the copy dialog for label layouts. Copia fills the source layout and destination company
 * from the list, FormShow proposes a free destination code, and B_CopiarClick checks the three
 * codes and has the repository copy the layout. The two code fields are checked by confere, both
 * when they are left and after each lookup choice: it shows the description it finds or refuses
 * the code through recusa. F3 in either field opens its lookup through the event filter. Layout
 * reads and the copy go through the repository member, while the company check and lookup query
 * the company table under the user's permission function.
 */
#include "U_LayoutEtiquetaCopiar.h"

#include "BarraFerramentas.h"
#include "C_PesquisaGlobal5.h"
#include "BancoLayouts.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_LayoutEtiqueta.h"
#include "U_Rotinas.h"
#include "failure.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "numedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <memory>

namespace {

// Shows the message as an error and then stops the running handler through core::Abort, which
// never returns. The caller's later steps therefore never run, and confere and B_CopiarClick rely
// on that to end a refused check.
[[noreturn]] void recusa(const QString &mensagem)
{
    widgets::MessageDlg(mensagem, widgets::MsgDlgType::Error, widgets::mbOK);
    core::Abort();
}

} // namespace

TF_LayoutEtiquetaCopiar::TF_LayoutEtiquetaCopiar(QWidget *owner)
    : TF_Single_Form5(owner), m_repositorio(labels::bancoLayouts())
{
    setObjectName(QStringLiteral("F_LayoutEtiquetaCopiar"));
    setWindowTitle(tr("Layout Etiqueta - Copiar"));
    resize(500, 212);

    B_Copiar = framework::criaBotao(ToolBar1, QStringLiteral("B_Copiar"), framework::Glifo::Copiar);
    B_Copiar->setText(tr("&Copiar"));
    B_Copiar->setToolTip(tr("Copiar Layout"));
    // Copiar at the left edge of the tool bar, Sair right after it.
    if (auto *barra = qobject_cast<QHBoxLayout *>(ToolBar1->layout())) {
        // When the tool bar's layout is a QHBoxLayout, the button is taken out and put back at
        // index 0. With any other layout it stays where criaBotao placed it.
        barra->removeWidget(B_Copiar);
        barra->insertWidget(0, B_Copiar);
    }

    auto *painel = new QWidget(this);
    const auto rotulo = [painel](const char *nome, const QString &texto) {
        auto *label = new QLabel(texto, painel);
        label->setObjectName(QLatin1String(nome));
        return label;
    };
    // Whole numbers with the thousands separator, right-aligned.
    const auto numero = [painel](const char *nome) {
        auto *edit = new TNumEdit(painel);
        edit->setObjectName(QLatin1String(nome));
        edit->setDecimals(0);
        edit->setShowSeparator(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(90);
        return edit;
    };
    const auto pesquisa = [this, painel](const char *nome) {
        auto *botao = new widgets::FlatToolButton(painel);
        botao->setObjectName(QLatin1String(nome));
        botao->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        botao->setFixedSize(24, 22);
        return botao;
    };
    // Description labels read "< Nenhum >" until Copia or confere sets them. confere clears them
    // for a code of zero or less.
    const auto descricao = [painel](const char *nome) {
        auto *label = new QLabel(TF_LayoutEtiquetaCopiar::tr("< Nenhum >"), painel);
        label->setObjectName(QLatin1String(nome));
        QFont negrito = label->font();
        negrito.setBold(true);
        label->setFont(negrito);
        label->setStyleSheet(QStringLiteral("color: navy"));
        return label;
    };
    lblLayoutOrigem = rotulo("lblLayoutOrigem", tr("Layout Origem"));
    edtLayoutOrigem = numero("edtLayoutOrigem");
    btnLayoutOrigem = pesquisa("btnLayoutOrigem");
    txtLayoutOrigem = descricao("txtLayoutOrigem");
    Label1 = rotulo("Label1", tr("Empresa Destino"));
    edtEmpresa = numero("edtEmpresa");
    btnEmpresa = pesquisa("btnEmpresa");
    txtEmpresa = descricao("txtEmpresa");
    lblLayoutDestino = rotulo("lblLayoutDestino", tr("Layout Destino"));
    edtLayoutDestino = numero("edtLayoutDestino");

    // Each of the three rows holds a label, a code, a search button and a description. Column 3
    // takes the spare width and the empty row 3 takes the spare height, which keeps the rows at
    // the top.
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(12, 8, 12, 8);
    grade->addWidget(lblLayoutOrigem, 0, 0);
    grade->addWidget(edtLayoutOrigem, 0, 1);
    grade->addWidget(btnLayoutOrigem, 0, 2);
    grade->addWidget(txtLayoutOrigem, 0, 3);
    grade->addWidget(Label1, 1, 0);
    grade->addWidget(edtEmpresa, 1, 1);
    grade->addWidget(btnEmpresa, 1, 2);
    grade->addWidget(txtEmpresa, 1, 3);
    grade->addWidget(lblLayoutDestino, 2, 0);
    grade->addWidget(edtLayoutDestino, 2, 1);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(3, 1);
    ClientLayout->addWidget(painel, 1);
    setTabOrder(edtLayoutOrigem, edtEmpresa);
    setTabOrder(edtEmpresa, edtLayoutDestino);

    widgets::Dispatch(B_Copiar, &QAbstractButton::clicked, this, [this] { B_CopiarClick(); });
    widgets::Dispatch(btnLayoutOrigem, &QAbstractButton::clicked, this, [this] { btnLayoutOrigemClick(); });
    widgets::Dispatch(btnEmpresa, &QAbstractButton::clicked, this, [this] { btnEmpresaClick(); });
    // Leaving either code field runs its check through onExit. The event filter installed below
    // catches F3 in the same two fields.
    edtLayoutOrigem->onExit = [this](QWidget *) { edtLayoutOrigemExit(); };
    edtEmpresa->onExit = [this](QWidget *) { edtEmpresaExit(); };
    edtLayoutOrigem->installEventFilter(this);
    edtEmpresa->installEventFilter(this);
}

void TF_LayoutEtiquetaCopiar::Copia(QWidget *owner, const OrigemCopia &origem)
{
    // The unique_ptr deletes the dialog when ShowModal returns or when an exception leaves this
    // function.
    const std::unique_ptr<TF_LayoutEtiquetaCopiar> dialogo(new TF_LayoutEtiquetaCopiar(owner));
    // The fields are filled as given, with no check. A list with no current row passes 0, which
    // leaves the source code at 0, and B_CopiarClick refuses that.
    dialogo->edtLayoutOrigem->setValue(origem.idLayoutExp);
    dialogo->txtLayoutOrigem->setText(origem.descricao);
    dialogo->edtEmpresa->setValue(origem.codigoEmpresa);
    dialogo->txtEmpresa->setText(origem.razaoSocial);
    widgets::ShowModal(dialogo.get());
}

void TF_LayoutEtiquetaCopiar::FormShow()
{
    TF_Single_Form5::FormShow();
    // The first code drawn from the sequence that no layout uses.
    double destino = 0;
    // Each pass draws a new value from KORVA_VEN.SQ_LAYOUT_EXP. A value some layout already has is
    // passed over, so the loop ends only when exists returns false.
    do {
        destino = DataModule_Library->Contexto().ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP"));
    } while (m_repositorio.exists(destino));
    edtLayoutDestino->setValue(destino);
}

void TF_LayoutEtiquetaCopiar::btnLayoutOrigemClick()
{
    // The lookup query comes from the repository, with the four column titles in the order given.
    // The choice goes into edtLayoutOrigem and is checked by edtLayoutOrigemExit.
    escolhe(edtLayoutOrigem, layouts::LayoutRepository::copySourceLookup({tr("Código"), tr("Descrição"), tr("Empresa"), tr("Razão Social")}), &TF_LayoutEtiquetaCopiar::edtLayoutOrigemExit);
}

void TF_LayoutEtiquetaCopiar::edtLayoutOrigemExit()
{
    // Only layouts of the current kind can be copied.
    confere(edtLayoutOrigem, txtLayoutOrigem, [this](double codigo) { return m_repositorio.listedDescription(codigo); },
            tr("ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique."));
}

void TF_LayoutEtiquetaCopiar::edtLayoutOrigemKeyDown(int key)
{
    // Reached from eventFilter on every key press in the field, but only F3 acts.
    if (key == Qt::Key_F3)
        btnLayoutOrigemClick();
}

void TF_LayoutEtiquetaCopiar::btnEmpresaClick()
{
    // Lists only companies for which KORVA.PERMISSAO_EMPRESA returns 1, ordered by name.
    // edtEmpresaExit checks with the same condition.
    escolhe(edtEmpresa,
            QStringLiteral("SELECT E.CODIGO_EMPRESA \"%1\", E.RAZAO_SOCIAL \"%2\" FROM KORVA_FIS.EMPRESA E "
                           "WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY E.RAZAO_SOCIAL")
                .arg(tr("Código"), tr("Razão Social")),
            &TF_LayoutEtiquetaCopiar::edtEmpresaExit);
}

void TF_LayoutEtiquetaCopiar::edtEmpresaExit()
{
    // A company the user may not work with is not found either.
    confere(
        edtEmpresa, txtEmpresa,
        [](double codigo) {
            // Reads razao_social of the company with this code, with the permission condition
            // added. A null or invalid result makes confere refuse the code.
            return BuscaValor(DataModule_Library->Contexto(), QStringLiteral("korva_fis.empresa"), QStringLiteral("razao_social"),
                              QStringLiteral("codigo_empresa"), codigo,
                              QStringLiteral("KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));
        },
        tr("ATENÇÃO! Empresa Destino não localizada. Por favor verifique."));
}

void TF_LayoutEtiquetaCopiar::edtEmpresaKeyDown(int key)
{
    if (key == Qt::Key_F3)
        btnEmpresaClick();
}

void TF_LayoutEtiquetaCopiar::escolhe(TNumEdit *campo, const QString &sql, void (TF_LayoutEtiquetaCopiar::*verifica)())
{
    // A cancelled lookup, with an invalid or null result, leaves the field and its description as
    // they were. Otherwise the chosen value is written as text and its check runs at once, without
    // waiting for the field to be left.
    campo->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    campo->setText(escolhido.toString());
    (this->*verifica)();
}

void TF_LayoutEtiquetaCopiar::confere(TNumEdit *campo, QLabel *descricao,
                                      const std::function<QVariant(double)> &busca, const QString &naoLocalizado)
{
    // A code of 0 or -5 clears the description and looks nothing up. A code of 120 that busca
    // finds nothing for shows naoLocalizado and aborts, so the old description stays on screen.
    const double codigo = campo->Value();
    if (codigo <= 0) {
        descricao->clear();
        return;
    }
    const QVariant valor = busca(codigo);
    if (!valor.isValid() || valor.isNull())
        recusa(naoLocalizado);
    descricao->setText(valor.toString());
}

void TF_LayoutEtiquetaCopiar::B_CopiarClick()
{
    // Any answer but Yes ends the click here, with nothing checked.
    if (widgets::MessageDlg(tr("Confirma a cópia do layout %1 ?").arg(edtLayoutOrigem->text()),
                   widgets::MsgDlgType::Confirmation, widgets::mbYesNo)
        != widgets::mrYes)
        return;
    // Codes are positive: a negative one would pass the checks below, which
    // look nothing up for it, and reach the copy (a layout with a negative
    // code, or one for a company that does not exist).
    if (edtLayoutOrigem->Value() <= 0)
        recusa(tr("Atenção! É necessário informar o Layout de Origem. Por favor verifique."));
    if (edtLayoutDestino->Value() <= 0)
        recusa(tr("Atenção! É necessário informar o Layout de Destino. Por favor verifique."));
    if (edtEmpresa->Value() <= 0)
        recusa(tr("Atenção! É necessário informar a Empresa de Destino. Por favor verifique."));
    // Both checks run again so the copy never uses a source or company that confere would refuse.
    // Either refusal aborts before the copy.
    edtLayoutOrigemExit();
    edtEmpresaExit();
    // The destination is checked last, right before the copy, because the proposed code can be
    // typed over.
    if (m_repositorio.exists(edtLayoutDestino->Value()))
        recusa(tr("Atenção! O Código Layout de Destino informado já está sendo utilizado. "
                  "Por favor informorme um novo código."));

    // The arguments go in this order: source code, destination code, destination company.
    m_repositorio.copy(edtLayoutOrigem->Value(), edtLayoutDestino->Value(), edtEmpresa->Value());

    // Yes keeps the dialog open with the same values. FormShow draws a destination only when the
    // dialog is shown, so a second copy to the same code is refused by the exists check once the
    // first copy made it.
    if (widgets::MessageDlg(tr("Layout Etiqueta %1 gerado com suscesso! Deseja realizar uma nova cópia").arg(edtLayoutDestino->text()),
                   widgets::MsgDlgType::Confirmation, widgets::mbYesNo)
        == widgets::mrNo)
        close();
}

bool TF_LayoutEtiquetaCopiar::eventFilter(QObject *watched, QEvent *event)
{
    // The key handlers run inside HandlerDispatch::run, just as the button handlers run through
    // Dispatch. F3 is then consumed so the edit does not process it too, while other keys go on to
    // the base filter.
    if ((watched == edtLayoutOrigem || watched == edtEmpresa) && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        widgets::HandlerDispatch::run([&] {
            if (watched == edtLayoutOrigem)
                edtLayoutOrigemKeyDown(tecla);
            else
                edtEmpresaKeyDown(tecla);
        });
        if (tecla == Qt::Key_F3)
            return true;
    }
    return TF_Single_Form5::eventFilter(watched, event);
}
