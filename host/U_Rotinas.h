#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

namespace session {
class ModuleContext;
}

namespace db {
class Query;
}

// Routines shared by the screens. Each database routine runs one statement in a
// query of its own on the context's database and frees it on every path. The
// session's routines (company, workstation, server clock, sequences, usage) are
// the ModuleContext's, the text routines in texthelpers.h.

// Value of `column` in the row of `table` whose `keyColumn` equals `keyValue`
// (bound as text), optionally restricted by `condition`; a null variant when
// there is no such row. Table, columns and condition are constants of the
// calling code, never user input.
QVariant BuscaValor(const session::ModuleContext &context, const QString &table, const QString &column,
                    const QString &keyColumn, const QVariant &keyValue, const QString &condition = QString());

// The company's name in upper case (letters a to z only), or "<Todas>" for 0 or less.
QString NomeEmpresa(const session::ModuleContext &context, double codigoEmpresa);

// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa(const session::ModuleContext &context);

// Whether the current row of a query holds changes.
bool RegistroAlterado(const db::Query *query);

// `ifTrue` when `condition` reads as true, else `ifFalse`.
QVariant EscolheValor(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse);
