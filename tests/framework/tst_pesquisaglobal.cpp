// The lookup dialog TF_PesquisaGlobal: the caller's own statement searched
// through its :WordSearch parameter, and the title sort that rewrites the
// statement.
#include "C_PesquisaGlobal.h"
#include "PesquisaTeste.h"
#include "query.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// The dialog binds its search pattern to :WordSearch, so a search changes only the bound value and
// never the text of this statement.
const QString ComParametro = QStringLiteral(
    "SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma WHERE descricao LIKE :WordSearch "
    "ORDER BY id_idioma");
// Used with WordSearch off, where the search row is hidden and no parameter is bound.
const QString SemParametro =
    QStringLiteral("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma ORDER BY id_idioma");
// Its lines are joined by \n; the title sort rewrites them with \r\n.
const QString ParametroEmLinhas =
    QStringLiteral("SELECT id_idioma \"Código\", descricao \"Descrição\"\nFROM korva_pcp.idioma\n"
                   "WHERE descricao LIKE :WordSearch");

} // namespace

class TestPesquisaGlobal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BaseDePesquisa> base;
    TF_PesquisaGlobal *dialogo = nullptr;

    // Sets the statement, whether the search row is offered, and which column is returned, counted
    // from 1. It then shows the dialog modally, and the lambda given to quandoMostrar beforehand
    // runs while the dialog is shown.
    QVariant abre(const QString &sql, bool wordSearch, int resultField = 1)
    {
        dialogo->Query->setSql(sql);
        dialogo->WordSearch = wordSearch;
        dialogo->ResultField = resultField;
        return dialogo->Open();
    }

private slots:
    void init()
    {
        base = std::make_unique<BaseDePesquisa>();
        // A new dialog for each test function, on the test database; cleanup deletes it before the
        // database goes.
        dialogo = new TF_PesquisaGlobal(base->dataBase());
    }

    void cleanup()
    {
        delete dialogo;
        base.reset();
    }

    void designOfTheDialog()
    {
        QCOMPARE(dialogo->size(), QSize(426, 336));
        QCOMPARE(dialogo->Pesquisar1->text(), QStringLiteral("&Pesquisar"));
        QCOMPARE(dialogo->Pesquisar1->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(dialogo->Pesquisar2->text(), QStringLiteral("&Localizar"));
        QVERIFY(dialogo->RadioConteudo->isChecked());
        QCOMPARE(dialogo->RadioIniciadoPor->text(), QStringLiteral("Iniciado por"));
        QCOMPARE(dialogo->RadioFinalizadoPor->text(), QStringLiteral("Finalizado por"));
        QCOMPARE(dialogo->B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
    }

    void parameterSearch_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QStringList>("descricoes");
        // " ol " is trimmed and upper-cased to %OL%, which among the descriptions matches only
        // ESPAÑOL.
        QTest::newRow("contents") << "RadioConteudo" << " ol " << "%OL%" << QStringList({"ESPAÑOL"});
        // A% matches both A_B and AXB.
        QTest::newRow("starts with") << "RadioIniciadoPor" << "a" << "A%" << QStringList({"A_B", "AXB"});
        QTest::newRow("ends with") << "RadioFinalizadoPor" << "sh" << "%SH" << QStringList({"ENGLISH"});
        // The apostrophe travels inside the bound value, so it is searched for as an ordinary
        // character and finds D'ÁVILA.
        QTest::newRow("quote is text") << "RadioConteudo" << "'" << "%'%" << QStringList({"D'ÁVILA"});
    }

    // The text, upper-cased and stripped, becomes the pattern bound to
    // :WordSearch; a search never confirms, Enter in the row moves to the grid.
    void parameterSearch()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, texto);
        QFETCH(QString, padrao);
        QFETCH(QStringList, descricoes);
        quandoMostrar(dialogo, [&] {
            QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);
            // Before anything is typed the parameter holds %%, which lets all 8 rows through.
            QCOMPARE(dialogo->Query->paramByName("WordSearch").value().toString(), QStringLiteral("%%"));
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 8);
            clicaComMouse(dialogo->findChild<QRadioButton *>(opcao));
            digita(texto);
            tecla(Qt::Key_Return);
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->Query->paramByName("WordSearch").value().toString(), padrao);
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1), descricoes);
            QCOMPARE(dialogo->Query->sql(), QStringList{ComParametro});
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            tecla(Qt::Key_Return);
        });
        // Result field 2 returns the description of the confirmed row, the first one found.
        QCOMPARE(abre(ComParametro, true, 2), QVariant(descricoes.first()));
    }

    void confirmationKeepsEveryColumn()
    {
        quandoMostrar(dialogo, [&] {
            digita("CAF");
            clicaComMouse(dialogo->B_Pesquisa);
            clicaDuasVezesNaLinha(dialogo->DBGrid1, 0);
        });
        // "CAF" under the default contents choice matches only CAFÉ, whose code is 8;
        // double-clicking its row confirms it and Open returns column 1.
        QCOMPARE(abre(ComParametro, true), QVariant(8.0));
        // GetResults gives each column of the confirmed row, not only ResultField.
        QCOMPARE(dialogo->GetResults(1), QVariant(8.0));
        QCOMPARE(dialogo->GetResults(2), QVariant("CAFÉ"));
        // The query is closed once the dialog returns.
        QVERIFY(!dialogo->Query->isActive());

        // Cancelled: no results, and the text is emptied at the next showing.
        quandoMostrar(dialogo, [&] {
            QVERIFY(dialogo->Word_Search->text().isEmpty());
            tecla(Qt::Key_Escape);
        });
        // A cancelled lookup returns a null QVariant and clears the stored results as well.
        QVERIFY(abre(ComParametro, true).isNull());
        QVERIFY(dialogo->GetResults(1).isNull());
    }

    void withoutWordSearch()
    {
        quandoMostrar(dialogo, [&] {
            QVERIFY(dialogo->Panel1->isHidden());
            QVERIFY(!dialogo->Pesquisar1->isEnabled());
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            tecla(Qt::Key_F3);   // greyed: nothing happens
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 8);
            // Down moves from the first row, code 1, to the second, code 2, whose description
            // ESPAÑOL is returned as column 2.
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Return);
        });
        QCOMPARE(abre(SemParametro, false, 2), QVariant("ESPAÑOL"));
    }

    // Each click rewrites the statement as one line ordered by the column,
    // ascending and descending in turn; the condition and the parameter stay.
    void titleSortAlternates()
    {
        quandoMostrar(dialogo, [&] {
            digita("o");
            tecla(Qt::Key_Return);
            // After "o", three rows remain: PORTUGUÊS, ESPAÑOL and 100% ALGODÃO. The rewrite joins
            // the original lines with \r\n and writes the condition's where in lower case.
            const QString cabeca = "SELECT id_idioma \"Código\", descricao \"Descrição\"\r\nFROM korva_pcp.idioma\r\n"
                                   " where descricao LIKE :WordSearch";
            const QStringList descendente{"PORTUGUÊS", "ESPAÑOL", "100% ALGODÃO"};
            QStringList ascendente = descendente;
            std::reverse(ascendente.begin(), ascendente.end());

            clicaTitulo(dialogo->DBGrid1, 1);
            QCOMPARE(dialogo->Query->sql(),
                     QStringList{cabeca + " order by \"Descrição\" ASC /* ORDER ASC */"});
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1), ascendente);
            // The rewrite keeps the bound pattern, so the rows still match %O%.
            QCOMPARE(dialogo->Query->paramByName("WordSearch").value().toString(), QStringLiteral("%O%"));

            clicaTitulo(dialogo->DBGrid1, 1);
            QVERIFY(dialogo->Query->sql().first().endsWith(" where descricao LIKE :WordSearch order by "
                                                           "\"Descrição\" DESC /* ORDER DESC */"));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1), descendente);

            clicaTitulo(dialogo->DBGrid1, 1);
            QVERIFY(dialogo->Query->sql().first().endsWith("\"Descrição\" ASC /* ORDER ASC */"));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1), ascendente);

            // Clicking a different column starts again at ascending for that column.
            clicaTitulo(dialogo->DBGrid1, 0);
            QVERIFY(dialogo->Query->sql().first().endsWith(" order by \"Código\" ASC /* ORDER ASC */"));
            QCOMPARE(textosDaColuna(dialogo->DBGrid1, 0), QStringList({"1", "2", "5"}));
            tecla(Qt::Key_Escape);
        });
        // The lambda above runs during this call, and its final Escape closes the dialog.
        abre(ParametroEmLinhas, true);
    }

    void failedTitleSortRestoresTheStatement()
    {
        MensagensMostradas mensagens;
        // The "where" inside the column name cuts the statement in the wrong place.
        const QString sql = "SELECT id_idioma \"Código\", descricao \"Somewhere\" FROM korva_pcp.idioma";
        quandoMostrar(dialogo, [&] {
            clicaTitulo(dialogo->DBGrid1, 0);
            // The sort fails with an error message and the statement is put back as it was, with
            // all 8 rows still shown and the wait cursor removed.
            QCOMPARE(mensagens.textos, QStringList{"Erro no filtro!"});
            QCOMPARE(mensagens.tipos.first(), widgets::MsgDlgType::Error);
            QCOMPARE(dialogo->Query->sql(), QStringList{sql});
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 8);
            QVERIFY(!QApplication::overrideCursor());
            tecla(Qt::Key_Return);
        });
        // Return confirms the first row, whose code is 1.
        QCOMPARE(abre(sql, false), QVariant(1.0));
    }
};

QTEST_MAIN(TestPesquisaGlobal)
#include "tst_pesquisaglobal.moc"
