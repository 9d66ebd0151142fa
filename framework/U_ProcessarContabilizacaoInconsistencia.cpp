/*
 * Window listing accounting inconsistencies from one table. Q_Inconsistencia feeds both the
 * DataTableView grid, through DS_Inconsistencia, and the A4 report built in criaRelatorio. Each
 * model reset hides every column except those in Colunas. The count label under the grid follows
 * the company column on header resizes, moves and geometry changes. FormCreate stores the company
 * and period and opens the query, RelatorioBeforePrint copies them into the report header, and
 * B_ImprimeClick prints to the default printer. Mostra builds the window, publishes it in the
 * global while it lives and shows it only when the query has rows.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "BarraFerramentas.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_Relatorio_Default5.h"
#include "U_Rotinas.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "dateformat.h"
#include "failure.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "report.h"
#include "spooler.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <memory>

using report::Band;

// Non-null only while Mostra is running.
TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// One grid column: the query field, its untranslated title for tr, and its width in pixels.
struct Coluna
{
    const char *campo;
    const char *titulo;
    int largura;   // 0: the rest of the grid
};

// Fields shown in the grid. QT_TRANSLATE_NOOP marks the titles so that tr can translate them later
// under the class context. DESCRICAO, the last field of the SELECT, has width 0 and is left to the
// header's last-section stretch.
const Coluna Colunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 76},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 74},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 69},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 126},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 146},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
};


// Adds a label 15 high to a band; a width of 0 leaves the label auto-sized, and any other width
// fixes it.
report::Label *texto(Band *band, const QString &nome, const QString &caption, double left, double top,
                     double width = 0, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = band->add(std::make_unique<report::Label>(nome), left, top, width, 15);
    label->caption = caption;
    label->alignment = alignment;
    label->autoSize = width == 0;
    return label;
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    ToolBar1->addDivider(8)->setObjectName(QStringLiteral("ToolButton1"));
    B_Imprime = framework::criaBotao(ToolBar1, QStringLiteral("B_Imprime"), framework::Glifo::Imprime);
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    DataModule_Library->Contexto().use(*Q_Inconsistencia);
    // Every column of the table plus DESCRICAO, the first 250 characters of descricao_erro, sorted
    // by DATA and then ESPECIE.
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("select i.*,"), QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("from korva_fis.inconsistencia_contabilizacao i"), QStringLiteral("order by i.data,"),
        QStringLiteral("i.especie")});
    DS_Inconsistencia = new widgets::DataSource(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1DBTableView1 = new widgets::DataTableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    DS_Inconsistencia->attach(cxGrid1DBTableView1);
    // Titles are given by field name, so they follow the field wherever it falls in the query.
    for (const Coluna &coluna : Colunas)
        DS_Inconsistencia->model()->setColumnTitle(QLatin1String(coluna.campo), tr(coluna.titulo));
    // Resize and move events of the header reach eventFilter, which places the count label again.
    cxGrid1DBTableView1->horizontalHeader()->installEventFilter(this);

    auto *rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Rodape"));
    rodape->setFixedHeight(22);
    lblTotal = new QLabel(rodape);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));

    // Stretch factor 1 gives the grid all spare height, while the footer keeps its fixed 22
    // pixels.
    ClientLayout->addWidget(cxGrid1DBTableView1, 1);
    ClientLayout->addWidget(rodape);

    criaRelatorio();

    // The columns are made again whenever the query opens.
    connect(DS_Inconsistencia->model(), &QAbstractItemModel::modelReset, this, [this] {
        QHeaderView *titulos = cxGrid1DBTableView1->horizontalHeader();
        // Every field column is hidden first, so only Colunas fields show; a field the query lacks
        // is skipped.
        for (int i = 0; i < Q_Inconsistencia->fieldCount(); ++i)
            titulos->setSectionHidden(i, true);
        for (const Coluna &coluna : Colunas) {
            const int i = DS_Inconsistencia->model()->fieldColumn(QLatin1String(coluna.campo));
            if (i < 0)
                continue;
            titulos->setSectionHidden(i, false);
            // Width 0 keeps the size the header gives.
            if (coluna.largura > 0)
                titulos->resizeSection(i, coluna.largura);
        }
        atualizaTotal();
    });
    connect(cxGrid1DBTableView1->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { atualizaTotal(); });
    connect(cxGrid1DBTableView1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { atualizaTotal(); });
    widgets::Dispatch(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(); });

    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    const session::ModuleContext &contexto = DataModule_Library->Contexto();
    sEmpresaContabil = NomeEmpresa(contexto, contexto.EmpresaAtual().toDouble());
    const QString formato = core::shortDateFormat();
    // Both ends of the period are formatted from the server's date and time with the short date
    // format.
    const QString inicio = contexto.DataHoraServidor().toString(formato);
    sPeriodoContabil = tr("%1 a %2").arg(inicio, contexto.DataHoraServidor().toString(formato));
    // Opening fires modelReset, which sets up the columns and the total.
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::criaRelatorio()
{
    Relatorio = new report::Report(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    Relatorio->title = tr("Relação Inconsistências Contabilização");
    Relatorio->pageSize = QPageSize(QPageSize::A4);
    Relatorio->marginsMm = QMarginsF(6.35, 6.35, 6.35, 19.05);
    Relatorio->font = report::reportFont(QStringLiteral("Arial"), 8);
    Relatorio->dataSet = Q_Inconsistencia;

    // Column positions, shared by headings and detail; the headings are the grid's titles.
    struct Posicao
    {
        const char *campo;
        const char *titulo;
        double left;
        double width;
        Qt::Alignment alignment;
    };
    Band *cabecalho = Relatorio->addBand(QStringLiteral("Cabecalho"), Band::Type::PageHeader, 96);
    // The last column takes what is left of the header band's width; for example, a band of 700
    // gives DESCRICAO_ERRO a width of 254.
    const double largura = cabecalho->width();
    const Posicao posicoes[] = {
        {"CODIGO_EMPRESA", "Empresa", 0, 48, Qt::AlignRight}, {"DATA", "Data", 58, 66, Qt::AlignLeft},
        {"CHAVE", "Chave", 132, 90, Qt::AlignLeft},           {"ESPECIE", "Espécie", 230, 100, Qt::AlignLeft},
        {"DOCUMENTO", "Documento", 338, 100, Qt::AlignLeft},  {"DESCRICAO_ERRO", "Descrição", 446, largura - 446, Qt::AlignLeft},
    };

    auto *titulo = texto(cabecalho, QStringLiteral("ppTitulo"), Relatorio->title, 0, 0);
    titulo->font = report::reportFont(QStringLiteral("Arial"), 14, true);
    titulo->height = 24;
    titulo->alignment = Qt::AlignRight;
    titulo->alignToBand = true;
    texto(cabecalho, QStringLiteral("ppLabelEmpresa"), tr("Empresa:"), 0, 34)->font.setBold(true);
    // The company and period labels start empty and are filled by RelatorioBeforePrint.
    pplbEmpresa = texto(cabecalho, QStringLiteral("pplbEmpresa"), QString(), 60, 34);
    texto(cabecalho, QStringLiteral("ppLabelPeriodo"), tr("Período:"), 0, 52)->font.setBold(true);
    pplbPeriodo = texto(cabecalho, QStringLiteral("pplbPeriodo"), QString(), 60, 52);
    // One rule at 72 and another at 93 frame the column headings, which sit at 76 with height 15,
    // inside the header's height of 96.
    cabecalho->add(std::make_unique<report::Shape>(QStringLiteral("ppLinhaTitulos")), 0, 72, largura, 1);
    Band *detalhe = Relatorio->addBand(QStringLiteral("Detalhe"), Band::Type::Detail, 15);
    for (const Posicao &p : posicoes) {
        texto(cabecalho, QStringLiteral("ppTitulo_") + QLatin1String(p.campo), tr(p.titulo), p.left, 76,
              p.width, p.alignment)
            ->font.setBold(true);
        // Each detail text uses its heading's left and width, at top 1 with height 13 in a band 15
        // high.
        auto *campo = detalhe->add(std::make_unique<report::DataText>(QLatin1String(p.campo)), p.left, 1, p.width, 13);
        campo->dataSet = Q_Inconsistencia;
        campo->fieldName = QLatin1String(p.campo);
        campo->alignment = p.alignment;
        campo->autoSize = false;
        campo->stretch = QLatin1String(p.campo) == QLatin1String("DESCRICAO_ERRO");
    }
    cabecalho->add(std::make_unique<report::Shape>(QStringLiteral("ppLinhaCabecalho")), 0, 93, largura, 1);

    Band *rodape = Relatorio->addBand(QStringLiteral("Rodape"), Band::Type::PageFooter, 22);
    rodape->frameTop = true;
    texto(rodape, QStringLiteral("ppProduto"), TF_Relatorio_Default5::NomeProduto(), 0, 5);
    // The footer's right-hand items are placed from the band width: the issue label at width-300,
    // the date and time at width-250 and the page label at width-80.
    texto(rodape, QStringLiteral("ppEmissao"), tr("Emissão:"), largura - 300, 5);
    rodape->add(std::make_unique<report::SysData>(QStringLiteral("ppDataHora"), report::SysData::Kind::DateTime),
        largura - 250, 5, 0, 15);
    texto(rodape, QStringLiteral("ppPagina"), tr("Pag.:"), largura - 80, 5);
    auto *pagina = rodape->add(std::make_unique<report::SysData>(QStringLiteral("ppNumeroPagina"), report::SysData::Kind::PageNumber),
                       0, 5, 40, 15);
    pagina->autoSize = false;
    pagina->alignment = Qt::AlignRight;
    pagina->alignToBand = true;

    // Fills the header labels with the values FormCreate stored, just before output.
    Relatorio->beforePrint = [this] { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Straight to the default printer, without preview.
    const QString impressora = spool::defaultPrinter();
    if (impressora.isEmpty())
        throw core::Failure(tr("Nenhuma impressora padrão instalada. O relatório não foi impresso."));
    if (!Relatorio->printOn(impressora))
        throw core::Failure(tr("Não foi possível imprimir o relatório na impressora %1.").arg(impressora));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->caption = sEmpresaContabil;
    pplbPeriodo->caption = sPeriodoContabil;
}

bool TF_ProcessarContabilizacaoInconsistencia::eventFilter(QObject *watched, QEvent *event)
{
    // Resize and Move of the watched header move the label; every event still goes on to the base
    // filter.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        atualizaTotal();
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal()
{
    // "Total:" and the count with thousands separators, under the company column.
    lblTotal->setText(tr("Total:") + QLocale().toString(qlonglong(Q_Inconsistencia->isActive() ? Q_Inconsistencia->recordCount() : 0)));
    const int coluna = DS_Inconsistencia->model()->fieldColumn(QStringLiteral("CODIGO_EMPRESA"));
    QHeaderView *titulos = cxGrid1DBTableView1->horizontalHeader();
    // x starts after the frame and the row header, then adds the company column's viewport
    // position, which is negative once that column is scrolled out to the left.
    int x = cxGrid1DBTableView1->frameWidth() + cxGrid1DBTableView1->verticalHeader()->width();
    if (coluna >= 0)
        x += titulos->sectionViewportPosition(coluna);
    // The label is fitted to its new text, then placed 4 pixels right of the column start and 3
    // down.
    lblTotal->adjustSize();
    lblTotal->move(x + 4, 3);
}

void TF_ProcessarContabilizacaoInconsistencia::Mostra()
{
    const std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> janela(new TF_ProcessarContabilizacaoInconsistencia);
    struct Referencia
    {
        // Referencia is declared after janela, so it is destroyed first and clears the global
        // before the window is deleted, also when an exception leaves.
        ~Referencia() { F_ProcessarContabilizacaoInconsistencia = nullptr; }
    } referencia;
    F_ProcessarContabilizacaoInconsistencia = janela.get();
    // Closing and opening again reloads the rows, although the constructor already opened the
    // query.
    janela->Q_Inconsistencia->close();
    janela->Q_Inconsistencia->open();
    // With no rows the window is never shown and is only deleted.
    if (!janela->Q_Inconsistencia->isEmpty())
        widgets::ShowModal(janela.get());
}
