#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace framework {

// The context menus of one window's controls, and the keyboard interface they
// carry: a key is looked for among the shortcuts of the focused control's
// context menu first, then of its parents' menus up to the window. The first
// item that has the key takes it; an enabled item is triggered, a disabled one
// swallows the key and does nothing. So one key can mean different things in
// different controls (Enter searches in a search text and confirms elsewhere).
class MenusDeContexto : public QObject
{
    Q_OBJECT
public:
    explicit MenusDeContexto(QWidget *janela);
    ~MenusDeContexto() override;

    // Makes `menu` the context menu of `controle` (the window itself or one of
    // its controls): a right click pops it up and its items' shortcuts work
    // while the focus is in `controle` or inside it.
    void defineMenu(QWidget *controle, QMenu *menu);
    QMenu *menuDe(QWidget *controle) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The item that takes the key when `alvo` receives it, or null.
    QAction *itemDaTecla(QWidget *alvo, const QKeyEvent *tecla) const;

    QWidget *m_janela;
    QHash<QWidget *, QPointer<QMenu>> m_menus;
};

} // namespace framework
