/*
 * Keeps every row in m_all in read order, owned there, while m_visible points at the rows not
 * deleted and m_changes at the rows with a cached change. A row's status goes from New to Inserted
 * on post, and from Unchanged to Modified or Deleted; commit() settles these and cancel() undoes
 * them. Positions passed to insertNew, post and remove index m_visible, so both lists must keep
 * the same relative order.
 */
#include "rowbuffer.h"

#include <algorithm>

namespace db {

using Status = RowBuffer::Row::Status;

void RowBuffer::clear()
{
    m_all.clear();
    m_visible.clear();
    m_changes.clear();
}

void RowBuffer::appendRead(QVector<QVariant> values)
{
    auto row = std::make_unique<Row>();
    // original takes its copy before values is moved in; in the other order original would get the
    // moved-from vector.
    row->original = values;
    row->values = std::move(values);
    m_visible.push_back(row.get());
    m_all.push_back(std::move(row));
}

void RowBuffer::insertNew(int position, int columns)
{
    auto row = std::make_unique<Row>();
    row->values.resize(columns);
    row->original.resize(columns);
    // A New row is not recorded as a change: post() records it as Inserted, and remove() drops it
    // without a trace.
    row->status = Status::New;
    // Place it before the row now at that position (or last), in both lists.
    const auto allAt = position < count()
        ? std::find_if(m_all.begin(), m_all.end(), [&](const RowPtr &r) { return r.get() == m_visible[position]; })
        : m_all.end();
    // allAt is found before this insert, while m_visible[position] still names the row that was
    // there; at count() the row goes last in m_all, after any hidden deleted rows.
    m_visible.insert(m_visible.begin() + position, row.get());
    m_all.insert(allAt, std::move(row));
}

void RowBuffer::post(int position, const QVector<QVariant> &values)
{
    Row *row = m_visible.at(position);
    row->values = values;
    if (row->status == Status::New) {
        row->status = Status::Inserted;
        record(row);
    } else if (row->status == Status::Unchanged && row->values != row->original) {
        // A row posted with the values it was read with holds no change to write.
        row->status = Status::Modified;
        record(row);
    }
}

void RowBuffer::remove(int position)
{
    Row *row = m_visible.at(position);
    m_visible.erase(m_visible.begin() + position);
    // Rows that never reached the database leave the cache and are freed, their visible pointer
    // already erased.
    if (row->status == Status::New || row->status == Status::Inserted) {
        forget(row);
        m_all.erase(std::find_if(m_all.begin(), m_all.end(), [&](const RowPtr &r) { return r.get() == row; }));
        return;
    }
    // A Modified row is already recorded, so only an Unchanged one is added before it becomes
    // Deleted.
    if (row->status == Status::Unchanged)
        record(row);
    row->status = Status::Deleted;
}

std::vector<RowBuffer::Change> RowBuffer::changes() const
{
    std::vector<Change> result;
    result.reserve(m_changes.size());
    for (const Row *row : m_changes) {
        const UpdateKind kind = row->status == Status::Inserted ? UpdateKind::Insert
            : row->status == Status::Deleted                    ? UpdateKind::Delete
                                                                : UpdateKind::Modify;
        result.push_back({kind, row});
    }
    return result;
}

void RowBuffer::commit()
{
    for (Row *row : m_changes) {
        if (row->status != Status::Deleted) {
            row->original = row->values;
            row->status = Status::Unchanged;
        }
    }
    m_changes.clear();
    // Deleted rows are not in m_visible, so freeing them leaves no dangling pointer there.
    m_all.erase(std::remove_if(m_all.begin(), m_all.end(),
                               [](const RowPtr &r) { return r->status == Status::Deleted; }),
                m_all.end());
}

void RowBuffer::cancel()
{
    m_all.erase(std::remove_if(m_all.begin(), m_all.end(),
                               [](const RowPtr &r) { return r->status == Status::Inserted || r->status == Status::New; }),
                m_all.end());
    for (const RowPtr &row : m_all) {
        if (row->status == Status::Modified || row->status == Status::Deleted) {
            row->values = row->original;
            row->status = Status::Unchanged;
        }
    }
    m_changes.clear();
    // m_visible still holds the freed new rows and lacks the restored deleted ones, so it is
    // rebuilt from m_all in read order.
    rebuildVisible();
}

void RowBuffer::record(Row *row)
{
    m_changes.push_back(row);
}

void RowBuffer::forget(Row *row)
{
    m_changes.erase(std::remove(m_changes.begin(), m_changes.end(), row), m_changes.end());
}

void RowBuffer::rebuildVisible()
{
    m_visible.clear();
    for (const RowPtr &row : m_all) {
        if (row->status != Status::Deleted)
            m_visible.push_back(row.get());
    }
}

} // namespace db
