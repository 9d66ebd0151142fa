#include "oracleresult.h"

#include "blockexecutor.h"
#include "errormapping.h"
#include "oracledriver.h"
#include "roles.h"
#include "session.h"
#include "sqlitestatement.h"

#include <QSqlError>

namespace oracle {

OracleResult::OracleResult(const OracleDriver *driver) : QSqlResult(driver)
{
    driver->attach(this);
}

OracleResult::~OracleResult()
{
    if (const auto *owner = static_cast<const OracleDriver *>(driver()))
        owner->detach(this);
}

void OracleResult::releaseStatement()
{
    m_sqlite.reset();
    clearRows();
    setActive(false);
}

void OracleResult::clearRows()
{
    // Shared: a new empty record is an allocation, at every run.
    static const QSqlRecord none;
    m_record = none;
    m_row = -1;
    m_rowPending = false;
    m_exhausted = true;
}

Session *OracleResult::session() const
{
    const auto *owner = static_cast<const OracleDriver *>(driver());
    return owner ? owner->session() : nullptr;
}

bool OracleResult::fail(const OracleError &error)
{
    setLastError(QSqlError(QString(), error.message(),
                           isConnectionLost(error) ? QSqlError::ConnectionError : QSqlError::StatementError,
                           QString::number(error.code())));
    return false;
}

bool OracleResult::prepare(const QString &query)
{
    // Qt found its places of the names before it called this.
    m_qtPlaceholders.clear();
    m_qtPlaceholdersRead = false;
    m_qtPlaceholdersHold = true;
    m_sqlite.reset();
    m_prepareError.reset();
    m_bound.clear();
    m_otherNames.clear();
    m_statement = TranslatedStatement();
    clearRows();
    try {
        Session *current = session();
        if (!current)
            throw notConnected();
        m_oracleText = query;
        translate(*current);
        // A query checks the declared columns when it runs (runSingleStatement).
        if (m_statement.kind != StatementKind::Select && current->refreshCatalog(current->handle()))
            translate(*current);
        if (isSqlStatement(m_statement.kind) && m_statement.kind != StatementKind::Ddl)
            prepareOn(*current, m_statement);
        return true;
    } catch (const std::exception &failure) {
        m_prepareError = asOracleError(failure);
    }
    return fail(*m_prepareError);
}

void OracleResult::translate(Session &current)
{
    m_statement = current.translate(m_oracleText);
    m_typed = TranslatedStatement();
    m_typedKinds.clear();
    m_preparedKinds.clear();
    m_sqlite.reset();
    // The same text has the same names: values bound so far stay in place.
    m_bound.resize(size_t(m_statement.distinctBindNames.size()));
}

// The place of a bound name among the statement's names; -1 when it has none.
// Callers mostly name a bind as the text does: compared as given first.
int OracleResult::placeOf(const QString &name) const
{
    const QStringList &names = m_statement.distinctBindNames;
    int place = int(names.indexOf(name));
    if (place < 0)
        place = int(names.indexOf(BindValues::key(name)));
    return place;
}

// The type bound to the name of m_statement.typedBinds[typedBind].
ColumnKind OracleResult::typedBindKind(size_t typedBind) const
{
    const TranslatedStatement::TypedBind &typed = m_statement.typedBinds[typedBind];
    const int place = typed.place;
    if (place < 0)
        return m_otherNames.keyedKind(typed.name);
    const BoundValue *value = m_bound[size_t(place)].value();
    return value ? value->stored.kind() : ColumnKind::Expression;
}

bool OracleResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

void OracleResult::bindValue(int index, const QVariant &value, QSql::ParamType type)
{
    // Qt numbers the places bound by position among its named ones.
    m_qtPlaceholdersHold = false;
    QSqlResult::bindValue(index, value, type);
    if (index >= 0 && size_t(index) < m_bound.size()) {
        Bound &bound = m_bound[size_t(index)];
        if (runsOnValues())
            bound.positional.value = value;
        bound.positional.stored = StoredValue(value);
        bound.byPosition = true;
    }
}

void OracleResult::bindValue(const QString &placeholder, const QVariant &value, QSql::ParamType type)
{
    int place = -1;
    if (type == QSql::In && m_qtPlaceholdersHold && bindingSyntax() == NamedBinding) {
        place = recordBind(placeholder, value);
    } else {
        // QSqlResult records the parameter type and the syntax too.
        if (type != QSql::In)
            m_qtPlaceholdersHold = false;
        QSqlResult::bindValue(placeholder, value, type);
    }
    if (place < 0)
        place = placeOf(placeholder);
    if (place < 0) {
        m_otherNames.set(placeholder, value);
        return;
    }
    Bound &bound = m_bound[size_t(place)];
    if (runsOnValues())
        bound.named.value = value;
    bound.named.stored = StoredValue(value);
    bound.byName = true;
}

// QSqlResult's copy of a value bound by name, as QSqlResult::bindValue()
// writes it (there through a hash of the names, at every bind). The name's
// place among ours when Qt found it as written; -1 otherwise.
int OracleResult::recordBind(const QString &placeholder, const QVariant &value)
{
    if (!m_qtPlaceholdersRead) {
        m_qtPlaceholders.reserve(size_t(boundValueCount()));
        for (int i = 0; i < boundValueCount(); ++i)
            m_qtPlaceholders.push_back({boundValueName(i), i, UnknownPlace});
        m_qtPlaceholdersRead = true;
    }
    QList<QVariant> &values = boundValues();
    int place = -1;
    for (QtPlaceholder &qt : m_qtPlaceholders) {
        if (qt.name == placeholder && qt.index < values.size()) {
            values[qt.index] = value;
            if (qt.place == UnknownPlace)
                qt.place = placeOf(qt.name);
            place = qt.place;
        }
    }
    return place;
}

// Blocks and DDL run with the values as given; other statements bind them as stored.
bool OracleResult::runsOnValues() const
{
    return m_statement.kind == StatementKind::Block || m_statement.kind == StatementKind::Ddl;
}

// Every value bound, by name: what blocks and DDL run with.
BindValues OracleResult::currentBinds() const
{
    BindValues binds = m_otherNames;
    for (size_t i = 0; i < m_bound.size(); ++i) {
        if (const BoundValue *value = m_bound[i].value())
            binds.set(m_statement.distinctBindNames.at(int(i)), value->value);
    }
    return binds;
}

// The record of the last run stays until this run has its own: a query run
// again mostly hands out the same one, which is then not copied.
bool OracleResult::exec()
{
    setActive(false);
    setSelect(false);
    setAt(QSql::BeforeFirstRow);
    m_row = -1;
    m_rowPending = false;
    m_exhausted = true;
    m_rowsAffected = 0;
    try {
        if (m_prepareError)
            throw *m_prepareError;
        Session *current = session();
        if (!current)
            throw notConnected();
        execute(*current);
    } catch (const std::exception &failure) {
        clearRows();
        return fail(asOracleError(failure));
    }
    if (!isSelect())
        clearRows();
    setActive(true);
    return true;
}

void OracleResult::execute(Session &current)
{
    // A removed or replaced database file, or one whose locks the process
    // lost, is noticed before anything is written to it. A query reads the
    // file the session has open, as one running while the file is replaced
    // would, and spares the check.
    switch (m_statement.kind) {
    case StatementKind::Select:
        break;
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Ddl:
        current.checkWritable();
        break;
    default:
        current.checkConnection();
    }
    switch (m_statement.kind) {
    case StatementKind::Block:
        BlockExecutor(current, currentBinds()).run(m_statement.block);
        return;
    case StatementKind::SetRole:
        Roles::enable(current, m_statement.roleName, m_statement.rolePassword);
        return;
    case StatementKind::Commit:
        current.commit();
        return;
    case StatementKind::Rollback:
        current.rollback();
        return;
    case StatementKind::Ddl:
        current.executeTranslated(m_statement, currentBinds());
        return;
    case StatementKind::Empty:
        // Accepted without effect (SET TRANSACTION, ALTER SESSION, COMMENT ON).
        return;
    default:
        runSingleStatement(current);
    }
}

// The SQLite statement on the connection it runs on now: a query moves
// between the session's connections as a transaction begins and ends, and any
// statement went with a closed connection.
void OracleResult::prepareOn(Session &current, const TranslatedStatement &statement)
{
    if (statement.kind == StatementKind::Select) {
        if (m_sqlite && current.isQueryConnection(m_sqlite->connection()))
            return;
        m_sqlite = current.prepareQuery(statement.sql, std::move(m_sqlite));
        m_sqlite->setColumnKinds(statement.columnKinds);
    } else if (!m_sqlite) {
        m_sqlite = std::make_unique<SqliteStatement>(current.handle(), statement.sql);
    }
}

void OracleResult::runSingleStatement(Session &current)
{
    prepareFor(current);
    if (m_statement.kind == StatementKind::Select) {
        setSelect(true);
        startRows();
        // The query was translated with the declared columns as last read;
        // whether they still stand is asked inside its own read, where asking
        // costs next to nothing, when the statement is new or SQLite compiled
        // it again for a changed schema. When they changed, it runs again as
        // translated now.
        if (m_sqlite->compiledAnew()) {
            const bool changed = current.refreshCatalog(m_sqlite->connection());
            m_sqlite->markChecked();
            if (changed) {
                translate(current);
                prepareFor(current);
                startRows();
            }
        }
        m_record = m_sqlite->record();
        return;
    }
    while (m_sqlite->step()) {
    }
    m_rowsAffected = m_sqlite->changes();
}

// The statement prepared with the values bound. One whose translation
// depends on the types of its values is run as translated for those.
void OracleResult::prepareFor(Session &current)
{
    const QHash<QString, ColumnKind> kinds =
        Session::decidingBindTypes(m_statement, [this](size_t i) { return typedBindKind(i); });
    if (!kinds.isEmpty() && kinds != m_typedKinds) {
        m_typed = current.translate(m_oracleText, kinds);
        m_typedKinds = kinds;
    }
    const TranslatedStatement &statement = kinds.isEmpty() ? m_statement : m_typed;
    if (kinds != m_preparedKinds) {
        if (m_sqlite && m_sqlite->sql() != statement.sql.toUtf8())
            m_sqlite.reset();
        else if (m_sqlite && statement.kind == StatementKind::Select)
            m_sqlite->setColumnKinds(statement.columnKinds);
        m_preparedKinds = kinds;
    }
    prepareOn(current, statement);
    m_sqlite->reset();
    m_values.resize(m_bound.size());
    for (size_t i = 0; i < m_bound.size(); ++i) {
        const BoundValue *value = m_bound[i].value();
        m_values[i] = value ? &value->stored : nullptr;
    }
    m_sqlite->bind(m_statement.distinctBindNames, m_values, m_otherNames);
}

// The first row is read at once, so that an error of the query shows at exec().
void OracleResult::startRows()
{
    m_row = -1;
    m_rowPending = m_sqlite->step();
    m_exhausted = !m_rowPending;
}

void OracleResult::rewind()
{
    m_sqlite->reset();
    startRows();
}

// Moves to the next row; false after the last one. Throws OracleError when
// the row cannot be read.
bool OracleResult::readNext()
{
    if (m_rowPending) {
        m_rowPending = false;
    } else if (m_exhausted || !m_sqlite->step()) {
        m_exhausted = true;
        return false;
    }
    setAt(++m_row);
    return true;
}

// A row that cannot be read ends the rows with its error: Qt's callers get
// false, as at the end, and tell the two apart by lastError().
bool OracleResult::failFetch(const OracleError &error)
{
    m_exhausted = true;
    return fail(error);
}

bool OracleResult::fetchNext()
{
    if (!m_sqlite || !isSelect())
        return false;
    try {
        return readNext();
    } catch (const OracleError &error) {
        return failFetch(error);
    }
}

bool OracleResult::fetch(int row)
{
    if (!m_sqlite || !isSelect() || row < 0)
        return false;
    if (row == m_row && !m_exhausted)
        return true;
    try {
        if (row < m_row || (m_exhausted && m_row >= 0))
            rewind();
        while (m_row < row) {
            if (!readNext())
                return false;
        }
    } catch (const OracleError &error) {
        return failFetch(error);
    }
    return true;
}

bool OracleResult::fetchFirst()
{
    return fetch(0);
}

bool OracleResult::fetchLast()
{
    if (!m_sqlite || !isSelect())
        return false;
    try {
        while (readNext()) {
        }
    } catch (const OracleError &error) {
        return failFetch(error);
    }
    const int last = m_row;
    return last >= 0 && fetch(last);
}

QVariant OracleResult::data(int column)
{
    return m_sqlite ? m_sqlite->value(column) : QVariant();
}

bool OracleResult::isNull(int column)
{
    return !m_sqlite || m_sqlite->isNull(column);
}

int OracleResult::size()
{
    return -1;
}

int OracleResult::numRowsAffected()
{
    return isSelect() ? -1 : m_rowsAffected;
}

QSqlRecord OracleResult::record() const
{
    return m_record;
}

void OracleResult::detachFromResultSet()
{
    if (m_sqlite)
        m_sqlite->reset();
    m_rowPending = false;
    m_exhausted = true;
}

} // namespace oracle
