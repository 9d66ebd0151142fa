/*
 * Writes KORVA_VEN.LAYOUT_EXP with checks that another user has not changed the row. The row's
 * update statement matches only while each checked column still holds its value as read.
 * gravarTexto rereads one text column inside a transaction and throws LayoutAlterado, writing
 * nothing, when that value differs from what the screen read.
 */
#include "GravacaoLayout.h"

#include "database.h"
#include "query.h"
#include "ModuleContext.h"

namespace GravacaoLayout {

namespace {

// The condition that `coluna` still holds its value as read, NULL included.
QString semAlteracao(const QString &coluna)
{
    // For DESCRICAO this gives "(DESCRICAO = :OLD_DESCRICAO OR (DESCRICAO IS NULL AND
    // :OLD_DESCRICAO IS NULL))". A plain = is never true for NULL, so the second part counts two
    // NULLs as unchanged.
    return QStringLiteral("(%1 = :OLD_%1 OR (%1 IS NULL AND :OLD_%1 IS NULL))").arg(coluna);
}

} // namespace

LayoutAlterado::LayoutAlterado()
    : Failure(QStringLiteral("Layout alterado por outro usuário depois que esta tela o leu. Nada foi gravado e o que "
                             "você digitou continua na tela: copie o que quiser manter, saia sem gravar e abra o "
                             "layout de novo para ver como ele está agora."))
{
}

// Insert, update and delete statements for one row. When another user has changed any checked
// column, the update's where clause matches no row.
db::UpdateSql atualizacaoLinha()
{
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
         QStringLiteral("and ") + semAlteracao(QStringLiteral("CODIGO_EMPRESA")),
         QStringLiteral("and ") + semAlteracao(QStringLiteral("DESCRICAO")),
         QStringLiteral("and ") + semAlteracao(QStringLiteral("ATIVO")),
         QStringLiteral("and ") + semAlteracao(QStringLiteral("ID_IDIOMA"))},
        {QStringLiteral("delete from korva_ven.layout_exp"), QStringLiteral("where"),
         QStringLiteral("ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP")}};
}

bool gravarTexto(double idLayoutExp, const QString &coluna, const QString &texto, const QString &lido)
{
    db::Database &banco = db::Database::byName(DataBaseName());
    // Reading and writing in one transaction: the embedded database takes
    // its write lock when the transaction starts, so nobody writes between.
    const bool propria = !banco.inTransaction();
    // A transaction is started and finished here only when the caller has none open; otherwise the
    // read and write join the caller's, and the caller commits or rolls back.
    if (propria)
        banco.startTransaction();
    try {
        db::Query leitura;
        leitura.setDatabaseName(DataBaseName());
        // `coluna` is placed into the SQL text itself, so it must be a column name.
        leitura.setSql(QStringLiteral("SELECT %1 FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP").arg(coluna));
        leitura.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
        leitura.open();
        bool gravou = false;
        // A missing row writes nothing and returns false without an error.
        if (!leitura.isEmpty()) {
            if (leitura.fieldByName(coluna).asString() != lido)
                throw LayoutAlterado();
            db::Query comando;
            comando.setDatabaseName(DataBaseName());
            comando.setSql(QStringList{QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :%1").arg(coluna),
                                       QStringLiteral("WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP")});
            comando.paramByName(coluna).setAsMemo(texto);
            comando.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
            comando.execSql();
            // True only when the update changed a row.
            gravou = comando.rowsAffected() != 0;
        }
        if (propria)
            banco.commit();
        return gravou;
    } catch (...) {
        // Rolls back only a transaction this call started and that is still open, then rethrows so
        // the caller sees the failure, LayoutAlterado included.
        if (propria && banco.inTransaction())
            banco.rollback();
        throw;
    }
}

} // namespace GravacaoLayout
