#pragma once

#include "LayoutText.h"
#include "failure.h"
#include "updatesql.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace db {
class Database;
class Query;
}

namespace layouts {

// One layout as stored: its row and its four long texts.
struct StoredLayout
{
    double id = 0;
    double companyCode = 0;
    QString description;
    bool active = false;
    QVariant languageId;   // null when none
    bool newKind = false;  // NOVO_LAYOUT = 1: the layouts the module lists, edits and prints
    QDateTime lastPrinted; // invalid when never printed
    std::array<QString, 4> texts;   // indexed by LayoutText

    const QString &text(LayoutText which) const { return texts[size_t(which)]; }
};

// A write refused because the layout changed since it was read.
class LayoutChanged : public core::Failure
{
public:
    LayoutChanged();
};

// Every statement of the module on the label layouts (KORVA_VEN.LAYOUT_EXP),
// their GRF package links (KORVA_VEN.LAYOUT_EXP_GRF) and the change log
// (KORVA.LOG_KORVA), on the database it is given. Writes of a layout never
// put back what another session saved after this one read it.
class LayoutRepository
{
public:
    explicit LayoutRepository(db::Database &database);

    db::Database &database() const { return m_database; }

    // Layout `id` as stored; none when it has no row.
    std::optional<StoredLayout> read(double id) const;
    // One long text of layout `id`; empty when it has no row or the text is NULL.
    QString readText(double id, LayoutText which) const;
    // The three templates of layout `id` (203, 300, 600 dpi); none when it has no row.
    std::optional<std::array<QString, 3>> readTemplates(double id) const;
    // When layout `id` was printed last; invalid when never or when it has no row.
    QDateTime lastPrinted(double id) const;
    // A layout with that code exists, of any kind and company.
    bool exists(double id) const;
    // The description of layout `id` when it is one the module lists (a copy's
    // source); null when there is none.
    QVariant listedDescription(double id) const;

    // Writes `text` into layout `id` when the stored text is still `asRead`
    // (NULL and empty are the same text). Returns false when the layout has no
    // row yet; throws LayoutChanged when its text changed. Runs in the open
    // transaction, else in one of its own.
    bool writeText(double id, LayoutText which, const QString &text, const QString &asRead);

    // The statement of a company's layouts in one situation (parameters
    // `ativo` and `codigo_empresa`), made to take the filter's and the column
    // sort's clauses after its markers.
    static QStringList listStatement();
    // The statement of one layout row by its id (parameter `id_layout_exp`),
    // with the same columns as the list.
    static QStringList recordStatement();
    // The update object of the layout row: a modify is keyed on every column
    // it writes with its value as read, so that a row changed meanwhile
    // matches nothing and the save fails with db::RowChanged instead of
    // reverting it.
    static db::UpdateSql rowUpdate();
    // The lookup of the layouts a copy may start from, of every company; its
    // columns are headed by `titulos` (code, description, company, name).
    static QString copySourceLookup(const QStringList &titulos);

    // Copies layout `source` to a new layout `destination` of company
    // `company` through the server's copy routine.
    void copy(double source, double destination, double company);

    // The GRF links of one layout with the packages' descriptions, for a
    // grid: sets the statement of `query` (parameter LAYOUT_EXP) on this
    // repository's database.
    void prepareGrfLinks(db::Query &query) const;
    // The lookup of the GRF packages not linked to layout `id` yet, its
    // columns headed by `titulos` (code, description).
    static QString availableGrfPackagesLookup(double id, const QStringList &titulos);
    // Links package `package` to layout `id` under the key `link`.
    void addGrfLink(double link, double id, double package);
    // Removes the link of key `link`.
    void removeGrfLink(double link);

    // Appends one row per entry of `infos` to the change log, all in one
    // transaction that also commits whatever the session has pending. A server
    // error inside is swallowed (a log never stops the user); a lost
    // connection still propagates.
    void log(const QStringList &infos, const QString &action, const QString &form);

private:
    db::Database &m_database;
};

} // namespace layouts
