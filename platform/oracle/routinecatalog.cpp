/*
 * Holds the process-wide registry of C++ server functions and procedures, each in a function-local
 * static hash that is built on first use. Every name goes through key(), so lookups ignore case
 * and surrounding blanks, and registering a name again replaces its earlier entry. Lookups return
 * pointers into the hash or nullptr; a pointer stays usable only until the hash is changed again.
 */
#include "routinecatalog.h"

#include <QHash>

namespace oracle::RoutineCatalog {
namespace {

struct FunctionEntry
{
    int argCount;
    ServerFunction function;
};

QHash<QString, FunctionEntry> &functions()
{
    static QHash<QString, FunctionEntry> map;
    return map;
}

QHash<QString, ServerProcedure> &procedures()
{
    static QHash<QString, ServerProcedure> map;
    return map;
}

QString key(const QString &name) { return name.trimmed().toUpper(); }

} // namespace

void addFunction(const QString &qualifiedName, int argCount, ServerFunction function)
{
    functions().insert(key(qualifiedName), {argCount, std::move(function)});
}

void addProcedure(const QString &qualifiedName, ServerProcedure procedure)
{
    procedures().insert(key(qualifiedName), std::move(procedure));
}

bool hasFunction(const QString &qualifiedName) { return functions().contains(key(qualifiedName)); }
bool hasProcedure(const QString &qualifiedName) { return procedures().contains(key(qualifiedName)); }

int functionArgCount(const QString &qualifiedName)
{
    const auto it = functions().constFind(key(qualifiedName));
    // -1 for an unknown name is the same value that means "any number" at registration, so
    // hasFunction() is needed to tell the two apart.
    return it == functions().constEnd() ? -1 : it->argCount;
}

const ServerFunction *function(const QString &qualifiedName)
{
    const auto it = functions().constFind(key(qualifiedName));
    return it == functions().constEnd() ? nullptr : &it->function;
}

const ServerProcedure *procedure(const QString &qualifiedName)
{
    const auto it = procedures().constFind(key(qualifiedName));
    return it == procedures().constEnd() ? nullptr : &*it;
}

QStringList functionNames() { return functions().keys(); }
QStringList procedureNames() { return procedures().keys(); }

QString sqliteName(const QString &qualifiedName)
{
    // For example, " korva.pkg.f " becomes "KORVA__PKG__F".
    return key(qualifiedName).replace(QLatin1Char('.'), QLatin1String("__"));
}

} // namespace oracle::RoutineCatalog
