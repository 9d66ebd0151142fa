/*
 * Builds a small dialog window on top of TF_Global_Form5. It adds a close button to the inherited
 * tool bar and a popup menu with a single Esc item. The button closes the window, and the Esc item
 * reaches it through the button. The window previews keys and passes each one, with the focused
 * widget, to framework::TeclaEnter. The base's showing and keyPress hooks are forwarded to the
 * virtual FormShow and FormKeyPress, so descendants override those instead.
 */
#include "C_Form5.h"

#include "BarraFerramentas.h"
#include "TeclaEnter.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "handlerdispatch.h"

#include <QCoreApplication>
#include <QMenu>

TF_Single_Form5::TF_Single_Form5(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeable(true);
    setKeyPreview(true);

    B_Sair = framework::criaBotao(ToolBar1, QStringLiteral("B_Sair"), framework::Glifo::Sair);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu3);

    // Qualified call, so this class's texts are set here even when a descendant overrides
    // retranslate.
    TF_Single_Form5::retranslate();

    widgets::Dispatch(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
    widgets::Dispatch(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    FormCreate();
}

void TF_Single_Form5::retranslate()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::FormCreate()
{
    // Lets pending events be handled before the constructor returns.
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormKeyPress(QChar &Key)
{
    framework::TeclaEnter::aplica(*this, focusWidget(), Key, true);
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // Esc goes through the button's runClick instead of calling close() directly.
    B_Sair->runClick();
}

void TF_Single_Form5::showing()
{
    FormShow();
}

void TF_Single_Form5::keyPress(QChar &key)
{
    FormKeyPress(key);
}
