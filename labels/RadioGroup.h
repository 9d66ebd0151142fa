#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace labels {

// A group of radio buttons laid out in columns, one item chosen by index.
// changed() follows every change of the chosen item, by the user or by code.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QStringList &items, int columns, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    // Renames the items, in order (for a change of language).
    void setItemTexts(const QStringList &items);

signals:
    void changed();

private:
    QButtonGroup *m_buttons;
};

} // namespace labels
