#pragma once

#include "sqltranslator.h"

namespace oracle {

class BindValues;
class Session;

// Runs the items of an anonymous block in order on a session, with the bound
// values of the statement that carries the block.
//
// As in Oracle, a block the server cannot finish is undone as a whole (work it
// committed itself stays), and an inner block with "EXCEPTION WHEN others THEN
// null" swallows the errors of its items, except the loss of the connection.
class BlockExecutor
{
public:
    BlockExecutor(Session &session, const BindValues &binds);
    void run(const std::vector<BlockItem> &items);

private:
    void runItems(const std::vector<BlockItem> &items);
    void runItem(const BlockItem &item);
    void call(const BlockItem &item);
    QVariantList arguments(const BlockItem &item);
    void begin();
    void finish();
    void undo();
    void endTransaction(bool commit);

    Session &m_session;
    const BindValues &m_binds;
    bool m_ownTransaction = false;
};

} // namespace oracle
