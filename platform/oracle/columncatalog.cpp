#include "columncatalog.h"

#include "failure.h"

#include <QCryptographicHash>

#include <sqlite3.h>

namespace embeddedoracle {
namespace {

class Rows
{
public:
    Rows(sqlite3 *db, const QByteArray &sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &m_statement, nullptr) != SQLITE_OK)
            failed();
    }
    ~Rows() { sqlite3_finalize(m_statement); }
    Rows(const Rows &) = delete;
    Rows &operator=(const Rows &) = delete;

    bool next()
    {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            failed();
        return false;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                 sqlite3_column_bytes(m_statement, column));
    }

private:
    [[noreturn]] void failed() const
    {
        throw Failure(QStringLiteral("The columns of the database could not be read: %1")
                          .arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace

DeclaredColumn ColumnCatalog::parseType(const QString &declaredType)
{
    DeclaredColumn column;
    const QString type = declaredType.trimmed().toUpper();
    column.kind = type.isEmpty() ? ColumnKind::Expression : columnKind(type.toLatin1().constData());
    if (column.kind == ColumnKind::Text || column.kind == ColumnKind::Number) {
        const TypeSizes sizes = typeSizes(type);
        column.size = sizes.size;
        column.scale = sizes.scale;
    }
    return column;
}

std::shared_ptr<const ColumnCatalog> ColumnCatalog::read(sqlite3 *db)
{
    auto catalog = std::make_shared<ColumnCatalog>();
    QCryptographicHash identity(QCryptographicHash::Sha1);
    QStringList names;
    {
        Rows objects(db, "SELECT name, sql FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY name");
        while (objects.next()) {
            names << objects.text(0);
            identity.addData(objects.text(0).toUtf8());
            identity.addData(QByteArrayView("\n"));
            identity.addData(objects.text(1).toUtf8());
            identity.addData(QByteArrayView("\n"));
        }
    }
    for (const QString &name : names) {
        QString quoted = name;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        Rows columns(db, "SELECT name, type FROM pragma_table_info('" + quoted.toUtf8() + "')");
        std::vector<DeclaredColumn> declared;
        while (columns.next()) {
            DeclaredColumn column = parseType(columns.text(1));
            column.name = columns.text(0);
            declared.push_back(column);
        }
        catalog->m_tables.insert(name.toUpper(), declared);
    }
    catalog->m_identity = identity.result();
    return catalog;
}

const std::vector<DeclaredColumn> *ColumnCatalog::table(const QString &sqliteName) const
{
    const auto it = m_tables.constFind(sqliteName.toUpper());
    return it == m_tables.constEnd() ? nullptr : &*it;
}

} // namespace embeddedoracle
