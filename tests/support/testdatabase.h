#pragma once

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariantMap>

// A fresh embedded host database in a temporary folder, created through the
// same driver as production and removed with the fixture.
class TestDatabase
{
public:
    static constexpr const char *RolePassword = "TESTROLEPASSWORD0123456789ABC";

    explicit TestDatabase(const QString &userName = QStringLiteral("DEMO"));
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString file() const { return m_file; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase connection() const;

    // Another session on the same file (a second connection), closed with the
    // fixture; `connectOptions` as the driver takes them. A user the database
    // does not know yet is first given a row of KORVA.USUARIO (an ordinary
    // user, who reads and writes) by the fixture's user, its owner.
    QSqlDatabase openSession(const QString &userName, const QString &connectOptions = QString());

    // Runs one Oracle statement on the fixture's connection; throws Failure on error.
    void exec(const QString &statement, const QVariantMap &binds = {}) const;
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant value(const QString &query, const QVariantMap &binds = {}) const;

private:
    QTemporaryDir m_dir;
    QString m_file;
    QString m_connectionName;
    QStringList m_otherSessions;
};
