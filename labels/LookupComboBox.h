#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace widgets {
class DataSource;
}

namespace labels {

// A drop-down list of the rows of a data source's query, showing one field
// and holding the key field of the chosen row. It is bound to no record:
// choosing a row only moves the query to it. closeUp() follows every closing
// of the list, once the choice made in it has been taken.
class LookupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget *parent = nullptr);

    void setListSource(widgets::DataSource *source);
    void setKeyField(const QString &fieldName) { m_keyField = fieldName; }
    void setListField(const QString &fieldName);

    // The key of the chosen row; stays what was set even when no listed row
    // has it (the box then shows no text).
    QVariant keyValue() const { return m_key; }
    // Chooses the row with that key and moves the query to it; with no such
    // row the box shows nothing and the query stays where it is.
    void setKeyValue(const QVariant &key);

    void hidePopup() override;

signals:
    void closeUp();

private:
    int rowOfKey(const QVariant &key) const;
    void showKey();
    void choose(int row);

    QPointer<widgets::DataSource> m_source;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
};

} // namespace labels
