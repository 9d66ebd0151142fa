// The classic form habits of Form: key preview, shortcuts of the context menu
// anywhere in the window, Enter and Esc left to the window, and the handlers
// of showing, activation, closing and a change of language.
#include "failure.h"
#include "form.h"
#include "messagedialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

class RecordingForm : public widgets::Form
{
public:
    RecordingForm()
    {
        auto *layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        button = new QPushButton(QStringLiteral("Default"), this);
        // Made the default button so that an Enter handled by Qt's default-button logic would
        // click it; enterAndEscapeAreLeftToTheWindow checks that buttonClicks stays 0.
        button->setDefault(true);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
    }

    QLineEdit *first;
    QLineEdit *second;
    QPushButton *button;
    int buttonClicks = 0;
    QString keys;
    // Null by default; only keyPreviewSeesKeysBeforeTheControl sets it, to the key that keyPress
    // should clear.
    QChar swallow;
    int shows = 0;
    int activations = 0;
    int retranslations = 0;
    // By default the close is allowed; closingDecides replaces it in each row to keep the form
    // open, let it close or throw.
    std::function<bool()> onClosing = [] { return true; };

protected:
    // The key comes by reference, and clearing it to a null QChar is what stops it reaching the
    // control. Recording it first means a swallowed key still shows in keys, as "axb" does while
    // the edit holds "ab".
    void keyPress(QChar &key) override
    {
        keys += key;
        if (key == swallow)
            key = QChar();
    }
    void showing() override { ++shows; }
    void activating() override { ++activations; }
    bool closing() override { return onClosing(); }
    void retranslate() override { ++retranslations; }
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so each test starts with zero counters, empty keys
    // and no popup menu.
    std::unique_ptr<RecordingForm> form;
    QStringList messages;

    // Key clicks and the activation handler need an active window, so this waits for it. A failed
    // QVERIFY returns only from this helper: the failure is recorded, but the calling test goes
    // on.
    void showActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private slots:
    void init()
    {
        form = std::make_unique<RecordingForm>();
        messages.clear();
        // Replaces real message boxes. Each text is kept in messages and answered with mrOk, so
        // closingDecides can count reported failures without a modal box blocking the test.
        widgets::MessageSeam::setMessageHook([this](const QString &text, widgets::MsgDlgType, widgets::MsgDlgButtons) {
            messages << text;
            return int(widgets::mrOk);
        });
    }

    void cleanup()
    {
        // Restores real message boxes before the next test and before the form is deleted.
        widgets::MessageSeam::setMessageHook({});
        form.reset();
    }

    // A module window or message box standing alone on the screen is closed:
    // the host program is not told its last window closed (it would quit).
    // Qt tells it only inside the application's event loop.
    void closingNeverEndsTheHostProgram()
    {
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // The body runs from a zero timer, so the close and the message box happen inside
        // QApplication::exec below, the only place where Qt would emit lastWindowClosed.
        QTimer::singleShot(0, [this] {
            form->show();
            form->close();
            // With no hook, MessageDlg opens a real modal box; the timer queued on the next line
            // closes it from within that box's own loop.
            widgets::MessageSeam::setMessageHook({});
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
            widgets::MessageDlg("Mensagem", widgets::MsgDlgType::Information, widgets::mbOK);
            // Queued after MessageDlg returns; exit ends the exec started below, so the spy can be
            // read.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        QApplication::exec();
        QCOMPARE(lastClosed.count(), 0);
    }

    void keyPreviewSeesKeysBeforeTheControl()
    {
        form->setKeyPreview(true);
        form->swallow = QLatin1Char('x');
        showActive();
        form->first->setFocus();
        // 'x' is swallowed by keyPress; 'a' and 'b' pass through to the edit.
        QTest::keyClicks(form->first, "axb");
        QCOMPARE(form->keys, QStringLiteral("axb"));
        QCOMPARE(form->first->text(), QStringLiteral("ab"));   // the swallowed key never arrived
        // Return reaches the preview as the character "\r", which makes keys four characters long.
        QTest::keyClick(form->first, Qt::Key_Return);
        QCOMPARE(form->keys, QStringLiteral("axb\r"));
        QTest::keyClick(form->first, Qt::Key_Left);   // no character: not previewed
        QCOMPARE(form->keys.size(), 4);
    }

    void withoutPreviewOnlyKeysOfTheWindowItself()
    {
        showActive();
        form->first->setFocus();
        QTest::keyClicks(form->first, "ab");
        QCOMPARE(form->keys, QString());
        form->first->clearFocus();
        // With no control focused, the key goes to the form itself and reaches keyPress even
        // without preview.
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(form->keys, QStringLiteral("\r"));
    }

    void enterAndEscapeAreLeftToTheWindow()
    {
        showActive();
        form->first->setFocus();
        QTest::keyClick(form->first, Qt::Key_Return);
        QTest::keyClick(form->first, Qt::Key_Escape);
        QCOMPARE(form->buttonClicks, 0);
        QVERIFY(form->isVisible());
    }

    void contextMenuShortcutsWorkAnywhere()
    {
        auto *menu = new QMenu(form.get());
        QAction *action = menu->addAction(QStringLiteral("Item"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        int triggered = 0;
        connect(action, &QAction::triggered, [&] { ++triggered; });
        // The menu is only attached to the form; its shortcut is pressed while second holds the
        // focus.
        form->setPopupMenu(menu);
        showActive();
        form->second->setFocus();
        QTest::keyClick(form->second, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        // A disabled action must not fire, so the count stays at 1.
        action->setEnabled(false);
        QTest::keyClick(form->second, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
    }

    void showingAndActivationHandlers()
    {
        showActive();
        QCOMPARE(form->shows, 1);
        // Activation may be reported more than once, so only at least one call is required.
        QVERIFY(form->activations >= 1);
        form->hide();
        showActive();
        // showing runs on every show, not only the first one.
        QCOMPARE(form->shows, 2);
    }

    void closingDecides_data()
    {
        // In the "failed" row, answer 2 makes onClosing throw a core::Failure instead of
        // answering.
        QTest::addColumn<int>("answer");   // 0 keep open, 1 close, 2 fail
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("allowed") << 1 << true << 0;
        QTest::newRow("refused") << 0 << false << 0;
        // The throw is caught: the form stays open and exactly one message passes through the
        // hook.
        QTest::newRow("failed") << 2 << false << 1;
    }

    void closingDecides()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(int, messageCount);
        form->onClosing = [answer]() -> bool {
            if (answer == 2)
                throw core::Failure(QStringLiteral("não fecha"));
            return answer == 1;
        };
        showActive();
        form->close();
        // Closed means no longer visible.
        QCOMPARE(!form->isVisible(), closed);
        QCOMPARE(messages.size(), messageCount);
    }

    void languageChangeRetranslates()
    {
        showActive();
        // Counted from the value after showing, so any retranslations during the show do not
        // matter.
        const int before = form->retranslations;
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(form.get(), &change);
        QCOMPARE(form->retranslations, before + 1);
    }

    void fixedBorderKeepsItsSize()
    {
        // Not sizeable fixes both the minimum and maximum size at the current 300 by 200; making
        // it sizeable again resets the minimum to 0 by 0.
        form->setSizeable(false);
        form->resize(300, 200);
        showActive();
        QCOMPARE(form->minimumSize(), QSize(300, 200));
        QCOMPARE(form->maximumSize(), QSize(300, 200));
        form->setSizeable(true);
        QCOMPARE(form->minimumSize(), QSize(0, 0));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
