#pragma once

#include "dbtypes.h"

#include <QDateTime>
#include <QVariant>

namespace db {

// One column of a query's current row: its new value and its value as read.
class Field
{
public:
    Field(const QString &name, FieldType type, int size = 0);

    QString fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int size() const { return m_size; }
    bool isLargeObject() const { return db::isLargeObject(m_type); }

    // New value (what the row holds now) and the value as read from the database.
    QVariant value() const { return m_value; }
    QVariant oldValue() const { return m_oldValue; }
    bool isNull() const;   // null or, for text, empty

    // Conversions of the new value; null gives 0, empty text, invalid date.
    QString asString() const;     // dates in "dd/MM/yyyy" (+ " hh:mm:ss" when not midnight)
    double asFloat() const;       // throws db::Error when the text is not a number
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;

    // Setting a value is only allowed while the owning query is in edit or
    // insert state; Query enforces that through setFieldValue().
    bool isModified() const { return m_modified; }   // large objects: content changed

private:
    friend class Query;
    QString m_name;
    FieldType m_type;
    int m_size;
    QVariant m_value;
    QVariant m_oldValue;
    bool m_modified = false;
};

// A named parameter of a statement, bound by name with a data type.
class Param
{
public:
    explicit Param(const QString &name) : m_name(name) {}

    QString name() const { return m_name; }
    FieldType dataType() const { return m_type; }
    // Accepts a type code; throws db::Error for a code the layer cannot bind.
    void setDataType(int code);
    void setDataType(FieldType type) { setDataType(int(type)); }

    QVariant value() const { return m_value; }
    // Converts to the parameter's type (when it has one); throws db::Error when the
    // value cannot be converted (a text that is not a number for Float, ...).
    void setValue(const QVariant &value);
    void clear();   // null value, type kept

    void setAsString(const QString &v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDate(const QDate &v);
    void setAsDateTime(const QDateTime &v);
    void setAsMemo(const QString &v);   // large text (OraClob)

    bool isBound() const { return m_bound; }

private:
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value;
    bool m_bound = false;
};

} // namespace db
