#pragma once

// What a user sees of a code editor's marks: the byte runs under them and
// the tool tip shown when the mouse rests on a byte.
#include "codeeditor.h"

#include <QHelpEvent>
#include <QList>
#include <QPair>
#include <QToolTip>
#include <QtTest>

// The runs of marked bytes, as [from, to).
inline QList<QPair<int, int>> markedRuns(CodeEditor &editor)
{
    QList<QPair<int, int>> runs;
    int from = -1;
    for (int position = 0; position <= editor.length(); ++position) {
        const bool marked = position < editor.length()
                            && editor.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, CodeEditor::MarkIndicator,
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
inline QStringList markedPieces(CodeEditor &editor)
{
    const QByteArray bytes = editor.text().toUtf8();
    QStringList pieces;
    for (const auto &[from, to] : markedRuns(editor))
        pieces << QString::fromUtf8(bytes.mid(from, to - from));
    return pieces;
}

// The tool tip shown when the mouse rests on byte `position`; empty when none.
inline QString toolTipAt(CodeEditor &editor, int position)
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
