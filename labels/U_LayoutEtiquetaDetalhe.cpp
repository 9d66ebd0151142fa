#include "U_LayoutEtiquetaDetalhe.h"

#include "C_ClausulasSQL.h"
#include "C_PesquisaGlobal5.h"
#include "ConsultaEtiqueta.h"
#include "GravacaoLayout.h"
#include "MarcadoresZPL.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_EtiquetaZPL.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "U_Rotinas.h"
#include "codeeditor.h"
#include "datasource.h"
#include "datatableview.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbtext.h"
#include "error.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "imageview.h"
#include "messagedialog.h"
#include "query.h"
#include "sqlquoting.h"
#include "sqlstatement.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString CampoId = QStringLiteral("ID_LAYOUT_EXP");

// A vertical strip of glyph buttons at the side of a page.
QWidget *criaFaixa(QWidget *pai, const QString &nome)
{
    auto *faixa = new QWidget(pai);
    faixa->setObjectName(nome);
    auto *layout = new QVBoxLayout(faixa);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addStretch();
    return faixa;
}

FlatToolButton *criaBotaoFaixa(QWidget *faixa, const QString &nome, QStyle::StandardPixmap glifo)
{
    auto *botao = new FlatToolButton(faixa);
    botao->setObjectName(nome);
    botao->setIcon(faixa->style()->standardIcon(glifo));
    botao->setFixedSize(28, 28);
    auto *layout = static_cast<QVBoxLayout *>(faixa->layout());
    layout->insertWidget(layout->count() - 1, botao);
    return botao;
}

QGroupBox *criaGrupo(QWidget *pai, const QString &nome)
{
    auto *grupo = new QGroupBox(pai);
    grupo->setObjectName(nome);
    return grupo;
}

// The controls of one ZPL page: the template editor with its strip, and the
// preview picture in a scroll box with its strip.
struct ControlesZPL
{
    QGroupBox *gbCodigo;
    CodeEditor *editor;
    QWidget *pnlControle;
    FlatToolButton *btnHabilita;
    FlatToolButton *btnAdicionarCampos;
    FlatToolButton *btnParametros;
    FlatToolButton *btnRedesenhar;
    FlatToolButton *btnImprimir;
    QGroupBox *gbImagem;
    QScrollArea *scroll;
    ImageView *imagem;
    QWidget *pnlImagem;
    FlatToolButton *btnGirar;
    FlatToolButton *btnMaisZoom;
    FlatToolButton *btnMenosZoom;
};

struct NomesZPL
{
    const char *gbCodigo, *editor, *pnlControle, *btnHabilita, *btnAdicionarCampos, *btnParametros,
        *btnRedesenhar, *btnImprimir, *gbImagem, *scroll, *imagem, *pnlImagem, *btnGirar, *btnMaisZoom,
        *btnMenosZoom;
};

ControlesZPL criaControlesZPL(QWidget *pagina, const NomesZPL &n)
{
    const auto nome = [](const char *texto) { return QLatin1String(texto); };
    ControlesZPL c;
    c.gbCodigo = criaGrupo(pagina, nome(n.gbCodigo));
    c.editor = new CodeEditor(c.gbCodigo, CodeEditor::Language::Zpl);
    c.editor->setObjectName(nome(n.editor));
    c.pnlControle = criaFaixa(c.gbCodigo, nome(n.pnlControle));
    c.btnHabilita = criaBotaoFaixa(c.pnlControle, nome(n.btnHabilita), QStyle::SP_FileDialogDetailedView);
    c.btnAdicionarCampos = criaBotaoFaixa(c.pnlControle, nome(n.btnAdicionarCampos), QStyle::SP_FileDialogNewFolder);
    c.btnAdicionarCampos->setEnabled(false);
    c.btnParametros = criaBotaoFaixa(c.pnlControle, nome(n.btnParametros), QStyle::SP_FileDialogInfoView);
    c.btnRedesenhar = criaBotaoFaixa(c.pnlControle, nome(n.btnRedesenhar), QStyle::SP_BrowserReload);
    c.btnImprimir = criaBotaoFaixa(c.pnlControle, nome(n.btnImprimir), QStyle::SP_DialogSaveButton);
    auto *layoutCodigo = new QHBoxLayout(c.gbCodigo);
    layoutCodigo->setContentsMargins(4, 4, 4, 4);
    layoutCodigo->addWidget(c.editor, 1);
    layoutCodigo->addWidget(c.pnlControle);

    c.gbImagem = criaGrupo(pagina, nome(n.gbImagem));
    c.scroll = new QScrollArea(c.gbImagem);
    c.scroll->setObjectName(nome(n.scroll));
    c.imagem = new ImageView(c.scroll);
    c.imagem->setObjectName(nome(n.imagem));
    c.scroll->setWidget(c.imagem);
    c.pnlImagem = criaFaixa(c.gbImagem, nome(n.pnlImagem));
    c.btnGirar = criaBotaoFaixa(c.pnlImagem, nome(n.btnGirar), QStyle::SP_BrowserReload);
    c.btnMaisZoom = criaBotaoFaixa(c.pnlImagem, nome(n.btnMaisZoom), QStyle::SP_ArrowUp);
    c.btnMenosZoom = criaBotaoFaixa(c.pnlImagem, nome(n.btnMenosZoom), QStyle::SP_ArrowDown);
    c.btnMaisZoom->setIcon(QIcon());
    c.btnMenosZoom->setIcon(QIcon());
    auto *layoutImagem = new QHBoxLayout(c.gbImagem);
    layoutImagem->setContentsMargins(4, 4, 4, 4);
    layoutImagem->addWidget(c.scroll, 1);
    layoutImagem->addWidget(c.pnlImagem);
    return c;
}

} // namespace

TF_LayoutEtiquetaDetalhe::TF_LayoutEtiquetaDetalhe(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_LayoutEtiquetaDetalhe"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeable(true);
    resize(888, 456);

    pnlDados = new QWidget(this);
    pnlDados->setObjectName(QStringLiteral("pnlDados"));
    pnlDados->setFixedHeight(124);
    const auto rotulo = [this](const char *nome) {
        auto *label = new QLabel(pnlDados);
        label->setObjectName(QLatin1String(nome));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    const auto campo = [this](const char *nome) {
        auto *edit = new DBEdit(pnlDados);
        edit->setObjectName(QLatin1String(nome));
        return edit;
    };
    const auto texto = [this](const char *nome) {
        auto *label = new DBText(pnlDados);
        label->setObjectName(QLatin1String(nome));
        QFont fonte = label->font();
        fonte.setBold(true);
        label->setFont(fonte);
        QPalette paleta = label->palette();
        paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
        label->setPalette(paleta);
        return label;
    };
    lblCodigo = rotulo("lblCodigo");
    edtCodigo = campo("edtCodigo");
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::ClickFocus);
    {
        QPalette paleta = edtCodigo->palette();
        paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
        edtCodigo->setPalette(paleta);
    }
    ckbAtivo = new DBCheckBox(pnlDados);
    ckbAtivo->setObjectName(QStringLiteral("ckbAtivo"));
    ckbAtivo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    lblDescricao = rotulo("lblDescricao");
    edtDescricao = campo("edtDescricao");
    lblIdioma = rotulo("lblIdioma");
    edtIdioma = campo("edtIdioma");
    btnIdioma = new FlatToolButton(pnlDados);
    btnIdioma->setObjectName(QStringLiteral("btnIdioma"));
    btnIdioma->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnIdioma->setFixedSize(24, 22);
    txtIdioma = texto("txtIdioma");
    lblUltimaImpressao = rotulo("lblUltimaImpressao");
    txtUltimaImpressao = texto("txtUltimaImpressao");

    auto *grade = new QGridLayout(pnlDados);
    grade->setContentsMargins(8, 6, 8, 6);
    grade->addWidget(lblCodigo, 0, 0);
    grade->addWidget(edtCodigo, 0, 1);
    grade->addWidget(ckbAtivo, 0, 2, 1, 2);
    grade->addWidget(lblDescricao, 1, 0);
    grade->addWidget(edtDescricao, 1, 1, 1, 3);
    grade->addWidget(lblIdioma, 2, 0);
    grade->addWidget(edtIdioma, 2, 1);
    grade->addWidget(btnIdioma, 2, 2);
    grade->addWidget(txtIdioma, 2, 3);
    grade->addWidget(lblUltimaImpressao, 3, 0);
    grade->addWidget(txtUltimaImpressao, 3, 1, 1, 3);
    grade->setColumnStretch(3, 1);
    ClientLayout->addWidget(pnlDados);

    criaPaginas();
    ClientLayout->addWidget(pgCtrl, 1);

    setTabOrder(edtDescricao, ckbAtivo);
    setTabOrder(ckbAtivo, edtIdioma);

    edtIdioma->onExit = [this](QWidget *) { edtIdiomaExit(); };
    edtIdioma->installEventFilter(this);
    Dispatch(btnIdioma, &QAbstractButton::clicked, this, [this] { btnIdiomaClick(); });
    Dispatch(pgCtrl, &QTabWidget::currentChanged, this, [this] { pgCtrlChange(); });
    Dispatch(edtComandoSQL, &CodeEditor::entered, this, [this] { edtComandoSQLEnter(); });
    Dispatch(edtComandoSQL, &CodeEditor::exited, this, [this] { edtComandoSQLExit(); });
    Dispatch(edtComandoSQL, &CodeEditor::textChanged, this, [this] { edtComandoSQLChange(); });
    for (CodeEditor *editor : {edtCodigoZPL, edtCodigoZPL300dpi, edtCodigoZPL600dpi}) {
        Dispatch(editor, &CodeEditor::entered, this, [this] { edtCodigoZPLEnter(); });
        Dispatch(editor, &CodeEditor::exited, this, [this] { edtCodigoZPLExit(); });
        Dispatch(editor, &CodeEditor::textChanged, this, [this] { edtCodigoZPLChange(); });
    }
    // The placeholders are checked again once typing pauses, not at every key.
    auto *verificacao = new QTimer(this);
    verificacao->setSingleShot(true);
    verificacao->setInterval(300);
    Dispatch(verificacao, &QTimer::timeout, this, [this] { verificaMarcadores(); });
    for (CodeEditor *editor : {edtCodigoZPL, edtCodigoZPL300dpi, edtCodigoZPL600dpi}) {
        Dispatch(editor, &CodeEditor::textChanged, verificacao, [this, verificacao] {
            if (!colunasConsulta.isEmpty())
                verificacao->start();
        });
    }
    Dispatch(btnHabilitaEdicaoSQL, &QAbstractButton::clicked, this, [this] { btnHabilitaEdicaoSQLClick(); });
    Dispatch(btnCarregarParametros, &QAbstractButton::clicked, this, [this] { btnCarregarParametrosClick(); });
    Dispatch(btnValidaSQL, &QAbstractButton::clicked, this, [this] { btnValidaSQLClick(); });
    Dispatch(btnHabilitaEdicaoZPL, &QAbstractButton::clicked, this, [this] { btnHabilitaEdicaoZPLClick(); });
    Dispatch(btnHabilitaEdicaoZPL300dpi, &QAbstractButton::clicked, this,
             [this] { btnHabilitaEdicaoZPL300dpiClick(); });
    Dispatch(btnHabilitaEdicaoZPL600dpi, &QAbstractButton::clicked, this,
             [this] { btnHabilitaEdicaoZPL600dpiClick(); });

    m_modelos[0] = {tabCodigoZPL203dpi, edtCodigoZPL, &ZPLOld, QStringLiteral("LAYOUT_ETIQUETA"),
                    QStringLiteral("ATENÇÃO! O campo código ZPL está vazio. Deseja processeguir?"),
                    btnHabilitaEdicaoZPL, btnAdicionarCampos, ImageEtiqueta, QStringLiteral("1")};
    m_modelos[1] = {tabCodigoZPL300dpi, edtCodigoZPL300dpi, &ZPLOld300dpi, QStringLiteral("LAYOUT_ETIQUETA_300DPI"),
                    QStringLiteral("ATENÇÃO! O campo código ZPL 300dpi está vazio. Deseja processeguir?"),
                    btnHabilitaEdicaoZPL300dpi, btnAdicionarCampos300dpi, ImageEtiqueta300dpi, QStringLiteral("2")};
    m_modelos[2] = {tabCodigoZPL600dpi, edtCodigoZPL600dpi, &ZPLOld600dpi, QStringLiteral("LAYOUT_ETIQUETA_600DPI"),
                    QStringLiteral("ATENÇÃO! O campo código ZPL 600dpi está vazio. Deseja processeguir?"),
                    btnHabilitaEdicaoZPL600dpi, btnAdicionarCampos600dpi, ImageEtiqueta600dpi, QStringLiteral("3")};
    ligaVisualizacao();
    ligaPacotesGRF();
    ligaDerivacao();

    retranslate();
    FormCreate();
}

void TF_LayoutEtiquetaDetalhe::criaPaginas()
{
    pgCtrl = new QTabWidget(this);
    pgCtrl->setObjectName(QStringLiteral("pgCtrl"));
    const auto pagina = [this](const char *nome) {
        auto *p = new QWidget(pgCtrl);
        p->setObjectName(QLatin1String(nome));
        pgCtrl->addTab(p, QString());
        return p;
    };

    tabSQLPrincipal = pagina("tabSQLPrincipal");
    gbComandoSQL = criaGrupo(tabSQLPrincipal, QStringLiteral("gbComandoSQL"));
    edtComandoSQL = new CodeEditor(gbComandoSQL);
    edtComandoSQL->setObjectName(QStringLiteral("edtComandoSQL"));
    (new QVBoxLayout(gbComandoSQL))->addWidget(edtComandoSQL);
    gbParametros = criaGrupo(tabSQLPrincipal, QStringLiteral("gbParametros"));
    gbParametros->setFixedWidth(268);
    vlParametros = new QTableWidget(0, 2, gbParametros);
    vlParametros->setObjectName(QStringLiteral("vlParametros"));
    vlParametros->verticalHeader()->hide();
    vlParametros->horizontalHeader()->setStretchLastSection(true);
    vlParametros->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(gbParametros))->addWidget(vlParametros);
    pnlDireitoSQL = criaFaixa(tabSQLPrincipal, QStringLiteral("pnlDireitoSQL"));
    btnHabilitaEdicaoSQL = criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnHabilitaEdicaoSQL"),
                                          QStyle::SP_FileDialogDetailedView);
    btnCarregarParametros = criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnCarregarParametros"),
                                           QStyle::SP_BrowserReload);
    btnValidaSQL = criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnValidaSQL"), QStyle::SP_DialogApplyButton);
    auto *layoutSQL = new QHBoxLayout(tabSQLPrincipal);
    layoutSQL->setContentsMargins(2, 2, 2, 2);
    layoutSQL->addWidget(gbComandoSQL, 1);
    layoutSQL->addWidget(gbParametros);
    layoutSQL->addWidget(pnlDireitoSQL);

    tabCodigoZPL203dpi = pagina("tabCodigoZPL203dpi");
    const ControlesZPL z203 = criaControlesZPL(
        tabCodigoZPL203dpi,
        {"gbCodigoZPL", "edtCodigoZPL", "pnlControleZPL", "btnHabilitaEdicaoZPL", "btnAdicionarCampos",
         "btnParametrosEtiqueta", "btnRedesenhar", "SpeedButton3", "gbImagem", "ScrollBox1", "ImageEtiqueta",
         "pnlControleEtiqueta", "btnGirarImagem", "btnMaisZoom", "btnMenosZoom"});
    Splitter2 = new QSplitter(Qt::Horizontal, tabCodigoZPL203dpi);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(z203.gbCodigo);
    Splitter2->addWidget(z203.gbImagem);
    (new QVBoxLayout(tabCodigoZPL203dpi))->addWidget(Splitter2);
    gbCodigoZPL = z203.gbCodigo;
    edtCodigoZPL = z203.editor;
    pnlControleZPL = z203.pnlControle;
    btnHabilitaEdicaoZPL = z203.btnHabilita;
    btnAdicionarCampos = z203.btnAdicionarCampos;
    btnParametrosEtiqueta = z203.btnParametros;
    btnRedesenhar = z203.btnRedesenhar;
    SpeedButton3 = z203.btnImprimir;
    gbImagem = z203.gbImagem;
    ScrollBox1 = z203.scroll;
    ImageEtiqueta = z203.imagem;
    pnlControleEtiqueta = z203.pnlImagem;
    btnGirarImagem = z203.btnGirar;
    btnMaisZoom = z203.btnMaisZoom;
    btnMenosZoom = z203.btnMenosZoom;

    // The 300 and 600 dpi pages have a template box of fixed width and no splitter.
    const auto paginaSemSplitter = [](QWidget *p, const ControlesZPL &c) {
        c.gbCodigo->setFixedWidth(615);
        auto *layout = new QHBoxLayout(p);
        layout->addWidget(c.gbCodigo);
        layout->addWidget(c.gbImagem, 1);
    };
    tabCodigoZPL300dpi = pagina("tabCodigoZPL300dpi");
    const ControlesZPL z300 = criaControlesZPL(
        tabCodigoZPL300dpi,
        {"gbCodigoZPL300dpi", "edtCodigoZPL300dpi", "Panel1", "btnHabilitaEdicaoZPL300dpi",
         "btnAdicionarCampos300dpi", "btnParametrosEtiqueta300dpi", "btnRedesenhar300dpi", "SpeedButton5",
         "gbImagem300dpi", "ScrollBox2", "ImageEtiqueta300dpi", "Panel2", "SpeedButton7", "SpeedButton8",
         "SpeedButton9"});
    paginaSemSplitter(tabCodigoZPL300dpi, z300);
    gbCodigoZPL300dpi = z300.gbCodigo;
    edtCodigoZPL300dpi = z300.editor;
    Panel1 = z300.pnlControle;
    btnHabilitaEdicaoZPL300dpi = z300.btnHabilita;
    btnAdicionarCampos300dpi = z300.btnAdicionarCampos;
    btnParametrosEtiqueta300dpi = z300.btnParametros;
    btnRedesenhar300dpi = z300.btnRedesenhar;
    SpeedButton5 = z300.btnImprimir;
    gbImagem300dpi = z300.gbImagem;
    ScrollBox2 = z300.scroll;
    ImageEtiqueta300dpi = z300.imagem;
    Panel2 = z300.pnlImagem;
    SpeedButton7 = z300.btnGirar;
    SpeedButton8 = z300.btnMaisZoom;
    SpeedButton9 = z300.btnMenosZoom;

    tabCodigoZPL600dpi = pagina("tabCodigoZPL600dpi");
    const ControlesZPL z600 = criaControlesZPL(
        tabCodigoZPL600dpi,
        {"gbCodigoZPL600dpi", "edtCodigoZPL600dpi", "Panel3", "btnHabilitaEdicaoZPL600dpi",
         "btnAdicionarCampos600dpi", "btnParametrosEtiqueta600dpi", "btnRedesenhar600dpi", "SpeedButton12",
         "gbImagem600dpi", "ScrollBox3", "ImageEtiqueta600dpi", "Panel4", "SpeedButton14", "SpeedButton15",
         "SpeedButton16"});
    paginaSemSplitter(tabCodigoZPL600dpi, z600);
    gbCodigoZPL600dpi = z600.gbCodigo;
    edtCodigoZPL600dpi = z600.editor;
    Panel3 = z600.pnlControle;
    btnHabilitaEdicaoZPL600dpi = z600.btnHabilita;
    btnAdicionarCampos600dpi = z600.btnAdicionarCampos;
    btnParametrosEtiqueta600dpi = z600.btnParametros;
    btnRedesenhar600dpi = z600.btnRedesenhar;
    SpeedButton12 = z600.btnImprimir;
    gbImagem600dpi = z600.gbImagem;
    ScrollBox3 = z600.scroll;
    ImageEtiqueta600dpi = z600.imagem;
    Panel4 = z600.pnlImagem;
    SpeedButton14 = z600.btnGirar;
    SpeedButton15 = z600.btnMaisZoom;
    SpeedButton16 = z600.btnMenosZoom;

    TBS_GRF = pagina("TBS_GRF");
    PNL_GridGRF = new QWidget(TBS_GRF);
    PNL_GridGRF->setObjectName(QStringLiteral("PNL_GridGRF"));
    CXG_GRF = new DataTableView(PNL_GridGRF);
    CXG_GRF->setObjectName(QStringLiteral("CXG_GRF"));
    auto *layoutGrade = new QVBoxLayout(PNL_GridGRF);
    layoutGrade->setContentsMargins(0, 0, 0, 0);
    layoutGrade->addWidget(CXG_GRF);
    PNL_Botoes = criaFaixa(TBS_GRF, QStringLiteral("PNL_Botoes"));
    PNL_Botoes->setFixedWidth(35);
    B_Adiciona = criaBotaoFaixa(PNL_Botoes, QStringLiteral("B_Adiciona"), QStyle::SP_FileDialogNewFolder);
    B_Exclui = criaBotaoFaixa(PNL_Botoes, QStringLiteral("B_Exclui"), QStyle::SP_TrashIcon);
    auto *layoutGRF = new QHBoxLayout(TBS_GRF);
    layoutGRF->setContentsMargins(2, 2, 2, 2);
    layoutGRF->addWidget(PNL_GridGRF, 1);
    layoutGRF->addWidget(PNL_Botoes);
}

void TF_LayoutEtiquetaDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(tr("Detalhes Layout Etiqueta"));
    lblCodigo->setText(tr("Código"));
    ckbAtivo->setText(tr("Layout Ativo"));
    lblDescricao->setText(tr("Descrição"));
    lblIdioma->setText(tr("Idioma"));
    lblUltimaImpressao->setText(tr("Última Impressão"));
    pgCtrl->setTabText(pgCtrl->indexOf(tabSQLPrincipal), tr("SQL Principal"));
    pgCtrl->setTabText(pgCtrl->indexOf(tabCodigoZPL203dpi), tr("ZPL 203dpi"));
    pgCtrl->setTabText(pgCtrl->indexOf(tabCodigoZPL300dpi), tr("ZPL 300dpi"));
    pgCtrl->setTabText(pgCtrl->indexOf(tabCodigoZPL600dpi), tr("ZPL 600 dpi"));
    pgCtrl->setTabText(pgCtrl->indexOf(TBS_GRF), tr("Pacotes GRF"));
    gbComandoSQL->setTitle(tr("Comando SQL"));
    gbParametros->setTitle(tr("Parâmetros"));
    vlParametros->setHorizontalHeaderLabels({tr("Parâmetro"), tr("Valor")});
    btnHabilitaEdicaoSQL->setToolTip(tr("Habilitar SQL para Edição"));
    btnCarregarParametros->setToolTip(tr("Atualizar Lista de Parâmetros"));
    btnValidaSQL->setToolTip(tr("Validar sintaxe SQL"));
    for (QGroupBox *grupo : {gbCodigoZPL, gbCodigoZPL300dpi, gbCodigoZPL600dpi})
        grupo->setTitle(tr("ZPL"));
    for (QGroupBox *grupo : {gbImagem, gbImagem300dpi, gbImagem600dpi})
        grupo->setTitle(tr("Imagem Etiqueta"));
    for (FlatToolButton *b : {btnHabilitaEdicaoZPL, btnHabilitaEdicaoZPL300dpi, btnHabilitaEdicaoZPL600dpi})
        b->setToolTip(tr("Habilitar Código ZPL para Edição"));
    for (FlatToolButton *b : {btnAdicionarCampos, btnAdicionarCampos300dpi, btnAdicionarCampos600dpi})
        b->setToolTip(tr("Adicionar Campos"));
    for (FlatToolButton *b : {btnParametrosEtiqueta, btnParametrosEtiqueta300dpi, btnParametrosEtiqueta600dpi})
        b->setToolTip(tr("Parâmetros Etiqueta"));
    for (FlatToolButton *b : {btnRedesenhar, btnRedesenhar300dpi, btnRedesenhar600dpi})
        b->setToolTip(tr("Redesenhar Etiqueta"));
    for (FlatToolButton *b : {SpeedButton3, SpeedButton5, SpeedButton12})
        b->setToolTip(tr("Imprimir Etiqueta"));
    for (FlatToolButton *b : {btnGirarImagem, SpeedButton7, SpeedButton14})
        b->setToolTip(tr("Girar Imagem"));
    for (FlatToolButton *b : {btnMaisZoom, SpeedButton8, SpeedButton15}) {
        b->setToolTip(tr("Zoom(+)"));
        b->setText(QStringLiteral("+"));
    }
    for (FlatToolButton *b : {btnMenosZoom, SpeedButton9, SpeedButton16}) {
        b->setToolTip(tr("Zoom(-)"));
        b->setText(QStringLiteral("-"));
    }
    retraduzDerivacao();
}

void TF_LayoutEtiquetaDetalhe::FormCreate()
{
    FirstTabField = edtDescricao;
    // A new layout's row reaches the database only when its save applies the
    // list's cache: the texts typed before that are written then, in the
    // save's transaction.
    OnCommit = [this](bool exclusao) {
        if (!exclusao)
            gravaTextosLinhaNova();
    };
}

// The data-aware controls show MainTable through the owner's data source on
// it (the list's DS_MainTable); an owner without one gets one of the editor's own.
void TF_LayoutEtiquetaDetalhe::ligaFonteDados()
{
    if (DS_MainTable && DS_MainTable->query() == MainTable)
        return;
    DataSource *fonte = nullptr;
    if (MainTable && parent()) {
        for (DataSource *candidata : parent()->findChildren<DataSource *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (candidata->query() == MainTable)
                fonte = candidata;
        }
    }
    if (!fonte && MainTable)
        fonte = new DataSource(MainTable, this);
    DS_MainTable = fonte;
    const auto liga = [fonte](auto *controle, const char *campo) {
        controle->setDataSource(fonte);
        controle->setDataField(QLatin1String(campo));
    };
    liga(edtCodigo, "ID_LAYOUT_EXP");
    liga(ckbAtivo, "ATIVO");
    liga(edtDescricao, "DESCRICAO");
    liga(edtIdioma, "ID_IDIOMA");
    liga(txtIdioma, "DESCRICAO_IDIOMA");
    liga(txtUltimaImpressao, "DATA_ULTIMA_IMPRESSAO");
}

double TF_LayoutEtiquetaDetalhe::idLayoutAtual() const
{
    return idLayoutEditado;
}

bool TF_LayoutEtiquetaDetalhe::emEdicao() const
{
    return MainTable
           && (MainTable->state() == db::DataSetState::Edit || MainTable->state() == db::DataSetState::Insert);
}

void TF_LayoutEtiquetaDetalhe::FormShow()
{
    ligaFonteDados();
    TF_DetailGrid5::FormShow();
    carregouSQL = false;
    carregouZPL = false;
    SQLOld.clear();
    ZPLOld.clear();
    ZPLOld300dpi.clear();
    ZPLOld600dpi.clear();
    // The templates of the layout shown before must never be written into this
    // one: the ZPL editors start empty and locked, with nothing to write.
    for (ModeloZPL &modelo : m_modelos) {
        modelo.editor->clear();
        modelo.carregado = false;
        travaModelo(modelo, true);
    }
    zplEmEdicao = false;
    // A validation of the layout shown before says nothing of this one's columns.
    colunasConsulta.clear();
    // The writers key their statements by this id, not by the list's current
    // row: a save may re-query the list under it.
    idLayoutEditado = MainTable->fieldByName(CampoId).asFloat();
    if (MainTable->state() == db::DataSetState::Insert)
        idLinhaNova = idLayoutAtual();
    else
        idLinhaNova.reset();
    portaImpressora = QStringLiteral("TSPRN");
    alturaRotulo = 15;
    larguraRotulo = 10;
    carregarSQL(idLayoutAtual());
    reabrePacotesGRF();
    {
        // A page chosen by the code is no page change of the user.
        const QSignalBlocker bloqueio(pgCtrl);
        pgCtrl->setCurrentWidget(tabSQLPrincipal);
    }
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    const int larguraCodigo = (tabCodigoZPL203dpi->width() - 10) / 2;
    Splitter2->setSizes({larguraCodigo, qMax(0, Splitter2->width() - larguraCodigo)});
    ImageEtiqueta->resize(ScrollBox1->size() - QSize(2, 2));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    OrignBitmap = QImage();
    ImageEtiqueta->clear();
}

void TF_LayoutEtiquetaDetalhe::salvaProtegendoTextos(const std::function<void()> &salva)
{
    const bool sql = sqlEmEdicao;
    const bool zpl = zplEmEdicao;
    const QString baselines[] = {SQLOld, ZPLOld, ZPLOld300dpi, ZPLOld600dpi};
    const std::optional<double> linhaNova = idLinhaNova;
    try {
        avisaLayoutAlterado(salva);
    } catch (...) {
        idLinhaNova = linhaNova;
        sqlEmEdicao = sql;
        zplEmEdicao = zpl;
        SQLOld = baselines[0];
        ZPLOld = baselines[1];
        ZPLOld300dpi = baselines[2];
        ZPLOld600dpi = baselines[3];
        throw;
    }
}

void TF_LayoutEtiquetaDetalhe::avisaLayoutAlterado(const std::function<void()> &grava)
{
    try {
        grava();
    } catch (const GravacaoLayout::LayoutAlterado &recusa) {
        MessageDlg(recusa.message(), MsgDlgType::Warning, mbOK);
        Abort();
    } catch (const db::RowChanged &) {
        MessageDlg(GravacaoLayout::LayoutAlterado().message(), MsgDlgType::Warning, mbOK);
        Abort();
    }
}

void TF_LayoutEtiquetaDetalhe::B_NovoClick()
{
    F_LayoutEtiquetaDetalheVariaveisZPL->hide();
    // The showing of the next row clears the editors: what they hold is written first.
    gravarTextos(idLayoutAtual());
    salvaProtegendoTextos([this] { TF_DetailGrid5::B_NovoClick(); });
}

void TF_LayoutEtiquetaDetalhe::B_GravaClick()
{
    // Every template being edited, not only the 203 dpi one: the window closes.
    gravarTextos(idLayoutAtual());
    salvaProtegendoTextos([this] { TF_DetailGrid5::B_GravaClick(); });
}

bool TF_LayoutEtiquetaDetalhe::closing()
{
    if (!FormCloseQuery())
        return false;
    bool fecha = false;
    salvaProtegendoTextos([&] { fecha = TF_DetailGrid5::closing(); });
    return fecha;
}

bool TF_LayoutEtiquetaDetalhe::FormCloseQuery()
{
    F_LayoutEtiquetaDetalheVariaveisZPL->hide();
    if (!sqlEmEdicao && !zplEmEdicao)
        return true;
    const QString texto = QStringLiteral("Atenção! O ")
                          + (sqlEmEdicao ? QStringLiteral("comando SQL") : QStringLiteral("código ZPL"))
                          + QStringLiteral(" está em modo de edição, deseja gravar os ajustes?");
    switch (MessageDlg(texto, MsgDlgType::Confirmation, mbYesNoCancel)) {
    case mrYes:
        gravaLinha();
        gravarTextos(idLayoutAtual());
        return true;
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TF_LayoutEtiquetaDetalhe::gravaLinha()
{
    if (!emEdicao())
        return;
    // What is being typed in the focused field is part of the row saved.
    ExecutaOnExit();
    salvaProtegendoTextos([this] { Grava(); });
    Altera();
}

void TF_LayoutEtiquetaDetalhe::pgCtrlChange()
{
    const double id = idLayoutAtual();
    // The template being edited is written before the loader reloads the editors.
    for (ModeloZPL &modelo : m_modelos) {
        if (!modelo.editor->isLocked()) {
            try {
                alternaEdicaoZPL(modelo);
            } catch (...) {
                // Not written (refused or failed): the user stays on its page
                // with the text, still unlocked and pending, instead of on a
                // page whose editor was never loaded.
                const QSignalBlocker bloqueio(pgCtrl);
                pgCtrl->setCurrentWidget(modelo.pagina);
                throw;
            }
            break;
        }
    }
    if (pgCtrl->currentWidget() == tabSQLPrincipal)
        carregarSQL(id);
    else
        carregarZPL(id);
    carregouZPL = false;
    verificaMarcadores();
}

void TF_LayoutEtiquetaDetalhe::carregarSQL(double idLayoutExp)
{
    if (carregouSQL)
        return;
    {
        db::Query consulta;
        consulta.setDatabaseName(DataBaseName());
        consulta.setSql(QStringLiteral("SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
        consulta.paramByName(CampoId).setAsFloat(idLayoutExp);
        consulta.open();
        const QString texto = consulta.isEmpty() ? QString() : consulta.fieldByName(QStringLiteral("SQL")).asString();
        edtComandoSQL->clear();
        edtComandoSQL->setText(texto);
        SQLOld = texto;
        carregarParametros();
    }
    edtComandoSQL->setLocked(true);
    sqlEmEdicao = false;
    carregouSQL = true;
}

void TF_LayoutEtiquetaDetalhe::carregarZPL(double idLayoutExp)
{
    if (carregouZPL)
        return;
    db::Query consulta;
    consulta.setDatabaseName(DataBaseName());
    consulta.setSql(QStringLiteral("SELECT LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI FROM "
                                   "KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
    consulta.paramByName(CampoId).setAsFloat(idLayoutExp);
    consulta.open();
    // Only the editor of the page shown receives its text. A baseline moves
    // with its editor's text: an editor that holds no text of this layout
    // must not look changed against the layout's text, or a writer would
    // store what it holds (nothing, after a showing) as the template.
    for (ModeloZPL &modelo : m_modelos) {
        if (pgCtrl->currentWidget() == modelo.pagina) {
            const QString texto = consulta.isEmpty() ? QString() : consulta.fieldByName(modelo.coluna).asString();
            modelo.editor->setText(texto);
            *modelo.baseline = texto;
            modelo.carregado = true;
        }
        travaModelo(modelo, true);
    }
    zplEmEdicao = false;
    carregouZPL = true;
}

void TF_LayoutEtiquetaDetalhe::carregarParametros()
{
    vlParametros->setRowCount(0);
    const QString texto = edtComandoSQL->text();
    if (texto.trimmed().isEmpty())
        return;
    db::Query consulta;
    consulta.setSql(texto);
    for (const QString &nome : consulta.paramNames()) {
        bool existe = false;
        for (int linha = 0; linha < vlParametros->rowCount() && !existe; ++linha)
            existe = vlParametros->item(linha, 0)->text().compare(nome, Qt::CaseInsensitive) == 0;
        if (existe)
            continue;
        const int linha = vlParametros->rowCount();
        vlParametros->insertRow(linha);
        auto *chave = new QTableWidgetItem(nome);
        chave->setFlags(chave->flags() & ~Qt::ItemIsEditable);
        vlParametros->setItem(linha, 0, chave);
        vlParametros->setItem(linha, 1, new QTableWidgetItem(QString()));
    }
}

void TF_LayoutEtiquetaDetalhe::btnCarregarParametrosClick()
{
    carregarParametros();
}

void TF_LayoutEtiquetaDetalhe::travaModelo(const ModeloZPL &modelo, bool travado)
{
    modelo.editor->setLocked(travado);
    modelo.btnAdicionarCampos->setEnabled(!travado);
    modelo.btnDerivar->setEnabled(!travado);
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoSQLClick()
{
    if (!sqlEmEdicao) {
        edtComandoSQL->setLocked(false);
        sqlEmEdicao = true;
        return;
    }
    gravaLinha();
    gravarSQL(idLayoutAtual());
    edtComandoSQL->setLocked(true);
    sqlEmEdicao = false;
}

void TF_LayoutEtiquetaDetalhe::alternaEdicaoZPL(ModeloZPL &modelo)
{
    if (modelo.editor->isLocked()) {
        // Only a template read for this layout is edited: one typed over an
        // editor whose reading failed would replace a text the user never saw.
        if (!modelo.carregado) {
            carregouZPL = false;
            carregarZPL(idLayoutAtual());
            carregouZPL = false;
            if (!modelo.carregado)
                return;
        }
        zplEmEdicao = true;
        travaModelo(modelo, false);
        return;
    }
    gravaLinha();
    gravarModelos(idLayoutAtual());
    zplEmEdicao = false;
    travaModelo(modelo, true);
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPLClick() { alternaEdicaoZPL(m_modelos[0]); }
void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPL300dpiClick() { alternaEdicaoZPL(m_modelos[1]); }
void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPL600dpiClick() { alternaEdicaoZPL(m_modelos[2]); }

void TF_LayoutEtiquetaDetalhe::gravarTextos(double idLayoutExp)
{
    gravarSQL(idLayoutExp);
    gravarModelos(idLayoutExp);
}

void TF_LayoutEtiquetaDetalhe::gravarModelos(double idLayoutExp)
{
    gravarZPL(idLayoutExp);
    gravarZPL300dpi(idLayoutExp);
    gravarZPL600dpi(idLayoutExp);
}

void TF_LayoutEtiquetaDetalhe::gravarTexto(double idLayoutExp, bool &pendente, CodeEditor *editor,
                                           QString &baseline, const QString &coluna, const QString &perguntaVazio,
                                           bool aparado)
{
    const QString texto = editor->text();
    const bool mudou = aparado ? texto.trimmed() != baseline.trimmed() : texto != baseline;
    if (!pendente || !mudou)
        return;
    if (texto.trimmed().isEmpty() && MessageDlg(perguntaVazio, MsgDlgType::Confirmation, mbYesNo) != mrYes)
        Abort();
    // Written only over the text this editor read: a text another session
    // saved meanwhile is refused, not overwritten. A layout not saved yet has
    // no row: its text stays pending until the save has inserted the row.
    bool gravou = false;
    avisaLayoutAlterado([&] { gravou = GravacaoLayout::gravarTexto(idLayoutExp, coluna, texto, baseline); });
    if (!gravou)
        return;
    pendente = false;
    baseline = texto;
}

void TF_LayoutEtiquetaDetalhe::gravarSQL(double idLayoutExp)
{
    gravarTexto(idLayoutExp, sqlEmEdicao, edtComandoSQL, SQLOld, QStringLiteral("SQL"),
                QStringLiteral("ATENÇÃO! O campo SQL está vazio. Deseja processeguir?"), false);
}

void TF_LayoutEtiquetaDetalhe::gravarModelo(const ModeloZPL &m, double idLayoutExp)
{
    gravarTexto(idLayoutExp, zplEmEdicao, m.editor, *m.baseline, m.coluna, m.perguntaVazio, true);
}

void TF_LayoutEtiquetaDetalhe::gravarZPL(double idLayoutExp) { gravarModelo(m_modelos[0], idLayoutExp); }
void TF_LayoutEtiquetaDetalhe::gravarZPL300dpi(double idLayoutExp) { gravarModelo(m_modelos[1], idLayoutExp); }
void TF_LayoutEtiquetaDetalhe::gravarZPL600dpi(double idLayoutExp) { gravarModelo(m_modelos[2], idLayoutExp); }

// Inside the save's transaction, once the cache was applied: the texts typed
// for a layout not saved before are written now that its row exists. The id
// is the one taken when the row was created, since the list may have moved
// its query to another row by then.
void TF_LayoutEtiquetaDetalhe::gravaTextosLinhaNova()
{
    if (!idLinhaNova)
        return;
    const double idLayoutExp = *idLinhaNova;
    idLinhaNova.reset();
    gravarTextos(idLayoutExp);
}

void TF_LayoutEtiquetaDetalhe::edtComandoSQLChange() { sqlEmEdicao = true; }
void TF_LayoutEtiquetaDetalhe::edtCodigoZPLChange() { zplEmEdicao = true; }

// Enter makes a new line in a code editor: the window's Enter handling waits
// while one has the focus.
void TF_LayoutEtiquetaDetalhe::edtComandoSQLEnter() { setKeyPreview(false); }
void TF_LayoutEtiquetaDetalhe::edtComandoSQLExit() { setKeyPreview(true); }
void TF_LayoutEtiquetaDetalhe::edtCodigoZPLEnter() { setKeyPreview(false); }
void TF_LayoutEtiquetaDetalhe::edtCodigoZPLExit() { setKeyPreview(true); }

void TF_LayoutEtiquetaDetalhe::btnValidaSQLClick()
{
    if (sqlEmEdicao)
        gravarSQL(idLayoutAtual());
    if (edtComandoSQL->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o SQL!"), MsgDlgType::Error, mbOK);
        return;
    }
    if (validarSQL())
        MessageDlg(QStringLiteral("SQL validado com sucesso!"), MsgDlgType::Information, mbOK);
    else if (!db::scanStatement(edtComandoSQL->text()).isQuery)
        MessageDlg(MensagemSQLNaoConsulta(), MsgDlgType::Error, mbOK);
    else
        MessageDlg(QStringLiteral("Falha na validação do SQL!"), MsgDlgType::Error, mbOK);
}

bool TF_LayoutEtiquetaDetalhe::validarSQL()
{
    listaCampos.clear();
    colunasConsulta.clear();
    // The marks follow the outcome, a failed validation clearing them.
    struct MarcaAoFim
    {
        TF_LayoutEtiquetaDetalhe *editor;
        ~MarcaAoFim() { editor->verificaMarcadores(); }
    } marcaAoFim{this};
    const QString texto = edtComandoSQL->text();
    // Validation runs the text on the server: only a query may get there.
    if (!db::scanStatement(texto).isQuery)
        return false;
    // The typed values, one per parameter occurrence, typed as the print engine types them.
    QList<QPair<QString, QString>> linhas;
    db::Query leitura;   // reads the parameters of the text
    leitura.setSql(texto);
    for (const QString &nome : leitura.paramNames()) {
        QString valor;
        for (int linha = 0; linha < vlParametros->rowCount(); ++linha) {
            if (vlParametros->item(linha, 0)->text().compare(nome, Qt::CaseInsensitive) == 0) {
                if (const QTableWidgetItem *item = vlParametros->item(linha, 1))
                    valor = item->text();
                break;
            }
        }
        linhas.append({nome, valor});
    }
    TParametrosEtiquetaList parametros;
    montarListaParametros(parametros, linhas);
    try {
        colunasConsulta = colunasConsultaEtiqueta(DataModule_Library->Contexto(), texto, parametros);
    } catch (const std::exception &) {
        return false;
    }
    for (const QString &coluna : std::as_const(colunasConsulta))
        listaCampos.append(marcadorZPL(coluna));
    return true;
}

void TF_LayoutEtiquetaDetalhe::verificaMarcadores()
{
    const ModeloZPL *ativo = modeloAtivo();
    for (const ModeloZPL &modelo : m_modelos) {
        if (&modelo != ativo || colunasConsulta.isEmpty())
            modelo.editor->setMarks({});
    }
    colunasNaoUsadas.clear();
    if (ativo && !colunasConsulta.isEmpty()) {
        const VerificacaoModelo verificacao = verificarModelo(ativo->editor->text(), colunasConsulta);
        QList<CodeEditor::Mark> marcas;
        for (const MarcadorSemColuna &m : verificacao.semColuna) {
            const QString motivo =
                m.colunaParecida.isEmpty()
                    ? tr("Nenhuma coluna da consulta de dados preenche %1.").arg(m.marcador)
                    : tr("%1 não corresponde à coluna %2: os marcadores são comparados com maiúsculas e "
                         "minúsculas. Escreva %3.")
                          .arg(m.marcador, m.colunaParecida, m.formaDaColuna);
            marcas.append({m.posicao, m.tamanho, motivo});
        }
        ativo->editor->setMarks(marcas);
        colunasNaoUsadas = verificacao.colunasNaoUsadas;
    }
    F_LayoutEtiquetaDetalheVariaveisZPL->marcaColunasNaoUsadas();
}

void TF_LayoutEtiquetaDetalhe::btnIdiomaClick()
{
    if (!btnIdioma->isEnabled())
        return;
    edtIdioma->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_IDIOMA \"Código\", DESCRICAO \"Descrição\" FROM KORVA_PCP.IDIOMA"), 1, 2, 1,
        pgWordSearch, QString());
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    MainTable->setFieldValue(QStringLiteral("ID_IDIOMA"), escolhido.toDouble());
    // The choice replaces a code typed before the lookup, which would
    // otherwise be written over it when the field is left.
    edtIdioma->reset();
    edtIdiomaExit();
}

void TF_LayoutEtiquetaDetalhe::edtIdiomaExit()
{
    db::Field &idioma = MainTable->fieldByName(QStringLiteral("ID_IDIOMA"));
    if (idioma.value().isNull() || !idioma.value().isValid())
        return;
    const QVariant descricao = BuscaValor(DataModule_Library->Contexto(), QStringLiteral("KORVA_PCP.IDIOMA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_IDIOMA"), idioma.value());
    MainTable->setFieldValue(QStringLiteral("DESCRICAO_IDIOMA"), descricao.isNull() ? QString() : descricao.toString());
}

void TF_LayoutEtiquetaDetalhe::edtIdiomaKeyDown(int key)
{
    if (key == Qt::Key_F3)
        btnIdioma->runClick();
}

bool TF_LayoutEtiquetaDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtIdioma && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        HandlerDispatch::run([&] { edtIdiomaKeyDown(tecla); });
        if (tecla == Qt::Key_F3)
            return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_LayoutEtiquetaDetalhe::Registra_Log_Etiqueta(const QString &info, const QString &action, const QString &form)
{
    db::Query comando;
    comando.setDatabaseName(DataBaseName());
    comando.setSql(QStringList{
        QStringLiteral("begin"), QStringLiteral(" begin"),
        QStringLiteral("  insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
        QStringLiteral("    values (USER, sysdate, ") + sqlStringLiteral(form) + QStringLiteral(", ") + sqlStringLiteral(action)
            + QStringLiteral(", ") + sqlStringLiteral(info) + QStringLiteral(");"),
        QStringLiteral("  commit;"), QStringLiteral(" EXCEPTION WHEN others THEN"), QStringLiteral("   null;"),
        QStringLiteral(" end;"), QStringLiteral("end;")});
    comando.execSql();
}
