#include "codeeditor.h"

#include "sqllexer.h"
#include "zpllexer.h"

#include <QFocusEvent>
#include <QFont>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QToolTip>

namespace widgets {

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

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// A colouring scheme whose styles all start in the editor's font.
template <typename Lexer>
Lexer *lexerIn(QObject *parent, const QFont &font)
{
    auto *lexer = new Lexer(parent);
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    return lexer;
}

QsciLexerCustom *sqlLexer(QObject *parent, const QFont &font)
{
    auto *lexer = lexerIn<SqlLexer>(parent, font);
    lexer->setFont(boldOf(font), SqlLexer::Keyword);
    lexer->setColor(Qt::darkBlue, SqlLexer::Keyword);
    lexer->setColor(Qt::darkMagenta, SqlLexer::Number);
    lexer->setColor(Qt::darkRed, SqlLexer::Text);
    lexer->setColor(Qt::red, SqlLexer::Symbol);
    lexer->setColor(Qt::darkGreen, SqlLexer::Comment);
    return lexer;
}

QsciLexerCustom *zplLexer(QObject *parent, const QFont &font)
{
    auto *lexer = lexerIn<ZplLexer>(parent, font);
    QFont italic = font;
    italic.setItalic(true);
    lexer->setFont(boldOf(font), ZplLexer::Command);
    lexer->setColor(Qt::darkBlue, ZplLexer::Command);
    lexer->setColor(Qt::darkMagenta, ZplLexer::Parameter);
    lexer->setColor(Qt::darkRed, ZplLexer::FieldData);
    lexer->setFont(italic, ZplLexer::Comment);
    lexer->setColor(Qt::darkGreen, ZplLexer::Comment);
    lexer->setFont(boldOf(font), ZplLexer::Placeholder);
    lexer->setColor(QColor(0x00, 0x70, 0x90), ZplLexer::Placeholder);
    // The payload of a graphic is dimmed: it is most of a template and read by no one.
    lexer->setColor(QColor(0xa0, 0xa0, 0xa0), ZplLexer::GraphicData);
    return lexer;
}

// UTF-8 bytes of a piece of UTF-16 text, without making them.
qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair makes four bytes, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

} // namespace

CodeEditor::CodeEditor(QWidget *parent, Language language)
    : QsciScintilla(parent),
      m_lexer(language == Language::Zpl ? zplLexer(this, editorFont()) : sqlLexer(this, editorFont()))
{
    setUtf8(true);
    setWrapMode(WrapNone);
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setFolding(NoFoldStyle);
    SendScintilla(SCI_INDICSETSTYLE, MarkIndicator, INDIC_SQUIGGLE);
    SendScintilla(SCI_INDICSETFORE, MarkIndicator, QColor(Qt::red));
    viewport()->installEventFilter(this);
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

void CodeEditor::setMarks(const QList<Mark> &marks)
{
    SendScintilla(SCI_SETINDICATORCURRENT, MarkIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, SendScintilla(SCI_GETLENGTH));
    m_whys.clear();
    if (marks.isEmpty())
        return;
    // Scintilla counts UTF-8 bytes: the text is measured once, from mark to mark.
    const QString content = text();
    qsizetype measured = 0;
    qsizetype bytes = 0;
    for (const Mark &mark : marks) {
        bytes += utf8Length(QStringView(content).mid(measured, mark.position - measured));
        const qsizetype size = utf8Length(QStringView(content).mid(mark.position, mark.length));
        m_whys.append(mark.why);
        SendScintilla(SCI_SETINDICATORVALUE, static_cast<unsigned long>(m_whys.size()));
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(bytes), static_cast<long>(size));
        bytes += size;
        measured = mark.position + mark.length;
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

// The tool tip of the mark under the mouse, on the text area.
bool CodeEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const long position = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, help->pos().x(), help->pos().y());
        const long mark = position < 0 ? 0 : SendScintilla(SCI_INDICATORVALUEAT, MarkIndicator, position);
        if (mark > 0 && mark <= m_whys.size())
            QToolTip::showText(help->globalPos(), m_whys.at(mark - 1), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QsciScintilla::eventFilter(watched, event);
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

} // namespace widgets
