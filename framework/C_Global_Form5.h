#pragma once

#include "form.h"

namespace widgets {
class FlatToolBar;
}
class QFrame;
class QVBoxLayout;

// The plainest base window of the module: the white tool bar strip at the top.
// Fixed border, centred on the screen, client area 398 by 210 at design.
class TF_Global_Form5 : public widgets::Form
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *owner = nullptr);

    QFrame *Panel_ToolBar;
    QWidget *Panel_TopToolBar;
    widgets::FlatToolBar *ToolBar1;
    QFrame *Bevel_Panel;

    // The window's layout: the tool bar strip, then whatever descendants add.
    QVBoxLayout *ClientLayout;
};
