/*
 * Base window of fixed size, 398 by 210 and not resizable. It copies the tool bar widgets made by
 * criaBarraFerramentas into its members. A zero-margin vertical layout holds the tool bar strip at
 * the top, and descendants add to ClientLayout below it.
 */
#include "C_Global_Form5.h"

#include "BarraFerramentas.h"

#include <QFrame>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget *owner) : widgets::Form(owner)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(tr("<Inserir um Título>"));
    setSizeable(false);
    resize(398, 210);

    const framework::BarraFerramentas barra = framework::criaBarraFerramentas(this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;

    ClientLayout = new QVBoxLayout(this);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    ClientLayout->setSpacing(0);
    ClientLayout->addWidget(Panel_ToolBar, 0, Qt::AlignTop);
}
