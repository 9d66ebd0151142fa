#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace db {
class Field;
class Query;
} // namespace db

namespace widgets {

class DataSource;

// The link of a data-aware control to one field of a data source: it finds the
// field of the current row and calls back whenever that row or its values
// change, the query opens or closes.
class FieldDataLink : public QObject
{
    Q_OBJECT
public:
    explicit FieldDataLink(std::function<void()> recordChanged, QObject *parent = nullptr);

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    QString dataField() const { return m_fieldName; }
    void setDataField(const QString &fieldName);

    db::Query *query() const;
    // The field of the current row; null when the query is closed, has no row
    // or has no field of that name.
    db::Field *field() const;

private:
    std::function<void()> m_recordChanged;
    QPointer<DataSource> m_source;
    QString m_fieldName;
    QMetaObject::Connection m_connection;
};

} // namespace widgets
