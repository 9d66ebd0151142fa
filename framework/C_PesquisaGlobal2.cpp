/*
 * A lookup built on TF_PesquisaPorCampo whose operator list starts with Contendo. It adds its own
 * search button right after the search text. Open wraps the caller's statement in the marker
 * layout, with no ordering line, and passes it to abrePesquisa. A search rewrites the WHERE part
 * of the current statement through comandoComWhere and reopens it through reabre, with no
 * automatic confirmation.
 */
#include "C_PesquisaGlobal2.h"

#include "ClausulasSQL.h"
#include "handlerdispatch.h"
#include "query.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace framework::ClausulasSQL;

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(db::Database &database, QWidget *parent)
    : TF_PesquisaPorCampo(database, QStringList{framework::OperadoresPesquisa::Contendo, framework::OperadoresPesquisa::Iniciado,
                                      framework::OperadoresPesquisa::Finalizado}
                              + framework::OperadoresPesquisa::Comparacoes,
                          parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(705, 440);
    // Key preview on: the form sees keys before the focused control does.
    setKeyPreview(true);

    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    B_Pesquisa->setFocusPolicy(Qt::TabFocus);
    // After the search text, before the letter case.
    LinhaPesquisa->insertWidget(LinhaPesquisa->indexOf(Word_Search) + 1, B_Pesquisa);

    TF_PesquisaGlobal2::retranslate();
    ligaGradeAConsulta();
    ligaOrdenacaoPorTitulo();
    widgets::Dispatch(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
}

void TF_PesquisaGlobal2::retranslate()
{
    TF_PesquisaPorCampo::retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // The lines are the derived-table opening, the caller's statement, the closing parenthesis and
    // the two markers.
    return abrePesquisa({QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), MarcadorWhere, MarcadorOrderBy},
                        ResultField, DefaultField, DefaultOperator, Style, false);
}

void TF_PesquisaGlobal2::clicaPesquisa()
{
    B_PesquisaClick();
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    reabre(comandoComWhere(Query->sql()));
}
