/*
 * Binds a query to one shared DataSetModel and to any number of item views. The query's signals
 * become currentRecordChanged for data-aware controls. Each attached view's current row is kept on
 * the query's row in both directions. m_syncing marks a move that showCurrentRow makes, so the
 * view's own row handler does not send that move back to the query.
 */
#include "datasource.h"

#include "datasetmodel.h"
#include "handlerdispatch.h"
#include "query.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace widgets {

DataSource::DataSource(db::Query *query, QObject *parent)
    : QObject(parent), m_query(query), m_model(new DataSetModel(query, this))
{
    connect(query, &db::Query::currentRowChanged, this, &DataSource::currentRecordChanged);
    connect(query, &db::Query::stateChanged, this, &DataSource::currentRecordChanged);
    connect(query, &db::Query::rowsReset, this, &DataSource::currentRecordChanged);
    // A changed value concerns the controls only when it is in the current row, the one recNo()
    // names.
    connect(query, &db::Query::rowChanged, this, [this](int row) {
        if (m_query && row == m_query->recNo())
            emit currentRecordChanged();
    });
}

void DataSource::attach(QAbstractItemView *view)
{
    view->setModel(m_model);
    const auto follow = [this, view] { showCurrentRow(view); };
    connect(m_query, &db::Query::currentRowChanged, view, follow);
    connect(m_model, &QAbstractItemModel::modelReset, view, follow);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Moves that showCurrentRow makes itself are skipped, as is a row already equal to
                // recNo().
                if (m_syncing || !m_query || !current.isValid() || current.row() == m_query->recNo())
                    return;
                // Leaving a row may post its pending edit, which can fail.
                HandlerDispatch::run([&] { m_query->moveTo(current.row()); });
            });
    showCurrentRow(view);
}

void DataSource::showCurrentRow(QAbstractItemView *view)
{
    if (!m_query)
        return;
    const int row = m_query->recNo();
    const QModelIndex current = view->currentIndex();
    // No move when the query has no row (a negative recNo) or the model has fewer rows, nor when
    // the view is already on it.
    if (row < 0 || row >= m_model->rowCount() || (current.isValid() && current.row() == row))
        return;
    m_syncing = true;
    view->setCurrentIndex(m_model->index(row, qMax(0, current.column())));
    m_syncing = false;
}

} // namespace widgets
