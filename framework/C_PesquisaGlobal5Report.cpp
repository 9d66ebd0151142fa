/*
 * A report lookup that can return several values. Its grid uses its own model,
 * GradePesquisa5Report, behind a sort proxy, so the grid's sort happens in memory. Optional
 * features come from parametrosPesquisa: a SEL field as a check box column edited in the query's
 * cache, and an active/inactive filter on an active column. Open prepares the grid, shows the
 * dialog and returns the chosen values, or null on cancel or failure. Open always resets the
 * parameters. The grid's current row and the query's are kept in step both ways, with
 * sincronizando stopping the loop.
 */
#include "C_PesquisaGlobal5Report.h"

#include "ClausulasSQL.h"
#include "failure.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "valueconversion.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

using namespace framework::ClausulasSQL;

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// Name of the selection field, which must be the first field when multiple selection is on.
const QString SEL = QStringLiteral("SEL");
// Text compared against both the selection flag and the active flag.
const QString Um = QStringLiteral("1");

} // namespace

namespace framework {

// The eleven columns of the dialog's grid over its query, each bound to a
// field by position: the check box column (the selection flag), nine data
// columns and the active flag. Ticking a check box changes the flag in the
// query's cache.
class GradePesquisa5Report : public QAbstractTableModel
{
public:
    static constexpr int Colunas = TF_PesquisaGlobal5Report::grdAtivo + 1;
    using Campos = std::array<int, Colunas>;   // field of each column, -1 for none

    explicit GradePesquisa5Report(db::Query *consulta, QObject *parent)
        : QAbstractTableModel(parent), m_consulta(consulta)
    {
        // Every column stays unbound, and so empty, until vincula binds them.
        m_campos.fill(-1);
        // Opening, closing and row resets all change the row count, so each one resets the whole
        // model.
        for (auto sinal : {&db::Query::opened, &db::Query::closed, &db::Query::rowsReset})
            connect(consulta, sinal, this, [this] {
                beginResetModel();
                endResetModel();
            });
        connect(consulta, &db::Query::rowChanged, this, [this](int linha) {
            // Out-of-range rows are ignored; a valid row refreshes all of its cells.
            if (linha >= 0 && linha < rowCount())
                emit dataChanged(index(linha, 0), index(linha, Colunas - 1));
        });
    }

    // `inativosEmVermelho`: rows whose active flag is not "1" are shown in red.
    void vincula(const Campos &campos, bool inativosEmVermelho)
    {
        beginResetModel();
        m_campos = campos;
        m_inativosEmVermelho = inativosEmVermelho;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // An inactive query shows no rows.
        return parent.isValid() || !m_consulta->isActive() ? 0 : m_consulta->recordCount();
    }

    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Colunas; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Only the selection column is checkable; no cell is editable as text.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == TF_PesquisaGlobal5Report::grdColunSelecionado)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant valor = valorEm(index.row(), index.column());
        if (role == Qt::ForegroundRole) {
            // With the highlighting on, any active value other than "1", empty included, shows the
            // row in red.
            const bool inativo = m_inativosEmVermelho
                                 && db::textOf(valorEm(index.row(), TF_PesquisaGlobal5Report::grdAtivo)) != Um;
            return inativo ? QVariant(QColor(Qt::red)) : QVariant();
        }
        // The proxy sorts on this role, so values compare by type and not as display text.
        if (role == Qt::EditRole)
            return valor;   // what the in-memory sort compares
        // The selection column shows only its check box: a flag of "1" is checked and anything
        // else is unchecked.
        if (index.column() == TF_PesquisaGlobal5Report::grdColunSelecionado) {
            if (role == Qt::CheckStateRole)
                return db::textOf(valor) == Um ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        if (role == Qt::DisplayRole)
            return db::textOf(valor);
        // Columns bound to numeric fields are right-aligned.
        if (role == Qt::TextAlignmentRole && m_campos[size_t(index.column())] >= 0
            && db::isNumeric(m_consulta->field(m_campos[size_t(index.column())]).dataType()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        const int campo = m_campos[size_t(index.column())];
        if (role != Qt::CheckStateRole || index.column() != TF_PesquisaGlobal5Report::grdColunSelecionado
            || campo < 0)
            return false;
        // Posted into the cache only: the query is in cached-updates mode.
        return widgets::HandlerDispatch::run([&] {
            m_consulta->moveTo(index.row());
            m_consulta->edit();
            // Qt::Checked stores 1 and any other state stores 0.
            m_consulta->setFieldValue(campo, value.toInt() == Qt::Checked ? 1 : 0);
            m_consulta->post();
        });
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        // The check column's header is centred and has no text.
        if (role == Qt::TextAlignmentRole && section == TF_PesquisaGlobal5Report::grdColunSelecionado)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole || section == TF_PesquisaGlobal5Report::grdColunSelecionado)
            return {};
        const int campo = m_campos[size_t(section)];
        // Field names only while the query is active; unbound columns have an empty title.
        return campo >= 0 && m_consulta->isActive() ? m_consulta->fieldNames().value(campo) : QString();
    }

private:
    QVariant valorEm(int linha, int coluna) const
    {
        const int campo = m_campos[size_t(coluna)];
        // Null for an unbound column, an inactive query or a field past the field count.
        if (campo < 0 || !m_consulta->isActive() || campo >= m_consulta->fieldCount())
            return {};
        return m_consulta->valueAt(linha, campo);
    }

    db::Query *m_consulta;
    Campos m_campos;
    bool m_inativosEmVermelho = false;
};

} // namespace framework

void TF_PesquisaGlobal5Report::retranslate()
{
    TF_PesquisaPorCampo::retranslate();
    ckbAtivos->setText(tr("Ativos"));
    ckbInativos->setText(tr("Inativos"));
    const QList<QPair<QPushButton *, QString>> selecao{{b_SelecionarTodos, tr("Selecionar Todos")},
                                                       {b_DesmarcarTodos, tr("Desmarcar Todos")},
                                                       {b_InverterSelecao, tr("Inverter Seleção")}};
    // Each selection button uses its text as its tooltip too.
    for (const auto &[botao, texto] : selecao) {
        botao->setText(texto);
        botao->setToolTip(texto);
    }
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(db::Database &database, QWidget *parent)
    : TF_PesquisaPorCampo(database, QStringList{framework::OperadoresPesquisa::Iniciado, framework::OperadoresPesquisa::Finalizado,
                                      framework::OperadoresPesquisa::Contendo}
                              + framework::OperadoresPesquisa::Comparacoes,
                          parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    resize(526, 380);
    criaB_Localiza();
    // The selection flag lives in the query's cache.
    Query->setCachedUpdates(true);

    pnlAtivo = new QWidget(this);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    ckbAtivos = new QCheckBox(pnlAtivo);
    ckbAtivos->setObjectName(QStringLiteral("ckbAtivos"));
    ckbInativos = new QCheckBox(pnlAtivo);
    ckbInativos->setObjectName(QStringLiteral("ckbInativos"));
    auto *situacoes = new QHBoxLayout(pnlAtivo);
    situacoes->setContentsMargins(6, 0, 6, 4);
    for (QCheckBox *situacao : {ckbAtivos, ckbInativos}) {
        situacao->setFocusPolicy(Qt::TabFocus);
        situacoes->addWidget(situacao);
    }
    situacoes->addStretch();
    // The situation row sits right below the search row.
    Layout->insertWidget(Layout->indexOf(Panel1) + 1, pnlAtivo);

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto *selecao = new QHBoxLayout(pnlMultiplasSelecao);
    selecao->setContentsMargins(6, 4, 6, 4);
    const auto criaBotaoSelecao = [this, selecao](const QString &nome) {
        auto *botao = new QPushButton(pnlMultiplasSelecao);
        botao->setObjectName(nome);
        botao->setAutoDefault(false);
        // Without focus, clicking these buttons leaves focus on the grid.
        botao->setFocusPolicy(Qt::NoFocus);
        selecao->addWidget(botao);
        return botao;
    };
    b_SelecionarTodos = criaBotaoSelecao(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = criaBotaoSelecao(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = criaBotaoSelecao(QStringLiteral("b_InverterSelecao"));
    selecao->addStretch();
    // Appended after the grid, so the buttons sit at the bottom.
    Layout->addWidget(pnlMultiplasSelecao);

    TF_PesquisaGlobal5Report::retranslate();

    grade = new framework::GradePesquisa5Report(Query, this);
    ordenacao = new QSortFilterProxyModel(this);
    ordenacao->setSourceModel(grade);
    // Sorting uses the raw values that the model returns for EditRole.
    ordenacao->setSortRole(Qt::EditRole);
    DBGrid1->setModel(ordenacao);
    // Indicator -1 means no column is sorted, so rows keep the statement's order.
    DBGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    DBGrid1->setSortingEnabled(true);
    // The active flag only drives the red rows and is never shown.
    DBGrid1->setColumnHidden(grdAtivo, true);

    // The grid's current row and the query's stay together, whatever the order shown.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                // Skips the grid's own moves made by mostraLinhaAtual, which would otherwise feed
                // back into the query.
                if (sincronizando || !atual.isValid())
                    return;
                // The proxy row is mapped to the query's row before moving the query.
                const int linha = ordenacao->mapToSource(atual).row();
                if (linha != Query->recNo())
                    widgets::HandlerDispatch::run([&] { Query->moveTo(linha); });
            });
    // A query move, a reset or a re-sort each bring the grid's cursor back to the query's row.
    connect(Query, &db::Query::currentRowChanged, this, &TF_PesquisaGlobal5Report::mostraLinhaAtual);
    connect(ordenacao, &QAbstractItemModel::modelReset, this, &TF_PesquisaGlobal5Report::mostraLinhaAtual);
    connect(ordenacao, &QAbstractItemModel::layoutChanged, this, &TF_PesquisaGlobal5Report::mostraLinhaAtual);

    widgets::Dispatch(ckbAtivos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    widgets::Dispatch(ckbInativos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    widgets::Dispatch(b_SelecionarTodos, &QPushButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    widgets::Dispatch(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    widgets::Dispatch(b_InverterSelecao, &QPushButton::clicked, this, [this] { b_InverterSelecaoClick(); });
}

void TF_PesquisaGlobal5Report::mostraLinhaAtual()
{
    const int linha = Query->recNo();
    // No current record, or one beyond the model's rows, leaves the grid as it is.
    if (linha < 0 || linha >= grade->rowCount())
        return;
    const QModelIndex atual = DBGrid1->currentIndex();
    sincronizando = true;
    // Keeps the grid's current column, or column 1 when there is none.
    DBGrid1->setCurrentIndex(ordenacao->mapFromSource(grade->index(linha, atual.isValid() ? atual.column() : 1)));
    sincronizando = false;
}

QStringList TF_PesquisaGlobal5Report::comandoBase() const
{
    // The caller's statement becomes derived table T, followed by the two markers.
    return {QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "), MarcadorWhere,
            MarcadorOrderBy};
}

QString TF_PesquisaGlobal5Report::filtroAtivo() const
{
    // B_LocalizaClick rejects having neither box ticked, so reaching this means both are ticked
    // and there is no filter; only Ativos gives " AND " + the field + " = 1 ".
    if (ckbAtivos->isChecked() == ckbInativos->isChecked())
        return {};   // both: every row
    const QString situacao = ckbAtivos->isChecked() ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 ");
    return QStringLiteral(" AND ") + parametrosPesquisa.nomeCampoAtivo + situacao;
}

int TF_PesquisaGlobal5Report::indiceDoCampo(const QString &nome) const
{
    const QStringList campos = Query->fieldNames();
    for (int i = 0; i < campos.size(); ++i) {
        // The first field whose name matches, ignoring case.
        if (campos.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    // A missing column is a Failure, which Open reports to the user.
    throw core::Failure(tr("A pesquisa não tem a coluna %1.").arg(nome));
}

void TF_PesquisaGlobal5Report::preparaGrade()
{
    TParametrosPesquisa &p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    DBGrid1->setColumnHidden(grdColunSelecionado, !multipla);
    // With no active column given, any "ATIVO" in the upper-cased statement, such as part of
    // "INATIVO", selects a column named ATIVO.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    comAtivo = !p.nomeCampoAtivo.isEmpty();
    pnlAtivo->setVisible(comAtivo);

    // The statement is opened here so that its fields can be counted.
    reabre(comandoBase());

    const QStringList campos = Query->fieldNames();
    // For example, 8 fields with both SEL and the active column leave 6 data columns, which must
    // not exceed grdAtivo - 1.
    const int dados = int(campos.size()) - (multipla ? 1 : 0) - (comAtivo ? 1 : 0);
    if (dados > grdAtivo - 1)
        throw core::Failure(tr("A pesquisa mostra no máximo %1 colunas.").arg(grdAtivo - 1));
    framework::GradePesquisa5Report::Campos colunas;
    colunas.fill(-1);
    for (int campo = 0; campo < campos.size(); ++campo) {
        // With multiple selection, field 0 (SEL) lands in the check column; otherwise fields shift
        // right by one and the check column stays unbound.
        const int coluna = multipla ? campo : campo + 1;
        // Fields that would reach the active column or beyond get no column.
        if (coluna < grdAtivo)
            colunas[size_t(coluna)] = campo;
    }
    // indiceDoCampo throws when the named active column is missing.
    colunas[grdAtivo] = comAtivo ? indiceDoCampo(p.nomeCampoAtivo) : -1;
    DBGrid1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);   // the statement's order
    grade->vincula(colunas, comAtivo);

    ComboBox1->clear();
    ComboBox1->addItems(campos);
    // The active column cannot be searched; findText gives -1 when it is absent, and removing
    // index -1 changes nothing.
    ComboBox1->removeItem(ComboBox1->findText(p.nomeCampoAtivo, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // n entries, "SEL" still counted: the columns after them stay empty.
    const int n = ComboBox1->count();
    // With n = 5: with SEL, columns 1 to 4 show and SEL occupies column 0; without SEL, columns 1
    // to 5 show.
    for (int coluna = 1; coluna < grdAtivo; ++coluna)
        DBGrid1->setColumnHidden(coluna, multipla ? coluna >= n : coluna > n);
    QHeaderView *titulos = DBGrid1->horizontalHeader();
    // More than three entries get user-resizable columns fitted to their contents; fewer fill the
    // width.
    if (n > 3) {
        titulos->setSectionResizeMode(QHeaderView::Interactive);
        DBGrid1->resizeColumnsToContents();
    } else {
        titulos->setSectionResizeMode(QHeaderView::Stretch);
    }
    titulos->setSectionResizeMode(grdColunSelecionado, QHeaderView::Fixed);
    // The check column stays at a fixed 41 pixels.
    titulos->resizeSection(grdColunSelecionado, 41);
    // SEL is removed only after the count above, so it is never offered as a search field.
    ComboBox1->removeItem(ComboBox1->findText(SEL, Qt::MatchExactly | Qt::MatchCaseSensitive));

    // This dialog always shows the search row.
    preparaEstilo(pgWordSearch);
    // The defaults count from 1; text that is not a number gives -1, meaning no item is selected.
    ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> lista;
    try {
        // The guard lives inside the try, so the query is already closed when a failure is
        // reported.
        FechaConsulta fecha(Query);
        preparaGrade();
        if (mostraConfirmando())
            lista = listaEscolhida();
    } catch (const std::exception &falha) {
        // The caller gets no list; the user learns why.
        widgets::HandlerDispatch::report(falha);
    }
    // Parameters are reset on every path, so each caller must set them again before Open.
    parametrosPesquisa = TParametrosPesquisa();
    return lista;
}

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::listaEscolhida() const
{
    auto lista = std::make_unique<QStringList>();
    // An empty list, not null, when there was nothing to choose from.
    if (!Query->isActive() || Query->isEmpty())
        return lista;   // nothing to choose from
    const int resultField = parametrosPesquisa.ResultField.toInt();
    // Without multiple selection, ResultField counts from 1 over the fields.
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        *lista << Query->field(resultField - 1).asString();
        return lista;
    }
    // With SEL as field 0, ResultField indexes the fields directly.
    const db::Field &campo = Query->field(resultField);   // counted after SEL
    // A single row is returned even when its box is not ticked.
    if (Query->recordCount() == 1) {
        *lista << campo.asString();
        return lista;
    }
    const int sel = indiceDoCampo(SEL);
    for (int linha = 0; linha < Query->recordCount(); ++linha) {
        // Ticked rows are collected in the query's order, not in the grid's.
        if (db::textOf(Query->valueAt(linha, sel)) == Um)
            *lista << db::textOf(Query->valueAt(linha, resultField));
    }
    return lista;
}

void TF_PesquisaGlobal5Report::showing()
{
    TF_PesquisaPorCampo::showing();
    // Each showing starts with only Ativos ticked.
    ckbInativos->setChecked(false);
    ckbAtivos->setChecked(true);
    // Once the dialog is up: a search that finds one row confirms it and closes it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                widgets::HandlerDispatch::run([this] { B_LocalizaClick(); });
        },
        Qt::QueuedConnection);
}

void TF_PesquisaGlobal5Report::clicaPesquisa()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // With the situation row shown, searching with neither box ticked tells the user and stops the
    // handler.
    if (comAtivo && !ckbAtivos->isChecked() && !ckbInativos->isChecked()) {
        widgets::MessageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), widgets::MsgDlgType::Information, widgets::mbOK);
        core::Abort();
    }
    // The situation filter is appended as one more line after the WHERE part.
    QStringList linhas = comandoComWhere(comandoBase());
    if (comAtivo)
        linhas << filtroAtivo();
    reabre(linhas);
    aceitaAutomaticamente();
}

void TF_PesquisaGlobal5Report::marcaLinhas(const std::function<int(const QVariant &)> &novoValor)
{
    // Nothing to mark on an inactive or empty query.
    if (!Query->isActive() || Query->isEmpty())
        return;
    const int atual = Query->recNo();
    // The grid's order, read before any change can re-sort it.
    QList<int> linhas;
    for (int linha = 0; linha < ordenacao->rowCount(); ++linha)
        linhas << ordenacao->mapToSource(ordenacao->index(linha, 0)).row();
    for (int linha : linhas) {
        // Each row is moved to, edited and posted in turn, so every change reaches the query's
        // cache.
        Query->moveTo(linha);
        Query->edit();
        Query->setFieldValue(SEL, novoValor(Query->fieldByName(SEL).value()));
        Query->post();
    }
    // The query's original current row is restored afterwards.
    Query->moveTo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    marcaLinhas([](const QVariant &) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    marcaLinhas([](const QVariant &) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    // Only "0" becomes 1; anything else, null included, becomes 0.
    marcaLinhas([](const QVariant &sel) { return db::textOf(sel) == QLatin1String("0") ? 1 : 0; });
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    if (!Query->isActive() || Query->isEmpty())
        return;
    // With multiple selection, a double-click ticks the current row before confirming, so that row
    // is among those returned.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->edit();
        Query->setFieldValue(SEL, 1);
        Query->post();
    }
    B_OKClick();
}
