/*
 * Free-function session routines: each query is pointed at a database by name through prepared,
 * using DataBaseName() or, for SetarDataUtilizacao, the caller's name, and then runs one
 * statement. The workstation-name override lives in a function-local static shared by the whole
 * process, so DefinirNomeEstacao affects every later NomeEstacao call.
 */
#include "Session.h"

#include "failure.h"
#include "query.h"
#include "texthelpers.h"

#include <QSysInfo>

namespace {

// Sets the database name and the statement lines, and returns the same query so that a call can
// chain into open().
db::Query &prepared(db::Query &query, const QString &databaseName, const QStringList &lines)
{
    query.setDatabaseName(databaseName);
    query.setSql(lines);
    return query;
}

QString computerName()
{
    // The system's name buffer holds at most 15 characters and a terminator.
    return UpperAscii(QSysInfo::machineHostName().left(15));
}

QString &nomeEstacaoDefinido()
{
    // A function-local static, created on first use and kept until the process ends.
    static QString nome;
    return nome;
}

} // namespace

QVariant EmpresaAtual()
{
    db::Query query;
    prepared(query, DataBaseName(), {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")}).open();
    return QVariant(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QDateTime DataHoraServidor()
{
    db::Query query;
    prepared(query, DataBaseName(), {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")}).open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

double ProximoValorSequence(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed();
    try {
        db::Query query;
        // The trimmed name is joined into the statement text.
        prepared(query, DataBaseName(),
                 {QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")})
            .open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &) {
        // Any std::exception, whatever its cause, becomes this message.
        throw Failure(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

void DefinirNomeEstacao(const QString &nome)
{
    nomeEstacaoDefinido() = nome;
}

QString NomeEstacao()
{
    // A name that was set and is not empty wins, returned as given, without upper-casing.
    if (!nomeEstacaoDefinido().isEmpty())
        return nomeEstacaoDefinido();
    const QString clientName = qEnvironmentVariable("ClientName");
    const QString trimmed = clientName.trimmed();
    // The same rule as nomeEstacaoLocal: ClientName needs at least four characters once trimmed,
    // must not be "Console" or "MS Sans Serif", and must hold no '?' or U+00FF.
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0xFF));
    return UpperAscii(useComputer ? computerName() : clientName);
}

// Unlike the other routines, this one runs on the database the caller names.
void SetarDataUtilizacao(const QString &databaseName, double idLayoutExp)
{
    db::Query query;
    prepared(query, databaseName,
             {QStringLiteral(" begin "),
              QStringLiteral("   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "),
              QStringLiteral(" end; ")});
    // The layout id is bound as a float, matching its double type.
    query.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(idLayoutExp);
    query.execSql();
}
