// The filter builder on the embedded database: the statements the criteria
// produce, the rows they return, its error messages, and the criteria a
// browse window keeps between two uses.

#include "ClausulasSQL.h"
#include "C_EntryGrid5.h"
#include "C_FiltroGlobal2.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "query.h"
#include "ModuleContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace framework::ClausulasSQL;

namespace {

// One criterion as the user types it.
struct Linha
{
    // An empty conector leaves the connector combo as the new row has it, and an empty valor2
    // types nothing into the second value box.
    QString conector, campo, operador, valor1, valor2;
};

// The rows of company 1; company 2's row is left out by the statement's parameter.
const QStringList Inserts{
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, DATA_ULTIMA_IMPRESSAO) "
    "VALUES (1, 1, 'CAIXA', TO_DATE('01-01-2024', 'DD-MM-YYYY'))",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, DATA_ULTIMA_IMPRESSAO) "
    "VALUES (2, 1, 'O''BRIEN', TO_DATE('15-01-2024', 'DD-MM-YYYY'))",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (3, 1, 'PALETE')",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, DATA_ULTIMA_IMPRESSAO) "
    "VALUES (4, 1, 'CAIXA GRANDE', TO_DATE('01-02-2024', 'DD-MM-YYYY'))",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, DATA_ULTIMA_IMPRESSAO) "
    "VALUES (5, 2, 'CAIXA', TO_DATE('01-01-2024', 'DD-MM-YYYY'))",
};

// With EMPRESA = 1, company 2's row is filtered out by the parameter and id 4 by the condition
// after the WHERE marker, so the unfiltered browse shows ids 1, 2 and 3. Filtering replaces that
// condition: with no criteria it shows 1, 2, 3 and 4.
const QStringList Statement{
    "SELECT * FROM (SELECT ID_LAYOUT_EXP, DESCRICAO, DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP",
    "               WHERE CODIGO_EMPRESA = :EMPRESA)",
    MarcadorWhere,
    "WHERE ID_LAYOUT_EXP <> 4",
    MarcadorOrderBy,
    "ORDER BY ID_LAYOUT_EXP",
};

} // namespace

// Registers Linha with the meta-type system so QTest data columns can hold a Linha and a
// QList<Linha>.
Q_DECLARE_METATYPE(Linha)

class TestFiltroGlobal2 : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> fixture;
    // The browse query that Filtro rewrites; the tests read its statement and rows afterwards.
    std::unique_ptr<db::Query> table;

    // The caption the user picks for an operator or connector named by its
    // Portuguese caption, in the active language.
    static QString caption(const QList<framework::FiltroSQL::Opcao> &options, const QString &portuguese)
    {
        // Turns the Portuguese caption into its code, then that code into the caption of the
        // active language, so the same test data works in every language.
        return framework::FiltroSQL::legendaDe(options, framework::FiltroSQL::codigoDe(options, portuguese));
    }

    // The user adds `linhas` in the dialog and presses OK (or Cancela).
    void typeCriteria(const QList<Linha> &linhas, bool confirm = true)
    {
        // The fixture calls this with the dialog when it is shown. The lines are captured by value
        // because the callback runs after typeCriteria has returned.
        fixture->user = [linhas, confirm](QDialog *dialog) {
            auto *filtro = static_cast<TF_FiltroGlobal2 *>(dialog);
            for (const Linha &l : linhas) {
                // Each B_Insere click adds a new criteria row, and the combos and edits that
                // follow write into that row.
                QTest::mouseClick(filtro->B_Insere, Qt::LeftButton);
                if (!l.conector.isEmpty())
                    filtro->DBComboBox3->setCurrentText(caption(framework::FiltroSQL::Conectores, l.conector));
                filtro->DBComboBox1->setCurrentText(l.campo);
                filtro->DBComboBox2->setCurrentText(caption(framework::FiltroSQL::Operadores, l.operador));
                // The value box is cleared before typing, so the text typed is the whole value.
                filtro->DBEdit1->clear();
                QTest::keyClicks(filtro->DBEdit1, l.valor1);
                if (!l.valor2.isEmpty())
                    QTest::keyClicks(filtro->DBEdit2, l.valor2);
            }
            QTest::mouseClick(confirm ? filtro->B_OK : filtro->B_Cancela, Qt::LeftButton);
        };
    }

    // Runs one Filtro on the browse query; returns the dialog's OK.
    bool filter(const QList<Linha> &linhas, bool confirm = true)
    {
        typeCriteria(linhas, confirm);
        TF_FiltroGlobal2 dialogo;
        // The dialog's criteria query is opened empty before Filtro is called, as every direct use
        // in this file does.
        dialogo.Q_Criterio().open();
        dialogo.Filtro(*table);
        return dialogo.OK();
    }

    // A browse window on the statement, shown, whose filter button opens the filter.
    void showBrowseWindow(TF_EntryGrid5 &form)
    {
        // All three restriction flags are 0, so the filter button is enabled. EMPRESA is set after
        // setSql because the parameter belongs to that statement.
        fixture->setRestrictions(0, 0, 0);
        form.MainTable->setSql(Statement);
        form.MainTable->paramByName(QStringLiteral("EMPRESA")).setValue(1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    // Column 0 is ID_LAYOUT_EXP in Statement's inner select list.
    QList<int> ids() const
    {
        QList<int> lista;
        for (int i = 0; i < table->recordCount(); ++i)
            lista << table->valueAt(i, 0).toInt();
        return lista;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        // The rows are inserted before the browse query opens, so it shows ids 1, 2 and 3.
        for (const QString &insert : Inserts)
            fixture->host.exec(insert);
        table = std::make_unique<db::Query>();
        table->setDatabaseName(session::DataBaseName());
        table->setSql(Statement);
        table->paramByName(QStringLiteral("EMPRESA")).setValue(1);
        table->open();
    }

    void cleanup()
    {
        table.reset();
        fixture.reset();
    }

    // Results include id 4 whenever it matches, proving the old condition is gone. CONTENDO "AIX"
    // gives 1 and 4 (CAIXA, CAIXA GRANDE). " 3 " with spaces is read as 3. "2.5" is accepted as a
    // decimal and "1, 2,4" allows spaces around the commas. The E row keeps ids that start with
    // CAIXA and exceed 1, which leaves only 4. The first row's connector has no effect.
    void operatorsOnEachFieldType_data()
    {
        QTest::addColumn<QList<Linha>>("linhas");
        QTest::addColumn<QList<int>>("expected");
        const QString texto = "DESCRICAO", numero = "ID_LAYOUT_EXP", data = "DATA_ULTIMA_IMPRESSAO";
        QTest::newRow("IGUAL text") << QList<Linha>{{"", texto, "IGUAL", "CAIXA", ""}} << QList<int>{1};
        QTest::newRow("IGUAL text with a quote") << QList<Linha>{{"", texto, "IGUAL", "O'BRIEN", ""}} << QList<int>{2};
        QTest::newRow("CONTENDO text") << QList<Linha>{{"", texto, "CONTENDO", "AIX", ""}} << QList<int>{1, 4};
        QTest::newRow("INICIADO text") << QList<Linha>{{"", texto, "INICIADO", "CAIXA", ""}} << QList<int>{1, 4};
        QTest::newRow("FINALIZADO text") << QList<Linha>{{"", texto, "FINALIZADO", "GRANDE", ""}} << QList<int>{4};
        QTest::newRow("DIFERENTE text") << QList<Linha>{{"", texto, "DIFERENTE", "CAIXA", ""}} << QList<int>{2, 3, 4};
        QTest::newRow("DENTRO text") << QList<Linha>{{"", texto, "DENTRO", "CAIXA, PALETE", ""}} << QList<int>{1, 3};
        QTest::newRow("MAIOR IGUAL number") << QList<Linha>{{"", numero, "MAIOR IGUAL", "2", ""}} << QList<int>{2, 3, 4};
        QTest::newRow("MENOR number") << QList<Linha>{{"", numero, "MENOR", "3", ""}} << QList<int>{1, 2};
        QTest::newRow("MENOR IGUAL number") << QList<Linha>{{"", numero, "MENOR IGUAL", " 3 ", ""}} << QList<int>{1, 2, 3};
        QTest::newRow("MAIOR number, decimal") << QList<Linha>{{"", numero, "MAIOR", "2.5", ""}} << QList<int>{3, 4};
        QTest::newRow("DENTRO number") << QList<Linha>{{"", numero, "DENTRO", "1, 2,4", ""}} << QList<int>{1, 2, 4};
        QTest::newRow("ENTRE number") << QList<Linha>{{"", numero, "ENTRE", "2", "3"}} << QList<int>{2, 3};
        QTest::newRow("NULO date") << QList<Linha>{{"", data, "NULO", "", ""}} << QList<int>{3};
        QTest::newRow("ENTRE date") << QList<Linha>{{"", data, "ENTRE", "01/01/2024", "31/01/2024"}} << QList<int>{1, 2};
        QTest::newRow("MAIOR date") << QList<Linha>{{"", data, "MAIOR", "01/01/2024", ""}} << QList<int>{2, 4};
        QTest::newRow("IGUAL date") << QList<Linha>{{"", data, "IGUAL", "15/01/2024", ""}} << QList<int>{2};
        QTest::newRow("E joins") << QList<Linha>{{"", texto, "INICIADO", "CAIXA", ""}, {"E", numero, "MAIOR", "1", ""}}
                                 << QList<int>{4};
        QTest::newRow("OU joins, first connector ignored")
            << QList<Linha>{{"OU", texto, "IGUAL", "PALETE", ""}, {"OU", numero, "IGUAL", "1", ""}} << QList<int>{1, 3};
        QTest::newRow("no criteria: old conditions gone") << QList<Linha>{} << QList<int>{1, 2, 3, 4};
        // Values that try to widen the rows returned.
        QTest::newRow("quote injection") << QList<Linha>{{"", texto, "IGUAL", "x' OR 'a'='a", ""}} << QList<int>{};
        QTest::newRow("quote injection in a LIKE")
            << QList<Linha>{{"", texto, "CONTENDO", "x' OR 'a' LIKE 'a", ""}} << QList<int>{};
        QTest::newRow("quote injection in a list")
            << QList<Linha>{{"", texto, "DENTRO", "x') OR ('a'='a", ""}} << QList<int>{};
    }

    void operatorsOnEachFieldType()
    {
        QFETCH(QList<Linha>, linhas);
        QFETCH(QList<int>, expected);
        QVERIFY2(filter(linhas), qPrintable(fixture->messageTexts().join(" / ")));
        QCOMPARE(ids(), expected);
        QVERIFY(fixture->messages.empty());
        // The ordering and the parameter survive the new statement.
        QCOMPARE(table->sql().mid(table->sql().size() - 2), QStringList({MarcadorOrderBy, "ORDER BY ID_LAYOUT_EXP"}));
        QCOMPARE(table->paramByName(QStringLiteral("EMPRESA")).value().toInt(), 1);
    }

    // The three LIKE operators compare the value as typed: its own % and _
    // (and the escape character) are text, not wildcards.
    void wildcardsInTheValueAreText_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("percent, CONTENDO") << Linha{"", "DESCRICAO", "CONTENDO", "100%", ""} << QList<int>{6};
        QTest::newRow("underscore, INICIADO") << Linha{"", "DESCRICAO", "INICIADO", "CAIXA_", ""} << QList<int>{8};
        QTest::newRow("underscore, FINALIZADO") << Linha{"", "DESCRICAO", "FINALIZADO", "_P", ""} << QList<int>{8};
        QTest::newRow("backslash, CONTENDO") << Linha{"", "DESCRICAO", "CONTENDO", "\\%", ""} << QList<int>{10};
        QTest::newRow("plain value still matches inside") << Linha{"", "DESCRICAO", "CONTENDO", "XP", ""} << QList<int>{9};
    }

    // Rows 6 to 10 each differ from a neighbour only by a wildcard character. "100%" matches 6 but
    // not 7, "1000 UNIDADES". "CAIXA_" matches 8 but not 9, "CAIXAXP". "XP" matches only 9,
    // because 8 has "_P" there.
    void wildcardsInTheValueAreText()
    {
        QFETCH(Linha, linha);
        QFETCH(QList<int>, expected);
        for (const char *insert : {
                 "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (6, 1, 'DESCONTO 100% A VISTA')",
                 "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (7, 1, 'DESCONTO 1000 UNIDADES')",
                 "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (8, 1, 'CAIXA_P')",
                 "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (9, 1, 'CAIXAXP')",
                 "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO) VALUES (10, 1, 'BARRA \\% INVERTIDA')"})
            fixture->host.exec(QString::fromUtf8(insert));
        QVERIFY2(filter({linha}), qPrintable(fixture->messageTexts().join(" / ")));
        QCOMPARE(ids(), expected);
    }

    // Number fields refuse anything that is not a number with a decimal point, a comma decimal
    // included. Date fields refuse a day the month lacks, any extra text, and the LIKE operators.
    void rejectedCriteriaLeaveTheQueryAsItWas_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QString>("message");
        const QString erro = QStringLiteral("Erro no Critério de Seleção!");
        const QString data = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
        QTest::newRow("number injection") << Linha{"", "ID_LAYOUT_EXP", "IGUAL", "1) OR (1=1", ""} << erro;
        QTest::newRow("number injection in a list") << Linha{"", "ID_LAYOUT_EXP", "DENTRO", "1) OR (1=1", ""} << erro;
        QTest::newRow("letter in a list") << Linha{"", "ID_LAYOUT_EXP", "DENTRO", "1,a,3", ""} << erro;
        QTest::newRow("comma decimal") << Linha{"", "ID_LAYOUT_EXP", "IGUAL", "2,5", ""} << erro;
        QTest::newRow("not a date") << Linha{"", "DATA_ULTIMA_IMPRESSAO", "IGUAL", "31/02/2024", ""} << data;
        QTest::newRow("date injection") << Linha{"", "DATA_ULTIMA_IMPRESSAO", "IGUAL", "01/01/2024') OR (1=1", ""}
                                        << data;
        QTest::newRow("wildcard on a date") << Linha{"", "DATA_ULTIMA_IMPRESSAO", "CONTENDO", "01/01/2024", ""} << data;
    }

    void rejectedCriteriaLeaveTheQueryAsItWas()
    {
        QFETCH(Linha, linha);
        QFETCH(QString, message);
        // Every rejection shows one error message, returns false from OK() and leaves the
        // statement text, the open state and the rows 1, 2 and 3 as before.
        QVERIFY(!filter({linha}));
        QCOMPARE(fixture->messageTexts(), QStringList({message}));
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Error);
        QCOMPARE(table->sql(), Statement);
        QVERIFY(table->isActive());
        QCOMPARE(ids(), QList<int>({1, 2, 3}));
    }

    void deletedRowTakesNoPart()
    {
        // Two rows are added without picking an operator; B_Exclui then removes the current row,
        // PALETE, so one criterion is left and only id 1 is returned.
        fixture->user = [](QDialog *dialog) {
            auto *filtro = static_cast<TF_FiltroGlobal2 *>(dialog);
            for (const QString &valor : {"CAIXA", "PALETE"}) {
                QTest::mouseClick(filtro->B_Insere, Qt::LeftButton);
                filtro->DBComboBox1->setCurrentText("DESCRICAO");
                QTest::keyClicks(filtro->DBEdit1, valor);
            }
            QTest::mouseClick(filtro->B_Exclui, Qt::LeftButton);
            QTest::mouseClick(filtro->B_OK, Qt::LeftButton);
        };
        TF_FiltroGlobal2 dialogo;
        dialogo.Q_Criterio().open();
        dialogo.Filtro(*table);
        QVERIFY(dialogo.OK());
        QCOMPARE(dialogo.Q_Criterio().recordCount(), 1);
        QCOMPARE(ids(), QList<int>({1}));
    }

    void cancelChangesNothing()
    {
        QVERIFY(!filter({{"", "DESCRICAO", "IGUAL", "CAIXA", ""}}, false));
        QCOMPARE(table->sql(), Statement);
        QCOMPARE(ids(), QList<int>({1, 2, 3}));
    }

    // This statement has no markers and ends in ORDER BY. The filter's trial of the changed
    // statement fails, and the query keeps all five rows: no company parameter, no id condition.
    void statementWithoutMarkersEndingInAnOrderingFailsTheTrial()
    {
        table->close();
        table->setSql(QStringList{"SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP", "ORDER BY ID_LAYOUT_EXP"});
        table->open();
        QVERIFY(!filter({{"", "ID_LAYOUT_EXP", "IGUAL", "1", ""}}));
        QCOMPARE(fixture->messageTexts(), QStringList({"Erro no Critério de Seleção!"}));
        QCOMPARE(table->recordCount(), 5);
    }

    // The real filter dialog is used here. INICIADO CAIXA leaves ids 1 and 4. Each later use
    // records columns 1 to 3 of every criteria row (CAMPO, OPERADOR, VALOR1) and cancels, and both
    // uses see the confirmed row.
    void browseWindowKeepsTheConfirmedCriteria()
    {
        TF_EntryGrid5 form;
        showBrowseWindow(form);

        typeCriteria({{"", "DESCRICAO", "INICIADO", "CAIXA", ""}});
        QTest::mouseClick(form.B_Filtro, Qt::LeftButton);
        QCOMPARE(form.MainTable->recordCount(), 2);

        // The next use starts from them; a cancelled one keeps them.
        QList<QStringList> vistos;
        fixture->user = [&vistos](QDialog *dialog) {
            db::Query &q = static_cast<TF_FiltroGlobal2 *>(dialog)->Q_Criterio();
            for (int i = 0; i < q.recordCount(); ++i)
                vistos << QStringList{q.valueAt(i, 1).toString().trimmed(), q.valueAt(i, 2).toString().trimmed(),
                                      q.valueAt(i, 3).toString().trimmed()};
            static_cast<TF_FiltroGlobal2 *>(dialog)->done(widgets::mrCancel);
        };
        QTest::mouseClick(form.B_Filtro, Qt::LeftButton);
        QTest::mouseClick(form.B_Filtro, Qt::LeftButton);
        const QStringList criterio{"DESCRICAO", "STARTS_WITH", "CAIXA"};   // the operator by its code
        QCOMPARE(vistos, QList<QStringList>({criterio, criterio}));
        QCOMPARE(form.F_FiltroGlobal2, nullptr);
    }

    // Criteria keep what they mean when the language changes between two
    // uses of the filter; rows kept with the Portuguese captions are read too.
    void criteriaSurviveAChangeOfLanguage_data()
    {
        QTest::addColumn<int>("madeIn");
        QTest::addColumn<int>("usedIn");
        QTest::addColumn<bool>("portugueseWords");   // kept as "OU"/"INICIADO", not typed
        QTest::newRow("portuguese, then spanish") << 1 << 2 << false;
        QTest::newRow("spanish, then english") << 2 << 3 << false;
        QTest::newRow("english, then portuguese") << 3 << 1 << false;
        QTest::newRow("kept in portuguese words, used in english") << 1 << 3 << true;
        QTest::newRow("kept in portuguese words, used in spanish") << 1 << 2 << true;
    }

    // The criteria DESCRICAO INICIADO CAIXA OU ID_LAYOUT_EXP IGUAL 3 select ids 1, 3 and 4. They
    // are either written straight into the window's query with the Portuguese words, or typed and
    // confirmed in madeIn. The language then changes and the filter is used once more.
    void criteriaSurviveAChangeOfLanguage()
    {
        QFETCH(int, madeIn);
        QFETCH(int, usedIn);
        QFETCH(bool, portugueseWords);
        fixture->setLanguage(madeIn);
        TF_EntryGrid5 form;
        showBrowseWindow(form);
        const QList<Linha> criteria{{"", "DESCRICAO", "INICIADO", "CAIXA", ""}, {"OU", "ID_LAYOUT_EXP", "IGUAL", "3", ""}};
        if (portugueseWords) {
            db::Query &kept = *form.Q_Criterio_Filtro2;
            for (const Linha &l : criteria) {
                kept.append();
                // Columns 0 to 3 are CONECTOR, CAMPO, OPERADOR and VALOR1, and a missing connector
                // is written as "E".
                for (const auto &[column, value] : {std::pair{0, l.conector.isEmpty() ? "E" : l.conector}, {1, l.campo},
                                                    {2, l.operador}, {3, l.valor1}})
                    kept.setFieldValue(column, value);
                kept.post();
            }
        } else {
            typeCriteria(criteria);
            QTest::mouseClick(form.B_Filtro, Qt::LeftButton);
            QCOMPARE(form.MainTable->recordCount(), 3);
            // Kept by meaning, not by the caption of the language they were typed in.
            QCOMPARE(form.Q_Criterio_Filtro2->valueAt(1, 0).toString().trimmed(), QStringLiteral("|"));
            QCOMPARE(form.Q_Criterio_Filtro2->valueAt(1, 2).toString().trimmed(), QStringLiteral("EQUAL"));
        }

        fixture->setLanguage(usedIn);
        QStringList shown;
        fixture->user = [&shown](QDialog *dialog) {
            auto *filtro = static_cast<TF_FiltroGlobal2 *>(dialog);
            // Row 1 is the OU criterion; its connector and operator must show in the captions of
            // usedIn.
            filtro->Q_Criterio().moveTo(1);
            shown << filtro->DBComboBox3->currentText() << filtro->DBComboBox2->currentText();
            QTest::mouseClick(filtro->B_OK, Qt::LeftButton);
        };
        QTest::mouseClick(form.B_Filtro, Qt::LeftButton);
        QCOMPARE(shown, QStringList({caption(framework::FiltroSQL::Conectores, "OU"), caption(framework::FiltroSQL::Operadores, "IGUAL")}));
        QList<int> rows;
        for (int i = 0; i < form.MainTable->recordCount(); ++i)
            rows << form.MainTable->valueAt(i, 0).toInt();
        QCOMPARE(rows, QList<int>({1, 3, 4}));
        QCOMPARE(fixture->messageTexts(), QStringList());
        // Sets the language back to Portuguese (code 1).
        fixture->setLanguage(1);
    }

    // Switching from ENTRE to IGUAL keeps the first value but empties the second box and makes it
    // read-only with a forbidden cursor. NULO does the same to the first box and empties VALOR1,
    // column 3, in the criteria row itself.
    void operatorDecidesTheValueBoxes()
    {
        TF_FiltroGlobal2 dialogo;
        dialogo.Q_Criterio().open();
        QTest::mouseClick(dialogo.B_Insere, Qt::LeftButton);
        dialogo.DBComboBox2->setCurrentText("ENTRE");
        QTest::keyClicks(dialogo.DBEdit1, "1");
        QTest::keyClicks(dialogo.DBEdit2, "2");
        dialogo.DBComboBox2->setCurrentText("IGUAL");
        QCOMPARE(dialogo.DBEdit1->text(), QString("1"));
        QCOMPARE(dialogo.DBEdit2->text(), QString());
        QVERIFY(dialogo.DBEdit2->isReadOnly());
        QCOMPARE(dialogo.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(dialogo.DBEdit1->cursor().shape(), Qt::IBeamCursor);
        dialogo.DBComboBox2->setCurrentText("NULO");
        QCOMPARE(dialogo.DBEdit1->text(), QString());
        QVERIFY(dialogo.DBEdit1->isReadOnly());
        QCOMPARE(dialogo.DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(dialogo.Q_Criterio().field(3).value().toString().trimmed(), QString());
    }
};


QTEST_MAIN(TestFiltroGlobal2)
#include "tst_filtroglobal2.moc"
