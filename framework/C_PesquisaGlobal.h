#pragma once

#include "C_PesquisaBase.h"

#include <QVariant>
#include <QVariantList>

class QLineEdit;
class QPushButton;
class QRadioButton;

// A sibling lookup with a parameter search: the caller writes the query's
// statement itself (not wrapped, no markers), sets ResultField and WordSearch
// and calls Open. With WordSearch the statement must use the text parameter
// :WordSearch, compared with LIKE; the search row binds it as a pattern built
// from the text typed, upper-cased, and opens the query again. A title click
// rewrites the whole statement to order by that column, ascending and
// descending in turn.
class TF_PesquisaGlobal : public TF_PesquisaBase
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(db::Database &database, QWidget *parent = nullptr);

    int ResultField = 1;      // 1-based column returned by Open
    bool WordSearch = false;  // offer the search row

    QWidget *Panel1;
    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciadoPor;
    QRadioButton *RadioFinalizadoPor;
    QLineEdit *Word_Search;   // emptied at every showing
    QPushButton *B_Pesquisa;
    QMenu *PopupMenu2;        // the search row's: Enter searches
    QAction *Pesquisar2;

    // Shows the dialog on the caller's statement. Returns column ResultField of
    // the chosen row, null when the user cancels; the query is closed after.
    QVariant Open();
    // After a confirmation: column `index` (1-based) of the chosen row; null
    // otherwise.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void Pesquisar2Click();
    void DBGrid1TitleClick(int coluna);

protected:
    void clicaPesquisa() override;
    void showing() override;   // FormShow
    void retranslate() override;

private:
    // :WordSearch := the pattern for the text and the choice of the search row.
    void ligaWordSearch();

    QVariantList Results;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
