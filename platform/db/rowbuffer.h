#pragma once

#include "dbtypes.h"

#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace db {

// The rows of an open query held in memory, with the cache of changes that a
// query in cached-updates mode keeps until it applies, commits or cancels them.
//
// Rows are addressed by their visible position: rows deleted in the cache are
// hidden but kept (in place) so that cancelling brings them back where they were.
class RowBuffer
{
public:
    struct Row
    {
        enum class Status { Unchanged, New, Modified, Inserted, Deleted };
        QVector<QVariant> values;     // new values
        QVector<QVariant> original;   // values as read (null for an inserted row)
        Status status = Status::Unchanged;
    };

    // A cached change in the order the rows were first changed.
    struct Change
    {
        UpdateKind kind;
        const Row *row;
    };

    void clear();
    void appendRead(QVector<QVariant> values);

    int count() const { return int(m_visible.size()); }
    const Row &at(int position) const { return *m_visible.at(position); }

    // A new, not yet posted row at `position` (0..count()), all values null.
    void insertNew(int position, int columns);
    // Stores the values of the row at `position` and records the change; a row
    // read from the database and posted with the values it was read with has none.
    void post(int position, const QVector<QVariant> &values);
    // Removes the row at `position`: a new or inserted row disappears, any
    // other row is hidden and recorded as deleted.
    void remove(int position);

    bool hasChanges() const { return !m_changes.empty(); }
    std::vector<Change> changes() const;
    // The cached changes are settled: deleted rows are dropped and the new
    // values become the values as read.
    void commit();
    // Every cached change is undone: inserted (and new) rows disappear, deleted
    // rows come back in their places, modified rows get their values as read.
    void cancel();

private:
    using RowPtr = std::unique_ptr<Row>;
    void record(Row *row);
    void forget(Row *row);
    void rebuildVisible();

    std::vector<RowPtr> m_all;       // every row in order, deleted ones included
    std::vector<Row *> m_visible;    // rows not deleted
    std::vector<Row *> m_changes;    // rows with a cached change, in order of first change
};

} // namespace db
