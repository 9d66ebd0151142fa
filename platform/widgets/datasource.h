#pragma once

#include <QObject>
#include <QPointer>

#include "query.h"

class QAbstractItemView;

namespace widgets {

class DataSetModel;

// The data source of a query: the one model the query's grids share, and the
// link that keeps every attached view on the query's current row and moves
// the query when the user picks another row in a view. Data-aware controls
// listen to it to follow the current row.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(db::Query *query, QObject *parent = nullptr);

    db::Query *query() const { return m_query; }
    DataSetModel *model() const { return m_model; }

    // Shows the query in the view; the view's current row and the query's stay together.
    void attach(QAbstractItemView *view);

signals:
    // The current row changed or its values did: controls show it again.
    void currentRecordChanged();

private:
    void showCurrentRow(QAbstractItemView *view);

    QPointer<db::Query> m_query;
    DataSetModel *m_model;
    bool m_syncing = false;
};

} // namespace widgets
