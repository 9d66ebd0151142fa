/*
 * Words the message for label SQL that is not a query, and rejects such SQL by raising Failure
 * with that message, judging only by a scan of the statement.
 */
#include "ConsultaEtiqueta.h"

#include <QCoreApplication>

#include "failure.h"
#include "sqlstatement.h"

namespace printing {

QString MensagemSQLNaoConsulta()
{
    // Translated at each call, so the message follows the language in force when it is raised.
    return QCoreApplication::translate("Etiqueta", "O Comando SQL do Layout Etiqueta deve ser uma consulta (SELECT ou "
                                                   "WITH ... SELECT) e não foi executado. Por favor verifique.");
}

void VerificaConsultaEtiqueta(const QString &sql)
{
    if (!db::scanStatement(sql).isQuery)
        throw core::Failure(MensagemSQLNaoConsulta());
}

} // namespace printing
