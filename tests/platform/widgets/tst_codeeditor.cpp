// The code editor's two looks. Text coloured while the editor was unlocked
// must read like any other text once it is locked again: one fixed-pitch font
// and the button-face background for every character. Marks on faulty pieces
// of the text and their tool tips.
#include "codeeditor.h"
#include "codeeditormarks.h"
#include "sqllexer.h"

#include <QAction>
#include <QPalette>
#include <QtTest>

namespace {

long styleAt(widgets::CodeEditor &editor, int position)
{
    return editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position);
}

QColor backOf(widgets::CodeEditor &editor, long style)
{
    const long bgr = editor.SendScintilla(QsciScintilla::SCI_STYLEGETBACK, style);
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

QByteArray fontOf(widgets::CodeEditor &editor, long style)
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
        widgets::CodeEditor editor;
        QVERIFY(editor.isLocked());
        QVERIFY(editor.isReadOnly());
        QVERIFY(!editor.lexer());
    }

    void unlockedColoursAndLockedDoesNot()
    {
        widgets::CodeEditor editor;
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

    // What the colouring makes of each piece of a statement: the style of
    // every character of `piece` (its first occurrence after `after`).
    void colouring_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("style");
        const QString query = QStringLiteral("select p.descricao, 12.5, x1 from produto p -- só ativos\n"
                                             "where p.codigo = :CODIGO and p.nome = \"A B\" {filtro\nantigo} order by 1");
        QTest::newRow("keyword, any case") << query << "select" << "" << int(widgets::SqlLexer::Keyword);
        QTest::newRow("identifier") << query << "descricao" << "" << int(widgets::SqlLexer::Default);
        QTest::newRow("number") << query << "12.5" << "" << int(widgets::SqlLexer::Number);
        QTest::newRow("digits inside a name") << query << "x1" << "" << int(widgets::SqlLexer::Default);
        QTest::newRow("symbol") << query << "," << "" << int(widgets::SqlLexer::Symbol);
        QTest::newRow("line comment, accents included") << query << "-- só ativos" << "" << int(widgets::SqlLexer::Comment);
        QTest::newRow("keyword after a line comment") << query << "where" << "" << int(widgets::SqlLexer::Keyword);
        QTest::newRow("parameter name") << query << "CODIGO" << ":" << int(widgets::SqlLexer::Default);
        QTest::newRow("double-quoted text") << query << "\"A B\"" << "" << int(widgets::SqlLexer::Text);
        QTest::newRow("block comment over two lines") << query << "{filtro\nantigo}" << "" << int(widgets::SqlLexer::Comment);
        QTest::newRow("keyword after a block comment") << query << "order" << "}" << int(widgets::SqlLexer::Keyword);
        QTest::newRow("single-quoted text") << "select 'it''s' from dual" << "'it'" << "" << int(widgets::SqlLexer::Text);
    }

    void colouring()
    {
        QFETCH(QString, text);
        QFETCH(QString, piece);
        QFETCH(QString, after);
        QFETCH(int, style);
        widgets::CodeEditor editor;
        openStyled(editor, text);
        const QString fault = pieceStyleFault(editor, piece, after, style);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A brace typed at the top turns the text after it into a comment, and
    // the closing brace ends it again.
    void typingABraceRestylesTheRest()
    {
        widgets::CodeEditor editor;
        editor.resize(600, 300);
        editor.show();
        editor.setText(QStringLiteral("select 1\nfrom dual\nwhere 1 = 1"));
        editor.setLocked(false);
        editor.recolor();
        const int where = int(editor.text().toUtf8().indexOf("where"));
        QCOMPARE(int(styleAt(editor, where)), int(widgets::SqlLexer::Keyword));
        editor.insertAt(QStringLiteral("{"), 0, 0);
        editor.recolor();
        QCOMPARE(int(styleAt(editor, where + 1)), int(widgets::SqlLexer::Comment));
        // Styling again from the second line knows the comment is still open.
        editor.recolor(editor.positionFromLineIndex(1, 0));
        QCOMPARE(int(styleAt(editor, where + 1)), int(widgets::SqlLexer::Comment));
        editor.insertAt(QStringLiteral("}"), 1, 4);   // after "from"
        editor.recolor(editor.positionFromLineIndex(1, 0));
        QCOMPARE(int(styleAt(editor, where + 2)), int(widgets::SqlLexer::Keyword));
    }

    // Marks are placed by character, shown under the bytes of those
    // characters, tell their reason on hover, follow the text they are on
    // and go when replaced.
    void marksAndTheirToolTips()
    {
        widgets::CodeEditor editor(nullptr, widgets::CodeEditor::Language::Zpl);
        editor.resize(600, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setLocked(false);
        const QString text = QString::fromUtf8("^FDção <<a>>^FS\n^FD€ <<b>>^FS");
        editor.setText(text);
        const int a = int(text.indexOf("<<a>>"));
        const int b = int(text.indexOf("<<b>>"));
        editor.setMarks({{a, 5, QStringLiteral("sem coluna a")}, {b, 5, QStringLiteral("sem coluna b")}});
        // "ção" is five bytes for three characters, "€" three for one.
        QCOMPARE(markedRuns(editor), (QList<QPair<int, int>>{{9, 14}, {25, 30}}));
        QCOMPARE(markedPieces(editor), QStringList({"<<a>>", "<<b>>"}));
        QCOMPARE(toolTipAt(editor, 10), QStringLiteral("sem coluna a"));
        QCOMPARE(toolTipAt(editor, 26), QStringLiteral("sem coluna b"));
        QCOMPARE(toolTipAt(editor, 1), QString());

        editor.insertAt(QStringLiteral("^XA"), 0, 0);
        QCOMPARE(markedRuns(editor), (QList<QPair<int, int>>{{12, 17}, {28, 33}}));
        QCOMPARE(toolTipAt(editor, 13), QStringLiteral("sem coluna a"));

        editor.setMarks({});
        QCOMPARE(markedRuns(editor), (QList<QPair<int, int>>{}));
        QCOMPARE(toolTipAt(editor, 13), QString());
    }

    // Esc in the editor reaches the window's shortcut; other keys stay the
    // editor's own.
    void escapeIsTheWindowsShortcut()
    {
        QWidget window;
        auto *editor = new widgets::CodeEditor(&window);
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
