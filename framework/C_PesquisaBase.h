#pragma once

#include "form.h"

namespace widgets {
class DataSource;
class FlatToolBar;
class FlatToolButton;
}
namespace framework {
class MenusDeContexto;
}
class QAction;
class QFrame;
class QMenu;
class QTableView;
class QVBoxLayout;

namespace db {
class Database;
class Query;
}

// Search style of a lookup: only list, or offer the search row.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the four lookup dialogs share: a query of their own on the database given, the
// white tool bar with "&OK" and "&Cancela", a read-only grid, the form's
// context menu (search F3, confirm Enter, cancel Esc) and the keyboard rule of
// the context menus (framework::MenusDeContexto). One object serves every lookup in turn.
class TF_PesquisaBase : public widgets::Form
{
    Q_OBJECT
public:
    db::Query *Query;

    QFrame *Panel_ToolBar;
    widgets::FlatToolBar *ToolBar1;
    widgets::FlatToolButton *B_OK;
    widgets::FlatToolButton *B_Cancela;
    QTableView *DBGrid1;

    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *N1;
    QAction *OK1;
    QAction *Cancela1;

    void B_OKClick();       // ends the dialog confirmed
    void B_CancelaClick();  // ends it cancelled
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    virtual void DBGrid1DblClick();

protected:
    // The lookups run on `database`, which must outlive the dialog.
    TF_PesquisaBase(db::Database &database, QWidget *parent);

    // "Clicking" the dialog's search button from code: runs its handler even
    // while the button is disabled.
    virtual void clicaPesquisa() = 0;

    void retranslate() override;

    // Shows the dialog modally; true when the user confirmed.
    bool mostraConfirmando();

    // Shows the query in the grid through a data source, columns fitted to
    // their contents at every opening.
    void ligaGradeAConsulta();

    // Closes the query when it goes: Open leaves it closed on every path.
    class FechaConsulta
    {
    public:
        explicit FechaConsulta(db::Query *consulta) : m_consulta(consulta) {}
        ~FechaConsulta();
        FechaConsulta(const FechaConsulta &) = delete;
        FechaConsulta &operator=(const FechaConsulta &) = delete;

    private:
        db::Query *m_consulta;
    };

    // Tool bar strip, then what the descendants insert, then the grid.
    QVBoxLayout *Layout;
    framework::MenusDeContexto *Menus;
    widgets::DataSource *DS_Pesquisa = nullptr;
};
