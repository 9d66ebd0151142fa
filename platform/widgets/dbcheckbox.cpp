/*
 * Keeps the box checked exactly when the linked field's text equals m_valueChecked, refreshing it
 * through the FieldDataLink callback. Each click writes the checked or the unchecked text back to
 * the field.
 */
#include "dbcheckbox.h"

#include "fielddatalink.h"
#include "handlerdispatch.h"
#include "query.h"

namespace widgets {

DBCheckBox::DBCheckBox(QWidget *parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent), m_link(new FieldDataLink([this] { showField(); }, this))
{
    Dispatch(this, &QAbstractButton::clicked, this, [this](bool checked) {
        try {
            writeField(checked);
        } catch (...) {
            // When the write throws, the box is reset to the field before the exception goes on to
            // Dispatch.
            showField();   // the box shows what the field holds, not the refused click
            throw;
        }
    });
}

DataSource *DBCheckBox::dataSource() const { return m_link->dataSource(); }
void DBCheckBox::setDataSource(DataSource *source) { m_link->setDataSource(source); }
QString DBCheckBox::dataField() const { return m_link->dataField(); }
void DBCheckBox::setDataField(const QString &fieldName) { m_link->setDataField(fieldName); }

void DBCheckBox::setValues(const QString &checked, const QString &unchecked)
{
    m_valueChecked = checked;
    m_valueUnchecked = unchecked;
    showField();
}

void DBCheckBox::showField()
{
    const db::Field *field = m_link->field();
    // A missing field (closed query, no row or an unknown name) shows unchecked. So does any text
    // other than the checked value, the unchecked value included.
    setChecked(field && field->asString() == m_valueChecked);
}

void DBCheckBox::writeField(bool checked)
{
    db::Query *query = m_link->query();
    // With no source or no field name, a click changes only the box.
    if (!query || m_link->dataField().isEmpty())
        return;
    query->edit();
    query->setFieldValue(m_link->dataField(), checked ? m_valueChecked : m_valueUnchecked);
}

} // namespace widgets
