#pragma once

#include "ModuleSettings.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {
class Database;
class Query;
}

namespace session {

// The database name the module's component carries ("Data_Base", compared
// without regard to case). Code below the screens reaches the component
// through the ModuleContext, never by this name.
inline QString DataBaseName()
{
    return QStringLiteral("Data_Base");
}

// The workstation's own name in upper case: the remote-desktop client's name
// when the module runs in a terminal session, else the computer's name.
QString nomeEstacaoLocal();

// What the module's code shares, built once when the module starts (or by a
// program that drives the engine itself) and passed to what needs it: the
// database component every statement runs on, the session facts (current
// company, workstation, language), the session's server routines, and the
// deployment settings the renderer and the printer ports follow.
//
// Each database routine runs one statement in a query of its own on the
// context's component and frees it on every path.
class ModuleContext
{
public:
    // `database` is not owned and must outlive the context.
    explicit ModuleContext(db::Database &database);
    ModuleContext(const ModuleContext &) = delete;
    ModuleContext &operator=(const ModuleContext &) = delete;

    db::Database &database() const { return m_database; }
    // Makes `query` run on the context's component.
    db::Query &use(db::Query &query) const;

    // Code of the session's current company.
    QVariant EmpresaAtual() const;

    // The workstation's name: the name given to DefinirNomeEstacao, as given,
    // when there is one, else nomeEstacaoLocal().
    QString NomeEstacao() const;
    // A program that works on behalf of another workstation names it; an
    // empty name gives back the workstation's own name.
    void DefinirNomeEstacao(const QString &nome);

    // The language the host asked for (its parameter LANGUAGE): 1 Portuguese,
    // 2 Spanish, 3 English; 1 when missing or not a whole number.
    int idioma() const;

    // The database server's current date and time.
    QDateTime DataHoraServidor() const;

    // Next value of a sequence (schema-qualified name); any failure becomes
    // "Sequence <name> não existe!".
    double ProximoValorSequence(const QString &sequenceName) const;

    // Records the use of a label layout on the server.
    void SetarDataUtilizacao(double idLayoutExp) const;

    // The renderer and the printer ports, as the settings say when asked.
    RenderizacaoEtiqueta renderizacao() const { return ModuleSettings::renderizacao(); }
    RotasPorta rotasPorta() const { return ModuleSettings::rotasPorta(); }

private:
    db::Database &m_database;
    QString m_estacao;
};

} // namespace session
