/*
 * The main search-row lookup. Its operator list starts with Iniciado, and it uses the B_Localiza
 * button made by the base. Open wraps the caller's statement in the marker layout and can add an
 * ORDER BY on a given column. A search rewrites the WHERE part and reopens, then lets
 * aceitaAutomaticamente confirm on its own. After every opening, the query's afterOpen hook hides
 * any ROWID column.
 */
#include "C_PesquisaGlobal5.h"

#include "ClausulasSQL.h"
#include "query.h"
#include "sqlquoting.h"

#include <QTableView>

using namespace framework::ClausulasSQL;

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(db::Database &database, QWidget *parent)
    : TF_PesquisaPorCampo(database, QStringList{framework::OperadoresPesquisa::Iniciado, framework::OperadoresPesquisa::Finalizado,
                                      framework::OperadoresPesquisa::Contendo}
                              + framework::OperadoresPesquisa::Comparacoes,
                          parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    resize(540, 438);
    criaB_Localiza();
    ligaGradeAConsulta();
    ligaOrdenacaoPorTitulo();
    // afterOpen runs on every opening, so the hiding follows each new set of columns.
    Query->afterOpen = [this](db::Query &) { QueryAfterOpen(); };
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    QStringList comando{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), MarcadorWhere,
                        MarcadorOrderBy};
    // A blank or all-space OrderField adds no ordering line.
    if (!OrderField.trimmed().isEmpty())
        comando << QStringLiteral("ORDER BY ") + core::sqlQuotedName(OrderField.trimmed());
    return abrePesquisa(comando, ResultField, DefaultField, DefaultOperator, Style, true);
}

void TF_PesquisaGlobal5::clicaPesquisa()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    reabre(comandoComWhere(Query->sql()));
    aceitaAutomaticamente();
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    const QStringList campos = Query->fieldNames();
    // Every other column is shown again explicitly, so a column hidden for an earlier statement
    // does not stay hidden; the name test ignores case.
    for (int coluna = 0; coluna < campos.size(); ++coluna)
        DBGrid1->setColumnHidden(coluna, campos.at(coluna).toUpper() == QLatin1String("ROWID"));
}
