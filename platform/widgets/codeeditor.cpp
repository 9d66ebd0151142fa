#include "codeeditor.h"

#include "sqllexer.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>

namespace {

QFont editorFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QScintilla sizes its styles from the point size; a pixel size reads as none.
    font.setPointSize(10);
    return font;
}

} // namespace

CodeEditor::CodeEditor(QWidget *parent) : QsciScintilla(parent), m_lexer(new SqlLexer(this))
{
    const QFont font = editorFont();
    m_lexer->setDefaultFont(font);
    m_lexer->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    m_lexer->setFont(bold, SqlLexer::Keyword);
    m_lexer->setColor(Qt::darkBlue, SqlLexer::Keyword);
    m_lexer->setColor(Qt::darkMagenta, SqlLexer::Number);
    m_lexer->setColor(Qt::darkRed, SqlLexer::Text);
    m_lexer->setColor(Qt::red, SqlLexer::Symbol);
    m_lexer->setColor(Qt::darkGreen, SqlLexer::Comment);

    setUtf8(true);
    setWrapMode(WrapNone);
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setFolding(NoFoldStyle);
    applyLook();
}

void CodeEditor::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    applyLook();
}

void CodeEditor::applyLook()
{
    setReadOnly(m_locked);
    const QColor paper = palette().color(m_locked ? QPalette::Button : QPalette::Base);
    if (m_locked) {
        setLexer(nullptr);
        // The characters keep the style numbers the colouring gave them, and
        // those styles their colours and bold font: every style is made the
        // plain one again, and the text goes back to it.
        setPaper(paper);
        setColor(palette().color(QPalette::Text));
        setFont(editorFont());
        SendScintilla(SCI_STYLECLEARALL);
        SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    } else {
        m_lexer->setPaper(paper);
        m_lexer->setDefaultPaper(paper);
        setLexer(m_lexer);
    }
}

bool CodeEditor::event(QEvent *event)
{
    // The editor claims every key it has a command for, Esc included; Esc is
    // given back so that the window's shortcut sees it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

void CodeEditor::focusInEvent(QFocusEvent *event)
{
    QsciScintilla::focusInEvent(event);
    emit entered();
}

void CodeEditor::focusOutEvent(QFocusEvent *event)
{
    QsciScintilla::focusOutEvent(event);
    emit exited();
}
