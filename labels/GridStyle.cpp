#include "GridStyle.h"

#include <QHeaderView>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTableView>

namespace labels {

namespace {

// Paints even and odd rows in their own colours. The view's alternating row
// colours cannot do it: they start with the base colour, which is also the
// colour of the empty space under the rows.
class RowColourDelegate : public QStyledItemDelegate
{
public:
    RowColourDelegate(const QColor &even, const QColor &odd, QObject *parent)
        : QStyledItemDelegate(parent), m_even(even), m_odd(odd)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = index.row() % 2 == 0 ? m_even : m_odd;
    }

private:
    QColor m_even;
    QColor m_odd;
};

} // namespace

void GridStyle::applyTo(QTableView *view) const
{
    view->setFont(font);
    QPalette palette = view->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, content);
        palette.setColor(group, QPalette::Text, contentText);
        // The selection looks the same whether or not the view has the focus.
        palette.setColor(group, QPalette::Highlight, selection);
        palette.setColor(group, QPalette::HighlightedText, selectionText);
    }
    view->setPalette(palette);
    view->setAlternatingRowColors(false);
    view->setItemDelegate(new RowColourDelegate(evenRows, oddRows, view));
    view->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; padding: 3px 4px;"
                       " border: none; border-right: 1px solid %2; border-bottom: 1px solid %2; }")
            .arg(header.name(), header.darker(140).name()));
}

} // namespace labels
