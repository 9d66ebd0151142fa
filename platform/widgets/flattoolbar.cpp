/*
 * Builds a white, fixed-height row whose layout ends in a stretch. Items are inserted before that
 * stretch, so they pack to the left.
 */
#include "flattoolbar.h"

#include <QFrame>
#include <QHBoxLayout>

namespace widgets {

FlatToolBar::FlatToolBar(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    setFixedHeight(30);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    m_layout->setContentsMargins(0, 2, 0, 2);
    m_layout->setSpacing(0);
    m_layout->addStretch();
}

void FlatToolBar::addWidget(QWidget *widget)
{
    // count() - 1 is the stretch's index. With two items, count is 3 and the new widget goes at 2,
    // keeping the stretch last.
    m_layout->insertWidget(m_layout->count() - 1, widget, 0, Qt::AlignVCenter);
}

QWidget *FlatToolBar::addGap(int width)
{
    auto *gap = new QWidget(this);
    gap->setFixedWidth(width);
    addWidget(gap);
    return gap;
}

QFrame *FlatToolBar::addDivider(int width)
{
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // At 22 pixels high, the rule fits the 26 pixels left by the bar's 2-pixel top and bottom
    // margins.
    divider->setFixedSize(width, 22);
    addWidget(divider);
    return divider;
}

} // namespace widgets
