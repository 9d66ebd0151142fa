/*
 * Reads and writes label layout rows, their long texts, their GRF package links and the change log
 * through db::Query objects on the repository's database. Each method builds its statement with
 * the local prepare helper, which also binds ID_LAYOUT_EXP when the statement names it, and then
 * opens or executes the query. Writes that must not overwrite another session's work compare
 * against values as read. writeText re-reads the text inside a transaction and throws
 * LayoutChanged on any difference. The modify statement of rowUpdate matches only a row whose
 * columns still hold their old values. The static members only return statement text for callers
 * to run.
 */
#include "LayoutRepository.h"

#include <QCoreApplication>

#include "database.h"
#include "query.h"
#include "sqlquoting.h"

namespace layouts {

namespace {

// One name serves both as the id parameter that prepare binds and as the id column that read takes
// back from the row.
const QString IdParam = QStringLiteral("ID_LAYOUT_EXP");

// The condition that `coluna` still holds its value as read, NULL included.
QString unchanged(const QString &column)
{
    // Plain equality is never true when either side is NULL, so the IS NULL pair lets an unchanged
    // NULL still match. For DESCRICAO this yields (DESCRICAO = :OLD_DESCRICAO OR (DESCRICAO IS
    // NULL AND :OLD_DESCRICAO IS NULL)).
    return QStringLiteral("(%1 = :OLD_%1 OR (%1 IS NULL AND :OLD_%1 IS NULL))").arg(column);
}

// A layout row as the list and the editor read it, before their own conditions.
QStringList rowColumns()
{
    // The (+) makes the language join an outer join, so a layout with no language id still
    // appears, with descricao_idioma NULL. The list ends inside its WHERE clause, so callers
    // append further AND conditions directly.
    return {QStringLiteral("SELECT l.id_layout_exp,"), QStringLiteral("l.codigo_empresa,"),
            QStringLiteral("l.descricao,"), QStringLiteral("l.ativo,"), QStringLiteral("l.id_idioma,"),
            QStringLiteral("l.data_ultima_impressao,"), QStringLiteral("l.novo_layout,"),
            QStringLiteral("i.descricao descricao_idioma"), QStringLiteral("FROM korva_ven.layout_exp l,"),
            QStringLiteral("korva_pcp.idioma i"), QStringLiteral("WHERE i.id_idioma(+) = l.id_idioma")};
}

// Runs `work` in the open transaction, else in one of its own.
template <typename Work>
auto inTransaction(db::Database &database, Work work)
{
    // When a transaction is already open, the caller owns it: work joins it, and nothing here
    // commits or rolls back.
    const bool own = !database.inTransaction();
    if (own)
        database.startTransaction();
    try {
        auto result = work();
        if (own)
            database.commit();
        return result;
    } catch (...) {
        // Checking inTransaction first skips a rollback when the failure has already ended the
        // transaction. Such a rollback would fail and throw, and that exception would replace the
        // one being rethrown.
        if (own && database.inTransaction())
            database.rollback();
        throw;
    }
}

} // namespace

// The translated message tells the user that nothing was saved and that the typed text is still on
// screen.
LayoutChanged::LayoutChanged()
    : core::Failure(QCoreApplication::translate("LayoutDocument",
                                          "Layout alterado por outro usuário depois que esta tela o leu. Nada foi gravado e "
                                          "o que você digitou continua na tela: copie o que quiser manter, saia sem gravar e "
                                          "abra o layout de novo para ver como ele está agora."))
{
}

// Only a reference is kept, so the database must outlive the repository.
LayoutRepository::LayoutRepository(db::Database &database) : m_database(database) {}

namespace {

// A query on `database` for `lines`, with the layout id bound when it has the parameter.
void prepare(db::Query &query, db::Database &database, const QStringList &lines, double id = 0)
{
    // Binding only when findParam finds the parameter lets statements without the id use the same
    // helper. Examples are the log block, the copy call and the GRF links query, whose parameter
    // is named LAYOUT_EXP.
    query.setDatabase(database);
    query.setSql(lines);
    if (db::Param *param = query.findParam(IdParam))
        param->setAsFloat(id);
}

} // namespace

std::optional<StoredLayout> LayoutRepository::read(double id) const
{
    db::Query query;
    prepare(query, m_database,
            {QStringLiteral("SELECT ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT, "
                            "DATA_ULTIMA_IMPRESSAO, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI"),
             QStringLiteral("FROM KORVA_VEN.LAYOUT_EXP"), QStringLiteral("WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP")},
            id);
    query.open();
    // A missing row gives nullopt, so callers can tell an absent layout from one whose texts are
    // empty.
    if (query.isEmpty())
        return std::nullopt;
    StoredLayout layout;
    layout.id = query.fieldByName(IdParam).asFloat();
    layout.companyCode = query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    layout.description = query.fieldByName(QStringLiteral("DESCRICAO")).asString();
    // ATIVO and NOVO_LAYOUT are numeric flags, and any value other than 1 reads as false.
    layout.active = query.fieldByName(QStringLiteral("ATIVO")).asFloat() == 1;
    const QVariant language = query.fieldByName(QStringLiteral("ID_IDIOMA")).value();
    // languageId stays a QVariant so a NULL column leaves it default-constructed, distinct from
    // any real id.
    if (language.isValid() && !language.isNull())
        layout.languageId = language;
    layout.newKind = query.fieldByName(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1;
    const QVariant printed = query.fieldByName(QStringLiteral("DATA_ULTIMA_IMPRESSAO")).value();
    // The date is read only when it is not NULL, so a layout that was never printed keeps an
    // invalid QDateTime.
    if (printed.isValid() && !printed.isNull())
        layout.lastPrinted = query.fieldByName(QStringLiteral("DATA_ULTIMA_IMPRESSAO")).asDateTime();
    // Each text is stored at the index of its enum value, from Sql at 0 to Zpl600 at 3, which is
    // how StoredLayout::text reads them back.
    for (LayoutText text : {LayoutText::Sql, LayoutText::Zpl203, LayoutText::Zpl300, LayoutText::Zpl600})
        layout.texts[size_t(text)] = query.fieldByName(columnOf(text)).asString();
    return layout;
}

QString LayoutRepository::readText(double id, LayoutText which) const
{
    db::Query query;
    // The column name comes from columnOf on the enum, so the formatted statement names one of
    // four fixed columns.
    prepare(query, m_database,
            {QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP").arg(columnOf(which))},
            id);
    query.open();
    // A missing row gives a null QString.
    return query.isEmpty() ? QString() : query.field(0).asString();
}

std::optional<std::array<QString, 3>> LayoutRepository::readTemplates(double id) const
{
    db::Query query;
    prepare(query, m_database,
            {QStringLiteral("SELECT LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI FROM "
                            "KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP")},
            id);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    // The array order follows the SELECT: the 203, 300 and 600 dpi templates, the same order as
    // Templates in LayoutText.h.
    return std::array<QString, 3>{query.field(0).asString(), query.field(1).asString(), query.field(2).asString()};
}

QDateTime LayoutRepository::lastPrinted(double id) const
{
    db::Query query;
    prepare(query, m_database,
            {QStringLiteral("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP")},
            id);
    query.open();
    // A NULL date is treated like a missing row and gives an invalid QDateTime, without going
    // through asDateTime.
    if (query.isEmpty() || query.field(0).value().isNull())
        return {};
    return query.field(0).asDateTime();
}

bool LayoutRepository::exists(double id) const
{
    db::Query query;
    prepare(query, m_database,
            {QStringLiteral("SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP")}, id);
    query.open();
    // The id read back must also be above zero, so a row keyed 0 or below counts as absent.
    return !query.isEmpty() && query.field(0).asFloat() > 0;
}

QVariant LayoutRepository::listedDescription(double id) const
{
    db::Query query;
    // The NOVO_LAYOUT = 1 condition means an existing layout of the other kind also returns a null
    // QVariant, just like a missing one.
    prepare(query, m_database,
            {QStringLiteral("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP "
                            "AND NOVO_LAYOUT = 1")},
            id);
    query.open();
    if (query.isEmpty())
        return {};
    return query.field(0).value();
}

bool LayoutRepository::writeText(double id, LayoutText which, const QString &text, const QString &asRead)
{
    const QString column = columnOf(which);
    // Reading and writing in one transaction: the embedded database takes
    // its write lock when the transaction starts, so nobody writes between.
    return inTransaction(m_database, [&] {
        db::Query reading;
        prepare(reading, m_database,
                {QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP").arg(column)}, id);
        reading.open();
        // A missing row returns false before any write, and inTransaction then commits its own
        // transaction normally.
        if (reading.isEmpty())
            return false;
        // Any difference throws, and inTransaction rolls back its own transaction before the
        // exception leaves. For example, if asRead is "A" and another session saved "B", nothing
        // is written.
        if (reading.field(0).asString() != asRead)
            throw LayoutChanged();
        db::Query command;
        prepare(command, m_database,
                {QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :%1").arg(column),
                 QStringLiteral("WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP")},
                id);
        // The parameter carries the column's own name, for example :LAYOUT_ETIQUETA for Zpl203,
        // and the text is bound as a memo.
        command.paramByName(column).setAsMemo(text);
        command.execSql();
        // The row was seen a moment earlier in the same transaction; a zero row count still gives
        // false.
        return command.rowsAffected() != 0;
    });
}

QStringList LayoutRepository::listStatement()
{
    // The row query is wrapped in an outer SELECT * so that filter and sort clauses placed at the
    // two marker comments can use the aliased columns, such as descricao_idioma. The final ORDER
    // BY gives the default order.
    return QStringList{QStringLiteral("SELECT * FROM (")} + rowColumns()
           + QStringList{QStringLiteral("AND l.novo_layout = 1"), QStringLiteral("AND l.ativo = :ativo"),
                         QStringLiteral("AND l.codigo_empresa = :codigo_empresa"), QStringLiteral(")"),
                         QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                         QStringLiteral("ORDER BY ID_LAYOUT_EXP ASC")};
}

QStringList LayoutRepository::recordStatement()
{
    // This reuses the list's columns and appends one id condition to the open WHERE clause, so a
    // record has the same shape as a list row.
    return rowColumns() + QStringList{QStringLiteral("AND l.id_layout_exp = :id_layout_exp")};
}

db::UpdateSql LayoutRepository::rowUpdate()
{
    // The object holds insert, modify and delete statements in that order. Insert writes
    // NOVO_LAYOUT, while modify never changes it. Modify finds the row by :OLD_ID_LAYOUT_EXP and
    // adds unchanged() for each other column it writes, so an edit made meanwhile by another
    // session leaves the WHERE matching zero rows. Delete matches on the old id alone.
    return db::UpdateSql{
        {QStringLiteral("insert into korva_ven.layout_exp"),
         QStringLiteral("(ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT)"),
         QStringLiteral("values"),
         QStringLiteral("(:ID_LAYOUT_EXP, :CODIGO_EMPRESA, :DESCRICAO, :ATIVO, :ID_IDIOMA, :NOVO_LAYOUT)")},
        {QStringLiteral("update korva_ven.layout_exp"), QStringLiteral("set"),
         QStringLiteral("ID_LAYOUT_EXP = :ID_LAYOUT_EXP,"), QStringLiteral("CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
         QStringLiteral("DESCRICAO = :DESCRICAO,"), QStringLiteral("ATIVO = :ATIVO,"),
         QStringLiteral("ID_IDIOMA = :ID_IDIOMA"), QStringLiteral("where"),
         QStringLiteral("ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"),
         QStringLiteral("and ") + unchanged(QStringLiteral("CODIGO_EMPRESA")),
         QStringLiteral("and ") + unchanged(QStringLiteral("DESCRICAO")),
         QStringLiteral("and ") + unchanged(QStringLiteral("ATIVO")),
         QStringLiteral("and ") + unchanged(QStringLiteral("ID_IDIOMA"))},
        {QStringLiteral("delete from korva_ven.layout_exp"), QStringLiteral("where"),
         QStringLiteral("ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP")}};
}

QString LayoutRepository::copySourceLookup(const QStringList &titulos)
{
    // The join with the company table lists only layouts whose company has a row there, and only
    // those with NOVO_LAYOUT = 1. The headings from titulos go between double quotes as given.
    return QStringLiteral("SELECT l.id_layout_exp \"%1\", l.descricao \"%2\", e.codigo_empresa \"%3\", "
                          "e.razao_social \"%4\" FROM korva_ven.layout_exp l, korva_fis.empresa e "
                          "WHERE e.codigo_empresa = l.codigo_empresa AND l.novo_layout = 1 ORDER BY l.id_layout_exp ASC")
        .arg(titulos.value(0), titulos.value(1), titulos.value(2), titulos.value(3));
}

void LayoutRepository::copy(double source, double destination, double company)
{
    db::Query command;
    // An anonymous PL/SQL block calls the server routine with the three values bound by name, so
    // the copying itself happens on the server.
    prepare(command, m_database,
            {QStringLiteral("begin"),
             QStringLiteral("korva_ven.pkg_layout_exp.copiar_layout(:p_id_layout_exp_origem, "
                            ":p_id_layout_exp_destino, :p_codigo_empresa_destino);"),
             QStringLiteral("end;")});
    command.paramByName(QStringLiteral("p_id_layout_exp_origem")).setAsFloat(source);
    command.paramByName(QStringLiteral("p_id_layout_exp_destino")).setAsFloat(destination);
    command.paramByName(QStringLiteral("p_codigo_empresa_destino")).setAsFloat(company);
    command.execSql();
}

void LayoutRepository::prepareGrfLinks(db::Query &query) const
{
    // The parameter is LAYOUT_EXP, not ID_LAYOUT_EXP, so prepare binds nothing and the caller sets
    // it before opening. EXG_PACOTE_GRF aliases the link's package column so it does not collide
    // with GRF.ID_PACOTE_GRF.
    prepare(query, m_database,
            {QStringLiteral("SELECT"), QStringLiteral("EXG.ID_LAYOUT_EXP_GRF,"), QStringLiteral("EXG.ID_LAYOUT_EXP,"),
             QStringLiteral("EXG.ID_PACOTE_GRF EXG_PACOTE_GRF,"), QStringLiteral("GRF.ID_PACOTE_GRF,"),
             QStringLiteral("GRF.DESCRICAO"), QStringLiteral("FROM KORVA_VEN.LAYOUT_EXP_GRF EXG,"),
             QStringLiteral("KORVA_PCP.PACOTE_GRF GRF"), QStringLiteral("WHERE EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF"),
             QStringLiteral("AND   EXG.ID_LAYOUT_EXP = :LAYOUT_EXP")});
}

// The NOT EXISTS subquery leaves out packages already linked to this layout. The id is written in
// as text after conversion to qint64, so 42.0 becomes 42.
QString LayoutRepository::availableGrfPackagesLookup(double id, const QStringList &titulos)
{
    // The id in its plain text form: decimal digits only.
    return QStringLiteral(" SELECT GRF.ID_PACOTE_GRF \"%1\", GRF.DESCRICAO \"%2\" ").arg(titulos.value(0), titulos.value(1))
           + QStringLiteral("FROM KORVA_PCP.PACOTE_GRF GRF  WHERE NOT EXISTS(SELECT 1 FROM KORVA_VEN.LAYOUT_EXP_GRF G2 "
                            "WHERE G2.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF  AND G2.ID_LAYOUT_EXP = ")
           + QString::number(qint64(id)) + QStringLiteral(")");
}

// The layout id is bound through prepare's ID_LAYOUT_EXP handling, and the link key and package
// are then set by name. The caller supplies the link key.
void LayoutRepository::addGrfLink(double link, double id, double package)
{
    db::Query command;
    prepare(command, m_database,
            {QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF"), QStringLiteral("("),
             QStringLiteral("ID_LAYOUT_EXP_GRF,"), QStringLiteral("ID_LAYOUT_EXP,"), QStringLiteral("ID_PACOTE_GRF"),
             QStringLiteral(")"), QStringLiteral("VALUES"), QStringLiteral("("), QStringLiteral(":ID_LAYOUT_EXP_GRF,"),
             QStringLiteral(":ID_LAYOUT_EXP,"), QStringLiteral(":ID_PACOTE_GRF"), QStringLiteral(")")},
            id);
    command.paramByName(QStringLiteral("ID_LAYOUT_EXP_GRF")).setAsFloat(link);
    command.paramByName(QStringLiteral("ID_PACOTE_GRF")).setAsFloat(package);
    command.execSql();
}

void LayoutRepository::removeGrfLink(double link)
{
    db::Query command;
    // The short parameter name :ID is not the one prepare binds, so it is set explicitly on the
    // next line.
    prepare(command, m_database, {QStringLiteral("DELETE FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP_GRF = :ID")});
    command.paramByName(QStringLiteral("ID")).setAsFloat(link);
    command.execSql();
}

// Empty infos return before any statement runs. Each info becomes one insert, with USER and
// sysdate taken on the server. form, action and info are embedded as literals through
// sqlStringLiteral, so it's becomes 'it''s'.
void LayoutRepository::log(const QStringList &infos, const QString &action, const QString &form)
{
    if (infos.isEmpty())
        return;
    // One block: its inserts and its commit are one transaction.
    QStringList block{QStringLiteral("begin"), QStringLiteral(" begin")};
    for (const QString &info : infos) {
        block << QStringLiteral("  insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)")
              << QStringLiteral("    values (USER, sysdate, ") + core::sqlStringLiteral(form) + QStringLiteral(", ")
                     + core::sqlStringLiteral(action) + QStringLiteral(", ") + core::sqlStringLiteral(info) + QStringLiteral(");");
    }
    // The inner block commits, and its handler discards any server error raised by the inserts or
    // the commit. The outer block has no handler of its own.
    block << QStringLiteral("  commit;") << QStringLiteral(" EXCEPTION WHEN others THEN") << QStringLiteral("   null;")
          << QStringLiteral(" end;") << QStringLiteral("end;");
    db::Query command;
    prepare(command, m_database, block);
    command.execSql();
}

} // namespace layouts
