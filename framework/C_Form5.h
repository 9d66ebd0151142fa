#pragma once

#include "C_Global_Form5.h"

namespace widgets {
class FlatToolButton;
}
class QAction;
class QMenu;

// The base of the module's small windows: a close button, Esc closes the
// window, and Enter moves to the next control (the window previews keys).
// A modal one closed this way returns with no result set by the base.
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *owner = nullptr);

    widgets::FlatToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

    virtual void FormShow();
    virtual void FormKeyPress(QChar &Key);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void showing() override;
    void keyPress(QChar &key) override;
    void retranslate() override;

private:
    void FormCreate();
};
