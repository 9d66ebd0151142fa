#include "korvaschema.h"

#include "roles.h"
#include "session.h"

#include <QStringList>

namespace embeddedoracle::KorvaSchema {
namespace {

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
                   " NO_DELETE NUMBER(1))"),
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

} // namespace

void create(Session &session, const QString &rolePassword)
{
    for (const QString &statement : Tables)
        session.execute(statement);
    for (const auto &[code, text] : ErrorTexts) {
        session.execute(QStringLiteral("INSERT INTO KORVA.ERRO_MENSAGEM (CODIGO, MENSAGEM) VALUES (:CODIGO, :MENSAGEM)"),
                        {{QStringLiteral("CODIGO"), code}, {QStringLiteral("MENSAGEM"), text}});
    }
    Roles::create(session, QStringLiteral("KORVA_USER"), rolePassword);
}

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

} // namespace embeddedoracle::KorvaSchema
