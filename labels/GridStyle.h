#pragma once

#include <QColor>
#include <QFont>

class QTableView;

namespace labels {

// The look of a grid's table view: content font and colours, rows in two
// alternating colours (the first row counts as even), the selection and the
// column headers. A view takes it with applyTo().
struct GridStyle
{
    QFont font;
    QColor content;
    QColor contentText;
    QColor evenRows;
    QColor oddRows;
    QColor selection;
    QColor selectionText;
    QColor header;

    void applyTo(QTableView *view) const;
};

} // namespace labels
