// The numeric edit as a user types into it, with the decimal separator a
// comma (Brazilian Portuguese) and a point (US English): the key rules, paste,
// the display with and without the focus, the range check and the mouse.
#include "numedit.h"

#include <QClipboard>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

const QLocale Virgula(QLocale::Portuguese, QLocale::Brazil);   // 1.234,50
const QLocale Ponto(QLocale::English, QLocale::UnitedStates);   // 1,234.50

// The cases are written with a comma as separator and a point as thousands
// separator; the point-locale row swaps the two.
QString emPonto(QString texto)
{
    // The placeholder '\x01' keeps the two swaps from undoing each other, so "1.234,50" becomes
    // "1,234.50". It relies on the cases never containing that character.
    texto.replace(QLatin1Char(','), QLatin1Char('\x01'));
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto.replace(QLatin1Char('\x01'), QLatin1Char('.'));
}

} // namespace

class TestNumEdit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;
    // Both edit and other are children of window, so cleanup's reset deletes them.
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;

    // A window with the edit and a plain line edit to move the focus to.
    void place(const QLocale &locale, int decimals)
    {
        // A fresh window for each call replaces, and so deletes, the previous one.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        edit = new TNumEdit(window.get());
        edit->setLocale(locale);
        edit->setDecimals(decimals);
        layout->addWidget(edit);
        other = new QLineEdit(window.get());
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Focus in the edit, then its text and caret as the case starts (-1: all selected).
    void start(const QString &text, int cursor)
    {
        // Focus comes before the text: display shows that entering the edit rewrites and selects
        // its text, so setting the text afterwards keeps the case's start exactly as given.
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
        edit->setText(text);
        if (cursor < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(cursor);
    }

    // '\b' becomes Backspace; any other character is sent as its Latin-1 key, so the cases may
    // only use Latin-1 characters.
    void type(const QString &keys)
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, c.toLatin1());
        }
    }

    // Adds the comma row and the point row of one case.
    template <typename... Rest>
    static void bothLocales(const char *name, Rest... rest)
    {
        // addRow returns the row, and the fold streams the remaining values after the locale in
        // order. Both rows get the same comma-form values; display, value and writing convert them
        // with emPonto for the point locale.
        QTestData &virgula = QTest::addRow("comma: %s", name) << Virgula;
        (virgula << ... << rest);
        QTestData &ponto = QTest::addRow("point: %s", name) << Ponto;
        (ponto << ... << rest);
    }

private slots:
    void cleanup() { window.reset(); }

    void typing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");
        // cursor -1 means the whole text is selected. The point rows pass text, keys and expected
        // through emPonto but keep decimals and caret positions, since the swap does not change
        // lengths.
        const struct
        {
            const char *name;
            int decimals;
            const char *text;
            int cursor;
            const char *keys;
            const char *expected;
            int expectedCursor;
        } cases[] = {
            {"a number typed over the selection", 2, "0,00", -1, "1234,5", "1234,5", 6},
            {"the other separator key types the separator", 2, "12", 2, ".5", "12,5", 4},
            {"letters and blanks are refused", 2, "12", 2, "a +x", "12", 2},
            {"no separator without decimals", 0, "12", 2, ",.", "12", 2},
            {"minus inside a positive number", 2, "12", 1, "-", "-12", 2},
            {"minus twice gives the number back", 2, "12", 1, "--", "12", 1},
            {"minus on zero changes nothing", 2, "0,00", 1, "-", "0,00", 1},
            {"minus over the whole text is typed", 2, "12", -1, "-5", "-5", 2},
            {"nothing in front of the minus sign", 2, "-5", 0, "7,", "-5", 0},
            {"a digit among full decimals pushes the last out", 2, "12,34", 4, "9", "12,39", 5},
            {"a digit after full decimals is refused", 2, "12,34", 5, "9", "12,34", 5},
            {"backspace at the end", 2, "12,34", 5, "\b", "12,3", 4},
            {"backspace among the decimals", 2, "12,34", 4, "\b", "12,4", 3},
            {"a second separator moves the caret after the first", 2, "12,34", 1, ",", "12,34", 3},
            {"the separator keeps at most the decimals after it", 2, "12345", 1, ",", "1,23", 2},
            {"the separator at the end", 2, "12", 2, ",", "12,", 3},
            {"the separator over the whole text", 2, "12,34", -1, ",5", ",5", 2},
        };
        for (const auto &c : cases) {
            QTest::addRow("comma: %s", c.name) << Virgula << c.decimals << QString(c.text) << c.cursor
                                               << QString(c.keys) << QString(c.expected) << c.expectedCursor;
            QTest::addRow("point: %s", c.name) << Ponto << c.decimals << emPonto(c.text) << c.cursor
                                               << emPonto(c.keys) << emPonto(c.expected) << c.expectedCursor;
        }
    }

    void typing()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);
        place(locale, decimals);
        start(text, cursor);
        type(keys);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), expectedCursor);
    }

    void paste_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char *name;
            const char *clipboard;
            const char *expected;   // the text was "12" with the caret at the end
        } cases[] = {
            {"digits", "345", "12345"},
            {"digits and decimals", "3,4", "123,4"},
            {"a text that is not a number", "3a4", "12"},
            {"a formatted number", "1.234,50", "12"},
            {"more decimals than the edit takes", "3,456", "12"},
            {"a minus sign after digits", "-3", "12"},
        };
        for (const auto &c : cases) {
            QTest::addRow("comma: %s", c.name) << Virgula << QString(c.clipboard) << QString(c.expected);
            QTest::addRow("point: %s", c.name) << Ponto << emPonto(c.clipboard) << emPonto(c.expected);
        }
    }

    void paste()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        place(locale, 2);
        start(QStringLiteral("12"), 2);
        // Ctrl+V and the direct paste() below must apply the same checks.
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
        // The context menu's paste goes the same way.
        start(QStringLiteral("12"), 2);
        edit->paste();
        QCOMPARE(edit->text(), expected);
    }

    void display_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("showSeparator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("unfocused");
        QTest::addColumn<QString>("focused");
        bothLocales("with separators", true, QStringLiteral("1234,5"), QStringLiteral("1.234,50"), QStringLiteral("1234,50"));
        bothLocales("without separators", false, QStringLiteral("1234,5"), QStringLiteral("1234,50"), QStringLiteral("1234,50"));
        // Typing the minus after the digits turns the number negative, as in the "minus inside a
        // positive number" case.
        bothLocales("negative", true, QStringLiteral("1234567-"), QStringLiteral("-1.234.567,00"), QStringLiteral("-1234567,00"));
    }

    void display()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, showSeparator);
        QFETCH(QString, keys);
        QFETCH(QString, unfocused);
        QFETCH(QString, focused);
        // The data is written in comma form, so it is converted only when the locale's decimal
        // point is not a comma.
        const bool virgula = locale.decimalPoint() == QStringLiteral(",");
        if (!virgula) {
            keys = emPonto(keys);
            unfocused = emPonto(unfocused);
            focused = emPonto(focused);
        }
        place(locale, 2);
        edit->setShowSeparator(showSeparator);
        start(QString(), 0);
        type(keys);
        // Leaving the edit shows the number formatted: the decimals are padded to two, and
        // thousands separators appear only when showSeparator is set.
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->shownText(), unfocused);
        // Entering again shows the plain number, wholly selected.
        QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), focused);
        QCOMPARE(edit->shownText(), focused);
        QCOMPARE(edit->selectedText(), focused);
    }

    void value_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        bothLocales("thousands separators are skipped", QStringLiteral("1.234"), 1234.0);
        bothLocales("empty", QString(), 0.0);
        bothLocales("negative with decimals", QStringLiteral("-5,5"), -5.5);
        // Only the first separator counts, so "1,2,3" reads as 1.23.
        bothLocales("later separators are skipped", QStringLiteral("1,2,3"), 1.23);
        bothLocales("a lone minus", QStringLiteral("-"), 0.0);
        bothLocales("a negative zero", QStringLiteral("-0,00"), 0.0);
    }

    void value()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        place(locale, 2);
        edit->setText(locale == Virgula ? text : emPonto(text));
        QCOMPARE(edit->Value(), value);
        // QCOMPARE takes -0.0 as equal to 0.0, so this extra check requires "-" and "-0,00" to
        // give a positive zero.
        QVERIFY(!std::signbit(edit->Value()) || value < 0);
    }

    void writing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        bothLocales("rounded to the decimals", 1234.567, 2, QStringLiteral("1234,57"));
        bothLocales("no decimals", 12.6, 0, QStringLiteral("13"));
        bothLocales("negative", -3.0, 1, QStringLiteral("-3,0"));
        // -0.001 at two decimals must give "0,00", not "-0,00".
        bothLocales("rounding to zero loses the sign", -0.001, 2, QStringLiteral("0,00"));
    }

    void writing()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        place(locale, decimals);
        edit->setValue(value);
        QCOMPARE(edit->text(), locale == Virgula ? text : emPonto(text));
        // A change of decimals rewrites the number.
        edit->setDecimals(decimals + 1);
        QCOMPARE(edit->Value(), QString(text).replace(',', '.').toDouble());
    }

    void range_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("above, handler") << 1.0 << 10.0 << "11" << true << false;
        QTest::newRow("above, beep") << 1.0 << 10.0 << "11" << false << false;
        // "1" followed by minus gives -1, which is below the minimum of 0.
        QTest::newRow("below") << 0.0 << 10.0 << "1-" << true << false;
        QTest::newRow("inside") << 1.0 << 10.0 << "10" << true << true;
        // A minimum and maximum both 0 means no range check, so -1 is accepted.
        QTest::newRow("no range") << 0.0 << 0.0 << "1-" << true << true;
    }

    void range()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(QString, keys);
        QFETCH(bool, handler);
        QFETCH(bool, inRange);
        // The C locale with no decimals keeps the keys as plain digits and a minus.
        place(QLocale::c(), 0);
        edit->setMinValue(minValue);
        edit->setMaxValue(maxValue);
        QWidget *outOfRangeSender = nullptr;
        QWidget *exitSender = nullptr;
        if (handler)
            edit->OnOutOfRange = [&](QWidget *sender) { outOfRangeSender = sender; };
        edit->onExit = [&](QWidget *sender) { exitSender = sender; };
        start(QString(), 0);
        type(keys);
        // In range, Tab moves the focus on and calls onExit with the edit. Out of range, the focus
        // stays, the whole text is selected and onExit is not called.
        QTest::keyClick(edit, Qt::Key_Tab);
        if (inRange) {
            QVERIFY(other->hasFocus());
            QCOMPARE(exitSender, edit);
            QCOMPARE(outOfRangeSender, nullptr);
        } else {
            QVERIFY(edit->hasFocus());
            QCOMPARE(edit->selectedText(), edit->text());
            QCOMPARE(exitSender, nullptr);
            QCOMPARE(outOfRangeSender, handler ? edit : nullptr);
        }
    }

    void mouse()
    {
        place(Virgula, 2);
        edit->setValue(12.5);
        other->setFocus();
        // A click that brings the focus selects the whole number.
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("12,50"));
        // With the focus a click places the caret.
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QVERIFY(!edit->hasSelectedText());
    }
};

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
