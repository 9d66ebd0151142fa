/*
 * Shows the linked field's text in the label, refreshed by the FieldDataLink callback whenever the
 * row, its values or the link change. With no field, the label is empty.
 */
#include "dbtext.h"

#include "fielddatalink.h"
#include "query.h"

namespace widgets {

DBText::DBText(QWidget *parent)
    : QLabel(parent), m_link(new FieldDataLink([this] { showField(); }, this))
{
}

DataSource *DBText::dataSource() const { return m_link->dataSource(); }
void DBText::setDataSource(DataSource *source) { m_link->setDataSource(source); }
QString DBText::dataField() const { return m_link->dataField(); }
void DBText::setDataField(const QString &fieldName) { m_link->setDataField(fieldName); }

void DBText::showField()
{
    const db::Field *field = m_link->field();
    setText(field ? field->asString() : QString());
}

} // namespace widgets
