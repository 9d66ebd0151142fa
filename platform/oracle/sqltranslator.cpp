/*
 * Translates one Oracle statement into its SQLite form and caches the results.
 * SqlTranslator::translate first builds a key from the schema identity, the bound types and the
 * exact text, then looks it up in a process-wide most-recently-used cache. On a miss,
 * StatementTranslator runs over a single TokenCursor shared by the query, DML, DDL and block
 * translators, so each one continues where the previous one left off. The bind names the cursor
 * collected are then gathered into the result.
 */
#include "sqltranslator.h"

#include "bindvalues.h"
#include "blocktranslator.h"
#include "columncatalog.h"
#include "ddltranslator.h"
#include "dmltranslator.h"
#include "querytranslator.h"
#include "sqlnames.h"
#include "tokencursor.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <list>
#include <optional>
#include <utility>

namespace oracle {
namespace {

// One statement: decides its kind and hands it to the translator of that kind.
class StatementTranslator
{
public:
    // The member initializers follow declaration order, and each translator is built from the
    // cursor and the translators declared before it, so the fields below must keep their order.
    StatementTranslator(const QString &text, const ColumnCatalog *catalog, const QHash<QString, ColumnKind> &bindTypes)
        : m_cursor(text), m_queries(m_cursor, catalog), m_dml(m_cursor, m_queries), m_ddl(m_cursor, m_queries),
          m_blocks(m_cursor, m_queries.expressions(), m_dml)
    {
        m_cursor.setBindTypes(bindTypes);
    }

    TranslatedStatement translate()
    {
        TranslatedStatement result;
        // A text made only of blanks and comments yields an Empty statement with no binds.
        if (m_cursor.atEnd())
            return result; // only blanks and comments
        if (m_cursor.atWord("BEGIN") || m_cursor.atWord("DECLARE")) {
            result.kind = StatementKind::Block;
            result.block = m_blocks.translate();
            // A trailing "/" after END; is accepted as SQL*Plus writes it, and anything left after
            // it goes to the block translator to report.
            m_cursor.acceptSymbol("/");
            // One block a statement: whatever follows END; (a second block too) is refused.
            if (!m_cursor.atEnd())
                m_blocks.encountered(m_cursor.peek());
        } else {
            statement(result);
            // Both the ";" and a following "/" are optional. Any other leftover token is error
            // 933.
            m_cursor.acceptSymbol(";");
            m_cursor.acceptSymbol("/");
            if (!m_cursor.atEnd())
                m_cursor.fail(933, "SQL command not properly ended");
        }
        result.bindNames = m_cursor.binds();
        // One entry is kept per key, in order of first occurrence. For example, binds A, B, A give
        // bindNames [A, B, A] and two distinct keys.
        for (const QString &name : std::as_const(result.bindNames)) {
            const QString key = BindValues::key(name);
            if (!result.distinctBindNames.contains(key))
                result.distinctBindNames.append(key);
        }
        const QHash<QString, ColumnKind> &typed = m_cursor.typedBinds();
        // The typed binds come out in the hash's iteration order, not in text order. place is -1
        // when indexOf finds no such key among the distinct names.
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            const QString key = BindValues::key(it.key());
            result.typedBinds.push_back({key, it.value(), int(result.distinctBindNames.indexOf(key))});
        }
        return result;
    }

private:
    void statement(TranslatedStatement &result)
    {
        // A leading "(" is taken as a parenthesised query. Result column kinds are filled only
        // when the query translator knows every column. Otherwise columnKinds stays empty.
        if (m_cursor.atWord("SELECT") || m_cursor.atWord("WITH") || m_cursor.atSymbol("(")) {
            result.kind = StatementKind::Select;
            result.sql = m_queries.select();
            const ColumnSet &columns = m_queries.lastColumns();
            if (columns.known) {
                for (const DeclaredColumn &column : columns.columns)
                    result.columnKinds.push_back(column.kind);
            }
        } else if (m_dml.atStatement()) {
            result = m_dml.translate();
        } else if (m_ddl.atStatement()) {
            result = m_ddl.translate();
        } else if (m_cursor.acceptWord("COMMIT")) {
            m_cursor.acceptWord("WORK");
            result.kind = StatementKind::Commit;
        } else if (m_cursor.acceptWord("ROLLBACK")) {
            m_cursor.acceptWord("WORK");
            // ROLLBACK TO (savepoints) is not handled. Plain ROLLBACK and ROLLBACK WORK end the
            // statement here.
            if (m_cursor.atWord("TO"))
                m_cursor.unimplemented(); // savepoints
            result.kind = StatementKind::Rollback;
        } else if (m_cursor.acceptWord("SET")) {
            if (m_cursor.acceptWord("ROLE")) {
                setRole(result);
            } else if (m_cursor.acceptWord("TRANSACTION")) {
                // Isolation levels and read-only transactions have no meaning here.
                while (!m_cursor.atEnd() && !m_cursor.atSymbol(";"))
                    m_cursor.next();
            } else {
                // After SET, only ROLE and TRANSACTION are recognized. SET TRANSACTION produces no
                // SQL and keeps the Empty kind.
                m_cursor.fail(922, "missing or invalid option");
            }
        } else {
            m_cursor.fail(900, "invalid SQL statement");
        }
    }

    // SET ROLE role [IDENTIFIED BY password]; the password keeps its letter case.
    void setRole(TranslatedStatement &result)
    {
        result.kind = StatementKind::SetRole;
        result.roleName = readIdentifier(m_cursor, 1919, "role does not exist");
        if (!m_cursor.acceptWord("IDENTIFIED"))
            return;
        m_cursor.expectWord("BY", 924, "missing BY keyword");
        // A quoted password is taken exactly as written, without its quotes.
        if (m_cursor.peek().type == TokenType::QuotedName) {
            result.rolePassword = m_cursor.next().text;
            return;
        }
        // An unquoted password is copied from the source text, from the first token up to the one
        // before ";" or the end. This keeps its case, which Word tokens would lose.
        const int first = m_cursor.index();
        while (!m_cursor.atEnd() && !m_cursor.atSymbol(";"))
            m_cursor.next();
        if (m_cursor.index() == first)
            m_cursor.fail(988, "missing or invalid password(s)");
        result.rolePassword = m_cursor.sourceText(first, m_cursor.index() - 1);
    }

    TokenCursor m_cursor;
    QueryTranslator m_queries;
    DmlTranslator m_dml;
    DdlTranslator m_ddl;
    BlockTranslator m_blocks;
};

// The identity of the schema a translation was made for, and its text.
using TranslationKey = std::pair<QByteArray, QString>;

// The most recently used translations, by their exact text and schema.
class TranslationCache
{
public:
    std::optional<TranslatedStatement> find(const TranslationKey &text)
    {
        const QMutexLocker locker(&m_mutex);
        const auto it = m_entries.find(text);
        if (it == m_entries.end())
            return std::nullopt;
        // splice moves the entry's node to the front without invalidating the iterator stored in
        // m_entries. A copy of the statement is returned because the lock is released on return.
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->first;
    }

    void insert(const TranslationKey &text, const TranslatedStatement &statement)
    {
        const QMutexLocker locker(&m_mutex);
        // A text already present is left in place and not moved forward, so two threads
        // translating the same text concurrently keep the first result.
        if (m_entries.contains(text))
            return;
        m_order.push_front(text);
        m_entries.insert(text, {statement, m_order.begin()});
        // Capacity is unsigned to compare with the list size. Once a 4097th entry arrives, the
        // least recently used entry at the back is evicted from both containers.
        if (m_order.size() > Capacity) {
            m_entries.remove(m_order.back());
            m_order.pop_back();
        }
    }

private:
    static constexpr size_t Capacity = 4096;
    QMutex m_mutex;
    std::list<TranslationKey> m_order; // most recent first
    QHash<TranslationKey, std::pair<TranslatedStatement, std::list<TranslationKey>::iterator>> m_entries;
};

TranslationCache &cache()
{
    // A function-local static is built once on first use, even when several threads call at the
    // same time.
    static TranslationCache instance;
    return instance;
}

} // namespace

TranslatedStatement SqlTranslator::translate(const QString &oracleText, const ColumnCatalog *catalog,
                                             const QHash<QString, ColumnKind> &bindTypes)
{
    // The bind types are appended in sorted name order, so equal types give equal keys regardless
    // of hash order. For example, {B:2, A:1} appends ":A=1:B=2" to the catalog identity.
    QByteArray identity = catalog ? catalog->identity() : QByteArray();
    QStringList names = bindTypes.keys();
    names.sort();
    for (const QString &name : names)
        identity += ':' + name.toUtf8() + '=' + QByteArray::number(int(bindTypes.value(name)));
    const TranslationKey key{identity, oracleText};
    if (auto cached = cache().find(key))
        return std::move(*cached);
    // Translation runs outside the cache lock. If it throws, nothing is cached and the error
    // reaches the caller.
    const TranslatedStatement statement = StatementTranslator(oracleText, catalog, bindTypes).translate();
    cache().insert(key, statement);
    return statement;
}

} // namespace oracle
