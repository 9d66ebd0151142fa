// The data-aware controls on a real query: what they show of the current row,
// how what the user types or clicks reaches the field, and the tool button.
#include "database.h"
#include "datasource.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbtext.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"
#include "messagedialog.h"
#include "query.h"
#include "testdatabase.h"

#include <QVBoxLayout>
#include <QtTest>

// Every slot builds its controls on a fresh query over two rows, and any message box a control
// would raise goes into messages instead of showing a dialog.
class TestDBControls : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> host;
    std::unique_ptr<db::Database> dataBase;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<widgets::DataSource> source;
    std::unique_ptr<QWidget> window;
    // Holds the texts of message boxes the controls raise, collected by the hook set in init,
    // which answers Ok to each one.
    QStringList messages;

    // A window with the control under test and a plain line edit to move the focus to.
    template <typename Control>
    Control *place(const QString &field)
    {
        // Replacing the window deletes the previous one together with every control placed in it.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        auto *control = new Control(window.get());
        control->setDataSource(source.get());
        control->setDataField(field);
        layout->addWidget(control);
        auto *other = new QLineEdit(window.get());
        other->setObjectName("other");
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        // QVERIFY leaves the function it sits in with a plain return, so it is wrapped in a lambda
        // returning void; if it fails, the failure is recorded and place still returns the
        // control.
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return control;
    }

    // Finds the line edit that place named "other", the target for moving the focus away from the
    // control.
    QLineEdit *other() const { return window->findChild<QLineEdit *>("other"); }

    // A click on the box's indicator, where a user clicks.
    static void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

private slots:
    void init()
    {
        host = std::make_unique<TestDatabase>();
        for (int id : {1, 2}) {
            // Row 1 is active (ATIVO 1) and row 2 inactive (0); both have ID_IDIOMA 7, which the
            // number tests read and overwrite.
            host->exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, "
                       "NOVO_LAYOUT) VALUES (:id, 1, :d, :a, 7, 1)",
                       {{"id", id}, {"d", QStringLiteral("LAYOUT %1").arg(id)}, {"a", id == 1 ? 1 : 0}});
        }
        dataBase = std::make_unique<db::Database>("Data_Base");
        dataBase->adopt(host->connection());
        query = std::make_unique<db::Query>();
        query->setDatabaseName("Data_Base");
        query->setCachedUpdates(true);
        query->setSql("SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO, ID_IDIOMA FROM KORVA_VEN.LAYOUT_EXP ORDER BY ID_LAYOUT_EXP");
        source = std::make_unique<widgets::DataSource>(query.get());
        messages.clear();
        // Every message a control shows is recorded here and answered with Ok, so tests can count
        // failures that were reported instead of thrown.
        widgets::MessageSeam::setMessageHook([this](const QString &text, widgets::MsgDlgType, widgets::MsgDlgButtons) {
            messages << text;
            return int(widgets::mrOk);
        });
    }

    void cleanup()
    {
        // The hook is cleared before anything else; after that the window and its controls go
        // before the source they are bound to, then the query, the database and the host.
        widgets::MessageSeam::setMessageHook({});
        window.reset();
        source.reset();
        query.reset();
        dataBase.reset();
        host.reset();
    }

    void editShowsTheFieldOfTheCurrentRow()
    {
        auto *edit = place<widgets::DBEdit>("DESCRICAO");
        QCOMPARE(edit->text(), QString());   // closed query
        query->open();
        QCOMPARE(edit->text(), QStringLiteral("LAYOUT 1"));
        query->next();
        QCOMPARE(edit->text(), QStringLiteral("LAYOUT 2"));
        // A new field binding shows at once, so the number 7 appears as text.
        edit->setDataField("ID_IDIOMA");
        QCOMPARE(edit->text(), QStringLiteral("7"));
        query->close();
        QCOMPARE(edit->text(), QString());
    }

    void typingAndLeavingWritesTheField()
    {
        auto *edit = place<widgets::DBEdit>("DESCRICAO");
        query->open();
        QList<QWidget *> exits;
        edit->onExit = [&](QWidget *sender) { exits << sender; };
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "CAIXA");
        QCOMPARE(query->state(), db::DataSetState::Browse);   // nothing written while typing
        // Moving the focus to another widget in the window is what writes the text: the query goes
        // into Edit, the field gets "CAIXA" and onExit gets the edit as sender.
        other()->setFocus();
        QCOMPARE(query->state(), db::DataSetState::Edit);
        QCOMPARE(query->fieldByName("DESCRICAO").asString(), QStringLiteral("CAIXA"));
        QCOMPARE(exits, QList<QWidget *>({edit}));

        // Leaving without typing writes nothing but still runs the exit handler.
        query->cancel();
        edit->setFocus();
        other()->setFocus();
        // The query stays in Browse, yet the exit handler has now run twice.
        QCOMPARE(query->state(), db::DataSetState::Browse);
        QCOMPARE(exits.size(), 2);
    }

    void writingOnDemand_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text") << "DESCRICAO" << "NOVA" << QVariant(QStringLiteral("NOVA"));
        QTest::newRow("number") << "ID_IDIOMA" << "12" << QVariant(12.0);
        QTest::newRow("empty text is null") << "DESCRICAO" << "" << QVariant();
        QTest::newRow("empty number is null") << "ID_IDIOMA" << "" << QVariant();
    }

    void writingOnDemand()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QVariant, expected);
        auto *edit = place<widgets::DBEdit>(field);
        query->open();
        edit->updateRecord();   // nothing typed: nothing written
        QCOMPARE(query->state(), db::DataSetState::Browse);
        edit->setFocus();
        edit->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed);
        edit->updateRecord();
        QCOMPARE(query->state(), db::DataSetState::Edit);
        const QVariant value = query->fieldByName(field).value();
        // Nulls are checked only for being null, so a null field value matches the plain
        // QVariant() in the data whatever its type.
        QCOMPARE(value.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(value, expected);
        // After a successful write the edit is no longer marked modified, like the untouched edit
        // that wrote nothing above.
        QVERIFY(!edit->isModified());
    }

    void refusedTextStaysInTheEdit()
    {
        auto *edit = place<widgets::DBEdit>("ID_IDIOMA");
        query->open();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        // "abc" cannot go into the numeric ID_IDIOMA, so updateRecord throws core::Failure; the
        // typed text and the modified flag stay, and the field keeps 7.
        QVERIFY_THROWS_EXCEPTION(core::Failure, edit->updateRecord());
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QVERIFY(edit->isModified());
        QCOMPARE(query->fieldByName("ID_IDIOMA").asInteger(), 7);

        // Leaving the edit reports the failure instead of letting it escape.
        other()->setFocus();
        // The same failure, raised by the focus change, ends up as one message through the hook,
        // and the text still waits in the edit.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
    }

    void typedTextWaitsWhileTheRowIsEdited()
    {
        auto *edit = place<widgets::DBEdit>("DESCRICAO");
        query->open();
        query->edit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "DIGITADO");
        // Code sets another field of the same row: the typed text stays.
        query->setFieldValue("ID_IDIOMA", 3);
        QCOMPARE(edit->text(), QStringLiteral("DIGITADO"));
        // A cancel shows the field again.
        query->cancel();
        QCOMPARE(edit->text(), QStringLiteral("LAYOUT 1"));
    }

    void anotherWindowTakingTheFocusWritesNothing()
    {
        auto *edit = place<widgets::DBEdit>("DESCRICAO");
        query->open();
        int exits = 0;
        edit->onExit = [&](QWidget *) { ++exits; };
        edit->setFocus();
        QTest::keyClicks(edit, "X");
        // A FocusOut with ActiveWindowFocusReason stands for another window taking the focus:
        // unlike a move within the window, it neither writes the field nor runs onExit.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edit, &away);
        QCOMPARE(query->state(), db::DataSetState::Browse);
        QCOMPARE(exits, 0);
    }

    void checkBoxFollowsAndWritesItsValues_data()
    {
        QTest::addColumn<QString>("checkedValue");
        QTest::addColumn<QString>("uncheckedValue");
        QTest::newRow("1/0") << "1" << "0";
        QTest::newRow("S/N") << "S" << "N";
    }

    void checkBoxFollowsAndWritesItsValues()
    {
        QFETCH(QString, checkedValue);
        QFETCH(QString, uncheckedValue);
        // Row 1 gets the checked value and row 2 the unchecked one, so moving between them should
        // toggle the box.
        host->exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = :v WHERE ID_LAYOUT_EXP = 1", {{"v", checkedValue}});
        host->exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = :v WHERE ID_LAYOUT_EXP = 2", {{"v", uncheckedValue}});
        auto *box = place<widgets::DBCheckBox>("DESCRICAO");
        box->setValues(checkedValue, uncheckedValue);
        query->open();
        QVERIFY(box->isChecked());
        query->next();
        QVERIFY(!box->isChecked());

        // A click on row 2's unchecked box puts the query into Edit and writes the checked value;
        // a second click writes the unchecked value back.
        click(box);
        QCOMPARE(query->state(), db::DataSetState::Edit);
        QCOMPARE(query->fieldByName("DESCRICAO").asString(), checkedValue);
        QVERIFY(box->isChecked());
        click(box);
        QCOMPARE(query->fieldByName("DESCRICAO").asString(), uncheckedValue);
        QVERIFY(!box->isChecked());
    }

    void checkBoxOnNumbersAndARefusedClick()
    {
        auto *box = place<widgets::DBCheckBox>("ATIVO");
        query->open();
        // Here the field holds the number 1, not the text "1", and the box still reads it as
        // checked.
        QVERIFY(box->isChecked());   // 1 read as a number
        query->close();
        query->setCachedUpdates(false);   // a read-only query refuses the edit
        query->open();
        // The click is refused: the failure goes to the hook as one message, the box stays checked
        // and the query stays in Browse.
        click(box);
        QCOMPARE(messages.size(), 1);
        QVERIFY(box->isChecked());
        QCOMPARE(query->state(), db::DataSetState::Browse);
    }

    void textShowsTheField()
    {
        auto *text = place<widgets::DBText>("DESCRICAO");
        query->open();
        QCOMPARE(text->text(), QStringLiteral("LAYOUT 1"));
        query->edit();
        query->setFieldValue("DESCRICAO", "OUTRO");
        // The label follows a value set in code while the row is in Edit state, not only moves to
        // another row.
        QCOMPARE(text->text(), QStringLiteral("OUTRO"));
        query->last();
        QCOMPARE(text->text(), QStringLiteral("LAYOUT 2"));
    }

    void toolButtonNeverTakesTheFocusAndClicksWhenTold()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        auto *edit = new QLineEdit(window.get());
        auto *button = new widgets::FlatToolButton(window.get());
        layout->addWidget(edit);
        layout->addWidget(button);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The class name is checked so that a plain tool button cannot pass the tests below.
        QCOMPARE(QString(button->metaObject()->className()), QStringLiteral("widgets::FlatToolButton"));
        // 65 by 26 is the size the button takes in this layout with no text set.
        QCOMPARE(button->size(), QSize(65, 26));

        int clicks = 0;
        connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        edit->setFocus();
        // The click reaches clicked while the focus stays in the line edit.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(edit->hasFocus());

        button->setEnabled(false);
        // A disabled button ignores the mouse, yet runClick still emits clicked.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        button->runClick();
        QCOMPARE(clicks, 2);
    }
};

QTEST_MAIN(TestDBControls)
#include "tst_dbcontrols.moc"
