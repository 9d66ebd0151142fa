/*
 * Holds a control's source and field name, and calls its callback when either is set or the source
 * reports currentRecordChanged.
 */
#include "fielddatalink.h"

#include "datasource.h"
#include "query.h"

namespace widgets {

FieldDataLink::FieldDataLink(std::function<void()> recordChanged, QObject *parent)
    : QObject(parent), m_recordChanged(std::move(recordChanged))
{
}

DataSource *FieldDataLink::dataSource() const { return m_source; }

void FieldDataLink::setDataSource(DataSource *source)
{
    // Drops the old source's connection so that it no longer calls back.
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &DataSource::currentRecordChanged, this, [this] { m_recordChanged(); });
    // Runs even for a null source, so the control shows an empty field.
    m_recordChanged();
}

void FieldDataLink::setDataField(const QString &fieldName)
{
    m_fieldName = fieldName;
    m_recordChanged();
}

db::Query *FieldDataLink::query() const
{
    return m_source ? m_source->query() : nullptr;
}

db::Field *FieldDataLink::field() const
{
    db::Query *q = query();
    if (!q || q->isEmpty() || m_fieldName.isEmpty())
        return nullptr;
    return q->findField(m_fieldName);
}

} // namespace widgets
