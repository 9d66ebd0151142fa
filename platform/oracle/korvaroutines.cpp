/*
 * Supplies the host application's server routines to the RoutineCatalog as C++ bodies that run SQL
 * on the calling session. registerAll binds each qualified name to its body. Procedures go through
 * addProcedure, which checks the argument count before the body runs; functions pass their count
 * to RoutineCatalog::addFunction. Some bodies depend on each other: COPIAR_LAYOUT checks company
 * access through KORVA.PERMISSAO_EMPRESA, and the inconsistency procedures move rows between two
 * session tables.
 */
#include "korvaroutines.h"

#include "oracleerror.h"
#include "routinecatalog.h"
#include "session.h"

#include <QRegularExpression>

namespace oracle::KorvaRoutines {
namespace {

void requireArguments(const QString &routine, const QVariantList &arguments, int count)
{
    // Only the last dotted part of the name is reported, so
    // 'KORVA_VEN.PKG_LAYOUT_EXP.COPIAR_LAYOUT' appears as 'COPIAR_LAYOUT'.
    if (arguments.size() != count) {
        throw OracleError(6550, QStringLiteral("line 1, column 7:\nPLS-00306: wrong number or types of arguments in "
                                               "call to '%1'")
                                    .arg(routine.section(QLatin1Char('.'), -1)));
    }
}

void addProcedure(const QString &name, int argCount, std::function<void(Session &, const QVariantList &)> body)
{
    // The wrapper captures the name and count by value, so the check runs on every call, before
    // the body.
    RoutineCatalog::addProcedure(name, [name, argCount, body](Session &session, const QVariantList &arguments) {
        requireArguments(name, arguments, argCount);
        body(session, arguments);
    });
}

// The user's restriction flag from KORVA.USUARIO; NULL when the user has no row.
ServerFunction restrictionFlag(const QString &column)
{
    // The column name is spliced into the SQL text; only the fixed names passed in registerAll
    // reach it.
    return [column](Session &session, const QVariantList &) {
        return session.value(QStringLiteral("SELECT %1 FROM KORVA.USUARIO WHERE USUARIO = USER").arg(column));
    };
}

QVariant permissaoEmpresa(Session &session, const QVariantList &arguments)
{
    const QVariant granted = session.value(
        QStringLiteral("SELECT COUNT(*) FROM KORVA.USUARIO_EMPRESA WHERE USUARIO = USER AND CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), arguments.at(0)}});
    // Collapses the count to 1 or 0, so any number of matching rows gives 1.
    return granted.toInt() > 0 ? 1 : 0;
}

// The text for the first Oracle error code in the message, when there is one;
// otherwise the message as it is.
QVariant mensagemErro(Session &session, const QVariantList &arguments)
{
    static const QRegularExpression oracleCode(QStringLiteral("ORA-\\d{5}"));
    const QString message = arguments.at(0).toString();
    // Only the first code is looked up: a message holding 'ORA-02292' and then 'ORA-06512' looks
    // up 'ORA-02292'. A code with no row returns the message unchanged.
    const QRegularExpressionMatch code = oracleCode.match(message);
    if (!code.hasMatch())
        return message;
    const QVariant text = session.value(QStringLiteral("SELECT MENSAGEM FROM KORVA.ERRO_MENSAGEM WHERE CODIGO = :CODIGO"),
                                        {{QStringLiteral("CODIGO"), code.captured()}});
    return text.isNull() ? QVariant(message) : text;
}

// A refusal in the words of the copy dialog, which makes the same checks
// first; the routine makes them itself for any caller.
[[noreturn]] void refuseCopy(const char *message)
{
    throw OracleError(20001, QString::fromUtf8(message));
}

void copiarLayout(Session &session, const QVariantList &arguments)
{
    // Read-only users are refused before any query runs, so nothing is checked or written for
    // them.
    if (session.writeRights().readOnly)
        throw OracleError(1031, QStringLiteral("insufficient privileges"));
    const QVariantMap binds{{QStringLiteral("ORIGEM"), arguments.at(0)},
                            {QStringLiteral("DESTINO"), arguments.at(1)},
                            {QStringLiteral("EMPRESA"), arguments.at(2)}};
    // Every check runs with all three binds; a count above zero means found.
    const auto found = [&](const QString &query) { return session.value(query, binds).toInt() > 0; };
    // The source must exist and be a new-style layout (NOVO_LAYOUT = 1).
    if (!found(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ORIGEM AND NOVO_LAYOUT = 1")))
        refuseCopy("ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique.");
    // The destination company must exist and pass KORVA.PERMISSAO_EMPRESA for the current user,
    // the function registered below.
    if (!found(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA "
                              "AND KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1")))
        refuseCopy("ATENÇÃO! Empresa Destino não localizada. Por favor verifique.");
    if (found(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :DESTINO")))
        refuseCopy("Atenção! O Código Layout de Destino informado já está sendo utilizado. Por favor informorme um novo "
                   "código.");
    // The layout row is copied first because KORVA_VEN.LAYOUT_EXP_GRF rows reference
    // KORVA_VEN.LAYOUT_EXP by ID.
    session.execute(
        QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, "
                       "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                       "SELECT :DESTINO, :EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, "
                       "LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI "
                       "FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ORIGEM"),
        binds);
    // Each package link of the source is read in ID order and copied onto the destination, with
    // its new ID taken from SQ_LAYOUT_EXP_GRF.
    session.execute(QStringLiteral("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
                                   "SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL, :DESTINO, ID_PACOTE_GRF "
                                   "FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = :ORIGEM "
                                   "ORDER BY ID_LAYOUT_EXP_GRF"),
                    binds);
}

void setarDataUtilizacao(Session &session, const QVariantList &arguments)
{
    session.execute(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET DATA_ULTIMA_IMPRESSAO = SYSDATE "
                                   "WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP"),
                    {{QStringLiteral("ID_LAYOUT_EXP"), arguments.at(0)}});
}

void gravaInconsistencia(Session &session, const QVariantList &)
{
    // Pending rows are copied before the pending table is emptied; in the other order they would
    // be lost. Both are per-connection TEMP tables.
    session.execute(QStringLiteral(
        "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
        "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
        "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO FROM KORVA_FIS.INCONSISTENCIA_PENDENTE"));
    session.execute(QStringLiteral("DELETE FROM KORVA_FIS.INCONSISTENCIA_PENDENTE"));
}

void zeraInconsistencia(Session &session, const QVariantList &)
{
    // Discards the pending rows without keeping them.
    session.execute(QStringLiteral("DELETE FROM KORVA_FIS.INCONSISTENCIA_PENDENTE"));
}

} // namespace

void registerAll()
{
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PKG_KORVA.GET_EMPRESA"), 0,
                                [](Session &session, const QVariantList &) { return session.currentCompany(); });
    addProcedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), 1,
                 [](Session &session, const QVariantList &arguments) { session.setCurrentCompany(arguments.at(0)); });
    // The session's language and formats are fixed in the embedded database.
    addProcedure(QStringLiteral("KORVA.SET_NLS_PARAMETERS"), 0, [](Session &, const QVariantList &) {});
    // Each flag function returns the named column of the current user's KORVA.USUARIO row.
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PKG_KORVA.GET_NO_INSERT"), 0, restrictionFlag(QStringLiteral("NO_INSERT")));
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PKG_KORVA.GET_NO_UPDATE"), 0, restrictionFlag(QStringLiteral("NO_UPDATE")));
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PKG_KORVA.GET_NO_DELETE"), 0, restrictionFlag(QStringLiteral("NO_DELETE")));
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PERMISSAO_EMPRESA"), 1, permissaoEmpresa);
    RoutineCatalog::addFunction(QStringLiteral("KORVA.PKG_ERRO.MENSAGEM_ERRO"), 1, mensagemErro);
    addProcedure(QStringLiteral("KORVA_VEN.PKG_LAYOUT_EXP.COPIAR_LAYOUT"), 3, copiarLayout);
    addProcedure(QStringLiteral("KORVA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO"), 1, setarDataUtilizacao);
    addProcedure(QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), 0, gravaInconsistencia);
    addProcedure(QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), 0, zeraInconsistencia);
}

} // namespace oracle::KorvaRoutines
