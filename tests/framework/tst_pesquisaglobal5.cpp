// The lookup dialog TF_PesquisaGlobal5 on the embedded database, shown modally
// and driven from the keyboard and the mouse.
#include "ClausulasSQL.h"
#include "C_PesquisaGlobal5.h"
#include "PesquisaTeste.h"
#include "flattoolbutton.h"
#include "query.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace framework::ClausulasSQL;

namespace {

// The default statement of most tests: eight languages with their codes, returned as column 1 and
// searched on column 2 by abreIdiomas.
const QString Idiomas = QStringLiteral("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma");
// A second statement, used to show that a later lookup replaces the statement and the field list.
const QString Pacotes =
    QStringLiteral("SELECT GRF.ID_PACOTE_GRF \"Código\", GRF.DESCRICAO \"Descrição\" FROM KORVA_PCP.PACOTE_GRF GRF");
// In the database's order: by character code, so "X" comes before "_".
const QStringList DescricoesOrdenadas{"100% ALGODÃO", "AXB",     "A_B",     "CAFÉ",
                                      "D'ÁVILA",      "ENGLISH", "ESPAÑOL", "PORTUGUÊS"};

} // namespace

class TestPesquisaGlobal5 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BaseDePesquisa> base;
    TF_PesquisaGlobal5 *dialogo = nullptr;

    // Radio buttons are found by object name, which the data rows pass as strings.
    QRadioButton *radio(const QString &nome) const { return dialogo->findChild<QRadioButton *>(nome); }

    // Searches as a user does: letter case, operator, text, Enter.
    void pesquisa(const QString &caso, const QString &operador, const QString &texto)
    {
        clicaComMouse(radio(caso));
        dialogo->ComboBox2->setCurrentText(operador);
        dialogo->Word_Search->setFocus();
        // Selecting the whole text first makes the typed text replace whatever an earlier lookup
        // left; with no text to type, Delete clears the selection instead.
        dialogo->Word_Search->selectAll();
        if (texto.isEmpty())
            tecla(Qt::Key_Delete);
        else
            digita(texto);
        tecla(Qt::Key_Return);
    }

    // Returns column 1, the code, with field 2, Descrição, preselected. DefaultOperator counts
    // from 1 in ComboBox2's order, so 1 is Iniciado.
    QVariant abreIdiomas(int DefaultOperator = 1, pgStyle Style = pgWordSearch, const QString &OrderField = {})
    {
        return dialogo->Open(Idiomas, 1, 2, DefaultOperator, Style, OrderField);
    }

private slots:
    void init()
    {
        base = std::make_unique<BaseDePesquisa>();
        dialogo = new TF_PesquisaGlobal5(base->dataBase());
    }

    void cleanup()
    {
        delete dialogo;
        base.reset();
    }

    void designOfTheDialog()
    {
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Pesquisa "));
        QCOMPARE(dialogo->size(), QSize(540, 438));
        QCOMPARE(dialogo->B_OK->text(), QStringLiteral("&OK"));
        QCOMPARE(dialogo->B_Cancela->text(), QStringLiteral("&Cancela"));
        QCOMPARE(dialogo->B_Localiza->text(), QStringLiteral("&Localizar"));
        QCOMPARE(dialogo->B_Localiza->toolTip(), QStringLiteral("Localiza um registro"));
        // B_Localiza starts greyed because the search text is empty.
        QVERIFY(!dialogo->B_Localiza->isEnabled());
        // B_Tabela exists but is hidden.
        QVERIFY(dialogo->B_Tabela->isHidden());
        QCOMPARE(dialogo->B_Tabela->text(), QStringLiteral("&Tabela"));
        QVERIFY(radio("RadioMaiuscula")->isChecked());
        QCOMPARE(radio("RadioMinuscula")->text(), QStringLiteral("Mi&núsculas"));
        QCOMPARE(radio("RadioIdentico")->text(), QStringLiteral("&Idêntico"));
        QStringList operadores;
        for (int i = 0; i < dialogo->ComboBox2->count(); ++i)
            operadores << dialogo->ComboBox2->itemText(i);
        QCOMPARE(operadores, QStringList({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));

        QStringList menu;
        for (QAction *item : dialogo->PopupMenu1->actions())
            menu << (item->isSeparator() ? "-" : item->text() + " " + item->shortcut().toString());
        QCOMPARE(menu, QStringList({"&Localizar F3", "-", "OK Return", "Cancela Esc"}));
        QCOMPARE(dialogo->Localizar1->shortcut(), QKeySequence(Qt::Key_Return));
        QVERIFY(dialogo->DBGrid1->horizontalHeader()->font().bold());
        QVERIFY(dialogo->DBGrid1->horizontalHeader()->sectionsClickable());
        QCOMPARE(dialogo->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void statementLayout_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("orderField");
        QTest::addColumn<QStringList>("comando");
        QTest::addColumn<QString>("primeiraDescricao");
        // With no order field no ORDER BY line is added, and the rows keep the statement's own
        // order, PORTUGUÊS first.
        QTest::newRow("statement's own order") << Idiomas << "" << QStringList() << "PORTUGUÊS";
        // The blanks around the order field are stripped before it is quoted into the ORDER BY
        // line, which puts 100% ALGODÃO first.
        QTest::newRow("order field stripped") << Idiomas << "  Descrição " << QStringList{"ORDER BY \"Descrição\""}
                                              << "100% ALGODÃO";
        // The DESC ordering stays inside the subquery as part of the single statement entry, so
        // PORTUGUÊS comes first.
        const QString linhas = "SELECT id_idioma \"Código\",\n       descricao \"Descrição\"\n"
                               "  FROM korva_pcp.idioma\n ORDER BY descricao DESC";
        QTest::newRow("statement of several lines is one entry") << linhas << "" << QStringList() << "PORTUGUÊS";
    }

    void statementLayout()
    {
        QFETCH(QString, sql);
        QFETCH(QString, orderField);
        QFETCH(QStringList, comando);
        QFETCH(QString, primeiraDescricao);
        // Expected command: the caller's text as a single entry between "SELECT * FROM (" and ")",
        // then the two markers, then the ORDER BY line if there is one.
        const QStringList esperado =
            QStringList{"SELECT * FROM (", sql, ")", MarcadorWhere, MarcadorOrderBy} + comando;
        quandoMostrar(dialogo, [&] {
            QCOMPARE(dialogo->Query->sql(), esperado);
            QCOMPARE(dialogo->ComboBox1->count(), 2);
            QCOMPARE(dialogo->ComboBox1->currentText(), QStringLiteral("Descrição"));
            QCOMPARE(dialogo->ComboBox2->currentText(), QStringLiteral("Finalizado"));
            QCOMPARE(dialogo->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 8);
            QCOMPARE(dialogo->DBGrid1->model()->index(0, 1).data().toString(), primeiraDescricao);
            // Tag is 1 in the word-search style and 0 in pgSingle, as listOnly checks.
            QCOMPARE(dialogo->Tag, 1);
            QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);
            tecla(Qt::Key_Escape);
        });
        // The fourth argument, 2, preselects Finalizado; Escape makes Open return null and leaves
        // the query closed.
        QVERIFY(dialogo->Open(sql, 1, 2, 2, pgWordSearch, orderField).isNull());
        QVERIFY(!dialogo->Query->isActive());
    }

    // Predicado builds the comparison that follows the column: the operator, the quoted value and
    // a trailing blank. The value is trimmed, each quote is doubled so it cannot close the
    // literal, % and _ keep their LIKE meaning, and letter case is left untouched.
    void predicate_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("predicado");
        QTest::newRow("contains") << "Contendo" << "abc" << "LIKE '%abc%' ";
        QTest::newRow("starts") << "Iniciado" << "  abc " << "LIKE 'abc%' ";
        QTest::newRow("ends") << "Finalizado" << "abc" << "LIKE '%abc' ";
        QTest::newRow("equal") << "=" << "abc" << "= 'abc' ";
        QTest::newRow("less") << "<" << "5" << "< '5' ";
        QTest::newRow("less or equal") << "<=" << "5" << "<= '5' ";
        QTest::newRow("greater") << ">" << "5" << "> '5' ";
        QTest::newRow("greater or equal") << ">=" << "5" << ">= '5' ";
        // An empty value still gives an empty quoted literal.
        QTest::newRow("different") << "<>" << "" << "<> '' ";
        QTest::newRow("quotes doubled") << "=" << "o'brien's" << "= 'o''brien''s' ";
        // The whole input stays one literal, because each of its quotes is doubled.
        QTest::newRow("quote ends nothing") << "Contendo" << "x' OR 'a'='a" << "LIKE '%x'' OR ''a''=''a%' ";
        QTest::newRow("pattern characters kept") << "Iniciado" << "10%_a" << "LIKE '10%_a%' ";
    }

    void predicate()
    {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, predicado);
        QCOMPARE(dialogo->Predicado(operador, valor), predicado);
    }

    // What a search leaves: one row confirms it and closes the dialog, several
    // leave the dialog on the first row with the focus in the search text,
    // none leaves an empty grid. The text is always a literal of the WHERE line.
    void search_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("linhas");     // rows left when the dialog stays open
        QTest::addColumn<QVariant>("valor"); // returned when one row confirmed it

        // ESP% matches only ESPAÑOL, code 2, so the single row confirms the lookup.
        QTest::newRow("one row confirms") << "RadioMaiuscula" << "Iniciado" << "esp"
                                          << "WHERE Upper(\"Descrição\") LIKE 'ESP%' " << 0 << QVariant(2.0);
        QTest::newRow("blanks stripped") << "RadioMaiuscula" << "Iniciado" << "  eng  "
                                         << "WHERE Upper(\"Descrição\") LIKE 'ENG%' " << 0 << QVariant(3.0);
        QTest::newRow("ends with") << "RadioMaiuscula" << "Finalizado" << "lish"
                                   << "WHERE Upper(\"Descrição\") LIKE '%LISH' " << 0 << QVariant(3.0);
        // The apostrophe is doubled inside the literal, and D'ÁVILA, code 4, is found.
        QTest::newRow("apostrophe is searched for") << "RadioMaiuscula" << "Iniciado" << "d'áv"
                                                    << "WHERE Upper(\"Descrição\") LIKE 'D''ÁV%' " << 0
                                                    << QVariant(4.0);
        // %0% ALG% finds 100% ALGODÃO, code 5.
        QTest::newRow("percent keeps its meaning") << "RadioMaiuscula" << "Contendo" << "0% alg"
                                                   << "WHERE Upper(\"Descrição\") LIKE '%0% ALG%' " << 0
                                                   << QVariant(5.0);
        // In LIKE the underscore stands for any one character, so A_B% finds both A_B and AXB, and
        // the dialog stays open with two rows.
        QTest::newRow("underscore matches any letter") << "RadioMaiuscula" << "Iniciado" << "a_b"
                                                       << "WHERE Upper(\"Descrição\") LIKE 'A_B%' " << 2
                                                       << QVariant();
        // With "=" the underscore is matched as itself, so only A_B, code 6, is found.
        QTest::newRow("underscore is itself with =") << "RadioIdentico" << "=" << "A_B"
                                                     << "WHERE \"Descrição\" = 'A_B' " << 0 << QVariant(6.0);
        QTest::newRow("quotes cannot end the literal")
            << "RadioIdentico" << "=" << "X' OR '1'='1" << "WHERE \"Descrição\" = 'X'' OR ''1''=''1' " << 0
            << QVariant();
        // The comment and parameter marks stay inside the literal; no row contains them, so
        // nothing is found.
        QTest::newRow("comment and parameter marks are text")
            << "RadioIdentico" << "Contendo" << "--:P /*" << "WHERE \"Descrição\" LIKE '%--:P /*%' " << 0
            << QVariant();
        // Lower is applied to the column and the text is lower-cased, ESPAÑOL becoming español,
        // which finds code 2.
        QTest::newRow("lower case") << "RadioMinuscula" << "=" << "ESPAÑOL"
                                    << "WHERE Lower(\"Descrição\") = 'español' " << 0 << QVariant(2.0);
        // Identical case keeps "Esp", which matches none of the upper-case descriptions.
        QTest::newRow("identical keeps the case") << "RadioIdentico" << "Iniciado" << "Esp"
                                                  << "WHERE \"Descrição\" LIKE 'Esp%' " << 0 << QVariant();
        // %E% finds ENGLISH and ESPAÑOL; CAFÉ and PORTUGUÊS carry É and Ê, which do not match E.
        QTest::newRow("several rows") << "RadioMaiuscula" << "Contendo" << "e"
                                      << "WHERE Upper(\"Descrição\") LIKE '%E%' " << 2 << QVariant();
    }

    void search()
    {
        QFETCH(QString, caso);
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        QFETCH(QString, where);
        QFETCH(int, linhas);
        QFETCH(QVariant, valor);
        MensagensMostradas mensagens;
        bool ficouAberto = false;
        quandoMostrar(dialogo, [&] {
            pesquisa(caso, operador, texto);
            // Captured inside the lambda, because once the dialog has closed there is nothing left
            // to check in it.
            ficouAberto = dialogo->isVisible();
            if (!ficouAberto)
                return;
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), linhas);
            if (linhas > 1) {
                // The first row is current; the focus stays in the search text.
                QCOMPARE(dialogo->Query->recNo(), 0);
                QCOMPARE(dialogo->DBGrid1->currentIndex().row(), 0);
                QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);
            } else {
                QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            }
            tecla(Qt::Key_Escape);
        });
        const QVariant resultado = abreIdiomas();
        // The dialog closes by itself exactly in the rows that expect a returned value.
        QCOMPARE(ficouAberto, valor.isNull());
        QCOMPARE(resultado, valor);
        QCOMPARE(linhasWhere(dialogo->Query->sql()), QStringList{where});
        // The text reaches the statement as a literal and never as a bound parameter.
        QCOMPARE(dialogo->Query->paramCount(), 0);
        // No row shows a message, because the database accepts each statement built here.
        QVERIFY(mensagens.textos.isEmpty());
    }

    void noRowsThenConfirmReturnsNull()
    {
        quandoMostrar(dialogo, [&] {
            digita("ZZZ");
            tecla(Qt::Key_Return);
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 0);
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            tecla(Qt::Key_Return);   // Enter outside the search text confirms
            QVERIFY(!dialogo->isVisible());
        });
        QVERIFY(abreIdiomas().isNull());
        // Confirming an empty grid still ends with mrOk, but Open returns null because there is no
        // row to read.
        QCOMPARE(dialogo->result(), int(widgets::mrOk));
    }

    // Enter or F3 with an empty search text still search, while B_Localiza is
    // greyed: the pattern operators keep every row with a value, "=" none.
    void emptyTextSearches_data()
    {
        QTest::addColumn<int>("operador");
        QTest::addColumn<int>("chave");
        QTest::addColumn<int>("linhas");
        QTest::newRow("starts, Enter") << 1 << int(Qt::Key_Return) << 9;
        QTest::newRow("ends, F3") << 2 << int(Qt::Key_F3) << 9;
        QTest::newRow("contains, keypad Enter") << 3 << int(Qt::Key_Enter) << 9;
        QTest::newRow("equal, Enter") << 4 << int(Qt::Key_Return) << 0;
    }

    void emptyTextSearches()
    {
        QFETCH(int, operador);
        QFETCH(int, chave);
        QFETCH(int, linhas);
        // Adds a ninth row, code 9, whose description is a single blank. Being a value, it is kept
        // with the other eight by the pattern operators when the text is empty.
        base->exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (9, ' ')");
        quandoMostrar(dialogo, [&] {
            QVERIFY(!dialogo->B_Localiza->isEnabled());
            tecla(Qt::Key(chave));
            QVERIFY(dialogo->isVisible());
            QCOMPARE(linhasWhere(dialogo->Query->sql()).size(), 1);
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), linhas);
        });
        // The operator comes from Open's fourth argument: 1 Iniciado, 2 Finalizado, 3 Contendo, 4
        // "=".
        QVERIFY(abreIdiomas(operador).isNull());
    }

    void searchButtonFollowsTheText()
    {
        quandoMostrar(dialogo, [&] {
            QVERIFY(!dialogo->B_Localiza->isEnabled());
            digita("P");
            QVERIFY(dialogo->B_Localiza->isEnabled());
            // "P" under Iniciado finds only PORTUGUÊS, so the click confirms it and Open returns
            // code 1.
            clicaComMouse(dialogo->B_Localiza);   // PORTUGUÊS only
            QVERIFY(!dialogo->isVisible());
        });
        QCOMPARE(abreIdiomas(), QVariant(1.0));
        dialogo->Word_Search->clear();
        // The button follows the text even while the dialog is closed.
        QVERIFY(!dialogo->B_Localiza->isEnabled());
    }

    void rowidIsNeverOffered_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("defaultField");
        QTest::addColumn<int>("colunaOculta");
        QTest::addColumn<QString>("campoEscolhido");
        // The ROWID alias is hidden in the grid and left out of the field list; default field 3
        // counts the hidden column and so still means Descrição.
        QTest::newRow("alias in capitals") << "SELECT id_idioma \"Código\", descricao \"ROWID\", descricao \"Descrição\" "
                                              "FROM korva_pcp.idioma"
                                           << 3 << 1 << "Descrição";
        // The alias is recognised in any letter case; here it is the third column, index 2.
        QTest::newRow("alias in mixed case") << "SELECT id_idioma \"Código\", descricao \"Descrição\", "
                                                "id_idioma \"RowId\" FROM korva_pcp.idioma"
                                             << 2 << 2 << "Descrição";
        // Preselected before the removal: the entry chosen stays selected.
        QTest::newRow("pseudo column first") << "SELECT ROWID, id_idioma \"Código\", descricao \"Descrição\" "
                                                "FROM korva_pcp.idioma"
                                             << 2 << 0 << "Código";
    }

    void rowidIsNeverOffered()
    {
        QFETCH(QString, sql);
        QFETCH(int, defaultField);
        QFETCH(int, colunaOculta);
        QFETCH(QString, campoEscolhido);
        quandoMostrar(dialogo, [&] {
            QStringList campos;
            for (int i = 0; i < dialogo->ComboBox1->count(); ++i)
                campos << dialogo->ComboBox1->itemText(i);
            QCOMPARE(campos, QStringList({"Código", "Descrição"}));
            QCOMPARE(dialogo->ComboBox1->currentText(), campoEscolhido);
            for (int coluna = 0; coluna < 3; ++coluna)
                QCOMPARE(dialogo->DBGrid1->isColumnHidden(coluna), coluna == colunaOculta);
            // Still hidden after the query opens again.
            clicaTitulo(dialogo->DBGrid1, colunaOculta == 0 ? 1 : 0);
            QVERIFY(dialogo->DBGrid1->isColumnHidden(colunaOculta));
            digita("PORTUGUÊS");
            tecla(Qt::Key_Return);
        });
        // Position 1 of the statement's columns, hidden or not.
        const QVariant valor = dialogo->Open(sql, colunaOculta == 0 ? 2 : 1, defaultField, 4, pgWordSearch, {});
        QCOMPARE(valor, QVariant(1.0));
        // A statement without it shows every column again.
        quandoMostrar(dialogo, [&] {
            // A statement with no ROWID alias shows all its columns again.
            QVERIFY(!dialogo->DBGrid1->isColumnHidden(0));
            QVERIFY(!dialogo->DBGrid1->isColumnHidden(1));
        });
        abreIdiomas();
    }

    void titleClickOrdersAscending()
    {
        quandoMostrar(dialogo, [&] {
            for (int vez = 0; vez < 2; ++vez) {
                clicaTitulo(dialogo->DBGrid1, 1);
                QCOMPARE(dialogo->Query->sql().mid(3),
                         QStringList({MarcadorWhere, MarcadorOrderBy, "ORDER BY \"Descrição\""}));
                // Ascending by description in the database's order; the second click keeps it
                // ascending.
                QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1), DescricoesOrdenadas);
            }
            // Back to the codes: the ordering given at opening is replaced.
            clicaTitulo(dialogo->DBGrid1, 0);
            QCOMPARE(dialogo->Query->sql().mid(3),
                     QStringList({MarcadorWhere, MarcadorOrderBy, "ORDER BY \"Código\""}));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        });
        abreIdiomas(1, pgWordSearch, "Descrição");
    }

    void searchAndOrderingKeepEachOther()
    {
        quandoMostrar(dialogo, [&] {
            pesquisa("RadioMaiuscula", "Contendo", "a");   // several rows
            clicaTitulo(dialogo->DBGrid1, 1);
            const QString where = "WHERE Upper(\"Descrição\") LIKE '%A%' ";
            // The WHERE line sits after the WHERE marker and the ORDER BY line after the order
            // marker, so a title click keeps the search and a search keeps the ordering.
            QCOMPARE(dialogo->Query->sql().mid(3),
                     QStringList({MarcadorWhere, where, MarcadorOrderBy, "ORDER BY \"Descrição\""}));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1),
                     QStringList({"100% ALGODÃO", "AXB", "A_B", "CAFÉ", "D'ÁVILA", "ESPAÑOL"}));
            pesquisa("RadioMaiuscula", "Contendo", "ñ");   // one row: confirmed
        });
        QCOMPARE(abreIdiomas(), QVariant(2.0));
        // After the confirming search the statement still holds both lines.
        QCOMPARE(dialogo->Query->sql().mid(3),
                 QStringList({MarcadorWhere, "WHERE Upper(\"Descrição\") LIKE '%Ñ%' ", MarcadorOrderBy,
                              "ORDER BY \"Descrição\""}));
    }

    // One dialog serves every lookup: the search text, the letter case, the
    // state of B_Localiza, the size and the position stay; the statement, the
    // field list and the operator are those of the new lookup.
    void stateKeptBetweenLookups()
    {
        const QPoint posicao(40, 30);
        quandoMostrar(dialogo, [&] {
            // The size and position set during the first showing are checked during the second.
            dialogo->resize(600, 500);
            dialogo->move(posicao);
            clicaComMouse(radio("RadioIdentico"));
            digita("ESPAÑOL");
            // Identical case under Iniciado, the default operator 1, gives 'ESPAÑOL%', which
            // matches one row and confirms code 2.
            tecla(Qt::Key_Return);
        });
        QCOMPARE(abreIdiomas(), QVariant(2.0));

        quandoMostrar(dialogo, [&] {
            QCOMPARE(dialogo->Word_Search->text(), QStringLiteral("ESPAÑOL"));
            QCOMPARE(dialogo->Word_Search->selectedText(), QStringLiteral("ESPAÑOL"));
            QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);
            QVERIFY(radio("RadioIdentico")->isChecked());
            QVERIFY(dialogo->B_Localiza->isEnabled());
            QCOMPARE(dialogo->size(), QSize(600, 500));
            QCOMPARE(dialogo->pos(), posicao);
            QCOMPARE(dialogo->ComboBox2->currentText(), QStringLiteral("Contendo"));
            // The new statement shows its three rows before any search.
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 3);
            digita("selo");   // replaces the selected text
            tecla(Qt::Key_Return);
            QVERIFY(dialogo->isVisible());   // identical case: no "selo"
            QCOMPARE(linhasWhere(dialogo->Query->sql()), QStringList{"WHERE \"Descrição\" LIKE '%selo%' "});
        });
        // Operator 3 makes Contendo current for this lookup, while the Identical letter case stays
        // from the last one.
        QVERIFY(dialogo->Open(Pacotes, 1, 2, 3, pgWordSearch, {}).isNull());
    }

    void cancelling_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::newRow("Esc in the search text") << "Word_Search";
        QTest::newRow("Esc in the grid") << "DBGrid1";
        QTest::newRow("Esc in the field list") << "ComboBox1";
        QTest::newRow("Cancela button") << "B_Cancela";
        QTest::newRow("window closed") << "close";
    }

    void cancelling()
    {
        QFETCH(QString, onde);
        quandoMostrar(dialogo, [&] {
            if (onde == "close") {
                dialogo->close();
            } else if (onde == "B_Cancela") {
                clicaComMouse(dialogo->B_Cancela);
            } else {
                // The named child takes the focus first, so Escape cancels whichever of the three
                // has it.
                dialogo->findChild<QWidget *>(onde)->setFocus();
                tecla(Qt::Key_Escape);
            }
            QVERIFY(!dialogo->isVisible());
        });
        QVERIFY(abreIdiomas().isNull());
        // Each way out returns null and leaves the query closed.
        QVERIFY(!dialogo->Query->isActive());
    }

    void confirming_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("Enter in the grid") << "grid";
        QTest::newRow("Enter in the field list") << "field list";
        QTest::newRow("double click") << "double click";
        QTest::newRow("OK button") << "B_OK";
    }

    void confirming()
    {
        QFETCH(QString, como);
        quandoMostrar(dialogo, [&] {
            if (como == "double click") {
                clicaDuasVezesNaLinha(dialogo->DBGrid1, 3);
                QVERIFY(!dialogo->isVisible());
                return;
            }
            // A single click on row 2 makes record 2, code 3, current without confirming.
            QTest::mouseClick(dialogo->DBGrid1->viewport(), Qt::LeftButton, {},
                              dialogo->DBGrid1->visualRect(dialogo->DBGrid1->model()->index(2, 1)).center());
            QCOMPARE(dialogo->Query->recNo(), 2);
            if (como == "grid") {
                tecla(Qt::Key_Return);
            } else if (como == "field list") {
                dialogo->ComboBox1->setFocus();
                tecla(Qt::Key_Return);
            } else {
                clicaComMouse(dialogo->B_OK);
            }
            QVERIFY(!dialogo->isVisible());
        });
        // The double click picks row 3, code 4; the other paths confirm the clicked row 2, code 3.
        QCOMPARE(abreIdiomas(), QVariant(como == "double click" ? 4.0 : 3.0));
    }

    void listOnly()
    {
        quandoMostrar(dialogo, [&] {
            QVERIFY(dialogo->Panel1->isHidden());
            QVERIFY(dialogo->B_Localiza->isHidden());
            QVERIFY(!dialogo->Pesquisar1->isEnabled());
            // Tag 0 marks the pgSingle style.
            QCOMPARE(dialogo->Tag, 0);
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            const QStringList comando = dialogo->Query->sql();
            tecla(Qt::Key_F3);   // the greyed item takes F3 and does nothing
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->Query->sql(), comando);
            // Down moves from the first row, code 1, to the second, code 2.
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Return);
        });
        QCOMPARE(abreIdiomas(1, pgSingle), QVariant(2.0));

        // The next lookup with the search row offers it again.
        quandoMostrar(dialogo, [&] {
            QVERIFY(!dialogo->Panel1->isHidden());
            QVERIFY(!dialogo->B_Localiza->isHidden());
            QVERIFY(dialogo->Pesquisar1->isEnabled());
            QCOMPARE(dialogo->Tag, 1);
        });
        abreIdiomas();
    }

    void failingStatementLeavesOpenBeforeShowing()
    {
        // The flag returned by quandoMostrar is read through *mostrado afterwards; it stays false
        // because the dialog is never shown.
        const auto mostrado = quandoMostrar(dialogo, [] {});
        // The statement names a table that does not exist, so Open throws before the dialog
        // appears.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 dialogo->Open("SELECT nada FROM korva_pcp.nao_existe", 1, 2, 1, pgWordSearch, {}));
        // Lets any pending events run before the flag is checked.
        QCoreApplication::processEvents();
        QVERIFY(!*mostrado);
        QVERIFY(!dialogo->Query->isActive());
    }

    // A comparison the database rejects: the error reaches the user through the
    // handler dispatch, the cursor is back, the grid is empty, the dialog stays
    // open and the next search replaces the WHERE line again.
    void rejectedSearch()
    {
        MensagensMostradas mensagens;
        // The Data column is built from the code, so code 3 gives TO_DATE('01/03/2024',
        // 'DD/MM/YYYY'), 1 March 2024.
        const QString datas = "SELECT id_idioma \"Código\", TO_DATE('01/0' || id_idioma || '/2024', 'DD/MM/YYYY') "
                              "\"Data\" FROM korva_pcp.idioma";
        quandoMostrar(dialogo, [&] {
            // "<" against an impossible date literal makes the database reject the statement.
            pesquisa("RadioIdentico", "<", "45/13/2024");
            QCOMPARE(mensagens.textos.size(), 1);
            QVERIFY2(mensagens.textos.first().startsWith("ORA-"), qPrintable(mensagens.textos.first()));
            QCOMPARE(mensagens.tipos.first(), widgets::MsgDlgType::Error);
            QVERIFY(!QApplication::overrideCursor());
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 0);
            QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);

            // Switching to Código and searching "= '3'" in identical case finds one row and
            // confirms it, and column 2, the date, is returned.
            dialogo->ComboBox1->setCurrentText("Código");
            pesquisa("RadioIdentico", "=", "3");
        });
        QCOMPARE(dialogo->Open(datas, 2, 2, 1, pgWordSearch, {}).toDate(), QDate(2024, 3, 1));
        QCOMPARE(linhasWhere(dialogo->Query->sql()), QStringList{"WHERE \"Código\" = '3' "});
        // The second search adds no message.
        QCOMPARE(mensagens.textos.size(), 1);
    }

    // Oracle cannot read 'abc' as a number and rejects the statement
    // (ORA-01722); the embedded database compares the number with the text.
    void numberComparedWithTextIsRejected()
    {
        MensagensMostradas mensagens;
        quandoMostrar(dialogo, [&] {
            // Código is a number column, so the literal 'abc' is compared with numbers.
            dialogo->ComboBox1->setCurrentText("Código");
            pesquisa("RadioIdentico", "<", "abc");
        });
        abreIdiomas();
        // Oracle cannot read 'abc' as a number: the error reaches the user.
        QCOMPARE(mensagens.textos.size(), 1);
        QVERIFY2(mensagens.textos.first().contains("ORA-01722"), qPrintable(mensagens.textos.first()));
    }
};

QTEST_MAIN(TestPesquisaGlobal5)
#include "tst_pesquisaglobal5.moc"
