#pragma once

#include <QLineEdit>

#include <functional>

namespace widgets {

class DataSource;
class FieldDataLink;

// A single-line edit that shows one field of a data source's current row and
// writes what the user typed back into it, as a classic data-aware edit does:
// when it loses the focus to another control of its window, or on demand
// through updateRecord(). Writing puts the query into edit state first; an
// empty text writes null.
class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr);

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    QString dataField() const;
    void setDataField(const QString &fieldName);

    // Writes the typed text into the field; nothing when the user changed
    // nothing since the field was shown. A text the field cannot take throws
    // db::Error and stays in the edit.
    void updateRecord();
    // Drops what the user typed and shows the field's value again, as when a
    // value chosen elsewhere (a lookup) replaces the typing.
    void reset();

    // Runs after the text was written when the edit loses the focus, with the
    // edit as sender. A caller may take it out for a moment and put it back.
    std::function<void(QWidget *sender)> onExit;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();

    FieldDataLink *m_link;
    int m_shownRow = -1;
};

} // namespace widgets
