/*
 * Implements the parameter-search lookup. The constructor adds a search row between the tool bar
 * and the grid: three match-mode radios, a text box and a search button. showing shows or hides
 * that row according to WordSearch and reopens the query. A search binds :WordSearch and reopens.
 * A title click rewrites the whole statement through comandoOrdenado. Open runs the dialog
 * modally, copies every field of the current row into Results and returns the one at ResultField.
 */
#include "C_PesquisaGlobal.h"

#include "ClausulasSQL.h"
#include "MenusDeContexto.h"
#include "busycursor.h"
#include "failure.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "sqlquoting.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// Null until some caller creates the dialog.
TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

namespace {

// Joins the statement's lines, and comandoOrdenado expects the text to end with one.
const QString QuebraDeLinha = QStringLiteral("\r\n");

// The statement `texto` (its lines, each followed by a line break) ordered by
// `campo`: everything from the first "where" or "order by" on is rebuilt as
// " where " + the condition found + " order by " + the quoted field and a
// direction, descending when the statement was ordered ascending by that same
// field, else ascending. When the statement already ends with an ordering by
// exactly that quoted field, the new one has none.
QString comandoOrdenado(const QString &texto, const QString &campo)
{
    // Positions found in the lower-case copy are used to cut the original text; each search finds
    // the first occurrence anywhere in it.
    const QString minusculo = texto.toLower();
    const int w = minusculo.indexOf(QLatin1String("where"));
    const int o = minusculo.indexOf(QLatin1String("order by"));
    const int fim = texto.size() - QuebraDeLinha.size();   // without the last line break
    const QString cabeca = w >= 0 ? texto.left(w) : o >= 0 ? texto.left(o) : texto;
    QString parteWhere;
    if (w >= 0) {
        // Skips "where" and the one character after it.
        const int inicio = w + 6;
        // The condition runs up to "order by", or else to the end without the last line break;
        // qMax keeps the length from going negative.
        parteWhere = texto.mid(inicio, qMax(0, (o >= 0 ? o : fim) - inicio));
    }
    QString parteOrder;
    // Skips "order by" and the one character after it.
    if (o >= 0)
        parteOrder = texto.mid(o + 9, qMax(0, fim - (o + 9)));

    QString novo = cabeca;
    if (!parteWhere.isEmpty())
        novo += QStringLiteral(" where ") + parteWhere.trimmed();
    const QString nome = core::sqlQuotedName(campo);
    const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
    // The direction alternates. Take "SELECT A FROM T WHERE B = 1\r\n" and field A: the first
    // click gives cabeca "SELECT A FROM T ", the condition "B = 1" and " order by " plus the
    // quoted A plus ASC. The next click finds that ASC text and switches to DESC, and the click
    // after that goes back to ASC.
    const QString direcao = texto.contains(QStringLiteral(" order by ") + nome + ascendente)
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : ascendente;
    // Only an ordering part that is exactly the quoted name, with nothing after it, drops the new
    // ordering.
    if (parteOrder != nome)
        novo += QStringLiteral(" order by ") + nome + direcao;
    return novo;
}

} // namespace

void TF_PesquisaGlobal::retranslate()
{
    TF_PesquisaBase::retranslate();
    Pesquisar1->setText(tr("&Pesquisar"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioIniciadoPor->setText(tr("Iniciado por"));
    RadioFinalizadoPor->setText(tr("Finalizado por"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}

TF_PesquisaGlobal::TF_PesquisaGlobal(db::Database &database, QWidget *parent) : TF_PesquisaBase(database, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(426, 336);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciadoPor = new QRadioButton(Panel1);
    RadioIniciadoPor->setObjectName(QStringLiteral("RadioIniciadoPor"));
    RadioFinalizadoPor = new QRadioButton(Panel1);
    RadioFinalizadoPor->setObjectName(QStringLiteral("RadioFinalizadoPor"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    B_Pesquisa->setFocusPolicy(Qt::TabFocus);

    auto *opcoes = new QHBoxLayout;
    opcoes->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton *opcao : {RadioConteudo, RadioIniciadoPor, RadioFinalizadoPor}) {
        opcao->setFocusPolicy(Qt::TabFocus);
        opcoes->addWidget(opcao);
    }
    opcoes->addStretch();
    auto *texto = new QHBoxLayout;
    texto->setContentsMargins(0, 0, 0, 0);
    texto->addWidget(Word_Search, 1);
    texto->addWidget(B_Pesquisa);
    auto *linha = new QVBoxLayout(Panel1);
    linha->setContentsMargins(6, 4, 6, 4);
    linha->setSpacing(2);
    linha->addLayout(opcoes);
    linha->addLayout(texto);
    Layout->insertWidget(1, Panel1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = PopupMenu2->addAction(QString());
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Menus->defineMenu(Panel1, PopupMenu2);

    TF_PesquisaGlobal::retranslate();
    ligaGradeAConsulta();
    widgets::Dispatch(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    widgets::Dispatch(Pesquisar2, &QAction::triggered, this, [this] { Pesquisar2Click(); });
    widgets::Dispatch(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
             [this](int coluna) { DBGrid1TitleClick(coluna); });
}

QVariant TF_PesquisaGlobal::Open()
{
    // Cleared first, so a cancellation leaves GetResults returning null.
    Results.clear();
    FechaConsulta fecha(Query);
    // On cancel Open returns null, and fecha still closes the query.
    if (!mostraConfirmando())
        return {};
    // An inactive or empty query leaves Results empty, so the result is null.
    if (Query->isActive() && !Query->isEmpty()) {
        for (int campo = 0; campo < Query->fieldCount(); ++campo)
            Results << Query->field(campo).value();
    }
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // index 0, or any index above the field count, gives a null QVariant.
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::showing()
{
    // F3 is enabled, and the search row shown, only with WordSearch.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        ligaWordSearch();
    } else {
        DBGrid1->setFocus();
    }
    // Close then open reruns the statement with whatever :WordSearch now holds.
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::ligaWordSearch()
{
    // Text " abc " becomes "ABC", giving the pattern "%ABC%" for Conteúdo, "ABC%" for Iniciado por
    // and "%ABC" for Finalizado por; empty text gives "%%" or "%".
    const QString texto = Word_Search->text().trimmed().toUpper();
    const QString porCento = QStringLiteral("%");
    QString padrao = porCento + texto + porCento;
    if (RadioIniciadoPor->isChecked())
        padrao = texto + porCento;
    else if (RadioFinalizadoPor->isChecked())
        padrao = porCento + texto;
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
}

void TF_PesquisaGlobal::clicaPesquisa()
{
    B_PesquisaClick();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    ligaWordSearch();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::Pesquisar2Click()
{
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna)
{
    // The parameters keep their values: the query keeps those whose names stay.
    const QStringList anterior = Query->sql();
    // The lines are joined with a line break after each one, which comandoOrdenado relies on to
    // find the end.
    QString texto;
    for (const QString &linha : anterior)
        texto += linha + QuebraDeLinha;
    {
        widgets::BusyCursor ampulheta;
        // The whole statement becomes one line; a column outside fieldNames gives an empty field
        // name.
        Query->setSql(QStringList{comandoOrdenado(texto, Query->fieldNames().value(coluna))});
        // Success returns at once; a std::exception falls through, and the busy cursor ends with
        // this block before the message appears.
        try {
            Query->open();
            return;
        } catch (const std::exception &) {
        }
    }
    widgets::MessageDlg(tr("Erro no filtro!"), widgets::MsgDlgType::Error, widgets::mbOK);
    // The previous statement is restored and reopened before core::Abort ends the handler.
    Query->setSql(anterior);
    Query->open();
    core::Abort();
}
