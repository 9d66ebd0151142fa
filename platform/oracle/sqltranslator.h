#pragma once

#include "sqlitevalue.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace oracle {

enum class StatementKind { Empty, Select, Insert, Update, Delete, Ddl, Block, SetRole, Commit, Rollback };

struct BlockItem;
class ColumnCatalog;

// One Oracle statement in the form SQLite runs.
struct TranslatedStatement
{
    StatementKind kind = StatementKind::Empty;
    // Select, Insert, Update, Delete, Ddl: the SQLite text. Binds keep their
    // names (":NAME", upper case), so bind by name; a name used twice is one
    // parameter. Ddl may hold several statements separated by ";" (run them all).
    QString sql;
    QStringList bindNames;        // the binds of the Oracle text in order, one per occurrence
    QStringList distinctBindNames; // the same in BindValues::key() form, each name once
    std::vector<ColumnKind> columnKinds; // Select: the Oracle type of each result column, when known
    // Binds whose types decide how values compare, each with the type it
    // is compared with: bound with another type, the statement runs as
    // translated again for the types bound (SqlTranslator::translate with
    // bindTypes). Expression: any type decides. A list, read at every run.
    struct TypedBind
    {
        QString name;    // BindValues::key() form
        ColumnKind kind;
        int place;       // in distinctBindNames; -1 when not there
    };
    std::vector<TypedBind> typedBinds;
    QString roleName;             // SetRole: SET ROLE <role> IDENTIFIED BY <password>
    QString rolePassword;
    std::vector<BlockItem> block; // Block: the statements of BEGIN ... END;
};

// One statement of an anonymous block.
struct BlockItem
{
    enum Kind { Sql, Call, Commit, Rollback, Null, Nested };
    Kind kind = Null;
    TranslatedStatement sql;       // Sql: an INSERT, UPDATE or DELETE
    QString routine;               // Call: upper-case qualified name ("KORVA.PKG_KORVA.SET_EMPRESA")
    QStringList argExpressions;    // Call: each argument as a SQLite expression (":EMPRESA", "5", "'x'")
    QStringList argBindNames;      // Call: the binds of those expressions, in order
    std::vector<BlockItem> nested; // Nested: BEGIN ... END; inside the block
    bool swallowOthers = false;    // Nested: ends with EXCEPTION WHEN others THEN null;
};

// Translates the Oracle SQL and PL/SQL blocks of the module and of its users
// into SQLite statements that call the functions of oraclefunctions.h.
class SqlTranslator
{
public:
    // Throws OracleError with Oracle's code for what it cannot translate.
    // `catalog` gives the declared types of the columns (none: every column's
    // type is unknown); `bindTypes` the types of values bound, by name.
    // Results are cached by the exact text, the schema and the bound types,
    // so a statement is translated once.
    static TranslatedStatement translate(const QString &oracleText, const ColumnCatalog *catalog = nullptr,
                                         const QHash<QString, ColumnKind> &bindTypes = {});
};

} // namespace oracle
