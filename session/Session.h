#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// What the module knows of its session on the host's database. Each database
// routine runs one statement in a query of its own on DataBaseName() and frees
// it on every path.

// The database name the module's components know the host's connection by
// (compared without regard to case).
inline QString DataBaseName()
{
    return QStringLiteral("Data_Base");
}

// Code of the session's current company.
QVariant EmpresaAtual();

// The database server's current date and time.
QDateTime DataHoraServidor();

// Next value of a sequence (schema-qualified name); any failure becomes
// "Sequence <name> não existe!".
double ProximoValorSequence(const QString &sequenceName);

// The workstation's name in upper case: the remote-desktop client's name when
// the module runs in a terminal session, else the computer's name.
QString NomeEstacao();

// Makes NomeEstacao answer `nome`, as given, for the rest of the process: a host
// program that works on behalf of another workstation names it. An empty name
// gives back the workstation's own name.
void DefinirNomeEstacao(const QString &nome);

// Records the use of a label layout on the server.
void SetarDataUtilizacao(const QString &databaseName, double idLayoutExp);
