#include "sqlitestatement.h"

#include "bindvalues.h"
#include "errormapping.h"
#include "statementcache.h"

#include <sqlite3.h>

#include <algorithm>

namespace oracle {
namespace {

// Oracle runs one statement per call; text after it other than blanks and
// comments is an error, not a second statement.
bool hasSecondStatement(sqlite3 *db, const char *tail)
{
    sqlite3_stmt *next = nullptr;
    const int rc = sqlite3_prepare_v2(db, tail, -1, &next, nullptr);
    sqlite3_finalize(next);
    return rc != SQLITE_OK || next != nullptr;
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql.toUtf8())
{
    if (!db)
        throw notConnected();
    StatementCache::Notes notes;
    m_statement = StatementCache::take(db, m_sql, &notes);
    if (!m_statement)
        prepare();
    m_compiledAnew = !notes.checked;
    readColumns();
    // Its columns as described before it was kept: it was not compiled since.
    m_declaredRecord = std::move(notes.record);
}

// A kept statement compiled before a schema change is compiled again by its
// next step; its columns are read again after that step.
void SqliteStatement::readColumns()
{
    const int compilations = sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int columns = sqlite3_column_count(m_statement);
    std::vector<ColumnKind> kinds;
    kinds.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        ColumnKind kind = columnKind(sqlite3_column_decltype(m_statement, i));
        // Kinds for another number of columns (a join that merges columns
        // under `*`) are not the columns' own.
        if (kind == ColumnKind::Expression && m_translatedKinds.size() == size_t(columns))
            kind = m_translatedKinds[size_t(i)];
        kinds.push_back(kind);
    }
    if (compilations != m_compilations || kinds != m_kinds)
        m_declaredRecord.reset();
    m_compilations = compilations;
    m_kinds = std::move(kinds);
}

void SqliteStatement::setColumnKinds(const std::vector<ColumnKind> &kinds)
{
    if (kinds == m_translatedKinds)
        return;
    m_translatedKinds = kinds;
    readColumns();
}

void SqliteStatement::prepare()
{
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, m_sql.constData(), int(m_sql.size()), &m_statement, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        throw oracleErrorFromSqlite(m_db, rc);
    }
    if (!m_statement)
        throw OracleError(OracleCode::InvalidStatement, QStringLiteral("invalid SQL statement"));
    if (hasSecondStatement(m_db, tail)) {
        sqlite3_finalize(m_statement);
        throw OracleError(911, QStringLiteral("invalid character"));
    }
}
SqliteStatement::~SqliteStatement()
{
    StatementCache::give(m_db, m_sql, m_statement, {!m_compiledAnew, std::move(m_declaredRecord)});
}

const QStringList &SqliteStatement::parameterNames()
{
    if (!m_parameters) {
        QStringList names;
        const int count = sqlite3_bind_parameter_count(m_statement);
        for (int i = 1; i <= count; ++i) {
            const char *name = sqlite3_bind_parameter_name(m_statement, i);
            if (!name)
                throw notAllVariablesBound();
            names.append(BindValues::key(QString::fromUtf8(name)));
        }
        m_parameters = names;
    }
    return *m_parameters;
}

void SqliteStatement::bindAt(int parameter, const StoredValue &value)
{
    const int rc = value.bind(m_statement, parameter + 1);
    if (rc != SQLITE_OK)
        throw oracleErrorFromSqlite(m_db, rc);
}

void SqliteStatement::bind(const BindValues &values)
{
    const QStringList &parameters = parameterNames();
    for (int i = 0; i < parameters.size(); ++i)
        bindAt(i, StoredValue(values.keyedValue(parameters.at(i))));
}

void SqliteStatement::bind(const QStringList &names, const std::vector<const StoredValue *> &values,
                           const BindValues &others)
{
    const QStringList &parameters = parameterNames();
    // Equal lists that share their data compare at once.
    if (m_slots.size() != size_t(parameters.size()) || names != m_slotNames) {
        m_slotNames = names;
        m_slots.clear();
        for (const QString &parameter : parameters)
            m_slots.push_back(int(names.indexOf(parameter)));
    }
    for (int i = 0; i < parameters.size(); ++i) {
        const int slot = m_slots[size_t(i)];
        if (slot < 0) {
            bindAt(i, StoredValue(others.keyedValue(parameters.at(i))));
        } else if (const StoredValue *value = values[size_t(slot)]) {
            bindAt(i, *value);
        } else {
            throw notAllVariablesBound();
        }
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (!m_stepped) {
        m_stepped = true;
        if (sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0) != m_compilations) {
            readColumns();
            m_compiledAnew = true;
        }
    }
    m_hasRow = rc == SQLITE_ROW;
    m_pending = m_hasRow;
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        // Done: the statement lets go of its read snapshot at once.
        sqlite3_reset(m_statement);
        return false;
    }
    // The error is read first: the statement is reset so that it can run again.
    OracleError error = oracleErrorFromSqlite(m_db, rc);
    sqlite3_reset(m_statement);
    // SQLite names one foreign-key failure for both sides; deleting a parent
    // that still has children is Oracle's "child record found".
    if (error.code() == 2291 && m_sql.trimmed().left(6).toUpper() == "DELETE")
        error = OracleError(2292, QStringLiteral("integrity constraint violated - child record found"));
    throw error;
}

// A statement that ran to its end or failed was reset by step().
void SqliteStatement::reset()
{
    if (m_pending)
        sqlite3_reset(m_statement);
    m_pending = false;
    m_hasRow = false;
    m_stepped = false;
}

int SqliteStatement::columnCount() const
{
    return int(m_kinds.size());
}

// Declared columns describe themselves; only expressions are typed by the row,
// so a record of declared columns alone is kept until the next compilation.
// The same record is handed out again, so that a caller holding it already
// copies nothing.
const QSqlRecord &SqliteStatement::record() const
{
    if (m_declaredRecord)
        return *m_declaredRecord;
    QSqlRecord record;
    for (int i = 0; i < columnCount(); ++i) {
        record.append(describeColumn(QString::fromUtf8(sqlite3_column_name(m_statement, i)), m_kinds[size_t(i)],
                                     sqlite3_column_decltype(m_statement, i),
                                     m_hasRow ? sqlite3_column_value(m_statement, i) : nullptr));
    }
    if (std::find(m_kinds.cbegin(), m_kinds.cend(), ColumnKind::Expression) == m_kinds.cend())
        return m_declaredRecord.emplace(std::move(record));
    m_rowRecord = record;
    return m_rowRecord;
}

QVariant SqliteStatement::value(int column) const
{
    if (!m_hasRow || column < 0 || column >= columnCount())
        return {};
    return readValue(sqlite3_column_value(m_statement, column), m_kinds[size_t(column)]);
}

bool SqliteStatement::isNull(int column) const
{
    if (!m_hasRow || column < 0 || column >= columnCount())
        return true;
    return isNullValue(sqlite3_column_value(m_statement, column));
}

int SqliteStatement::changes() const
{
    return sqlite3_changes(m_db);
}

} // namespace oracle
