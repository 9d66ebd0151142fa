/*
 * Implements the module context: each database routine builds a local db::Query, points it at the
 * context's database through use(), runs one statement and reads one named column of the result.
 * The workstation name is an override held in the context, with nomeEstacaoLocal() as the fallback
 * whenever the override is empty. Settings are not held here; they are read when asked for.
 */
#include "ModuleContext.h"

#include "ModuleSettings.h"
#include "database.h"
#include "failure.h"
#include "query.h"
#include "texthelpers.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace session {

namespace {

QString computerName()
{
    // The system's name buffer holds at most 15 characters and a terminator.
    return core::UpperAscii(QSysInfo::machineHostName().left(15));
}

} // namespace

ModuleContext::ModuleContext(db::Database &database) : m_database(database) {}

// Returns the same query so that a call can chain straight into setSql.
db::Query &ModuleContext::use(db::Query &query) const
{
    query.setDatabase(m_database);
    return query;
}

QVariant ModuleContext::EmpresaAtual() const
{
    db::Query query;
    use(query).setSql(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"));
    query.open();
    // The company code is read as an integer and wrapped in a QVariant.
    return QVariant(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QDateTime ModuleContext::DataHoraServidor() const
{
    db::Query query;
    use(query).setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

double ModuleContext::ProximoValorSequence(const QString &sequenceName) const
{
    const QString name = sequenceName.trimmed();
    try {
        db::Query query;
        // The trimmed name is joined into the statement text, and any std::exception from running
        // it, whatever its cause, becomes the Failure below.
        use(query).setSql(QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &) {
        throw core::Failure(QCoreApplication::translate("ModuleContext", "Sequence %1 não existe!").arg(name));
    }
}

void ModuleContext::DefinirNomeEstacao(const QString &nome)
{
    m_estacao = nome;
}

QString ModuleContext::NomeEstacao() const
{
    // An empty stored name, including one set explicitly, falls back to the local name.
    return m_estacao.isEmpty() ? nomeEstacaoLocal() : m_estacao;
}

QString nomeEstacaoLocal()
{
    const QString clientName = qEnvironmentVariable("ClientName");
    const QString trimmed = clientName.trimmed();
    // ClientName is used only if, trimmed, it has at least four characters, is neither "Console"
    // nor "MS Sans Serif", and holds no '?' or U+00FF; otherwise the computer's name is used. For
    // example, "PC1" gives the computer's name. The untrimmed value is what gets upper-cased.
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0xFF));
    return core::UpperAscii(useComputer ? computerName() : clientName);
}

int ModuleContext::idioma() const
{
    bool ok = false;
    // A value that parses is returned as it is, even one outside 1 to 3; only a missing or
    // unparsable value gives 1.
    const int language = m_database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? language : 1;
}

void ModuleContext::SetarDataUtilizacao(double idLayoutExp) const
{
    db::Query query;
    use(query).setSql({QStringLiteral(" begin "),
                       QStringLiteral("   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "),
                       QStringLiteral(" end; ")});
    // The layout id is bound as a float, matching its double type.
    query.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(idLayoutExp);
    query.execSql();
}

} // namespace session
