#include "bindvalues.h"

#include "errormapping.h"

#include <algorithm>

namespace oracle {

BindValues::BindValues(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        set(it.key(), it.value());
}

// ":NAME": the form Qt's callers and SQLite mostly name a bind in already,
// which is then used as it is, without a copy (this runs for every bind of
// every execution).
QString BindValues::key(const QString &name)
{
    const bool plain = name.startsWith(QLatin1Char(':'))
                       && std::none_of(name.cbegin() + 1, name.cend(),
                                       [](QChar c) { return c.isLower() || c.isSpace() || c == QLatin1Char(':'); });
    if (plain)
        return name;
    const QString trimmed = name.trimmed();
    return QLatin1Char(':') + (trimmed.startsWith(QLatin1Char(':')) ? trimmed.mid(1) : trimmed).toUpper();
}

void BindValues::set(const QString &name, const QVariant &value)
{
    m_values.insert(Name{key(name)}, value);
}

bool BindValues::contains(const QString &name) const
{
    return m_values.contains(Name{key(name)});
}

QVariant BindValues::value(const QString &name) const
{
    return keyedValue(key(name));
}

const QVariant &BindValues::keyedValue(const QString &key) const
{
    const QVariant *found = find(key);
    if (!found)
        throw notAllVariablesBound();
    return *found;
}

ColumnKind BindValues::kind(const QString &name) const
{
    return keyedKind(key(name));
}

const QVariant *BindValues::find(const QString &key) const
{
    const auto it = m_values.constFind(Name{key});
    return it == m_values.cend() ? nullptr : &*it;
}

ColumnKind BindValues::keyedKind(const QString &key) const
{
    const QVariant *found = find(key);
    return found ? StoredValue(*found).kind() : ColumnKind::Expression;
}

} // namespace oracle
