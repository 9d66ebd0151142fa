/*
 * Radio buttons in a QButtonGroup whose ids are the item indexes. The buttons are laid out row by
 * row in the given number of columns.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace labels {

RadioGroup::RadioGroup(const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(parent), m_buttons(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items.at(index), this);
        m_buttons->addButton(button, index);
        // With 2 columns, item 3 goes to row 1, column 1.
        layout->addWidget(button, index / columns, index % columns);
    }
    // idToggled fires for both the button turned off and the one turned on; only the one turned on
    // emits changed, so changed is emitted once per change.
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit changed();
    });
}

int RadioGroup::itemIndex() const
{
    // -1 when no item is checked.
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index with no button is ignored.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

void RadioGroup::setItemTexts(const QStringList &items)
{
    for (int index = 0; index < items.size(); ++index)
        if (QAbstractButton *button = m_buttons->button(index))
            button->setText(items.at(index));
}

} // namespace labels
