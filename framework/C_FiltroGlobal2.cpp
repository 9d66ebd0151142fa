#include "C_FiltroGlobal2.h"

#include "C_ClausulasSQL.h"
#include "dateformat.h"
#include "datasource.h"
#include "datatableview.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "sqlquoting.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace ClausulasSQL;

namespace FiltroSQL {

namespace {
const QChar EscapeLike = QLatin1Char('\\');
}

const QStringList Operadores{"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL",
                             "INICIADO", "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"};

QString valorSql(db::FieldType tipo, const QString &valor)
{
    const QString v = valor.trimmed();
    if (tipo == db::FieldType::String)
        return sqlStringLiteral(v);
    if (tipo == db::FieldType::DateTime) {
        const QDate data = QDate::fromString(v, ShortDateFormat::get());
        if (!data.isValid())
            throw ValorInvalido{true};
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(data.toString(QStringLiteral("dd-MM-yyyy")));
    }
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(v).hasMatch())
        throw ValorInvalido{false};
    return v;
}

QString condicao(const Criterio &c, db::FieldType tipo, bool primeiro)
{
    const QString op = c.operador.trimmed();
    const QString v1 = c.valor1.trimmed();
    QString sqlOp, parte;
    if (op == "CONTENDO" || op == "INICIADO" || op == "FINALIZADO") {
        sqlOp = "LIKE";
        // The value is compared as typed: its own % and _ are escaped, only
        // the operator's wildcards match any text.
        const bool texto = tipo == db::FieldType::String;
        QString literal = v1;
        if (texto) {
            literal.replace(EscapeLike, QString(2, EscapeLike));
            literal.replace(QLatin1Char('%'), QString(EscapeLike) + QLatin1Char('%'));
            literal.replace(QLatin1Char('_'), QString(EscapeLike) + QLatin1Char('_'));
        }
        parte = valorSql(tipo, (op == "INICIADO" ? "" : "%") + literal + (op == "FINALIZADO" ? "" : "%"));
        if (texto)
            parte += " ESCAPE " + sqlStringLiteral(QString(EscapeLike));
    } else if (op == "DENTRO") {
        sqlOp = "IN";
        QStringList itens;
        for (const QString &item : v1.split(','))
            itens << valorSql(tipo, item);
        parte = "(" + itens.join(',') + ")";
    } else if (op == "ENTRE") {
        sqlOp = "BETWEEN";
        parte = valorSql(tipo, v1) + " AND " + valorSql(tipo, c.valor2);
    } else if (op == "NULO") {
        sqlOp = "IS NULL";
    } else {
        static const QHash<QString, QString> comparacoes{{"DIFERENTE", "<>"}, {"IGUAL", "="},       {"MAIOR", ">"},
                                                         {"MAIOR IGUAL", ">="}, {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
        sqlOp = comparacoes.value(op);
        if (sqlOp.isEmpty())
            throw ValorInvalido{false};
        parte = valorSql(tipo, v1);
    }
    const QString conector = primeiro ? QString() : (c.conector.trimmed() == "OU" ? "OR" : "AND");
    return conector + "  " + sqlQuotedName(c.campo.trimmed()) + " " + sqlOp + " " + parte;
}

QStringList comandoFiltrado(QStringList linhas, const QList<Criterio> &criterios,
                            const std::function<db::FieldType(const QString &)> &tipoDe, QStringList &cauda)
{
    const int w = ultimaLinhaCom(linhas, MarcadorWhere);
    const int o = ultimaLinhaCom(linhas, MarcadorOrderBy);
    cauda.clear();
    if (o > 0) {
        cauda = linhas.mid(o);
        linhas = linhas.mid(0, o);
    }
    if (w > 0)
        linhas = linhas.mid(0, w);
    for (int i = 0; i < criterios.size(); ++i) {
        if (i == 0)
            linhas << MarcadorWhere << QStringLiteral("WHERE ");
        linhas << condicao(criterios[i], tipoDe(criterios[i].campo.trimmed()), i == 0);
    }
    return linhas;
}

} // namespace FiltroSQL

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : Form(owner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    setSizeable(false);
    resize(602, 309);

    Q_CriterioQuery = new db::Query(this);
    Q_CriterioQuery->setObjectName(QStringLiteral("Q_Criterio"));
    DataModule_Library->Contexto().use(*Q_CriterioQuery);
    Q_CriterioQuery->setCachedUpdates(true);
    Q_CriterioQuery->setSql(QStringList{"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                                        "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                                        "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"});
    Q_CriterioQuery->setUpdateObject(db::UpdateSql{{QStringLiteral("/* inserido para permitir inserir */")},
                                                   {QStringLiteral("/* inserido para permitir alterar */")},
                                                   {QStringLiteral("/* inserido para permitir excluir */")}});
    Q_CriterioQuery->afterInsert = [this](db::Query &) { Q_CriterioAfterInsert(); };
    DS_Criterio = new DataSource(Q_CriterioQuery, this);
    QryTeste = new db::Query(this);
    DataModule_Library->Contexto().use(*QryTeste);

    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    B_OK = new QPushButton(QStringLiteral("&OK"), this);
    B_Cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    barra->addWidget(B_OK);
    barra->addWidget(B_Cancela);
    barra->addStretch();
    layout->addLayout(barra);
    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Critério de Seleção"), this));
    B_Insere = new QPushButton(QStringLiteral("+"), this);
    B_Exclui = new QPushButton(QStringLiteral("-"), this);
    cabecalho->addStretch();
    cabecalho->addWidget(B_Insere);
    cabecalho->addWidget(B_Exclui);
    layout->addLayout(cabecalho);

    // The criteria, eight rows in view, and the row being edited below them.
    DBCtrlGrid1 = new DataTableView(this);
    DS_Criterio->attach(DBCtrlGrid1);
    layout->addWidget(DBCtrlGrid1);
    auto *linha = new QHBoxLayout;
    DBComboBox3 = new QComboBox(this);
    DBComboBox3->addItems({"E", "OU"});
    DBComboBox1 = new QComboBox(this);
    DBComboBox2 = new QComboBox(this);
    DBComboBox2->addItems(FiltroSQL::Operadores);
    DBEdit1 = new QLineEdit(this);
    DBEdit2 = new QLineEdit(this);
    const QList<QPair<QWidget *, int>> larguras{
        {DBComboBox3, 48}, {DBComboBox1, 192}, {DBComboBox2, 105}, {DBEdit1, 114}, {DBEdit2, 114}};
    for (const auto &[caixa, largura] : larguras) {
        caixa->setFixedWidth(largura);
        linha->addWidget(caixa);
    }
    linha->addStretch();
    DBCtrlGrid1->setMinimumHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height()
                                  + 8 * DBCtrlGrid1->verticalHeader()->defaultSectionSize() + 2);
    layout->addLayout(linha);

    Dispatch(B_OK, &QPushButton::clicked, this, [this] { done(mrOk); });
    Dispatch(B_Cancela, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Dispatch(B_Insere, &QPushButton::clicked, this, [this] { Q_CriterioQuery->append(); });
    Dispatch(B_Exclui, &QPushButton::clicked, this, [this] {
        if (Q_CriterioQuery->state() != db::DataSetState::Inactive && !Q_CriterioQuery->isEmpty())
            Q_CriterioQuery->deleteRecord();
    });
    connect(DS_Criterio, &DataSource::currentRecordChanged, this, [this] { mostraLinha(); });
    for (QComboBox *c : {DBComboBox3, DBComboBox1})
        connect(c, &QComboBox::currentTextChanged, this, [this] { gravaLinha(); });
    connect(DBComboBox2, &QComboBox::currentTextChanged, this, [this] { DBComboBox2Change(); });
    for (QLineEdit *e : {DBEdit1, DBEdit2})
        connect(e, &QLineEdit::textEdited, this, [this] { gravaLinha(); });
}

void TF_FiltroGlobal2::registra()
{
    TF_EntryGrid5::CriaFiltroGlobal2 = [](QWidget *owner) { return std::make_unique<TF_FiltroGlobal2>(owner); };
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_CriterioQuery->setFieldValue(0, QStringLiteral("E"));
    Q_CriterioQuery->setFieldValue(1, DBComboBox1->currentIndex() < 0 ? CampoDefault : DBComboBox1->currentText());
    Q_CriterioQuery->setFieldValue(2, QStringLiteral("IGUAL"));
    mostraLinha();
}

// The value boxes follow the operator: no value for "NULO", a second one only for "ENTRE".
void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString op = DBComboBox2->currentText();
    if (op == "NULO")
        DBEdit1->clear();
    if (op != "ENTRE")
        DBEdit2->clear();
    DBEdit1->setReadOnly(op == "NULO");
    DBEdit2->setReadOnly(op != "ENTRE");
    DBEdit1->setCursor(op == "NULO" ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit2->setCursor(op == "ENTRE" ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    gravaLinha();
}

void TF_FiltroGlobal2::mostraLinha()
{
    db::Query &q = *Q_CriterioQuery;
    if (m_mostrando || !q.isActive() || q.isEmpty() && q.state() != db::DataSetState::Insert)
        return;
    m_mostrando = true;
    DBComboBox3->setCurrentText(q.field(0).value().toString().trimmed());
    DBComboBox1->setCurrentText(q.field(1).value().toString().trimmed());
    DBComboBox2->setCurrentText(q.field(2).value().toString().trimmed());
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
    const QStringList valores{DBComboBox3->currentText(), DBComboBox1->currentText(), DBComboBox2->currentText(),
                              DBEdit1->text(), DBEdit2->text()};
    m_mostrando = true;
    q.edit();
    for (int coluna = 0; coluna < valores.size(); ++coluna)
        q.setFieldValue(coluna, valores[coluna]);
    m_mostrando = false;
}

QList<FiltroSQL::Criterio> TF_FiltroGlobal2::criterios()
{
    QList<FiltroSQL::Criterio> lista;
    db::Query &q = *Q_CriterioQuery;
    for (int i = 0; i < q.recordCount(); ++i)
        lista.append({q.valueAt(i, 0).toString(), q.valueAt(i, 1).toString(), q.valueAt(i, 2).toString(),
                      q.valueAt(i, 3).toString(), q.valueAt(i, 4).toString()});
    return lista;
}

bool TF_FiltroGlobal2::valido(const QStringList &comando)
{
    QryTeste->setSql(comando);
    for (int i = 0; i < QryTeste->paramCount() && i < ParametersValues.size(); ++i)
        QryTeste->param(i).setValue(ParametersValues[i]);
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
    m_mostrando = true;   // filling the list changes no row
    DBComboBox1->clear();
    DBComboBox1->addItems(MTable.fieldNames());
    DBComboBox1->setCurrentIndex(-1);
    m_mostrando = false;
    CampoDefault = MTable.fieldNames().value(0);
    ParametersValues.clear();
    for (int i = 0; i < MTable.paramCount(); ++i)
        ParametersValues << MTable.param(i).value();
    struct Limpa
    {
        QVariantList &valores;
        ~Limpa() { valores.clear(); }
    } limpa{ParametersValues};

    if (!Q_CriterioQuery->isActive())
        Q_CriterioQuery->open();
    Q_CriterioQuery->first();
    mostraLinha();
    if (ShowModal(this) != mrOk)
        return;
    Q_CriterioQuery->post();   // a row still being typed takes part
    Q_CriterioQuery->first();

    QStringList cauda, comando;
    try {
        comando = FiltroSQL::comandoFiltrado(
            MTable.sql(), criterios(),
            [&MTable](const QString &campo) {
                const db::Field *f = MTable.findField(campo);
                return f ? f->dataType() : db::FieldType::Unknown;
            },
            cauda);
    } catch (const FiltroSQL::ValorInvalido &erro) {
        if (erro.data) {
            MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), MsgDlgType::Error, mbOK);
            return;
        }
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::Error, mbOK);
        return;
    }
    if (!valido(comando + QStringList{criterios().isEmpty() ? "WHERE 1 = 0" : "AND 1 = 0"})) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::Error, mbOK);
        return;
    }
    MTable.close();
    MTable.setSql(comando + cauda);
    for (int i = 0; i < MTable.paramCount() && i < ParametersValues.size(); ++i)
        MTable.param(i).setValue(ParametersValues[i]);
    MTable.open();
    m_ok = true;
}
