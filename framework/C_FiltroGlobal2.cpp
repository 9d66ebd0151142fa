/*
 * Builds the browse windows' filter dialog and the SQL text of its criteria. The criteria rows
 * live in the cached query Q_Criterio, which the grid shows. A row of boxes below the grid mirrors
 * the current row: mostraLinha copies the row into the boxes, gravaLinha copies the boxes into the
 * row, and m_mostrando keeps each from setting off the other. Filtro loads the browse query's
 * fields and parameters and shows the dialog. On OK it turns the rows into Criterio values and
 * rewrites the statement with comandoFiltrado. It then tries the result on QryTeste under a
 * condition that is never true, and only then reopens the browse query with it.
 */
#include "C_FiltroGlobal2.h"

#include "ClausulasSQL.h"
#include "dateformat.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "sqlquoting.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace framework::ClausulasSQL;

namespace framework::FiltroSQL {

namespace {
// The escape character written into LIKE patterns so that a typed % or _ matches itself.
const QChar EscapeLike = QLatin1Char('\\');
}

// QT_TRANSLATE_NOOP only marks each Portuguese caption for translation under the TF_FiltroGlobal2
// context; legendaDe and the sort in preencheOpcoes look the translation up at run time.
const QList<Opcao> Operadores{
    {"CONTAINS", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "CONTENDO")},
    {"IN", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DENTRO")},
    {"NOT_EQUAL", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DIFERENTE")},
    {"BETWEEN", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "ENTRE")},
    {"ENDS_WITH", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "FINALIZADO")},
    {"EQUAL", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "IGUAL")},
    {"STARTS_WITH", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "INICIADO")},
    {"GREATER", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR")},
    {"GREATER_EQUAL", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR IGUAL")},
    {"LESS", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR")},
    {"LESS_EQUAL", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR IGUAL")},
    {"IS_NULL", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "NULO")},
};

// Two characters, the width of the criteria's connector column.
const QList<Opcao> Conectores{
    {"&", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "E")},
    {"|", QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "OU")},
};

QString codigoDe(const QList<Opcao> &opcoes, const QString &gravado)
{
    // Stored values come from fixed-width rpad columns, so they carry trailing blanks: "OU  "
    // trims to "OU", matches a caption and yields "|".
    const QString texto = gravado.trimmed();
    for (const Opcao &opcao : opcoes) {
        // Compares with the untranslated Portuguese caption, so a row written in another
        // language's caption is not recognised.
        if (texto == opcao.codigo || texto == QLatin1String(opcao.legenda))
            return opcao.codigo;
    }
    // An empty code tells callers that the text is neither a code nor a caption; condicao then
    // fails on an unknown operator.
    return {};
}

QString legendaDe(const QList<Opcao> &opcoes, const QString &codigo)
{
    for (const Opcao &opcao : opcoes) {
        if (opcao.codigo == codigo)
            return QCoreApplication::translate("TF_FiltroGlobal2", opcao.legenda);
    }
    // An unknown code comes back unchanged, so it is shown as stored.
    return codigo;
}

QString valorSql(db::FieldType tipo, const QString &valor)
{
    const QString v = valor.trimmed();
    if (tipo == db::FieldType::String)
        return core::sqlStringLiteral(v);
    if (tipo == db::FieldType::DateTime) {
        // The date is read in the user's short date format and always written as dd-MM-yyyy to
        // TO_DATE, so the SQL does not depend on the locale.
        const QDate data = QDate::fromString(v, core::shortDateFormat());
        if (!data.isValid())
            throw ValorInvalido{true};
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(data.toString(QStringLiteral("dd-MM-yyyy")));
    }
    // Every other type, including Unknown for a field the browse query lacks, must be a plain
    // decimal: "-12.5" passes; "1,5", ".5" and "" throw.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(v).hasMatch())
        throw ValorInvalido{false};
    return v;
}

QString condicao(const Criterio &c, db::FieldType tipo, bool primeiro)
{
    const QString op = codigoDe(Operadores, c.operador);
    const QString v1 = c.valor1.trimmed();
    QString sqlOp, parte;
    if (op == "CONTAINS" || op == "STARTS_WITH" || op == "ENDS_WITH") {
        sqlOp = "LIKE";
        // The value is compared as typed: its own % and _ are escaped, only
        // the operator's wildcards match any text.
        const bool texto = tipo == db::FieldType::String;
        QString literal = v1;
        if (texto) {
            // The escape character itself is doubled first; otherwise the backslashes added for %
            // and _ would be doubled too.
            literal.replace(EscapeLike, QString(2, EscapeLike));
            literal.replace(QLatin1Char('%'), QString(EscapeLike) + QLatin1Char('%'));
            literal.replace(QLatin1Char('_'), QString(EscapeLike) + QLatin1Char('_'));
        }
        // Wildcards go on after escaping so they stay live: STARTS_WITH on "A_B" gives "A\_B%",
        // CONTAINS gives "%A\_B%".
        parte = valorSql(tipo, (op == "STARTS_WITH" ? "" : "%") + literal + (op == "ENDS_WITH" ? "" : "%"));
        if (texto)
            parte += " ESCAPE " + core::sqlStringLiteral(QString(EscapeLike));
    } else if (op == "IN") {
        sqlOp = "IN";
        QStringList itens;
        // Each comma-separated item is converted on its own (and trimmed there): "1, 2,3" on a
        // number field becomes "(1,2,3)"; an empty item throws.
        for (const QString &item : v1.split(','))
            itens << valorSql(tipo, item);
        parte = "(" + itens.join(',') + ")";
    } else if (op == "BETWEEN") {
        sqlOp = "BETWEEN";
        // valor2 is not trimmed here, but valorSql trims it.
        parte = valorSql(tipo, v1) + " AND " + valorSql(tipo, c.valor2);
    } else if (op == "IS_NULL") {
        // IS NULL takes no value, so parte stays empty and valor1 is ignored.
        sqlOp = "IS NULL";
    } else {
        static const QHash<QString, QString> comparacoes{{"NOT_EQUAL", "<>"}, {"EQUAL", "="},  {"GREATER", ">"},
                                                         {"GREATER_EQUAL", ">="}, {"LESS", "<"}, {"LESS_EQUAL", "<="}};
        sqlOp = comparacoes.value(op);
        // An operator code with no comparison, such as an empty one from codigoDe, is reported as
        // a criteria error.
        if (sqlOp.isEmpty())
            throw ValorInvalido{false};
        parte = valorSql(tipo, v1);
    }
    // The first row never gets a connector; any other row gets OR only for "|" (or "OU"), and AND
    // for everything else, blank included.
    const QString conector = primeiro ? QString() : (codigoDe(Conectores, c.conector) == "|" ? "OR" : "AND");
    // For example, a second row {"|", "NOME", "EQUAL", "X"} on a string field gives "OR  " plus
    // the quoted field name, " = ", and the quoted literal of X.
    return conector + "  " + core::sqlQuotedName(c.campo.trimmed()) + " " + sqlOp + " " + parte;
}

QStringList comandoFiltrado(QStringList linhas, const QList<Criterio> &criterios,
                            const std::function<db::FieldType(const QString &)> &tipoDe, QStringList &cauda)
{
    // Positions of the two markers; a position of 0 or less is taken as absent.
    const int w = ultimaLinhaCom(linhas, MarcadorWhere);
    const int o = ultimaLinhaCom(linhas, MarcadorOrderBy);
    cauda.clear();
    // The ORDER BY part is cut off first. When the WHERE marker comes before it, w still points at
    // the same line afterwards.
    if (o > 0) {
        cauda = linhas.mid(o);
        linhas = linhas.mid(0, o);
    }
    // Everything from the old WHERE marker onward is dropped, so earlier criteria are replaced,
    // not added to.
    if (w > 0)
        linhas = linhas.mid(0, w);
    for (int i = 0; i < criterios.size(); ++i) {
        // The marker and "WHERE " go in only when there is a criterion; with none, the statement
        // comes back without conditions.
        if (i == 0)
            linhas << MarcadorWhere << QStringLiteral("WHERE ");
        linhas << condicao(criterios[i], tipoDe(criterios[i].campo.trimmed()), i == 0);
    }
    return linhas;
}

} // namespace framework::FiltroSQL

namespace {

// The criteria grid shows the connector and the operator by their captions
// in the active language, not by the codes the rows keep.
class LegendaCriterio : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the connector (0) and operator (2) columns hold codes; the other columns keep the
        // stored text.
        if (index.column() != 0 && index.column() != 2)
            return;
        const QList<framework::FiltroSQL::Opcao> &opcoes = index.column() == 0 ? framework::FiltroSQL::Conectores : framework::FiltroSQL::Operadores;
        const QString codigo = framework::FiltroSQL::codigoDe(opcoes, option->text);
        // Text that is neither a code nor a caption is drawn as stored.
        if (!codigo.isEmpty())
            option->text = framework::FiltroSQL::legendaDe(opcoes, codigo);
    }
};

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : widgets::Form(owner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setSizeable(false);
    resize(602, 309);

    Q_CriterioQuery = new db::Query(this);
    Q_CriterioQuery->setObjectName(QStringLiteral("Q_Criterio"));
    DataModule_Library->Contexto().use(*Q_CriterioQuery);
    // With cached updates the rows stay in the query's cache. The update object's three statements
    // are only SQL comments, present so the query accepts insert, change and delete.
    Q_CriterioQuery->setCachedUpdates(true);
    // A statement that returns no rows but gives the five columns their widths (2, 30, 15, 40, 40
    // characters) for the empty criteria set.
    Q_CriterioQuery->setSql(QStringList{"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                                        "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                                        "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"});
    Q_CriterioQuery->setUpdateObject(db::UpdateSql{{QStringLiteral("/* inserido para permitir inserir */")},
                                                   {QStringLiteral("/* inserido para permitir alterar */")},
                                                   {QStringLiteral("/* inserido para permitir excluir */")}});
    // New rows get their defaults through this hook, whether appended by B_Insere or by the grid.
    Q_CriterioQuery->afterInsert = [this](db::Query &) { Q_CriterioAfterInsert(); };
    DS_Criterio = new widgets::DataSource(Q_CriterioQuery, this);
    // A separate query on the same connection, used only by valido to try a statement.
    QryTeste = new db::Query(this);
    DataModule_Library->Contexto().use(*QryTeste);

    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    B_OK = new QPushButton(this);
    B_Cancela = new QPushButton(this);
    barra->addWidget(B_OK);
    barra->addWidget(B_Cancela);
    barra->addStretch();
    layout->addLayout(barra);
    auto *cabecalho = new QHBoxLayout;
    Label1 = new QLabel(this);
    cabecalho->addWidget(Label1);
    B_Insere = new QPushButton(QStringLiteral("+"), this);
    B_Exclui = new QPushButton(QStringLiteral("-"), this);
    cabecalho->addStretch();
    cabecalho->addWidget(B_Insere);
    cabecalho->addWidget(B_Exclui);
    layout->addLayout(cabecalho);

    // The criteria, eight rows in view, and the row being edited below them.
    DBCtrlGrid1 = new widgets::DataTableView(this);
    DS_Criterio->attach(DBCtrlGrid1);
    DBCtrlGrid1->setItemDelegate(new LegendaCriterio(DBCtrlGrid1));
    layout->addWidget(DBCtrlGrid1);
    auto *linha = new QHBoxLayout;
    DBComboBox3 = new QComboBox(this);
    DBComboBox1 = new QComboBox(this);
    DBComboBox2 = new QComboBox(this);
    DBEdit1 = new QLineEdit(this);
    DBEdit2 = new QLineEdit(this);
    const QList<QPair<QWidget *, int>> larguras{
        {DBComboBox3, 48}, {DBComboBox1, 192}, {DBComboBox2, 105}, {DBEdit1, 114}, {DBEdit2, 114}};
    for (const auto &[caixa, largura] : larguras) {
        caixa->setMinimumWidth(largura);
        linha->addWidget(caixa);
    }
    linha->addStretch();
    // The grid's height is the header plus eight default-height rows, with 2 pixels more for the
    // frame.
    DBCtrlGrid1->setMinimumHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height()
                                  + 8 * DBCtrlGrid1->verticalHeader()->defaultSectionSize() + 2);
    layout->addLayout(linha);

    retranslate();

    widgets::Dispatch(B_OK, &QPushButton::clicked, this, [this] { done(widgets::mrOk); });
    widgets::Dispatch(B_Cancela, &QPushButton::clicked, this, [this] { done(widgets::mrCancel); });
    widgets::Dispatch(B_Insere, &QPushButton::clicked, this, [this] { Q_CriterioQuery->append(); });
    widgets::Dispatch(B_Exclui, &QPushButton::clicked, this, [this] {
        // Deletes only when the criteria set is open and has a row, so the button does nothing on
        // an empty list.
        if (Q_CriterioQuery->state() != db::DataSetState::Inactive && !Q_CriterioQuery->isEmpty())
            Q_CriterioQuery->deleteRecord();
    });
    connect(DS_Criterio, &widgets::DataSource::currentRecordChanged, this, [this] { mostraLinha(); });
    // The connector and field boxes write the row on any index change; the m_mostrando guard in
    // gravaLinha keeps programmatic changes from writing.
    for (QComboBox *c : {DBComboBox3, DBComboBox1})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { gravaLinha(); });
    // The operator box goes through DBComboBox2Change, which sets up the value boxes before
    // writing the row.
    connect(DBComboBox2, &QComboBox::currentIndexChanged, this, [this] { DBComboBox2Change(); });
    for (QLineEdit *e : {DBEdit1, DBEdit2})
        connect(e, &QLineEdit::textEdited, this, [this] { gravaLinha(); });
}

// Besides setting the texts, this refills the lists in the new language and repaints the grid so
// the delegate redraws the captions.
void TF_FiltroGlobal2::retranslate()
{
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Label1->setText(tr("Critério de Seleção"));
    B_Insere->setToolTip(tr("Acrescenta um critério"));
    B_Exclui->setToolTip(tr("Exclui o critério corrente"));
    widgets::DataSetModel *modelo = DS_Criterio->model();
    modelo->setColumnTitle(QStringLiteral("CONECTOR"), tr("E/OU"));
    modelo->setColumnTitle(QStringLiteral("CAMPO"), tr("Campo"));
    modelo->setColumnTitle(QStringLiteral("OPERADOR"), tr("Operador"));
    modelo->setColumnTitle(QStringLiteral("VALOR1"), tr("Valor"));
    modelo->setColumnTitle(QStringLiteral("VALOR2"), tr("Valor final"));
    preencheOpcoes();
    DBCtrlGrid1->viewport()->update();
}

// The connector and operator lists in the active language, operators in the
// alphabetical order of their captions; the row keeps its codes.
void TF_FiltroGlobal2::preencheOpcoes()
{
    // The previous flag is restored, not cleared, because the refill can happen while a row is
    // already being shown.
    const bool mostrando = m_mostrando;
    m_mostrando = true;
    const auto preenche = [](QComboBox *caixa, QList<framework::FiltroSQL::Opcao> opcoes, bool ordena) {
        const QVariant atual = caixa->currentData();
        if (ordena) {
            std::sort(opcoes.begin(), opcoes.end(), [](const framework::FiltroSQL::Opcao &a, const framework::FiltroSQL::Opcao &b) {
                return QString::localeAwareCompare(QCoreApplication::translate("TF_FiltroGlobal2", a.legenda),
                                                   QCoreApplication::translate("TF_FiltroGlobal2", b.legenda))
                       < 0;
            });
        }
        caixa->clear();
        for (const framework::FiltroSQL::Opcao &opcao : opcoes)
            caixa->addItem(framework::FiltroSQL::legendaDe(opcoes, opcao.codigo), opcao.codigo);
        // The selection is restored by code, since captions change with the language; a box with
        // no earlier selection is set to -1.
        caixa->setCurrentIndex(caixa->findData(atual));
    };
    preenche(DBComboBox3, framework::FiltroSQL::Conectores, false);
    preenche(DBComboBox2, framework::FiltroSQL::Operadores, true);
    m_mostrando = mostrando;
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    // A new row joins with AND, takes the selected field or else the query's first field, and
    // starts with EQUAL.
    Q_CriterioQuery->setFieldValue(0, QStringLiteral("&"));
    Q_CriterioQuery->setFieldValue(1, DBComboBox1->currentIndex() < 0 ? CampoDefault : DBComboBox1->currentText());
    Q_CriterioQuery->setFieldValue(2, QStringLiteral("EQUAL"));
    mostraLinha();
}

// The value boxes follow the operator: no value for "NULO", a second one only for "ENTRE".
void TF_FiltroGlobal2::DBComboBox2Change()
{
    // While preencheOpcoes clears the list, currentData is invalid, so nothing is done. During
    // mostraLinha it still runs, setting the value boxes, while gravaLinha returns at once.
    if (m_mostrando && !DBComboBox2->currentData().isValid())
        return;   // the list is being filled
    const QString op = DBComboBox2->currentData().toString();
    const bool nulo = op == QLatin1String("IS_NULL");
    const bool entre = op == QLatin1String("BETWEEN");
    if (nulo)
        DBEdit1->clear();
    if (!entre)
        DBEdit2->clear();
    DBEdit1->setReadOnly(nulo);
    DBEdit2->setReadOnly(!entre);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    gravaLinha();
}

void TF_FiltroGlobal2::mostraLinha()
{
    db::Query &q = *Q_CriterioQuery;
    // No current row to mirror: the set is closed, or it is empty and not inserting.
    if (m_mostrando || !q.isActive() || q.isEmpty() && q.state() != db::DataSetState::Insert)
        return;
    m_mostrando = true;
    DBComboBox3->setCurrentIndex(
        DBComboBox3->findData(framework::FiltroSQL::codigoDe(framework::FiltroSQL::Conectores, q.field(0).value().toString())));
    DBComboBox1->setCurrentText(q.field(1).value().toString().trimmed());
    DBComboBox2->setCurrentIndex(
        DBComboBox2->findData(framework::FiltroSQL::codigoDe(framework::FiltroSQL::Operadores, q.field(2).value().toString())));
    DBEdit1->setText(q.field(3).value().toString().trimmed());
    DBEdit2->setText(q.field(4).value().toString().trimmed());
    m_mostrando = false;
}

void TF_FiltroGlobal2::gravaLinha()
{
    db::Query &q = *Q_CriterioQuery;
    if (m_mostrando || !q.isActive() || q.isEmpty() && q.state() != db::DataSetState::Insert)
        return;
    // Each value written shows the row again: the boxes are read first.
    const QStringList valores{DBComboBox3->currentData().toString(), DBComboBox1->currentText(),
                              DBComboBox2->currentData().toString(),
                              DBEdit1->text(), DBEdit2->text()};
    // The flag stays set across all writes, so the mostraLinha each write sets off returns at once
    // and cannot overwrite boxes not yet copied.
    m_mostrando = true;
    q.edit();
    for (int coluna = 0; coluna < valores.size(); ++coluna)
        q.setFieldValue(coluna, valores[coluna]);
    m_mostrando = false;
}

QList<framework::FiltroSQL::Criterio> TF_FiltroGlobal2::criterios()
{
    QList<framework::FiltroSQL::Criterio> lista;
    db::Query &q = *Q_CriterioQuery;
    // Reads every row, cached ones included, by position, without moving the current row.
    for (int i = 0; i < q.recordCount(); ++i)
        lista.append({q.valueAt(i, 0).toString(), q.valueAt(i, 1).toString(), q.valueAt(i, 2).toString(),
                      q.valueAt(i, 3).toString(), q.valueAt(i, 4).toString()});
    return lista;
}

bool TF_FiltroGlobal2::valido(const QStringList &comando)
{
    QryTeste->setSql(comando);
    // The browse query's parameter values are bound by position, as far as both lists reach.
    for (int i = 0; i < QryTeste->paramCount() && i < ParametersValues.size(); ++i)
        QryTeste->param(i).setValue(ParametersValues[i]);
    // A statement the server rejects counts as invalid: the error is swallowed and isActive tells
    // the outcome.
    try {
        QryTeste->open();
    } catch (...) {
    }
    const bool aberta = QryTeste->isActive();
    QryTeste->close();
    return aberta;
}

void TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    m_ok = false;
    // Filling the field list changes its index; with the flag set, gravaLinha does not write into
    // the current row.
    m_mostrando = true;   // filling the list changes no row
    DBComboBox1->clear();
    DBComboBox1->addItems(MTable.fieldNames());
    DBComboBox1->setCurrentIndex(-1);
    m_mostrando = false;
    // The default field for new rows; empty when the query has no fields.
    CampoDefault = MTable.fieldNames().value(0);
    ParametersValues.clear();
    for (int i = 0; i < MTable.paramCount(); ++i)
        ParametersValues << MTable.param(i).value();
    // Clears the copied parameter values on every return below, cancel and errors included.
    struct Limpa
    {
        QVariantList &valores;
        ~Limpa() { valores.clear(); }
    } limpa{ParametersValues};

    // The criteria set is opened only once, so rows from an earlier call stay and are shown again.
    if (!Q_CriterioQuery->isActive())
        Q_CriterioQuery->open();
    Q_CriterioQuery->first();
    mostraLinha();
    // On cancel m_ok stays false and MTable keeps its statement.
    if (widgets::ShowModal(this) != widgets::mrOk)
        return;
    Q_CriterioQuery->post();   // a row still being typed takes part
    Q_CriterioQuery->first();

    QStringList cauda, comando;
    try {
        comando = framework::FiltroSQL::comandoFiltrado(
            MTable.sql(), criterios(),
            [&MTable](const QString &campo) {
                const db::Field *f = MTable.findField(campo);
                return f ? f->dataType() : db::FieldType::Unknown;
            },
            cauda);
    } catch (const framework::FiltroSQL::ValorInvalido &erro) {
        if (erro.data) {
            widgets::MessageDlg(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), widgets::MsgDlgType::Error, widgets::mbOK);
            return;
        }
        widgets::MessageDlg(tr("Erro no Critério de Seleção!"), widgets::MsgDlgType::Error, widgets::mbOK);
        return;
    }
    // Adding a never-true condition lets the server check the full statement without fetching
    // rows: WHERE when there are no criteria, AND after existing ones.
    if (!valido(comando + QStringList{criterios().isEmpty() ? "WHERE 1 = 0" : "AND 1 = 0"})) {
        widgets::MessageDlg(tr("Erro no Critério de Seleção!"), widgets::MsgDlgType::Error, widgets::mbOK);
        return;
    }
    MTable.close();
    // The ORDER BY tail cut off by comandoFiltrado is put back after the new conditions.
    MTable.setSql(comando + cauda);
    // The parameter values taken before are set again on the new statement before it opens.
    for (int i = 0; i < MTable.paramCount() && i < ParametersValues.size(); ++i)
        MTable.param(i).setValue(ParametersValues[i]);
    MTable.open();
    m_ok = true;
}
