/*
 * Edits one label layout, using two paths. Its row fields go through data-aware controls on the
 * owner's MainTable. Its SQL query and three ZPL templates (203, 300 and 600 dpi) go through a
 * LayoutDocument, which holds the texts, their edit locks, the query parameters and the result
 * columns. Typed text reaches the document through passaAoDocumento and comes back through the
 * document's signals to mostraTexto, mostraTrava and mostraParametros, with m_mostrando breaking
 * the echo between the two. New, save and close run inside salvaProtegendoTextos, which puts the
 * document's texts back if the save throws, and a validated query's columns drive
 * verificaMarcadores.
 */
#include "U_LayoutEtiquetaDetalhe.h"

#include "ClausulasSQL.h"
#include "BancoLayouts.h"
#include "C_PesquisaGlobal5.h"
#include "ConsultaEtiqueta.h"
#include "Faixa.h"
#include "PaginaZPL.h"
#include "PainelVisualizacao.h"
#include "MarcadoresZPL.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_EtiquetaZPL.h"
#include "U_LayoutEtiquetaDetalheVariaveisZPL.h"
#include "U_Rotinas.h"
#include "codeeditor.h"
#include "database.h"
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
#include "sqlstatement.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The key column of the layout row. FormShow opens the document on its value.
const QString CampoId = QStringLiteral("ID_LAYOUT_EXP");

} // namespace

TF_LayoutEtiquetaDetalhe::TF_LayoutEtiquetaDetalhe(QWidget *owner)
    : TF_DetailGrid5(owner), m_repositorio(labels::bancoLayouts())
{
    // The document works on the member repository, which the initializer list has already built.
    documento = new layouts::LayoutDocument(m_repositorio, this);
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
        auto *edit = new widgets::DBEdit(pnlDados);
        edit->setObjectName(QLatin1String(nome));
        return edit;
    };
    const auto texto = [this](const char *nome) {
        auto *label = new widgets::DBText(pnlDados);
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
    // The code is shown but never typed. It is read-only, takes focus only by click, and is
    // painted in the button colour so it reads as not editable.
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::ClickFocus);
    {
        QPalette paleta = edtCodigo->palette();
        paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
        edtCodigo->setPalette(paleta);
    }
    ckbAtivo = new widgets::DBCheckBox(pnlDados);
    ckbAtivo->setObjectName(QStringLiteral("ckbAtivo"));
    // The check box writes "1" into its field when ticked and "0" when not. That field is ATIVO,
    // bound in ligaFonteDados.
    ckbAtivo->setValues(QStringLiteral("1"), QStringLiteral("0"));
    lblDescricao = rotulo("lblDescricao");
    edtDescricao = campo("edtDescricao");
    lblIdioma = rotulo("lblIdioma");
    edtIdioma = campo("edtIdioma");
    btnIdioma = new widgets::FlatToolButton(pnlDados);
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

    // criaPaginas must run before the connections below, because they use the editors and buttons
    // it creates.
    criaPaginas();
    ClientLayout->addWidget(pgCtrl, 1);

    setTabOrder(edtDescricao, ckbAtivo);
    setTabOrder(ckbAtivo, edtIdioma);

    edtIdioma->onExit = [this](QWidget *) { edtIdiomaExit(); };
    edtIdioma->installEventFilter(this);
    widgets::Dispatch(btnIdioma, &QAbstractButton::clicked, this, [this] { btnIdiomaClick(); });
    widgets::Dispatch(pgCtrl, &QTabWidget::currentChanged, this, [this] { pgCtrlChange(); });
    widgets::Dispatch(edtComandoSQL, &widgets::CodeEditor::entered, this, [this] { edtComandoSQLEnter(); });
    widgets::Dispatch(edtComandoSQL, &widgets::CodeEditor::exited, this, [this] { edtComandoSQLExit(); });
    widgets::Dispatch(edtComandoSQL, &widgets::CodeEditor::textChanged, this, [this] { edtComandoSQLChange(); });
    for (labels::PaginaZPL *pagina : m_paginas) {
        widgets::Dispatch(pagina->editor, &widgets::CodeEditor::entered, this, [this] { edtCodigoZPLEnter(); });
        widgets::Dispatch(pagina->editor, &widgets::CodeEditor::exited, this, [this] { edtCodigoZPLExit(); });
        // Each ZPL editor passes its own page to edtCodigoZPLChange, so one handler serves all
        // three templates.
        widgets::Dispatch(pagina->editor, &widgets::CodeEditor::textChanged, this, [this, pagina] { edtCodigoZPLChange(pagina); });
    }
    // The placeholders are checked again once typing pauses, not at every key.
    auto *verificacao = new QTimer(this);
    verificacao->setSingleShot(true);
    verificacao->setInterval(300);
    widgets::Dispatch(verificacao, &QTimer::timeout, this, [this] { verificaMarcadores(); });
    for (labels::PaginaZPL *pagina : m_paginas) {
        // Each keystroke restarts the single-shot timer, so verificaMarcadores runs 300 ms after
        // the last one. With no columns from a validated query there is nothing to compare, so the
        // timer is not started.
        widgets::Dispatch(pagina->editor, &widgets::CodeEditor::textChanged, verificacao, [this, verificacao] {
            if (!documento->columns().isEmpty())
                verificacao->start();
        });
    }
    widgets::Dispatch(btnHabilitaEdicaoSQL, &QAbstractButton::clicked, this, [this] { btnHabilitaEdicaoSQLClick(); });
    widgets::Dispatch(btnCarregarParametros, &QAbstractButton::clicked, this, [this] { btnCarregarParametrosClick(); });
    widgets::Dispatch(btnValidaSQL, &QAbstractButton::clicked, this, [this] { btnValidaSQLClick(); });
    widgets::Dispatch(tabCodigoZPL203dpi->btnHabilitaEdicao, &QAbstractButton::clicked, this,
             [this] { btnHabilitaEdicaoZPLClick(); });
    widgets::Dispatch(tabCodigoZPL300dpi->btnHabilitaEdicao, &QAbstractButton::clicked, this,
             [this] { btnHabilitaEdicaoZPL300dpiClick(); });
    widgets::Dispatch(tabCodigoZPL600dpi->btnHabilitaEdicao, &QAbstractButton::clicked, this,
             [this] { btnHabilitaEdicaoZPL600dpiClick(); });

    // These connections are made once, before retranslate sets the texts and FormCreate sets the
    // commit hook.
    ligaDocumento();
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
    // Tabs are added in creation order: SQL, the three ZPL pages, then GRF. retranslate finds each
    // one by indexOf rather than by position.
    const auto pagina = [this](const char *nome) {
        auto *p = new QWidget(pgCtrl);
        p->setObjectName(QLatin1String(nome));
        pgCtrl->addTab(p, QString());
        return p;
    };

    tabSQLPrincipal = pagina("tabSQLPrincipal");
    gbComandoSQL = labels::criaGrupo(tabSQLPrincipal, QStringLiteral("gbComandoSQL"));
    edtComandoSQL = new widgets::CodeEditor(gbComandoSQL);
    edtComandoSQL->setObjectName(QStringLiteral("edtComandoSQL"));
    (new QVBoxLayout(gbComandoSQL))->addWidget(edtComandoSQL);
    gbParametros = labels::criaGrupo(tabSQLPrincipal, QStringLiteral("gbParametros"));
    gbParametros->setFixedWidth(268);
    // Two columns, name and value, with rows filled by mostraParametros.
    vlParametros = new QTableWidget(0, 2, gbParametros);
    vlParametros->setObjectName(QStringLiteral("vlParametros"));
    vlParametros->verticalHeader()->hide();
    vlParametros->horizontalHeader()->setStretchLastSection(true);
    vlParametros->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(gbParametros))->addWidget(vlParametros);
    pnlDireitoSQL = labels::criaFaixa(tabSQLPrincipal, QStringLiteral("pnlDireitoSQL"));
    btnHabilitaEdicaoSQL = labels::criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnHabilitaEdicaoSQL"),
                                          QStyle::SP_FileDialogDetailedView);
    btnCarregarParametros = labels::criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnCarregarParametros"),
                                           QStyle::SP_BrowserReload);
    btnValidaSQL = labels::criaBotaoFaixa(pnlDireitoSQL, QStringLiteral("btnValidaSQL"), QStyle::SP_DialogApplyButton);
    auto *layoutSQL = new QHBoxLayout(tabSQLPrincipal);
    layoutSQL->setContentsMargins(2, 2, 2, 2);
    layoutSQL->addWidget(gbComandoSQL, 1);
    layoutSQL->addWidget(gbParametros);
    layoutSQL->addWidget(pnlDireitoSQL);

    // Only the 203 dpi page is built with a divider, and FormShow sizes that splitter. Each name
    // list gives the object names of one page's parts.
    const auto paginaZPL = [this](layouts::LayoutText texto, const labels::NomesPaginaZPL &nomes, bool comDivisor) {
        auto *p = new labels::PaginaZPL(texto, nomes, comDivisor, pgCtrl);
        pgCtrl->addTab(p, QString());
        return p;
    };
    tabCodigoZPL203dpi = paginaZPL(
        layouts::LayoutText::Zpl203,
        {"tabCodigoZPL203dpi", "gbCodigoZPL", "edtCodigoZPL", "pnlControleZPL", "btnHabilitaEdicaoZPL",
         "btnAdicionarCampos", "btnParametrosEtiqueta", "btnRedesenhar", "SpeedButton3", "gbImagem", "ScrollBox1",
         "ImageEtiqueta", "btnGirarImagem", "btnMaisZoom", "btnMenosZoom"},
        true);
    tabCodigoZPL300dpi = paginaZPL(
        layouts::LayoutText::Zpl300,
        {"tabCodigoZPL300dpi", "gbCodigoZPL300dpi", "edtCodigoZPL300dpi", "Panel1", "btnHabilitaEdicaoZPL300dpi",
         "btnAdicionarCampos300dpi", "btnParametrosEtiqueta300dpi", "btnRedesenhar300dpi", "SpeedButton5",
         "gbImagem300dpi", "ScrollBox2", "ImageEtiqueta300dpi", "SpeedButton7", "SpeedButton8",
         "SpeedButton9"},
        false);
    tabCodigoZPL600dpi = paginaZPL(
        layouts::LayoutText::Zpl600,
        {"tabCodigoZPL600dpi", "gbCodigoZPL600dpi", "edtCodigoZPL600dpi", "Panel3", "btnHabilitaEdicaoZPL600dpi",
         "btnAdicionarCampos600dpi", "btnParametrosEtiqueta600dpi", "btnRedesenhar600dpi", "SpeedButton12",
         "gbImagem600dpi", "ScrollBox3", "ImageEtiqueta600dpi", "SpeedButton14", "SpeedButton15",
         "SpeedButton16"},
        false);
    // m_paginas holds the three ZPL pages for the loops that treat them alike: connections,
    // retranslation and marks.
    m_paginas = {tabCodigoZPL203dpi, tabCodigoZPL300dpi, tabCodigoZPL600dpi};

    TBS_GRF = pagina("TBS_GRF");
    PNL_GridGRF = new QWidget(TBS_GRF);
    PNL_GridGRF->setObjectName(QStringLiteral("PNL_GridGRF"));
    CXG_GRF = new widgets::DataTableView(PNL_GridGRF);
    CXG_GRF->setObjectName(QStringLiteral("CXG_GRF"));
    auto *layoutGrade = new QVBoxLayout(PNL_GridGRF);
    layoutGrade->setContentsMargins(0, 0, 0, 0);
    layoutGrade->addWidget(CXG_GRF);
    PNL_Botoes = labels::criaFaixa(TBS_GRF, QStringLiteral("PNL_Botoes"));
    PNL_Botoes->setFixedWidth(35);
    B_Adiciona = labels::criaBotaoFaixa(PNL_Botoes, QStringLiteral("B_Adiciona"), QStyle::SP_FileDialogNewFolder);
    B_Exclui = labels::criaBotaoFaixa(PNL_Botoes, QStringLiteral("B_Exclui"), QStyle::SP_TrashIcon);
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
    B_Adiciona->setToolTip(tr("Adicionar Pacote GRF"));
    B_Exclui->setToolTip(tr("Excluir Pacote GRF"));
    for (labels::PaginaZPL *pagina : m_paginas)
        pagina->retraduz();
}

void TF_LayoutEtiquetaDetalhe::FormCreate()
{
    FirstTabField = edtDescricao;
    // A new layout's row reaches the database only when its save applies the
    // list's cache: the texts typed before that are written then, in the
    // save's transaction.
    OnCommit = [this](bool exclusao) {
        // The commit of a deletion is passed over, so only a kept row gets its texts written.
        if (!exclusao)
            documento->rowCommitted();
    };
}

void TF_LayoutEtiquetaDetalhe::ligaDocumento()
{
    // The document asks its questions through this callback, which returns true only for a Yes
    // answer.
    documento->confirm = [](const QString &pergunta) {
        return widgets::MessageDlg(pergunta, widgets::MsgDlgType::Confirmation, widgets::mbYesNo) == widgets::mrYes;
    };
    // When the document needs the row saved it calls gravaLinha, which does nothing unless
    // MainTable is in Edit or Insert state.
    documento->saveRow = [this] { gravaLinha(); };
    connect(documento, &layouts::LayoutDocument::textChanged, this, [this](layouts::LayoutText texto) { mostraTexto(texto); });
    connect(documento, &layouts::LayoutDocument::lockChanged, this,
            [this](layouts::LayoutText texto, bool travado) { mostraTrava(texto, travado); });
    connect(documento, &layouts::LayoutDocument::parametersChanged, this, [this] { mostraParametros(); });
    connect(documento, &layouts::LayoutDocument::columnsChanged, this, [this] { verificaMarcadores(); });
    connect(documento, &layouts::LayoutDocument::writeRefused, this,
            [](const QString &mensagem) { widgets::MessageDlg(mensagem, widgets::MsgDlgType::Warning, widgets::mbOK); });
    // A template that could not be written keeps its page in view.
    connect(documento, &layouts::LayoutDocument::templateKept, this, [this](layouts::LayoutText texto) {
        // The blocker keeps pgCtrlChange from running, so the document is not told about a page
        // change it caused itself.
        const QSignalBlocker bloqueio(pgCtrl);
        pgCtrl->setCurrentWidget(paginaDe(texto));
    });
    // The values typed in the parameter list are the document's.
    widgets::Dispatch(vlParametros, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Only the value column is taken, and not while mostraParametros fills the table, because
        // its setItem and setText calls raise itemChanged too.
        if (!m_mostrando && item->column() == 1)
            documento->setParameterValue(item->row(), item->text());
    });
}

void TF_LayoutEtiquetaDetalhe::mostraTexto(layouts::LayoutText texto)
{
    // A change the user typed is in the editor already.
    if (m_mostrando)
        return;
    // The SQL goes to its own editor, and each template goes to the editor of its page.
    widgets::CodeEditor *editor = texto == layouts::LayoutText::Sql ? edtComandoSQL : paginaDe(texto)->editor;
    // m_mostrando stays set while the editor is filled. The editor's textChanged then reaches
    // passaAoDocumento, which returns without sending the same text back to the document.
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    editor->setText(documento->text(texto));
}

void TF_LayoutEtiquetaDetalhe::mostraTrava(layouts::LayoutText texto, bool travado)
{
    if (texto == layouts::LayoutText::Sql)
        edtComandoSQL->setLocked(travado);
    else
        paginaDe(texto)->trava(travado);
    // While the template is open for editing, its picture follows the typing
    // when the label is drawn in process (no service to wait for).
    if (texto != layouts::LayoutText::Sql)
        paginaDe(texto)->painel->setAoVivo(!travado && DataModule_Library->Contexto().renderizacao().baseUrl.isEmpty());
}

void TF_LayoutEtiquetaDetalhe::mostraParametros()
{
    const QList<layouts::LayoutDocument::Parameter> &parametros = documento->parameters();
    // The table is rebuilt only when its names differ from the document's in count or order. Rows
    // A, B against parameters A, B, C differ in count and are rebuilt as three rows. A, B against
    // A, B keeps the rows and updates only the values.
    bool mesmosNomes = vlParametros->rowCount() == parametros.size();
    for (int linha = 0; linha < vlParametros->rowCount() && mesmosNomes; ++linha)
        mesmosNomes = vlParametros->item(linha, 0)->text() == parametros[linha].name;
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    if (!mesmosNomes) {
        vlParametros->setRowCount(0);
        for (const auto &parametro : parametros) {
            const int linha = vlParametros->rowCount();
            vlParametros->insertRow(linha);
            auto *chave = new QTableWidgetItem(parametro.name);
            // Names cannot be edited, so only the value column is typed into.
            chave->setFlags(chave->flags() & ~Qt::ItemIsEditable);
            vlParametros->setItem(linha, 0, chave);
            vlParametros->setItem(linha, 1, new QTableWidgetItem(parametro.value));
        }
    } else {
        // Values only: the item being typed in stays.
        for (int linha = 0; linha < parametros.size(); ++linha) {
            QTableWidgetItem *valor = vlParametros->item(linha, 1);
            // A value is rewritten only when it differs, so a cell that already matches is not
            // touched while the user types in it.
            if (valor->text() != parametros[linha].value)
                valor->setText(parametros[linha].value);
        }
    }
}

// The data-aware controls show MainTable through the owner's data source on
// it (the list's DS_MainTable); an owner without one gets one of the editor's own.
void TF_LayoutEtiquetaDetalhe::ligaFonteDados()
{
    // A source already on MainTable needs no new binding. FormShow calls this on every show.
    if (DS_MainTable && DS_MainTable->query() == MainTable)
        return;
    widgets::DataSource *fonte = nullptr;
    if (MainTable && parent()) {
        // Only the owner's direct children are searched. When more than one of them shows
        // MainTable, the last one found is used.
        for (widgets::DataSource *candidata : parent()->findChildren<widgets::DataSource *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (candidata->query() == MainTable)
                fonte = candidata;
        }
    }
    // The fallback source belongs to this window. With no MainTable, fonte stays null and the
    // controls are bound to no source.
    if (!fonte && MainTable)
        fonte = new widgets::DataSource(MainTable, this);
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

bool TF_LayoutEtiquetaDetalhe::emEdicao() const
{
    // False when there is no MainTable. Otherwise true only in Edit or Insert state.
    return MainTable
           && (MainTable->state() == db::DataSetState::Edit || MainTable->state() == db::DataSetState::Insert);
}

void TF_LayoutEtiquetaDetalhe::FormShow()
{
    // The binding is done before the base FormShow, so the row it shows reaches controls already
    // on MainTable.
    ligaFonteDados();
    TF_DetailGrid5::FormShow();
    // The document keeps the layout's id, not the list's current row: a save
    // may re-query the list under it.
    documento->open(MainTable->fieldByName(CampoId).asFloat(), MainTable->state() == db::DataSetState::Insert);
    reabrePacotesGRF();
    {
        // A page chosen by the code is no page change of the user.
        const QSignalBlocker bloqueio(pgCtrl);
        pgCtrl->setCurrentWidget(tabSQLPrincipal);
    }
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The 203 dpi splitter gives the code editor about half the page. A page 810 pixels wide gives
    // (810 - 10) / 2 = 400 to the code side and the rest of the splitter's width to the image
    // side, never less than 0.
    const int larguraCodigo = (tabCodigoZPL203dpi->width() - 10) / 2;
    QSplitter *divisor = tabCodigoZPL203dpi->divisor;
    divisor->setSizes({larguraCodigo, qMax(0, divisor->width() - larguraCodigo)});
    // Pending events run now, excluding user input, so the maximized layout and sizes are applied
    // before the window takes input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_LayoutEtiquetaDetalhe::salvaProtegendoTextos(const std::function<void()> &salva)
{
    // The snapshot holds the document's texts from before the save. Any exception restores them
    // and is thrown on, so a refused save keeps what was typed in the document.
    const layouts::LayoutDocument::Snapshot antes = documento->snapshot();
    try {
        avisaLayoutAlterado(salva);
    } catch (...) {
        documento->restore(antes);
        throw;
    }
}

void TF_LayoutEtiquetaDetalhe::avisaLayoutAlterado(const std::function<void()> &grava)
{
    try {
        // A db::RowChanged from the save becomes the layout-changed warning followed by an abort.
        // Any other exception passes through unchanged.
        grava();
    } catch (const db::RowChanged &) {
        widgets::MessageDlg(layouts::LayoutChanged().message(), widgets::MsgDlgType::Warning, widgets::mbOK);
        core::Abort();
    }
}

void TF_LayoutEtiquetaDetalhe::B_NovoClick()
{
    // The variables window is hidden before the row changes, as FormCloseQuery also does before
    // closing.
    F_LayoutEtiquetaDetalheVariaveisZPL->hide();
    // The showing of the next row clears the editors: what they hold is written first.
    documento->writeTexts(documento->id());
    salvaProtegendoTextos([this] { TF_DetailGrid5::B_NovoClick(); });
}

void TF_LayoutEtiquetaDetalhe::B_GravaClick()
{
    // Every template being edited, not only the 203 dpi one: the window closes.
    documento->writeTexts(documento->id());
    salvaProtegendoTextos([this] { TF_DetailGrid5::B_GravaClick(); });
}

bool TF_LayoutEtiquetaDetalhe::closing()
{
    // The question about pending texts comes first. Cancel keeps the window open without reaching
    // the base closing.
    if (!FormCloseQuery())
        return false;
    bool fecha = false;
    // fecha takes what the base closing returns. If that throws, the texts are restored and the
    // exception leaves this method.
    salvaProtegendoTextos([&] { fecha = TF_DetailGrid5::closing(); });
    return fecha;
}

bool TF_LayoutEtiquetaDetalhe::FormCloseQuery()
{
    F_LayoutEtiquetaDetalheVariaveisZPL->hide();
    // An empty question means there is nothing to ask about, and the window may close.
    const QString pergunta = documento->closeQuestion();
    if (pergunta.isEmpty())
        return true;
    // Yes saves before closing and No closes without saving. Cancel, or any other answer, keeps
    // the window open.
    switch (widgets::MessageDlg(pergunta, widgets::MsgDlgType::Confirmation, widgets::mbYesNoCancel)) {
    case widgets::mrYes:
        documento->saveBeforeClosing();
        return true;
    case widgets::mrNo:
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
    // Altera is reached only after a save that returned normally, because a refused save aborts
    // before it.
    Altera();
}

void TF_LayoutEtiquetaDetalhe::pgCtrlChange()
{
    // The GRF tab has no text, so the document gets an empty optional for it. The marks then
    // follow the new page at once.
    std::optional<layouts::LayoutText> pagina;
    if (pgCtrl->currentWidget() == tabSQLPrincipal)
        pagina = layouts::LayoutText::Sql;
    else if (const labels::PaginaZPL *zpl = paginaAtiva())
        pagina = zpl->texto;
    documento->changePage(pagina);
    verificaMarcadores();
}

void TF_LayoutEtiquetaDetalhe::btnCarregarParametrosClick()
{
    documento->loadParameters();
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoSQLClick()
{
    documento->toggleSqlEditing();
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPLClick()
{
    documento->toggleTemplateEditing(layouts::LayoutText::Zpl203);
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPL300dpiClick()
{
    documento->toggleTemplateEditing(layouts::LayoutText::Zpl300);
}

void TF_LayoutEtiquetaDetalhe::btnHabilitaEdicaoZPL600dpiClick()
{
    documento->toggleTemplateEditing(layouts::LayoutText::Zpl600);
}

void TF_LayoutEtiquetaDetalhe::edtComandoSQLChange()
{
    passaAoDocumento(layouts::LayoutText::Sql, edtComandoSQL);
}

void TF_LayoutEtiquetaDetalhe::edtCodigoZPLChange(labels::PaginaZPL *pagina)
{
    passaAoDocumento(pagina->texto, pagina->editor);
}

void TF_LayoutEtiquetaDetalhe::passaAoDocumento(layouts::LayoutText texto, widgets::CodeEditor *editor)
{
    // A set flag means the change comes from mostraTexto filling the editor, or echoes this same
    // call back. Either way the document already has this text.
    if (m_mostrando)
        return;
    const QScopedValueRollback<bool> passando(m_mostrando, true);
    documento->setText(texto, editor->text());
}

// Enter makes a new line in a code editor: the window's Enter handling waits
// while one has the focus.
void TF_LayoutEtiquetaDetalhe::edtComandoSQLEnter() { setKeyPreview(false); }
void TF_LayoutEtiquetaDetalhe::edtComandoSQLExit() { setKeyPreview(true); }
void TF_LayoutEtiquetaDetalhe::edtCodigoZPLEnter() { setKeyPreview(false); }
void TF_LayoutEtiquetaDetalhe::edtCodigoZPLExit() { setKeyPreview(true); }

void TF_LayoutEtiquetaDetalhe::btnValidaSQLClick()
{
    documento->writeBeforeUse(layouts::LayoutText::Sql);
    const QString texto = documento->text(layouts::LayoutText::Sql);
    // A blank or whitespace-only query is refused before the server is asked anything.
    if (texto.trimmed().isEmpty()) {
        widgets::MessageDlg(tr("É necessário informar o SQL!"), widgets::MsgDlgType::Error, widgets::mbOK);
        return;
    }
    // On failure, a text that is not a query gets the print module's own message, and a query that
    // failed on the server gets the general one.
    if (validarSQL())
        widgets::MessageDlg(tr("SQL validado com sucesso!"), widgets::MsgDlgType::Information, widgets::mbOK);
    else if (!db::scanStatement(texto).isQuery)
        widgets::MessageDlg(printing::MensagemSQLNaoConsulta(), widgets::MsgDlgType::Error, widgets::mbOK);
    else
        widgets::MessageDlg(tr("Falha na validação do SQL!"), widgets::MsgDlgType::Error, widgets::mbOK);
}

bool TF_LayoutEtiquetaDetalhe::validarSQL()
{
    // Columns are cleared first, so every failed validation leaves the document with none and
    // verificaMarcadores with nothing to mark.
    documento->setColumns({});
    const QString texto = documento->text(layouts::LayoutText::Sql);
    // Validation runs the text on the server: only a query may get there.
    if (!db::scanStatement(texto).isQuery)
        return false;
    // The typed values, one per parameter occurrence, typed as the print engine types them.
    db::Query leitura;   // reads the parameters of the text
    // Here the query object only reads the parameter names out of the text; it is not run.
    leitura.setSql(texto);
    QList<QPair<QString, QString>> linhas;
    for (const QString &nome : leitura.paramNames())
        linhas.append({nome, documento->parameterValue(nome)});
    TParametrosEtiquetaList parametros;
    montarListaParametros(parametros, linhas);
    QStringList colunas;
    try {
        // Any std::exception from reading the columns counts as a failed validation.
        colunas = printing::colunasConsultaEtiqueta(DataModule_Library->Contexto(), texto, parametros);
    } catch (const std::exception &) {
        return false;
    }
    // Only a successful run stores the columns that the placeholder check compares against.
    documento->setColumns(colunas);
    return true;
}

void TF_LayoutEtiquetaDetalhe::verificaMarcadores()
{
    const labels::PaginaZPL *ativa = paginaAtiva();
    const QStringList &colunas = documento->columns();
    // Pages other than the active one lose their marks. The active one loses them too when no
    // columns are known, as before the SQL is validated.
    for (labels::PaginaZPL *pagina : m_paginas) {
        if (pagina != ativa || colunas.isEmpty())
            pagina->editor->setMarks({});
    }
    QStringList naoUsadas;
    if (ativa && !colunas.isEmpty()) {
        const printing::VerificacaoModelo verificacao = printing::verificarModelo(documento->text(ativa->texto), colunas);
        QList<widgets::CodeEditor::Mark> marcas;
        for (const printing::MarcadorSemColuna &m : verificacao.semColuna) {
            // When a placeholder matches a column except in case, the message gives the column's
            // spelling to write. When no column is near, the plain message is used.
            const QString motivo =
                m.colunaParecida.isEmpty()
                    ? tr("Nenhuma coluna da consulta de dados preenche %1.").arg(m.marcador)
                    : tr("%1 não corresponde à coluna %2: os marcadores são comparados com maiúsculas e "
                         "minúsculas. Escreva %3.")
                          .arg(m.marcador, m.colunaParecida, m.formaDaColuna);
            marcas.append({m.posicao, m.tamanho, motivo});
        }
        ativa->editor->setMarks(marcas);
        naoUsadas = verificacao.colunasNaoUsadas;
    }
    // The unused columns are always handed over, as an empty list when no ZPL page is active or no
    // columns are known.
    documento->setUnusedColumns(naoUsadas);
}

void TF_LayoutEtiquetaDetalhe::btnIdiomaClick()
{
    // F3 reaches this through runClick, so the button's disabled state is checked here too.
    if (!btnIdioma->isEnabled())
        return;
    edtIdioma->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_IDIOMA \"%1\", DESCRICAO \"%2\" FROM KORVA_PCP.IDIOMA").arg(tr("Código"), tr("Descrição")), 1, 2, 1,
        pgWordSearch, QString());
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    // The chosen code goes into the row's field, not into the editor's text.
    MainTable->setFieldValue(QStringLiteral("ID_IDIOMA"), escolhido.toDouble());
    // The choice replaces a code typed before the lookup, which would
    // otherwise be written over it when the field is left.
    edtIdioma->reset();
    edtIdiomaExit();
}

void TF_LayoutEtiquetaDetalhe::edtIdiomaExit()
{
    db::Field &idioma = MainTable->fieldByName(QStringLiteral("ID_IDIOMA"));
    // A null or invalid language leaves DESCRICAO_IDIOMA as it was.
    if (idioma.value().isNull() || !idioma.value().isValid())
        return;
    const QVariant descricao = BuscaValor(DataModule_Library->Contexto(), QStringLiteral("KORVA_PCP.IDIOMA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_IDIOMA"), idioma.value());
    // When BuscaValor finds nothing, QString() is written in place of the null result.
    MainTable->setFieldValue(QStringLiteral("DESCRICAO_IDIOMA"), descricao.isNull() ? QString() : descricao.toString());
}

void TF_LayoutEtiquetaDetalhe::edtIdiomaKeyDown(int key)
{
    if (key == Qt::Key_F3)
        btnIdioma->runClick();
}

bool TF_LayoutEtiquetaDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    // F3 in the language field opens its lookup through edtIdiomaKeyDown and is consumed. Other
    // keys go on to the base filter.
    if (watched == edtIdioma && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        widgets::HandlerDispatch::run([&] { edtIdiomaKeyDown(tecla); });
        if (tecla == Qt::Key_F3)
            return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_LayoutEtiquetaDetalhe::Registra_Log_Etiqueta(const QString &info, const QString &action, const QString &form)
{
    // The info string is passed as a one-item list, together with the action and form.
    m_repositorio.log({info}, action, form);
}
