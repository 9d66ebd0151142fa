#include "MenusDeContexto.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace framework {

MenusDeContexto::MenusDeContexto(QWidget *janela) : QObject(janela), m_janela(janela)
{
    // Keys reach the application's filters before the focused control, and
    // before the window's own shortcuts are looked for (ShortcutOverride).
    qApp->installEventFilter(this);
}

MenusDeContexto::~MenusDeContexto()
{
    qApp->removeEventFilter(this);
}

void MenusDeContexto::defineMenu(QWidget *controle, QMenu *menu)
{
    m_menus.insert(controle, menu);
    controle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controle, &QWidget::customContextMenuRequested, menu, [controle, menu](const QPoint &pos) {
        // A scroll area reports the position in its viewport's coordinates.
        const auto *area = qobject_cast<QAbstractScrollArea *>(controle);
        menu->popup(area ? area->viewport()->mapToGlobal(pos) : controle->mapToGlobal(pos));
    });
}

QMenu *MenusDeContexto::menuDe(QWidget *controle) const
{
    return m_menus.value(controle);
}

QAction *MenusDeContexto::itemDaTecla(QWidget *alvo, const QKeyEvent *tecla) const
{
    // The keypad's Enter is Enter.
    const QKeyCombination combinacao(tecla->modifiers() & ~Qt::KeypadModifier, Qt::Key(tecla->key()));
    for (QWidget *controle = alvo; controle; controle = controle->parentWidget()) {
        if (const QMenu *menu = m_menus.value(controle)) {
            for (QAction *item : menu->actions()) {
                for (const QKeySequence &atalho : item->shortcuts()) {
                    if (atalho.count() == 1 && atalho[0] == combinacao)
                        return item;
                }
            }
        }
        if (controle == m_janela)
            break;
    }
    return nullptr;
}

bool MenusDeContexto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *alvo = static_cast<QWidget *>(watched);
    if (alvo->window() != m_janela)
        return false;
    QAction *item = itemDaTecla(alvo, static_cast<QKeyEvent *>(event));
    if (!item)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key is ours: no other shortcut of the window may take it, so
        // that it arrives as a key press.
        event->accept();
        return true;
    }
    if (item->isEnabled())
        item->trigger();
    return true;
}

} // namespace framework
