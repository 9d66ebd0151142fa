/*
 * Implements Query, a data set that runs a statement with named parameters on a Database's
 * connection and exposes the result as Fields over a current row. Setting the SQL rescans the text
 * for parameter names and rebuilds the Param list, keeping the shared State of names that remain.
 * open() executes the statement and derives each Field's type from the driver's record. It then
 * either reads every row into a RowBuffer (browse mode) or keeps the QSqlQuery as a one-way cursor
 * (forward-only mode). Edits, inserts and deletes touch only the buffer and are allowed only on
 * cached, bidirectional sets. applyUpdates() replays each pending change through the UpdateSql
 * statements, and commitUpdates() or cancelUpdates() then settle the buffer.
 */
#include "query.h"

#include "database.h"
#include "error.h"
#include "rowbuffer.h"
#include "sqlstatement.h"
#include "valueconversion.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace db {
namespace {

// Oracle's external type codes, which Qt's QOCI driver and the embedded driver
// report as QSqlField::typeID(); other drivers use the same numbers for other
// things, so the codes are only read for these two.
bool usesOracleTypeCodes(const QSqlDatabase &connection)
{
    const QString driver = connection.driverName();
    return driver == QLatin1String("QOCI") || driver == QLatin1String(DefaultDriverName);
}

FieldType fieldTypeOf(const QSqlField &field, bool oracleCodes)
{
    if (oracleCodes) {
        switch (field.typeID()) {
        case 1:
        case 96:
            return FieldType::String;
        case 2:
            return FieldType::Float;
        case 12:
            return FieldType::DateTime;
        case 112:
            return FieldType::OraClob;
        case 113:
            return FieldType::OraBlob;
        // Codes not listed here fall through to the mapping by the column's Qt meta type below.
        default:
            break;
        }
    }
    // Short and UShort map to Integer, while Long and ULong map to Largeint. A meta type not
    // listed, such as QUuid, gives Unknown.
    switch (field.metaType().id()) {
    case QMetaType::QString:
        return FieldType::String;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return FieldType::Largeint;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

// Prepares `text` as it stands, binds every distinct name of `names` once with
// valueOf(name) and executes it.
QSqlQuery execute(const QSqlDatabase &connection, const QString &text, QStringList names,
                  const std::function<QVariant(const QString &)> &valueOf)
{
    QSqlQuery query(connection);
    // Rows are read once, front to back: browse mode copies them into the buffer, and forward-only
    // mode reads them one at a time.
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw Error::fromSql(query.lastError(), QCoreApplication::translate("db", "Não foi possível preparar o comando"));
    // removeDuplicates compares with case, so :Id and :ID are each bound. Both get the same value,
    // because valueOf finds parameters without regard to case.
    names.removeDuplicates();
    for (const QString &name : names)
        query.bindValue(QLatin1Char(':') + name, valueOf(name));
    if (!query.exec())
        throw Error::fromSql(query.lastError(), QCoreApplication::translate("db", "Não foi possível executar o comando"));
    return query;
}

// Moves `query` to its next row; false after the last one. QSqlQuery::next()
// is false also when a row cannot be read: that is the driver's error, thrown.
bool nextRow(QSqlQuery &query)
{
    if (query.next())
        return true;
    const QSqlError error = query.lastError();
    if (error.isValid())
        throw Error::fromSql(error, QCoreApplication::translate("db", "Não foi possível ler a próxima linha"));
    // With no valid driver error, a false next() is the normal end of the rows.
    return false;
}

QString notEditing()
{
    return QCoreApplication::translate("db", "O conjunto de dados não está em modo de edição ou inclusão");
}

} // namespace

struct Query::Private
{
    explicit Private(Query *owner) : q(owner) {}

    Query *q;
    // Name used by database() to look the component up in the Database registry whenever
    // databaseGiven is false.
    QString databaseName;
    // Set by setDatabase(): the component itself, never looked up by name.
    bool databaseGiven = false;
    // QPointer becomes null when the Database is destroyed. database() turns that into a db::Error
    // instead of returning a dangling reference.
    QPointer<Database> database;
    // The statement as separate lines; it is joined with '\n' each time it is scanned or run.
    QStringList lines;
    std::vector<std::unique_ptr<Param>> params;
    // The component open() registered with, so close() unregisters from that same one without a
    // new lookup by name.
    Database *registeredWith = nullptr;
    bool forwardOnly = false;
    bool cached = false;
    UpdateSql update;
    // -1 until execSql() has run; after that, the driver's count, which may itself be -1 when
    // unknown.
    int rowsAffected = -1;

    DataSetState state = DataSetState::Inactive;
    std::vector<Field> fields;
    RowBuffer rows;                   // browse mode
    std::optional<QSqlQuery> cursor;  // forward-only mode, until the last row is read
    int readCount = 0;                // forward-only mode
    // -1 when there is no current row; in forward-only mode, the number of the row last read.
    int current = -1;
    // bof and eof are both true while the set is closed or empty.
    bool bof = true;
    bool eof = true;
    bool fieldSet = false;            // a field was set since edit or insert
    // Row to return to when the insert is cancelled; -1 when the set was empty.
    int currentBeforeInsert = -1;

    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }
    int count() const { return forwardOnly ? readCount : rows.count(); }
    bool empty() const { return state == DataSetState::Inactive || current < 0; }

    // Rebuilds params from the statement text. It reuses the State of any name that existed before
    // (compared in upper case), so a value set before addLine() survives the change. Names that
    // disappear lose their state. Repeated names in the scan share one State, which is how their
    // occurrences share a value.
    void reparse()
    {
        QHash<QString, std::shared_ptr<Param::State>> states;
        for (const auto &param : params)
            states.insert(param->name().toUpper(), param->m_state);
        params.clear();
        for (const QString &name : scanStatement(lines.join(QLatin1Char('\n'))).parameters) {
            auto &state = states[name.toUpper()];
            if (!state)
                state = std::make_shared<Param::State>();
            params.push_back(std::unique_ptr<Param>(new Param(name, state)));
        }
    }

    void changeSql(const QStringList &newLines)
    {
        // Closing first means any change of the SQL drops an open result, so the fields never
        // describe a different statement.
        q->close();
        lines = newLines;
        reparse();
    }

    QSqlQuery run(const QSqlDatabase &connection) const
    {
        // Every name passed comes from the same params list, so findParam never returns null here.
        return execute(connection, lines.join(QLatin1Char('\n')), q->paramNames(), [this](const QString &name) {
            return q->findParam(name)->boundValue();
        });
    }

    int fieldIndex(const QString &name) const
    {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].m_name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    QVector<QVariant> readValues(const QSqlQuery &query) const
    {
        QVector<QVariant> values(int(fields.size()));
        for (int i = 0; i < values.size(); ++i) {
            const QVariant raw = query.value(i);
            // A raw value that cannot be converted is kept as read rather than failing the whole
            // read, so a field may hold a representation other than its type's.
            if (!convertValue(fields[size_t(i)].m_type, raw, &values[i]))
                values[i] = raw;
        }
        return values;
    }

    // Copies the current row of the buffer into the fields.
    void loadFields()
    {
        // When current is out of range (for example -1 on an empty set), every field gets a null
        // value and a null old value.
        const bool hasRow = current >= 0 && current < rows.count();
        for (size_t i = 0; i < fields.size(); ++i) {
            Field &field = fields[i];
            field.m_value = hasRow ? rows.at(current).values[int(i)] : QVariant();
            field.m_oldValue = hasRow ? rows.at(current).original[int(i)] : QVariant();
            field.m_modified = false;
        }
    }

    QVector<QVariant> fieldValues() const
    {
        QVector<QVariant> values;
        values.reserve(int(fields.size()));
        for (const Field &field : fields)
            values << field.m_value;
        return values;
    }

    // Forward-only: reads the next row into the fields; false at the end. A
    // row that cannot be read ends the rows as well, with its error thrown.
    bool fetch()
    {
        const auto endOfRows = [this] {
            // Dropping the cursor releases the driver's result, and later fetch() calls return
            // false at once because no cursor is left.
            cursor.reset();
            eof = true;
        };
        try {
            if (!cursor || !nextRow(*cursor)) {
                endOfRows();
                return false;
            }
        } catch (...) {
            endOfRows();
            throw;
        }
        const QVector<QVariant> values = readValues(*cursor);
        for (size_t i = 0; i < fields.size(); ++i) {
            // Forward-only rows cannot be edited, so each field's old value and new value are the
            // same.
            fields[i].m_value = fields[i].m_oldValue = values[int(i)];
            fields[i].m_modified = false;
        }
        // Reading the first row makes current 0 and readCount 1, and each later row raises both by
        // one.
        current = readCount++;
        return true;
    }

    void setState(DataSetState newState)
    {
        state = newState;
        emit q->stateChanged(newState);
    }

    void checkActive() const
    {
        if (state == DataSetState::Inactive)
            throw Error(QCoreApplication::translate("db", "Não é possível executar esta operação com o conjunto de dados fechado"));
    }

    void checkCanModify() const
    {
        checkActive();
        // Changes exist only in the buffer until applyUpdates(), so a non-cached or forward-only
        // set cannot change rows.
        if (!cached || forwardOnly)
            throw Error(QCoreApplication::translate("db", "Não é possível alterar um conjunto de dados somente leitura"));
    }

    void checkBidirectional() const
    {
        if (forwardOnly)
            throw Error(QCoreApplication::translate("db", "Operação não permitida em um conjunto de dados unidirecional"));
    }

    // Leaving a row being edited: post it when a field was set, else cancel it.
    void checkBrowseMode()
    {
        if (!editing())
            return;
        // If post() throws, for example from beforePost, the exception stops the move and the row
        // stays in edit.
        if (fieldSet)
            q->post();
        else
            q->cancel();
    }

    // Moves the browse cursor to `row` (a valid row).
    void moveTo(int row)
    {
        // Fields are reloaded even when the row does not change, but currentRowChanged and
        // afterScroll fire only on a real move.
        const bool moved = row != current;
        current = row;
        loadFields();
        if (!moved)
            return;
        emit q->currentRowChanged(current);
        if (q->afterScroll)
            q->afterScroll(*q);
    }

    // Brings current back into range after rows are removed. A position past the end goes to the
    // last row, and -1 becomes 0 when rows exist. With no rows at all, current ends at -1 (count
    // minus one).
    void clampCurrent()
    {
        if (current >= rows.count())
            current = rows.count() - 1;
        if (current < 0 && rows.count() > 0)
            current = 0;
    }

    void addNewRow(bool atEnd)
    {
        checkCanModify();
        checkBrowseMode();
        // With 5 rows and current 2, insert() places the new row at position 2 and append() at
        // position 5. On an empty set, both use position 0.
        const int position = atEnd ? rows.count() : qMax(current, 0);
        // Recorded after checkBrowseMode(), so it is the row that was current once any earlier
        // edit had been posted or cancelled.
        currentBeforeInsert = current;
        rows.insertNew(position, int(fields.size()));
        current = position;
        loadFields();
        fieldSet = false;
        // state is set directly rather than through setState(), so stateChanged is emitted after
        // rowsReset and currentRowChanged.
        state = DataSetState::Insert;
        bof = eof = false;
        emit q->rowsReset();
        emit q->currentRowChanged(current);
        emit q->stateChanged(state);
        if (!q->afterInsert)
            return;
        try {
            q->afterInsert(*q);
        } catch (...) {
            // A failing afterInsert removes the new row again through cancel() before the error
            // reaches the caller.
            q->cancel();
            throw;
        }
    }

    QVariant updateValue(const RowBuffer::Row &row, const QString &name) const
    {
        // A name such as OLD_PRICE reads the value of field PRICE as it was read from the
        // database; any other name reads the row's new value.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const int index = fieldIndex(old ? name.mid(4) : name);
        if (index < 0)
            throw Error(QCoreApplication::translate("db", "Sem valor para o parâmetro '%1'").arg(name));
        const FieldType type = fields[size_t(index)].m_type;
        const QVariant value = old ? row.original[index] : row.values[index];
        if (value.isNull())
            return QVariant(metaTypeOf(type));
        // A whole number a double cannot hold stays as it is.
        return isNumeric(type) && value.typeId() != QMetaType::LongLong ? QVariant(value.toDouble()) : value;
    }
};

Query::Query(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

Query::~Query()
{
    close();
}

void Query::setDatabaseName(const QString &name)
{
    // Switching to lookup by name means the component is found again on each use, in database().
    close();
    d->databaseName = name;
    d->databaseGiven = false;
    d->database = nullptr;
}

void Query::setDatabase(Database &database)
{
    close();
    d->databaseName = database.databaseName();
    d->databaseGiven = true;
    d->database = &database;
}

QString Query::databaseName() const { return d->databaseName; }

Database &Query::database() const
{
    // Looked up by name on every call, so a component registered after this query was set up is
    // still found. byName throws when no component has that name.
    if (!d->databaseGiven)
        return Database::byName(d->databaseName);
    if (!d->database)
        throw Error(QCoreApplication::translate("db", "O banco de dados %1 não existe mais").arg(d->databaseName));
    return *d->database;
}

QStringList Query::sql() const { return d->lines; }

void Query::setSql(const QStringList &lines) { d->changeSql(lines); }

void Query::setSql(const QString &text)
{
    // A trailing '\r' is removed from each line, so text with CRLF line ends gives the same lines
    // as text with plain '\n' ends.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    d->changeSql(lines);
}

// Each added line closes the query and rescans the whole text. Parameters that remain keep their
// values through reparse().
void Query::addLine(const QString &line) { d->changeSql(d->lines + QStringList{line}); }

void Query::clearSql() { d->changeSql({}); }

QString Query::sqlText() const { return d->lines.join(QLatin1Char('\n')); }

int Query::paramCount() const { return int(d->params.size()); }

Param &Query::param(int index)
{
    if (index < 0 || index >= paramCount())
        throw Error(QCoreApplication::translate("db", "Índice de parâmetro %1 fora do intervalo").arg(index));
    return *d->params[size_t(index)];
}

Param &Query::paramByName(const QString &name)
{
    Param *param = findParam(name);
    if (!param)
        throw Error(QCoreApplication::translate("db", "Parâmetro '%1' não encontrado").arg(name));
    return *param;
}

Param *Query::findParam(const QString &name)
{
    for (const auto &param : d->params) {
        if (param->name().compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    }
    return nullptr;
}

QStringList Query::paramNames() const
{
    QStringList names;
    for (const auto &param : d->params)
        names << param->name();
    return names;
}

void Query::open()
{
    // Does nothing when the set is already open. beforeOpen runs before any database access and
    // can stop the open by throwing.
    if (d->state != DataSetState::Inactive)
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Database &db = database();
    // connection() connects the Database by itself when it is not yet connected.
    const QSqlDatabase connection = db.connection();
    QSqlQuery query = d->run(connection);
    const QSqlRecord record = query.record();
    // A statement that returns no columns, such as an UPDATE, is refused here; execSql() runs such
    // statements.
    if (record.isEmpty())
        throw Error(QCoreApplication::translate("db", "O comando não retorna linhas"));

    const bool oracleCodes = usesOracleTypeCodes(connection);
    d->fields.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField column = record.field(i);
        // QSqlField::length() reports -1 when the size is unknown, which is stored as 0.
        d->fields.emplace_back(column.name(), fieldTypeOf(column, oracleCodes), qMax(column.length(), 0));
    }
    d->rows.clear();
    d->readCount = 0;
    d->current = -1;
    try {
        if (d->forwardOnly) {
            // Only the first row is read now; the cursor keeps the rest for next().
            d->cursor.emplace(std::move(query));
            d->fetch();
        } else {
            // Browse mode reads every row up front and then finishes the query. Later moves never
            // go back to the database.
            while (nextRow(query))
                d->rows.appendRead(d->readValues(query));
            query.finish();
            d->current = d->rows.count() > 0 ? 0 : -1;
            d->loadFields();
        }
    } catch (...) {
        // The query stays closed.
        d->rows.clear();
        d->fields.clear();
        d->current = -1;
        throw;
    }
    // Registration happens only after every row was read successfully, so a failed open never
    // appears among the Database's data sets.
    d->registeredWith = &db;
    db.registerDataSet(this);
    d->fieldSet = false;
    d->state = DataSetState::Browse;
    d->bof = true;
    // bof is always true after opening; eof is true as well when the result has no rows.
    d->eof = d->empty();
    emit rowsReset();
    emit stateChanged(d->state);
    emit opened();
    emit currentRowChanged(d->current);
    if (afterOpen)
        afterOpen(*this);
    if (!d->empty() && afterScroll)
        afterScroll(*this);
}

void Query::close()
{
    // An edit or insert in progress is dropped without being posted.
    if (d->state == DataSetState::Inactive)
        return;
    d->cursor.reset();
    d->rows.clear();
    d->fields.clear();
    d->readCount = 0;
    d->current = -1;
    d->bof = d->eof = true;
    d->fieldSet = false;
    if (d->registeredWith)
        d->registeredWith->unregisterDataSet(this);
    d->registeredWith = nullptr;
    d->state = DataSetState::Inactive;
    emit rowsReset();
    emit stateChanged(d->state);
    emit closed();
}

void Query::execSql()
{
    // Works whether or not the set is open and leaves its rows untouched; only the affected-row
    // count is kept from the result.
    QSqlQuery query = d->run(database().connection());
    d->rowsAffected = query.numRowsAffected();
}

bool Query::isActive() const { return d->state != DataSetState::Inactive; }

bool Query::isEmpty() const { return d->empty(); }

int Query::recordCount() const { return isActive() ? d->count() : 0; }

int Query::rowsAffected() const { return d->rowsAffected; }

void Query::setForwardOnly(bool on)
{
    // Changing the mode of an open set is refused, but setting the mode it already has is allowed.
    if (isActive() && on != d->forwardOnly)
        throw Error(QCoreApplication::translate("db", "Não é possível alterar o modo de leitura de um conjunto de dados aberto"));
    d->forwardOnly = on;
}

bool Query::isForwardOnly() const { return d->forwardOnly; }

void Query::first()
{
    d->checkActive();
    if (d->forwardOnly) {
        // On a forward-only set, first() is a no-op while still on the first row (current 0 or -1)
        // and throws once the cursor has moved past it.
        if (d->current > 0)
            d->checkBidirectional();
        return;
    }
    d->checkBrowseMode();
    if (d->rows.count() > 0)
        d->moveTo(0);
    d->bof = true;
    d->eof = d->empty();
}

void Query::next()
{
    d->checkActive();
    if (d->forwardOnly) {
        // At the end fetch() only sets eof, so current and the fields keep the last row read.
        if (d->fetch()) {
            d->bof = false;
            emit currentRowChanged(d->current);
            if (afterScroll)
                afterScroll(*this);
        }
        return;
    }
    d->checkBrowseMode();
    // Past the last row, current stays where it is and only eof is set. A loop of reading and
    // calling next() until eof therefore visits each row once.
    if (d->current + 1 < d->rows.count()) {
        d->bof = d->eof = false;
        d->moveTo(d->current + 1);
    } else {
        d->eof = true;
    }
}

void Query::prior()
{
    d->checkActive();
    d->checkBidirectional();
    d->checkBrowseMode();
    if (d->current > 0) {
        d->bof = d->eof = false;
        d->moveTo(d->current - 1);
    } else {
        // At the first row, prior() does not move and only sets bof.
        d->bof = true;
    }
}

void Query::last()
{
    d->checkActive();
    d->checkBidirectional();
    d->checkBrowseMode();
    if (d->rows.count() > 0)
        d->moveTo(d->rows.count() - 1);
    // eof is set even though the cursor stands on the last row, so a following next() reads
    // nothing new.
    d->eof = true;
    d->bof = d->empty();
}

void Query::moveTo(int row)
{
    d->checkActive();
    d->checkBidirectional();
    d->checkBrowseMode();
    // Unlike first() and last(), an out-of-range row throws instead of clamping.
    if (row < 0 || row >= d->rows.count())
        throw Error(QCoreApplication::translate("db", "Linha %1 fora do intervalo").arg(row));
    d->bof = d->eof = false;
    d->moveTo(row);
}

int Query::recNo() const { return d->current; }

bool Query::eof() const { return d->eof; }

bool Query::bof() const { return d->bof; }

int Query::fieldCount() const { return int(d->fields.size()); }

Field &Query::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw Error(QCoreApplication::translate("db", "Índice de campo %1 fora do intervalo").arg(index));
    return d->fields[size_t(index)];
}

Field &Query::fieldByName(const QString &name)
{
    Field *field = findField(name);
    if (!field)
        throw Error(QCoreApplication::translate("db", "Campo '%1' não encontrado").arg(name));
    return *field;
}

Field *Query::findField(const QString &name)
{
    const int index = d->fieldIndex(name);
    return index < 0 ? nullptr : &d->fields[size_t(index)];
}

QStringList Query::fieldNames() const
{
    QStringList names;
    for (const Field &field : d->fields)
        names << field.m_name;
    return names;
}

void Query::setFieldValue(const QString &name, const QVariant &value)
{
    const int index = d->fieldIndex(name);
    if (index < 0)
        throw Error(QCoreApplication::translate("db", "Campo '%1' não encontrado").arg(name));
    setFieldValue(index, value);
}

void Query::setFieldValue(int index, const QVariant &value)
{
    // Setting a field outside edit or insert mode throws; edit(), insert() or append() must come
    // first.
    if (!d->editing())
        throw Error(notEditing());
    Field &target = field(index);
    // The value is converted to the field's type on the way in. A bad value throws and leaves the
    // field unchanged.
    target.m_value = convertedValue(target.m_type, value, QCoreApplication::translate("db", "campo %1").arg(target.m_name));
    target.m_modified = true;
    // Marks the row as changed, so leaving it later posts the edit instead of cancelling it.
    d->fieldSet = true;
    emit rowChanged(d->current);
}

DataSetState Query::state() const { return d->state; }

void Query::edit()
{
    d->checkCanModify();
    if (d->editing())
        return;
    // On an empty set, edit() becomes insert(), so a row always exists to edit.
    if (d->empty()) {
        insert();
        return;
    }
    d->fieldSet = false;
    d->setState(DataSetState::Edit);
}

void Query::insert() { d->addNewRow(false); }

void Query::append() { d->addNewRow(true); }

void Query::post()
{
    d->checkActive();
    if (!d->editing())
        return;
    // beforePost can reject the post by throwing; the row then stays in edit or insert state.
    if (beforePost)
        beforePost(*this);
    d->rows.post(d->current, d->fieldValues());
    for (Field &field : d->fields)
        field.m_modified = false;
    d->fieldSet = false;
    d->setState(DataSetState::Browse);
    emit rowChanged(d->current);
    if (afterPost)
        afterPost(*this);
}

void Query::cancel()
{
    // Edit: the fields are reloaded from the buffer row, which drops every value set since edit().
    if (d->state == DataSetState::Edit) {
        d->loadFields();
        d->fieldSet = false;
        d->setState(DataSetState::Browse);
        emit rowChanged(d->current);
    } else if (d->state == DataSetState::Insert) {
        // Insert: the new row is removed and the previous row becomes current again. Inserting
        // into an empty set and cancelling leaves current at -1 and the set empty.
        d->rows.remove(d->current);
        d->current = d->currentBeforeInsert;
        d->clampCurrent();
        d->loadFields();
        d->fieldSet = false;
        d->eof = d->bof = d->empty();
        d->state = DataSetState::Browse;
        emit rowsReset();
        emit currentRowChanged(d->current);
        emit stateChanged(d->state);
    }
}

void Query::deleteRecord()
{
    d->checkCanModify();
    // Deleting a row that is being inserted only cancels the insert. An edit in progress is
    // cancelled before the row is removed.
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    cancel();
    if (d->empty())
        throw Error(QCoreApplication::translate("db", "Não é possível executar esta operação com o conjunto de dados vazio"));
    d->rows.remove(d->current);
    // Deleting the last of 3 rows (current 2) leaves 2 rows and moves current to row 1.
    d->clampCurrent();
    d->loadFields();
    d->eof = d->bof = d->empty();
    emit rowsReset();
    emit currentRowChanged(d->current);
    if (afterDelete)
        afterDelete(*this);
    if (!d->empty() && afterScroll)
        afterScroll(*this);
}

// Turning this off stops further changes but leaves changes already in the buffer as they are.
void Query::setCachedUpdates(bool on) { d->cached = on; }

bool Query::cachedUpdates() const { return d->cached; }

void Query::setUpdateObject(const UpdateSql &update) { d->update = update; }

UpdateSql Query::updateObject() const { return d->update; }

bool Query::updatesPending() const { return d->rows.hasChanges(); }

void Query::applyUpdates()
{
    // A row still in edit is posted or cancelled first, so its change is included or dropped
    // before the buffer's changes are read.
    d->checkBrowseMode();
    if (!d->rows.hasChanges())
        return;
    const QSqlDatabase connection = database().connection();
    for (const RowBuffer::Change &change : d->rows.changes()) {
        const QStringList &lines = change.kind == UpdateKind::Insert ? d->update.insertSql
            : change.kind == UpdateKind::Modify                      ? d->update.modifySql
                                                                     : d->update.deleteSql;
        const QString text = lines.join(QLatin1Char('\n'));
        const StatementScan scan = scanStatement(text);
        // When a kind of change has no statement, its changes are skipped without writing
        // anything.
        if (!scan.hasCode)
            continue;
        // Parameters bind from the change's row: NAME takes the new value and OLD_NAME the value
        // as read.
        const QSqlQuery result = execute(connection, text, scan.parameters,
                                         [&](const QString &name) { return d->updateValue(*change.row, name); });
        // A modify that wrote nothing did not save the change: never report it as saved.
        if (change.kind == UpdateKind::Modify && result.numRowsAffected() == 0)
            throw RowChanged();
    }
}

void Query::commitUpdates()
{
    // When a row is in edit or insert, its new field values are kept and only the old values are
    // refreshed from the committed buffer.
    d->rows.commit();
    if (d->state == DataSetState::Browse) {
        d->loadFields();
    } else if (d->editing()) {
        for (size_t i = 0; i < d->fields.size(); ++i)
            d->fields[i].m_oldValue = d->rows.at(d->current).original[int(i)];
    }
}

void Query::cancelUpdates()
{
    // An edit or insert in progress is cancelled before the buffer drops its pending changes. The
    // row count may change, so current is brought back into range.
    cancel();
    d->rows.cancel();
    if (!isActive())
        return;
    d->clampCurrent();
    d->loadFields();
    d->eof = d->bof = d->empty();
    emit rowsReset();
    emit currentRowChanged(d->current);
}

QVariant Query::valueAt(int row, int column) const
{
    if (!isActive() || column < 0 || column >= fieldCount())
        return QVariant();
    // The current row in edit, insert or forward-only mode is read from the fields: the buffer
    // does not yet hold the edits, and forward-only mode buffers no rows. Any other forward-only
    // row gives null.
    if (row == d->current && (d->forwardOnly || d->editing()))
        return d->fields[size_t(column)].m_value;
    if (d->forwardOnly || row < 0 || row >= d->rows.count())
        return QVariant();
    return d->rows.at(row).values[column];
}

} // namespace db
