#pragma once

#include "sqlitevalue.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstring>

namespace oracle {

// Values of a statement's bind variables, by name. Names are compared without
// regard to case and with or without the leading colon; one value serves every
// occurrence of its name.
class BindValues
{
public:
    BindValues() = default;
    explicit BindValues(const QVariantMap &values);

    void set(const QString &name, const QVariant &value);
    bool contains(const QString &name) const;
    // Throws OracleError ORA-01008 when the name has no value.
    QVariant value(const QString &name) const;
    // The Oracle type of the value bound to the name; Expression when it is
    // NULL or there is none.
    ColumnKind kind(const QString &name) const;
    // As value() and kind() for a name in key() form, as a statement keeps
    // its names: nothing is normalized at every run.
    const QVariant &keyedValue(const QString &key) const;
    ColumnKind keyedKind(const QString &key) const;
    void clear() { m_values.clear(); }

    static QString key(const QString &name);

private:
    // A name as keyed (":NAME"), hashed and compared cheaply: every bind of
    // every run is looked up several times, and names are short.
    struct Name
    {
        QString text;

        friend bool operator==(const Name &a, const Name &b)
        {
            return a.text.size() == b.text.size()
                   && std::memcmp(a.text.constData(), b.text.constData(), size_t(a.text.size()) * sizeof(QChar)) == 0;
        }
        friend size_t qHash(const Name &name, size_t seed) noexcept
        {
            quint64 hash = 14695981039346656037ULL ^ seed; // FNV-1a
            for (const QChar c : name.text)
                hash = (hash ^ c.unicode()) * 1099511628211ULL;
            return size_t(hash);
        }
    };

    const QVariant *find(const QString &key) const;

    QHash<Name, QVariant> m_values;
};

} // namespace oracle
