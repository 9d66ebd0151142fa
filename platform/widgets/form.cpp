#include "form.h"

#include "handlerdispatch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace widgets {

namespace {

QChar characterOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QLatin1Char('\r');
    return event->text().isEmpty() ? QChar() : event->text().at(0);
}

bool isEnterOrEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
}

} // namespace

Form::Form(QWidget *parent) : QDialog(parent)
{
    // The module's windows live inside a host program: closing one of them is
    // never the host's "last window closed", which would end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Keys typed into the controls reach the application's filters before the
    // controls; the window picks its own there while its key preview is on.
    qApp->installEventFilter(this);
}

Form::~Form()
{
    qApp->removeEventFilter(this);
}

void Form::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void Form::setSizeable(bool on)
{
    m_sizeable = on;
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (m_placed) {
        setFixedSize(size());
    }
}

void Form::selectNext()
{
    focusNextChild();
}

void Form::keyPress(QChar &) {}
void Form::showing() {}
void Form::activating() {}
bool Form::closing() { return true; }
void Form::retranslate() {}

bool Form::previewKey(QKeyEvent *event)
{
    QChar key = characterOf(event);
    if (key.isNull())
        return false;
    HandlerDispatch::run([&] { keyPress(key); });
    return key.isNull();
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        HandlerDispatch::run([this] { activating(); });
    return QDialog::event(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_keyPreview || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // A key travels from the focused control up to its parents; the window
    // previews it once, when the focused control (or the window itself) gets it.
    QWidget *focused = focusWidget() ? focusWidget() : this;
    if (target != focused || target->window() != this)
        return false;
    return previewKey(static_cast<QKeyEvent *>(event));
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_placed) {
        m_placed = true;
        if (QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        if (!m_sizeable)
            setFixedSize(size());
    }
    HandlerDispatch::run([this] { showing(); });
}

void Form::closeEvent(QCloseEvent *event)
{
    bool allowed = false;
    HandlerDispatch::run([&] { allowed = closing(); });
    if (!allowed) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    QWidget *focused = focusWidget();
    if (!m_keyPreview && (!focused || focused == this) && previewKey(event)) {
        event->accept();
        return;
    }
    if (isEnterOrEscape(event)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popupMenu)
        return QDialog::contextMenuEvent(event);
    m_popupMenu->exec(event->globalPos());
}

} // namespace widgets
