#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

// Routines shared by the screens and the label engine. Each database routine
// runs one statement in a query of its own on "Data_Base" and frees it on every path.

// Code of the session's current company.
QVariant EmpresaAtual();

// The database server's current date and time.
QDateTime DataHoraServidor();

// Next value of a sequence (schema-qualified name); any failure becomes
// "Sequence <name> não existe!".
double ProximoValorSequence(const QString &sequenceName);

// Value of `column` in the row of `table` whose `keyColumn` equals `keyValue`
// (bound as text), optionally restricted by `condition`; a null variant when
// there is no such row. Table, columns and condition are constants of the
// calling code, never user input.
QVariant BuscaValor(const QString &table, const QString &column, const QString &keyColumn,
                    const QVariant &keyValue, const QString &condition = QString());

// The company's name in upper case (letters a to z only), or "<Todas>" for 0 or less.
QString NomeEmpresa(double codigoEmpresa);

// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();

// The workstation's name in upper case: the remote-desktop client's name when
// the module runs in a terminal session, else the computer's name.
QString NomeEstacao();

// Makes NomeEstacao answer `nome`, as given, for the rest of the process: a host
// program that works on behalf of another workstation names it. An empty name
// gives back the workstation's own name.
void DefinirNomeEstacao(const QString &nome);

// Records the use of a label layout on the server.
void SetarDataUtilizacao(const QString &databaseName, double idLayoutExp);

// The message of a label data query that is not a query.
QString MensagemSQLNaoConsulta();

// Raises Failure with MensagemSQLNaoConsulta(), before anything reaches the
// server, when `sql` is not one query (SELECT or WITH ... SELECT): a label's
// data query is run by validation, preview and printing, which must never
// change data.
void VerificaConsultaEtiqueta(const QString &sql);

// Whether the current row of a query holds changes.
bool RegistroAlterado(const db::Query *query);

// Every occurrence of `part` replaced, scanning left to right, case-sensitive.
QString SubstituiTexto(const QString &text, const QString &part, const QString &replacement);

// Text from hexadecimal digits: byte pairs, UTF-16 code units low byte first.
QString HexParaTexto(const QString &hexDigits);

// `ifTrue` when `condition` reads as true, else `ifFalse`.
QVariant EscolheValor(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse);

// Upper case of the letters a to z only; every other character stays as it is.
QString UpperAscii(const QString &text);
