/*
 * Common core of the lookup dialogs. The constructor builds the dialog's own query, the tool bar
 * with OK and Cancela, a read-only single-row grid and one context menu shared by the form and the
 * grid. Buttons, menu items and a double-click all end in B_OKClick or B_CancelaClick, which end
 * the modal run that mostraConfirmando waits on. Descendants insert their rows between the tool
 * bar and the grid, call ligaGradeAConsulta and implement clicaPesquisa.
 */
#include "C_PesquisaBase.h"

#include "BarraFerramentas.h"
#include "MenusDeContexto.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"

#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Text and tooltip come later from retranslate; only the standard style icon is set here.
widgets::FlatToolButton *criaBotaoPadrao(widgets::FlatToolBar *barra, const QString &nome, QStyle::StandardPixmap glifo)
{
    auto *botao = new widgets::FlatToolButton(barra);
    botao->setObjectName(nome);
    botao->setIcon(botao->style()->standardIcon(glifo));
    barra->addWidget(botao);
    return botao;
}

// The item starts with empty text, which retranslate fills.
QAction *criaItem(QMenu *menu, const QString &nome, const QList<QKeySequence> &atalhos)
{
    QAction *item = menu->addAction(QString());
    item->setObjectName(nome);
    item->setShortcuts(atalhos);
    return item;
}

} // namespace

TF_PesquisaBase::TF_PesquisaBase(db::Database &database, QWidget *parent) : widgets::Form(parent)
{
    // The query is a child of the form, so it is destroyed with the dialog; the database must
    // outlive both.
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabase(database);

    const framework::BarraFerramentas barra = framework::criaBarraFerramentas(this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = criaBotaoPadrao(ToolBar1, QStringLiteral("B_OK"), QStyle::SP_DialogOkButton);
    B_Cancela = criaBotaoPadrao(ToolBar1, QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Read-only, whole-row, single selection: a confirmation always refers to one row.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setShowGrid(true);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView *titulos = DBGrid1->horizontalHeader();
    titulos->setSectionsClickable(true);
    titulos->setSectionResizeMode(QHeaderView::Interactive);
    titulos->setHighlightSections(false);
    titulos->setStretchLastSection(true);
    // Caps column width when columns are fitted to long contents.
    titulos->setMaximumSectionSize(320);
    QFont negrito = titulos->font();
    negrito.setBold(true);
    titulos->setFont(negrito);
    // The current row in white on dark blue, also while the grid has no focus.
    QPalette cores = DBGrid1->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, QColor(10, 36, 106));
        cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    DBGrid1->setPalette(cores);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = criaItem(PopupMenu1, QStringLiteral("Pesquisar1"), {QKeySequence(Qt::Key_F3)});
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    // Both Return and the keypad Enter confirm.
    OK1 = criaItem(PopupMenu1, QStringLiteral("OK1"), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = criaItem(PopupMenu1, QStringLiteral("Cancela1"), {QKeySequence(Qt::Key_Escape)});

    Menus = new framework::MenusDeContexto(this);
    // The same menu serves the form and the grid, so F3, Enter and Esc work from either.
    Menus->defineMenu(this, PopupMenu1);
    Menus->defineMenu(DBGrid1, PopupMenu1);

    Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Panel_ToolBar);
    // Stretch factor 1 lets the grid take the remaining height; inserting at index 1 places a
    // widget between the strip and the grid.
    Layout->addWidget(DBGrid1, 1);

    // Qualified call, so the base texts are set before any descendant constructor runs.
    TF_PesquisaBase::retranslate();

    widgets::Dispatch(B_OK, &widgets::FlatToolButton::clicked, this, [this] { B_OKClick(); });
    widgets::Dispatch(B_Cancela, &widgets::FlatToolButton::clicked, this, [this] { B_CancelaClick(); });
    widgets::Dispatch(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(); });
    widgets::Dispatch(OK1, &QAction::triggered, this, [this] { OK1Click(); });
    widgets::Dispatch(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(); });
    widgets::Dispatch(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TF_PesquisaBase::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void TF_PesquisaBase::ligaGradeAConsulta()
{
    // A new DataSource is created on every call.
    DS_Pesquisa = new widgets::DataSource(Query, this);
    DS_Pesquisa->attach(DBGrid1);
    // Each reset of the model, such as a reopening, fits the columns again.
    connect(DS_Pesquisa->model(), &QAbstractItemModel::modelReset, DBGrid1, [this] {
        DBGrid1->resizeColumnsToContents();
        // Sized to its contents, the last column would no longer reach the right edge.
        DBGrid1->horizontalHeader()->setStretchLastSection(false);
        // Switching the stretch off and on makes the last column fill the width again after the
        // fit.
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
    });
}

void TF_PesquisaBase::B_OKClick()
{
    // Ends the modal run with mrOk, which is the only result mostraConfirmando takes as confirmed.
    done(widgets::mrOk);
}

void TF_PesquisaBase::B_CancelaClick()
{
    done(widgets::mrCancel);
}

// The menu items and the grid's double-click only route to the button handlers, so overriding
// those handlers covers every path.
void TF_PesquisaBase::OK1Click()
{
    B_OKClick();
}

void TF_PesquisaBase::Cancela1Click()
{
    B_CancelaClick();
}

void TF_PesquisaBase::Pesquisar1Click()
{
    clicaPesquisa();
}

void TF_PesquisaBase::DBGrid1DblClick()
{
    B_OKClick();
}

bool TF_PesquisaBase::mostraConfirmando()
{
    // Any other result, including closing the window, gives false.
    return widgets::ShowModal(this) == widgets::mrOk;
}

TF_PesquisaBase::FechaConsulta::~FechaConsulta()
{
    // Used as a scope guard: the query is closed however the enclosing block ends, exception
    // included.
    m_consulta->close();
}
