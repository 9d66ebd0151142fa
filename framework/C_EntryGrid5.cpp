/*
 * Base browse window: a query, MainTable, shown through DS_MainTable, with a tool bar and a popup
 * menu for new, alter, delete, search, filter, print and exit. MainTable runs in cached-updates
 * mode in the library data module's context, and its open, post and delete events recompute which
 * buttons are enabled. Showing opens the criteria set, reads the user's restrictions, installs
 * UPD_MainTable and opens MainTable. The filter button copies the remembered criteria into a new
 * dialog, runs it on MainTable and copies them back only when it ends with OK. Printing picks the
 * first grid it finds and hands it to TF_Listagem5.
 */
#include "C_EntryGrid5.h"

#include "BarraFerramentas.h"
#include "C_FiltroGlobal2.h"
#include "OrdenacaoTitulo.h"
#include "RestricoesUsuario.h"
#include "TeclaEnter.h"
#include "datasource.h"
#include "datatableview.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_Listagem5.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// Makes `destino` hold a copy of the rows of `origem`, column by column in
// order. Both are criteria sets in cached-updates mode: nothing is written.
void copiaCriterios(db::Query &origem, db::Query &destino)
{
    // Reopening empties destino. Columns are matched by position and origem's count, so destino
    // needs at least as many. origem is left at its end; an empty origem leaves destino empty.
    destino.close();
    destino.open();
    origem.first();
    while (!origem.eof()) {
        destino.append();
        for (int coluna = 0; coluna < origem.fieldCount(); ++coluna)
            destino.setFieldValue(coluna, origem.field(coluna).value());
        destino.post();
        origem.next();
    }
}

// The enabled state of a button that is not hidden; a hidden one keeps its state.
void habilitaSeVisivel(QWidget *botao, bool habilitado)
{
    // isVisibleTo the parent ignores whether the window itself is shown, so this also works before
    // the form appears.
    if (botao->isVisibleTo(botao->parentWidget()))
        botao->setEnabled(habilitado);
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget *owner) : widgets::Form(owner)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));

    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    // 41 pixels: the 37-pixel strip, with the stretch below taking the rest.
    Template_Panel1->setFixedHeight(41);
    const framework::BarraFerramentas barra = framework::criaBarraFerramentas(Template_Panel1);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    auto *painel = new QVBoxLayout(Template_Panel1);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(Panel_ToolBar);
    painel->addStretch();

    Template_Separator1 = ToolBar1->addGap(5);
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    B_Novo = framework::criaBotao(ToolBar1, QStringLiteral("B_Novo"), framework::Glifo::Novo);
    B_Altera = framework::criaBotao(ToolBar1, QStringLiteral("B_Altera"), framework::Glifo::Altera);
    B_Exclui = framework::criaBotao(ToolBar1, QStringLiteral("B_Exclui"), framework::Glifo::Exclui);
    Template_Separator2 = ToolBar1->addDivider(8);
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    B_Localiza = framework::criaBotao(ToolBar1, QStringLiteral("B_Localiza"), framework::Glifo::Localiza);
    // Same glyph as B_Localiza; it is hidden and not connected to any handler here.
    B_Pesquisa_Principal = framework::criaBotao(ToolBar1, QStringLiteral("B_Pesquisa_Principal"), framework::Glifo::Localiza);
    B_Pesquisa_Principal->hide();
    B_Filtro = framework::criaBotao(ToolBar1, QStringLiteral("B_Filtro"), framework::Glifo::Filtro);
    B_Print = framework::criaBotao(ToolBar1, QStringLiteral("B_Print"), framework::Glifo::Imprime);
    Template_Separator3 = ToolBar1->addDivider(8);
    Template_Separator3->setObjectName(QStringLiteral("Template_Separator3"));
    B_Sair = framework::criaBotao(ToolBar1, QStringLiteral("B_Sair"), framework::Glifo::Sair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *nome, const QKeySequence &atalho) {
        QAction *acao = PopupMenu1->addAction(QString());
        acao->setObjectName(QLatin1String(nome));
        acao->setShortcut(atalho);
        return acao;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(PopupMenu1);

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    // The query is bound to the data module's context before any setting or SQL is given to it.
    DataModule_Library->Contexto().use(*MainTable);
    MainTable->setCachedUpdates(true);
    // All three events recompute the buttons, so they follow every open, post and delete.
    MainTable->afterOpen = [this](db::Query &) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](db::Query &) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](db::Query &) { MainTableAfterDelete(); };
    DS_MainTable = new widgets::DataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    // The remembered filter criteria: five text columns, no row, and update
    // statements that are only comments, so rows live in the cache alone.
    Q_Criterio_Filtro2 = new db::Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    DataModule_Library->Contexto().use(*Q_Criterio_Filtro2);
    Q_Criterio_Filtro2->setCachedUpdates(true);
    // where 1 = 0 returns no row; the rpad calls give text columns 2, 30, 15, 40 and 40 characters
    // wide.
    Q_Criterio_Filtro2->setSql(QStringList{
        QStringLiteral("select  rpad(' ',2) conector,"), QStringLiteral("rpad(' ',30) campo,"),
        QStringLiteral("rpad(' ',15) operador,"), QStringLiteral("rpad(' ',40) valor1,"),
        QStringLiteral("rpad(' ',40) valor2"), QStringLiteral("from dual"), QStringLiteral("where 1 = 0")});
    Q_Criterio_Filtro2->setUpdateObject(db::UpdateSql{{QStringLiteral("/* inserido para permitir inserir */")},
                                                      {QStringLiteral("/* inserido para permitir alterar */")},
                                                      {QStringLiteral("/* inserido para permitir excluir */")}});

    ClientLayout = new QVBoxLayout(this);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    ClientLayout->setSpacing(0);
    ClientLayout->addWidget(Template_Panel1, 0, Qt::AlignTop);

    widgets::Dispatch(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
    widgets::Dispatch(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    widgets::Dispatch(B_Altera, &QAbstractButton::clicked, this, [this] { B_AlteraClick(); });
    widgets::Dispatch(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
    widgets::Dispatch(B_Filtro, &QAbstractButton::clicked, this, [this] { B_FiltroClick(); });
    widgets::Dispatch(B_Print, &QAbstractButton::clicked, this, [this] { B_PrintClick(); });
    widgets::Dispatch(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    widgets::Dispatch(Altera1, &QAction::triggered, this, [this] { Altera1Click(); });
    widgets::Dispatch(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(); });
    widgets::Dispatch(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(); });
    widgets::Dispatch(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(); });
    widgets::Dispatch(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });

    retranslate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // Closes MainTable while the form is being destroyed.
    FormDestroy();
}

void TF_EntryGrid5::retranslate()
{
    B_Novo->setText(tr("&Novo"));
    Novo1->setText(tr("&Novo"));
    B_Altera->setText(tr("&Altera"));
    Altera1->setText(tr("&Altera"));
    B_Exclui->setText(tr("&Exclui"));
    Exclui1->setText(tr("&Exclui"));
    B_Localiza->setText(tr("&Localiza"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Filtro->setText(tr("&Filtro"));
    Filtro1->setText(tr("&Filtro"));
    B_Print->setText(tr("&Imprime"));
    Imprime1->setText(tr("&Imprime"));
    B_Sair->setText(tr("&Sair"));
    Sair1->setText(tr("&Sair"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable->close();
}

void TF_EntryGrid5::showing()
{
    FormShow();
}

bool TF_EntryGrid5::closing()
{
    FormClose();
    // Closing is never refused; FormClose only closes the criteria set.
    return true;
}

void TF_EntryGrid5::keyPress(QChar &key)
{
    FormKeyPress(key);
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2->open();
    // Pending events run before the restrictions are read and the main query opens.
    QCoreApplication::processEvents();
    // Read before MainTable opens, since its open event runs Ativa_Desativa_Botoes, which uses
    // these flags.
    const framework::RestricoesUsuario restricoes = framework::LeRestricoesUsuario();
    NO_Insert = restricoes.NO_Insert;
    NO_Update = restricoes.NO_Update;
    NO_Delete = restricoes.NO_Delete;
    // Set on every show, so the update statements are in place before any row is changed.
    MainTable->setUpdateObject(UPD_MainTable);
    MainTable->open();
    // Also called directly after the open.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose()
{
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormKeyPress(QChar &Key)
{
    framework::TeclaEnter::aplica(*this, focusWidget(), Key, false);
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

void TF_EntryGrid5::B_LocalizaClick()
{
    // Taking the focus away makes a control write what is being typed into its field.
    if (QWidget *focado = focusWidget())
        focado->clearFocus();
}

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_FiltroClick()
{
    // The dialog is released on every path, and the reference to it with it.
    const std::unique_ptr<framework::FiltroDialogo> dialogo = CriaFiltroGlobal2(this);
    struct Referencia
    {
        framework::FiltroDialogo *&dialogo;
        ~Referencia() { dialogo = nullptr; }
    } referencia{F_FiltroGlobal2 = dialogo.get()};
    copiaCriterios(*Q_Criterio_Filtro2, dialogo->Q_Criterio());
    dialogo->Filtro(*MainTable);
    // Without OK, the remembered criteria stay as they were before the dialog.
    if (dialogo->OK())
        copiaCriterios(dialogo->Q_Criterio(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    QTableView *grade = Grid;
    TipoGrade tipo = TipoGrade::Grid;
    // Grid is tried first, then cxGridTV, then cxGridBandTV; with none of them, nothing is
    // printed.
    if (!grade && cxGridTV) {
        grade = cxGridTV;
        tipo = TipoGrade::cxGridTV;
    } else if (!grade && cxGridBandTV) {
        grade = cxGridBandTV;
        tipo = TipoGrade::cxGridBandTV;
    }
    if (!grade)
        return;
    // One text with the caption in it: each language places and spaces it.
    ImprimeListagem(grade, tipo, tr("Listagem %1").arg(windowTitle()));
}

std::unique_ptr<framework::FiltroDialogo> TF_EntryGrid5::CriaFiltroGlobal2(QWidget *owner)
{
    // Returned as the dialog base type, so the caller uses it only through that interface.
    return std::make_unique<TF_FiltroGlobal2>(owner);
}

void TF_EntryGrid5::ImprimeListagem(QTableView *grade, TipoGrade tipo, const QString &titulo)
{
    TF_Listagem5::Imprime(grade, tipo, titulo);
}

void TF_EntryGrid5::Novo1Click() { B_Novo->runClick(); }
void TF_EntryGrid5::Altera1Click() { B_Altera->runClick(); }
void TF_EntryGrid5::Exclui1Click() { B_Exclui->runClick(); }
void TF_EntryGrid5::Filtro1Click() { B_Filtro->runClick(); }
void TF_EntryGrid5::Imprime1Click() { B_Print->runClick(); }
void TF_EntryGrid5::Sair1Click() { B_Sair->runClick(); }

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // B_Novo follows only the insert restriction and is set even when hidden.
    B_Novo->setEnabled(!NO_Insert);
    // Example: with 3 rows and NO_Delete set, Altera and Print are enabled and Exclui is disabled;
    // with no row, all three are disabled.
    const bool temLinha = !MainTable->isEmpty();
    habilitaSeVisivel(B_Altera, temLinha);
    habilitaSeVisivel(B_Print, temLinha);
    habilitaSeVisivel(B_Exclui, temLinha && !NO_Delete);
    // Menu items copy their buttons afterwards, so a hidden button's kept state is what its item
    // shows.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(QTableView *grade, int Column)
{
    if (db::Query *consulta = framework::OrdenacaoTitulo::consultaDaGrade(grade))
        framework::OrdenacaoTitulo::ordena(*consulta, consulta->field(Column).fieldName(), QString(),
                                framework::OrdenacaoTitulo::MarcadorWhere::QuandoFaltaWhere);
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::DataTableView *pGrid, int)
{
    db::Query *consulta = framework::OrdenacaoTitulo::consultaDaGrade(pGrid);
    if (!consulta)
        return;
    // The column comes from the current cell; the column parameter is not used.
    const int coluna = pGrid->currentIndex().column();
    QHeaderView *titulos = pGrid->horizontalHeader();
    // Example: the first click on column 2 sorts ascending; a second click, with the indicator
    // showing ascending on 2, sorts descending; a third sorts ascending again.
    const bool crescente = titulos->isSortIndicatorShown() && titulos->sortIndicatorSection() == coluna
                           && titulos->sortIndicatorOrder() == Qt::AscendingOrder;
    framework::OrdenacaoTitulo::ordena(*consulta, consulta->field(coluna).fieldName(),
                            crescente ? QStringLiteral("DESC") : QStringLiteral("ASC"),
                            framework::OrdenacaoTitulo::MarcadorWhere::QuandoFaltaWhere);
    // The view shows the direction it is sorted in now, so the next sort turns it.
    titulos->setSortIndicatorShown(true);
    titulos->setSortIndicator(coluna, crescente ? Qt::DescendingOrder : Qt::AscendingOrder);
}
