#pragma once

#include "sqlitevalue.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace oracle {

// A column as its table declares it: the Oracle type, and the length of a
// text or the precision and scale of a number (0 when none is declared).
struct DeclaredColumn
{
    QString name;
    ColumnKind kind = ColumnKind::Expression;
    int size = 0;  // VARCHAR2: characters; NUMBER: precision (digits)
    int scale = 0; // NUMBER: digits after the point
    bool blankPadded = false; // CHAR(size): every value padded with blanks to its size
    bool binaryDouble = false; // BINARY_DOUBLE, BINARY_FLOAT: a double, not a decimal
    // A NUMBER that may have more digits than a double holds (see
    // ExactNumberMark): NUMBER, NUMBER(p) beyond 18 digits, NUMBER(p,s)
    // beyond 15, or a query's column of such a value.
    bool exactDigits = false;
};

// The declared columns of every table and view of a database, so that the
// translator knows the Oracle type of a column reference rather than guessing
// it from how a value looks. A catalogue is read once per schema version and
// shared; translations made with it are cached under its identity.
class ColumnCatalog
{
public:
    // Reads the tables and views of `db`. Throws OracleError when it cannot.
    static std::shared_ptr<const ColumnCatalog> read(sqlite3 *db);

    // The columns of a table or view by its SQLite name ("KORVA_FIS.EMPRESA",
    // "DUAL"), in their order; nullptr when there is none of that name.
    const std::vector<DeclaredColumn> *table(const QString &sqliteName) const;
    // The name a table or view was created with, matched without regard to
    // case; empty when there is none.
    QString createdName(const QString &sqliteName) const { return m_createdNames.value(sqliteName.toUpper()); }
    // Equal for equal schemas: translations made with one serve the other.
    QByteArray identity() const { return m_identity; }

    // The type of a declared type name as the DDL translator writes it:
    // NUMBER[(p[,s])], VARCHAR2(n), DATE, CLOB, BLOB.
    static DeclaredColumn parseType(const QString &declaredType);

private:
    QHash<QString, std::vector<DeclaredColumn>> m_tables; // by upper-case name
    QHash<QString, QString> m_createdNames;               // by upper-case name
    QByteArray m_identity;
};

} // namespace oracle
