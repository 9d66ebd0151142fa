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
// Event handlers are plain callables, not signals: a failure raised in a
// handler propagates out of the operation that ran it (post(), open(), ...).
// The signals are for views and never throw.
class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // Database component, by database name (compared without regard to case).
    void setDatabaseName(const QString &name);
    QString databaseName() const;
    Database &database() const;   // throws db::Error when the name finds none

    // The statement as a list of lines. Changing it closes the query and
    // re-parses the parameters: a colon followed by a name, outside quotes and
    // comments, in order, one entry per occurrence; values of parameters whose
    // name stays are kept.
    QStringList sql() const;
    void setSql(const QStringList &lines);
    void setSql(const QString &text);   // split at line breaks
    void addLine(const QString &line);
    void clearSql();
    QString sqlText() const;             // the lines joined with "\n"

    // Parameters in statement order (one entry per occurrence).
    int paramCount() const;
    Param &param(int index);
    // First parameter with that name (without regard to case); setting a value
    // through it sets every occurrence. Throws db::Error when there is none.
    Param &paramByName(const QString &name);
    Param *findParam(const QString &name);
    QStringList paramNames() const;   // in order, one per occurrence

    // Opening and running.
    void open();          // runs beforeOpen, executes, fetches, runs afterOpen
    void close();
    void execSql();       // runs a statement that returns no rows
    bool isActive() const;
    bool isEmpty() const;
    int recordCount() const;   // rows fetched (forward-only: rows read so far)
    int rowsAffected() const;  // of the last execSql()

    void setForwardOnly(bool on);   // before open()
    bool isForwardOnly() const;

    // Navigation.
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);     // 0-based
    int recNo() const;        // 0-based current row, -1 when empty
    bool eof() const;
    bool bof() const;

    // Fields of the current row.
    int fieldCount() const;
    Field &field(int index);
    Field &fieldByName(const QString &name);   // throws db::Error when absent
    Field *findField(const QString &name);
    QStringList fieldNames() const;
    void setFieldValue(const QString &name, const QVariant &value);
    void setFieldValue(int index, const QVariant &value);

    // States and editing.
    DataSetState state() const;
    void edit();
    void insert();        // new row after the current one
    void append();        // new row at the end
    void post();
    void cancel();
    void deleteRecord();

    // Cached updates.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const;
    void setUpdateObject(const UpdateSql &update);
    UpdateSql updateObject() const;
    bool updatesPending() const;
    void applyUpdates();    // writes every cached change with the update object
    void commitUpdates();   // forgets the cached changes (rows stay as they are)
    void cancelUpdates();   // undoes every cached change

    // Events.
    std::function<void(Query &)> beforeOpen;
    std::function<void(Query &)> afterOpen;
    std::function<void(Query &)> beforePost;
    std::function<void(Query &)> afterInsert;
    std::function<void(Query &)> afterPost;
    std::function<void(Query &)> afterDelete;
    std::function<void(Query &)> afterScroll;

    // Access for a table model: any fetched row, without moving the cursor.
    QVariant valueAt(int row, int column) const;

signals:
    void opened();
    void closed();
    void currentRowChanged(int row);
    void rowChanged(int row);
    void rowsReset();
    void stateChanged(db::DataSetState state);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
