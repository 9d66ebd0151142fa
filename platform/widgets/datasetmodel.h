#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include "query.h"

namespace widgets {

// A table model over a query's row buffer: one column per field in the
// query's order, titled with the field name unless a title is set. Values are
// shown as the query layer writes them as text (numbers in general format,
// dates in the module's short date format); the edit role gives the value.
// The model follows the query: opening, closing, inserted, deleted and changed
// rows reach the views at once.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(db::Query *query, QObject *parent = nullptr);

    db::Query *query() const { return m_query; }

    // Column of a field (without regard to case), -1 when there is none.
    int fieldColumn(const QString &fieldName) const;
    void setColumnTitle(const QString &fieldName, const QString &title);
    // A grid that titles some fields has made those its columns; the others
    // are fields of the query it does not show (a listing leaves them out).
    bool hasColumnTitles() const { return !m_titles.isEmpty(); }
    bool hasColumnTitle(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reset();

    QPointer<db::Query> m_query;
    QHash<QString, QString> m_titles;   // upper-case field name -> title
};

} // namespace widgets
