#include "columncatalog.h"

#include "sqlitestatement.h"
#include "sqlquoting.h"

#include <QCryptographicHash>

namespace oracle {
DeclaredColumn ColumnCatalog::parseType(const QString &declaredType)
{
    DeclaredColumn column;
    const QString type = declaredType.trimmed().toUpper();
    // A column declared with no type (as in a view's computed column) is an Expression.
    column.kind = type.isEmpty() ? ColumnKind::Expression : columnKind(type.toLatin1().constData());
    column.binaryDouble = type.startsWith(QLatin1String("BINARY_"));
    if (column.kind == ColumnKind::Text || column.kind == ColumnKind::Number) {
        const TypeSizes sizes = typeSizes(type);
        column.size = sizes.size;
        column.scale = sizes.scale;
        column.blankPadded = type.startsWith(QLatin1String("CHAR"));
        // NUMBER has size 0 and is exact. NUMBER(10) is not exact. NUMBER(19) is exact by
        // precision. NUMBER(16,2) is exact by its scale with more than 15 digits. BINARY_ types
        // never are.
        column.exactDigits = column.kind == ColumnKind::Number && !column.binaryDouble
                             && (column.size == 0 || column.size > 18 || (column.scale != 0 && column.size > 15));
    }
    return column;
}

std::shared_ptr<const ColumnCatalog> ColumnCatalog::read(sqlite3 *db)
{
    auto catalog = std::make_shared<ColumnCatalog>();
    QCryptographicHash identity(QCryptographicHash::Sha1);
    QStringList names;
    // Names and types are read as the texts they are, never as dates by their look.
    const std::vector<ColumnKind> texts{ColumnKind::Text, ColumnKind::Text};
    {
        SqliteStatement objects(db, QStringLiteral("SELECT name, sql FROM sqlite_schema "
                                                   "WHERE type IN ('table', 'view') ORDER BY name"));
        objects.setColumnKinds(texts);
        while (objects.step()) {
            names << objects.value(0).toString();
            // Names come in ORDER BY name, each name and its SQL ended by a newline, so two
            // databases with the same objects and definitions give the same hash.
            identity.addData(names.last().toUtf8());
            identity.addData(QByteArrayView("\n"));
            identity.addData(objects.value(1).toString().toUtf8());
            identity.addData(QByteArrayView("\n"));
        }
    }
    for (const QString &name : names) {
        SqliteStatement columns(db, QStringLiteral("SELECT name, type FROM pragma_table_info(%1)").arg(core::sqlStringLiteral(name)));
        columns.setColumnKinds(texts);
        std::vector<DeclaredColumn> declared;
        while (columns.step()) {
            DeclaredColumn column = parseType(columns.value(1).toString());
            column.name = columns.value(0).toString();
            declared.push_back(column);
        }
        // The upper-case key serves lookups; the created spelling is kept beside it for
        // createdName.
        catalog->m_tables.insert(name.toUpper(), declared);
        catalog->m_createdNames.insert(name.toUpper(), name);
    }
    catalog->m_identity = identity.result();
    return catalog;
}

const std::vector<DeclaredColumn> *ColumnCatalog::table(const QString &sqliteName) const
{
    const auto it = m_tables.constFind(sqliteName.toUpper());
    return it == m_tables.constEnd() ? nullptr : &*it;
}

} // namespace oracle
