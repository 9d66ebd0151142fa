// The code editor's two looks. Text coloured while the editor was unlocked
// must read like any other text once it is locked again: one fixed-pitch font
// and the button-face background for every character.
#include "codeeditor.h"

#include <QAction>
#include <QPalette>
#include <QtTest>

namespace {

long styleAt(CodeEditor &editor, int position)
{
    return editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position);
}

QColor backOf(CodeEditor &editor, long style)
{
    const long bgr = editor.SendScintilla(QsciScintilla::SCI_STYLEGETBACK, style);
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

QByteArray fontOf(CodeEditor &editor, long style)
{
    char name[128] = {};
    editor.SendScintilla(QsciScintilla::SCI_STYLEGETFONT, style, name);
    return QByteArray(name) + ' ' + QByteArray::number(int(editor.SendScintilla(QsciScintilla::SCI_STYLEGETBOLD, style)))
        + ' ' + QByteArray::number(int(editor.SendScintilla(QsciScintilla::SCI_STYLEGETSIZE, style)));
}

} // namespace

class TestCodeEditor : public QObject
{
    Q_OBJECT

private slots:
    void startsLocked()
    {
        CodeEditor editor;
        QVERIFY(editor.isLocked());
        QVERIFY(editor.isReadOnly());
        QVERIFY(!editor.lexer());
    }

    void unlockedColoursAndLockedDoesNot()
    {
        CodeEditor editor;
        editor.resize(400, 200);
        editor.show();
        editor.setText(QStringLiteral("SELECT 1, \"X\" FROM DUAL -- comment"));
        editor.setLocked(false);
        QVERIFY(!editor.isReadOnly());
        QVERIFY(editor.lexer());
        editor.recolor();
        QCoreApplication::processEvents();
        QVERIFY2(styleAt(editor, 0) != 0, "the keyword is coloured while unlocked");
        QCOMPARE(backOf(editor, styleAt(editor, 0)), editor.palette().color(QPalette::Base));

        editor.setLocked(true);
        QCoreApplication::processEvents();
        QVERIFY(editor.isReadOnly());
        QVERIFY(!editor.lexer());
        const QColor buttonFace = editor.palette().color(QPalette::Button);
        const QByteArray plainFont = fontOf(editor, QsciScintilla::STYLE_DEFAULT);
        for (int position = 0; position < editor.length(); ++position) {
            const long style = styleAt(editor, position);
            QCOMPARE(backOf(editor, style), buttonFace);
            QCOMPARE(fontOf(editor, style), plainFont);
        }
    }

    // Esc in the editor reaches the window's shortcut; other keys stay the
    // editor's own.
    void escapeIsTheWindowsShortcut()
    {
        QWidget window;
        auto *editor = new CodeEditor(&window);
        editor->setLocked(false);
        QAction sair(&window);
        sair.setShortcut(QKeySequence(Qt::Key_Escape));
        window.addAction(&sair);
        QSignalSpy triggered(&sair, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(triggered.count(), 1);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->lines(), 2);
    }
};

QTEST_MAIN(TestCodeEditor)
#include "tst_codeeditor.moc"
