/*
 * Keeps role passwords as salted PBKDF2-HMAC-SHA256 hashes in the SQLite table korva_role and
 * checks passwords against them. create() makes the table when it is missing, draws a random salt
 * and stores the upper-case role name, the salt, the iteration count and the hash. enable() looks
 * the role up by its upper-case name, hashes the given password again with that row's salt and
 * iteration count, and compares the result with sameBytes().
 */
#include "roles.h"

#include "bindvalues.h"
#include "oracleerror.h"
#include "session.h"
#include "sqlitestatement.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace oracle::Roles {
namespace {

// The count given to new roles only; enable() reads each row's own count, so changing this leaves
// existing hashes valid.
constexpr int Iterations = 20000;
constexpr int SaltBytes = 16;

// PBKDF2-HMAC-SHA256, one block (32 bytes).
QByteArray stretch(const QString &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    // The 4-byte big-endian block index 1 that PBKDF2 appends to the salt; only that one block is
    // derived, since one SHA-256 output gives the whole 32-byte key.
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray block = mac.result();
    QByteArray key = block;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (int j = 0; j < key.size(); ++j)
            key[j] = char(key[j] ^ block[j]);
    }
    return key;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are ORed over every byte, with no early exit, so the time taken does not depend
    // on where the first mismatch lies.
    char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference = char(difference | (a[i] ^ b[i]));
    return difference == 0;
}

void createStore(Session &session)
{
    session.executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS korva_role (role TEXT PRIMARY KEY, salt BLOB NOT NULL, "
        "iterations INTEGER NOT NULL, hash BLOB NOT NULL)"));
}

} // namespace

void create(Session &session, const QString &role, const QString &password)
{
    createStore(session);
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit words, so SaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    BindValues values;
    // Stored in upper case so that enable() finds the role however its name is written; a second
    // create() of the same name violates the primary key.
    values.set(QStringLiteral("ROLE"), role.toUpper());
    values.set(QStringLiteral("SALT"), salt);
    values.set(QStringLiteral("ITERATIONS"), Iterations);
    values.set(QStringLiteral("HASH"), stretch(password, salt, Iterations));
    SqliteStatement insert(session.handle(), QStringLiteral("INSERT INTO korva_role (role, salt, iterations, hash) "
                                                            "VALUES (:ROLE, :SALT, :ITERATIONS, :HASH)"));
    insert.bind(values);
    insert.step();
}

void enable(Session &session, const QString &role, const QString &password)
{
    const QString name = role.toUpper();
    SqliteStatement lookup(session.handle(), QStringLiteral("SELECT salt, iterations, hash FROM korva_role WHERE role = :ROLE"));
    BindValues values;
    values.set(QStringLiteral("ROLE"), name);
    lookup.bind(values);
    if (!lookup.step())
        throw OracleError(1919, QStringLiteral("role '%1' does not exist").arg(name));
    const QByteArray salt = lookup.value(0).toByteArray();
    const int iterations = lookup.value(1).toInt();
    const QByteArray hash = lookup.value(2).toByteArray();
    // An empty password is refused before any hashing, whatever hash is stored.
    if (password.isEmpty() || !sameBytes(stretch(password, salt, iterations), hash))
        throw OracleError(1979, QStringLiteral("missing or invalid password for role '%1'").arg(name));
}

} // namespace oracle::Roles
