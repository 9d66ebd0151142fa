#pragma once

#include "C_PesquisaPorCampo.h"

#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QSortFilterProxyModel;
namespace framework {
class GradePesquisa5Report;
}

// The parameters of one lookup of TF_PesquisaGlobal5Report. Open resets them
// to these values when it returns, whatever happened.
struct TParametrosPesquisa
{
    QString Sql;                        // the caller's statement
    QVariant ResultField = 1;           // column returned (see Open)
    QVariant DefaultField = 2;          // 1-based preselected entry of the field list
    QVariant DefaultOperator = 3;       // 1-based preselected operator ("Contendo")
    QString nomeCampoAtivo;             // active-flag column, upper case; empty for none
    pgStyle Style = pgWordSearch;       // the search row is shown in any case
    bool utilizaMultiplasSelecao = false;
};

// A sibling of TF_PesquisaGlobal5 with check marks: with multiple selection the
// statement's first column is the selection flag SEL (0 or 1), shown as a check
// box column and changed only in the query's cache, never in the database.
// An active-flag column (named by nomeCampoAtivo, or "ATIVO" when the statement
// mentions it) adds the check boxes "Ativos" and "Inativos" that filter the rows;
// inactive rows are shown in red. The grid has room for nine data columns and
// sorts by a clicked title in memory. The statement is kept as
//   "SELECT T.*  FROM (" / the statement / ") T " / WHERE marker / ORDER BY marker
// [/ the active filter], and a search runs as soon as the dialog shows.
class TF_PesquisaGlobal5Report : public TF_PesquisaPorCampo
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(db::Database &database, QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // Shows the dialog for parametrosPesquisa. On confirmation a new list owned
    // by the caller: without multiple selection the text of column ResultField
    // (1-based) of the chosen row; with it the text of column ResultField
    // counted from 0 (so from the first column after SEL) of the only row, or
    // of every row ticked, in the statement's order. No list when the user
    // cancels or when the lookup fails; a failure is reported to the user as
    // any failure of an event handler is.
    std::unique_ptr<QStringList> Open();

    QWidget *pnlAtivo;
    QCheckBox *ckbAtivos;
    QCheckBox *ckbInativos;
    QWidget *pnlMultiplasSelecao;
    QPushButton *b_SelecionarTodos;
    QPushButton *b_DesmarcarTodos;
    QPushButton *b_InverterSelecao;

    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void DBGrid1DblClick() override;

    // Grid positions of the check box column and of the never shown active flag;
    // the nine data columns lie between them.
    static constexpr int grdColunSelecionado = 0;
    static constexpr int grdAtivo = 10;

protected:
    void clicaPesquisa() override;
    void retranslate() override;
    void showing() override;   // FormShow

private:
    QStringList comandoBase() const;
    QString filtroAtivo() const;
    int indiceDoCampo(const QString &nome) const;
    // Steps of Open before the dialog shows: statement, grid columns, field list.
    void preparaGrade();
    std::unique_ptr<QStringList> listaEscolhida() const;
    // Sets SEL of every row, in the grid's order, to `novoValor` of its value;
    // the row current before stays current.
    void marcaLinhas(const std::function<int(const QVariant &)> &novoValor);
    void mostraLinhaAtual();

    framework::GradePesquisa5Report *grade;
    QSortFilterProxyModel *ordenacao;
    bool comAtivo = false;
    bool sincronizando = false;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
