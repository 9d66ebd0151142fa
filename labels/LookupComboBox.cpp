/*
 * A combo box over a data source's model that shows the list field's column and keeps a key value
 * apart from the row shown. rowOfKey finds a key by scanning the key column. showKey selects that
 * row again whenever the source, the list field or the model changes. choose stores the key of the
 * row the user picked and moves the query to it.
 */
#include "LookupComboBox.h"

#include "datasetmodel.h"
#include "datasource.h"
#include "handlerdispatch.h"

namespace labels {

namespace {

// A null value never matches, not even another null. Two numeric values compare as numbers, so "5"
// matches 5.0; anything else compares as text.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return false;
    bool numericA = false;
    bool numericB = false;
    const double numberA = a.toDouble(&numericA);
    const double numberB = b.toDouble(&numericB);
    if (numericA && numericB)
        return numberA == numberB;
    return a.toString() == b.toString();
}

} // namespace

LookupComboBox::LookupComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    // activated comes only from the user, not from setCurrentIndex, so showKey never overwrites
    // m_key.
    widgets::Dispatch(this, &QComboBox::activated, this, [this](int row) { choose(row); });
}

void LookupComboBox::setListSource(widgets::DataSource *source)
{
    m_source = source;
    setModel(source->model());
    // Opening the query again resets the model: show the held key in the new rows.
    connect(source->model(), &QAbstractItemModel::modelReset, this, &LookupComboBox::showKey);
    showKey();
}

void LookupComboBox::setListField(const QString &fieldName)
{
    m_listField = fieldName;
    showKey();
}

void LookupComboBox::setKeyValue(const QVariant &key)
{
    m_key = key;
    const int row = rowOfKey(key);
    if (row >= 0)
        m_source->query()->moveTo(row);
    showKey();
}

void LookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list closes before the row picked in it is taken: tell once that is done.
    QMetaObject::invokeMethod(this, &LookupComboBox::closeUp, Qt::QueuedConnection);
}

int LookupComboBox::rowOfKey(const QVariant &key) const
{
    if (!m_source)
        return -1;
    const widgets::DataSetModel *model = m_source->model();
    const int column = model->fieldColumn(m_keyField);
    if (column < 0)
        return -1;
    // A plain scan: with duplicate keys the first matching row wins.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (sameKey(model->data(model->index(row, column), Qt::EditRole), key))
            return row;
    }
    return -1;
}

void LookupComboBox::showKey()
{
    if (!m_source)
        return;
    const int column = m_source->model()->fieldColumn(m_listField);
    if (column >= 0)
        setModelColumn(column);
    // With no matching row the index is -1, so the box shows no text while m_key keeps its value.
    setCurrentIndex(rowOfKey(m_key));
}

void LookupComboBox::choose(int row)
{
    const widgets::DataSetModel *model = m_source->model();
    // The key is read in EditRole, the same role rowOfKey compares.
    m_key = model->data(model->index(row, model->fieldColumn(m_keyField)), Qt::EditRole);
    m_source->query()->moveTo(row);
}

} // namespace labels
