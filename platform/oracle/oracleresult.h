#pragma once

#include "bindvalues.h"
#include "oracleerror.h"
#include "sqltranslator.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <memory>
#include <optional>

namespace oracle {

class OracleDriver;
class Session;
class SqliteStatement;

// One statement of the embedded driver. prepare() translates the Oracle text
// and prepares it once; exec() binds by name (positional values bind the
// distinct names in order of appearance) and runs it. Values of the
// statement's own names are kept by the name's place, found once when bound,
// so that a run looks no name up. Rows are read from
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
    void prepareFor(Session &session);
    void prepareOn(Session &session, const TranslatedStatement &statement);
    void execute(Session &session);
    void runSingleStatement(Session &session);
    int placeOf(const QString &name) const;
    int recordBind(const QString &placeholder, const QVariant &value);
    bool runsOnValues() const;
    ColumnKind typedBindKind(size_t typedBind) const;
    BindValues currentBinds() const;
    void clearRows();
    void startRows();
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
    // The values bound to each distinct name of the statement: one bound by
    // position wins over one bound by name. A value is
    // kept as SQLite stores it, and as given where the statement runs on
    // that (runsOnValues()).
    struct BoundValue
    {
        QVariant value;
        StoredValue stored;
    };
    struct Bound
    {
        BoundValue named;
        BoundValue positional;
        bool byName = false;
        bool byPosition = false;

        const BoundValue *value() const { return byPosition ? &positional : byName ? &named : nullptr; }
    };
    std::vector<Bound> m_bound;                 // by place in m_statement.distinctBindNames
    BindValues m_otherNames;                    // names bound that the statement does not have
    std::vector<const StoredValue *> m_values;  // the value of each distinct name at this run
    // QSqlResult keeps its own copy of each value bound by name, read by
    // boundValue(): at each of the places Qt found the name as written. It
    // is written here directly, as QSqlResult::bindValue() would, while
    // Qt's places are as prepare() found them (no value bound by position,
    // none of another parameter type since). Read at the first bind; place:
    // the name's among ours, found when first bound.
    static constexpr int UnknownPlace = -2;
    struct QtPlaceholder
    {
        QString name;
        int index = 0;
        int place = UnknownPlace;
    };
    std::vector<QtPlaceholder> m_qtPlaceholders;
    bool m_qtPlaceholdersRead = false;
    bool m_qtPlaceholdersHold = false;

    QSqlRecord m_record;
    int m_row = -1;            // index of the row the statement holds
    bool m_rowPending = false; // the statement holds row 0, not yet fetched
    bool m_exhausted = true;
    int m_rowsAffected = 0;
};

} // namespace oracle
