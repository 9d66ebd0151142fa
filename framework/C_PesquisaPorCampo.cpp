/*
 * Builds the search row (field list, operator list, search text and letter case) into the base
 * dialog and turns the user's choices into the single WHERE line of the statement. abrePesquisa
 * opens the statement, fills the field list and shows the dialog. The Localizar1 action (Enter)
 * and B_Localiza both call the virtual clicaPesquisa, whose overrides are expected to use
 * comandoComWhere and reabre on the shared Query. B_Localiza exists only after criaB_Localiza, so
 * code reaching it checks for null or is connected there.
 */
#include "C_PesquisaPorCampo.h"

#include "BarraFerramentas.h"
#include "ClausulasSQL.h"
#include "MenusDeContexto.h"
#include "busycursor.h"
#include "failure.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "query.h"
#include "sqlquoting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace framework::ClausulasSQL;

TF_PesquisaPorCampo::TF_PesquisaPorCampo(db::Database &database, const QStringList &operadores, QWidget *parent)
    : TF_PesquisaBase(database, parent)
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(54);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedWidth(145);
    ComboBox1->setMaxVisibleItems(16);

    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Each item keeps the untranslated caption as its data, which is what Predicado compares. The
    // visible text stays empty until retranslate fills it.
    for (const QString &operador : operadores)
        ComboBox2->addItem(QString(), operador);
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(120);
    Word_Search->setMaximumWidth(196);
    Word_Search->setClearButtonEnabled(true);

    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto *letras = new QVBoxLayout;
    letras->setSpacing(0);
    letras->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *opcao : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        opcao->setFocusPolicy(Qt::TabFocus);
        letras->addWidget(opcao);
    }
    LinhaPesquisa = new QHBoxLayout(Panel1);
    LinhaPesquisa->setContentsMargins(6, 0, 6, 0);
    LinhaPesquisa->setSpacing(5);
    LinhaPesquisa->addWidget(ComboBox1);
    LinhaPesquisa->addWidget(ComboBox2);
    LinhaPesquisa->addWidget(Word_Search, 1);
    LinhaPesquisa->addSpacing(4);
    LinhaPesquisa->addLayout(letras);
    LinhaPesquisa->addStretch();
    Layout->insertWidget(1, Panel1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Menus->defineMenu(Word_Search, PopupMenu2);

    // B_Localiza is still null here, so only the search row and menu captions are set.
    // criaB_Localiza calls this again once the buttons exist.
    TF_PesquisaPorCampo::retranslate();
    widgets::Dispatch(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
}

void TF_PesquisaPorCampo::retranslate()
{
    TF_PesquisaBase::retranslate();
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(
            i, QCoreApplication::translate("OperadoresPesquisa", ComboBox2->itemData(i).toString().toUtf8().constData()));
    // 81 pixels at design; never narrower than its captions with the style's arrow.
    ComboBox2->setFixedWidth(qMax(81, ComboBox2->sizeHint().width()));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Localizar1->setText(tr("Localizar"));
    if (B_Localiza) {
        B_Localiza->setText(tr("&Localizar"));
        B_Localiza->setToolTip(tr("Localiza um registro"));
        B_Tabela->setText(tr("&Tabela"));
    }
}

void TF_PesquisaPorCampo::criaB_Localiza()
{
    ToolBar1->addDivider(8);
    B_Localiza = framework::criaBotao(ToolBar1, QStringLiteral("B_Localiza"), framework::Glifo::Localiza);
    B_Localiza->setEnabled(false);
    // Part of the form's design, never shown.
    B_Tabela = new widgets::FlatToolButton(ToolBar1);
    B_Tabela->setObjectName(QStringLiteral("B_Tabela"));
    B_Tabela->hide();
    TF_PesquisaPorCampo::retranslate();

    widgets::Dispatch(B_Localiza, &widgets::FlatToolButton::clicked, this, [this] { clicaPesquisa(); });
    widgets::Dispatch(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

void TF_PesquisaPorCampo::ligaOrdenacaoPorTitulo()
{
    widgets::Dispatch(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
             [this](int coluna) { DBGrid1TitleClick(coluna); });
}

QString TF_PesquisaPorCampo::Predicado(const QString &operador, const QString &valor) const
{
    // Surrounding spaces typed by the user never reach the literal. For example, Contendo with "
    // abc " gives "LIKE '%abc%' ", and "=" with "abc" gives "= 'abc' ".
    const QString texto = valor.trimmed();
    const QString LIKE = QStringLiteral("LIKE ");
    const QString blank = QStringLiteral(" ");
    const QString porCento = QStringLiteral("%");
    if (operador == framework::OperadoresPesquisa::Contendo)
        return LIKE + core::sqlStringLiteral(porCento + texto + porCento) + blank;
    if (operador == framework::OperadoresPesquisa::Iniciado)
        return LIKE + core::sqlStringLiteral(texto + porCento) + blank;
    if (operador == framework::OperadoresPesquisa::Finalizado)
        return LIKE + core::sqlStringLiteral(porCento + texto) + blank;
    // Any caption other than the three pattern operators is written verbatim as the SQL operator,
    // so the comparison captions must be valid SQL.
    return operador + blank + core::sqlStringLiteral(texto) + blank;
}

QStringList TF_PesquisaPorCampo::comandoComWhere(QStringList linhas) const
{
    // No marker counts as position 0.
    const int w = qMax(0, ultimaLinhaCom(linhas, MarcadorWhere));
    const int o = qMax(0, ultimaLinhaCom(linhas, MarcadorOrderBy));
    // The marker and the WHERE line of the previous search.
    for (int i = 0; i < o - w; ++i)
        linhas.removeAt(w);

    const QString coluna = core::sqlQuotedName(ComboBox1->currentText());
    QString expressao = coluna;
    QString valor = Word_Search->text();
    // Both sides go through the same case conversion, so Maiúsculas and Minúsculas match
    // regardless of case. For example, "silva" becomes Upper(column) LIKE '%SILVA%'. Idêntico
    // compares the column and text as they are.
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("Upper(") + coluna + QLatin1Char(')');
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(") + coluna + QLatin1Char(')');
        valor = valor.toLower();
    }
    linhas.insert(w, MarcadorWhere);
    linhas.insert(w + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ')
                             + Predicado(ComboBox2->currentData().toString(), valor));
    return linhas;
}

void TF_PesquisaPorCampo::reabre(const QStringList &linhas)
{
    // The hourglass is held until open returns, including when it throws.
    widgets::BusyCursor ampulheta;
    Query->setSql(linhas);   // closes the query
    Query->open();
}

void TF_PesquisaPorCampo::aceitaAutomaticamente()
{
    const int linhas = Query->recordCount();
    // One row is accepted at once through the normal OK path, as if the user had confirmed it.
    if (linhas == 1) {
        B_OKClick();
    } else if (linhas > 1) {
        Query->first();
        core::Abort();
    }
}

void TF_PesquisaPorCampo::DBGrid1TitleClick(int coluna)
{
    const QStringList linhas = Query->sql();
    // The clicked section index is mapped to the query's field name. An index beyond the fields
    // yields an empty name.
    reabre(ordenarAPartirDe(linhas, ultimaLinhaCom(linhas, MarcadorOrderBy), Query->fieldNames().value(coluna)));
}

void TF_PesquisaPorCampo::Localizar1Click()
{
    clicaPesquisa();
    // Focus moves to the results so the arrow keys and Enter act on the rows found.
    DBGrid1->setFocus();
}

void TF_PesquisaPorCampo::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaPorCampo::showing()
{
    // With the search row present, its text gets focus and is fully selected, so typing replaces
    // the previous search.
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaPorCampo::preparaEstilo(pgStyle Style)
{
    const bool comPesquisa = Style == pgWordSearch;
    Panel1->setVisible(comPesquisa);
    // Only dialogs that called criaB_Localiza have the button.
    if (B_Localiza)
        B_Localiza->setVisible(comPesquisa);
    Pesquisar1->setEnabled(comPesquisa);
    // showing reads this flag to choose where focus goes.
    Tag = comPesquisa ? 1 : 0;
}

QVariant TF_PesquisaPorCampo::abrePesquisa(const QStringList &comando, int ResultField, int DefaultField,
                                           int DefaultOperator, pgStyle Style, bool semRowid)
{
    // Declared before the query opens, so its scope covers every return of the lookup.
    FechaConsulta fecha(Query);
    Query->setSql(comando);   // closes the query
    Query->open();

    preparaEstilo(Style);
    if (Style == pgWordSearch) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        // DefaultField is 1-based. For example, 2 selects the second column of the result.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Removed after the preselection: the preselected column stays selected.
        for (int i = ComboBox1->count() - 1; semRowid && i >= 0; --i) {
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) {
                ComboBox1->removeItem(i);
                break;
            }
        }
        // DefaultOperator is 1-based, like DefaultField, counted in the constructor's operator
        // order.
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }

    if (!mostraConfirmando())
        return {};
    // A search the database rejected leaves the query closed: nothing chosen.
    if (!Query->isActive() || Query->isEmpty())
        return {};
    // ResultField is 1-based and is read from the query's current row. For example, 1 returns the
    // first column.
    return Query->field(ResultField - 1).value();
}
