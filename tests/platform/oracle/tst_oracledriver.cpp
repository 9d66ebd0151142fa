// The embedded driver through Qt SQL, as the module and the host use it: the
// module's statements as they stand, binds, types, large values, blocks,
// transactions, roles, sessions, errors in Oracle's form and streaming.
#include "embeddedoracle.h"
#include "failure.h"
#include "oracletestdata.h"
#include "sqlquoting.h"
#include "testdatabase.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {

// Result of run(): whether prepare and exec both succeeded, the error text when they did not, and,
// for a query, the column names of its record and how many rows stepping through it read.
struct Outcome
{
    // False when either prepare or exec failed; error then holds the text of lastError().
    bool ok = false;
    // Empty on success; the tests match it by its ORA- prefix.
    QString error;
    // Filled only for queries, in record order; other statements leave it empty, so tests compare
    // it with an empty list.
    QStringList columns;
    // A query that yields nothing gives 0 and not -1, so 0 and -1 tell an empty result apart from
    // a statement that is not a query.
    int rows = -1;   // rows read by a query; -1 for other statements
};

// Prepares, binds and executes one statement on db, then sums it up as an Outcome. Bind keys come
// without the colon: {{"empresa", 1.0}} binds :empresa. A failed prepare skips binding and exec,
// so ok stays false and the error is the one from prepare.
Outcome run(const QSqlDatabase &db, const QString &statement, const QVariantMap &binds = {})
{
    Outcome outcome;
    QSqlQuery query(db);
    // Forward-only, so counting steps through the rows once and never asks the driver to move
    // back.
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        // Each map key gets a leading ':' here, so callers and data rows name their binds bare.
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            query.bindValue(QLatin1Char(':') + it.key(), it.value());
        outcome.ok = query.exec();
    }
    // A failed prepare and a failed exec both end here, with the error text set, columns empty and
    // rows still -1.
    if (!outcome.ok) {
        outcome.error = query.lastError().text();
        return outcome;
    }
    // isSelect() tells a statement that returns rows apart from DML, DDL and blocks. For those,
    // columns stays empty and rows stays -1.
    if (query.isSelect()) {
        // The record is read before stepping, so the column names are known even when no row
        // follows.
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            outcome.columns << record.fieldName(i);
        // Set to 0 before counting, so an empty result reads 0 rather than -1.
        outcome.rows = 0;
        // A row that fails to fetch ends the count just as the end of the rows does; ok stays as
        // exec left it.
        while (query.next())
            ++outcome.rows;
    }
    return outcome;
}

// Joins the lines with '\n', so a statement spread over several lines reaches the driver laid out
// the way the module writes it. For example {"begin", "end;"} becomes "begin\nend;".
QString lines(const QStringList &statementLines)
{
    return statementLines.join(QLatin1Char('\n'));
}

// The change-log block of the layout editor, with its texts as literals.
QString changeLogBlock(const QString &form, const QString &action, const QString &info)
{
    // A nested block: the inner block inserts into the log and commits, and its WHEN others
    // handler turns any error there into null, so the outer block succeeds. That commit also ends
    // a transaction the client opened; changeLogBlockCommitsThePendingWork and
    // removedFileGivesAClearError rely on this.
    return lines({"begin", " begin", "  insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                  "    values (USER, sysdate, " + core::sqlStringLiteral(form) + ", " + core::sqlStringLiteral(action) + ", " + core::sqlStringLiteral(info) + ");",
                  "  commit;", " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"});
}

// The layout list with two binds, :ativo and :codigo_empresa. The (+) marks an outer join, so a
// layout with no language still appears, with a null DESCRICAO_IDIOMA. The filter rows below reuse
// it as a subquery and must bind the same two values.
const QString LayoutList = lines({"SELECT l.id_layout_exp,", "l.codigo_empresa,", "l.descricao,", "l.ativo,",
                                  "l.id_idioma,", "l.data_ultima_impressao,", "l.novo_layout,",
                                  "i.descricao descricao_idioma", "FROM korva_ven.layout_exp l,", "korva_pcp.idioma i",
                                  "WHERE i.id_idioma(+) = l.id_idioma", "AND l.novo_layout = 1",
                                  "AND l.ativo = :ativo", "AND l.codigo_empresa = :codigo_empresa",
                                  "ORDER BY l.id_layout_exp ASC"});

// The lookup dialog's statement layout around a caller's statement.
QString lookup(const QString &statement, const QString &whereLine = QString(), const QString &orderLine = QString())
{
    // The caller's statement becomes a subquery, so its column aliases, such as "Código", can be
    // used in the outer WHERE and ORDER BY. The two marker comments stay in the text just as the
    // dialog writes them.
    QStringList text{"SELECT * FROM (", statement, ")", "/* Clausula WHERE */"};
    // An empty whereLine or orderLine adds no line. So lookup(s) gives five lines: the opening, s,
    // the closing parenthesis and the two marker comments.
    if (!whereLine.isEmpty())
        text << whereLine;
    text << "/* Clausula ORDER BY */";
    if (!orderLine.isEmpty())
        text << orderLine;
    return lines(text);
}

// Resident memory of this process in KiB, read from /proc/self/status on Linux. It gives 0 when
// the file cannot be opened or has no VmRSS line.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:    123456 kB" loses its six-character prefix, is trimmed, and its
        // first space-separated word gives 123456. A word that is not a number gives 0 through
        // toLongLong.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

// A Qt Test class: each private slot is a test. init() and cleanup() run around every test and
// around every data row, so each case sees a freshly seeded database.
class TestOracleDriver : public QObject
{
    Q_OBJECT

private:
    // The owned fixture, made in init() and destroyed in cleanup(). A test may reset it earlier,
    // as roleStoresNoClearPassword does; the reset in cleanup() then has nothing to destroy.
    std::unique_ptr<TestDatabase> db;

    // The fixture's connection. It assumes db is set, so tests call it only between init() and any
    // early reset of db.
    QSqlDatabase connection() const { return db->connection(); }
    // Reads a single value through the fixture, such as a COUNT(*), for checks made after the
    // statement under test.
    QVariant value(const QString &statement, const QVariantMap &binds = {}) const { return db->value(statement, binds); }

private slots:
    void init()
    {
        // Replaces any earlier fixture with a new database.
        db = std::make_unique<TestDatabase>();
        // Adds the host rows that the expected counts below depend on: three layouts, two
        // companies, two session parameters in this session, and packages 1 to 3.
        seedHostRows(*db);
    }

    // Drops the fixture after each case, so the next init() starts from new data.
    void cleanup() { db.reset(); }

    // Every statement the module sends runs as it stands.
    void moduleStatements_data()
    {
        // statement runs as written, and binds are keyed without the colon. columns is the
        // expected record in order, empty for non-queries. rows is the number of rows read, or -1
        // for non-queries, as run() reports it.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariantMap>("binds");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("rows");

        const QStringList noColumns;
        // Two session parameter rows match in a fresh session. In LIKE the '*' is literal text;
        // only '%' is a wildcard.
        QTest::newRow("session parameters") << "select * from korva.korva_session where name like '*BDE*%' order by n_value"
                                            << QVariantMap() << QStringList{"NAME", "C_VALUE", "N_VALUE"} << 2;
        QTest::newRow("session parameters removed") << "delete korva.korva_session where name like '*BDE*%'"
                                                    << QVariantMap() << noColumns << -1;
        // Package calls inside BEGIN ... END; are blocks, so they give no columns and rows -1.
        QTest::newRow("formats") << "BEGIN KORVA.SET_NLS_PARAMETERS; END;" << QVariantMap() << noColumns << -1;
        // Most numbers here are bound as doubles, and bind names appear both as words and as
        // digits such as :1.
        QTest::newRow("set company") << "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"
                                     << QVariantMap{{"empresa", 1.0}} << noColumns << -1;
        // Get_Empresa is called without parentheses, as SQL allows for a package function that
        // takes no arguments.
        QTest::newRow("current company") << "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual" << QVariantMap()
                                         << QStringList{"EMPRESA"} << 1;
        // The quoted alias keeps its case, so the column is named "Data" and not DATA.
        QTest::newRow("server clock") << "SELECT SYSDATE \"Data\" FROM DUAL" << QVariantMap() << QStringList{"Data"} << 1;
        QTest::newRow("sequence") << "SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL SEQUENCIAL FROM DUAL" << QVariantMap()
                                  << QStringList{"SEQUENCIAL"} << 1;
        // The key is bound as the text "1" and still matches one row.
        QTest::newRow("value by key") << "SELECT DESCRICAO FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = :1"
                                      << QVariantMap{{"1", "1"}} << QStringList{"DESCRICAO"} << 1;
        // This key together with the extra condition gives no row, so only the shape of the record
        // is checked.
        QTest::newRow("value by key, condition") << lines({"SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :1",
                                                           "AND (novo_layout = 1)"})
                                                 << QVariantMap{{"1", "12"}} << QStringList{"DESCRICAO"} << 0;
        // PERMISSAO_EMPRESA is called for each row inside the WHERE. Company 2 gives no row here,
        // while "companies of the user" below finds one.
        QTest::newRow("value by key, permission")
            << lines({"SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1",
                      "AND (KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1)"})
            << QVariantMap{{"1", "2"}} << QStringList{"RAZAO_SOCIAL"} << 0;
        QTest::newRow("layout code exists") << "SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :1"
                                            << QVariantMap{{"1", "11"}} << QStringList{"ID_LAYOUT_EXP"} << 1;
        QTest::newRow("company name") << "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"
                                      << QVariantMap{{"empresa", 1.0}} << QStringList{"NOME"} << 1;
        // In a fresh session Get_Empresa returns null (see companyIsPerSession). A comparison with
        // null matches nothing, so there is no row.
        QTest::newRow("company logo") << lines({"SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA",
                                                " WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"})
                                      << QVariantMap() << QStringList{"LOGOTIPO"} << 0;
        // The block keeps spaces at the start and end of each line, and the driver must accept
        // them.
        QTest::newRow("layout used") << lines({" begin ", "   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); ",
                                               " end; "})
                                     << QVariantMap{{"id_layout_exp", 10.0}} << noColumns << -1;
        // An error text goes in as a bind and comes back through a package function as one row.
        QTest::newRow("error text") << "select korva.pkg_erro.mensagem_erro(:1) mensagem from dual"
                                    << QVariantMap{{"1", "ORA-00942: table or view does not exist"}}
                                    << QStringList{"MENSAGEM"} << 1;
        // Two spaces after BEGIN and none between the final ';' and END, as the module writes the
        // block.
        QTest::newRow("store inconsistencies")
            << "BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;" << QVariantMap() << noColumns << -1;
        // One block holds both a package call and a DML statement, and DELETE without FROM is
        // accepted.
        QTest::newRow("clear inconsistencies")
            << "BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"
            << QVariantMap() << noColumns << -1;
        // i.* expands to the table's six columns in table order, followed by the alias DESCRICAO.
        // The table starts empty.
        QTest::newRow("inconsistency list")
            << lines({"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
                      "from korva_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"})
            << QVariantMap()
            << QStringList{"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO", "DESCRICAO"} << 0;
        // 'where 1 = 0' gives no rows but still a record of five text columns, used as an empty
        // grid.
        QTest::newRow("filter criteria")
            << lines({"select  rpad(' ',2) conector,", "rpad(' ',30) campo,", "rpad(' ',15) operador,",
                      "rpad(' ',40) valor1,", "rpad(' ',40) valor2", "from dual", "where 1 = 0"})
            << QVariantMap() << QStringList{"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"} << 0;
        // NVL turns a null flag into 0. All three calls come back in one row from DUAL.
        QTest::newRow("restriction flags")
            << "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
               "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL"
            << QVariantMap() << QStringList{"NO_INSERT", "NO_UPDATE", "NO_DELETE"} << 1;
        // A comment sits between select and *, to_char with format '09' pads the code, and the
        // derived table has no alias.
        QTest::newRow("companies of the user")
            << lines({"select /*PRG# 4405*/ *", "from(", "select codigo_empresa,",
                      "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,",
                      "razao_social desc_razao_social", "from korva_fis.empresa",
                      "where KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1", ")", "order by razao_social"})
            << QVariantMap() << QStringList{"CODIGO_EMPRESA", "RAZAO_SOCIAL", "DESC_RAZAO_SOCIAL"} << 1;
        // Binds :ativo = 1 and :codigo_empresa = 1; two seeded layouts qualify.
        QTest::newRow("layout list")
            << LayoutList << QVariantMap{{"ativo", 1.0}, {"codigo_empresa", 1.0}}
            << QStringList{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                           "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "DESCRICAO_IDIOMA"}
            << 2;
        // ID_IDIOMA is bound as an invalid QVariant, which inserts NULL.
        QTest::newRow("layout insert")
            << lines({"insert into korva_ven.layout_exp", "(ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT)",
                      "values", "(:ID_LAYOUT_EXP, :CODIGO_EMPRESA, :DESCRICAO, :ATIVO, :ID_IDIOMA, :NOVO_LAYOUT)"})
            << QVariantMap{{"ID_LAYOUT_EXP", 20.0}, {"CODIGO_EMPRESA", 1.0}, {"DESCRICAO", "NOVA"}, {"ATIVO", 1.0},
                           {"ID_IDIOMA", QVariant()}, {"NOVO_LAYOUT", 1.0}}
            << noColumns << -1;
        // Updates the key itself and finds the row by the old key, bound separately as
        // :OLD_ID_LAYOUT_EXP.
        QTest::newRow("layout modify")
            << lines({"update korva_ven.layout_exp", "set", "ID_LAYOUT_EXP = :ID_LAYOUT_EXP,", "CODIGO_EMPRESA = :CODIGO_EMPRESA,",
                      "DESCRICAO = :DESCRICAO,", "ATIVO = :ATIVO,", "ID_IDIOMA = :ID_IDIOMA", "where",
                      "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"})
            << QVariantMap{{"ID_LAYOUT_EXP", 11.0}, {"CODIGO_EMPRESA", 1.0}, {"DESCRICAO", "OUTRA"}, {"ATIVO", 0.0},
                           {"ID_IDIOMA", 1.0}, {"OLD_ID_LAYOUT_EXP", 11.0}}
            << noColumns << -1;
        QTest::newRow("layout delete") << lines({"delete from korva_ven.layout_exp", "where", "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"})
                                       << QVariantMap{{"OLD_ID_LAYOUT_EXP", 11.0}} << noColumns << -1;
        // Layout 10 has two package links in the seed.
        QTest::newRow("package links")
            << lines({"SELECT", "EXG.ID_LAYOUT_EXP_GRF,", "EXG.ID_LAYOUT_EXP,", "EXG.ID_PACOTE_GRF EXG_PACOTE_GRF,",
                      "GRF.ID_PACOTE_GRF,", "GRF.DESCRICAO", "FROM KORVA_VEN.LAYOUT_EXP_GRF EXG,", "KORVA_PCP.PACOTE_GRF GRF",
                      "WHERE EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF", "AND   EXG.ID_LAYOUT_EXP = :LAYOUT_EXP"})
            << QVariantMap{{"LAYOUT_EXP", 10.0}}
            << QStringList{"ID_LAYOUT_EXP_GRF", "ID_LAYOUT_EXP", "EXG_PACOTE_GRF", "ID_PACOTE_GRF", "DESCRICAO"} << 2;
        // Inserts link 200 for layout 10 and package 3. Both parents exist, so there is no
        // parent-key error (compare "parent key" in errorsInOracleForm).
        QTest::newRow("package link insert")
            << lines({"INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF", "(", "ID_LAYOUT_EXP_GRF,", "ID_LAYOUT_EXP,", "ID_PACOTE_GRF", ")",
                      "VALUES", "(", ":ID_LAYOUT_EXP_GRF,", ":ID_LAYOUT_EXP,", ":ID_PACOTE_GRF", ")"})
            << QVariantMap{{"ID_LAYOUT_EXP_GRF", 200.0}, {"ID_LAYOUT_EXP", 10.0}, {"ID_PACOTE_GRF", 3.0}}
            << noColumns << -1;
        // Aliases with accented letters in double quotes. The lookup rows below wrap this
        // statement with lookup() and filter on those aliases.
        const QString packagesNotLinked =
            " SELECT GRF.ID_PACOTE_GRF \"Código\", GRF.DESCRICAO \"Descrição\" FROM KORVA_PCP.PACOTE_GRF GRF  WHERE "
            "NOT EXISTS(SELECT 1 FROM KORVA_VEN.LAYOUT_EXP_GRF G2 WHERE G2.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF  AND "
            "G2.ID_LAYOUT_EXP = 10)";
        QTest::newRow("package lookup") << lookup(packagesNotLinked) << QVariantMap()
                                        << QStringList{"Código", "Descrição"} << 1;
        // The pattern 'SÍM%' must match the Upper() form of an accented description, so
        // upper-casing has to cover accented letters.
        QTest::newRow("package lookup, search")
            << lookup(packagesNotLinked, "WHERE Upper(\"Descrição\") LIKE 'SÍM%' ") << QVariantMap()
            << QStringList{"Código", "Descrição"} << 1;
        // "Código" is compared with the text '3', so one side must convert for the single row to
        // match. The rows are ordered by an alias of the subquery.
        QTest::newRow("package lookup, search on a number")
            << lookup(packagesNotLinked, "WHERE \"Código\" = '3' ", "ORDER BY \"Descrição\"") << QVariantMap()
            << QStringList{"Código", "Descrição"} << 1;
        // The report dialog's form: the subquery gets alias T, T.* is selected, and nothing
        // follows the ORDER BY marker.
        QTest::newRow("report lookup")
            << lines({"SELECT T.*  FROM (", "select id_idioma \"Código\", descricao \"Descrição\" from korva_pcp.idioma",
                      ") T ", "/* Clausula WHERE */", "WHERE Upper(\"Descrição\") LIKE '%PORT%' ", "/* Clausula ORDER BY */"})
            << QVariantMap() << QStringList{"Código", "Descrição"} << 1;
        // The LIKE pattern comes in as a bind, with its '%' signs inside the value.
        QTest::newRow("parameter lookup") << "select descricao from korva_pcp.idioma where upper(descricao) like :WordSearch"
                                          << QVariantMap{{"WordSearch", "%PORT%"}} << QStringList{"DESCRICAO"} << 1;
        QTest::newRow("package link delete") << "DELETE FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP_GRF = :ID"
                                             << QVariantMap{{"ID", 100.0}} << noColumns << -1;
        // This subquery has its own ORDER BY, and the outer filter uses Lower().
        QTest::newRow("copy source lookup")
            << lookup("select l.id_layout_exp \"Código\", l.descricao \"Descrição\", e.codigo_empresa \"Empresa\", "
                      "e.razao_social \"Razão Social\" from korva_ven.layout_exp l, korva_fis.empresa e "
                      "where e.codigo_empresa = l.codigo_empresa AND l.novo_layout = 1 ORDER BY l.id_layout_exp ASC",
                      "WHERE Lower(\"Descrição\") LIKE '%caixa%' ")
            << QVariantMap() << QStringList{"Código", "Descrição", "Empresa", "Razão Social"} << 1;
        QTest::newRow("copy destination lookup")
            << lookup("SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM KORVA_FIS.EMPRESA E "
                      "WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY E.RAZAO_SOCIAL")
            << QVariantMap() << QStringList{"Código", "Razão Social"} << 1;
        // Copies layout 10 to a new id 30 for company 1. Copying a missing source raises ORA-20001
        // instead (see errorsInOracleForm).
        QTest::newRow("copy") << lines({"begin",
                                        "korva_ven.pkg_layout_exp.copiar_layout(:p_id_layout_exp_origem, "
                                        ":p_id_layout_exp_destino, :p_codigo_empresa_destino);",
                                        "end;"})
                              << QVariantMap{{"p_id_layout_exp_origem", 10.0}, {"p_id_layout_exp_destino", 30.0},
                                             {"p_codigo_empresa_destino", 1.0}}
                              << noColumns << -1;
        // The info text holds a single quote, so this row runs only if sqlStringLiteral makes it a
        // valid literal.
        QTest::newRow("change log") << changeLogBlock("F_LayoutEtiquetaDetalhe", "insert", "1 - Redesenhar d'Etiqueta")
                                    << QVariantMap() << noColumns << -1;
        QTest::newRow("last print")
            << "SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"
            << QVariantMap{{"ID_LAYOUT_EXP", 10.0}} << QStringList{"DATA_ULTIMA_IMPRESSAO"} << 1;
        QTest::newRow("data query") << "SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"
                                    << QVariantMap{{"ID_LAYOUT_EXP", 10.0}} << QStringList{"SQL"} << 1;
        // Three large text columns are read in one row.
        QTest::newRow("templates")
            << "SELECT LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI FROM KORVA_VEN.LAYOUT_EXP "
               "WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"
            << QVariantMap{{"ID_LAYOUT_EXP", 10.0}}
            << QStringList{"LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"} << 1;
        // Adds one row for each large column, named "write SQL", "write LAYOUT_ETIQUETA" and so
        // on. Each binds the value under the column's own name.
        for (const QString &column : {"SQL", "LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"}) {
            QTest::addRow("write %s", qPrintable(column))
                << lines({"UPDATE KORVA_VEN.LAYOUT_EXP SET " + column + " = :" + column, "WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"})
                << QVariantMap{{column, "^XA^XZ"}, {"ID_LAYOUT_EXP", 10.0}} << noColumns << -1;
        }
        QTest::newRow("printer resolution")
            << lines({"select B.RESOLUCAO_IMPRESSORA_ZEBRA", "from korva_pcp.parametro_balanca b",
                      "where b.codigo_empresa = :codigo_empresa", "and b.estacao = :estacao"})
            << QVariantMap{{"codigo_empresa", 1}, {"estacao", "ESTACAO01"}} << QStringList{"RESOLUCAO_IMPRESSORA_ZEBRA"} << 1;
        // Column names written in mixed case come back in upper case, because unquoted names are
        // folded.
        QTest::newRow("stored layout")
            << lines({"SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi",
                      "FROM KORVA_VEN.LAYOUT_EXP L", "WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP", "AND L.NOVO_LAYOUT = 1"})
            << QVariantMap{{"ID_LAYOUT_EXP", 10.0}}
            << QStringList{"SQL", "LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"} << 1;
        // The filter dialog's output around the layout list: four conditions on the inner query's
        // aliases, joined by AND. The inner statement still needs :ativo and :codigo_empresa.
        const QString filtered = lines({"SELECT * FROM (", LayoutList, ")", "/* Clausula WHERE */", "WHERE ",
                                        "  \"DESCRICAO\" LIKE '%ETIQUETA%'",
                                        "AND  \"DATA_ULTIMA_IMPRESSAO\" IS NULL ",
                                        "AND  \"ID_LAYOUT_EXP\" BETWEEN 10 AND 11",
                                        "AND  \"ID_IDIOMA\" IN (1,2)"});
        // Appending 'AND 1 = 0' checks that the filter compiles and gives the columns, without
        // reading any rows.
        QTest::newRow("filter trial") << filtered + "\nAND 1 = 0" << QVariantMap{{"ativo", 1.0}, {"codigo_empresa", 1.0}}
                                      << QStringList{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                                                     "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "DESCRICAO_IDIOMA"}
                                      << 0;
        // With the ordering added, exactly one seeded layout passes all four conditions.
        QTest::newRow("filter") << filtered + "\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\""
                                << QVariantMap{{"ativo", 1.0}, {"codigo_empresa", 1.0}}
                                << QStringList{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                                               "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "DESCRICAO_IDIOMA"}
                                << 1;
        // TO_DATE reads '01/01/2020' against the format 'DD-MM-YYYY', so the separators in the
        // text need not match those in the format.
        QTest::newRow("filter on a date")
            << lines({"SELECT * FROM (", LayoutList, ")", "/* Clausula WHERE */", "WHERE ",
                      "  \"DATA_ULTIMA_IMPRESSAO\" >= TO_DATE('01/01/2020', 'DD-MM-YYYY')", "AND 1 = 0"})
            << QVariantMap{{"ativo", 1.0}, {"codigo_empresa", 1.0}}
            << QStringList{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                           "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "DESCRICAO_IDIOMA"}
            << 0;
        // SET ROLE with the fixture's role password runs like any other statement and gives no
        // columns.
        QTest::newRow("role") << QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + TestDatabase::RolePassword
                              << QVariantMap() << noColumns << -1;
    }

    void moduleStatements()
    {
        QFETCH(QString, statement);
        QFETCH(QVariantMap, binds);
        QFETCH(QStringList, columns);
        QFETCH(int, rows);
        // Each row goes through run(). The checks that follow fail the row on any error, on a
        // wrong column name or order, or on a wrong row count.
        const Outcome outcome = run(connection(), statement, binds);
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        QCOMPARE(outcome.columns, columns);
        QCOMPARE(outcome.rows, rows);
    }

    void statementsWithoutEffectRun_data()
    {
        QTest::addColumn<QString>("statement");
        // Each statement must run and leave the seeded data as it was.
        QTest::newRow("transaction mode") << "SET TRANSACTION READ WRITE";
        QTest::newRow("session setting") << "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'";
        QTest::newRow("commit outside a transaction") << "COMMIT";
        QTest::newRow("rollback outside a transaction") << "ROLLBACK";
    }

    void statementsWithoutEffectRun()
    {
        QFETCH(QString, statement);
        const Outcome outcome = run(connection(), statement);
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        // 3 is the seeded layout count; a ROLLBACK or COMMIT that touched the seeded rows would
        // change it.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt(), 3);
    }

    void bindsByNameWithoutRegardToCase()
    {
        QSqlQuery query(connection());
        // Each name appears in two cases (:A and :a, :b and :B) and must bind as one variable.
        QVERIFY(query.prepare("SELECT :A + :a TWICE, :b || '-' || :B TEXT, :Ok OK FROM DUAL"));
        // Only three values are bound. :a covers :A and :a, :B covers :b and :B, and :OK covers
        // :Ok. So TWICE = 21 + 21 = 42 and TEXT = x-x.
        query.bindValue(":a", 21);
        query.bindValue(":B", "x");
        query.bindValue(":OK", 1.5);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value("TWICE").toDouble(), 42.0);
        QCOMPARE(query.value("TEXT").toString(), QStringLiteral("x-x"));
        QCOMPARE(query.value("OK").toDouble(), 1.5);

        // The same prepared statement runs again with new values.
        query.bindValue(":A", 1);
        // Rebinding under :A replaces 21 in both places, giving 1 + 1 = 2. :B and :OK keep their
        // values.
        QVERIFY(query.exec());
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 2.0);
    }

    void bindsByPosition()
    {
        QSqlQuery query(connection());
        // Positional values go to distinct names in the order they first appear: :first gets "a"
        // and :second gets "b". The second place of :first reuses "a", so the result is "aba".
        QVERIFY(query.prepare("SELECT :first || :second || :first JOINED FROM DUAL"));
        query.addBindValue("a");
        query.addBindValue("b");
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("aba"));
    }

    // A bind is found however the caller spells its name, and a new value
    // bound under another spelling replaces the last one on the next run.
    void bindNamesMatchInAnySpelling_data()
    {
        // placeholder is the spelling used to bind :Valor. The last row checks that a bare name
        // without the colon works too.
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("as written") << QStringLiteral(":Valor");
        QTest::newRow("upper case") << QStringLiteral(":VALOR");
        QTest::newRow("lower case") << QStringLiteral(":valor");
        QTest::newRow("without colon") << QStringLiteral("valor");
    }

    void bindNamesMatchInAnySpelling()
    {
        QFETCH(QString, placeholder);
        QSqlQuery query(connection());
        QVERIFY(query.prepare("SELECT :Valor * 2 TWICE, :Outro OTHER FROM DUAL"));
        // :Outro is bound first, so the later bind of :Valor must leave it alone.
        query.bindValue(":Outro", "x");
        query.bindValue(placeholder, 21);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 42.0);
        QCOMPARE(query.value(1).toString(), QStringLiteral("x"));
        // boundValue() under the spelling as written returns the value that Qt kept.
        QCOMPARE(query.boundValue(":Outro").toString(), QStringLiteral("x"));

        // A new value under another spelling replaces the old one: 5 * 2 = 10. :Outro keeps "x".
        query.bindValue(":VALOR", 5);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 10.0);
        QCOMPARE(query.value(1).toString(), QStringLiteral("x"));
    }

    // boundValue() and boundValues() read QSqlResult's own copy of the values,
    // one per place of a name as written, which the driver writes itself.
    void boundValuesReadBack()
    {
        QSqlQuery query(connection());
        // Qt keeps one slot per place of a name as written: Valor, Valor, Outro.
        QVERIFY(query.prepare("SELECT :Valor + :Valor TWICE, :Outro OTHER FROM DUAL"));
        query.bindValue(":Valor", 1);
        query.bindValue(":Outro", "x");
        // Binding :Valor again overwrites both of its slots with 21.
        query.bindValue(":Valor", 21);
        query.bindValue(":VALOR", 4);   // another spelling: Qt keeps no copy
        QCOMPARE(query.boundValue(":Valor"), QVariant(21));
        QCOMPARE(query.boundValues(), QVariantList({21, 21, "x"}));
        // The driver uses the last value under any spelling, 4, so TWICE = 4 + 4 = 8 even though
        // Qt's copy still reads 21.
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 8.0);

        // A value bound by position (the first distinct name) goes first.
        query.bindValue(0, 5);
        query.bindValue(":Outro", "z");
        // Position 0 replaces only the first slot in Qt's copy, which becomes {5, 21, "z"}.
        QCOMPARE(query.boundValues(), QVariantList({5, 21, "z"}));
        QCOMPARE(query.boundValue(":Outro"), QVariant("z"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        // The driver applies 5 to both places of :Valor: 5 + 5 = 10.
        QCOMPARE(query.value(0).toDouble(), 10.0);
        QCOMPARE(query.value(1).toString(), QStringLiteral("z"));

        // Prepared again, the copy starts over.
        QVERIFY(query.prepare("SELECT :Outro OTHER FROM DUAL"));
        query.bindValue(":Outro", "w");
        // The statement now has one placeholder, so there is one slot; values bound before this
        // prepare are gone.
        QCOMPARE(query.boundValues(), QVariantList({"w"}));
    }

    // Statements are kept compiled between uses: a reused one must start clean,
    // never share rows or values with a live one, and follow schema changes.
    void reusedStatementsStartClean()
    {
        // This local handle shares the member function's name and hides connection() inside this
        // test.
        QSqlDatabase connection = db->connection();
        // Rows 51 to 59 in key order. The inserts below add 51 and 52, so the rows read are known.
        const QString text = QStringLiteral("SELECT ID_IDIOMA, DESCRICAO FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA >= :ID "
                                            "AND ID_IDIOMA < 60 ORDER BY ID_IDIOMA");
        QVERIFY(run(connection, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (51, 'PT')").ok);
        QVERIFY(run(connection, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (52, 'ES')").ok);

        QSqlQuery first(connection);
        QVERIFY(first.prepare(text));
        first.bindValue(":ID", 51);
        // first stays on row 51, with 52 still to read, when second starts.
        QVERIFY(first.exec() && first.next());
        {
            QSqlQuery second(connection);   // same text while the first is mid-way
            QVERIFY(second.prepare(text));
            second.bindValue(":ID", 52);
            // second must see only row 52; sharing a cursor with first would hand it first's next
            // row.
            QVERIFY(second.exec() && second.next());
            QCOMPARE(second.value(0).toInt(), 52);
            QVERIFY(!second.next());
        }
        // first resumes where it stopped: its current row is still 51, and 52 comes next.
        QCOMPARE(first.value(0).toInt(), 51);
        QVERIFY(first.next());
        QCOMPARE(first.value(0).toInt(), 52);
        // finish() ends first's result before the same text is prepared again.
        first.finish();

        // A statement taken up again has no value left from its last use.
        QSqlQuery unbound(connection);
        QVERIFY(unbound.prepare(text));
        // Nothing is bound, so exec must fail with ORA-01008 rather than reuse 51 or 52 from the
        // runs above.
        QVERIFY(!unbound.exec());
        QVERIFY2(unbound.lastError().text().startsWith("ORA-01008"), qPrintable(unbound.lastError().text()));

        // The table changes shape: the kept statement follows it.
        QVERIFY(run(connection, "CREATE TABLE KORVA_PCP.ETIQUETA_TESTE (ID NUMBER, NOME VARCHAR2(10))").ok);
        QVERIFY(run(connection, "INSERT INTO KORVA_PCP.ETIQUETA_TESTE (ID, NOME) VALUES (1, 'A')").ok);
        QCOMPARE(run(connection, "SELECT * FROM KORVA_PCP.ETIQUETA_TESTE").columns, QStringList({"ID", "NOME"}));
        QVERIFY(run(connection, "DROP TABLE KORVA_PCP.ETIQUETA_TESTE").ok);
        QVERIFY(run(connection, "CREATE TABLE KORVA_PCP.ETIQUETA_TESTE (CODIGO NUMBER)").ok);
        // After the table is dropped and created with another column, the same SELECT * text gives
        // only CODIGO, not the two columns from before.
        QCOMPARE(run(connection, "SELECT * FROM KORVA_PCP.ETIQUETA_TESTE").columns, QStringList({"CODIGO"}));
    }

    void unboundVariableIsAnError()
    {
        // Only A is bound; the missing B makes exec fail with ORA-01008.
        const Outcome outcome = run(connection(), "SELECT :A, :B FROM DUAL", {{"A", 1}});
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.startsWith("ORA-01008"), qPrintable(outcome.error));
    }

    void valuesBindAsOracleStoresThem_data()
    {
        // bound is the value sent and read is what SELECT :V gives back. Numbers come back as
        // doubles, true as 1.0, a QChar as one-character text, and a QDate as a QDateTime at
        // midnight.
        QTest::addColumn<QVariant>("bound");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("whole double") << QVariant(5.0) << QVariant(5.0);
        QTest::newRow("fraction") << QVariant(2.25) << QVariant(2.25);
        QTest::newRow("int") << QVariant(7) << QVariant(7.0);
        // 1 << 40 = 1,099,511,627,776, which a double holds exactly.
        QTest::newRow("long long") << QVariant(qlonglong(1) << 40) << QVariant(double(qlonglong(1) << 40));
        QTest::newRow("bool") << QVariant(true) << QVariant(1.0);
        QTest::newRow("negative int") << QVariant(-12) << QVariant(-12.0);
        QTest::newRow("unsigned") << QVariant(9u) << QVariant(9.0);
        QTest::newRow("float") << QVariant(1.5f) << QVariant(1.5);
        // 1.5e16 is above 2^53 (about 9.007e15) and still comes back as the same double.
        QTest::newRow("double beyond integers") << QVariant(1.5e16) << QVariant(1.5e16);
        // Accents and a single quote pass through a bind without any quoting.
        QTest::newRow("text") << QVariant("Ação 'x'") << QVariant("Ação 'x'");
        QTest::newRow("character") << QVariant(QChar(u'Ç')) << QVariant("Ç");
        QTest::newRow("date") << QVariant(QDate(2026, 3, 4)) << QVariant(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)))
                                       << QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    }

    void valuesBindAsOracleStoresThem()
    {
        QFETCH(QVariant, bound);
        QFETCH(QVariant, read);
        // value() binds :V and reads the first column of the first row, which is compared with the
        // expected value.
        QCOMPARE(value("SELECT :V FROM DUAL", {{"V", bound}}), read);
    }

    void emptyTextAndNullAreNull_data()
    {
        QTest::addColumn<QVariant>("bound");
        // Each of these must count as NULL in SQL: the empty string, a null QString, an invalid
        // QVariant, a null QByteArray and an invalid QDateTime.
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("empty bytes") << QVariant(QByteArray());
        QTest::newRow("invalid date") << QVariant(QDateTime());
    }

    void emptyTextAndNullAreNull()
    {
        QFETCH(QVariant, bound);
        // DUAL has one row, so the count is 1 exactly when :V IS NULL holds.
        QCOMPARE(value("SELECT COUNT(*) FROM DUAL WHERE :V IS NULL", {{"V", bound}}).toInt(), 1);
        // The same value inserted into FORM must be stored as NULL. The log table has no other row
        // in a fresh case, so the first row read below is this one.
        db->exec("INSERT INTO KORVA.LOG_KORVA (USUARIO, FORM) VALUES (USER, :V)", {{"V", bound}});
        QSqlQuery query(connection());
        QVERIFY(query.exec("SELECT FORM FROM KORVA.LOG_KORVA"));
        QVERIFY(query.next());
        // Both the query's null flag and the value it reads must say null.
        QVERIFY(query.isNull(0));
        QVERIFY(query.value(0).isNull());
    }

    void columnTypes_data()
    {
        // expression is selected from layout 10. metaType and typeId are the field's reported
        // types, valueType is the type of the value read, and valueText is checked only when it is
        // not empty.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("metaType");
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QString>("valueText");
        // A number comes as a qlonglong when whole, a double when that holds
        // it exactly, and its exact text otherwise: every digit can be printed.
        QTest::newRow("number column") << "ID_LAYOUT_EXP" << int(QMetaType::Double) << 2 << int(QMetaType::LongLong) << "10";
        QTest::newRow("text column") << "DESCRICAO" << int(QMetaType::QString) << 1 << int(QMetaType::QString)
                                     << QString();
        QTest::newRow("date column") << "DATA_ULTIMA_IMPRESSAO" << int(QMetaType::QDateTime) << 12
                                     << int(QMetaType::QDateTime) << QString();
        QTest::newRow("large text column") << "SQL" << int(QMetaType::QString) << 112 << int(QMetaType::QString) << QString();
        QTest::newRow("number expression") << "ID_LAYOUT_EXP + 1" << int(QMetaType::Double) << 2
                                           << int(QMetaType::LongLong) << "11";
        // 10 / 4 = 2.5, which a double holds exactly, so the value is a double.
        QTest::newRow("fraction") << "ID_LAYOUT_EXP / 4" << int(QMetaType::Double) << 2 << int(QMetaType::Double) << "2.5";
        // 10 / 3 has more digits than a double holds, so the value is the exact text the database
        // computed.
        QTest::newRow("digits beyond a double") << "ID_LAYOUT_EXP / 3" << int(QMetaType::Double) << 2
                                                << int(QMetaType::QString) << "3.33333333333333333333333333333333333333";
        // 123456789012345678 + 10 = 123456789012345688 is whole but above 2^53, so only a
        // qlonglong keeps every digit.
        QTest::newRow("integer beyond a double") << "123456789012345678 + ID_LAYOUT_EXP" << int(QMetaType::Double) << 2
                                                 << int(QMetaType::LongLong) << "123456789012345688";
        QTest::newRow("text expression") << "DESCRICAO || '!'" << int(QMetaType::QString) << 1
                                         << int(QMetaType::QString) << QString();
        // SYSDATE as an expression reports the same types as a DATE column.
        QTest::newRow("date expression") << "SYSDATE" << int(QMetaType::QDateTime) << 12 << int(QMetaType::QDateTime)
                                         << QString();
    }

    void columnTypes()
    {
        QFETCH(QString, expression);
        QFETCH(int, metaType);
        QFETCH(int, typeId);
        QFETCH(int, valueType);
        QFETCH(QString, valueText);
        // Runs the same call as the "layout used" row on layout 10 before the select.
        db->exec("BEGIN korva_ven.pkg_layout_exp.setar_data_utilizacao(10); END;");
        QSqlQuery query(connection());
        QVERIFY2(query.exec("SELECT " + expression + " FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10"),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        const QSqlField field = query.record().field(0);
        // For numbers the field's declared type and the value's type differ: the field reports
        // Double, and values a double cannot hold exactly come as LongLong or QString.
        QCOMPARE(field.metaType().id(), metaType);
        QCOMPARE(field.typeID(), typeId);
        QCOMPARE(query.value(0).metaType().id(), valueType);
        // An empty valueText skips the text check, for rows whose value is not fixed, such as
        // SYSDATE.
        if (!valueText.isEmpty())
            QCOMPARE(query.value(0).toString(), valueText);
    }

    void logoIsBinary()
    {
        // Eleven bytes, among them a zero byte and line-ending bytes. The explicit length keeps
        // the bytes after the zero, which a plain C string would cut off.
        const QByteArray logo("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
        db->exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1", {{"LOGO", logo}});
        QSqlQuery query(connection());
        QVERIFY(query.exec("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
        QVERIFY(query.next());
        // The field's type id must differ from that of a text column: 113 here against 112 for
        // large text.
        QCOMPARE(query.record().field(0).typeID(), 113);
        // The bytes come back unchanged, zero byte included.
        QCOMPARE(query.value(0).toByteArray(), logo);
    }

    void datesInAndOut()
    {
        // The moment has seconds, so a round trip that dropped them would fail the first compare.
        const QDateTime moment(QDate(2026, 7, 14), QTime(8, 30, 15));
        db->exec("INSERT INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM) VALUES (USER, :DATA, 'x')", {{"DATA", moment}});
        QCOMPARE(value("SELECT DATA FROM KORVA.LOG_KORVA"), QVariant(moment));
        // Compared with a bound moment one second earlier, 08:30:14 < 08:30:15, so one row
        // matches.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA.LOG_KORVA WHERE DATA > :ANTES", {{"ANTES", moment.addSecs(-1)}}).toInt(), 1);
        // TO_CHAR formats the stored value inside the database with a 24-hour clock, so 8:30 reads
        // 08:30.
        QCOMPARE(value("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM KORVA.LOG_KORVA"),
                 QVariant(QStringLiteral("14/07/2026 08:30")));
    }

    // A bound value, inserted or set, becomes what its column stores, or is
    // refused with Oracle's error.
    void boundValuesTakeTheirColumnsType_data()
    {
        // column is one of the columns of the table the test creates: TXT VARCHAR2(20), QT
        // NUMBER(5,2) or DIA DATE.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("bound");
        QTest::addColumn<QVariant>("read");   // what the column gives back
        QTest::addColumn<QString>("error");   // or the error, when not empty
        const QDateTime moment(QDate(2026, 7, 14), QTime(8, 30, 15));
        // One character outside the Basic Multilingual Plane: two UTF-16 units and four UTF-8
        // bytes.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Adds one row. error defaults to empty, which means the bind must succeed.
        const auto row = [](const char *name, const QString &column, const QVariant &bound, const QVariant &read,
                            const QString &error = QString()) {
            QTest::newRow(name) << column << bound << read << error;
        };
        row("date and time into a date", "DIA", moment, moment);
        row("day into a date", "DIA", QDate(2026, 3, 4), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        // This text converts to the same moment as the QDateTime above; the text in the next row
        // fails with ORA-01858.
        row("date text into a date", "DIA", "14/07/2026 08:30:15", moment);
        row("other text into a date", "DIA", "amanhã", {}, "ORA-01858");
        row("number into a date", "DIA", 5.0, {}, "ORA-00932");
        row("text", "TXT", "Ação 'x'", "Ação 'x'");
        row("text like a date stays text", "TXT", "2026-07-14 08:30:15", "2026-07-14 08:30:15");
        // 21 characters do not fit in VARCHAR2(20) and are refused.
        row("text beyond the length", "TXT", QString(21, 'x'), {}, "ORA-12899");
        // 20 of these are 40 UTF-16 units and 80 UTF-8 bytes but only 20 characters, so they fit
        // VARCHAR2(20).
        row("characters counted, not UTF-16 units", "TXT", emoji.repeated(20), emoji.repeated(20));
        // A number stored as text is formatted the way the database does it: 0.5 becomes ".5",
        // with no leading zero.
        row("number into a text", "TXT", 0.5, ".5");
        row("number", "QT", 2.25, 2.25);
        // NUMBER(5,2) keeps two decimals, so 2.255 is stored as 2.26.
        row("number rounded to the scale", "QT", 2.255, 2.26);
        // Spaces around the digits are allowed when text converts to a number.
        row("number text", "QT", " 42 ", 42.0);
        row("other text into a number", "QT", "abc", {}, "ORA-01722");
        // NUMBER(5,2) holds at most 999.99, three digits before the point, so 1000 is refused.
        row("number beyond the precision", "QT", 1000, {}, "ORA-01438");
        row("date into a number", "QT", moment, {}, "ORA-00932");
    }

    void boundValuesTakeTheirColumnsType()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, bound);
        QFETCH(QVariant, read);
        QFETCH(QString, error);
        // The table exists only for this case. Each data row gets a new database from init(), so
        // the CREATE never clashes.
        db->exec("CREATE TABLE KORVA.VALORES (ID NUMBER, TXT VARCHAR2(20), QT NUMBER(5,2), DIA DATE)");
        // Row 1 is there for the UPDATE, and the INSERT adds row 2, so both ways of storing the
        // value are checked.
        db->exec("INSERT INTO KORVA.VALORES (ID) VALUES (1)");
        const QStringList statements{"INSERT INTO KORVA.VALORES (ID, %1) VALUES (2, :V)",
                                     "UPDATE KORVA.VALORES SET %1 = :V WHERE ID = 1"};
        for (const QString &statement : statements) {
            const Outcome outcome = run(connection(), statement.arg(column), {{"V", bound}});
            // In an error row both the INSERT and the UPDATE must fail with that ORA code, and the
            // success check is skipped.
            if (!error.isEmpty()) {
                QVERIFY2(outcome.error.startsWith(error), qPrintable(statement + ": " + outcome.error));
                continue;
            }
            QVERIFY2(outcome.ok, qPrintable(statement + ": " + outcome.error));
        }
        if (error.isEmpty()) {
            // Both rows must read back the same stored value.
            QCOMPARE(value("SELECT " + column + " FROM KORVA.VALORES WHERE ID = 1"), read);
            QCOMPARE(value("SELECT " + column + " FROM KORVA.VALORES WHERE ID = 2"), read);
        }
    }

    void largeTextsInAndOut()
    {
        QString text;
        // Appends the same template line until the text reaches 1 << 20 = 1,048,576 characters.
        // The reserve avoids growing the string over and over.
        text.reserve(1 << 20);
        while (text.size() < (1 << 20))
            text += QStringLiteral("^FO20,20^A0N,28,28^FDÇãõ 'x' <<DESCRICAO>>^FS\n");
        QSqlQuery update(connection());
        QVERIFY(update.prepare("UPDATE KORVA_VEN.LAYOUT_EXP SET LAYOUT_ETIQUETA = :LAYOUT_ETIQUETA\n"
                               "WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
        update.bindValue(":LAYOUT_ETIQUETA", text);
        update.bindValue(":ID_LAYOUT_EXP", 10.0);
        QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
        // Exactly one row, layout 10, is updated.
        QCOMPARE(update.numRowsAffected(), 1);
        // The whole text, accents and quotes included, must come back unchanged.
        QCOMPARE(value("SELECT LAYOUT_ETIQUETA FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").toString(), text);
    }

    void changeLogBlockCommitsThePendingWork()
    {
        QSqlDatabase session = connection();
        QVERIFY(session.transaction());
        // The driver exposes an inTransaction property, which is true once transaction() succeeds.
        QVERIFY(session.driver()->property("inTransaction").toBool());
        db->exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'ALTERADA' WHERE ID_LAYOUT_EXP = 10");
        // The block's inner commit commits the pending UPDATE too, so the client's transaction is
        // over.
        db->exec(changeLogBlock("F_LayoutEtiquetaDetalhe", "insert", "1 - Redesenhar"));
        QVERIFY(!session.driver()->property("inTransaction").toBool());
        // Ending the transaction that the block already committed is harmless.
        QVERIFY2(session.rollback(), qPrintable(session.lastError().text()));

        // A second session sees the update, so it was committed and not just visible inside its
        // own session.
        QSqlDatabase other = db->openSession("OUTRO");
        QSqlQuery query(other);
        QVERIFY(query.exec("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ALTERADA"));
        QVERIFY(query.exec("SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM KORVA.LOG_KORVA"));
        QVERIFY(query.next());
        // USER inside the block names the fixture's session user, DEMO.
        QCOMPARE(query.value(0).toString(), QStringLiteral("DEMO"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("F_LayoutEtiquetaDetalhe"));
        // Column 2, ACTION, is read but not checked.
        QCOMPARE(query.value(3).toString(), QStringLiteral("1 - Redesenhar"));
    }

    void blockSwallowsTheErrorsOfItsHandledPart_data()
    {
        // failingStatement fails inside an inner block that is followed by commit and has a WHEN
        // others handler, like the change-log block.
        QTest::addColumn<QString>("failingStatement");
        QTest::newRow("missing table") << "insert into KORVA.LOG_NADA (USUARIO) values (USER);";
        QTest::newRow("not null") << "insert into KORVA_PCP.IDIOMA (ID_IDIOMA) values (9);";
        QTest::newRow("unique") << "insert into KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) values (1, 'x');";
        // Copying from the missing layout 999 raises the routine's error (ORA-20001, see
        // errorsInOracleForm).
        QTest::newRow("routine") << "korva_ven.pkg_layout_exp.copiar_layout(999, 50, 1);";
    }

    void blockSwallowsTheErrorsOfItsHandledPart()
    {
        QFETCH(QString, failingStatement);
        // Row 5 before the inner block and row 6 after it check that the swallowed error neither
        // undoes the earlier insert nor stops the block.
        const Outcome outcome = run(connection(), lines({"begin", " insert into KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) values (5, 'a');",
                                                         " begin", "  " + failingStatement, "  commit;",
                                                         " EXCEPTION WHEN others THEN", "   null;", " end;",
                                                         " insert into KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) values (6, 'b');",
                                                         "end;"}));
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        // Both outer inserts persist: 2 rows.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA IN (5, 6)").toInt(), 2);
    }

    void unhandledErrorUndoesTheBlock()
    {
        // The second insert leaves DESCRICAO null and fails with ORA-01400, and no handler catches
        // it.
        const Outcome outcome = run(connection(), lines({"BEGIN", "  INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'x');",
                                                         "  INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA) VALUES (8);", "END;"}));
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.error.startsWith("ORA-01400: cannot insert NULL into (\"KORVA_PCP\".\"IDIOMA\".\"DESCRICAO\")"),
                 qPrintable(outcome.error));
        // Row 7 from the first insert is gone: an unhandled error undoes the whole block, not just
        // the failing statement.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = 7").toInt(), 0);
        // No transaction is left open after the failed block.
        QVERIFY(!connection().driver()->property("inTransaction").toBool());
    }

    void commitInsideBlockEndsTheClientsTransaction()
    {
        QSqlDatabase session = connection();
        QVERIFY(session.transaction());
        db->exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'x')");
        // A COMMIT inside a block commits the client's pending insert and ends its transaction.
        db->exec("BEGIN COMMIT; END;");
        QVERIFY(!session.driver()->property("inTransaction").toBool());
        // rollback() still succeeds and undoes nothing, so row 7 stays and the count is 1.
        QVERIFY(session.rollback());
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = 7").toInt(), 1);
    }

    void transactionsCommitAndRollBack()
    {
        QSqlDatabase session = connection();
        QVERIFY(!session.driver()->property("inTransaction").toBool());
        QVERIFY(session.transaction());
        // A second transaction() while one is open fails and leaves an ORA- error in lastError().
        QVERIFY(!session.transaction());
        QVERIFY2(session.lastError().text().startsWith("ORA-"), qPrintable(session.lastError().text()));
        db->exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'x')");
        // Rolling back removes row 7.
        QVERIFY(session.rollback());
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = 7").toInt(), 0);
        QVERIFY(session.transaction());
        db->exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'x')");
        // Committing keeps row 7 and closes the transaction.
        QVERIFY(session.commit());
        QVERIFY(!session.driver()->property("inTransaction").toBool());
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = 7").toInt(), 1);
    }

    void companyIsPerSession()
    {
        // A new session has no company set, so the function returns NULL.
        QVERIFY(value("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual").isNull());
        db->exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"empresa", 2.0}});
        QCOMPARE(value("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual").toInt(), 2);
        // Another session as DEMO on the same file does not see the company set in the first
        // session.
        QSqlQuery other(db->openSession("DEMO"));
        QVERIFY(other.exec("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"));
        QVERIFY(other.next());
        QVERIFY(other.isNull(0));
    }

    void unknownProcedureIsAnError()
    {
        const Outcome outcome = run(connection(), "BEGIN KORVA.PKG_NADA.FAZER(1); END;");
        QVERIFY(!outcome.ok);
        // A missing package procedure is reported as a compile error of the block: ORA-06550 with
        // line and column, then PLS-00201 naming the identifier in upper case.
        QVERIFY2(outcome.error.startsWith("ORA-06550: line 1, column"), qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains("PLS-00201: identifier 'KORVA.PKG_NADA.FAZER' must be declared"),
                 qPrintable(outcome.error));
    }

    void setRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        // An empty error means SET ROLE must succeed; otherwise the error text must match exactly.
        QTest::newRow("right") << "KORVA_USER" << TestDatabase::RolePassword << "";
        // Role names are not case-sensitive.
        QTest::newRow("lower-case role") << "korva_user" << TestDatabase::RolePassword << "";
        QTest::newRow("wrong password") << "KORVA_USER" << "WRONGPASSWORD"
                                        << "ORA-01979: missing or invalid password for role 'KORVA_USER'";
        // Passwords are case-sensitive: the lower-case form of the right password is refused like
        // a wrong one.
        QTest::newRow("password in other case") << "KORVA_USER" << QString(TestDatabase::RolePassword).toLower()
                                                << "ORA-01979: missing or invalid password for role 'KORVA_USER'";
        QTest::newRow("unknown role") << "KORVA_ADMIN" << TestDatabase::RolePassword
                                      << "ORA-01919: role 'KORVA_ADMIN' does not exist";
    }

    void setRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, password);
        QFETCH(QString, error);
        // Role and password are written into the statement, not bound.
        const Outcome outcome = run(connection(), "SET ROLE " + role + " IDENTIFIED BY " + password);
        QCOMPARE(outcome.error, error);
        // ok must be true exactly when no error is expected.
        QCOMPARE(outcome.ok, error.isEmpty());
    }

    void roleStoresNoClearPassword()
    {
        // The fixture is released first; cleanup() then has nothing left to reset.
        db.reset();
        QTemporaryDir dir;
        const QString file = dir.filePath("host.db");
        // Creates a new database file with the role password under the connection name role-check,
        // and closes it at once.
        oracle::createDatabase(file, "role-check", "DEMO", TestDatabase::RolePassword).close();
        // Drops the connection name so it does not stay registered after this test.
        QSqlDatabase::removeDatabase("role-check");
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The raw bytes of the file must not contain the password as given.
        QVERIFY(!stored.readAll().contains(TestDatabase::RolePassword));
    }

    void sessionTablesArePrivate()
    {
        QSqlDatabase other = db->openSession("OUTRO");
        QSqlQuery query(other);
        // The other session starts with an empty session table, although the fixture's session has
        // two rows.
        QVERIFY(query.exec("select count(*) from korva.korva_session"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QVERIFY(query.exec("insert into korva.korva_session (name, c_value, n_value) values ('*BDE*X', 'y', 1)"));
        // The row the other session inserted is not seen here: the count is still 2.
        QCOMPARE(value("select count(*) from korva.korva_session").toInt(), 2);
        QVERIFY(query.exec("delete korva.korva_session where name like '*BDE*%'"));
        // The other session's delete uses the pattern that matches both rows here, yet leaves them
        // in place.
        QCOMPARE(value("select count(*) from korva.korva_session").toInt(), 2);
    }

    void clockOffsetMovesSysdate()
    {
        // A separate named connection on the fixture's file, opened with a clock offset.
        QSqlDatabase moved = QSqlDatabase::addDatabase(oracle::DriverName, "moved-clock");
        moved.setDatabaseName(db->file());
        moved.setUserName("demo");
        // 864000 seconds is ten days ahead.
        moved.setConnectOptions("KORVA_CLOCK_OFFSET_SECS=864000");
        QVERIFY2(moved.open(), qPrintable(moved.lastError().text()));
        {
            QSqlQuery query(moved);
            QVERIFY(query.exec("SELECT SYSDATE, USER FROM DUAL"));
            QVERIFY(query.next());
            const qint64 ahead = value("SELECT SYSDATE FROM DUAL").toDateTime().secsTo(query.value(0).toDateTime());
            // The gap from the fixture's SYSDATE must lie within 1000 s of 864000, which allows
            // for the time between the two reads.
            QVERIFY2(ahead > 863000 && ahead < 865000, qPrintable(QString::number(ahead)));
            // The user name given as demo is reported in upper case.
            QCOMPARE(query.value(1).toString(), QStringLiteral("DEMO"));
        }
        moved.close();
        // A value that is not a number must make open() fail with an error that names the option.
        moved.setConnectOptions("KORVA_CLOCK_OFFSET_SECS=soon");
        QVERIFY(!moved.open());
        QVERIFY(moved.lastError().text().contains("KORVA_CLOCK_OFFSET_SECS"));
        // The handle is dropped before removeDatabase, which otherwise warns that the connection
        // is still in use.
        moved = QSqlDatabase();
        QSqlDatabase::removeDatabase("moved-clock");
    }

    void errorsInOracleForm_data()
    {
        QTest::addColumn<QString>("statement");
        // error is a prefix of the expected text. Short prefixes such as "ORA-009" accept any code
        // that starts that way.
        QTest::addColumn<QString>("error");
        QTest::newRow("missing table") << "select * from nada" << "ORA-00942: table or view does not exist";
        QTest::newRow("missing schema table") << "select * from korva_ven.nada" << "ORA-00942: table or view does not exist";
        // The missing name comes back in upper case and in double quotes.
        QTest::newRow("missing column") << "select nada from korva_pcp.idioma" << "ORA-00904: \"NADA\": invalid identifier";
        QTest::newRow("missing function") << "select nada(1) from dual" << "ORA-00904";
        QTest::newRow("syntax") << "select from where" << "ORA-009";
        QTest::newRow("not a statement") << "frobnicate the table" << "ORA-00900";
        // The constraint is named by schema, table and column.
        QTest::newRow("unique") << "insert into korva_pcp.idioma (id_idioma, descricao) values (1, 'x')"
                                << "ORA-00001: unique constraint (KORVA_PCP.IDIOMA.ID_IDIOMA) violated";
        QTest::newRow("not null") << "insert into korva_pcp.idioma (id_idioma) values (2)"
                                  << "ORA-01400: cannot insert NULL into (\"KORVA_PCP\".\"IDIOMA\".\"DESCRICAO\")";
        QTest::newRow("parent key") << "insert into korva_ven.layout_exp_grf (id_layout_exp_grf, id_layout_exp, id_pacote_grf) "
                                       "values (300, 999, 1)"
                                    << "ORA-02291: integrity constraint violated - parent key not found";
        QTest::newRow("child record") << "delete korva_pcp.pacote_grf where id_pacote_grf = 1"
                                      << "ORA-02292: integrity constraint violated - child record found";
        QTest::newRow("invalid number") << "select to_number('abc') from dual" << "ORA-01722";
        QTest::newRow("copy of a missing layout") << "begin korva_ven.pkg_layout_exp.copiar_layout(999, 50, 1); end;"
                                                  << "ORA-20001: ATENÇÃO! Layout Etiqueta Origem não localizado.";
        // Two statements joined by ';' in one call are refused with some ORA-00 code.
        QTest::newRow("two statements") << "select * from dual; select * from dual" << "ORA-00";
    }

    void errorsInOracleForm()
    {
        QFETCH(QString, statement);
        QFETCH(QString, error);
        QSqlQuery query(connection());
        // Success would need prepare, exec and the first next() all to pass; the failure of any
        // one of them is enough.
        const bool ok = query.prepare(statement) && query.exec() && query.next();
        QVERIFY(!ok);
        const QSqlError failure = query.lastError();
        QVERIFY2(failure.text().startsWith(error), qPrintable(failure.text()));
        // text() equals databaseText(), so no separate driver text is appended to the message.
        QCOMPARE(failure.databaseText(), failure.text());
        QVERIFY(failure.isValid());
    }

    // A row that fails while it is read (the third one here) is the database's
    // error, however the rows are reached; the rows before it were read.
    void failingRowIsAnError_data()
    {
        // move says how the rows are reached; rowsRead is how many rows next() read before the
        // failure.
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("rowsRead");
        QTest::newRow("next") << "next" << 2;
        // last() must read up to the third row and fail there, without counting any rows through
        // next().
        QTest::newRow("last") << "last" << 0;
        QTest::newRow("seek") << "seek" << 0;
        QTest::newRow("seek after reading on") << "next, seek" << 2;
    }

    void failingRowIsAnError()
    {
        QFETCH(QString, move);
        QFETCH(int, rowsRead);
        QSqlQuery query(connection());
        // Packages come in order 1, 2, 3. 1 / (1 - 3) and 1 / (2 - 3) succeed, but 1 / (3 - 3)
        // divides by zero on the third row.
        QVERIFY(query.prepare("SELECT ID_PACOTE_GRF, 1 / (ID_PACOTE_GRF - 3) X FROM KORVA_PCP.PACOTE_GRF ORDER BY 1"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        int rows = 0;
        // Each data row's move sets reached. For "next, seek" the seek after the loop has the last
        // word.
        bool reached = true;
        if (move.startsWith("next")) {
            // The assignment inside the condition keeps the result of the last next(), which is
            // false at the failing row.
            while ((reached = query.next()))
                ++rows;
        }
        if (move == "last")
            reached = query.last();
        // seek(2) goes to index 2, the third and failing row.
        if (move.endsWith("seek"))
            reached = query.seek(2);
        QVERIFY(!reached);
        QCOMPARE(rows, rowsRead);
        QCOMPARE(query.lastError().text(), QStringLiteral("ORA-01476: divisor is equal to zero"));
        // The failure is a statement error, not a connection error.
        QCOMPARE(query.lastError().type(), QSqlError::StatementError);

        // Run again, the query reads its rows again up to the same failure.
        QVERIFY(query.exec());
        // Running again clears the error and starts from package 1.
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(!query.lastError().isValid());
    }

    void removedFileGivesAClearError()
    {
        QSqlDatabase session = connection();
        // Removes the database file and the two side files with the -wal and -shm suffixes while
        // the session is still open.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(db->file() + suffix);
        const Outcome write = run(session, "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (7, 'x')");
        QVERIFY(!write.ok);
        // The next write fails with ORA-03113.
        QVERIFY2(write.error.startsWith("ORA-03113"), qPrintable(write.error));
        // A block does not swallow the loss of its database.
        const Outcome block = run(session, changeLogBlock("F", "insert", "x"));
        QVERIFY(!block.ok);
        QVERIFY2(block.error.startsWith("ORA-03113"), qPrintable(block.error));
    }

    void closedConnectionGivesAClearError()
    {
        QSqlDatabase session = connection();
        QSqlQuery prepared(session);
        // A prepared query is left on its first row when the connection closes.
        QVERIFY(prepared.prepare("SELECT DESCRICAO FROM KORVA_PCP.IDIOMA"));
        QVERIFY(prepared.exec());
        QVERIFY(prepared.next());
        session.close();
        // After close(), neither stepping on nor running again works.
        QVERIFY(!prepared.next());
        QVERIFY(!prepared.exec());
        QCOMPARE(prepared.lastError().text(), QStringLiteral("ORA-03114: not connected to ORACLE"));
        // ORA-03114 comes as a ConnectionError, unlike the StatementError of a failing row.
        QCOMPARE(prepared.lastError().type(), QSqlError::ConnectionError);
        // No transaction is reported after the close.
        QVERIFY(!session.driver()->property("inTransaction").toBool());

        // Opened again, the same query runs again.
        QVERIFY(session.open());
        // The same QSqlQuery, prepared before close(), runs again after open().
        QVERIFY2(prepared.exec(), qPrintable(prepared.lastError().text()));
        QVERIFY(prepared.next());
        QCOMPARE(prepared.value(0).toString(), QStringLiteral("PORTUGUÊS"));
    }

    void streamsManyRowsForwardOnly()
    {
        // 20000 rows, each with a 400-character note: 8,000,000 characters in all.
        constexpr int Rows = 20000;
        const QString note(400, QLatin1Char('n'));
        QSqlDatabase session = connection();
        // One transaction around all the inserts, committed once.
        QVERIFY(session.transaction());
        QSqlQuery insert(session);
        QVERIFY(insert.prepare("INSERT INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                               "VALUES (USER, SYSDATE, :FORM, 'insert', :OBS)"));
        // The same prepared insert is rebound and run again each time, with FORM holding the row
        // number as text.
        for (int i = 0; i < Rows; ++i) {
            insert.bindValue(":FORM", QString::number(i));
            insert.bindValue(":OBS", note);
            QVERIFY(insert.exec());
        }
        QVERIFY(session.commit());

        QSqlQuery query(session);
        // Forward-only, so the driver need not keep rows that were already read.
        query.setForwardOnly(true);
        QVERIFY(query.exec("SELECT FORM, OBSERVACAO, DATA FROM KORVA.LOG_KORVA"));
        // Memory is measured after exec and before reading, and its growth must stay under 4096
        // KiB. Where /proc/self/status is missing, both readings are 0.
        const qint64 before = residentKiB();
        int rows = 0;
        qint64 sum = 0;
        while (query.next()) {
            sum += query.value(0).toString().toLongLong();
            // A row counts only if its note has all 400 characters.
            rows += query.value(1).toString().size() == note.size() ? 1 : 0;
        }
        QCOMPARE(rows, Rows);
        // The FORM values 0 to 19999 sum to 20000 × 19999 / 2 = 199,990,000.
        QCOMPARE(sum, qint64(Rows) * (Rows - 1) / 2);
        // Rows are not kept: reading 8 MB of text leaves the memory as it was.
        QVERIFY2(residentKiB() - before < 4096, qPrintable(QString::number(residentKiB() - before)));
    }

    void movesBackByRunningTheQueryAgain()
    {
        QSqlQuery query(connection());
        // The query is not forward-only, so it may move back.
        QVERIFY(query.exec("SELECT ID_PACOTE_GRF FROM KORVA_PCP.PACOTE_GRF ORDER BY 1"));
        QVERIFY(query.last());
        // Three packages, ids 1 to 3: last() is at index 2, with id 3.
        QCOMPARE(query.value(0).toInt(), 3);
        QCOMPARE(query.at(), 2);
        // first(), seek(1) and previous() each move backwards.
        QVERIFY(query.first());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(query.seek(1));
        QCOMPARE(query.value(0).toInt(), 2);
        QVERIFY(query.previous());
        QCOMPARE(query.value(0).toInt(), 1);
        // Index 5 is past the three rows.
        QVERIFY(!query.seek(5));
        // size() is -1 because the driver lacks the QuerySize feature (checked in
        // driverDescribesTables).
        QCOMPARE(query.size(), -1);
    }

    void driverDescribesTables()
    {
        const QSqlDriver *driver = connection().driver();
        // Transactions and named placeholders are supported; query size and last insert id are
        // not.
        QVERIFY(driver->hasFeature(QSqlDriver::Transactions));
        QVERIFY(driver->hasFeature(QSqlDriver::NamedPlaceholders));
        QVERIFY(!driver->hasFeature(QSqlDriver::QuerySize));
        QVERIFY(!driver->hasFeature(QSqlDriver::LastInsertId));
        const QStringList tables = connection().tables();
        // Tables are listed by schema and name in upper case.
        QVERIFY2(tables.contains("KORVA_VEN.LAYOUT_EXP"), qPrintable(tables.join(", ")));
        QVERIFY(tables.contains("KORVA.KORVA_SESSION"));
        // Internal tables of the SYS schema are not listed.
        QVERIFY(!tables.contains("SYS.SEQ$"));
        // record() accepts the table name in lower case.
        const QSqlRecord layout = connection().record("korva_ven.layout_exp");
        // The layout table has eleven columns.
        QCOMPARE(layout.count(), 11);
        QCOMPARE(layout.field("LAYOUT_ETIQUETA_600DPI").typeID(), 112);
        // DESCRICAO's declared length is 100.
        QCOMPARE(layout.field("DESCRICAO").length(), 100);
        // Each part of a dotted name is quoted separately and keeps its case.
        QCOMPARE(driver->escapeIdentifier("korva_ven.layout_exp", QSqlDriver::TableName),
                 QStringLiteral("\"korva_ven\".\"layout_exp\""));
        QSqlField date("DATA", QMetaType::fromType<QDateTime>());
        date.setValue(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        // formatValue() writes the date as an SQL literal, and selecting that literal from DUAL
        // gives back the same QDateTime.
        QCOMPARE(value("SELECT " + driver->formatValue(date) + " FROM DUAL"), date.value());
    }

    void openingReportsClearFailures()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.db");
        try {
            // openDatabase reports failure by throwing core::Failure; QFAIL is reached only if it
            // returns.
            oracle::openDatabase(missing, "missing", "DEMO");
            QFAIL("a missing file must not open");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().contains("not found") && failure.message().contains(missing),
                     qPrintable(failure.message()));
        }
        // A failed open must not leave an empty file behind.
        QVERIFY(!QFile::exists(missing));

        const QString other = dir.filePath("other.db");
        QFile text(other);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x': a file that exists but was not made by createDatabase.
        text.write(QByteArray(4096, 'x'));
        text.close();
        try {
            oracle::openDatabase(other, "other", "DEMO");
            QFAIL("a file that is not a database of ours must not open");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().contains("not a Korva host database"), qPrintable(failure.message()));
        }
        try {
            // createDatabase on the fixture's own file must refuse and leave its data alone.
            oracle::createDatabase(db->file(), "again", "DEMO", "X");
            QFAIL("an existing file must not be made again");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().contains("already exists"), qPrintable(failure.message()));
        }
        // The fixture still holds its two companies.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA").toInt(), 2);
        // Neither failed open leaves its connection name registered.
        QVERIFY(!QSqlDatabase::contains("missing"));
        QVERIFY(!QSqlDatabase::contains("other"));
    }

    void registeringAgainIsHarmless()
    {
        // Registering twice lists the driver name once, and the fixture's connection keeps
        // working.
        oracle::registerDriver();
        oracle::registerDriver();
        QVERIFY(QSqlDatabase::drivers().count(oracle::DriverName) == 1);
        // PERMISSAO_EMPRESA(1) returns 1 for the fixture's user.
        QCOMPARE(value("select KORVA.PERMISSAO_EMPRESA(1) from dual").toInt(), 1);
    }
};

// Runs the tests without a GUI application object. The .moc include supplies the meta-object for
// the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestOracleDriver)
#include "tst_oracledriver.moc"
