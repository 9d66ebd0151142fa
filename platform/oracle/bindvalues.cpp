#include "bindvalues.h"

#include "errormapping.h"

#include <algorithm>

namespace embeddedoracle {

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
    const auto it = m_values.constFind(Name{key(name)});
    if (it == m_values.cend())
        throw OracleError(OracleCode::NotAllVariablesBound, QStringLiteral("not all variables bound"));
    return *it;
}

ColumnKind BindValues::kind(const QString &name) const
{
    const auto it = m_values.constFind(Name{key(name)});
    return it == m_values.cend() ? ColumnKind::Expression : valueKind(*it);
}

} // namespace embeddedoracle
