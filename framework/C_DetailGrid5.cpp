/*
 * Modal record form that inserts, edits, deletes or shows a row of a query the caller hands in,
 * saving inside a database transaction. Each entry operation points MainTable at that query, puts
 * the row in insert or edit state where it applies, shows the form modally and, once it returns,
 * cancels whatever is still being edited. When updates are restricted, the first activation after
 * AlteraRegistro walks the window's objects, keeps the state of buttons, menu items and grids in
 * SavedObjects, disables them and takes the show handler away; NovoRegistro gives all of it back.
 * Saving runs ExecutaOnExit first, so text being typed reaches its field before Grava.
 */
#include "C_DetailGrid5.h"

#include "BarraFerramentas.h"
#include "OrdenacaoTitulo.h"
#include "RestricoesUsuario.h"
#include "TeclaEnter.h"
#include "U_Rotinas.h"
#include "database.h"
#include "dbedit.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"

#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Compared with metaObject()->className(), which is the most derived class's full name, so an
// object of a subclass of these is not matched.
const QString ClasseBotao = QStringLiteral("widgets::FlatToolButton");
const QString ClasseItemMenu = QStringLiteral("QAction");
const QString ClasseGrade = QStringLiteral("QTableView");

bool emEdicao(const db::Query *consulta)
{
    // A null query counts as not editing; only the Edit and Insert states count.
    return consulta
           && (consulta->state() == db::DataSetState::Edit || consulta->state() == db::DataSetState::Insert);
}

bool podeReceberFoco(const QWidget *controle)
{
    // Checked before every setFocus, so focus is only asked for where it can land.
    return controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus;
}

// An item of one of the window's menus (not the action that stands for the menu itself).
bool ehItemDeMenu(const QObject *objeto)
{
    // A menu's own menuAction is among its children too, and it must not be disabled as if it were
    // an item.
    const auto *menu = qobject_cast<const QMenu *>(objeto->parent());
    return menu && objeto != menu->menuAction();
}

// The objects of the window in creation order, as the components a form owns:
// what belongs to another window inside it (a child dialog) is not walked.
void percorre(const QObject *pai, const std::function<void(QObject *)> &visita)
{
    for (QObject *filho : pai->children()) {
        visita(filho);
        const auto *janela = qobject_cast<const QWidget *>(filho);
        // Child windows are visited but not entered; menus are windows too and are entered, so
        // that their items are reached.
        if (janela && janela->isWindow() && !qobject_cast<const QMenu *>(janela))
            continue;
        percorre(filho, visita);
    }
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : widgets::Form(owner)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeable(false);
    setKeyPreview(true);

    const framework::BarraFerramentas barra = framework::criaBarraFerramentas(this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    // Buttons land after the gap in call order: Novo, Grava, a divider, then Sair.
    Template_Separator1 = ToolBar1->addGap(5);
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    B_Novo = framework::criaBotao(ToolBar1, QStringLiteral("B_Novo"), framework::Glifo::Novo);
    B_Grava = framework::criaBotao(ToolBar1, QStringLiteral("B_Grava"), framework::Glifo::Grava);
    Template_Separator2 = ToolBar1->addDivider(8);
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    B_Sair = framework::criaBotao(ToolBar1, QStringLiteral("B_Sair"), framework::Glifo::Sair);

    const auto item = [](QMenu *menu, const char *nome, const QKeySequence &atalho) {
        // The text stays empty until retranslate fills it in.
        QAction *acao = menu->addAction(QString());
        acao->setObjectName(QLatin1String(nome));
        acao->setShortcut(atalho);
        return acao;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1 = item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = item(PopupMenu2, "Modifica1", QKeySequence(Qt::Key_Return));
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Novo1 and Adiciona1 both use Insert; limiting these to the widget that holds them and its
    // children keeps them from competing with the window-wide shortcuts of PopupMenu1.
    for (QAction *acao : PopupMenu2->actions())
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    ClientLayout = new QVBoxLayout(this);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    ClientLayout->setSpacing(0);
    ClientLayout->addWidget(Panel_ToolBar, 0, Qt::AlignTop);

    // Each signal goes to a virtual handler, so a descendant's override is the one that runs.
    widgets::Dispatch(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(); });
    widgets::Dispatch(B_Grava, &QAbstractButton::clicked, this, [this] { B_GravaClick(); });
    widgets::Dispatch(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
    widgets::Dispatch(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    widgets::Dispatch(Grava1, &QAction::triggered, this, [this] { Grava1Click(); });
    widgets::Dispatch(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });

    // Set before FormCreate; the view-only state may later take it away.
    OnShow = [this] { FormShow(); };
    // Runs only after every component it sets text on exists.
    retranslate();
    FormCreate();
}

void TF_DetailGrid5::retranslate()
{
    B_Novo->setText(tr("&Novo"));
    Novo1->setText(tr("&Novo"));
    B_Grava->setText(tr("&Grava"));
    Grava1->setText(tr("&Grava"));
    B_Sair->setText(tr("&Sair"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_DetailGrid5::FormCreate()
{
    // A no-op by default, so Grava and ExcluiRegistro can call it without a check.
    OnCommit = [](bool) {};
    // The control that gets the focus when the window is shown: descendants
    // name their first field.
    FirstTabField = nullptr;
}

void TF_DetailGrid5::showing()
{
    // OnShow is null while the view-only state holds it in SavedObjects.
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::activating()
{
    FormActivate();
}

bool TF_DetailGrid5::closing()
{
    // Returns FormClose's answer; false, chosen through Cancel in its prompt, keeps the window
    // open.
    return FormClose();
}

void TF_DetailGrid5::keyPress(QChar &key)
{
    FormKeyPress(key);
}

void TF_DetailGrid5::LeRestricoes()
{
    // NO_Update drives the view-only state and lets FormClose close without asking.
    const framework::RestricoesUsuario restricoes = framework::LeRestricoesUsuario();
    NO_Insert = restricoes.NO_Insert;
    NO_Update = restricoes.NO_Update;
    NO_Delete = restricoes.NO_Delete;
}

void TF_DetailGrid5::cancelaEdicao()
{
    // Runs after the modal call returns, so a row left in insert or edit state is dropped.
    if (emEdicao(MainTable))
        MainTable->cancel();
}

bool TF_DetailGrid5::jaGuardado(const QObject *objeto) const
{
    // Entry 0 holds a null object, so it never matches a real control.
    for (const TSavedObject &guardado : SavedObjects) {
        if (guardado.SavedObject == objeto)
            return true;
    }
    return false;
}

void TF_DetailGrid5::NovoRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    LeRestricoes();
    // Leaving the view-only state: entry 0 gives back the show handler and each further entry its
    // control's state.
    if (SavedObjectsCount() > 0) {
        OnShow = SavedObjects.front().OnShow;
        for (size_t i = 1; i < SavedObjects.size(); ++i) {
            const TSavedObject &guardado = SavedObjects[i];
            // A QPointer turns null when its object is destroyed, so a control deleted since then
            // is skipped.
            if (!guardado.SavedObject)
                continue;
            if (guardado.SavedClass == ClasseBotao)
                static_cast<QWidget *>(guardado.SavedObject.data())->setEnabled(guardado.Enabled);
            else if (guardado.SavedClass == ClasseItemMenu)
                static_cast<QAction *>(guardado.SavedObject.data())->setEnabled(guardado.Enabled);
            else if (guardado.SavedClass == ClasseGrade)
                static_cast<QTableView *>(guardado.SavedObject.data())->setEditTriggers(guardado.ReadOnly);
        }
    }
    SavedObjects.clear();
    // A new record is never shown view-only, whatever the restrictions say.
    SaveObjectsNow = false;
    Novo();
    widgets::ShowModal(this);
    cancelaEdicao();
}

void TF_DetailGrid5::AlteraRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    LeRestricoes();
    // FormActivate copies OnShow into entry 0; without handing it back here, a second view-only
    // opening would store null there and the handler would be lost for good.
    if (!OnShow && SavedObjectsCount() > 0)
        OnShow = SavedObjects.front().OnShow;
    // True only under the update restriction, which makes the next activation enter the view-only
    // state.
    SaveObjectsNow = NO_Update;
    Altera();
    widgets::ShowModal(this);
    cancelaEdicao();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno)
{
    // The caller's Retorno counts only when Pergunta is false; anything but Yes deletes nothing.
    if (Pergunta)
        Retorno = widgets::MessageDlg(tr("Deseja excluir registro?"), widgets::MsgDlgType::Confirmation, widgets::mbYesNo);
    if (Retorno != widgets::mrYes)
        return;
    MainTable = &MTable;
    db::Database &banco = MainTable->database();
    // A transaction is started only when none is open.
    if (!banco.inTransaction())
        banco.startTransaction();
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        if (banco.inTransaction())
            banco.commit();
    } catch (...) {
        if (banco.inTransaction())
            banco.rollback();
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    // The four save and new controls are disabled for the viewing and get back exactly the states
    // they had, whatever those were.
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    widgets::ShowModal(this);
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    // Post, apply and OnCommit(false) run inside one transaction; commitUpdates is reached only
    // when none of them threw.
    db::Database &banco = MainTable->database();
    if (!banco.inTransaction())
        banco.startTransaction();
    try {
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        if (banco.inTransaction())
            banco.commit();
    } catch (...) {
        // The change stays in the cache; the row goes back to edit state with
        // what was typed, so that it can be corrected and saved again.
        if (banco.inTransaction())
            banco.rollback();
        Altera();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    // Without a focused control there is nothing to write.
    QWidget *controle = focusWidget();
    if (!controle)
        return;
    auto *edit = qobject_cast<widgets::DBEdit *>(controle);
    std::function<void(QWidget *)> aoSair;
    if (edit)
        aoSair = std::exchange(edit->onExit, nullptr);
    // Whatever happens, the edit gets its exit handler and the control the focus back.
    struct Devolve
    {
        // Declared after aoSair and so destroyed before it, which keeps this reference valid in
        // the destructor.
        QWidget *controle;
        widgets::DBEdit *edit;
        std::function<void(QWidget *)> &aoSair;
        ~Devolve()
        {
            if (edit)
                edit->onExit = aoSair;
            if (podeReceberFoco(controle))
                controle->setFocus();
        }
    } devolve{controle, edit, aoSair};
    // Leaving the control writes what was typed into its field; the edit
    // writes at once, so that a value its field refuses fails here.
    if (edit)
        edit->updateRecord();
    // Any other kind of control gets only this focus change, through which it writes its text.
    controle->clearFocus();
    if (aoSair)
        aoSair(edit);
}

void TF_DetailGrid5::CliqueTitulo(QTableView *grade, int Column)
{
    // A grid without a query is ignored.
    if (db::Query *consulta = framework::OrdenacaoTitulo::consultaDaGrade(grade))
        framework::OrdenacaoTitulo::ordena(*consulta, consulta->field(Column).fieldName(), QString(),
                                framework::OrdenacaoTitulo::MarcadorWhere::QuandoFaltaOrderBy);
}

void TF_DetailGrid5::FormShow()
{
    if (podeReceberFoco(FirstTabField))
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    // Runs once per opening: only while SaveObjectsNow is set, and it is cleared at the end.
    raise();
    // A form already in the view-only state keeps what was put aside at its
    // first view-only opening: those are the states a new record gets back.
    if (SavedObjects.empty())
        SavedObjects.push_back(TSavedObject{});
    SavedObjects.front().OnShow = OnShow;
    OnShow = nullptr;
    percorre(this, [this](QObject *objeto) {
        const QString classe = QString::fromLatin1(objeto->metaObject()->className());
        // B_Sair and Sair1 stay enabled, so the window can still be closed.
        const bool botao = classe == ClasseBotao && objeto != B_Sair;
        const bool itemMenu = classe == ClasseItemMenu && objeto != Sair1 && ehItemDeMenu(objeto);
        const bool grade = classe == ClasseGrade;
        if (!botao && !itemMenu && !grade)
            return;
        // A control kept at an earlier opening keeps its first state, while it is disabled again
        // each time.
        if (!jaGuardado(objeto)) {
            TSavedObject guardado;
            guardado.SavedObject = objeto;
            guardado.SavedClass = classe;
            if (grade)
                guardado.ReadOnly = static_cast<QTableView *>(objeto)->editTriggers();
            else if (botao)
                guardado.Enabled = static_cast<QWidget *>(objeto)->isEnabled();
            else
                guardado.Enabled = static_cast<QAction *>(objeto)->isEnabled();
            SavedObjects.push_back(guardado);
        }
        if (grade)
            static_cast<QTableView *>(objeto)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        else if (botao)
            static_cast<QWidget *>(objeto)->setEnabled(false);
        else
            static_cast<QAction *>(objeto)->setEnabled(false);
    });
    SaveObjectsNow = false;
}

bool TF_DetailGrid5::FormClose()
{
    // Without a query, or under the update restriction, the window closes without asking.
    if (!MainTable || NO_Update)
        return true;
    if (emEdicao(MainTable))
        ExecutaOnExit();
    // The prompt appears only in cached-updates mode and when updates are pending or
    // RegistroAlterado reports a change.
    if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    switch (widgets::MessageDlg(tr("Dados alterados. Deseja gravar o registro?"), widgets::MsgDlgType::Confirmation, widgets::mbYesNoCancel)) {
    case widgets::mrYes:
        // If Grava throws, the error propagates and this return is not reached.
        Grava();
        return true;
    case widgets::mrNo:
        Cancela();
        return true;
    default:
        return false;
    }
}

void TF_DetailGrid5::FormKeyPress(QChar &Key)
{
    framework::TeclaEnter::aplica(*this, focusWidget(), Key, true);
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    // If Grava throws, no new row starts and the failed one stays in edit. Otherwise OnShow runs
    // again to put the focus back on the first field.
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

// Each menu item runs its button's click, so both go through the same handler.
void TF_DetailGrid5::Novo1Click() { B_Novo->runClick(); }
void TF_DetailGrid5::Grava1Click() { B_Grava->runClick(); }
void TF_DetailGrid5::Sair1Click() { B_Sair->runClick(); }
