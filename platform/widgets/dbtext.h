#pragma once

#include <QLabel>

namespace widgets {

class DataSource;
class FieldDataLink;

// A label that shows one field of a data source's current row.
class DBText : public QLabel
{
    Q_OBJECT
public:
    explicit DBText(QWidget *parent = nullptr);

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    QString dataField() const;
    void setDataField(const QString &fieldName);

private:
    void showField();

    FieldDataLink *m_link;
};

} // namespace widgets
