#include "dbedit.h"

#include "fielddatalink.h"
#include "handlerdispatch.h"
#include "query.h"

#include <QFocusEvent>

namespace widgets {

DBEdit::DBEdit(QWidget *parent)
    : QLineEdit(parent), m_link(new FieldDataLink([this] { showField(); }, this))
{
}

DataSource *DBEdit::dataSource() const { return m_link->dataSource(); }
void DBEdit::setDataSource(DataSource *source) { m_link->setDataSource(source); }
QString DBEdit::dataField() const { return m_link->dataField(); }
void DBEdit::setDataField(const QString &fieldName) { m_link->setDataField(fieldName); }

void DBEdit::showField()
{
    db::Query *query = m_link->query();
    const int row = query ? query->recNo() : -1;
    // Text the user is typing into the row being edited stays until it is
    // written; a change of row, a cancel or a post shows the field again.
    const bool editing = query && (query->state() == db::DataSetState::Edit
                                   || query->state() == db::DataSetState::Insert);
    if (isModified() && editing && row == m_shownRow)
        return;
    const db::Field *field = m_link->field();
    setText(field ? field->asString() : QString());   // also clears the modified flag
    m_shownRow = row;
}

void DBEdit::updateRecord()
{
    db::Query *query = m_link->query();
    if (!isModified() || !query || m_link->dataField().isEmpty())
        return;
    const QString typed = text();
    query->edit();
    query->setFieldValue(m_link->dataField(), typed.isEmpty() ? QVariant() : QVariant(typed));
    setModified(false);
    showField();
}

void DBEdit::reset()
{
    setModified(false);
    showField();
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the focus is no exit from the control.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    HandlerDispatch::run([this] {
        updateRecord();
        if (onExit)
            onExit(this);
    });
}

} // namespace widgets
