#include "U_LayoutEtiqueta.h"

#include "BancoLayouts.h"
#include "BarraFerramentas.h"
#include "LayoutRepository.h"
#include "LookupComboBox.h"
#include "RadioGroup.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_LayoutEtiquetaCopiar.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "database.h"
#include "query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>

QPointer<TF_LayoutEtiqueta> F_LayoutEtiqueta;

namespace {

// The grid's columns, in order: field, header and width (0: takes the rest).
struct Coluna
{
    const char *campo;
    const char *titulo;
    int largura;
};
const Coluna Colunas[] = {
    {"ID_LAYOUT_EXP", QT_TRANSLATE_NOOP("TF_LayoutEtiqueta", "Código"), 90},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_LayoutEtiqueta", "Descrição"), 0},
    {"DESCRICAO_IDIOMA", QT_TRANSLATE_NOOP("TF_LayoutEtiqueta", "Idioma"), 180},
    {"DATA_ULTIMA_IMPRESSAO", QT_TRANSLATE_NOOP("TF_LayoutEtiqueta", "Última Impressão"), 180},
};

enum { ItemAtivo = 0, ItemInativo = 1 };

} // namespace

TF_LayoutEtiqueta::TF_LayoutEtiqueta(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_LayoutEtiqueta"));
    resize(942, 442);

    B_Copiar = framework::criaBotao(ToolBar1, QStringLiteral("B_Copiar"), framework::Glifo::Copiar);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(57);
    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    combo_empresas = new labels::LookupComboBox(Panel1);
    combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
    combo_empresas->setMinimumWidth(360);
    RgSituacao = new labels::RadioGroup({QString(), QString()}, 2, Panel1);
    RgSituacao->setObjectName(QStringLiteral("RgSituacao"));
    RgSituacao->setItemIndex(ItemAtivo);
    auto *painel = new QHBoxLayout(Panel1);
    painel->setContentsMargins(12, 4, 12, 4);
    painel->setSpacing(8);
    painel->addWidget(Label2);
    painel->addWidget(combo_empresas);
    painel->addSpacing(16);
    painel->addWidget(RgSituacao);
    painel->addStretch();
    ClientLayout->addWidget(Panel1);

    cxGridLayoutEtiquetaDBTV = new widgets::DataTableView(this);
    cxGridLayoutEtiquetaDBTV->setObjectName(QStringLiteral("cxGridLayoutEtiquetaDBTV"));
    ClientLayout->addWidget(cxGridLayoutEtiquetaDBTV, 1);
    DS_MainTable->attach(cxGridLayoutEtiquetaDBTV);
    cxGridTV = cxGridLayoutEtiquetaDBTV;   // the grid "Imprime" lists
    QHeaderView *titulos = cxGridLayoutEtiquetaDBTV->horizontalHeader();
    titulos->setDefaultAlignment(Qt::AlignCenter);
    titulos->setStretchLastSection(false);
    // Opening the query resets the model and with it the columns.
    connect(DS_MainTable->model(), &QAbstractItemModel::modelReset, this, [this] { mostraColunas(); });

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setDatabase(labels::bancoLayouts());
    Q_Empresa->setSql(QStringList{
        QStringLiteral("select /*PRG# 4405*/ *"), QStringLiteral("from("), QStringLiteral("select codigo_empresa,"),
        QStringLiteral("'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
        QStringLiteral("razao_social desc_razao_social"), QStringLiteral("from korva_fis.empresa"),
        QStringLiteral("where KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1"), QStringLiteral(")"),
        QStringLiteral("order by razao_social")});
    DS_Empresa = new widgets::DataSource(Q_Empresa, this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    combo_empresas->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    combo_empresas->setListField(QStringLiteral("RAZAO_SOCIAL"));
    combo_empresas->setListSource(DS_Empresa);

    // The layouts' statement is wrapped so that the filter and the column-title
    // sort, which add their clauses after the markers and name the columns as
    // the list shows them, work on it.
    MainTable->setSql(layouts::LayoutRepository::listStatement());
    MainTable->paramByName(QStringLiteral("ativo")).setDataType(db::FieldType::Float);
    MainTable->paramByName(QStringLiteral("codigo_empresa")).setDataType(db::FieldType::Float);

    // The modify refuses to put back what another session saved meanwhile.
    UPD_MainTable = layouts::LayoutRepository::rowUpdate();

    // The layout the editor edits, read by its id apart from the list: what
    // the list does while the editor is open (a re-query when the window is
    // shown again, a filter) never moves, closes or discards it.
    Q_Layout = new db::Query(this);
    Q_Layout->setObjectName(QStringLiteral("Q_Layout"));
    Q_Layout->setDatabase(labels::bancoLayouts());
    Q_Layout->setCachedUpdates(true);
    Q_Layout->setSql(layouts::LayoutRepository::recordStatement());
    Q_Layout->paramByName(QStringLiteral("id_layout_exp")).setDataType(db::FieldType::Float);
    Q_Layout->setUpdateObject(UPD_MainTable);
    Q_Layout->afterInsert = [this](db::Query &) { Q_LayoutAfterInsert(); };
    Q_Layout->afterPost = [this](db::Query &) { Q_LayoutAfterPost(); };

    widgets::Dispatch(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(); });
    widgets::Dispatch(B_Copiar, &QAbstractButton::clicked, this, [this] { B_CopiarClick(); });
    widgets::Dispatch(combo_empresas, &labels::LookupComboBox::closeUp, this, [this] { combo_empresasCloseUp(); });
    widgets::Dispatch(RgSituacao, &labels::RadioGroup::changed, this, [this] { RgSituacaoPropertiesChange(); });

    retranslate();
    FormCreate();
}

void TF_LayoutEtiqueta::retranslate()
{
    TF_EntryGrid5::retranslate();
    setWindowTitle(tr("Layout Etiqueta"));
    B_Copiar->setText(tr("&Copiar"));
    B_Copiar->setToolTip(tr("Copiar Layout"));
    Label2->setText(tr("Empresa"));
    RgSituacao->setItemTexts({tr("Ativo"), tr("Inativo")});
    for (const Coluna &coluna : Colunas)
        DS_MainTable->model()->setColumnTitle(QLatin1String(coluna.campo), tr(coluna.titulo));
}

TF_LayoutEtiqueta::~TF_LayoutEtiqueta()
{
    FormDestroy();
}

void TF_LayoutEtiqueta::FormCreate()
{
    Default.font = QFont(QStringLiteral("Tahoma"), 10);
    // Where Tahoma is missing, the nearest in look and width.
    Default.font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    Default.content = Qt::white;
    Default.contentText = Qt::black;
    Default.evenRows = QColor(241, 240, 237);
    Default.oddRows = Qt::white;
    Default.selection = QColor(10, 36, 106);
    Default.selectionText = Qt::white;
    Default.header = QColor(222, 222, 188);
    Default.applyTo(cxGridLayoutEtiquetaDBTV);
    F_LayoutEtiquetaDetalhe = new TF_LayoutEtiquetaDetalhe(this);
}

void TF_LayoutEtiqueta::FormDestroy()
{
    // The base closes MainTable afterwards; the editor's controls are gone by then.
    delete F_LayoutEtiquetaDetalhe;
    F_LayoutEtiquetaDetalhe = nullptr;
}

void TF_LayoutEtiqueta::FormShow()
{
    TF_EntryGrid5::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    combo_empresas->setKeyValue(DataModule_Library->Contexto().EmpresaAtual());
    // The current company when the user may work with it, else the first one listed.
    consulta(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

void TF_LayoutEtiqueta::consulta(double codigoEmpresa)
{
    MainTable->close();
    MainTable->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    MainTable->paramByName(QStringLiteral("ativo")).setAsFloat(RgSituacao->itemIndex() == ItemAtivo ? 1 : 0);
    MainTable->open();
}

void TF_LayoutEtiqueta::B_NovoClick()
{
    leLayout(QVariant());
    F_LayoutEtiquetaDetalhe->NovoRegistro(*Q_Layout);
    mostraLayoutEditado();
}

void TF_LayoutEtiqueta::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    // On an empty list there is no layout to read: the editor starts a new one.
    leLayout(MainTable->isEmpty() ? QVariant() : MainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).value());
    F_LayoutEtiquetaDetalhe->AlteraRegistro(*Q_Layout);
    mostraLayoutEditado();
}

void TF_LayoutEtiqueta::leLayout(const QVariant &idLayoutExp)
{
    Q_Layout->close();
    Q_Layout->paramByName(QStringLiteral("id_layout_exp")).setValue(idLayoutExp);
    Q_Layout->open();
}

void TF_LayoutEtiqueta::mostraLayoutEditado()
{
    // Whatever was not saved is dropped; empty when a new layout was left
    // without saving.
    Q_Layout->cancelUpdates();
    if (Q_Layout->isEmpty())
        return;
    Q_Layout->last();
    const double idLayoutExp = Q_Layout->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat();
    segueSituacao();
    B_LocalizaClick();
    posicionaLayout(idLayoutExp);
}

void TF_LayoutEtiqueta::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_LayoutEtiquetaDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_LayoutEtiqueta::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    consulta(combo_empresas->keyValue().toDouble());
}

void TF_LayoutEtiqueta::CopiaLayout(const OrigemCopia &origem)
{
    TF_LayoutEtiquetaCopiar::Copia(this, origem);
}

void TF_LayoutEtiqueta::B_CopiarClick()
{
    const OrigemCopia origem{MainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat(),
                             MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                             Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                             Q_Empresa->fieldByName(QStringLiteral("DESC_RAZAO_SOCIAL")).asString()};
    // The list shows what the copy left behind, also when the copy failed.
    const auto mostraCopia = [this] {
        B_Localiza->runClick();
        // A re-query that failed (and was reported) leaves no rows to move to.
        if (MainTable->isActive())
            MainTable->last();
    };
    try {
        CopiaLayout(origem);
    } catch (...) {
        mostraCopia();
        throw;
    }
    mostraCopia();
}

void TF_LayoutEtiqueta::combo_empresasCloseUp()
{
    B_Localiza->runClick();
}

void TF_LayoutEtiqueta::RgSituacaoPropertiesChange()
{
    B_Localiza->runClick();
}

void TF_LayoutEtiqueta::cxGridLayoutEtiquetaDBTVDblClick()
{
    B_Altera->runClick();
}

void TF_LayoutEtiqueta::Q_LayoutAfterInsert()
{
    Q_Layout->setFieldValue(QStringLiteral("ID_LAYOUT_EXP"), DataModule_Library->Contexto().ProximoValorSequence(QStringLiteral("KORVA_VEN.SQ_LAYOUT_EXP")));
    Q_Layout->setFieldValue(QStringLiteral("CODIGO_EMPRESA"), combo_empresas->keyValue());
    Q_Layout->setFieldValue(QStringLiteral("NOVO_LAYOUT"), 1);
    // A new layout starts inactive.
    Q_Layout->setFieldValue(QStringLiteral("ATIVO"), 0);
}

void TF_LayoutEtiqueta::Q_LayoutAfterPost()
{
    F_LayoutEtiquetaDetalhe->documento->rowPosted(Q_Layout->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat());
    segueSituacao();
}

void TF_LayoutEtiqueta::segueSituacao()
{
    const QVariant ativo = Q_Layout->fieldByName(QStringLiteral("ATIVO")).value();
    if (ativo.isNull())
        return;
    // Only the choice follows; the rows are listed again when the editor returns.
    const QSignalBlocker bloqueio(RgSituacao);
    RgSituacao->setItemIndex(ativo.toDouble() == 1 ? ItemAtivo : ItemInativo);
}

void TF_LayoutEtiqueta::posicionaLayout(double idLayoutExp)
{
    if (!MainTable->isActive())
        return;
    for (MainTable->first(); !MainTable->eof(); MainTable->next()) {
        if (MainTable->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat() == idLayoutExp)
            return;
    }
    MainTable->first();
}

void TF_LayoutEtiqueta::mostraColunas()
{
    QHeaderView *titulos = cxGridLayoutEtiquetaDBTV->horizontalHeader();
    const widgets::DataSetModel *modelo = DS_MainTable->model();
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        titulos->setSectionHidden(coluna, true);
    int posicao = 0;
    for (const Coluna &definicao : Colunas) {
        const int coluna = modelo->fieldColumn(QLatin1String(definicao.campo));
        if (coluna < 0)
            continue;
        titulos->setSectionHidden(coluna, false);
        titulos->moveSection(titulos->visualIndex(coluna), posicao++);
        if (definicao.largura > 0) {
            titulos->setSectionResizeMode(coluna, QHeaderView::Interactive);
            titulos->resizeSection(coluna, definicao.largura);
        } else {
            titulos->setSectionResizeMode(coluna, QHeaderView::Stretch);
        }
    }
}

bool TF_LayoutEtiqueta::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees every event of the application (key preview); a double
    // click anywhere in the grid, on a row or not, is the grid's double click.
    if (event->type() == QEvent::MouseButtonDblClick && watched == cxGridLayoutEtiquetaDBTV->viewport()) {
        widgets::HandlerDispatch::run([this] { cxGridLayoutEtiquetaDBTVDblClick(); });
        // The click is used up by the editor it opened. Passed on, the grid
        // would take it only after the editor closed and pick the row now
        // under the mouse: after a save that re-queried the list, another layout.
        return true;
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}
