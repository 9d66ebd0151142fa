/*
 * Answers Oracle's data dictionary views with queries on the SQLite schema. view strips a SYS. or
 * PUBLIC. prefix and maps the six view names to a View: a SELECT over the Objects subquery and the
 * list of columns it returns. The TAB_COLUMNS views call the ora_dictionary_type SQL function,
 * which splits a declared type through ColumnCatalog::parseType, so installFunctions must have
 * registered it on the connection before such a query runs. The OBJECTS views also take in
 * sequences from "SYS.SEQ$" and the routine names of RoutineCatalog. ALL_ variants add an OWNER
 * column; USER_ variants keep only rows whose OWNER is ora_user().
 */
#include "datadictionary.h"

#include "failure.h"
#include "routinecatalog.h"
#include "sqlquoting.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace oracle::DataDictionary {
namespace {

// (declared type, part): a part of a declared type as the dictionary shows it.
constexpr char TypePart[] = "ora_dictionary_type";
// The SQL passes these numbers as the function's second argument: tableColumns calls it with 1 to
// 4.
enum class Part { DataType = 1, Length = 2, Precision = 3, Scale = 4 };

// Oracle's sizes of the types without a length: a NUMBER in 22 bytes, a DATE
// in 7, a large object by its locator's 4000.
constexpr int NumberLength = 22;
constexpr int DateLength = 7;
constexpr int LobLength = 4000;

// For "NUMBER(10,2)" this gives DATA_TYPE "NUMBER", length 22, precision 10 and scale 2. For a
// plain "NUMBER", precision and scale are NULL. For "DATE", the length is 7. A sized text type
// takes its length from typeSizes.
void typePart(sqlite3_context *context, int, sqlite3_value **values)
{
    const QString declared =
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[0])), sqlite3_value_bytes(values[0]))
            .trimmed()
            .toUpper();
    // The type name is the text before any "(", e.g. "VARCHAR2" from "VARCHAR2(30)".
    const QString type = declared.section(QLatin1Char('('), 0, 0).trimmed();
    const DeclaredColumn column = ColumnCatalog::parseType(declared);
    const bool number = column.kind == ColumnKind::Number;
    const bool sized = declared.contains(QLatin1Char('('));
    switch (static_cast<Part>(sqlite3_value_int(values[1]))) {
    case Part::DataType: {
        const QByteArray utf8 = type.toUtf8();
        return sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    case Part::Length:
        if (number)
            return sqlite3_result_int(context, NumberLength);
        if (column.kind == ColumnKind::Date)
            return sqlite3_result_int(context, DateLength);
        if (column.kind == ColumnKind::Clob || column.kind == ColumnKind::Blob)
            return sqlite3_result_int(context, LobLength);
        if (sized)
            return sqlite3_result_int(context, typeSizes(declared).size);
        return sqlite3_result_null(context);
    case Part::Precision:
        if (number && sized)
            return sqlite3_result_int(context, column.size);
        return sqlite3_result_null(context);
    case Part::Scale:
        if (number && sized)
            return sqlite3_result_int(context, column.scale);
        return sqlite3_result_null(context);
    }
    // A part number outside 1 to 4 gives NULL.
    sqlite3_result_null(context);
}

// The tables and views of the database with their owner and name; NAME is
// the SQLite name, KIND SQLite's type. The engine's own tables (roles, the
// owner) are not listed.
const char Objects[] =
    "SELECT CASE WHEN s.name = 'DUAL' THEN 'SYS' WHEN instr(s.name, '.') > 0 "
    "THEN substr(s.name, 1, instr(s.name, '.') - 1) ELSE ora_user() END AS OWNER, "
    "CASE WHEN instr(s.name, '.') > 0 THEN substr(s.name, instr(s.name, '.') + 1) ELSE s.name END AS OBJECT_NAME, "
    "s.type AS KIND, s.name AS NAME FROM sqlite_schema AS s "
    "WHERE s.type IN ('table', 'view', 'index') AND s.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
    "AND s.name NOT IN ('SYS.SEQ$', 'korva_role', 'korva_owner')";

// Wraps the query as a QString, to be embedded as a subquery.
QString objects() { return QLatin1String(Objects); }

// The sequences and server routines as rows (OWNER, OBJECT_NAME, OBJECT_TYPE).
QString otherObjects()
{
    // Only dotted sequence names are listed, split at the first dot into owner and name.
    QStringList rows{QStringLiteral(
        "SELECT substr(NAME, 1, instr(NAME, '.') - 1), substr(NAME, instr(NAME, '.') + 1), 'SEQUENCE' "
        "FROM \"SYS.SEQ$\" WHERE instr(NAME, '.') > 0")};
    QSet<QString> seen;
    // A name needs at least owner.object. A three-part name is a member of a package and gives one
    // PACKAGE row for owner.package: "A.PKG.F" and "A.PKG.P" yield a single row. seen spans both
    // loops, so a package holding functions and procedures is listed once.
    const auto add = [&](const QString &name, const char *type) {
        const QStringList parts = name.split(QLatin1Char('.'));
        if (parts.size() < 2)
            return;
        const bool packaged = parts.size() > 2;
        const QString object = parts.at(1);
        if (packaged && seen.contains(parts.at(0) + QLatin1Char('.') + object))
            return;
        seen.insert(parts.at(0) + QLatin1Char('.') + object);
        rows << QStringLiteral("SELECT %1, %2, '%3'")
                    .arg(core::sqlStringLiteral(parts.at(0)), core::sqlStringLiteral(object),
                         QLatin1String(packaged ? "PACKAGE" : type));
    };
    QStringList functions = RoutineCatalog::functionNames();
    QStringList procedures = RoutineCatalog::procedureNames();
    // Sorting gives the union its rows in a fixed order whatever order the catalogue returns.
    functions.sort();
    procedures.sort();
    for (const QString &name : std::as_const(functions))
        add(name, "FUNCTION");
    for (const QString &name : std::as_const(procedures))
        add(name, "PROCEDURE");
    return rows.join(QLatin1String(" UNION ALL "));
}

// Columns for the view lists; size, scale and the flags keep their defaults.
DeclaredColumn text(const char *name) { return {QLatin1String(name), ColumnKind::Text}; }
DeclaredColumn number(const char *name) { return {QLatin1String(name), ColumnKind::Number}; }

View tables(bool all)
{
    View view;
    // With all false this reads OWNER and TABLE_NAME of table rows with OWNER = ora_user() and
    // returns TABLE_NAME and TEMPORARY only. The pushed columns must follow the SELECT list's
    // order.
    view.sql = QStringLiteral("SELECT %1TABLE_NAME, 'N' AS TEMPORARY FROM (SELECT OWNER, OBJECT_NAME AS TABLE_NAME, "
                              "KIND FROM (%2)) WHERE KIND = 'table'%3")
                   .arg(QLatin1String(all ? "OWNER, " : ""), objects(),
                        QLatin1String(all ? "" : " AND OWNER = ora_user()"));
    if (all)
        view.columns.push_back(text("OWNER"));
    view.columns.push_back(text("TABLE_NAME"));
    view.columns.push_back(text("TEMPORARY"));
    return view;
}

View tableColumns(bool all)
{
    View view;
    view.sql = QStringLiteral("SELECT %1o.OBJECT_NAME AS TABLE_NAME, p.name AS COLUMN_NAME, "
                              "%2(p.type, 1) AS DATA_TYPE, %2(p.type, 2) AS DATA_LENGTH, "
                              "%2(p.type, 3) AS DATA_PRECISION, %2(p.type, 4) AS DATA_SCALE, "
                              "CASE WHEN p.\"notnull\" OR p.pk > 0 THEN 'N' ELSE 'Y' END AS NULLABLE, "
                              "p.cid + 1 AS COLUMN_ID FROM (%3) AS o, pragma_table_info(o.NAME) AS p "
                              "WHERE o.KIND IN ('table', 'view')%4")
                   .arg(QLatin1String(all ? "o.OWNER, " : ""), QLatin1String(TypePart), objects(),
                        QLatin1String(all ? "" : " AND o.OWNER = ora_user()"));
    if (all)
        view.columns.push_back(text("OWNER"));
    for (const DeclaredColumn &column : {text("TABLE_NAME"), text("COLUMN_NAME"), text("DATA_TYPE"),
                                         number("DATA_LENGTH"), number("DATA_PRECISION"), number("DATA_SCALE"),
                                         text("NULLABLE"), number("COLUMN_ID")})
        view.columns.push_back(column);
    return view;
}

View allObjects(bool all)
{
    View view;
    // upper(KIND) gives TABLE, VIEW or INDEX; the other rows bring SEQUENCE, FUNCTION, PROCEDURE
    // or PACKAGE.
    view.sql = QStringLiteral("SELECT %1OBJECT_NAME, OBJECT_TYPE, 'VALID' AS STATUS FROM ("
                              "SELECT OWNER, OBJECT_NAME, upper(KIND) AS OBJECT_TYPE FROM (%2) "
                              "UNION ALL SELECT * FROM (%3))%4")
                   .arg(QLatin1String(all ? "OWNER, " : ""), objects(), otherObjects(),
                        QLatin1String(all ? "" : " WHERE OWNER = ora_user()"));
    if (all)
        view.columns.push_back(text("OWNER"));
    view.columns.push_back(text("OBJECT_NAME"));
    view.columns.push_back(text("OBJECT_TYPE"));
    view.columns.push_back(text("STATUS"));
    return view;
}

} // namespace

std::optional<View> view(const QString &name)
{
    QString plain = name;
    // The prefix is tested in this order, so "SYS.ALL_TABLES" and "PUBLIC.ALL_TABLES" both come
    // down to ALL_TABLES. The comparisons are exact, so names must arrive in upper case.
    for (const char *owner : {"SYS.", "PUBLIC."}) {
        if (plain.startsWith(QLatin1String(owner)))
            plain = plain.mid(int(qstrlen(owner)));
    }
    if (plain == QLatin1String("ALL_TABLES") || plain == QLatin1String("USER_TABLES"))
        return tables(plain.startsWith(QLatin1String("ALL")));
    if (plain == QLatin1String("ALL_TAB_COLUMNS") || plain == QLatin1String("USER_TAB_COLUMNS"))
        return tableColumns(plain.startsWith(QLatin1String("ALL")));
    if (plain == QLatin1String("ALL_OBJECTS") || plain == QLatin1String("USER_OBJECTS"))
        return allObjects(plain.startsWith(QLatin1String("ALL")));
    return std::nullopt;
}

void installFunctions(sqlite3 *db)
{
    // The function takes two arguments and is deterministic, as its result depends only on the
    // declared type and the part number.
    if (sqlite3_create_function_v2(db, TypePart, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, typePart, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        throw core::Failure(QStringLiteral("The SQL function %1 could not be registered: %2")
                          .arg(QLatin1String(TypePart), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace oracle::DataDictionary
