/*
 * Sets up a read-only grid that selects one whole row at a time, hides the row numbers, stretches
 * its last column and makes each row the font's height plus 6 pixels.
 */
#include "datatableview.h"

#include <QHeaderView>

namespace widgets {

DataTableView::DataTableView(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

} // namespace widgets
