#pragma once

#include "dbtypes.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

namespace db {

class Query;

// Qt SQL driver a Database connects with by itself unless told otherwise: the
// embedded host database.
inline constexpr const char *DefaultDriverName = "KORVA_EMBEDDED";

// The database component: one named connection that every query reaches by its
// database name ("Data_Base", compared without regard to case). It either adopts
// a connection opened by someone else (the host program), which it never closes,
// or connects by itself with its parameter list and then runs its after-connect
// handler.
//
// Parameters read when connecting by itself (names without regard to case):
//   DATABASE NAME   the database (for the embedded driver the file); when
//                   missing or empty, SERVER NAME (an Oracle TNS name) is used
//   USER NAME       the database user
//   PASSWORD        the password
// Every other line is left to the caller (LANGUAGE, DEFAULT COMPANY, ...).
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(const QString &databaseName, QObject *parent = nullptr);
    ~Database() override;   // closes its data sets; drops an adopted connection, closes an own one

    // Registry of components by database name, without regard to case.
    static Database *find(const QString &databaseName);
    // Like find(), but throws db::Error when there is no such component.
    static Database &byName(const QString &databaseName);

    QString databaseName() const;

    // Parameter list, NAME=VALUE lines. May only be replaced while not connected
    // (throws db::Error otherwise).
    QStringList params() const;
    void setParams(const QStringList &lines);
    // Value of the first line whose name equals `name` without regard to case;
    // a null QString when there is none.
    QString param(const QString &name) const;

    // Qt SQL driver used when connecting by itself (default: DefaultDriverName).
    QString driverName() const;
    void setDriverName(const QString &driver);

    // Adopting a connection: the component uses it without owning it (it keeps
    // a copy of the handle). An own connection open at that moment is closed first.
    void adopt(const QSqlDatabase &connection);
    // Detach from an adopted connection (the handle becomes empty); never closes
    // it. Data sets stay as they are.
    void drop();
    bool isAdopted() const;

    // Connected means: adopted, or connected by itself.
    bool isConnected() const;
    // Connect by itself with the parameter list (no-op when connected), then run
    // afterConnect. A failure to connect throws db::Error and leaves the
    // component not connected; a failure of afterConnect propagates and leaves
    // the connection open.
    void open();
    // Closes every data set, then the connection: an own connection is closed,
    // an adopted one only dropped.
    void close();

    // Runs after the component connected by itself (never after adopt()).
    std::function<void(Database &)> afterConnect;

    // The connection to run statements on. Connects by itself when not connected.
    QSqlDatabase connection();

    // Transactions of the connection; a failure throws db::Error with the
    // driver's text.
    void startTransaction();
    void commit();
    void rollback();
    // Whether a transaction is open on the connection: the driver's answer (its
    // QObject property "inTransaction") when it gives one, otherwise what
    // startTransaction/commit/rollback of this component did. False when not
    // connected.
    bool inTransaction();

    // Open data sets bound to this component (queries register while open).
    QList<Query *> dataSets() const;
    void closeDataSets();

private:
    friend class Query;
    void registerDataSet(Query *query);
    void unregisterDataSet(Query *query);

    struct Private;
    Private *d;
};

} // namespace db
