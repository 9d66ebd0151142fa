#pragma once

#include <QTableView>

namespace widgets {

// The data-bound table view of a grid, the kind with sortable column titles
// whose Tab and Enter move on to the next control. A plain data grid is a
// QTableView itself; this class tells the two kinds apart.
class DataTableView : public QTableView
{
    Q_OBJECT
public:
    explicit DataTableView(QWidget *parent = nullptr);
};

} // namespace widgets
