#pragma once

#include "sqlitevalue.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace embeddedoracle {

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
    void clear() { m_values.clear(); }

    static QString key(const QString &name);

private:
    QHash<QString, QVariant> m_values;
};

} // namespace embeddedoracle
