// The lookup dialog TF_PesquisaGlobal2: what sets it apart from
// TF_PesquisaGlobal5, shown modally and driven as a user would.
#include "ClausulasSQL.h"
#include "C_PesquisaGlobal2.h"
#include "PesquisaTeste.h"
#include "query.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace framework::ClausulasSQL;

namespace {

// This statement has no WHERE or ORDER BY of its own; the dialog nests it as a subquery.
const QString Idiomas = QStringLiteral("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma");

} // namespace

class TestPesquisaGlobal2 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BaseDePesquisa> base;
    TF_PesquisaGlobal2 *dialogo = nullptr;

private slots:
    void init()
    {
        base = std::make_unique<BaseDePesquisa>();
        dialogo = new TF_PesquisaGlobal2(base->dataBase());
    }

    void cleanup()
    {
        delete dialogo;
        base.reset();
    }

    void designOfTheDialog()
    {
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Pesquisa "));
        QCOMPARE(dialogo->size(), QSize(705, 440));
        QVERIFY(dialogo->keyPreview());
        // This dialog has no B_Localiza at all, so the pointer is null, unlike in
        // TF_PesquisaGlobal5.
        QVERIFY(!dialogo->B_Localiza);
        QCOMPARE(dialogo->B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
        QCOMPARE(dialogo->B_Pesquisa->parentWidget(), dialogo->Panel1);
        QStringList operadores;
        for (int i = 0; i < dialogo->ComboBox2->count(); ++i)
            operadores << dialogo->ComboBox2->itemText(i);
        // "Contendo" comes first here, so operator 1 given to Open selects it.
        QCOMPARE(operadores, QStringList({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    }

    // The statement is wrapped without an ordering; one row after a search
    // does not confirm it, and the search button works with an empty text.
    void searchNeverConfirmsByItself()
    {
        quandoMostrar(dialogo, [&] {
            QCOMPARE(dialogo->Query->sql(),
                     QStringList({"SELECT * FROM (", Idiomas, ")", MarcadorWhere, MarcadorOrderBy}));
            QCOMPARE(dialogo->ComboBox2->currentText(), QStringLiteral("Contendo"));
            QCOMPARE(QApplication::focusWidget(), dialogo->Word_Search);
            QVERIFY(dialogo->B_Pesquisa->isEnabled());
            // The default "Contendo" with an empty text still runs a search and shows every row.
            clicaComMouse(dialogo->B_Pesquisa);   // empty text: every row
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 8);
            dialogo->Word_Search->setFocus();
            digita("ñ");
            QVERIFY(dialogo->B_Pesquisa->isEnabled());
            tecla(Qt::Key_Return);
            QVERIFY(dialogo->isVisible());
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 1);
            // The text becomes an upper-cased literal inside the WHERE line, and ESPAÑOL is the
            // only match.
            QCOMPARE(linhasWhere(dialogo->Query->sql()), QStringList{"WHERE Upper(\"Descrição\") LIKE '%Ñ%' "});
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            tecla(Qt::Key_Return);   // Enter in the grid confirms
        });
        // The arguments are the statement, the column returned, the default field, the operator
        // and the style; column 1 of ESPAÑOL's row is 2.
        QCOMPARE(dialogo->Open(Idiomas, 1, 2, 1, pgWordSearch), QVariant(2.0));
        QVERIFY(!dialogo->Query->isActive());
    }

    void severalRowsStayOnTheFirst()
    {
        quandoMostrar(dialogo, [&] {
            digita("a");
            tecla(Qt::Key_F3);
            // %A% leaves six rows, and the current record stays on the first one, recNo 0, without
            // confirming.
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 6);
            QCOMPARE(dialogo->Query->recNo(), 0);
            tecla(Qt::Key_Escape);
        });
        QVERIFY(dialogo->Open(Idiomas, 1, 2, 1, pgWordSearch).isNull());
    }

    void rowidIsAColumnLikeAnyOther()
    {
        // An alias named ROWID is listed and shown like any other column, and default field 2
        // preselects it.
        const QString sql = "SELECT id_idioma \"Código\", descricao \"ROWID\" FROM korva_pcp.idioma";
        quandoMostrar(dialogo, [&] {
            QCOMPARE(dialogo->ComboBox1->count(), 2);
            QCOMPARE(dialogo->ComboBox1->currentText(), QStringLiteral("ROWID"));
            QVERIFY(!dialogo->DBGrid1->isColumnHidden(1));
            // No description matches, so the grid empties, and Return on the empty grid makes Open
            // return null.
            digita("inglês");   // not there
            tecla(Qt::Key_Return);
            QCOMPARE(dialogo->DBGrid1->model()->rowCount(), 0);
            tecla(Qt::Key_Return);
        });
        QVERIFY(dialogo->Open(sql, 2, 2, 1, pgWordSearch).isNull());
    }

    void titleClickOrdersAscending()
    {
        quandoMostrar(dialogo, [&] {
            // A second click on the same title does not reverse the order; it stays ascending.
            for (int vez = 0; vez < 2; ++vez) {
                clicaTitulo(dialogo->DBGrid1, 1);
                // mid(3) skips the opening line, the statement and the closing parenthesis; the
                // ORDER BY line follows the order marker.
                QCOMPARE(dialogo->Query->sql().mid(3),
                         QStringList({MarcadorWhere, MarcadorOrderBy, "ORDER BY \"Descrição\""}));
                QCOMPARE(textosDaColuna(dialogo->DBGrid1, 1).first(), QStringLiteral("100% ALGODÃO"));
            }
            tecla(Qt::Key_Return);
        });
        // By description the first row is 100% ALGODÃO, whose code is 5.
        QCOMPARE(dialogo->Open(Idiomas, 1, 2, 1, pgWordSearch), QVariant(5.0));
    }

    void listOnly()
    {
        quandoMostrar(dialogo, [&] {
            QVERIFY(dialogo->Panel1->isHidden());
            QVERIFY(!dialogo->Pesquisar1->isEnabled());
            QCOMPARE(QApplication::focusWidget(), dialogo->DBGrid1);
            tecla(Qt::Key_F3);
            // In the pgSingle style, F3 adds no WHERE line.
            QCOMPARE(linhasWhere(dialogo->Query->sql()), QStringList());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);   // the last row
            tecla(Qt::Key_Return);
        });
        // Ctrl+End goes to the last row, and result field 2 returns its description.
        QCOMPARE(dialogo->Open(Idiomas, 2, 2, 1, pgSingle), QVariant("CAFÉ"));
    }
};

QTEST_MAIN(TestPesquisaGlobal2)
#include "tst_pesquisaglobal2.moc"
