#pragma once

#include <Qsci/qsciscintilla.h>

#include <QList>
#include <QString>

class QsciLexerCustom;

namespace widgets {

// A multi-line code editor with SQL or ZPL colouring, locked or unlocked as
// a whole:
//   locked    read-only, button-face background, no colouring
//   unlocked  editable, window background, colouring on
// Fixed-pitch font, no word wrap, a right margin line. Each editor owns its
// own colouring scheme. It starts locked. Esc is left to the window's
// shortcuts (it closes the module's windows from anywhere in them).
//
// Pieces of the text may be marked as faulty: a squiggle under them, and a
// tool tip saying why when the mouse rests on one. The marks stay on their
// text while it is edited around them, until they are replaced.
class CodeEditor : public QsciScintilla
{
    Q_OBJECT
public:
    enum class Language { Sql, Zpl };

    explicit CodeEditor(QWidget *parent = nullptr, Language language = Language::Sql);

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);

    // A faulty piece: its place in text() (UTF-16 code units) and why it is marked.
    struct Mark
    {
        qsizetype position;
        qsizetype length;
        QString why;
    };
    // Replaces the marks; `marks` in text order.
    void setMarks(const QList<Mark> &marks);
    // The indicator that draws the marks (for SCI_INDICATORVALUEAT).
    static constexpr int MarkIndicator = INDIC_CONTAINER;

signals:
    // The editor got or lost the keyboard focus.
    void entered();
    void exited();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook();

    QsciLexerCustom *m_lexer;
    bool m_locked = true;
    // The reason of each mark, by the indicator value drawn under it (1-based).
    QStringList m_whys;
};

} // namespace widgets
