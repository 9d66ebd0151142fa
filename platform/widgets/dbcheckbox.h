#pragma once

#include <QCheckBox>

namespace widgets {

class DataSource;
class FieldDataLink;

// A check box on one field of a data source's current row: checked when the
// field's text is the checked value. A click by the user puts the query into
// edit state and writes the checked or the unchecked value at once.
class DBCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);
    DBCheckBox(const QString &text, QWidget *parent = nullptr);

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    QString dataField() const;
    void setDataField(const QString &fieldName);

    // The field's texts for the two states ("1" and "0" unless set).
    QString valueChecked() const { return m_valueChecked; }
    QString valueUnchecked() const { return m_valueUnchecked; }
    void setValues(const QString &checked, const QString &unchecked);

private:
    void showField();
    void writeField(bool checked);

    FieldDataLink *m_link;
    QString m_valueChecked = QStringLiteral("1");
    QString m_valueUnchecked = QStringLiteral("0");
};

} // namespace widgets
