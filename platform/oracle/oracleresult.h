#pragma once

#include "bindvalues.h"
#include "oracleerror.h"
#include "sqltranslator.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <memory>
#include <optional>

namespace embeddedoracle {

class OracleDriver;
class Session;
class SqliteStatement;

// One statement of the embedded driver. prepare() translates the Oracle text
// and prepares it once; exec() binds by name (positional values bind the
// distinct names in order of appearance) and runs it. Rows are read from
// SQLite one at a time as the caller moves forward, so nothing is copied;
// moving back runs the query again. A query reads the data as of its start,
// through the connection Session::prepareQuery() picks.
class OracleResult : public QSqlResult
{
public:
    explicit OracleResult(const OracleDriver *driver);
    ~OracleResult() override;

    // The connection is closing: the SQLite statement goes now.
    void releaseStatement();

protected:
    bool prepare(const QString &query) override;
    bool exec() override;
    bool reset(const QString &query) override;
    void bindValue(int index, const QVariant &value, QSql::ParamType type) override;
    void bindValue(const QString &placeholder, const QVariant &value, QSql::ParamType type) override;

    QVariant data(int column) override;
    bool isNull(int column) override;
    bool fetch(int row) override;
    bool fetchNext() override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    Session *session() const;
    void translate(Session &session);
    void prepareFor(Session &session, const BindValues &binds);
    void prepareOn(Session &session, const TranslatedStatement &statement);
    void execute(Session &session);
    void runSingleStatement(Session &session, const BindValues &binds);
    BindValues currentBinds() const;
    void startRows();
    void clearRows();
    void rewind();
    bool readNext();
    bool fail(const OracleError &error);
    bool failFetch(const OracleError &error);

    TranslatedStatement m_statement;
    QString m_oracleText;
    // A statement typed by its binds: the translation for the types bound
    // last, those types, and the types m_sqlite was prepared for (none:
    // as m_statement).
    TranslatedStatement m_typed;
    QHash<QString, ColumnKind> m_typedKinds;
    QHash<QString, ColumnKind> m_preparedKinds;
    std::optional<OracleError> m_prepareError;
    std::unique_ptr<SqliteStatement> m_sqlite;
    QStringList m_distinctNames;
    BindValues m_named;
    QHash<int, QVariant> m_positional;

    QSqlRecord m_record;
    int m_row = -1;            // index of the row the statement holds
    bool m_rowPending = false; // the statement holds row 0, not yet fetched
    bool m_exhausted = true;
    int m_rowsAffected = 0;
};

} // namespace embeddedoracle
