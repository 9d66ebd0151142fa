#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace oracle {

class Session;

// Server routines (package functions and procedures) implemented in C++.
// Names are qualified and compared in upper case ("KORVA.PKG_KORVA.GET_EMPRESA").
// Functions are callable in any SQL expression (with or without parentheses when
// they take no arguments); procedures are called from anonymous blocks.
using ServerFunction = std::function<QVariant(Session &, const QVariantList &)>;
using ServerProcedure = std::function<void(Session &, const QVariantList &)>;

namespace RoutineCatalog {

// argCount -1 accepts any number of arguments.
void addFunction(const QString &qualifiedName, int argCount, ServerFunction function);
void addProcedure(const QString &qualifiedName, ServerProcedure procedure);

bool hasFunction(const QString &qualifiedName);
bool hasProcedure(const QString &qualifiedName);
int functionArgCount(const QString &qualifiedName);
const ServerFunction *function(const QString &qualifiedName);
const ServerProcedure *procedure(const QString &qualifiedName);
QStringList functionNames();
QStringList procedureNames();

// Name under which a function is registered on a SQLite connection:
// the qualified name in upper case with every '.' replaced by "__".
QString sqliteName(const QString &qualifiedName);

} // namespace RoutineCatalog
} // namespace oracle
