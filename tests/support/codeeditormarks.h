#pragma once

// What a user sees of a code editor: the style of each byte, the byte runs
// under its marks and the tool tip shown when the mouse rests on a byte.
#include "codeeditor.h"

#include <QHelpEvent>
#include <QList>
#include <QPair>
#include <QToolTip>
#include <QtTest>

// An unlocked editor showing `text`, styled to the end.
inline void openStyled(widgets::CodeEditor &editor, const QString &text)
{
    editor.resize(600, 300);
    editor.show();
    editor.setText(text);
    editor.setLocked(false);
    editor.recolor();
}

// The style of every byte, one character each ('0' + style).
inline QByteArray stylesOf(widgets::CodeEditor &editor)
{
    QByteArray styles;
    for (int position = 0; position < editor.length(); ++position)
        styles += char('0' + editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
    return styles;
}

// What is wrong with the style of `piece` (its first occurrence after
// `after`): empty when each of its bytes has `style`.
inline QString pieceStyleFault(widgets::CodeEditor &editor, const QString &piece, const QString &after, int style)
{
    const QByteArray bytes = editor.text().toUtf8();
    const QByteArray before = after.toUtf8();
    const qsizetype from = bytes.indexOf(piece.toUtf8(), bytes.indexOf(before) + before.size());
    if (from < 0)
        return QStringLiteral("no %1 after %2").arg(piece, after);
    const QByteArray styles = stylesOf(editor);
    for (qsizetype position = from; position < from + piece.toUtf8().size(); ++position) {
        if (styles[position] - '0' != style)
            return QStringLiteral("%1 at %2: %3").arg(piece).arg(position).arg(QString::fromLatin1(styles));
    }
    return QString();
}

// The runs of marked bytes, as [from, to).
inline QList<QPair<int, int>> markedRuns(widgets::CodeEditor &editor)
{
    QList<QPair<int, int>> runs;
    int from = -1;
    for (int position = 0; position <= editor.length(); ++position) {
        const bool marked = position < editor.length()
                            && editor.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, widgets::CodeEditor::MarkIndicator,
                                                    position) != 0;
        if (marked && from < 0)
            from = position;
        if (!marked && from >= 0) {
            runs.append({from, position});
            from = -1;
        }
    }
    return runs;
}

// The marked pieces of the text.
inline QStringList markedPieces(widgets::CodeEditor &editor)
{
    const QByteArray bytes = editor.text().toUtf8();
    QStringList pieces;
    for (const auto &[from, to] : markedRuns(editor))
        pieces << QString::fromUtf8(bytes.mid(from, to - from));
    return pieces;
}

// The tool tip shown when the mouse rests on byte `position`; empty when none.
inline QString toolTipAt(widgets::CodeEditor &editor, int position)
{
    // A tip hidden lingers for a moment.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tip that does not go)");
    const QPoint point(int(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, long(position))) + 2,
                       int(editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, long(position))) + 2);
    QHelpEvent help(QEvent::ToolTip, point, editor.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(editor.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
