// Failures raised by event handlers never reach the event loop: the silent
// abort is swallowed, anything else goes to the handler of unhandled failures.
#include "failure.h"
#include "handlerdispatch.h"
#include "messagedialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestHandlerDispatch : public QObject
{
    Q_OBJECT

private:
    // Each message is kept as "text|type|buttons", so a single comparison checks all three.
    QStringList boxes;

private slots:
    void init()
    {
        boxes.clear();
        widgets::MessageSeam::setMessageHook([this](const QString &text, widgets::MsgDlgType type, widgets::MsgDlgButtons buttons) {
            boxes << QStringLiteral("%1|%2|%3").arg(text).arg(int(type)).arg(buttons);
            return int(widgets::mrOk);
        });
    }

    void cleanup()
    {
        widgets::MessageSeam::setMessageHook({});
    }

    void defaultShowsThePlainErrorBox()
    {
        // run returns false when the callable throws. With no handler installed, the failure's
        // text goes unchanged into an Error box with an OK button.
        QVERIFY(!widgets::HandlerDispatch::run([] { throw core::Failure("ORA-00942: table or view does not exist"); }));
        QCOMPARE(boxes, QStringList({QStringLiteral("ORA-00942: table or view does not exist|%1|%2")
                                         .arg(int(widgets::MsgDlgType::Error)).arg(int(widgets::mbOK))}));
    }

    void silentAbortShowsNothing()
    {
        QStringList handled;
        // UnhandledFailures installs its callable for as long as the object lives. The abort from
        // core::Abort must reach neither the handler nor a box.
        const widgets::HandlerDispatch::UnhandledFailures installed([&](const std::exception &e) { handled << e.what(); });
        QVERIFY(!widgets::HandlerDispatch::run([] { core::Abort(); }));
        QVERIFY(handled.isEmpty());
        QVERIFY(boxes.isEmpty());
    }

    void installedHandlerGetsTheFailure()
    {
        QStringList handled;
        const widgets::HandlerDispatch::UnhandledFailures installed([&](const std::exception &e) { handled << e.what(); });
        // A callable that returns normally makes run return true.
        QVERIFY(widgets::HandlerDispatch::run([] {}));
        QVERIFY(!widgets::HandlerDispatch::run([] { throw std::runtime_error("plain"); }));
        QCOMPARE(handled, QStringList({"plain"}));
        QVERIFY(boxes.isEmpty());
    }

    void failingHandlerStillShowsTheRawText()
    {
        const widgets::HandlerDispatch::UnhandledFailures installed(
            [](const std::exception &) { throw core::Failure("no connection"); });
        widgets::HandlerDispatch::run([] { throw core::Failure("ORA-01722: invalid number"); });
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith("ORA-01722: invalid number|"));
    }

    // One handler at a time; when it goes, the plain box is back.
    void oneHandlerAtATime()
    {
        QStringList handled;
        {
            const widgets::HandlerDispatch::UnhandledFailures installed([&](const std::exception &e) { handled << e.what(); });
            // A second installation while one is alive throws std::logic_error.
            QVERIFY_THROWS_EXCEPTION(std::logic_error, widgets::HandlerDispatch::UnhandledFailures([](const std::exception &) {}));
            widgets::HandlerDispatch::run([] { throw core::Failure("first"); });
        }
        // The first handler's scope has ended, so this failure falls back to the plain box.
        widgets::HandlerDispatch::run([] { throw core::Failure("second"); });
        QCOMPARE(handled, QStringList({"first"}));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith("second|"));
    }

    void connectedSignalRunsThroughDispatch()
    {
        QPushButton button;
        int clicks = 0;
        // Used like a connect, but the slot runs through the dispatch: the throw ends in a box
        // instead of escaping from click().
        widgets::Dispatch(&button, &QPushButton::clicked, &button, [&] {
            ++clicks;
            throw core::Failure("from a click");
        });
        button.click();   // must not throw out of the signal
        QCOMPARE(clicks, 1);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith("from a click|"));
    }

    void realMessageBoxAnswersWithItsButtons()
    {
        // No hook, so MessageDlg shows a real QMessageBox and returns the result of the button
        // pressed.
        widgets::MessageSeam::setMessageHook({});
        // Press the "no" button of a real Yes/No/Cancel box, as a user would.
        QTimer::singleShot(0, [] {
            // Runs from the zero timer inside the modal box's own loop, where the box is the
            // active modal widget; the button is found by its text.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QStringLiteral("&Não"))
                    b->click();
            }
        });
        QCOMPARE(widgets::MessageDlg("Dados alterados. Deseja gravar o registro?", widgets::MsgDlgType::Confirmation, widgets::mbYesNoCancel),
                 int(widgets::mrNo));
        // Closing the box without pressing any button must answer mrCancel.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(widgets::MessageDlg("Pergunta", widgets::MsgDlgType::Confirmation, widgets::mbYesNoCancel), int(widgets::mrCancel));
    }
};

QTEST_MAIN(TestHandlerDispatch)
#include "tst_handlerdispatch.moc"
