#pragma once

#include "C_PesquisaBase.h"

#include <QStringList>
#include <QVariant>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QWidget;

// The operators of the operator list, by their Portuguese captions; the list
// shows them translated.
namespace framework::OperadoresPesquisa {
inline const QString Iniciado = QStringLiteral(QT_TRANSLATE_NOOP("OperadoresPesquisa", "Iniciado"));      // column starts with the value
inline const QString Finalizado = QStringLiteral(QT_TRANSLATE_NOOP("OperadoresPesquisa", "Finalizado"));  // ends with it
inline const QString Contendo = QStringLiteral(QT_TRANSLATE_NOOP("OperadoresPesquisa", "Contendo"));      // contains it
// The comparisons, after the three above in every list.
inline const QStringList Comparacoes{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                     QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
} // namespace framework::OperadoresPesquisa

// The lookups that search one column of their statement's result
// (TF_PesquisaGlobal5, TF_PesquisaGlobal2, TF_PesquisaGlobal5Report): the
// search row with the field list, the operator list, the search text and the
// letter case, and the search that keeps exactly one WHERE line after the
// WHERE marker of the statement.
class TF_PesquisaPorCampo : public TF_PesquisaBase
{
    Q_OBJECT
public:
    QWidget *Panel1;
    QComboBox *ComboBox1;   // field list
    QComboBox *ComboBox2;   // operator list
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;

    QMenu *PopupMenu2;      // the search text's: Enter searches
    QAction *Localizar1;

    // On the tool bar of the dialogs that have it (criaB_Localiza).
    widgets::FlatToolButton *B_Localiza = nullptr;
    widgets::FlatToolButton *B_Tabela = nullptr;

    // The search flag: 1 after an opening with the search row, else 0.
    int Tag = 0;

    // The condition that follows the column expression in the WHERE line:
    // the operator's caption and the value as an SQL text literal. The pattern
    // operators wrap the value in "%"; a "%" or "_" typed by the user keeps its
    // pattern meaning, a quote is part of the text searched for.
    QString Predicado(const QString &operador, const QString &valor) const;

    void Localizar1Click();
    void Word_SearchChange();
    void DBGrid1TitleClick(int coluna);

protected:
    // `operadores`: the captions of the operator list, in the dialog's order.
    TF_PesquisaPorCampo(db::Database &database, const QStringList &operadores, QWidget *parent);

    void showing() override;   // FormShow
    void retranslate() override;

    // The search row's layout: field list, operator list, search text, letter case.
    QHBoxLayout *LinhaPesquisa;

    // Adds the divider, B_Localiza (disabled until there is a search text)
    // and the never visible B_Tabela to the tool bar.
    void criaB_Localiza();
    // Re-sorts the query when a column title is clicked (DBGrid1TitleClick).
    void ligaOrdenacaoPorTitulo();

    // The lookup of TF_PesquisaGlobal5 and TF_PesquisaGlobal2: opens the
    // statement, prepares the search row for `Style` (the field list without
    // any "ROWID" column when `semRowid`), shows the dialog and returns the
    // value of column `ResultField` (1-based) of the chosen row, null when
    // the user cancels.
    QVariant abrePesquisa(const QStringList &comando, int ResultField, int DefaultField, int DefaultOperator,
                          pgStyle Style, bool semRowid);
    // Shows or hides the search row for `Style` and sets the search flag.
    void preparaEstilo(pgStyle Style);

    // The statement with its WHERE line replaced by the one for the field,
    // operator, text and letter case chosen in the search row.
    QStringList comandoComWhere(QStringList linhas) const;
    // Opens the query on `linhas` under the hourglass.
    void reabre(const QStringList &linhas);
    // After a search: exactly one row confirms, several make the first row
    // current and end the search silently, none leaves the grid empty.
    void aceitaAutomaticamente();
};
