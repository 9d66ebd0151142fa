#pragma once

#include <QString>

namespace printing {

// The message of a label data query that is not a query.
QString MensagemSQLNaoConsulta();

// Raises Failure with MensagemSQLNaoConsulta(), before anything reaches the
// server, when `sql` is not one query (SELECT or WITH ... SELECT): a label's
// data query is run by validation, preview and printing, which must never
// change data.
void VerificaConsultaEtiqueta(const QString &sql);

} // namespace printing
