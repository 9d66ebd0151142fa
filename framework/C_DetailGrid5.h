#pragma once

#include "form.h"

#include <QAbstractItemView>
#include <QPointer>

#include <functional>
#include <vector>

namespace widgets {
class FlatToolBar;
class FlatToolButton;
}
class QAction;
class QFrame;
class QMenu;
class QTableView;
class QVBoxLayout;

namespace db {
class Query;
}

// What the view-only state puts aside: entry 0 keeps the window's show
// handler, every further entry one control with its class name and state.
// The kinds of control, by exact class name:
//   "FlatToolButton"  a tool bar button: Enabled
//   "QAction"         a menu item (an action of one of the window's menus): Enabled
//   "QTableView"      a plain data grid: its edit triggers (none = read-only)
struct TSavedObject
{
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    QAbstractItemView::EditTriggers ReadOnly;
    std::function<void()> OnShow;
};

// The modal record form: it edits the current row of a browse window's query
// (handed over as MTable) through data-aware controls bound to that window's
// data source, and saves it in a transaction. The caller creates it once and
// reuses it for every record.
class TF_DetailGrid5 : public widgets::Form
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    // Components.
    QFrame *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    widgets::FlatToolBar *ToolBar1;
    QFrame *Bevel_Panel;
    QWidget *Template_Separator1;
    widgets::FlatToolButton *B_Novo;
    widgets::FlatToolButton *B_Grava;
    QFrame *Template_Separator2;
    widgets::FlatToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Grava1;
    QAction *N1;
    QAction *Sair1;
    // For descendants with an inner list: its actions carry their shortcuts
    // (Insert, Enter, Ctrl+Del) for the list they are added to.
    QMenu *PopupMenu2;
    QAction *Adiciona1;
    QAction *Modifica1;
    QAction *Exclui1;
    // The window's layout: the tool bar strip, then whatever descendants add.
    QVBoxLayout *ClientLayout;

    // State.
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }
    bool SaveObjectsNow = false;
    db::Query *MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    // Called inside the save (false) and delete (true) transactions.
    std::function<void(bool)> OnCommit;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The window's show handler: FormShow unless the view-only state took it away.
    std::function<void()> OnShow;

    // Entry operations.
    void NovoRegistro(db::Query &MTable);
    void AlteraRegistro(db::Query &MTable);
    void ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::Query &MTable);

    // Operations on MainTable.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Re-sorts the query under a plain data grid by `Column`.
    void CliqueTitulo(QTableView *grade, int Column);

    // Handlers.
    virtual void FormShow();
    virtual void FormActivate();
    virtual bool FormClose();
    virtual void FormKeyPress(QChar &Key);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

protected:
    void showing() override;
    void activating() override;
    bool closing() override;
    void keyPress(QChar &key) override;
    void retranslate() override;

private:
    void FormCreate();
    void LeRestricoes();
    void cancelaEdicao();
    bool jaGuardado(const QObject *objeto) const;
};
