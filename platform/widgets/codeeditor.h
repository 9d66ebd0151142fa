#pragma once

#include <Qsci/qsciscintilla.h>

class SqlLexer;

// A multi-line code editor with SQL colouring, locked or unlocked as a whole:
//   locked    read-only, button-face background, no colouring
//   unlocked  editable, window background, colouring on
// Fixed-pitch font, no word wrap, a right margin line. Each editor owns its
// own colouring scheme. It starts locked. Esc is left to the window's
// shortcuts (it closes the module's windows from anywhere in them).
class CodeEditor : public QsciScintilla
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);

signals:
    // The editor got or lost the keyboard focus.
    void entered();
    void exited();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook();

    SqlLexer *m_lexer;
    bool m_locked = true;
};
