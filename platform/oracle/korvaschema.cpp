/*
 * Builds and opens the host application's schema on the SQLite-backed engine. create runs the
 * Oracle DDL, records the owner in the engine table korva_owner, loads the error texts and creates
 * the role. prepareSession makes the per-connection tables, and logOn sets each user's write
 * rights from KORVA.USUARIO. The korva_owner table also marks a database as current: when it is
 * absent, logOn first upgrades a writable file, adding the ACESSO column in one transaction.
 */
#include "korvaschema.h"

#include "bindvalues.h"
#include "oracleerror.h"
#include "roles.h"
#include "session.h"
#include "sqlitestatement.h"

#include <QStringList>

namespace oracle::KorvaSchema {
namespace {

// SQ_LAYOUT_EXP_GRF supplies the new link IDs when KORVA_VEN.PKG_LAYOUT_EXP.COPIAR_LAYOUT copies a
// layout.
const QStringList Tables{
    QStringLiteral("CREATE TABLE KORVA_FIS.EMPRESA ("
                   " CODIGO_EMPRESA NUMBER(4) NOT NULL PRIMARY KEY,"
                   " RAZAO_SOCIAL VARCHAR2(100) NOT NULL,"
                   " LOGOTIPO BLOB)"),
    QStringLiteral("CREATE TABLE KORVA_PCP.IDIOMA ("
                   " ID_IDIOMA NUMBER(4) NOT NULL PRIMARY KEY,"
                   " DESCRICAO VARCHAR2(60) NOT NULL)"),
    QStringLiteral("CREATE TABLE KORVA_PCP.PACOTE_GRF ("
                   " ID_PACOTE_GRF NUMBER(10) NOT NULL PRIMARY KEY,"
                   " DESCRICAO VARCHAR2(100) NOT NULL)"),
    QStringLiteral("CREATE TABLE KORVA_PCP.PARAMETRO_BALANCA ("
                   " CODIGO_EMPRESA NUMBER(4) NOT NULL,"
                   " ESTACAO VARCHAR2(60) NOT NULL,"
                   " RESOLUCAO_IMPRESSORA_ZEBRA VARCHAR2(1),"
                   " PRIMARY KEY (CODIGO_EMPRESA, ESTACAO))"),
    QStringLiteral("CREATE TABLE KORVA_VEN.LAYOUT_EXP ("
                   " ID_LAYOUT_EXP NUMBER(10) NOT NULL PRIMARY KEY,"
                   " CODIGO_EMPRESA NUMBER(4) NOT NULL,"
                   " DESCRICAO VARCHAR2(100),"
                   " ATIVO NUMBER(1) DEFAULT 1,"
                   " ID_IDIOMA NUMBER(4),"
                   " DATA_ULTIMA_IMPRESSAO DATE,"
                   " NOVO_LAYOUT NUMBER(1) DEFAULT 1,"
                   " SQL CLOB,"
                   " LAYOUT_ETIQUETA CLOB,"
                   " LAYOUT_ETIQUETA_300DPI CLOB,"
                   " LAYOUT_ETIQUETA_600DPI CLOB)"),
    // A link belongs to its layout: it goes with it, and it cannot point to a
    // layout or package that does not exist.
    QStringLiteral("CREATE TABLE KORVA_VEN.LAYOUT_EXP_GRF ("
                   " ID_LAYOUT_EXP_GRF NUMBER(10) NOT NULL PRIMARY KEY,"
                   " ID_LAYOUT_EXP NUMBER(10) NOT NULL REFERENCES KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP) ON DELETE CASCADE,"
                   " ID_PACOTE_GRF NUMBER(10) NOT NULL REFERENCES KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF))"),
    QStringLiteral("CREATE TABLE KORVA.LOG_KORVA ("
                   " USUARIO VARCHAR2(30),"
                   " DATA DATE,"
                   " FORM VARCHAR2(100),"
                   " ACTION VARCHAR2(100),"
                   " OBSERVACAO VARCHAR2(4000))"),
    QStringLiteral("CREATE TABLE KORVA.USUARIO ("
                   " USUARIO VARCHAR2(30) NOT NULL PRIMARY KEY,"
                   " NOME VARCHAR2(100),"
                   " NO_INSERT NUMBER(1),"
                   " NO_UPDATE NUMBER(1),"
                   " NO_DELETE NUMBER(1),"
                   " ACESSO VARCHAR2(13) DEFAULT 'ALTERACAO')"),
    QStringLiteral("CREATE TABLE KORVA.USUARIO_EMPRESA ("
                   " USUARIO VARCHAR2(30) NOT NULL,"
                   " CODIGO_EMPRESA NUMBER(4) NOT NULL,"
                   " PRIMARY KEY (USUARIO, CODIGO_EMPRESA))"),
    QStringLiteral("CREATE TABLE KORVA.ERRO_MENSAGEM ("
                   " CODIGO VARCHAR2(9) NOT NULL PRIMARY KEY,"
                   " MENSAGEM VARCHAR2(4000) NOT NULL)"),
    QStringLiteral("CREATE SEQUENCE KORVA_VEN.SQ_LAYOUT_EXP START WITH 1 INCREMENT BY 1"),
    QStringLiteral("CREATE SEQUENCE KORVA_VEN.SQ_LAYOUT_EXP_GRF START WITH 1 INCREMENT BY 1"),
};

// Texts shown to the user for the server's errors (korva.pkg_erro.mensagem_erro).
const QList<QPair<QString, QString>> ErrorTexts{
    {QStringLiteral("ORA-00001"), QStringLiteral("Já existe um registro com este código. Informe outro valor.")},
    {QStringLiteral("ORA-00054"), QStringLiteral("O registro está sendo alterado por outro usuário. Tente novamente em instantes.")},
    {QStringLiteral("ORA-00900"), QStringLiteral("O comando SQL não é válido.")},
    {QStringLiteral("ORA-00904"), QStringLiteral("O comando SQL usa uma coluna ou função que não existe.")},
    {QStringLiteral("ORA-00933"), QStringLiteral("O comando SQL tem um erro de sintaxe.")},
    {QStringLiteral("ORA-00942"), QStringLiteral("A tabela ou visão não existe, ou o usuário não tem acesso a ela.")},
    {QStringLiteral("ORA-01008"), QStringLiteral("Nem todos os parâmetros do comando SQL receberam valor.")},
    {QStringLiteral("ORA-01017"), QStringLiteral("Usuário não cadastrado no banco de dados. Procure o administrador do sistema.")},
    {QStringLiteral("ORA-01031"), QStringLiteral("O usuário não tem permissão para esta operação.")},
    {QStringLiteral("ORA-01400"), QStringLiteral("Um campo obrigatório não foi preenchido.")},
    {QStringLiteral("ORA-01476"), QStringLiteral("Divisão por zero.")},
    {QStringLiteral("ORA-01722"), QStringLiteral("Número inválido.")},
    {QStringLiteral("ORA-01843"), QStringLiteral("Data inválida: mês inexistente.")},
    {QStringLiteral("ORA-01847"), QStringLiteral("Data inválida: dia do mês inexistente.")},
    {QStringLiteral("ORA-01979"), QStringLiteral("Senha de acesso do aplicativo inválida. Procure o administrador do sistema.")},
    {QStringLiteral("ORA-02291"), QStringLiteral("O registro faz referência a um cadastro que não existe.")},
    {QStringLiteral("ORA-02292"), QStringLiteral("O registro não pode ser excluído porque há outros registros ligados a ele.")},
    {QStringLiteral("ORA-03113"), QStringLiteral("A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.")},
    {QStringLiteral("ORA-03114"), QStringLiteral("Não há conexão com o banco de dados. Feche o sistema e entre novamente.")},
};

// Columns of an accounting inconsistency, stored and pending alike.
const QString InconsistencyColumns = QStringLiteral(
    "(CODIGO_EMPRESA NUMBER(4), DATA DATE, CHAVE VARCHAR2(60), ESPECIE VARCHAR2(60),"
    " DOCUMENTO VARCHAR2(60), DESCRICAO_ERRO VARCHAR2(4000))");

// The engine's record of the owner (not a host table: it is not listed).
const QString OwnerTable = QStringLiteral("korva_owner");

// The engine's tables are reached in SQLite's own SQL, as the engine does.
QVariant engineValue(Session &session, const QString &sql, const QString &bound = QString())
{
    // Runs the statement directly on the SQLite handle. Every call binds :V, which is empty when
    // no value is given. The result is the first column of the first row, or a null QVariant when
    // there is no row.
    SqliteStatement statement(session.handle(), sql);
    BindValues values;
    values.set(QStringLiteral("V"), bound);
    statement.bind(values);
    return statement.step() ? statement.value(0) : QVariant();
}

bool hasTable(Session &session, const QString &name)
{
    // Looks in sqlite_master for a table of exactly this name; for OwnerTable that is the
    // lowercase 'korva_owner'.
    return engineValue(session, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = :V"),
                       name)
               .toInt()
           > 0;
}

void recordOwner(Session &session, const QString &owner)
{
    // There is no IF NOT EXISTS, so this is called only where the table is known to be absent: in
    // create and in the upgrade.
    session.executeScript(QStringLiteral("CREATE TABLE %1 (name TEXT NOT NULL)").arg(OwnerTable));
    engineValue(session, QStringLiteral("INSERT INTO %1 (name) VALUES (:V)").arg(OwnerTable), owner);
}

// A database made before users had an access gets it (see logOn()).
void giveUsersAccess(Session &session)
{
    session.beginTransaction();
    try {
        // The check is repeated inside the transaction; if the table is already there nothing
        // changes and the commit only ends the transaction.
        if (!hasTable(session, OwnerTable)) {
            // Databases of this age are taken to be owned by KORVA.
            recordOwner(session, QStringLiteral("KORVA"));
            // Existing rows take the column's default, 'ALTERACAO'.
            session.execute(QStringLiteral("ALTER TABLE KORVA.USUARIO ADD (ACESSO VARCHAR2(13) DEFAULT 'ALTERACAO')"));
            // Only users barred from all three of inserting, updating and deleting become
            // 'CONSULTA'; one or two flags keep 'ALTERACAO'.
            session.execute(QStringLiteral("UPDATE KORVA.USUARIO SET ACESSO = :ACESSO "
                                           "WHERE NO_INSERT = 1 AND NO_UPDATE = 1 AND NO_DELETE = 1"),
                            {{QStringLiteral("ACESSO"), QString::fromLatin1(ReadOnly)}});
        }
        session.commit();
    } catch (...) {
        // Any failure undoes the partial upgrade, so the owner table is not left without the
        // ACESSO column; the error is then rethrown.
        session.rollback();
        throw;
    }
}

} // namespace

void create(Session &session, const QString &rolePassword, const QString &owner)
{
    for (const QString &statement : Tables)
        session.execute(statement);
    recordOwner(session, owner);
    // Each code, such as 'ORA-01017', is 9 characters, the width of CODIGO, and is the key
    // MENSAGEM_ERRO looks up; the rows need the tables made above.
    for (const auto &[code, text] : ErrorTexts) {
        session.execute(QStringLiteral("INSERT INTO KORVA.ERRO_MENSAGEM (CODIGO, MENSAGEM) VALUES (:CODIGO, :MENSAGEM)"),
                        {{QStringLiteral("CODIGO"), code}, {QStringLiteral("MENSAGEM"), text}});
    }
    Roles::create(session, QStringLiteral("KORVA_USER"), rolePassword);
}

// IF NOT EXISTS lets this run on every connection. The double quotes make each dotted name a
// single SQLite identifier. Both inconsistency tables share InconsistencyColumns, so
// GRAVA_INCONSISTENCIA can copy rows between them column for column.
void prepareSession(Session &session)
{
    // Oracle's global temporary tables: SQLite's TEMP tables live and die with
    // the connection and are seen by it alone.
    session.executeScript(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"KORVA.KORVA_SESSION\" ("
                       "NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE NUMBER);"
                       "CREATE TEMP TABLE IF NOT EXISTS \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" %1;"
                       "CREATE TEMP TABLE IF NOT EXISTS \"KORVA_FIS.INCONSISTENCIA_PENDENTE\" %1;")
            .arg(InconsistencyColumns));
}

void logOn(Session &session)
{
    const QString user = session.info().user;
    // A file without the owner table is upgraded only when the session can write, that is when
    // readOnlyReason is empty.
    const bool current = hasTable(session, OwnerTable);
    if (!current && session.readOnlyReason().isEmpty())
        giveUsersAccess(session);
    QString access;
    // True when the file was current or has just been upgraded; a failed upgrade has already
    // thrown.
    if (current || session.readOnlyReason().isEmpty()) {
        // Returning before setWriteRights leaves the owner's session without the restrictions set
        // below.
        if (engineValue(session, QStringLiteral("SELECT name FROM %1").arg(OwnerTable)).toString() == user)
            return; // the owner: unrestricted
        // A NULL ACESSO counts as 'CONSULTA', so that user only reads; no row at all means an
        // unknown user.
        const QVariant row = session.value(QStringLiteral("SELECT NVL(ACESSO, 'CONSULTA') FROM KORVA.USUARIO WHERE USUARIO = :USUARIO"),
                                           {{QStringLiteral("USUARIO"), user}});
        if (row.isNull())
            throw OracleError(1017, QStringLiteral("invalid username/password; logon denied"));
        access = row.toString();
    } else if (user != QLatin1String("KORVA")
               && session.value(QStringLiteral("SELECT COUNT(*) FROM KORVA.USUARIO WHERE USUARIO = :USUARIO"),
                                {{QStringLiteral("USUARIO"), user}})
                          .toInt()
                      == 0) {
        // An older file that cannot be written: only read, by users it knows.
        throw OracleError(1017, QStringLiteral("invalid username/password; logon denied"));
    }
    // In an old read-only file, access stays empty, so KORVA and every known user reach the
    // read-only rights below.
    if (access == QLatin1String(Administrator))
        return;
    WriteRights rights;
    // Only 'ALTERACAO' writes: 'CONSULTA', an empty access or any other text means read-only.
    rights.readOnly = access != QLatin1String(ReadWrite);
    // The owner record's name is uppercased to 'KORVA_OWNER' like the other entries; this set is
    // applied to read-write and read-only users alike.
    rights.guardedTables = {QStringLiteral("KORVA.USUARIO"), QStringLiteral("KORVA.USUARIO_EMPRESA"),
                            OwnerTable.toUpper(), QStringLiteral("KORVA_ROLE")};
    session.setWriteRights(rights);
}

} // namespace oracle::KorvaSchema
