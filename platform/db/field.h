#pragma once

#include "dbtypes.h"

#include <QDateTime>
#include <QVariant>

#include <memory>

namespace db {

// One column of a query's current row: its new value and its value as read.
class Field
{
public:
    Field(const QString &name, FieldType type, int size = 0);

    QString fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int size() const { return m_size; }   // characters of a text column, as the driver reports
    bool isLargeObject() const { return db::isLargeObject(m_type); }

    // New value (what the row holds now) and the value as read from the
    // database (for a row inserted in the cache: null). Values carry the type's
    // representation: double for numbers, QString for texts and large texts,
    // QDateTime for DateTime, QDate for Date.
    QVariant value() const { return m_value; }
    QVariant oldValue() const { return m_oldValue; }
    bool isNull() const;   // null or, for text, empty

    // Conversions of the new value; null gives 0, empty text, invalid date.
    QString asString() const;     // dates in "dd/MM/yyyy" (+ " hh:mm:ss" when not midnight)
    double asFloat() const;       // throws db::Error when the text is not a number
    qint64 asInteger() const;     // rounded; throws like asFloat()
    QDateTime asDateTime() const; // throws db::Error when the value is not a date
    bool asBoolean() const;

    // Setting a value is only allowed while the owning query is in edit or
    // insert state; Query enforces that through setFieldValue().
    // True when a value was assigned since the row entered edit or insert state
    // (what a large object's "content changed" means); cleared by post, cancel
    // and moving to another row.
    bool isModified() const { return m_modified; }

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
//
// Inside a query, every occurrence of one name (compared without regard to
// case) shares its type and value: setting one sets them all. Params are not
// copyable, so that this sharing cannot leak out of the query.
class Param
{
public:
    explicit Param(const QString &name);
    Param(const Param &) = delete;
    Param &operator=(const Param &) = delete;

    QString name() const { return m_name; }   // as written in the statement
    FieldType dataType() const;
    // Accepts a type code; throws db::Error for a code that is not a FieldType,
    // or when the value already held cannot be converted to the new type.
    void setDataType(int code);
    void setDataType(FieldType type) { setDataType(int(type)); }

    QVariant value() const;
    // Converts to the parameter's type (when it has one); throws db::Error when the
    // value cannot be converted (a text that is not a number for Float, ...).
    // Untyped parameters keep the value as given.
    void setValue(const QVariant &value);
    void clear();   // null value, type kept

    void setAsString(const QString &v);
    void setAsFloat(double v);
    void setAsInteger(qint64 v);
    void setAsDate(const QDate &v);
    void setAsDateTime(const QDateTime &v);
    void setAsMemo(const QString &v);   // large text (OraClob)

    bool isBound() const;   // a value was set since creation or clear()

    // What is handed to the driver: the value, or for a null value the typed
    // null of the parameter's type (an invalid QVariant when untyped).
    QVariant boundValue() const;

private:
    friend class Query;
    struct State
    {
        FieldType type = FieldType::Unknown;
        QVariant value;
        bool bound = false;
    };
    Param(const QString &name, std::shared_ptr<State> state);
    void assign(FieldType type, const QVariant &value);

    QString m_name;
    std::shared_ptr<State> m_state;
};

} // namespace db
