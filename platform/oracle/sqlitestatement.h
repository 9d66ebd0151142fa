#pragma once

#include "sqlitevalue.h"

#include <QSqlRecord>
#include <QStringList>

#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace oracle {

class BindValues;

// One prepared SQLite statement (already translated from Oracle SQL) with the
// Oracle view of its values. Failures are thrown as OracleError.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    sqlite3 *connection() const { return m_db; }
    const QByteArray &sql() const { return m_sql; }

    // Binds every parameter (":NAME") to the value of its name.
    void bind(const BindValues &values);
    // The same for values kept by name: values[i] is the value of names[i]
    // (null: none bound), a name not among them has its value in `others`.
    // Names in BindValues::key() form. Where each parameter's value is found
    // is worked out once for the same names.
    void bind(const QStringList &names, const std::vector<const StoredValue *> &values, const BindValues &others);
    // Moves to the next row; false when there is none (the statement is done).
    bool step();
    // Back before the first row; bound values are kept.
    void reset();

    // The Oracle types of the result columns as the translation knows them
    // (Expression where it does not): they type the columns SQLite declares no type for.
    void setColumnKinds(const std::vector<ColumnKind> &kinds);

    int columnCount() const;
    // Column names as SQLite reports them, typed by the current row when the
    // statement holds one.
    const QSqlRecord &record() const;
    QVariant value(int column) const;
    bool isNull(int column) const;
    // True when the statement is new and after SQLite compiled it again for a
    // changed schema, until markChecked(): what the statement was translated
    // with may be out of date then. The cache keeps the mark.
    bool compiledAnew() const { return m_compiledAnew; }
    void markChecked() { m_compiledAnew = false; }
    // Rows changed by the statement, when it is an INSERT, UPDATE or DELETE.
    int changes() const;

private:
    void prepare();
    void readColumns();
    const QStringList &parameterNames();
    void bindAt(int parameter, const StoredValue &value);

    sqlite3 *m_db;
    QByteArray m_sql;
    sqlite3_stmt *m_statement = nullptr;
    std::vector<ColumnKind> m_kinds;
    std::vector<ColumnKind> m_translatedKinds;
    int m_compilations = 0;   // SQLite's count of compilations when the columns were read
    mutable std::optional<QSqlRecord> m_declaredRecord;
    mutable QSqlRecord m_rowRecord;   // the last record typed by a row
    std::optional<QStringList> m_parameters;   // names by position in key() form, read once: they stay with the text
    QStringList m_slotNames;                   // the names the slots below index
    std::vector<int> m_slots;                  // by position: the index of its name in m_slotNames, -1 when not there
    bool m_hasRow = false;
    bool m_stepped = false;   // stepped since the last reset: columns are current
    bool m_pending = true;    // not reset since a step gave a row (or since it came from the cache)
    bool m_compiledAnew = true;
};

} // namespace oracle
