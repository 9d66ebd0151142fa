#pragma once

#include "dbtypes.h"
#include "field.h"
#include "updatesql.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;

// A statement with named parameters on a database component, with the row
// buffer, states, events and cached updates of a classic data set.
//
// Rows are fetched into memory when the query opens (all of them), except in
// forward-only mode, where they are read one at a time as next() moves on and
// nothing is kept (used by the print engine to stream any number of rows).
//
// Editing (edit, insert, append, deleteRecord) is only possible in
// cached-updates mode: posting records the change in the cache and nothing
// reaches the database before applyUpdates(). A query that is not in
// cached-updates mode, or is forward-only, is read-only: editing throws db::Error.
//
// Event handlers are plain callables, not signals: a failure raised in a
// handler propagates out of the operation that ran it. What remains then:
//   beforeOpen   the query stays closed
//   afterOpen    the query stays open
//   beforePost   nothing is posted; the row stays in edit or insert state
//   afterPost    the row is posted (in the cache) and the query is in browse
//                state; edit() puts the row back into edit state with its values
//   afterInsert  the new row is cancelled (the query is back in browse state)
//   afterDelete  the row stays deleted (in the cache)
//   afterScroll  the query stays on the new row
// The signals are for views and never throw.
class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // Database component, by database name (compared without regard to case),
    // or the component itself, which then is never looked up by name (it must
    // outlive the query's use of it).
    void setDatabaseName(const QString &name);
    void setDatabase(Database &database);
    QString databaseName() const;
    Database &database() const;   // throws db::Error when the name finds none

    // The statement as a list of lines. Changing it closes the query and
    // re-parses the parameters: a colon followed by a name, outside quotes and
    // comments, in order, one entry per occurrence ("::" and ":=" are not
    // parameters); type and value of parameters whose name stays are kept.
    QStringList sql() const;
    void setSql(const QStringList &lines);
    void setSql(const QString &text);   // split at line breaks
    void addLine(const QString &line);
    void clearSql();
    QString sqlText() const;             // the lines joined with "\n"

    // Parameters in statement order (one entry per occurrence). Occurrences of
    // one name (without regard to case) share type and value.
    int paramCount() const;
    Param &param(int index);
    // First parameter with that name (without regard to case); setting a value
    // through it sets every occurrence. Throws db::Error when there is none.
    Param &paramByName(const QString &name);
    Param *findParam(const QString &name);
    QStringList paramNames() const;   // in order, one per occurrence, as written

    // Opening and running. The statement is prepared as it stands and each
    // distinct parameter is bound by name; a parameter never set binds null.
    void open();          // runs beforeOpen, executes, fetches, runs afterOpen (and afterScroll)
    void close();         // cancels an edit or insert, discards the cache; no events
    void execSql();       // runs a statement that returns no rows
    bool isActive() const;
    bool isEmpty() const;
    // Rows in the buffer, a new row being inserted included (forward-only:
    // rows read so far).
    int recordCount() const;
    int rowsAffected() const;  // of the last execSql()

    void setForwardOnly(bool on);   // before open()
    bool isForwardOnly() const;

    // Navigation. Leaving a row in edit or insert state posts it when a field
    // was set, and cancels it otherwise. Forward-only queries only go forward:
    // next() reads the next row; prior(), last() and moveTo() throw db::Error.
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);     // 0-based; throws db::Error when out of range
    int recNo() const;        // 0-based current row, -1 when empty
    bool eof() const;
    bool bof() const;

    // Fields of the current row.
    int fieldCount() const;
    Field &field(int index);
    Field &fieldByName(const QString &name);   // throws db::Error when absent
    Field *findField(const QString &name);
    QStringList fieldNames() const;
    // Converts the value to the field's type; throws db::Error outside edit or
    // insert state ("Dataset not in edit or insert mode") and when the value
    // cannot be converted.
    void setFieldValue(const QString &name, const QVariant &value);
    void setFieldValue(int index, const QVariant &value);

    // States and editing.
    DataSetState state() const;
    void edit();          // no-op in edit or insert state; on an empty query: insert()
    void insert();        // new row at the current position (before the current row)
    void append();        // new row at the end
    void post();          // no-op in browse state
    void cancel();
    void deleteRecord();  // in insert state: cancel(); on an empty query: db::Error

    // Cached updates.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const;
    void setUpdateObject(const UpdateSql &update);
    UpdateSql updateObject() const;
    bool updatesPending() const;
    // Posts a row in edit or insert state, then runs the update object's
    // statement for each cached change in the order the rows were first
    // changed. Parameters named after a field take its new value, "OLD_" + a
    // field name its value as read, each bound with the field's type. A
    // statement that is empty or only comments writes nothing. A modify
    // statement that matches no row throws db::RowChanged. A failure throws
    // db::Error and leaves the cache as it was, so that applying again sends
    // every change again.
    void applyUpdates();
    void commitUpdates();   // forgets the cached changes; new values become the values as read
    void cancelUpdates();   // undoes every cached change (an edit or insert is cancelled first)

    // Events.
    std::function<void(Query &)> beforeOpen;
    std::function<void(Query &)> afterOpen;
    std::function<void(Query &)> beforePost;
    std::function<void(Query &)> afterInsert;
    std::function<void(Query &)> afterPost;
    std::function<void(Query &)> afterDelete;
    std::function<void(Query &)> afterScroll;

    // Access for a table model: any row of the buffer, without moving the
    // cursor (the row being edited shows its new values). Invalid outside the
    // buffer (forward-only: every row but the current one).
    QVariant valueAt(int row, int column) const;

signals:
    void opened();
    void closed();
    void currentRowChanged(int row);
    // Values of one row changed (a field set, a post, a cancelled edit).
    void rowChanged(int row);
    // The set of rows changed: open, close, a row inserted, deleted or
    // cancelled, the cache cancelled. Views read every row again.
    void rowsReset();
    void stateChanged(db::DataSetState state);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
