#include "blockexecutor.h"

#include "bindvalues.h"
#include "errormapping.h"
#include "routinecatalog.h"
#include "session.h"
#include "sqlitestatement.h"

namespace oracle {
namespace {

const QString Savepoint = QStringLiteral("korva_block");

} // namespace

BlockExecutor::BlockExecutor(Session &session, const BindValues &binds) : m_session(session), m_binds(binds) {}

void BlockExecutor::run(const std::vector<BlockItem> &items)
{
    begin();
    try {
        runItems(items);
        finish();
    } catch (...) {
        try {
            undo();
        } catch (const core::Failure &) {
            // The block's own error is the one to report.
        }
        throw;
    }
}

// Inside the client's transaction the block's work is a savepoint of it.
// Outside one the block runs in a transaction of its own, begun with the write
// lock (waiting for another session's, within the busy time-out): begun
// deferred, it would read first and then fail at once to write when another
// session wrote in between.
void BlockExecutor::begin()
{
    m_ownTransaction = !m_session.inTransaction();
    if (m_ownTransaction)
        m_session.beginTransaction();
    else
        m_session.executeScript(QStringLiteral("SAVEPOINT ") + Savepoint);
}

void BlockExecutor::finish()
{
    if (m_ownTransaction)
        m_session.commit();
    else
        m_session.executeScript(QStringLiteral("RELEASE ") + Savepoint);
}

void BlockExecutor::undo()
{
    if (m_ownTransaction)
        m_session.rollback();
    else
        m_session.executeScript(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(Savepoint));
}

void BlockExecutor::runItems(const std::vector<BlockItem> &items)
{
    for (const BlockItem &item : items)
        runItem(item);
}

void BlockExecutor::runItem(const BlockItem &item)
{
    switch (item.kind) {
    case BlockItem::Sql:
        m_session.executeTranslated(item.sql, m_binds);
        return;
    case BlockItem::Call:
        call(item);
        return;
    case BlockItem::Commit:
        endTransaction(true);
        return;
    case BlockItem::Rollback:
        endTransaction(false);
        return;
    case BlockItem::Null:
        return;
    case BlockItem::Nested:
        try {
            runItems(item.nested);
        } catch (const OracleError &error) {
            if (!item.swallowOthers || isConnectionLost(error))
                throw;
        }
        return;
    }
}

// COMMIT and ROLLBACK end the session's transaction, also one the client began;
// the rest of the block is again undone as a whole if it fails.
void BlockExecutor::endTransaction(bool commit)
{
    if (commit)
        m_session.commit();
    else
        m_session.rollback();
    begin();
}

void BlockExecutor::call(const BlockItem &item)
{
    const ServerProcedure *procedure = RoutineCatalog::procedure(item.routine);
    if (!procedure) {
        throw OracleError(6550, QStringLiteral("line 1, column 7:\nPLS-00201: identifier '%1' must be declared")
                                    .arg(item.routine.toUpper()));
    }
    const QVariantList values = arguments(item);
    try {
        const Session::RoutineRights asOwner(m_session);
        (*procedure)(m_session, values);
    } catch (const std::exception &failure) {
        throw asOracleError(failure);
    }
}

// The arguments are SQL expressions: one SELECT evaluates them all with the
// block's bound values.
QVariantList BlockExecutor::arguments(const BlockItem &item)
{
    QVariantList values;
    if (item.argExpressions.isEmpty())
        return values;
    SqliteStatement statement(m_session.handle(), QStringLiteral("SELECT ") + item.argExpressions.join(QStringLiteral(", ")));
    statement.bind(m_binds);
    statement.step();
    for (int i = 0; i < statement.columnCount(); ++i)
        values << statement.value(i);
    return values;
}

} // namespace oracle
