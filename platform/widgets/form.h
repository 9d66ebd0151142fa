#pragma once

#include <QDialog>
#include <QMenu>
#include <QPointer>

namespace widgets {

// A window with the habits of a classic form:
// - key preview: when on, the window sees the character of every key typed
//   into any of its controls before the control does (keyPress());
// - a context menu whose items' shortcuts work wherever the focus is in the window;
// - handlers for showing, activation, closing and a change of the
//   application's language, each run through the handler dispatch so that no
//   failure reaches the event loop;
// - Enter and Esc do nothing by themselves: there is no default button and Esc
//   does not close the window; the window's shortcuts and keyPress() decide;
// - a window that is not sizeable keeps the size it has when first shown, and
//   the window opens centred on the screen.
// accept(), reject() and done() end the window without asking closing().
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // The context menu. The shortcuts of the items it holds when it is set
    // become shortcuts of the whole window.
    QMenu *popupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu);

    bool sizeable() const { return m_sizeable; }
    void setSizeable(bool on);

    // Moves the focus to the next control in tab order, as the Tab key does.
    void selectNext();

protected:
    // The character of a key press; Enter gives '\r', keys without a
    // character are not passed. With key preview: every key typed in the
    // window, before its control gets it; without: only the keys the window
    // itself receives while none of its controls has the focus. Setting `key`
    // to a null character swallows the key.
    virtual void keyPress(QChar &key);
    virtual void showing();      // each time the window is shown
    virtual void activating();   // each time the window becomes the active one
    virtual bool closing();      // before closing; false keeps the window open
    virtual void retranslate();  // the application's language changed

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Runs keyPress() for the event; true when the key was swallowed.
    bool previewKey(QKeyEvent *event);

    bool m_keyPreview = false;
    bool m_sizeable = true;
    bool m_placed = false;
    QPointer<QMenu> m_popupMenu;
};

} // namespace widgets
