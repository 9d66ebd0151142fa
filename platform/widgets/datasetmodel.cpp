/*
 * Presents a db::Query as a flat Qt table for views: rows and columns come from the query's record
 * and field counts, cells from its values. The query's signals drive the model: opening, closing
 * or resetting rows resets the whole model, and a changed row re-announces just that row's cells.
 * Column titles are kept by upper-cased field name, so they outlast a reopened query and match
 * fields regardless of letter case.
 */
#include "datasetmodel.h"

#include "field.h"
#include "query.h"
#include "valueconversion.h"

namespace widgets {

DataSetModel::DataSetModel(db::Query *query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
    connect(query, &db::Query::opened, this, &DataSetModel::reset);
    connect(query, &db::Query::closed, this, &DataSetModel::reset);
    connect(query, &db::Query::rowsReset, this, &DataSetModel::reset);
    // A row outside the current count is ignored, so no change is announced for a row the views do
    // not have.
    connect(query, &db::Query::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DataSetModel::reset()
{
    // The query has already changed; views only need to read it again.
    beginResetModel();
    endResetModel();
}

int DataSetModel::fieldColumn(const QString &fieldName) const
{
    if (!m_query)
        return -1;
    const QStringList names = m_query->fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DataSetModel::setColumnTitle(const QString &fieldName, const QString &title)
{
    // Stored even when the query has no such field yet, so a title set before opening applies once
    // the field appears.
    m_titles.insert(fieldName.toUpper(), title);
    const int column = fieldColumn(fieldName);
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

bool DataSetModel::hasColumnTitle(int column) const
{
    // value() gives an empty name for a column out of range, which matches only a title stored for
    // an empty field name.
    return m_query && m_titles.contains(m_query->fieldNames().value(column).toUpper());
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // A forward-only query shows no rows, since the model reads rows by index.
    if (parent.isValid() || !m_query || !m_query->isActive() || m_query->isForwardOnly())
        return 0;
    return m_query->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_query || !m_query->isActive())
        return 0;
    return m_query->fieldCount();
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_query || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QVariant value = m_query->valueAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return db::textOf(value);
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole:
        // Numeric fields align right, all others left.
        if (db::isNumeric(m_query->field(index.column()).dataType()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_query || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString name = m_query->fieldNames().value(section);
    // A field without a title shows its own name.
    return m_titles.value(name.toUpper(), name);
}

} // namespace widgets
