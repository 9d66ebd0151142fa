// The lookup dialog TF_PesquisaGlobal5Report: parameter record, active filter,
// multiple selection kept in the query's cache, in-memory sort and the nine
// data columns, shown modally and driven as a user would.
#include "ClausulasSQL.h"
#include "C_PesquisaGlobal5Report.h"
#include "PesquisaTeste.h"
#include "flattoolbutton.h"
#include "query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QtTest>

using namespace framework::ClausulasSQL;

namespace {

// Five rows are inserted in init for this statement: 12 and 14 have ATIVO 0, so the default active
// filter leaves three rows, and ticking "Inativos" as well shows all five.
const QString Layouts = QStringLiteral(
    "SELECT l.id_layout_exp \"Código\", l.descricao \"Descrição\", l.ativo ATIVO FROM korva_ven.layout_exp l");
// The leading constant column SEL is what multiple selection turns into the check box column 0;
// Código and Descrição become data columns 1 and 2.
const QString Pacotes = QStringLiteral(
    "SELECT 0 SEL, g.id_pacote_grf \"Código\", g.descricao \"Descrição\" FROM korva_pcp.pacote_grf g");
// No column here carries an active flag, so the dialog hides its active panel and adds no filter
// line to the statement.
const QString Idiomas = QStringLiteral("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma");

// Ticks or clears the check box of a row with the mouse, where the grid draws it.
void clicaMarca(QTableView *grade, int linha)
{
    // The option is set up like the check column's cell so the style can report where the check
    // indicator is drawn inside it.
    QStyleOptionViewItem opcao;
    opcao.rect = grade->visualRect(grade->model()->index(linha, TF_PesquisaGlobal5Report::grdColunSelecionado));
    opcao.features = QStyleOptionViewItem::HasCheckIndicator;
    opcao.state = QStyle::State_Enabled;
    // The click goes to the centre of the indicator rectangle, not the cell, because a click
    // beside the indicator in the same cell need not toggle the check state.
    const QRect marca = grade->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, grade);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, marca.center());
}

// Stands in a readable placeholder for a null result from Open, so QCOMPARE reports a mismatch
// instead of dereferencing a null pointer.
QStringList ou(const std::unique_ptr<QStringList> &lista)
{
    return lista ? *lista : QStringList{"<no list>"};
}

} // namespace

class TestPesquisaGlobal5Report : public QObject
{
    Q_OBJECT

private:
    // A fresh database is created for each test function in init and released in cleanup.
    std::unique_ptr<BaseDePesquisa> base;
    // Owned by the test: it is built in init and deleted in cleanup, before the database it was
    // built on is released.
    TF_PesquisaGlobal5Report *dialogo = nullptr;

    // Returns the column 1 text (Código) of every grid row whose foreground is red, which is how
    // the dialog marks inactive rows.
    QStringList vermelhas() const
    {
        QStringList linhas;
        const QAbstractItemModel *modelo = dialogo->DBGrid1->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha) {
            if (modelo->index(linha, 1).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                linhas << modelo->index(linha, 1).data().toString();
        }
        return linhas;
    }

    // The record's default values. Tests call this after Open to show that Open restores the
    // defaults whether the user confirms, cancels or the statement fails.
    void verificaParametrosIniciais() const
    {
        const TParametrosPesquisa &p = dialogo->parametrosPesquisa;
        QVERIFY(p.Sql.isEmpty());
        QCOMPARE(p.ResultField, QVariant(1));
        QCOMPARE(p.DefaultField, QVariant(2));
        QCOMPARE(p.DefaultOperator, QVariant(3));
        QVERIFY(p.nomeCampoAtivo.isEmpty());
        QCOMPARE(p.Style, pgWordSearch);
        QVERIFY(!p.utilizaMultiplasSelecao);
    }

private slots:
    void init()
    {
        base = std::make_unique<BaseDePesquisa>();
        // Company 2 holds one active layout (13) and one inactive one (14).
        // oneActiveRowConfirmsAtOnce relies on that pair.
        const QStringList layouts{"(10, 1, 'CAIXA 10KG', 1)", "(11, 1, 'CAIXA 20KG', 1)", "(12, 1, 'PALETE', 0)",
                                  "(13, 2, 'GÔNDOLA', 1)", "(14, 2, 'ANTIGA', 0)"};
        for (const QString &valores : layouts)
            base->exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO) VALUES "
                       + valores);
        dialogo = new TF_PesquisaGlobal5Report(base->dataBase());
    }

    void cleanup()
    {
        delete dialogo;
        base.reset();
    }

    void designOfTheDialog()
    {
        QCOMPARE(dialogo->size(), QSize(526, 380));
        QCOMPARE(dialogo->ckbAtivos->text(), QStringLiteral("Ativos"));
        QCOMPARE(dialogo->ckbInativos->text(), QStringLiteral("Inativos"));
        QCOMPARE(dialogo->b_SelecionarTodos->toolTip(), QStringLiteral("Selecionar Todos"));
        QCOMPARE(dialogo->b_DesmarcarTodos->toolTip(), QStringLiteral("Desmarcar Todos"));
        QCOMPARE(dialogo->b_InverterSelecao->toolTip(), QStringLiteral("Inverter Seleção"));
        // 11 columns: check column 0, data columns 1 to 9, and the hidden active column grdAtivo.
        QCOMPARE(dialogo->DBGrid1->model()->columnCount(), 11);
        QVERIFY(dialogo->DBGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdAtivo));
        verificaParametrosIniciais();
    }

    // On show "Ativos" is ticked and a search runs; the check boxes filter
    // through the last line of the statement; inactive rows are red.
    void activeFilter()
    {
        // Collects the text and type of each message shown while it exists, so no message box
        // blocks the test.
        MensagensMostradas mensagens;
        dialogo->parametrosPesquisa.Sql = Layouts;
        // Open is modal and blocks, so the checks run from this callback once the dialog is on
        // screen.
        quandoMostrar(dialogo, [&] {
            QVERIFY(!dialogo->pnlAtivo->isHidden());
            QVERIFY(dialogo->pnlMultiplasSelecao->isHidden());
            QVERIFY(dialogo->DBGrid1->isColumnHidden(TF_PesquisaGlobal5Report::grdColunSelecionado));
            QVERIFY(dialogo->ckbAtivos->isChecked());
            QVERIFY(!dialogo->ckbInativos->isChecked());
            QStringList campos;
            for (int i = 0; i < dialogo->ComboBox1->count(); ++i)
                campos << dialogo->ComboBox1->itemText(i);
            // ATIVO is not offered as a search field. Only the two data fields appear.
            QCOMPARE(campos, QStringList({"Código", "Descrição"}));
            QCOMPARE(dialogo->ComboBox1->currentText(), QStringLiteral("Descrição"));
            QCOMPARE(dialogo->ComboBox2->currentText(), QStringLiteral("Contendo"));
            // The caller's statement is wrapped as a subselect T. The search is placed between the
            // markers, and the empty search text gives LIKE '%%', which matches every row. The
            // active filter is appended as the last line.
            QCOMPARE(dialogo->Query->sql(),
                     QStringList({"SELECT T.*  FROM (", Layouts, ") T ", MarcadorWhere,
                                  "WHERE Upper(\"Descrição\") LIKE '%%' ", MarcadorOrderBy, " AND ATIVO = 1 "}));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 2), QStringList({"CAIXA 10KG", "CAIXA 20KG", "GÔNDOLA"}));
            // Only the two data fields get visible columns. Column 3 stays hidden.
            QVERIFY(dialogo->DBGrid1->isColumnHidden(3));
            QVERIFY(vermelhas().isEmpty());

            clicaComMouse(dialogo->ckbInativos);   // both: every row
            // With both boxes ticked the filter line is empty. All five rows come back, and the
            // inactive ones, 12 and 14, are red.
            QCOMPARE(dialogo->Query->sql().last(), QString());
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 5);
            QCOMPARE(vermelhas(), QStringList({"12", "14"}));

            clicaComMouse(dialogo->ckbAtivos);   // only the inactive ones
            QCOMPARE(dialogo->Query->sql().last(), QStringLiteral(" AND ATIVO = 0 "));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 2), QStringList({"PALETE", "ANTIGA"}));

            // Clearing the last ticked box cannot filter at all. The dialog shows an information
            // message and leaves the previous two rows in the grid.
            clicaComMouse(dialogo->ckbInativos);   // none: the user is told, the rows stay
            QCOMPARE(mensagens.textos, QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
            QCOMPARE(mensagens.tipos.first(), widgets::MsgDlgType::Information);
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 2);
            tecla(Qt::Key_Escape);
        });
        // A cancelled dialog returns a null list.
        QVERIFY(!dialogo->Open());
        verificaParametrosIniciais();
    }

    void oneActiveRowConfirmsAtOnce()
    {
        // Under the default active filter only 13 remains from company 2's rows 13 and 14. A
        // single row found by the search that runs at showing confirms itself, and ResultField 1
        // returns its Código.
        dialogo->parametrosPesquisa.Sql = Layouts + " WHERE l.codigo_empresa = 2";
        // The user does nothing: the search run at showing confirms the only active row.
        quandoMostrar(dialogo, [&] { QVERIFY(QTest::qWaitFor([&] { return !dialogo->isVisible(); })); });
        QCOMPARE(ou(dialogo->Open()), QStringList{"13"});
        verificaParametrosIniciais();
    }

    void activeColumnNamedByTheCaller()
    {
        TParametrosPesquisa &p = dialogo->parametrosPesquisa;
        p.Sql = "SELECT l.id_layout_exp \"Código\", l.descricao \"Descrição\", l.ativo SITUACAO "
                "FROM korva_ven.layout_exp l";
        // The filter line is built from this name instead of ATIVO.
        p.nomeCampoAtivo = "SITUACAO";
        p.ResultField = 2;
        quandoMostrar(dialogo, [&] {
            QCOMPARE(dialogo->ComboBox1->count(), 2);
            QCOMPARE(dialogo->Query->sql().last(), QStringLiteral(" AND SITUACAO = 1 "));
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Escape);   // the search text keeps the focus: Esc cancels
        });
        QVERIFY(!dialogo->Open());

        // Without an active column there is no filter.
        dialogo->parametrosPesquisa.Sql = Idiomas;
        dialogo->parametrosPesquisa.ResultField = 2;
        quandoMostrar(dialogo, [&] {
            QVERIFY(dialogo->pnlAtivo->isHidden());
            // With no active column the statement ends at the ORDER BY marker.
            QCOMPARE(dialogo->Query->sql().last(), QStringLiteral("/* Clausula ORDER BY */"));
            QVERIFY(vermelhas().isEmpty());
            // The grid gets the focus so Down moves to the second row and Return confirms it.
            // ResultField 2 returns that row's Descrição.
            dialogo->DBGrid1->setFocus();
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Return);
        });
        QCOMPARE(ou(dialogo->Open()), QStringList{"ESPAÑOL"});
    }

    // With multiple selection the statement's first column SEL is the check
    // box column; ticks live in the query's cache, and confirming returns the
    // ticked rows in the statement's order.
    void multipleSelection_data()
    {
        // acao is a space-separated script. "tick N" and "double N" take the row N that follows,
        // and the other words press the buttons or search for "selo".
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("escolhidos");
        QTest::newRow("tick one") << "tick 1" << QStringList{"11"};
        QTest::newRow("select all") << "all" << QStringList({"10", "11", "12"});
        QTest::newRow("select none") << "all none" << QStringList();
        // Row 0 is ticked and the selection is inverted, so rows 1 and 2 (11 and 12) end up
        // ticked.
        QTest::newRow("invert") << "tick 0 invert" << QStringList({"11", "12"});
        QTest::newRow("tick twice clears") << "tick 2 tick 2" << QStringList();
        // A double click on row 2 ticks it and also confirms, so 10 from the earlier tick is
        // returned with 12.
        QTest::newRow("double click ticks and confirms") << "tick 0 double 2" << QStringList({"10", "12"});
        // Searching "selo" leaves one row, which confirms on its own as in
        // oneActiveRowConfirmsAtOnce.
        QTest::newRow("one row after a search") << "search" << QStringList{"12"};
    }

    void multipleSelection()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, escolhidos);
        TParametrosPesquisa &p = dialogo->parametrosPesquisa;
        p.Sql = Pacotes;
        p.utilizaMultiplasSelecao = true;
        quandoMostrar(dialogo, [&] {
            QTableView *grade = dialogo->DBGrid1;
            QVERIFY(!dialogo->pnlMultiplasSelecao->isHidden());
            QVERIFY(!grade->isColumnHidden(TF_PesquisaGlobal5Report::grdColunSelecionado));
            QCOMPARE(grade->columnWidth(TF_PesquisaGlobal5Report::grdColunSelecionado), 41);
            QVERIFY(grade->model()->headerData(0, Qt::Horizontal).toString().isEmpty());
            QCOMPARE(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Código"));
            // The statement has two data fields after SEL, so columns 1 and 2 are shown and 3 to 8
            // stay hidden.
            for (int coluna = 1; coluna < TF_PesquisaGlobal5Report::grdAtivo; ++coluna)
                QCOMPARE(grade->isColumnHidden(coluna), coluna >= 3);
            QCOMPARE(dialogo->ComboBox1->count(), 2);
            QCOMPARE(grade->model()->rowCount(), 3);

            const QStringList passos = acao.split(' ');
            // Steps that take a row number advance i past it with ++i.
            for (int i = 0; i < passos.size(); ++i) {
                const QString passo = passos.at(i);
                if (passo == "tick")
                    clicaMarca(grade, passos.at(++i).toInt());
                else if (passo == "double")
                    clicaDuasVezesNaLinha(grade, passos.at(++i).toInt(), 2);
                else if (passo == "all")
                    clicaComMouse(dialogo->b_SelecionarTodos);
                else if (passo == "none")
                    clicaComMouse(dialogo->b_DesmarcarTodos);
                else if (passo == "invert")
                    clicaComMouse(dialogo->b_InverterSelecao);
                else if (passo == "search") {
                    dialogo->Word_Search->setFocus();
                    digita("selo");
                    tecla(Qt::Key_Return);
                }
            }
            // A double click or a one-row search may already have closed the dialog.
            if (dialogo->isVisible())
                clicaComMouse(dialogo->B_OK);   // Enter in the search text would search again
        });
        // ResultField is at its default of 1 here, so the codes of the ticked rows are returned.
        QCOMPARE(ou(dialogo->Open()), escolhidos);
        verificaParametrosIniciais();
    }

    // A title click sorts the rows in memory; the statement stays, the query's
    // current row follows the grid's, and the selection buttons leave the
    // current row where it was.
    void titleSortsInMemory()
    {
        TParametrosPesquisa &p = dialogo->parametrosPesquisa;
        p.Sql = Pacotes;
        p.utilizaMultiplasSelecao = true;
        p.ResultField = 2;
        quandoMostrar(dialogo, [&] {
            QTableView *grade = dialogo->DBGrid1;
            const QStringList comando = dialogo->Query->sql();
            // The first click sorts by Descrição ascending, and the second reverses it.
            clicaTitulo(grade, 2);
            clicaTitulo(grade, 2);   // descending
            QCOMPARE(textosDaColuna(grade, 2), QStringList({"SELO", "LOGO PALETE", "LOGO CAIXA"}));
            // An unchanged statement shows the sort never went back to the database.
            QCOMPARE(dialogo->Query->sql(), comando);
            grade->setFocus();
            // Ctrl+Home moves to the grid's first row, SELO. The query's current record must
            // follow it even though the grid order differs from the query's.
            QTest::keyClick(grade, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(dialogo->Query->fieldByName("Descrição").asString(), QStringLiteral("SELO"));
            clicaMarca(grade, 1);   // LOGO PALETE
            QCOMPARE(dialogo->Query->fieldByName("Descrição").asString(), QStringLiteral("LOGO PALETE"));
            QCOMPARE(dialogo->Query->fieldByName("SEL").asString(), QStringLiteral("1"));
            // The tick is only held as a pending change in the query's cache and is never written
            // to the table.
            QVERIFY(dialogo->Query->updatesPending());   // in the cache only
            clicaComMouse(dialogo->b_InverterSelecao);
            QCOMPARE(dialogo->Query->fieldByName("Descrição").asString(), QStringLiteral("LOGO PALETE"));
            // Inverting touches every row, yet both the grid and the query stay on LOGO PALETE.
            QCOMPARE(grade->currentIndex().row(), 1);
            clicaComMouse(dialogo->B_OK);
        });
        // In the statement's order, the text of the field after "Código".
        QCOMPARE(ou(dialogo->Open()), QStringList({"LOGO CAIXA", "SELO"}));
    }

    void nineDataColumnsAtMost_data()
    {
        QTest::addColumn<int>("colunas");
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<bool>("ativo");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("nine") << 9 << false << false << true;
        QTest::newRow("nine, selection and active flag") << 9 << true << true << true;
        QTest::newRow("ten") << 10 << false << false << false;
        QTest::newRow("ten with selection") << 10 << true << false << false;
    }

    void nineDataColumnsAtMost()
    {
        QFETCH(int, colunas);
        QFETCH(bool, multipla);
        QFETCH(bool, ativo);
        QFETCH(bool, aceita);
        // Builds a statement with the given number of data columns C1 to CN. It optionally starts
        // with SEL and ends with ATIVO, so those two never count toward the limit of nine.
        QStringList itens;
        if (multipla)
            itens << "0 SEL";
        for (int i = 1; i <= colunas; ++i)
            itens << QStringLiteral("id_idioma C%1").arg(i);
        if (ativo)
            itens << "1 ATIVO";
        TParametrosPesquisa &p = dialogo->parametrosPesquisa;
        p.Sql = "SELECT " + itens.join(", ") + " FROM korva_pcp.idioma";
        p.utilizaMultiplasSelecao = multipla;
        MensagensMostradas mensagens;
        quandoMostrar(dialogo, [&] {
            for (int coluna = 1; coluna < TF_PesquisaGlobal5Report::grdAtivo; ++coluna)
                QVERIFY(!dialogo->DBGrid1->isColumnHidden(coluna));
            // Column 9 is the last data column, and its title comes from the ninth field.
            QCOMPARE(dialogo->DBGrid1->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("C9"));
            QCOMPARE(dialogo->DBGrid1->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
            tecla(Qt::Key_Escape);
        });
        QVERIFY(!dialogo->Open());
        // aceita is true exactly when no message is expected. Ten data columns give the limit
        // message instead.
        QCOMPARE(mensagens.textos.isEmpty(), aceita);
        if (!aceita)
            QCOMPARE(mensagens.textos, QStringList{"A pesquisa mostra no máximo 9 colunas."});
        verificaParametrosIniciais();
    }

    // A failure inside Open: no list, the parameters reset, and the user sees
    // the database's error instead of nothing at all.
    void failingStatement()
    {
        MensagensMostradas mensagens;
        dialogo->parametrosPesquisa.Sql = "SELECT nada FROM korva_pcp.nao_existe";
        dialogo->parametrosPesquisa.utilizaMultiplasSelecao = true;
        // The returned flag records whether the dialog was ever shown.
        const auto mostrado = quandoMostrar(dialogo, [] {});
        QVERIFY(!dialogo->Open());
        // Lets any pending show run before the test asserts the dialog never appeared.
        QCoreApplication::processEvents();
        QVERIFY(!*mostrado);
        QCOMPARE(mensagens.textos.size(), 1);
        // The message carries the database's own error text. Oracle error codes begin with "ORA-".
        QVERIFY2(mensagens.textos.first().startsWith("ORA-"), qPrintable(mensagens.textos.first()));
        // The failed query is not left open.
        QVERIFY(!dialogo->Query->isActive());
        verificaParametrosIniciais();
    }
};

QTEST_MAIN(TestPesquisaGlobal5Report)
#include "tst_pesquisaglobal5report.moc"
