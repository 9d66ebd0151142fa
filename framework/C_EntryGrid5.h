#pragma once

#include "form.h"
#include "updatesql.h"

#include <functional>
#include <memory>

namespace widgets {
class DataSource;
class DataTableView;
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

namespace framework {

// The filter dialog as the browse window uses it (TF_FiltroGlobal2).
class FiltroDialogo
{
public:
    virtual ~FiltroDialogo() = default;
    // The dialog's criteria set (Q_Criterio), with the columns of Q_Criterio_Filtro2.
    virtual db::Query &Q_Criterio() = 0;
    // Lets the user edit the criteria and, when confirmed, refilters `MTable`.
    virtual void Filtro(db::Query &MTable) = 0;
    // Whether the last Filtro applied a new statement.
    virtual bool OK() const = 0;
};

} // namespace framework

// The base of list ("browse") windows: a tool bar of record commands over a
// grid on the main query. The descendant supplies the grid, MainTable's
// statement, the update statements in UPD_MainTable (given to MainTable each
// time the window is shown) and the handlers of new, change and delete
// (B_Novo has no handler here; the descendant connects one).
class TF_EntryGrid5 : public widgets::Form
{
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr);
    ~TF_EntryGrid5() override;

    // Components.
    QFrame *Template_Panel1;
    QFrame *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    widgets::FlatToolBar *ToolBar1;
    QFrame *Bevel_Panel;
    QWidget *Template_Separator1;
    widgets::FlatToolButton *B_Novo;
    widgets::FlatToolButton *B_Altera;
    widgets::FlatToolButton *B_Exclui;
    QFrame *Template_Separator2;
    widgets::FlatToolButton *B_Localiza;
    widgets::FlatToolButton *B_Pesquisa_Principal;
    widgets::FlatToolButton *B_Filtro;
    widgets::FlatToolButton *B_Print;
    QFrame *Template_Separator3;
    widgets::FlatToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Altera1;
    QAction *Exclui1;
    QAction *N1;
    QAction *Filtro1;
    QAction *Imprime1;
    QAction *N2;
    QAction *Sair1;
    db::Query *MainTable;
    db::UpdateSql UPD_MainTable;
    widgets::DataSource *DS_MainTable;
    db::Query *Q_Criterio_Filtro2;
    // The window's layout: the tool bar panel, then whatever descendants add.
    QVBoxLayout *ClientLayout;

    // Fields.
    framework::FiltroDialogo *F_FiltroGlobal2 = nullptr;   // the filter dialog while it is open
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The grid the print command lists, set by a descendant that has one; the
    // first one set, in this order, is used.
    QTableView *Grid = nullptr;
    widgets::DataTableView *cxGridTV = nullptr;
    widgets::DataTableView *cxGridBandTV = nullptr;

    // The kinds of grid the printed listing takes.
    enum class TipoGrade { Grid, cxGridTV, cxGridBandTV };

    // Handlers.
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormKeyPress(QChar &Key);
    virtual void B_SairClick();
    virtual void B_LocalizaClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    void Ativa_Desativa_Botoes();
    // Column-title sort of the query behind a plain data grid by `Column`.
    void CliqueTitulo(QTableView *grade, int Column);
    // Column-title sort of the query behind the view by its focused column,
    // alternating the direction. `Column` is not used.
    void CliqueTituloCxGrid(widgets::DataTableView *pGrid, int Column);

protected:
    // The filter command's dialog, owned by `owner`: the filter builder. A
    // window that filters another way overrides it.
    virtual std::unique_ptr<framework::FiltroDialogo> CriaFiltroGlobal2(QWidget *owner);
    // The print command: builds, previews and frees the listing of `grade`
    // under `titulo` with the listing report.
    virtual void ImprimeListagem(QTableView *grade, TipoGrade tipo, const QString &titulo);

    void showing() override;
    bool closing() override;
    void keyPress(QChar &key) override;
    void retranslate() override;

private:
    void FormDestroy();
};
