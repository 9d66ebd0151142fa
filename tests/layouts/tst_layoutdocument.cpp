// The save rules of the layout document, with no widgets, on a real embedded
// database: a table of what the user does (the document's operations, as
// the editor's buttons, pages and saves call them) and what is then stored
// and pending.
#include "layoutsfixture.h"

#include "LayoutDocument.h"

#include <QSignalSpy>
#include <QtTest>

using layouts::LayoutDocument;
using layouts::LayoutText;

// Registers LayoutText with the meta-type system so a QVariant can hold it; the templateKept
// signal's argument is read back with value<LayoutText>() in pageChangeKeepsATemplateNotWritten.
Q_DECLARE_METATYPE(layouts::LayoutText)

namespace {

// It differs from LayoutsFixture::Sql by a second parameter, so finding this exact text stored
// proves that the document wrote it.
const QString NewSql = QStringLiteral("SELECT :A X, :B Y FROM DUAL");

// Maps a script's text token to a LayoutText, or to nullopt for any other word. Only the page verb
// passes the optional on, so "page other" reaches changePage as no text. Every other verb
// dereferences it, so those scripts must use sql, 203, 300 or 600.
std::optional<LayoutText> textNamed(const QString &name)
{
    if (name == "sql")
        return LayoutText::Sql;
    if (name == "203")
        return LayoutText::Zpl203;
    if (name == "300")
        return LayoutText::Zpl300;
    if (name == "600")
        return LayoutText::Zpl600;
    return std::nullopt;
}

} // namespace

// Each test gets its own embedded database and document from init, so no stored text or pending
// edit carries over from one case to the next.
class TestLayoutDocument : public QObject
{
    Q_OBJECT

private:
    // The document is built on this fixture's repository, so cleanup destroys the document first.
    std::unique_ptr<LayoutsFixture> f;
    std::unique_ptr<LayoutDocument> doc;
    // Counts calls of the document's saveRow hook, which stands in for the list saving its row.
    int rowSaves = 0;
    // Each question the document asked through confirm, in order; the closeQuestion and empty-text
    // rows count them.
    QStringList questions;
    // What confirm returns; saveRules copies its data column here before any step runs.
    bool answer = true;
    // Messages of writeRefused; only the other-session row of saveRules expects one.
    QStringList refusals;

    // Runs one step of a script:
    //   open | open new              layout 1 / a new layout 100 shown
    //   type <text> <content>        the user's change of a text
    //   toggle <text>                its edit button
    //   page <text>|other            the user selects a page
    //   grava                        Grava and Novo: every text written first
    //   posted                       the list posted the row
    //   row                          the save inserted a new layout's row
    //   committed                    the save reached the database
    //   close                        the close question answered Yes
    //   use <text>                   validated, previewed or printed
    //   grf                          a GRF package added
    //   other <column> <content>     another session writes the layout
    void run(const QString &step)
    {
        // Splits on single spaces, keeping empty words, so rest keeps blanks exactly. Example:
        // "type 203  ^XA203^XZ " gives w = {type, 203, "", ^XA203^XZ, ""}, and rest is " ^XA203^XZ
        // ". "type sql " gives rest "", an empty text.
        const QStringList w = step.split(' ');
        const QString verb = w[0];
        // w.value(1) rather than w[1] below, because "open" alone has no second word and value
        // returns an empty string there.
        const QString rest = w.mid(2).join(' ');
        // "open new" shows layout 100 marked as new, which has no row until the row step inserts
        // one; plain "open" shows the fixture's layout 1. The other verb writes the column
        // directly through the fixture's session, outside the document and its repository.
        if (verb == "open")
            doc->open(w.value(1) == "new" ? 100 : 1, w.value(1) == "new");
        else if (verb == "type")
            doc->setText(*textNamed(w[1]), rest);
        else if (verb == "toggle" && w[1] == "sql")
            doc->toggleSqlEditing();
        else if (verb == "toggle")
            doc->toggleTemplateEditing(*textNamed(w[1]));
        else if (verb == "page")
            doc->changePage(textNamed(w[1]));
        else if (verb == "grava")
            doc->writeTexts(doc->id());
        else if (verb == "posted")
            doc->rowPosted(doc->id());
        else if (verb == "row")
            f->insertRow(doc->id());
        else if (verb == "committed")
            doc->rowCommitted();
        else if (verb == "close")
            doc->saveBeforeClosing();
        else if (verb == "use")
            doc->writeBeforeUse(*textNamed(w[1]));
        else if (verb == "grf")
            doc->prepareGrfLink();
        else if (verb == "other")
            f->host.exec(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :t WHERE ID_LAYOUT_EXP = :id")
                             .arg(layouts::columnOf(*textNamed(w[1]))),
                         {{"t", rest}, {"id", doc->id()}});
        else
            QFAIL(qPrintable("unknown step " + step));
    }

private slots:
    // The fixture's constructor inserts layout 1 and package 20, so each test starts from those
    // rows only.
    void init()
    {
        f = std::make_unique<LayoutsFixture>();
        doc = std::make_unique<LayoutDocument>(f->repository);
        rowSaves = 0;
        questions.clear();
        refusals.clear();
        answer = true;
        // The hooks are replaced by lambdas so the document runs without widgets; confirm records
        // the question and returns the current answer.
        doc->saveRow = [this] { ++rowSaves; };
        doc->confirm = [this](const QString &question) {
            questions << question;
            return answer;
        };
        connect(doc.get(), &LayoutDocument::writeRefused, this, [this](const QString &m) { refusals << m; });
    }

    void cleanup()
    {
        // The document goes first since it was constructed on f->repository.
        doc.reset();
        f.reset();
    }

    void saveRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Only rows that end on an empty data query or template ask; other rows expect no
        // question.
        QTest::addColumn<bool>("answer");       // to the empty-text question
        QTest::addColumn<bool>("aborted");      // the last step ended the action silently
        // Read back from the database for doc->id() after the last step, so a new layout's columns
        // come from row 100.
        QTest::addColumn<QString>("sql");       // stored afterwards (of the layout shown)
        QTest::addColumn<QString>("zpl203");
        QTest::addColumn<QString>("zpl300");
        QTest::addColumn<bool>("sqlEditing");
        QTest::addColumn<bool>("zplEditing");
        QTest::addColumn<int>("rowSaves");
        QTest::addColumn<int>("questions");
        // The query as the fixture stored it; rows expecting it here expect no data-query write.
        const QString sql = LayoutsFixture::Sql;

        QTest::newRow("lock without a change: the row is saved, no text written")
            << QStringList{"open", "toggle sql", "toggle sql"} << true << false << sql << "^XA203^XZ" << "^XA300^XZ"
            << false << false << 1 << 0;
        QTest::newRow("lock writes a changed data query")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "toggle sql"} << true << false << NewSql
            << "^XA203^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        // The data query is compared as typed, so one trailing blank makes it a change and it is
        // stored with the blank.
        QTest::newRow("a data query changed by a trailing blank is written")
            << QStringList{"open", "toggle sql", "type sql " + sql + " ", "toggle sql"} << true << false << sql + " "
            << "^XA203^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        // By contrast, a template whose only difference is surrounding blanks (" ^XA203^XZ ")
        // counts as unchanged, and the stored template keeps its original text.
        QTest::newRow("a template changed by blanks only is not written")
            << QStringList{"open", "page 203", "toggle 203", "type 203  ^XA203^XZ ", "toggle 203"} << true << false
            << sql << "^XA203^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        QTest::newRow("lock writes a changed template")
            << QStringList{"open", "page 300", "toggle 300", "type 300 ^XANOVO^XZ", "toggle 300"} << true << false
            << sql << "^XA203^XZ" << "^XANOVO^XZ" << false << false << 1 << 0;
        QTest::newRow("an empty data query answered Yes is written")
            << QStringList{"open", "toggle sql", "type sql ", "toggle sql"} << true << false << "" << "^XA203^XZ"
            << "^XA300^XZ" << false << false << 1 << 1;
        // Answering No ends the action with EAbort at the last step; the old query stays stored
        // and the query stays in editing.
        QTest::newRow("an empty data query answered No stays pending")
            << QStringList{"open", "toggle sql", "type sql ", "toggle sql"} << false << true << sql << "^XA203^XZ"
            << "^XA300^XZ" << true << false << 1 << 1;
        QTest::newRow("page change writes the template being edited first")
            << QStringList{"open", "page 203", "toggle 203", "type 203 ^XANOVO^XZ", "page sql"} << true << false << sql
            << "^XANOVO^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        QTest::newRow("page change to another template writes it too")
            << QStringList{"open", "page 203", "toggle 203", "type 203 ^XANOVO^XZ", "page 600"} << true << false
            << sql << "^XANOVO^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        // Toggling 300 while its page was never shown does not unlock it, so Grava writes nothing
        // and saves no row.
        QTest::newRow("a template whose page was not shown is not unlocked")
            << QStringList{"open", "toggle 300", "grava"} << true << false << sql << "^XA203^XZ" << "^XA300^XZ"
            << false << false << 0 << 0;
        QTest::newRow("Grava writes the data query and the first changed template")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "page 203", "toggle 203", "type 203 ^XANOVO^XZ",
                           "grava"}
            << true << false << NewSql << "^XANOVO^XZ" << "^XA300^XZ" << false << false << 0 << 0;
        QTest::newRow("the row posted by the list writes the data query")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "posted"} << true << false << NewSql
            << "^XA203^XZ" << "^XA300^XZ" << false << false << 0 << 0;
        QTest::newRow("the close question answered Yes saves the row and writes")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "close"} << true << false << NewSql
            << "^XA203^XZ" << "^XA300^XZ" << false << false << 1 << 0;
        QTest::newRow("preview writes the template being edited")
            << QStringList{"open", "page 203", "toggle 203", "type 203 ^XANOVO^XZ", "use 203"} << true << false << sql
            << "^XANOVO^XZ" << "^XA300^XZ" << false << false << 0 << 0;
        QTest::newRow("validation writes the data query being edited")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "use sql"} << true << false << NewSql
            << "^XA203^XZ" << "^XA300^XZ" << false << false << 0 << 0;
        // The other session stores SELECT 9 before the lock; the document refuses its own write,
        // aborts, keeps editing, and emits one writeRefused.
        QTest::newRow("another session's change is refused, the text stays pending")
            << QStringList{"open", "toggle sql", "type sql " + NewSql, "other sql SELECT 9 FROM DUAL", "toggle sql"}
            << true << true << "SELECT 9 FROM DUAL" << "^XA203^XZ" << "^XA300^XZ" << true << false << 1 << 0;
        // Row 100 does not exist, so every stored column reads back as an empty string and the
        // query waits, still in editing.
        QTest::newRow("a new layout's texts wait for its row")
            << QStringList{"open new", "toggle sql", "type sql " + NewSql, "grava"} << true << false << "" << ""
            << "" << true << false << 0 << 0;
        // The row step inserts row 100 with NULL texts; committed then writes the pending query,
        // while the templates, never typed, stay NULL, which reads as "".
        QTest::newRow("a new layout's texts are written once its row is saved")
            << QStringList{"open new", "toggle sql", "type sql " + NewSql, "grava", "row", "committed"} << true
            << false << NewSql << "" << "" << false << false << 0 << 0;
        // The link needs its layout's row, so a new layout triggers exactly one saveRow.
        QTest::newRow("a GRF package on a new layout saves the row first")
            << QStringList{"open new", "grf"} << true << false << "" << "" << "" << false << false << 1 << 0;
        QTest::newRow("a GRF package on a saved layout saves nothing")
            << QStringList{"open", "grf"} << true << false << sql << "^XA203^XZ" << "^XA300^XZ" << false << false << 0
            << 0;
    }

    void saveRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, answer);
        QFETCH(bool, aborted);
        // Copied before the loop because the confirm lambda reads the member, not this local.
        this->answer = answer;
        bool abortedAtEnd = false;
        for (int i = 0; i < steps.size(); ++i) {
            try {
                run(steps[i]);
            } catch (const core::EAbort &) {
                // An EAbort is accepted only from the last step; one from an earlier step fails
                // the row and names that step.
                QVERIFY2(i == steps.size() - 1, qPrintable("aborted at " + steps[i]));
                abortedAtEnd = true;
            }
        }
        QCOMPARE(abortedAtEnd, aborted);
        const double id = doc->id();
        // Checks the SQL, 203 and 300 columns only; no row of the table writes the 600 template.
        QTEST(f->stored(id, "SQL").toString(), "sql");
        QTEST(f->stored(id, "LAYOUT_ETIQUETA").toString(), "zpl203");
        QTEST(f->stored(id, "LAYOUT_ETIQUETA_300DPI").toString(), "zpl300");
        QTEST(doc->isEditing(LayoutText::Sql), "sqlEditing");
        QTEST(doc->isEditing(LayoutText::Zpl203), "zplEditing");
        QTEST(rowSaves, "rowSaves");
        QTEST(int(questions.size()), "questions");
        // Exactly one refusal for the other-session row, none for any other row.
        QCOMPARE(refusals.size(), QTest::currentDataTag() == QByteArray("another session's change is refused, the text stays pending") ? 1 : 0);
        // Every script, aborted or not, must leave no transaction open on the repository's
        // database.
        QVERIFY(!f->dataBase.inTransaction());
    }

    // The question before closing names the data query when it is being
    // edited, else the templates; none when nothing is.
    void closeQuestion_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("question");
        // A null QString is expected when nothing is being edited.
        QTest::newRow("nothing edited") << QStringList{"open"} << QString();
        QTest::newRow("data query unlocked")
            << QStringList{"open", "toggle sql"} << "Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?";
        QTest::newRow("a template unlocked")
            << QStringList{"open", "page 600", "toggle 600"}
            << "Atenção! O código ZPL está em modo de edição, deseja gravar os ajustes?";
        QTest::newRow("both: the data query is named")
            << QStringList{"open", "toggle sql", "page 203", "toggle 203"}
            << "Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?";
    }

    void closeQuestion()
    {
        QFETCH(QStringList, steps);
        for (const QString &step : steps)
            run(step);
        // The question names SQL whenever the query is unlocked, even with a template unlocked
        // too.
        QTEST(doc->closeQuestion(), "question");
    }

    // Showing a layout starts from nothing of the layout shown before: no
    // template to write, the data query read, its parameters listed once each.
    void openingForgetsTheLayoutBefore()
    {
        run("open");
        run("page 203");
        run("toggle 203");
        run("type 203 ^XADIGITADO^XZ");
        // Columns and label size are set so the reopen can be checked to reset them.
        doc->setColumns({"X"});
        doc->setLabelSize(4, 6);
        QSignalSpy textos(doc.get(), &LayoutDocument::textChanged);
        // The new query has :A and :a and :B, to check that parameters repeated with different
        // case are listed once.
        f->host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'SELECT :A, :a, :B FROM DUAL' WHERE ID_LAYOUT_EXP = 1");
        run("open");
        QVERIFY(!textos.isEmpty());
        QCOMPARE(doc->text(LayoutText::Zpl203), QString());
        QVERIFY(doc->isLocked(LayoutText::Zpl203));
        QVERIFY(!doc->isLoaded(LayoutText::Zpl203));
        QVERIFY(!doc->isEditing(LayoutText::Zpl203));
        QVERIFY(doc->columns().isEmpty());
        // 10.0 and TSPRN are the values expected after opening, whatever was set before it.
        QCOMPARE(doc->labelWidth(), 10.0);
        QCOMPARE(doc->port(), QStringLiteral("TSPRN"));
        QCOMPARE(doc->text(LayoutText::Sql), QStringLiteral("SELECT :A, :a, :B FROM DUAL"));
        QCOMPARE(doc->baseline(LayoutText::Sql), doc->text(LayoutText::Sql));
        // Two parameters: :A and :a count as one, so the second listed is B.
        QCOMPARE(doc->parameters().size(), 2);
        QCOMPARE(doc->parameters()[1].name, QStringLiteral("B"));
        doc->setParameterValue(0, "7");
        // A value set by index is found under either case of its name.
        QCOMPARE(doc->parameterValue("a"), QStringLiteral("7"));
        doc->loadParameters();
        // Loading the parameters again clears values that were typed before.
        QCOMPARE(doc->parameterValue("A"), QString());
        // Nothing of the template typed before is written into this layout.
        run("grava");
        // The template typed before the reopen was dropped, so Grava leaves the stored one as the
        // fixture wrote it.
        QCOMPARE(f->stored(1, "LAYOUT_ETIQUETA").toString(), QStringLiteral("^XA203^XZ"));
    }

    // A failed save puts back what it had counted as written.
    void restoreAfterAFailedSave()
    {
        run("open new");
        run("toggle sql");
        run("type sql " + NewSql);
        // Taken while the query is pending and the layout still new, before the save counts
        // anything as written.
        const LayoutDocument::Snapshot before = doc->snapshot();
        run("row");
        run("committed");
        QVERIFY(!doc->isEditing(LayoutText::Sql));
        QVERIFY(!doc->isNewRow());
        // Restoring puts back the edit state, the new-row flag and the empty baseline, so a
        // retried save writes the query again.
        doc->restore(before);
        QVERIFY(doc->isEditing(LayoutText::Sql));
        QVERIFY(doc->isNewRow());
        QCOMPARE(doc->baseline(LayoutText::Sql), QString());
    }

    // A template that could not be written on a page change keeps its page.
    void pageChangeKeepsATemplateNotWritten()
    {
        run("open");
        run("page 300");
        run("toggle 300");
        // An empty template makes the page change ask; answering No refuses it.
        run("type 300 ");
        answer = false;
        QSignalSpy mantida(doc.get(), &LayoutDocument::templateKept);
        // The refused page change throws EAbort, emits templateKept once for Zpl300, and leaves
        // page, lock and text as they were.
        QVERIFY_THROWS_EXCEPTION(core::EAbort, doc->changePage(LayoutText::Sql));
        QCOMPARE(mantida.size(), 1);
        QCOMPARE(mantida.first().first().value<LayoutText>(), LayoutText::Zpl300);
        QCOMPARE(doc->page(), LayoutText::Zpl300);
        QVERIFY(!doc->isLocked(LayoutText::Zpl300));
        QVERIFY(doc->isEditing(LayoutText::Zpl300));
        QCOMPARE(doc->text(LayoutText::Zpl300), QString());
    }

    // Fields go only into an unlocked template being edited.
    void acceptsFields()
    {
        run("open");
        // Before its page is shown and unlocked, the 203 template takes no field; afterwards only
        // that template does, never the data query.
        QVERIFY(!doc->acceptsField(LayoutText::Zpl203));
        run("page 203");
        run("toggle 203");
        QVERIFY(doc->acceptsField(LayoutText::Zpl203));
        QVERIFY(!doc->acceptsField(LayoutText::Zpl300));
        QVERIFY(!doc->acceptsField(LayoutText::Sql));
    }
};

// GUI-less main: the document runs with no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestLayoutDocument)
#include "tst_layoutdocument.moc"
