// The Oracle-to-SQLite translation: the module's statements as they stand,
// run on a host database built by translated DDL, and the Oracle rules the
// translation keeps (names, outer joins, ROWNUM, NULLs, LIKE, errors).
#include "oracleerror.h"
#include "oracleformat.h"
#include "routinecatalog.h"
#include "sqlitefixture.h"
#include "sqltokenizer.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace oracle;

// Registers TokenType with Qt's meta-type system, so tokens_data can use a QList<TokenType> column
// and tokens can read it back with QFETCH.
Q_DECLARE_METATYPE(TokenType)

namespace {

// Stand-ins for the server functions the module's statements call.
void getEmpresa(sqlite3_context *c, int, sqlite3_value **) { sqlite3_result_int(c, 1); }
// Grants permission only to companies 1 and 7. Filters of the form PERMISSAO_EMPRESA(code) = 1
// therefore keep those two and drop company 2: the "no permission" row with key 2 returns nothing,
// and the company lookups list only codes 1 and 7.
void permissaoEmpresa(sqlite3_context *c, int, sqlite3_value **v)
{
    const int company = sqlite3_value_int(v[0]);
    sqlite3_result_int(c, company == 1 || company == 7 ? 1 : 0);
}
// The three flag functions give NULL, 1 and 0. After the query's NVL(..., 0) they read "0|1|0",
// which is what the "restriction flags" row of moduleQueries_data expects.
void noInsert(sqlite3_context *c, int, sqlite3_value **) { sqlite3_result_null(c); }
void noUpdate(sqlite3_context *c, int, sqlite3_value **) { sqlite3_result_int(c, 1); }
void noDelete(sqlite3_context *c, int, sqlite3_value **) { sqlite3_result_int(c, 0); }
// Prefixes "Mensagem: " to its single text argument, so binding "ORA-00001" yields "Mensagem:
// ORA-00001" in the "error message" row.
void mensagemErro(sqlite3_context *c, int, sqlite3_value **v)
{
    const QByteArray text = "Mensagem: " + QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(v[0])));
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, because the local QByteArray
    // is destroyed when this function ends.
    sqlite3_result_text(c, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// One function the module's SQL calls. Each entry is registered twice: under its Oracle name in
// RoutineCatalog (initTestCase) and as a SQLite scalar function (init).
struct StandInFunction
{
    // Oracle-qualified, upper-case name as the statements spell it. RoutineCatalog::sqliteName
    // maps it to the name SQLite registers.
    const char *name;
    // Fixed argument count, used for both registrations. A call with another count matches no
    // registered SQLite function.
    int argCount;
    // Scalar callback in SQLite's xFunc form. It is the one that produces the values the tested
    // queries read.
    void (*implementation)(sqlite3_context *, int, sqlite3_value **);
};
// Both initTestCase and init walk this table, so a function added here is known to the catalog and
// callable from SQL alike.
const StandInFunction StandInFunctions[] = {
    {"KORVA.PKG_KORVA.GET_EMPRESA", 0, getEmpresa},   {"KORVA.PERMISSAO_EMPRESA", 1, permissaoEmpresa},
    {"KORVA.PKG_KORVA.GET_NO_INSERT", 0, noInsert},   {"KORVA.PKG_KORVA.GET_NO_UPDATE", 0, noUpdate},
    {"KORVA.PKG_KORVA.GET_NO_DELETE", 0, noDelete},   {"KORVA.PKG_ERRO.MENSAGEM_ERRO", 1, mensagemErro},
};

// Oracle DDL that init runs through the translator before each test function, so every test starts
// on the same fresh schema. SQ_LAYOUT_EXP starts at 20 with NOCACHE, so its first NEXTVAL is 20.
// SQ_LAYOUT_EXP_GRF has no START WITH, so its first value is 1.
const char *const HostTables[] = {
    "CREATE TABLE KORVA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60 CHAR), "
    "LOGOTIPO BLOB, CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA))",
    "CREATE TABLE KORVA_PCP.IDIOMA (ID_IDIOMA NUMBER PRIMARY KEY, DESCRICAO VARCHAR2(40))",
    "CREATE TABLE KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF NUMBER PRIMARY KEY, DESCRICAO VARCHAR2(40))",
    "CREATE TABLE KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP NUMBER PRIMARY KEY, CODIGO_EMPRESA NUMBER NOT NULL, "
    "DESCRICAO VARCHAR2(60), ATIVO NUMBER(1) DEFAULT 1, ID_IDIOMA NUMBER, DATA_ULTIMA_IMPRESSAO DATE, "
    "NOVO_LAYOUT NUMBER(1), SQL CLOB, LAYOUT_ETIQUETA CLOB, LAYOUT_ETIQUETA_300DPI CLOB, LAYOUT_ETIQUETA_600DPI CLOB)",
    "CREATE TABLE KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF NUMBER CONSTRAINT PK_LAYOUT_EXP_GRF PRIMARY KEY, "
    "ID_LAYOUT_EXP NUMBER, ID_PACOTE_GRF NUMBER REFERENCES KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF))",
    "CREATE TABLE KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA NUMBER, ESTACAO VARCHAR2(30), "
    "RESOLUCAO_IMPRESSORA_ZEBRA VARCHAR2(1))",
    "create table korva.korva_session (name varchar2(64), c_value varchar2(4000), n_value number)",
    "CREATE TABLE KORVA.LOG_KORVA (USUARIO VARCHAR2(30), DATA DATE, FORM VARCHAR2(60), ACTION VARCHAR2(60), "
    "OBSERVACAO VARCHAR2(4000))",
    "CREATE TABLE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA NUMBER, DATA DATE, CHAVE VARCHAR2(40), "
    "ESPECIE VARCHAR2(10), DOCUMENTO VARCHAR2(20), DESCRICAO_ERRO VARCHAR2(4000))",
    "CREATE SEQUENCE KORVA_VEN.SQ_LAYOUT_EXP START WITH 20 NOCACHE",
    "CREATE SEQUENCE KORVA_VEN.SQ_LAYOUT_EXP_GRF",
};

// Rows many expectations count on. LAYOUT_EXP has ids 10 to 14, four of them for company 1. Id 11
// has no language and no print date, id 12 has NOVO_LAYOUT 0, and id 13 has ATIVO 0.
// LAYOUT_EXP_GRF row 103 points to layout 99, which does not exist. Only two session rows begin
// with the exact text *BDE*. The inconsistency rows go in later day first, and the first of them
// has a 300-character description.
const char *const HostRows[] = {
    "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DISTRIBUIDORA NORTE')",
    "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'ACME')",
    "INSERT INTO KORVA_PCP.IDIOMA VALUES (1, 'PORTUGUÊS')",
    "INSERT INTO KORVA_PCP.IDIOMA VALUES (2, 'ESPAÑOL')",
    "INSERT INTO KORVA_PCP.PACOTE_GRF VALUES (1, 'LOGOTIPO')",
    "INSERT INTO KORVA_PCP.PACOTE_GRF VALUES (2, 'SELO')",
    "INSERT INTO KORVA_PCP.PACOTE_GRF VALUES (3, 'SÍMBOLO')",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, "
    "DATA_ULTIMA_IMPRESSAO, NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
    "VALUES (10, 1, 'ETIQUETA CAIXA', 1, 1, TO_DATE('06/05/2024 07:08:09', 'DD/MM/YYYY HH24:MI:SS'), 1, "
    "'SELECT 1 FROM DUAL', 'ZPL203', 'ZPL300', 'ZPL600')",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ID_IDIOMA, NOVO_LAYOUT) "
    "VALUES (11, 1, 'ETIQUETA SEM IDIOMA', NULL, 1)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT) "
    "VALUES (12, 1, 'ETIQUETA ANTIGA', 1, 1, 0)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT) "
    "VALUES (13, 1, 'ETIQUETA INATIVA', 0, 2, 1)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT) "
    "VALUES (14, 7, 'ETIQUETA ACME', 1, 2, 1)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF VALUES (100, 10, 1)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF VALUES (101, 10, 2)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF VALUES (102, 11, 3)",
    "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF VALUES (103, 99, 1)",
    "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA VALUES (1, 'ESTACAO01', '2')",
    "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 2)",
    "insert into korva.korva_session (name, c_value, n_value) values ('*BDE*SERVER NAME', 'ORACLE', 1)",
    "insert into korva.korva_session (name, c_value, n_value) values ('XBDE*OUTRO', 'x', 3)",
    "insert into korva.korva_session (name, c_value, n_value) values ('*bde*minusculo', 'y', 4)",
    "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO VALUES (1, TO_DATE('02/01/2024'), 'K2', 'NFE', '22', "
    "RPAD('E', 300, 'x'))",
    "INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO VALUES (1, TO_DATE('01/01/2024'), 'K1', 'NFE', '11', "
    "'ERRO CURTO')",
};

// The statement layout of the lookup dialogs around a caller's statement.
QString lookup(const QString &statement, const QString &where = QString(), const QString &orderBy = QString())
{
    QStringList lines{QStringLiteral("SELECT * FROM ("), statement, QStringLiteral(")"),
                      QStringLiteral("/* Clausula WHERE */")};
    if (!where.isEmpty())
        lines << where;
    lines << QStringLiteral("/* Clausula ORDER BY */");
    if (!orderBy.isEmpty())
        lines << orderBy;
    return lines.join(QLatin1Char('\n'));
}

// Decodes each part as UTF-8 before joining with newlines, so accented literals and quoted aliases
// in the parts reach the translator intact.
QString lines(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *part : parts)
        list << QString::fromUtf8(part);
    return list.join(QLatin1Char('\n'));
}

// Flattens each result row into one '|'-joined string. This is the form every rows expectation in
// this file is written in, with NULL cells appearing as "<NULL>".
QStringList rowTexts(const SqliteFixture::Result &result)
{
    QStringList rows;
    for (const QStringList &row : result.rows)
        rows << row.join(QLatin1Char('|'));
    return rows;
}

// Renders a translated block's items as the compact text that blocks() compares, for example
// "Nested!{Sql Insert; Commit}". Items are joined with "; ". A nested item recurses, and '!' marks
// one whose handler swallows OTHERS.
QString describe(const std::vector<BlockItem> &items)
{
    QStringList parts;
    for (const BlockItem &item : items) {
        switch (item.kind) {
        case BlockItem::Sql:
            // Only Insert and Update are named explicitly; every other Sql kind prints as
            // "Delete".
            parts << QStringLiteral("Sql ") +
                         (item.sql.kind == StatementKind::Insert   ? QStringLiteral("Insert")
                          : item.sql.kind == StatementKind::Update ? QStringLiteral("Update")
                                                                    : QStringLiteral("Delete"));
            break;
        case BlockItem::Call:
            // A call prints its routine name and comma-joined argument expressions, then its bind
            // names in brackets when there are any. For example "Call X.Y(:A)[A]", while "Call
            // X.Y()" has no brackets.
            parts << QStringLiteral("Call %1(%2)").arg(item.routine, item.argExpressions.join(QLatin1Char(','))) +
                         (item.argBindNames.isEmpty() ? QString()
                                                      : QLatin1Char('[') + item.argBindNames.join(QLatin1Char(',')) +
                                                            QLatin1Char(']'));
            break;
        case BlockItem::Commit:
            parts << QStringLiteral("Commit");
            break;
        case BlockItem::Rollback:
            parts << QStringLiteral("Rollback");
            break;
        case BlockItem::Null:
            parts << QStringLiteral("Null");
            break;
        case BlockItem::Nested:
            // The nested items are described by the same function, so any depth prints as braces
            // within braces.
            parts << QStringLiteral("Nested") + (item.swallowOthers ? QStringLiteral("!") : QString()) +
                         QLatin1Char('{') + describe(item.nested) + QLatin1Char('}');
            break;
        }
    }
    return parts.join(QLatin1String("; "));
}

// The ORA code of a statement's failure, at translation or at execution.
QString failureCode(const SqliteFixture &db, const QString &statement)
{
    // Both stages are tried: translation first, then running the SQLite text on the fixture when
    // there is any. A statement that translates to no SQL, such as a comment, never reaches SQLite
    // and reports no failure.
    try {
        const TranslatedStatement translated = SqlTranslator::translate(statement);
        if (!translated.sql.isEmpty())
            db.sqlite(translated.sql);
    } catch (const core::Failure &e) {
        // Nine characters are exactly "ORA-" plus the five-digit code, as in "ORA-00933". The rest
        // of the message is dropped so the tables can compare codes only.
        return e.message().left(9);
    }
    // An empty string means both stages succeeded. textComparedWithDate relies on this to decide
    // whether to fetch the value instead.
    return QString();
}

// An inner block with a WHEN others THEN null handler around an insert and a commit, which
// translates to "Nested!{Sql Insert; Commit}". The doubled quote and the accented letter in the
// literal test unescaping and UTF-8. blocks, changeLogBlockRunsItsInsert and
// truncatedStatementsNeverCrash all reuse it.
const char *const ChangeLogBlock = "begin\n"
                                   " begin\n"
                                   "  insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                   "    values (USER, sysdate, 'F_LayoutEtiquetaDetalhe', 'insert', 'it''s 1 - início');\n"
                                   "  commit;\n"
                                   " EXCEPTION WHEN others THEN\n"
                                   "   null;\n"
                                   " end;\n"
                                   "end;";

} // namespace

// Each test function gets a new SqliteFixture from init with the host schema and rows, and cleanup
// destroys it. Tests therefore never see each other's writes. The _data functions fill QTest
// tables whose columns the matching test fetches by name.
class tst_SqlTranslator : public QObject
{
    Q_OBJECT

private:
    // Owned fixture; it is null between cleanup and the next init.
    std::unique_ptr<SqliteFixture> m_db;

    // Dereferences m_db without a check, so it is valid only inside a test function, after init.
    SqliteFixture &db() { return *m_db; }
    // Appends one row to the moduleQueries_data table. The streaming order must match that
    // function's addColumn order: statement, binds, columns, rows, ordered. With ordered false,
    // moduleQueries sorts both the actual and the expected rows before comparing.
    void addQuery(const char *name, const QString &statement, const QVariantMap &binds, const QStringList &columns,
                  const QStringList &rows, bool ordered = true)
    {
        QTest::newRow(name) << statement << binds << columns << rows << ordered;
    }

private slots:
    void initTestCase();
    void init();
    // Destroying the fixture here is what gives the next test function an untouched database.
    void cleanup() { m_db.reset(); }

    void tokens_data();
    void tokens();
    void statementKinds_data();
    void statementKinds();
    void setRole_data();
    void setRole();

    void moduleQueries_data();
    void moduleQueries();
    void moduleUpdates();
    void sessionParameters();
    void serverClockAndSequence();
    void inconsistencyList();

    void blocks_data();
    void blocks();
    void changeLogBlockRunsItsInsert();
    void blockErrors_data();
    void blockErrors();

    void columnNames_data();
    void columnNames();
    void binds_data();
    void binds();
    void emptyTextIsNull();

    void outerJoins_data();
    void outerJoins();
    void rownumLimits_data();
    void rownumLimits();
    void rownumCountsBeforeSortingAndGrouping();
    void nullOrdering_data();
    void nullOrdering();
    void likeIsCaseSensitive_data();
    void likeIsCaseSensitive();
    void textComparedWithDate_data();
    void textComparedWithDate();

    void declaredTypes();
    void definitionStatements();
    void errors_data();
    void errors();
    void unknownNamesFailWhenRun();
    void translationIsCached();
    void deepNestingIsRefused();
    void randomTokenSoupNeverCrashes();
    void truncatedStatementsNeverCrash();
};

// Runs once per test run, while the fixture is rebuilt for every test.
void tst_SqlTranslator::initTestCase()
{
    // Registers each name with its argument count in RoutineCatalog. The callback returns an empty
    // QVariant, yet the expected values in moduleQueries match the SQLite implementations
    // registered in init, which are what the translated SQL runs.
    for (const StandInFunction &f : StandInFunctions)
        RoutineCatalog::addFunction(QLatin1String(f.name), f.argCount, [](Session &, const QVariantList &) { return QVariant(); });
}

void tst_SqlTranslator::init()
{
    // A new fixture, so the functions, tables and rows below are set up afresh for every test
    // function.
    m_db = std::make_unique<SqliteFixture>();
    for (const StandInFunction &f : StandInFunctions) {
        // The translated SQL calls a function by the name RoutineCatalog::sqliteName gives it, so
        // the SQLite function must be created under that name and not under the dotted Oracle one.
        const QByteArray name = RoutineCatalog::sqliteName(QLatin1String(f.name)).toUtf8();
        // Registered with no user data and no step or final callbacks, as a plain scalar function
        // with the exact argument count from the table.
        sqlite3_create_function(db().handle(), name.constData(), f.argCount, SQLITE_UTF8, nullptr, f.implementation,
                                nullptr, nullptr);
    }
    // Tables are created through the translator's oracle() path, so DDL translation is exercised
    // before every test. The rows follow only after all tables exist.
    for (const char *statement : HostTables)
        db().oracle(QString::fromUtf8(statement));
    // Company 1 is inserted on its own because its BLOB column needs a bound QByteArray. The
    // "company logo" query expects these four bytes back as the hex text "89504e47".
    db().oracle(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA VALUES (1, 'KORVA ALIMENTOS', :LOGO)"),
                {{QStringLiteral("LOGO"), QByteArray("\x89PNG", 4)}});
    // Runs after company 1 is in place, so the EMPRESA table holds codes 1, 2 and 7.
    for (const char *statement : HostRows)
        db().oracle(QString::fromUtf8(statement));
}

// Each row pairs a text with the expected token texts and types. The End token the tokenizer
// appends is not listed; tokens() checks it separately.
void tst_SqlTranslator::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<TokenType>>("types");
    using T = TokenType;
    // Unquoted words are folded to upper case.
    QTest::newRow("words fold") << "select Abc" << QStringList{"SELECT", "ABC"} << QList<T>{T::Word, T::Word};
    // A quoted name keeps its case and accents, and the quotes are dropped from its text.
    QTest::newRow("quoted name kept") << "\"Código\"" << QStringList{"Código"} << QList<T>{T::QuotedName};
    // A doubled quote inside a literal becomes a single quote in the token's text.
    QTest::newRow("string doubling") << "'it''s'" << QStringList{"it's"} << QList<T>{T::String};
    // An N-prefixed literal and a q-quoted literal with [ ] delimiters are both plain String
    // tokens. The quote inside the q-literal is kept as is.
    QTest::newRow("national and q strings") << "N'a' q'[b'c]'" << QStringList{"a", "b'c"} << QList<T>{T::String, T::String};
    // A leading dot, a trailing dot and an exponent each stay inside a single Number token.
    QTest::newRow("numbers") << "12 .5 1.5e3 7." << QStringList{"12", ".5", "1.5e3", "7."}
                             << QList<T>{T::Number, T::Number, T::Number, T::Number};
    // Bind tokens lose the colon; named ones fold to upper case and numbered ones keep their
    // digits.
    QTest::newRow("binds fold") << ":empresa :1" << QStringList{"EMPRESA", "1"} << QList<T>{T::Bind, T::Bind};
    // ":=" is one Symbol, not a bind, so the colon here never starts a bind name.
    QTest::newRow("assignment is no bind") << "x := 1" << QStringList{"X", ":=", "1"}
                                           << QList<T>{T::Word, T::Symbol, T::Number};
    // Two-character operators such as ||, <=, <> and != are single Symbol tokens, even with no
    // blanks around them.
    QTest::newRow("operators") << "a||b<=c<>d!=e" << QStringList{"A", "||", "B", "<=", "C", "<>", "D", "!=", "E"}
                               << QList<T>{T::Word, T::Symbol, T::Word, T::Symbol, T::Word, T::Symbol, T::Word,
                                           T::Symbol, T::Word};
    // The outer-join mark comes out as three symbols, "(", "+" and ")". Recognising it is left to
    // the parser, not the tokenizer.
    QTest::newRow("outer join mark") << "a(+)" << QStringList{"A", "(", "+", ")"}
                                     << QList<T>{T::Word, T::Symbol, T::Symbol, T::Symbol};
    // Both comment styles vanish along with any bind or quote inside them. The line comment ends
    // at the newline, so B still comes through.
    QTest::newRow("comments dropped") << "a -- :x 'y\n/* :z */ b" << QStringList{"A", "B"} << QList<T>{T::Word, T::Word};
    // $, # and _ and digits continue an identifier, giving one Word.
    QTest::newRow("identifier characters") << "a$b#c_1" << QStringList{"A$B#C_1"} << QList<T>{T::Word};
}

void tst_SqlTranslator::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, texts);
    QFETCH(QList<TokenType>, types);
    const std::vector<Token> tokens = tokenizeSql(text);
    // One token more than listed, for the End token that closes every token list.
    QCOMPARE(static_cast<int>(tokens.size()), texts.size() + 1);
    QCOMPARE(tokens.back().type, TokenType::End);
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(tokens[static_cast<size_t>(i)].text, texts[i]);
        QCOMPARE(tokens[static_cast<size_t>(i)].type, types[i]);
    }
}

// Comment-only and blank text, COMMENT ON, ALTER SESSION and SET TRANSACTION all classify as
// Empty. A trailing ';' or a closing '/' line is tolerated for both queries and blocks.
void tst_SqlTranslator::statementKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("update object comment") << "/* inserido para permitir alterar */" << int(StatementKind::Empty);
    QTest::newRow("blank") << "  \n " << int(StatementKind::Empty);
    QTest::newRow("line comment") << "-- nada" << int(StatementKind::Empty);
    QTest::newRow("select") << "select 1 from dual" << int(StatementKind::Select);
    QTest::newRow("select with semicolon") << "SELECT 1 FROM DUAL;" << int(StatementKind::Select);
    QTest::newRow("select with slash") << "SELECT 1 FROM DUAL\n/" << int(StatementKind::Select);
    QTest::newRow("parenthesized select") << "(SELECT 1 FROM DUAL)" << int(StatementKind::Select);
    QTest::newRow("with") << "WITH x AS (SELECT 1 a FROM DUAL) SELECT a FROM x" << int(StatementKind::Select);
    QTest::newRow("insert") << "insert into t (a) values (1)" << int(StatementKind::Insert);
    QTest::newRow("update") << "update t set a = 1" << int(StatementKind::Update);
    QTest::newRow("delete") << "delete t" << int(StatementKind::Delete);
    QTest::newRow("create") << "create table t (a number)" << int(StatementKind::Ddl);
    QTest::newRow("truncate") << "TRUNCATE TABLE korva.t" << int(StatementKind::Ddl);
    QTest::newRow("comment") << "COMMENT ON COLUMN korva.t.a IS 'x'" << int(StatementKind::Empty);
    QTest::newRow("alter session") << "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'" << int(StatementKind::Empty);
    QTest::newRow("set transaction") << "SET TRANSACTION READ ONLY" << int(StatementKind::Empty);
    QTest::newRow("commit") << "COMMIT" << int(StatementKind::Commit);
    QTest::newRow("commit work") << "commit work;" << int(StatementKind::Commit);
    QTest::newRow("rollback") << "ROLLBACK" << int(StatementKind::Rollback);
    QTest::newRow("set role") << "SET ROLE KORVA_USER IDENTIFIED BY X" << int(StatementKind::SetRole);
    QTest::newRow("block") << "BEGIN NULL; END;" << int(StatementKind::Block);
    QTest::newRow("block with slash") << "BEGIN NULL; END;\n/" << int(StatementKind::Block);
}

void tst_SqlTranslator::statementKinds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    const TranslatedStatement statement = SqlTranslator::translate(text);
    QCOMPARE(int(statement.kind), kind);
    // Only these five kinds carry SQLite text. Empty, Commit, Rollback, SetRole and Block carry
    // none. The comparison checks both directions: text present where expected and absent
    // everywhere else.
    const bool hasSql = kind == int(StatementKind::Select) || kind == int(StatementKind::Insert) ||
                        kind == int(StatementKind::Update) || kind == int(StatementKind::Delete) ||
                        kind == int(StatementKind::Ddl);
    QCOMPARE(!statement.sql.isEmpty(), hasSql);
}

// The role name folds to upper case while the password keeps its case. A quoted password loses its
// quotes but keeps its blank. A password may begin with a digit and may be followed by ';'. With
// no IDENTIFIED BY, the password is empty.
void tst_SqlTranslator::setRole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("password");
    QTest::newRow("module's form") << "SET ROLE KORVA_USER IDENTIFIED BY ABC123XYZ0ABC123XYZ0ABC123XYZ"
                                   << "KORVA_USER" << "ABC123XYZ0ABC123XYZ0ABC123XYZ";
    QTest::newRow("lower case role") << "set role korva_user identified by Segredo1" << "KORVA_USER" << "Segredo1";
    QTest::newRow("quoted password") << "SET ROLE KORVA_USER IDENTIFIED BY \"se cret\"" << "KORVA_USER" << "se cret";
    QTest::newRow("password starting with a digit") << "SET ROLE R IDENTIFIED BY 9ABC;" << "R" << "9ABC";
    QTest::newRow("no password") << "SET ROLE R" << "R" << "";
}

void tst_SqlTranslator::setRole()
{
    QFETCH(QString, text);
    QFETCH(QString, role);
    QFETCH(QString, password);
    const TranslatedStatement statement = SqlTranslator::translate(text);
    QCOMPARE(statement.kind, StatementKind::SetRole);
    QCOMPARE(statement.roleName, role);
    QCOMPARE(statement.rolePassword, password);
}

// The module's own statements, run on the fixture through the translator. Columns are the result's
// column names; rows are rowTexts strings. ordered false means the statement has no ORDER BY, so
// row order is not compared.
void tst_SqlTranslator::moduleQueries_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantMap>("binds");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("ordered");

    // The '*' characters are literal text in the pattern. 'XBDE*OUTRO' and the lower-case row do
    // not match, since LIKE is case-sensitive. ORDER BY n_value puts SERVER NAME (1) before
    // LANGUAGE (2).
    addQuery("session parameters", "select * from korva.korva_session where name like '*BDE*%' order by n_value", {},
             {"NAME", "C_VALUE", "N_VALUE"}, {"*BDE*SERVER NAME|ORACLE|1", "*BDE*LANGUAGE|2|2"});
    addQuery("current company", "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual", {}, {"EMPRESA"}, {"1"});
    // The bind is a double, 1.0, and still matches the integer key.
    addQuery("company name", "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
             {{"empresa", 1.0}}, {"NOME"}, {"KORVA ALIMENTOS"});
    // Code 5 does not exist, so the expected result is the column name with no rows.
    addQuery("company name missing", "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
             {{"empresa", 5.0}}, {"NOME"}, {});
    addQuery("company logo",
             lines({"SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"}),
             {}, {"LOGOTIPO"}, {"89504e47"});
    // The key is bound as the text "1" and compared with a NUMBER column, so it has to compare as
    // the number 1.
    addQuery("value by key", "SELECT DESCRICAO FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = :1", {{"1", "1"}},
             {"DESCRICAO"}, {"PORTUGUÊS"});
    // Row 12 exists but has NOVO_LAYOUT 0, so the extra condition removes it. The next row shows
    // that row 10 passes the same condition.
    addQuery("value by key, condition excludes",
             lines({"SELECT descricao FROM korva_ven.layout_exp WHERE id_layout_exp = :1", "AND (novo_layout = 1)"}),
             {{"1", "12"}}, {"DESCRICAO"}, {});
    addQuery("value by key, condition keeps",
             lines({"SELECT descricao FROM korva_ven.layout_exp WHERE id_layout_exp = :1", "AND (novo_layout = 1)"}),
             {{"1", "10"}}, {"DESCRICAO"}, {"ETIQUETA CAIXA"});
    // Company 7 passes PERMISSAO_EMPRESA; company 2 in the next row fails it and returns nothing.
    addQuery("value by key, permission",
             lines({"SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = :1",
                    "AND (KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1)"}),
             {{"1", "7"}}, {"RAZAO_SOCIAL"}, {"ACME"});
    addQuery("value by key, no permission",
             lines({"SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = :1",
                    "AND (KORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1)"}),
             {{"1", "2"}}, {"RAZAO_SOCIAL"}, {});
    addQuery("layout code exists", "SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :1",
             {{"1", "10"}}, {"ID_LAYOUT_EXP"}, {"10"});
    addQuery("error message", "select korva.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", "ORA-00001"}},
             {"MENSAGEM"}, {"Mensagem: ORA-00001"});
    addQuery("restriction flags",
             "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
             "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL",
             {}, {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {"0|1|0"});
    // With WHERE 1 = 0, the query yields only its column names, taken from the aliases. This is
    // how the form builds an empty criteria grid.
    addQuery("filter criteria of the browse form",
             lines({"select  rpad(' ',2) conector,", "rpad(' ',30) campo,", "rpad(' ',15) operador,",
                    "rpad(' ',40) valor1,", "rpad(' ',40) valor2", "from dual", "where 1 = 0"}),
             {}, {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}, {});
    addQuery("filter criteria of the filter dialog",
             lines({"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo,",
                    "           rpad(' ',15) operador,", "           rpad(' ',40) valor1,",
                    "           rpad(' ',40) valor2", "    from dual", "where 1 = 0"}),
             {}, {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}, {});

    // The quoted aliases keep their accents and mixed case as column names in every lookup below.
    const QString languages = QStringLiteral("select id_idioma \"Código\", descricao \"Descrição\" from korva_pcp.idioma");
    const QStringList lookupColumns{"Código", "Descrição"};
    addQuery("language lookup", lookup(languages), {}, lookupColumns, {"1|PORTUGUÊS", "2|ESPAÑOL"}, false);
    // Upper on the accented value must still match 'PORT%'.
    addQuery("lookup search upper case", lookup(languages, "WHERE Upper(\"Descrição\") LIKE 'PORT%' "), {},
             lookupColumns, {"1|PORTUGUÊS"});
    // Lower must fold the non-ASCII Ñ for 'españ%' to match, so case folding goes beyond ASCII.
    addQuery("lookup search lower case", lookup(languages, "WHERE Lower(\"Descrição\") LIKE 'españ%' "), {},
             lookupColumns, {"2|ESPAÑOL"});
    // The numeric code compared with the text '2' must match as a number.
    addQuery("lookup search number as text", lookup(languages, "WHERE \"Código\" = '2' "), {}, lookupColumns,
             {"2|ESPAÑOL"});
    // Upper applied to a number turns it into text, so LIKE '1%' matches code 1.
    addQuery("lookup search number starting", lookup(languages, "WHERE Upper(\"Código\") LIKE '1%' "), {},
             lookupColumns, {"1|PORTUGUÊS"});
    // A doubled quote inside the search literal; no row matches.
    addQuery("lookup search quote", lookup(languages, "WHERE \"Descrição\" = 'O''BRIEN' "), {}, lookupColumns, {});
    addQuery("lookup search empty starting", lookup(languages, "WHERE Upper(\"Descrição\") LIKE '%' "), {},
             lookupColumns, {"1|PORTUGUÊS", "2|ESPAÑOL"}, false);
    // Oracle treats '' as NULL, so "= ''" is never true and no row is returned.
    addQuery("lookup search empty equal", lookup(languages, "WHERE \"Descrição\" = '' "), {}, lookupColumns, {});
    // Sorting by the description puts language 2 before language 1.
    addQuery("lookup title order", lookup(languages, QString(), "ORDER BY \"Descrição\""), {}, lookupColumns,
             {"2|ESPAÑOL", "1|PORTUGUÊS"});
    addQuery("lookup order field", lookup(languages, "WHERE \"Código\" > '0' ", "ORDER BY \"Código\""), {},
             lookupColumns, {"1|PORTUGUÊS", "2|ESPAÑOL"});
    // Layout 10 already links packages 1 and 2 (rows 100 and 101), so NOT EXISTS leaves only
    // package 3.
    addQuery("package lookup",
             lookup(" SELECT GRF.ID_PACOTE_GRF \"Código\", GRF.DESCRICAO \"Descrição\" FROM KORVA_PCP.PACOTE_GRF GRF  "
                    "WHERE NOT EXISTS(SELECT 1 FROM KORVA_VEN.LAYOUT_EXP_GRF G2 WHERE G2.ID_PACOTE_GRF = "
                    "GRF.ID_PACOTE_GRF  AND G2.ID_LAYOUT_EXP = 10)"),
             {}, lookupColumns, {"3|SÍMBOLO"});
    // Layout 12 fails novo_layout = 1, leaving 10, 11, 13 and 14. The row is checked in order, so
    // the ORDER BY inside the view must survive the outer SELECT * FROM (...).
    const QString sourceLayouts = QStringLiteral(
        "select l.id_layout_exp \"Código\", l.descricao \"Descrição\", e.codigo_empresa \"Empresa\", "
        "e.razao_social \"Razão Social\" from korva_ven.layout_exp l, korva_fis.empresa e "
        "where e.codigo_empresa = l.codigo_empresa AND l.novo_layout = 1 ORDER BY l.id_layout_exp ASC");
    const QStringList sourceColumns{"Código", "Descrição", "Empresa", "Razão Social"};
    addQuery("source layout lookup", lookup(sourceLayouts), {}, sourceColumns,
             {"10|ETIQUETA CAIXA|1|KORVA ALIMENTOS", "11|ETIQUETA SEM IDIOMA|1|KORVA ALIMENTOS",
              "13|ETIQUETA INATIVA|1|KORVA ALIMENTOS", "14|ETIQUETA ACME|7|ACME"});
    addQuery("source layout search", lookup(sourceLayouts, "WHERE Upper(\"Descrição\") LIKE '%CAIXA%' "), {},
             sourceColumns, {"10|ETIQUETA CAIXA|1|KORVA ALIMENTOS"});
    // Only codes 1 and 7 pass the permission filter. Ordering by name puts company 7 first.
    addQuery("destination company lookup",
             lookup("SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM KORVA_FIS.EMPRESA E "
                    "WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY E.RAZAO_SOCIAL"),
             {}, {"Código", "Razão Social"}, {"7|ACME", "1|KORVA ALIMENTOS"});
    // The text after the ORDER BY marker starts with AND and extends the WHERE clause. Company 1's
    // active layouts are therefore 10, 11 and 12; 13 has ATIVO 0.
    addQuery("report lookup with the active filter",
             lines({"SELECT T.*  FROM (",
                    "select l.id_layout_exp \"Código\", l.descricao \"Descrição\", l.ativo from korva_ven.layout_exp l "
                    "where l.codigo_empresa = 1",
                    ") T ", "/* Clausula WHERE */", "WHERE Upper(\"Descrição\") LIKE '%' ", "/* Clausula ORDER BY */",
                    " AND ATIVO = 1 "}),
             {}, {"Código", "Descrição", "ATIVO"},
             {"10|ETIQUETA CAIXA|1", "11|ETIQUETA SEM IDIOMA|1", "12|ETIQUETA ANTIGA|1"}, false);
    // Both descriptions contain an O. DESC ordering puts language 1 before language 2, and the
    // trailing comment is ignored.
    addQuery("word search of the simple lookup",
             "select id_idioma, descricao from korva_pcp.idioma where descricao like :WordSearch "
             "order by \"DESCRICAO\" DESC /* ORDER DESC */",
             {{"WordSearch", "%O%"}}, {"ID_IDIOMA", "DESCRICAO"}, {"1|PORTUGUÊS", "2|ESPAÑOL"});

    // to_char(code, '09') reserves a sign position, so code 1 becomes " 01" and the label "( 01)
    // ...". The outer ORDER BY uses that label, so "( 01)" sorts before "( 07)". The qualifier
    // EMPRESA names the table without its schema.
    addQuery("companies of the list",
             lines({"select /*PRG# 4405*/ *", "from(", "select codigo_empresa,",
                    "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,",
                    "razao_social desc_razao_social", "from korva_fis.empresa",
                    "where KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1", ")", "order by razao_social"}),
             {}, {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "DESC_RAZAO_SOCIAL"},
             {"1|( 01) KORVA ALIMENTOS|KORVA ALIMENTOS", "7|( 07) ACME|ACME"});
    // The (+) mark makes idioma the optional side, so a layout without a language is still listed.
    // Later rows expect exactly that for layout 11.
    const QString mainQuery =
        lines({"SELECT l.id_layout_exp,", "l.codigo_empresa,", "l.descricao,", "l.ativo,", "l.id_idioma,",
               "l.data_ultima_impressao,", "l.novo_layout,", "i.descricao descricao_idioma",
               "FROM korva_ven.layout_exp l,", "korva_pcp.idioma i", "WHERE i.id_idioma(+) = l.id_idioma",
               "AND l.novo_layout = 1", "AND l.ativo = :ativo", "AND l.codigo_empresa = :codigo_empresa",
               "ORDER BY l.id_layout_exp ASC"});
    const QStringList mainColumns{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                                  "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "DESCRICAO_IDIOMA"};
    // Layout 11 keeps its row, with NULL language and NULL description. Layout 10's date, stored
    // through TO_DATE in day/month order, comes back in ISO order with its time.
    addQuery("layout list", mainQuery, {{"ativo", 1.0}, {"codigo_empresa", 1.0}}, mainColumns,
             {"10|1|ETIQUETA CAIXA|1|1|2024-05-06 07:08:09|1|PORTUGUÊS",
              "11|1|ETIQUETA SEM IDIOMA|1|<NULL>|<NULL>|1|<NULL>"});
    // Only layout 13 is inactive for company 1; its language 2 supplies the description.
    addQuery("layout list inactive", mainQuery, {{"ativo", 0.0}, {"codigo_empresa", 1.0}}, mainColumns,
             {"13|1|ETIQUETA INATIVA|0|2|<NULL>|1|ESPAÑOL"});
    // The appended ORDER BY becomes a second one after the list's own. moduleQueries detects this
    // row by its tag and expects ORA-00933 instead of comparing the empty rows given here.
    addQuery("layout list sorted by a title",
             mainQuery + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"DESCRICAO\"",
             {{"ativo", 1.0}, {"codigo_empresa", 1.0}}, mainColumns, {}); // two ORDER BY: refused, as by Oracle
    // Only links 100 and 101 belong to layout 10. The row is unordered because the statement has
    // no ORDER BY.
    addQuery("package links",
             lines({"SELECT", "EXG.ID_LAYOUT_EXP_GRF,", "EXG.ID_LAYOUT_EXP,", "EXG.ID_PACOTE_GRF EXG_PACOTE_GRF,",
                    "GRF.ID_PACOTE_GRF,", "GRF.DESCRICAO", "FROM KORVA_VEN.LAYOUT_EXP_GRF EXG,",
                    "KORVA_PCP.PACOTE_GRF GRF", "WHERE EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF",
                    "AND   EXG.ID_LAYOUT_EXP = :LAYOUT_EXP"}),
             {{"LAYOUT_EXP", 10.0}}, {"ID_LAYOUT_EXP_GRF", "ID_LAYOUT_EXP", "EXG_PACOTE_GRF", "ID_PACOTE_GRF", "DESCRICAO"},
             {"100|10|1|1|LOGOTIPO", "101|10|2|2|SELO"}, false);
    addQuery("last print", "SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP",
             {{"ID_LAYOUT_EXP", 10.0}}, {"DATA_ULTIMA_IMPRESSAO"}, {"2024-05-06 07:08:09"});
    addQuery("data query", "SELECT SQL FROM KORVA_VEN.LAYOUT_EXP WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP",
             {{"ID_LAYOUT_EXP", 10.0}}, {"SQL"}, {"SELECT 1 FROM DUAL"});
    addQuery("templates",
             "SELECT LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI FROM KORVA_VEN.LAYOUT_EXP WHERE  "
             "ID_LAYOUT_EXP = :ID_LAYOUT_EXP",
             {{"ID_LAYOUT_EXP", 10.0}}, {"LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"},
             {"ZPL203|ZPL300|ZPL600"});
    // Two binds; the company is bound as an int here rather than a double.
    const QString resolution = lines({"select B.RESOLUCAO_IMPRESSORA_ZEBRA", "from korva_pcp.parametro_balanca b",
                                      "where b.codigo_empresa = :codigo_empresa", "and b.estacao = :estacao"});
    addQuery("printer resolution", resolution, {{"codigo_empresa", 1}, {"estacao", "ESTACAO01"}},
             {"RESOLUCAO_IMPRESSORA_ZEBRA"}, {"2"});
    addQuery("printer resolution missing", resolution, {{"codigo_empresa", 1}, {"estacao", "OUTRA"}},
             {"RESOLUCAO_IMPRESSORA_ZEBRA"}, {});
    // Column names written with a lower-case "dpi" come out fully upper case in the result
    // columns.
    const QString printedLayout =
        lines({"SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi",
               "FROM KORVA_VEN.LAYOUT_EXP L", "WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP", "AND L.NOVO_LAYOUT = 1"});
    const QStringList printedColumns{"SQL", "LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"};
    addQuery("printed layout", printedLayout, {{"ID_LAYOUT_EXP", 10.0}}, printedColumns,
             {"SELECT 1 FROM DUAL|ZPL203|ZPL300|ZPL600"});
    // Layout 12 has NOVO_LAYOUT 0, so the printed-layout query finds nothing for it.
    addQuery("printed layout of the old kind", printedLayout, {{"ID_LAYOUT_EXP", 12.0}}, printedColumns, {});

    const QString browse = QStringLiteral(
        "SELECT l.id_layout_exp, l.descricao, l.data_ultima_impressao FROM korva_ven.layout_exp l\n"
        "/* Clausula WHERE */\n");
    const QStringList browseColumns{"ID_LAYOUT_EXP", "DESCRICAO", "DATA_ULTIMA_IMPRESSAO"};
    // AND binds tighter than OR, so the filter is: CAIXA, OR (date in range AND id in 10-12), OR
    // no language. Layout 10 matches the first term and 11 the last. Layout 12 has no date, and 13
    // and 14 match nothing. A format with '-' also accepts text written with '/'.
    addQuery("filter", browse + "WHERE \n  \"DESCRICAO\" LIKE '%CAIXA%' \n"
                                "OR  \"DATA_ULTIMA_IMPRESSAO\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND "
                                "TO_DATE('31/12/2024', 'DD-MM-YYYY') \n"
                                "AND  \"ID_LAYOUT_EXP\" IN (10,11,12) \nOR  \"ID_IDIOMA\" IS NULL \n"
                                "/* Clausula ORDER BY */\nORDER BY \"ID_LAYOUT_EXP\"",
             {}, browseColumns,
             {"10|ETIQUETA CAIXA|2024-05-06 07:08:09", "11|ETIQUETA SEM IDIOMA|<NULL>"});
    // The trailing AND 1 = 0 is the form's trial run: the statement must translate and run, yet
    // returns no rows.
    addQuery("filter trial", browse + "WHERE \n  \"DESCRICAO\" LIKE 'ETIQUETA%' \nAND  \"ATIVO\" <> 5 \nAND 1 = 0", {},
             browseColumns, {});
    addQuery("filter trial without criteria", browse + "WHERE 1 = 0", {}, browseColumns, {});
}

void tst_SqlTranslator::moduleQueries()
{
    QFETCH(QString, statement);
    QFETCH(QVariantMap, binds);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, rows);
    QFETCH(bool, ordered);
    // This row expects a refusal rather than rows, so it is caught by its tag before the normal
    // comparison.
    if (QByteArray(QTest::currentDataTag()) == "layout list sorted by a title") {
        QCOMPARE(failureCode(db(), statement), QStringLiteral("ORA-00933"));
        return;
    }
    const SqliteFixture::Result result = db().oracle(statement, binds);
    QCOMPARE(result.columns, columns);
    QStringList actual = rowTexts(result);
    // Unordered rows are sorted on both sides before the comparison, so only the set of rows must
    // agree.
    if (!ordered) {
        actual.sort();
        rows.sort();
    }
    QCOMPARE(actual, rows);
}

// The update objects of the list and the GRF page, and the text writers.
void tst_SqlTranslator::moduleUpdates()
{
    // ID_IDIOMA is bound as an invalid QVariant, so the new layout 20 stores NULL there.
    db().oracle(lines({"insert into korva_ven.layout_exp",
                       "(ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT)", "values",
                       "(:ID_LAYOUT_EXP, :CODIGO_EMPRESA, :DESCRICAO, :ATIVO, :ID_IDIOMA, :NOVO_LAYOUT)"}),
                {{"ID_LAYOUT_EXP", 20.0}, {"CODIGO_EMPRESA", 1.0}, {"DESCRICAO", "NOVA"}, {"ATIVO", 1.0},
                 {"ID_IDIOMA", QVariant()}, {"NOVO_LAYOUT", 1.0}});
    // The update changes the primary key itself, from 20 to 21, finding the row through the OLD_
    // bind as the module's update object does.
    db().oracle(lines({"update korva_ven.layout_exp", "set", "ID_LAYOUT_EXP = :ID_LAYOUT_EXP,",
                       "CODIGO_EMPRESA = :CODIGO_EMPRESA,", "DESCRICAO = :DESCRICAO,", "ATIVO = :ATIVO,",
                       "ID_IDIOMA = :ID_IDIOMA", "where", "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"}),
                {{"ID_LAYOUT_EXP", 21.0}, {"CODIGO_EMPRESA", 1.0}, {"DESCRICAO", "ALTERADA"}, {"ATIVO", 0.0},
                 {"ID_IDIOMA", 2.0}, {"OLD_ID_LAYOUT_EXP", 20.0}});
    db().oracle(lines({"UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = :SQL", "WHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP"}),
                {{"SQL", "SELECT 'x' A FROM DUAL"}, {"ID_LAYOUT_EXP", 21.0}});
    // The three template columns are written one at a time, each with a bind named after its own
    // column.
    for (const char *column : {"LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"}) {
        const QString name = QString::fromLatin1(column);
        // Both %1 markers take the same argument, giving for example "SET LAYOUT_ETIQUETA =
        // :LAYOUT_ETIQUETA".
        db().oracle(QStringLiteral("UPDATE KORVA_VEN.LAYOUT_EXP SET %1 = :%1\nWHERE  ID_LAYOUT_EXP = :ID_LAYOUT_EXP").arg(name),
                    {{name, "^XA" + name + "^XZ"}, {"ID_LAYOUT_EXP", 21.0}});
    }
    // Ids above 14 select only the row added here. NOVO_LAYOUT stays 1 from the insert because the
    // update did not touch it.
    QCOMPARE(rowTexts(db().oracle("SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT, SQL, "
                                  "LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI "
                                  "FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP > 14")),
             QStringList{"21|ALTERADA|0|2|1|SELECT 'x' A FROM DUAL|^XALAYOUT_ETIQUETA^XZ|"
                         "^XALAYOUT_ETIQUETA_300DPI^XZ|^XALAYOUT_ETIQUETA_600DPI^XZ"});
    db().oracle(lines({"delete from korva_ven.layout_exp", "where", "ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"}),
                {{"OLD_ID_LAYOUT_EXP", 21.0}});
    // After the delete by OLD_ID_LAYOUT_EXP, no row above 14 remains.
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP > 14"), QStringLiteral("0"));

    db().oracle(lines({"INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF", "(", "ID_LAYOUT_EXP_GRF,", "ID_LAYOUT_EXP,",
                       "ID_PACOTE_GRF", ")", "VALUES", "(", ":ID_LAYOUT_EXP_GRF,", ":ID_LAYOUT_EXP,", ":ID_PACOTE_GRF",
                       ")"}),
                {{"ID_LAYOUT_EXP_GRF", 104.0}, {"ID_LAYOUT_EXP", 10.0}, {"ID_PACOTE_GRF", 3.0}});
    // Layout 10 had links 100 and 101, so adding 104 makes 3.
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = 10"), QStringLiteral("3"));
    db().oracle("DELETE FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP_GRF = :ID", {{"ID", 104.0}});
    // Deleting 104 brings layout 10 back to 2 links.
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = 10"), QStringLiteral("2"));
}

// Read, then delete, the rows the host handed over; '*' has no pattern meaning.
void tst_SqlTranslator::sessionParameters()
{
    // Only the two rows that begin with the exact text *BDE* are deleted. The 'X' row and the
    // lower-case row survive because '*' is literal and LIKE is case-sensitive.
    db().oracle("delete korva.korva_session where name like '*BDE*%'");
    // '*' sorts before 'X', so the lower-case row comes first.
    QCOMPARE(rowTexts(db().oracle("select name from korva.korva_session order by name")),
             (QStringList{"*bde*minusculo", "XBDE*OUTRO"}));
}

void tst_SqlTranslator::serverClockAndSequence()
{
    // The quoted alias keeps its mixed case, and SYSDATE comes back as ISO date text.
    const SqliteFixture::Result clock = db().oracle(QStringLiteral("SELECT SYSDATE ") + "\"Data\"" + " FROM DUAL");
    QCOMPARE(clock.columns, QStringList{"Data"});
    QVERIFY(isIsoDateText(clock.rows.first().first()));

    const QString next = QStringLiteral("SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL SEQUENCIAL FROM DUAL");
    const SqliteFixture::Result first = db().oracle(next);
    QCOMPARE(first.columns, QStringList{"SEQUENCIAL"});
    // The first NEXTVAL gives the sequence's START WITH value, 20.
    QCOMPARE(first.rows, (QList<QStringList>{{"20"}}));
    // The next call gives 21, and the other sequence starts independently at 1.
    QCOMPARE(db().value(next), QStringLiteral("21"));
    QCOMPARE(db().value("SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL SEQUENCIAL FROM DUAL"), QStringLiteral("1"));
    // An unknown sequence is reported with the full Oracle message, not only the code.
    QCOMPARE(db().error("SELECT KORVA_VEN.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL"),
             QStringLiteral("ORA-02289: sequence does not exist"));
}

// The accounting inconsistencies window: all columns and the first 250 characters.
void tst_SqlTranslator::inconsistencyList()
{
    // The alias DESCRICAO comes after all the i.* columns. Ordering by date puts key K1's earlier
    // day first.
    const SqliteFixture::Result result =
        db().oracle(lines({"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
                           "from korva_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"}));
    QCOMPARE(result.columns, (QStringList{"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO",
                                          "DESCRICAO_ERRO", "DESCRICAO"}));
    QCOMPARE(result.rows.size(), 2);
    // Index 2 is CHAVE and index 6 is the alias DESCRICAO, so row 0 is the short-error row.
    QCOMPARE(result.rows[0][2], QStringLiteral("K1"));
    QCOMPARE(result.rows[0][6], QStringLiteral("ERRO CURTO"));
    // The RPAD row keeps all 300 characters in DESCRICAO_ERRO, while SUBSTR cuts the alias to its
    // first 250.
    QCOMPARE(result.rows[1][5].size(), 300);
    QCOMPARE(result.rows[1][6], result.rows[1][5].left(250));
}

// Routine names fold to upper case. A call without parentheses gets "()". Binds in arguments are
// listed in brackets. A top-level EXCEPTION WHEN OTHERS THEN NULL wraps the body as a Nested!
// item, and a closing '/' line is tolerated.
void tst_SqlTranslator::blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("items");
    QTest::newRow("set company") << "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"
                                 << "Call KORVA.PKG_KORVA.SET_EMPRESA(:EMPRESA)[EMPRESA]";
    QTest::newRow("without parentheses") << "BEGIN KORVA.SET_NLS_PARAMETERS; END;"
                                         << "Call KORVA.SET_NLS_PARAMETERS()";
    QTest::newRow("use of a layout") << " begin \n   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); \n end; "
                                     << "Call KORVA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO(:ID_LAYOUT_EXP)[ID_LAYOUT_EXP]";
    QTest::newRow("change log") << ChangeLogBlock << "Nested!{Sql Insert; Commit}";
    QTest::newRow("joined without separators")
        << "BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"
        << "Call KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA()";
    QTest::newRow("call and delete")
        << "BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
           "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"
        << "Call KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA(); Sql Delete";
    QTest::newRow("layout copy")
        << "begin\nkorva_ven.pkg_layout_exp.copiar_layout(:p_id_layout_exp_origem, :p_id_layout_exp_destino, "
           ":p_codigo_empresa_destino);\nend;"
        << "Call KORVA_VEN.PKG_LAYOUT_EXP.COPIAR_LAYOUT(:P_ID_LAYOUT_EXP_ORIGEM,:P_ID_LAYOUT_EXP_DESTINO,"
           ":P_CODIGO_EMPRESA_DESTINO)[P_ID_LAYOUT_EXP_ORIGEM,P_ID_LAYOUT_EXP_DESTINO,P_CODIGO_EMPRESA_DESTINO]";
    // Literal arguments are kept as written, and '||' inside an argument is rewritten to
    // ora_concat. Only B appears as a bind name.
    QTest::newRow("literal arguments") << "BEGIN pkg.proc(5, 'x', NULL, -1, 'a'||:b); END;"
                                       << "Call PKG.PROC(5,'x',NULL,-1,ora_concat('a', :B))[B]";
    QTest::newRow("empty parentheses") << "BEGIN x.y(); END;" << "Call X.Y()";
    // ROLLBACK WORK is a plain Rollback item.
    QTest::newRow("plain statements") << "BEGIN NULL; COMMIT; ROLLBACK WORK; END;" << "Null; Commit; Rollback";
    QTest::newRow("nested") << "BEGIN BEGIN NULL; END; END;" << "Nested{Null}";
    QTest::newRow("handler at the top") << "BEGIN x.y; EXCEPTION WHEN OTHERS THEN NULL; END;"
                                        << "Nested!{Call X.Y()}";
    QTest::newRow("update and slash") << "BEGIN update korva_ven.layout_exp set ativo = 0 where id_layout_exp = :id; END;\n/"
                                      << "Sql Update";
}

void tst_SqlTranslator::blocks()
{
    QFETCH(QString, text);
    QFETCH(QString, items);
    const TranslatedStatement statement = SqlTranslator::translate(text);
    // A block is translated into items, not into one SQLite text, so its sql stays empty.
    QCOMPARE(statement.kind, StatementKind::Block);
    QVERIFY(statement.sql.isEmpty());
    QCOMPARE(describe(statement.block), items);
}

void tst_SqlTranslator::changeLogBlockRunsItsInsert()
{
    const TranslatedStatement block = SqlTranslator::translate(QString::fromUtf8(ChangeLogBlock));
    // The first item is the Nested! block, and its first item is the insert, whose SQLite text is
    // run directly.
    const BlockItem &insert = block.block.front().nested.front();
    db().sqlite(insert.sql.sql);
    const SqliteFixture::Result log = db().oracle("SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM KORVA.LOG_KORVA");
    QCOMPARE(log.rows.size(), 1);
    // USER becomes the fixture's user, DEMO. The doubled quote and the accented letter in
    // OBSERVACAO come back unescaped and intact.
    QCOMPARE(log.rows[0][0], QStringLiteral("DEMO"));
    QVERIFY(isIsoDateText(log.rows[0][1]));
    QCOMPARE(log.rows[0].mid(2), (QStringList{"F_LayoutEtiquetaDetalhe", "insert", "it's 1 - início"}));

    const TranslatedStatement clear = SqlTranslator::translate(
        "BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    // The last item of this block is its DELETE. Running it clears both inconsistency rows.
    db().sqlite(clear.block.back().sql.sql);
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), QStringLiteral("0"));
}

void tst_SqlTranslator::blockErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty block") << "BEGIN END;"
                                 << "ORA-06550: line 1, column 7:\nPLS-00103: Encountered the symbol \"END\"";
    QTest::newRow("missing semicolon") << "BEGIN\n  x.y\nEND;"
                                       << "ORA-06550: line 3, column 1:\nPLS-00103: Encountered the symbol \"END\"";
    QTest::newRow("end of text") << "BEGIN NULL;"
                                 << "ORA-06550: line 1, column 12:\nPLS-00103: Encountered the symbol \"end-of-file\"";
    QTest::newRow("END without semicolon") << "BEGIN NULL; END" << "ORA-06550";
    QTest::newRow("assignment") << "BEGIN x := 1; END;" << "ORA-06550";
    QTest::newRow("IF") << "BEGIN IF x = 1 THEN NULL; END IF; END;" << "ORA-06550";
    QTest::newRow("DECLARE") << "DECLARE v NUMBER; BEGIN NULL; END;" << "ORA-06550";
    QTest::newRow("SELECT without INTO") << "BEGIN SELECT 1 FROM DUAL; END;" << "ORA-06550";
    QTest::newRow("other handler") << "BEGIN NULL; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;" << "ORA-06550";
    QTest::newRow("handler doing work") << "BEGIN NULL; EXCEPTION WHEN OTHERS THEN ROLLBACK; END;" << "ORA-06550";
    QTest::newRow("text after the block") << "BEGIN NULL; END; x" << "ORA-06550";
    QTest::newRow("named argument") << "BEGIN x.y(a => 1); END;" << "ORA-06550";
    // The bad argument is reported at column 7, where the call KORVA.X begins, with the expression
    // error inside the message.
    QTest::newRow("bad argument") << "BEGIN KORVA.X(; END;"
                                  << "ORA-06550: line 1, column 7:\nPL/SQL: ORA-00936: missing expression";
    // A malformed SQL statement inside a block is reported at the line where that statement
    // starts.
    QTest::newRow("bad statement") << "BEGIN\nDELETE korva.t WHERE ; END;"
                                   << "ORA-06550: line 2, column 1:\nPL/SQL: ORA-00936: missing expression";
}

void tst_SqlTranslator::blockErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        SqlTranslator::translate(text);
        QFAIL("translated");
    } catch (const OracleError &e) {
        // Only the 6550 code and the start of the message are checked, so later lines of the
        // message may vary.
        QCOMPARE(e.code(), 6550);
        QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
    }
}

// Unaliased expressions are named as Oracle names them: upper case with blanks dropped outside
// literals, so 'a b' || dummy becomes 'A B'||DUMMY. A qualified column loses its qualifier. A
// sequence is named NEXTVAL. A star expands to the table's columns, in declaration order.
void tst_SqlTranslator::columnNames_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("qualified column") << "select l.id_layout_exp from korva_ven.layout_exp l where l.id_layout_exp = 10"
                                      << QStringList{"ID_LAYOUT_EXP"};
    QTest::newRow("concatenation") << "SELECT 'a'||DUMMY FROM DUAL" << QStringList{"'A'||DUMMY"};
    QTest::newRow("blank inside a literal") << "select 'a b' || dummy from dual" << QStringList{"'A B'||DUMMY"};
    QTest::newRow("function") << "select nvl(null, 0) from dual" << QStringList{"NVL(NULL,0)"};
    QTest::newRow("quoted alias") << "SELECT 1 \"Código\" FROM DUAL" << QStringList{"Código"};
    QTest::newRow("aliases") << "SELECT dummy x, dummy AS y FROM dual" << QStringList{"X", "Y"};
    QTest::newRow("pseudo-columns") << "SELECT SYSDATE, USER FROM DUAL" << QStringList{"SYSDATE", "USER"};
    QTest::newRow("server function") << "SELECT KORVA.PKG_KORVA.Get_Empresa FROM DUAL"
                                     << QStringList{"KORVA.PKG_KORVA.GET_EMPRESA"};
    QTest::newRow("sequence") << "SELECT korva_ven.sq_layout_exp.nextval FROM dual" << QStringList{"NEXTVAL"};
    QTest::newRow("star of a subquery") << "SELECT T.*  FROM (SELECT 1 A, 'x' B FROM DUAL) T" << QStringList{"A", "B"};
    // A subquery column without an alias keeps its text "2" as its name.
    QTest::newRow("subquery without alias") << "select * from (select 1 a, 2 from dual)" << QStringList{"A", "2"};
    QTest::newRow("schema.table.column")
        << "SELECT korva_fis.empresa.razao_social FROM korva_fis.empresa WHERE korva_fis.empresa.codigo_empresa = 7"
        << QStringList{"RAZAO_SOCIAL"};
    QTest::newRow("aggregates") << "select count(*), max(id_idioma) from korva_pcp.idioma"
                                << QStringList{"COUNT(*)", "MAX(ID_IDIOMA)"};
    QTest::newRow("star of a table and more") << "SELECT e.* , 1 FROM korva_fis.empresa e WHERE 1 = 0"
                                              << QStringList{"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO", "1"};
    QTest::newRow("star of a schema table") << "SELECT korva_pcp.idioma.* FROM korva_pcp.idioma"
                                            << QStringList{"ID_IDIOMA", "DESCRICAO"};
    QTest::newRow("signs and parentheses") << "select -1, (1) from dual" << QStringList{"-1", "(1)"};
    QTest::newRow("keyword-like names") << "select action, data from korva.log_korva" << QStringList{"ACTION", "DATA"};
}

void tst_SqlTranslator::columnNames()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, columns);
    // Only the column names are compared, so rows with WHERE 1 = 0 are fine.
    QCOMPARE(db().oracle(statement).columns, columns);
}

// bindNames lists every occurrence in the Oracle text, in order, duplicates included, and folds
// them to upper case. Literals and comments contribute none. DECODE's operand is written once, so
// X is listed once.
void tst_SqlTranslator::binds_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("each occurrence") << "SELECT :a, :B, :a FROM DUAL" << QStringList{"A", "B", "A"};
    QTest::newRow("not in literals or comments") << "SELECT ':x' /* :y */ FROM DUAL -- :z" << QStringList{};
    QTest::newRow("numbered") << "SELECT 1 FROM DUAL WHERE :1 = :2" << QStringList{"1", "2"};
    QTest::newRow("update object") << "UPDATE t SET a = :a WHERE b = :OLD_b" << QStringList{"A", "OLD_B"};
    QTest::newRow("block") << "BEGIN x.y(:a, :b); END;" << QStringList{"A", "B"};
    QTest::newRow("decode repeats its operand") << "SELECT DECODE(:x, 1, 'a', 2, 'b') FROM DUAL" << QStringList{"X"};
}

void tst_SqlTranslator::binds()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, names);
    QCOMPARE(SqlTranslator::translate(statement).bindNames, names);
}

void tst_SqlTranslator::emptyTextIsNull()
{
    // Oracle treats '' as NULL, so '' IS NULL holds and NVL replaces it.
    QCOMPARE(db().value("SELECT COUNT(*) FROM DUAL WHERE '' IS NULL"), QStringLiteral("1"));
    QCOMPARE(db().value("SELECT NVL('', 'vazio') FROM DUAL"), QStringLiteral("vazio"));
    // The inserted '' must be stored as NULL: the next two counts find it with IS NULL and never
    // with = ''.
    db().oracle("INSERT INTO KORVA.LOG_KORVA (USUARIO, FORM) VALUES (USER, '')");
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA.LOG_KORVA WHERE FORM IS NULL"), QStringLiteral("1"));
    QCOMPARE(db().value("SELECT COUNT(*) FROM KORVA.LOG_KORVA WHERE FORM = ''"), QStringLiteral("0"));
    // A bound empty text concatenates as nothing, giving just "b".
    QCOMPARE(db().value("SELECT :a || 'b' FROM DUAL", {{"a", ""}}), QStringLiteral("b"));
}

void tst_SqlTranslator::outerJoins_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("rows");
    // Layout 11 has no language and is listed with a NULL description. Company 1's layouts are 10
    // to 13.
    QTest::newRow("row without a match listed")
        << "SELECT l.id_layout_exp, i.descricao FROM korva_ven.layout_exp l, korva_pcp.idioma i "
           "WHERE i.id_idioma(+) = l.id_idioma AND l.codigo_empresa = 1 ORDER BY 1"
        << QStringList{"10|PORTUGUÊS", "11|<NULL>", "12|PORTUGUÊS", "13|ESPAÑOL"};
    QTest::newRow("mark on the right")
        << "SELECT l.id_layout_exp, i.descricao FROM korva_ven.layout_exp l, korva_pcp.idioma i "
           "WHERE l.id_idioma = i.id_idioma (+) AND l.codigo_empresa = 1 ORDER BY 1"
        << QStringList{"10|PORTUGUÊS", "11|<NULL>", "12|PORTUGUÊS", "13|ESPAÑOL"};
    // A (+)-marked constant condition belongs to the join, not to the WHERE. Layouts whose
    // language is not the second one keep their row with NULL, instead of being filtered out; only
    // 13 shows a description.
    QTest::newRow("marked constant condition")
        << "SELECT l.id_layout_exp, i.descricao FROM korva_ven.layout_exp l, korva_pcp.idioma i "
           "WHERE i.id_idioma(+) = l.id_idioma AND i.descricao(+) = 'ESPAÑOL' AND l.codigo_empresa = 1 ORDER BY 1"
        << QStringList{"10|<NULL>", "11|<NULL>", "12|<NULL>", "13|ESPAÑOL"};
    // The FROM list names the optional tables first, but the marks chain g to l to i. Link 103
    // points to layout 99, so both of its later columns are NULL.
    QTest::newRow("chain listed outer tables first")
        << "SELECT g.id_layout_exp_grf, l.descricao, i.descricao FROM korva_pcp.idioma i, korva_ven.layout_exp l, "
           "korva_ven.layout_exp_grf g WHERE l.id_layout_exp(+) = g.id_layout_exp AND i.id_idioma(+) = l.id_idioma "
           "ORDER BY 1"
        << QStringList{"100|ETIQUETA CAIXA|PORTUGUÊS", "101|ETIQUETA CAIXA|PORTUGUÊS", "102|ETIQUETA SEM IDIOMA|<NULL>",
                       "103|<NULL>|<NULL>"};
    // All 5 layouts survive the outer join inside the subquery.
    QTest::newRow("inside a FROM subquery")
        << "SELECT COUNT(*) FROM (SELECT l.id_layout_exp FROM korva_ven.layout_exp l, korva_pcp.idioma i "
           "WHERE i.id_idioma(+) = l.id_idioma)"
        << QStringList{"5"};
    // Only company 1 has a layout without a language (11), so EXISTS keeps only code 1.
    QTest::newRow("inside EXISTS")
        << "SELECT e.codigo_empresa FROM korva_fis.empresa e WHERE EXISTS (SELECT 1 FROM korva_ven.layout_exp l, "
           "korva_pcp.idioma i WHERE i.id_idioma(+) = l.id_idioma AND l.codigo_empresa = e.codigo_empresa "
           "AND i.id_idioma IS NULL) ORDER BY 1"
        << QStringList{"1"};
    // With one table, the mark acts as a plain condition on dual's single row.
    QTest::newRow("one table") << "SELECT COUNT(*) FROM dual d WHERE d.dummy(+) = 'X'" << QStringList{"1"};
    QTest::newRow("ANSI left join")
        << "SELECT l.id_layout_exp, i.descricao FROM korva_ven.layout_exp l LEFT OUTER JOIN korva_pcp.idioma i "
           "ON i.id_idioma = l.id_idioma WHERE l.codigo_empresa = 1 AND l.ativo = 1 ORDER BY l.id_layout_exp"
        << QStringList{"10|PORTUGUÊS", "11|<NULL>", "12|PORTUGUÊS"};
}

void tst_SqlTranslator::outerJoins()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, rows);
    QCOMPARE(rowTexts(db().oracle(statement)), rows);
}

// Each condition runs against the five layout rows. ROWNUM = 2 and ROWNUM > 1 never hold, because
// the first candidate is numbered 1, is rejected, and the next one is numbered 1 again. ROWNUM >=
// 1 keeps all 5. A limit below 1, literal or bound, keeps none.
void tst_SqlTranslator::rownumLimits_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantMap>("binds");
    QTest::addColumn<int>("rows");
    QTest::newRow("<= 2") << "ROWNUM <= 2" << QVariantMap() << 2;
    QTest::newRow("< 3") << "ROWNUM < 3" << QVariantMap() << 2;
    QTest::newRow("= 1") << "ROWNUM = 1" << QVariantMap() << 1;
    QTest::newRow("= 2 never") << "ROWNUM = 2" << QVariantMap() << 0;
    QTest::newRow("mirrored") << "3 >= ROWNUM" << QVariantMap() << 3;
    QTest::newRow("> 1 never") << "ROWNUM > 1" << QVariantMap() << 0;
    QTest::newRow(">= 1 always") << "ROWNUM >= 1" << QVariantMap() << 5;
    QTest::newRow("<= 0") << "ROWNUM <= 0" << QVariantMap() << 0;
    QTest::newRow("<= -1") << "ROWNUM <= -1" << QVariantMap() << 0;
    QTest::newRow("bind") << "ROWNUM <= :n" << QVariantMap{{"n", 3}} << 3;
    QTest::newRow("bind below one") << "ROWNUM < :n" << QVariantMap{{"n", 1}} << 0;
    // Layouts 10, 11 and 14 pass ativo = 1 AND novo_layout = 1, and ROWNUM then keeps 2 of them.
    QTest::newRow("with other conditions") << "ativo = 1 AND ROWNUM <= 2 AND novo_layout = 1" << QVariantMap() << 2;
    // With two limits, the smaller one, 3, decides.
    QTest::newRow("two limits") << "ROWNUM <= 10 AND ROWNUM <= 3" << QVariantMap() << 3;
}

void tst_SqlTranslator::rownumLimits()
{
    QFETCH(QString, condition);
    QFETCH(QVariantMap, binds);
    QFETCH(int, rows);
    // The condition is appended to a WHERE over layout_exp, whose five rows bound every count
    // above.
    QCOMPARE(db().oracle("SELECT id_layout_exp FROM korva_ven.layout_exp WHERE " + condition, binds).rows.size(), rows);
}

// Oracle numbers the rows before it groups and sorts them.
void tst_SqlTranslator::rownumCountsBeforeSortingAndGrouping()
{
    // The limit applies before the aggregate, so COUNT sees 2 rows, not 5.
    QCOMPARE(db().value("SELECT COUNT(*) FROM korva_ven.layout_exp WHERE ROWNUM <= 2"), QStringLiteral("2"));
    QCOMPARE(db().oracle("SELECT DISTINCT codigo_empresa FROM korva_ven.layout_exp WHERE ROWNUM <= 1").rows.size(), 1);

    // Checks that the ids are non-increasing by testing the reversed sequence for ascending order.
    const auto sortedDescending = [](const SqliteFixture::Result &result) {
        QList<int> ids;
        for (const QStringList &row : result.rows)
            ids << row.first().toInt();
        return std::is_sorted(ids.rbegin(), ids.rend());
    };
    // Three rows are taken first and sorted afterwards. Only their count and descending order are
    // checked, not which ids were taken.
    const SqliteFixture::Result one =
        db().oracle("SELECT id_layout_exp FROM korva_ven.layout_exp WHERE ROWNUM <= 3 ORDER BY id_layout_exp DESC");
    QCOMPARE(one.rows.size(), 3);
    QVERIFY(sortedDescending(one));
    const SqliteFixture::Result joined = db().oracle(
        "SELECT l.id_layout_exp, e.razao_social FROM korva_ven.layout_exp l, korva_fis.empresa e "
        "WHERE e.codigo_empresa = l.codigo_empresa AND ROWNUM <= 3 ORDER BY l.id_layout_exp DESC");
    QCOMPARE(joined.rows.size(), 3);
    QVERIFY(sortedDescending(joined));

    // the top rows of a sorted inline view, and paging over it
    QCOMPARE(rowTexts(db().oracle("SELECT * FROM (SELECT id_layout_exp FROM korva_ven.layout_exp "
                                  "ORDER BY id_layout_exp DESC) WHERE ROWNUM <= 2")),
             (QStringList{"14", "13"}));
    // The inner view sorts ids ascending; ROWNUM <= 4 keeps 10 to 13 and numbers them 1 to 4. rn >
    // 2 then leaves 12 and 13.
    QCOMPARE(rowTexts(db().oracle("SELECT id_layout_exp FROM (SELECT a.*, ROWNUM rn FROM (SELECT id_layout_exp FROM "
                                  "korva_ven.layout_exp ORDER BY id_layout_exp) a WHERE ROWNUM <= 4) WHERE rn > 2")),
             (QStringList{"12", "13"}));
    // ROWNUM numbers the rows of the already sorted view, so the alphabetically first description
    // gets 1.
    QCOMPARE(rowTexts(db().oracle("SELECT ROWNUM, descricao FROM (SELECT descricao FROM korva_pcp.idioma "
                                  "ORDER BY descricao)")),
             (QStringList{"1|ESPAÑOL", "2|PORTUGUÊS"}));
}

// Oracle sorts NULL as the largest value: last when ascending and first when descending, unless
// NULLS FIRST or NULLS LAST says otherwise. Across the five layouts, id_idioma holds 1, 1, 2, 2
// and one NULL.
void tst_SqlTranslator::nullOrdering_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("ascending: NULLs last") << "ORDER BY id_idioma" << QStringList{"1", "1", "2", "2", "<NULL>"};
    QTest::newRow("ASC") << "ORDER BY id_idioma ASC" << QStringList{"1", "1", "2", "2", "<NULL>"};
    QTest::newRow("descending: NULLs first") << "ORDER BY id_idioma DESC" << QStringList{"<NULL>", "2", "2", "1", "1"};
    QTest::newRow("NULLS FIRST kept") << "ORDER BY id_idioma NULLS FIRST" << QStringList{"<NULL>", "1", "1", "2", "2"};
    QTest::newRow("DESC NULLS LAST kept") << "ORDER BY id_idioma DESC NULLS LAST"
                                          << QStringList{"2", "2", "1", "1", "<NULL>"};
    QTest::newRow("by position") << "ORDER BY 1" << QStringList{"1", "1", "2", "2", "<NULL>"};
}

void tst_SqlTranslator::nullOrdering()
{
    QFETCH(QString, order);
    QFETCH(QStringList, rows);
    QCOMPARE(rowTexts(db().oracle("SELECT id_idioma FROM korva_ven.layout_exp " + order)), rows);
    // ORDER BY 1 on a UNION must also put the NULL from dual last.
    QCOMPARE(rowTexts(db().oracle("SELECT id_idioma FROM korva_pcp.idioma UNION SELECT NULL FROM dual ORDER BY 1")),
             (QStringList{"1", "2", "<NULL>"}));
}

// LIKE is case-sensitive, accented letters included. ESCAPE makes _ and % literal. A number on the
// left is matched as its text.
void tst_SqlTranslator::likeIsCaseSensitive_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("matches");
    QTest::newRow("other case") << "'abc' LIKE 'A%'" << "0";
    QTest::newRow("same case") << "'Abc' LIKE 'A%'" << "1";
    QTest::newRow("accented other case") << "'ção' LIKE 'Ç%'" << "0";
    QTest::newRow("accented same case") << "'Ção' LIKE 'Ç%'" << "1";
    QTest::newRow("escape") << "'a_b' LIKE 'a\\_b' ESCAPE '\\'" << "1";
    QTest::newRow("escaped is literal") << "'axb' LIKE 'a\\_b' ESCAPE '\\'" << "0";
    QTest::newRow("escaped percent") << "'100%' LIKE '100!%' ESCAPE '!'" << "1";
    QTest::newRow("NOT LIKE") << "'abc' NOT LIKE 'a%'" << "0";
    QTest::newRow("number") << "5 LIKE '5%'" << "1";
}

void tst_SqlTranslator::likeIsCaseSensitive()
{
    QFETCH(QString, condition);
    QFETCH(QString, matches);
    // The count over dual's single row is "1" when the condition holds and "0" when it does not.
    QCOMPARE(db().value("SELECT COUNT(*) FROM DUAL WHERE " + condition), matches);
}

// A text literal compared with the DATE column is read as a day/month/year date, with or without a
// time. Only layout 10 has a date, so true gives count 1. A text column compared with the same
// literal stays a text comparison. An impossible day fails with ORA-01839.
void tst_SqlTranslator::textComparedWithDate_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("result");
    QTest::newRow("after a day") << "data_ultima_impressao > '01/05/2024'" << "1";
    QTest::newRow("before a day") << "data_ultima_impressao < '01/05/2024'" << "0";
    QTest::newRow("equal with time") << "data_ultima_impressao = '06/05/2024 07:08:09'" << "1";
    QTest::newRow("text on the left") << "'06/05/2024' <= data_ultima_impressao" << "1";
    QTest::newRow("between") << "data_ultima_impressao BETWEEN '01/01/2024' AND '31/12/2024'" << "1";
    QTest::newRow("text column stays text") << "descricao = '06/05/2024'" << "0";
    QTest::newRow("no such date") << "data_ultima_impressao = '31/02/2024'" << "ORA-01839";
}

void tst_SqlTranslator::textComparedWithDate()
{
    QFETCH(QString, condition);
    QFETCH(QString, result);
    const QString statement = "SELECT COUNT(*) FROM korva_ven.layout_exp WHERE " + condition;
    const QString code = failureCode(db(), statement);
    // The statement's failure code when there is one, otherwise its value, so valid and invalid
    // rows share one comparison.
    QCOMPARE(code.isEmpty() ? db().value(statement) : code, result);
}

// The driver picks Qt types from the declared types SQLite reports.
void tst_SqlTranslator::declaredTypes()
{
    // Oracle column types are mapped to the declared types SQLite reports. Checked in order:
    // VARCHAR2(40 CHAR) and NVARCHAR2 become VARCHAR2(n); TIMESTAMP and TIMESTAMP WITH TIME ZONE
    // become DATE; INTEGER becomes NUMBER(38); RAW becomes BLOB and LONG becomes CLOB; FLOAT and
    // NUMBER(*,0) become NUMBER.
    db().oracle("CREATE TABLE KORVA.TIPOS (A NUMBER, B NUMBER(10,2), C VARCHAR2(40 CHAR), D CHAR(2), "
                "E NVARCHAR2(10), F DATE, G TIMESTAMP, H CLOB, I BLOB, J INTEGER, K RAW(16), L LONG, M FLOAT, "
                "N NUMBER(*,0), O TIMESTAMP(6) WITH TIME ZONE, P BINARY_DOUBLE)");
    const SqliteFixture::Result result = db().oracle("SELECT * FROM KORVA.TIPOS");
    QCOMPARE(result.declaredTypes,
             (QStringList{"NUMBER", "NUMBER(10,2)", "VARCHAR2(40)", "CHAR(2)", "VARCHAR2(10)", "DATE", "DATE",
                          "CLOB", "BLOB", "NUMBER(38)", "BLOB", "CLOB", "NUMBER", "NUMBER", "DATE", "BINARY_DOUBLE"}));
    // The declared type is reported also through a table alias, with WHERE 1 = 0 returning no
    // rows.
    QCOMPARE(db().oracle("SELECT l.descricao FROM korva_ven.layout_exp l WHERE 1 = 0").declaredTypes,
             QStringList{"VARCHAR2(60)"});

    // numbers in a NUMBER column are numbers; texts of digits in a VARCHAR2 column stay texts
    db().oracle("INSERT INTO KORVA.TIPOS (A, C) VALUES ('5', '007')");
    // '5' inserted into a NUMBER column becomes a number, so A + 1 gives 6. '007' in the VARCHAR2
    // column keeps its leading zeros.
    QCOMPARE(rowTexts(db().oracle("SELECT A + 1, C FROM KORVA.TIPOS")), QStringList{"6|007"});
}

void tst_SqlTranslator::definitionStatements()
{
    // The defaults 'sem nome', SYSDATE and USER, a CHECK, and a foreign key with ON DELETE CASCADE
    // all have to translate. The insert below relies on the three defaults.
    db().oracle("CREATE TABLE korva.etiqueta_extra (id NUMBER NOT NULL, nome VARCHAR2(20) DEFAULT 'sem nome', "
                "criado DATE DEFAULT SYSDATE, usuario VARCHAR2(30) DEFAULT USER, valor NUMBER CHECK (valor >= 0), "
                "id_layout NUMBER, CONSTRAINT pk_etiqueta_extra PRIMARY KEY (id), "
                "CONSTRAINT fk_layout FOREIGN KEY (id_layout) REFERENCES korva_ven.layout_exp (id_layout_exp) "
                "ON DELETE CASCADE)");
    // The unique index on nome makes a second row with the default 'sem nome' collide, as the
    // second failing insert shows.
    db().oracle("CREATE UNIQUE INDEX korva.ix_etiqueta_nome ON korva.etiqueta_extra (nome)");
    // An index on an expression and a DESC column must translate too.
    db().oracle("CREATE INDEX korva.ix_etiqueta_upper ON korva.etiqueta_extra (UPPER(nome), valor DESC)");
    db().oracle("INSERT INTO korva.etiqueta_extra (id, valor) VALUES (1, 5)");
    QCOMPARE(rowTexts(db().oracle("SELECT nome, usuario FROM korva.etiqueta_extra")), QStringList{"sem nome|DEMO"});
    QVERIFY(isIsoDateText(db().value("SELECT criado FROM korva.etiqueta_extra")));
    // Only the constraint word is checked; the rest of the error text is SQLite's own.
    QVERIFY(db().error("INSERT INTO korva.etiqueta_extra (id, valor) VALUES (2, -1)").contains("CHECK"));
    QVERIFY(db().error("INSERT INTO korva.etiqueta_extra (id, nome) VALUES (3, 'sem nome')").contains("UNIQUE"));

    // ADD takes either a parenthesised list or a single column. The existing row gets NULL for the
    // listed columns and 'preto' from the default.
    db().oracle("ALTER TABLE korva.etiqueta_extra ADD (obs VARCHAR2(100), peso NUMBER(8,3))");
    db().oracle("ALTER TABLE korva.etiqueta_extra ADD cor VARCHAR2(10) DEFAULT 'preto'");
    QCOMPARE(rowTexts(db().oracle("SELECT obs, peso, cor FROM korva.etiqueta_extra")), QStringList{"<NULL>|<NULL>|preto"});

    // WITH READ ONLY is accepted. CREATE OR REPLACE then swaps in a view whose column list renames
    // id to CODIGO.
    db().oracle("CREATE VIEW korva.v_extra AS SELECT id, nome FROM korva.etiqueta_extra WITH READ ONLY");
    db().oracle("CREATE OR REPLACE VIEW korva.v_extra (codigo) AS SELECT id FROM korva.etiqueta_extra");
    QCOMPARE(db().oracle("SELECT * FROM korva.v_extra").columns, QStringList{"CODIGO"});
    db().oracle("DROP VIEW korva.v_extra");

    db().oracle("TRUNCATE TABLE korva.etiqueta_extra");
    QCOMPARE(db().value("SELECT COUNT(*) FROM korva.etiqueta_extra"), QStringLiteral("0"));
    db().oracle("DROP INDEX korva.ix_etiqueta_nome");
    // CASCADE CONSTRAINTS PURGE is accepted. Afterwards, the table is gone from SQLite.
    db().oracle("DROP TABLE korva.etiqueta_extra CASCADE CONSTRAINTS PURGE");
    QVERIFY(db().error("SELECT * FROM korva.etiqueta_extra").contains("no such table"));
}

void tst_SqlTranslator::errors_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("code");
    // The statement text doubles as the row's name, so a failing row names the statement.
    const auto add = [](const char *statement, const char *code) {
        QTest::newRow(statement) << QString::fromUtf8(statement) << QString::fromLatin1(code);
    };
    // An unknown verb and the MERGE statement both give ORA-00900.
    add("SELEC 1 FROM DUAL", "ORA-00900");
    add("MERGE INTO t USING s ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1", "ORA-00900");
    add("SELECT 1 FROM DUAL WHERE", "ORA-00936");
    add("SELECT FROM DUAL", "ORA-00936");
    add("SELECT (1 FROM DUAL", "ORA-00907");
    add("SELECT 'abc FROM DUAL", "ORA-01756");
    add("SELECT \"abc FROM DUAL", "ORA-01740");
    add("SELECT \"\" FROM DUAL", "ORA-01741");
    add("SELECT 1 FROM DUAL /* x", "ORA-01742");
    add("SELECT 1 FROM DUAL WHERE 1 ! 2", "ORA-00911");
    add("SELECT 1 FROM DUAL xyz abc", "ORA-00933");
    // Two statements in one text are refused with ORA-00933.
    add("SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", "ORA-00933");
    add("SELECT 1", "ORA-00923");
    add("SELECT * FROM", "ORA-00903");
    add("SELECT 1 FROM DUAL WHERE 1", "ORA-00920");
    add("SELECT (1, 2) FROM DUAL", "ORA-00907");
    add("SELECT dummy FROM dual WHERE dummy IS 5", "ORA-00908");
    add("SELECT 1 FROM korva_pcp.idioma AS i", "ORA-00933");
    // ANY, CONNECT BY and FOR UPDATE give ORA-03001, as do the other unsupported forms below.
    add("SELECT 1 FROM DUAL WHERE 1 = ANY (SELECT 1 FROM DUAL)", "ORA-03001");
    add("SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3", "ORA-03001");
    add("SELECT 1 FROM DUAL FOR UPDATE", "ORA-03001");
    add("SELECT SUBSTR('a') FROM DUAL", "ORA-00938");
    add("SELECT SUBSTR('a', 1, 2, 3) FROM DUAL", "ORA-00939");
    add("SELECT DECODE(1, 2) FROM DUAL", "ORA-00938");
    // PERMISSAO_EMPRESA is registered with one argument, so calling it with none gives ORA-06553.
    add("SELECT KORVA.PERMISSAO_EMPRESA() FROM DUAL", "ORA-06553");
    // Unknown functions, qualified or not, fail already at translation with ORA-00904.
    add("SELECT NAO_EXISTE(1) FROM DUAL", "ORA-00904");
    add("SELECT KORVA.NAO_EXISTE(1) FROM DUAL", "ORA-00904");
    add("SELECT a.b.c.d FROM DUAL", "ORA-00904");
    add("SELECT COUNT(DISTINCT dummy) OVER () FROM DUAL", "ORA-03001");
    add("SELECT LISTAGG(dummy) WITHIN GROUP (ORDER BY dummy) OVER () FROM DUAL", "ORA-03001");
    add("INSERT korva.log_korva VALUES (1)", "ORA-00925");
    add("INSERT INTO korva.log_korva (usuario, form) VALUES (1)", "ORA-00947");
    add("INSERT INTO korva.log_korva (usuario) VALUES (1, 2)", "ORA-00913");
    add("INSERT INTO korva.log_korva (usuario)", "ORA-00926");
    add("UPDATE korva.log_korva usuario = 1", "ORA-00971");
    add("UPDATE korva.log_korva SET usuario 1", "ORA-00927");
    add("DELETE korva.log_korva WHERE ROWNUM <= 1", "ORA-03001");
    // An outer-join mark combined with OR, or used with IN, gives ORA-01719.
    add("SELECT 1 FROM korva_ven.layout_exp l, korva_pcp.idioma i WHERE i.id_idioma(+) = l.id_idioma OR l.ativo = 1",
        "ORA-01719");
    add("SELECT 1 FROM korva_ven.layout_exp l WHERE l.id_idioma(+) IN (1, 2)", "ORA-01719");
    // Marks on both sides give ORA-01468. Two tables marked against each other give ORA-01416.
    add("SELECT 1 FROM korva_ven.layout_exp l, korva_pcp.idioma i WHERE i.id_idioma(+) = l.id_idioma(+)", "ORA-01468");
    add("SELECT 1 FROM korva_ven.layout_exp l, korva_pcp.idioma i WHERE i.id_idioma(+) = l.id_idioma "
        "AND l.id_idioma(+) = i.id_idioma",
        "ORA-01416");
    // Mixing an ANSI JOIN with (+) gives ORA-25156.
    add("SELECT 1 FROM korva_ven.layout_exp l JOIN korva_pcp.idioma i ON i.id_idioma = l.id_idioma, "
        "korva_fis.empresa e WHERE e.codigo_empresa(+) = l.codigo_empresa",
        "ORA-25156");
    // A mark in the select list gives ORA-30563. A mark with an unknown qualifier gives ORA-00904.
    add("SELECT l.id_idioma(+) FROM korva_ven.layout_exp l", "ORA-30563");
    add("SELECT 1 FROM korva_ven.layout_exp l, korva_pcp.idioma i WHERE x.id_idioma(+) = l.id_idioma", "ORA-00904");
    // ROWNUM under OR, in ORDER BY, or with GROUP BY over a join gives ORA-03001.
    add("SELECT 1 FROM DUAL WHERE ROWNUM <= 2 OR 1 = 1", "ORA-03001");
    add("SELECT dummy FROM DUAL ORDER BY ROWNUM", "ORA-03001");
    add("SELECT COUNT(*) FROM korva_ven.layout_exp l, korva_fis.empresa e WHERE ROWNUM <= 1 GROUP BY l.ativo",
        "ORA-03001");
    // Among DDL: an unknown type, VARCHAR2 without a length, storage clauses and a bind in a
    // DEFAULT are each refused with their own code.
    add("CREATE TABLE korva.t (a XMLTYPE)", "ORA-00902");
    add("CREATE TABLE korva.t (a VARCHAR2)", "ORA-00906");
    add("CREATE TABLE korva.t (a NUMBER) TABLESPACE users", "ORA-00922");
    add("CREATE TABLE korva.t (a NUMBER DEFAULT :x)", "ORA-01027");
    add("CREATE SYNONYM x FOR y", "ORA-00901");
    add("DROP SYNONYM x", "ORA-00950");
    add("ALTER TABLE korva_pcp.idioma MODIFY (descricao VARCHAR2(80))", "ORA-03001");
    add("ALTER TABLE korva_pcp.idioma ADD CONSTRAINT u UNIQUE (descricao)", "ORA-03001");
    add("ALTER USER x IDENTIFIED BY y", "ORA-00940");
    add("ROLLBACK TO SAVEPOINT a", "ORA-03001");
    // TO_DATE of a non-date text gives ORA-01858. Since failureCode tries both stages, the test
    // accepts it from either one.
    add("SELECT TO_DATE('x') FROM DUAL", "ORA-01858");
}

void tst_SqlTranslator::errors()
{
    QFETCH(QString, statement);
    QFETCH(QString, code);
    // Only the code is compared, whether the failure came from translation or from running the
    // SQLite text.
    QCOMPARE(failureCode(db(), statement), code);
}

// Names the translation cannot know fail in SQLite with its own words, which
// the driver turns into ORA-00904 and ORA-00942. A qualifier that names no
// table of the query is known to be wrong without the tables' columns.
void tst_SqlTranslator::unknownNamesFailWhenRun()
{
    // An unknown column or table keeps SQLite's own wording here. A qualifier that matches no
    // table of the query is refused as ORA-00904 with the quoted qualifier and column.
    QVERIFY(db().error("SELECT nao_existe FROM DUAL").contains("no such column"));
    QCOMPARE(db().error("SELECT x.descricao FROM korva_pcp.idioma i"),
             QStringLiteral("ORA-00904: \"X\".\"DESCRICAO\": invalid identifier"));
    QVERIFY(db().error("SELECT * FROM korva.nao_existe").contains("no such table"));
    // Unknown functions get the Oracle message with their names quoted, qualifier included.
    QCOMPARE(db().error("SELECT NAO_EXISTE(1) FROM DUAL"), QStringLiteral("ORA-00904: \"NAO_EXISTE\": invalid identifier"));
    QCOMPARE(db().error("SELECT KORVA.NAO_EXISTE(1) FROM DUAL"),
             QStringLiteral("ORA-00904: \"KORVA\".\"NAO_EXISTE\": invalid identifier"));
}

void tst_SqlTranslator::translationIsCached()
{
    const QString text = QStringLiteral("SELECT :a || 'x' FROM DUAL WHERE 1 = 1");
    const TranslatedStatement first = SqlTranslator::translate(text);
    const TranslatedStatement second = SqlTranslator::translate(text);
    QCOMPARE(second.sql, first.sql);
    QCOMPARE(second.bindNames, first.bindNames);
    // Equal data pointers show that the second call returned the stored translation, not a new
    // one.
    QVERIFY(second.sql.constData() == first.sql.constData()); // the same text, not a new translation
    // more distinct statements than the cache holds
    for (int i = 0; i < 5000; ++i)
        SqlTranslator::translate(QStringLiteral("SELECT %1 FROM DUAL").arg(i));
    // After 5000 other statements, the first text may be translated again. Only equal text is
    // required, not the same data pointer.
    QCOMPARE(SqlTranslator::translate(text).sql, first.sql);
}

// Nesting is bounded so that no text exhausts the stack; ordinary depths work.
void tst_SqlTranslator::deepNestingIsRefused()
{
    // Builds a text that repeats part the given number of times.
    const auto repeated = [](const char *part, int times) { return QString::fromLatin1(part).repeated(times); };
    // Fifty levels of parentheses are an ordinary depth and evaluate to 1.
    QCOMPARE(db().value("SELECT " + repeated("(", 50) + "1" + repeated(")", 50) + " FROM DUAL"), QStringLiteral("1"));
    // Fifty-one unary minus signs, an odd count, give -1.
    QCOMPARE(db().value("SELECT " + repeated("- ", 51) + "1 FROM DUAL"), QStringLiteral("-1"));
    // Each text nests 100000 levels, through parentheses, NOT, unary minus, NVL, unclosed
    // subqueries or nested BEGIN blocks. Every one must be refused with an error rather than
    // running out of stack.
    const QStringList deep = {
        "SELECT " + repeated("(", 100000) + "1" + repeated(")", 100000) + " FROM DUAL",
        "SELECT 1 FROM DUAL WHERE " + repeated("NOT ", 100000) + "1 = 1",
        "SELECT " + repeated("- ", 100000) + "1 FROM DUAL",
        "SELECT " + repeated("NVL(", 100000) + "1" + repeated(", 0)", 100000) + " FROM DUAL",
        repeated("(SELECT * FROM ", 100000),
        repeated("BEGIN ", 100000) + "NULL; " + repeated("END; ", 100000),
    };
    for (const QString &statement : deep) {
        try {
            SqlTranslator::translate(statement);
            QFAIL("translated");
        } catch (const OracleError &e) {
            // SQL nesting is refused with 3001 and block nesting with 6550; either is accepted for
            // each text.
            QVERIFY(e.code() == 3001 || e.code() == 6550);
        }
    }
}

// Whatever comes in, the translator answers with a translation or an Oracle
// error, and SQLite gets nothing it crashes on.
void tst_SqlTranslator::randomTokenSoupNeverCrashes()
{
    // The words are drawn from this list, mixing keywords, fixture names, operators, literals,
    // binds, comments and type names.
    static const char *const vocabulary[] = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "NULL", "IS", "IN", "LIKE", "BETWEEN", "EXISTS", "CASE",
        "WHEN", "THEN", "ELSE", "END", "ORDER", "BY", "GROUP", "HAVING", "UNION", "MINUS", "DISTINCT", "AS", "ON",
        "JOIN", "LEFT", "INSERT", "INTO", "VALUES", "UPDATE", "SET", "DELETE", "BEGIN", "COMMIT", "CREATE",
        "TABLE", "DROP", "ALTER", "ADD", "INDEX", "SEQUENCE", "NEXTVAL", "ROWNUM", "SYSDATE", "USER", "DUAL",
        "korva_ven.layout_exp", "l", "i", "l.id_idioma", "dummy", "NVL", "DECODE", "TO_CHAR", "TO_DATE",
        "SUBSTR", "TRIM", "CAST", "COUNT", "(", ")", "(+)", ",", ";", ".", "*", "+", "-", "/", "||", "=", "<>",
        "<=", ">", ":x", ":1", "'txt'", "''", "1", "2.5", "\"Q\"", "--c\n", "/*c*/", "EXCEPTION", "OTHERS",
        "KORVA.PKG_KORVA.GET_EMPRESA", "DATE", "'2024-01-01'", "WITH", "x", "NUMBER", "VARCHAR2", "(10)"};
    // The element count of the list, used as the upper bound when drawing indices.
    const int vocabularySize = int(sizeof(vocabulary) / sizeof(vocabulary[0]));
    // The fixed seed makes every run draw the same statements, so a crash can be reproduced.
    QRandomGenerator random(20240515);
    // A fixture of its own for running the translations. SQLite errors there are expected and
    // caught, so only a crash or an exception of another type fails the test.
    SqliteFixture scratch;
    int translated = 0;
    for (int n = 0; n < 4000; ++n) {
        QStringList words;
        // bounded(1, 16) gives 1 to 15 words.
        const int length = random.bounded(1, 16);
        // Half the texts start with SELECT, so more of them reach the query grammar rather than
        // failing at the first word.
        if (random.bounded(2) == 0)
            words << QStringLiteral("SELECT");
        for (int i = 0; i < length; ++i)
            words << QString::fromUtf8(vocabulary[random.bounded(vocabularySize)]);
        const QString text = words.join(QLatin1Char(' '));
        try {
            const TranslatedStatement statement = SqlTranslator::translate(text);
            ++translated;
            // Only SELECT translations are run, so random DDL or DML never changes the scratch
            // database.
            if (!statement.sql.isEmpty() && statement.kind == StatementKind::Select) {
                try {
                    scratch.sqlite(statement.sql);
                } catch (const core::Failure &) {
                }
            }
        } catch (const OracleError &) {
        }
    }
    // At least one random text must translate, so the loop does not pass only by refusing
    // everything.
    QVERIFY(translated > 0);

    // A second pass feeds raw characters rather than words; only the translator is called.
    for (int n = 0; n < 500; ++n) {
        QString noise;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i)
            noise += QChar(char16_t(random.bounded(1, 0x250)));
        try {
            SqlTranslator::translate(noise);
        } catch (const OracleError &) {
        }
    }
}

// Every prefix of each statement is translated, from the empty text up to the whole statement.
// Each prefix must either translate, with SQLite text whenever its kind is Select, or raise an
// OracleError.
void tst_SqlTranslator::truncatedStatementsNeverCrash()
{
    const QStringList statements = {
        QString::fromUtf8(ChangeLogBlock),
        lines({"SELECT l.id_layout_exp,", "i.descricao descricao_idioma", "FROM korva_ven.layout_exp l,",
               "korva_pcp.idioma i", "WHERE i.id_idioma(+) = l.id_idioma", "AND l.ativo = :ativo",
               "ORDER BY l.id_layout_exp ASC"}),
        lines({"select /*PRG# 4405*/ *", "from(", "select codigo_empresa,",
               "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social", "from korva_fis.empresa",
               "where KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1", ")", "order by razao_social"}),
        QStringLiteral("INSERT INTO t (a, b) VALUES (q'[x]', DATE '2024-01-01')"),
        QStringLiteral("CREATE TABLE korva.t (a NUMBER(10,2) DEFAULT 0 NOT NULL, CONSTRAINT p PRIMARY KEY (a))"),
        QStringLiteral("SELECT CASE WHEN a BETWEEN 1 AND 2 THEN TRIM(LEADING 'x' FROM b) END FROM t WHERE ROWNUM < 3"),
    };
    int failures = 0;
    for (const QString &statement : statements) {
        // length runs to size inclusive, so the complete statement is tried as well.
        for (int length = 0; length <= statement.size(); ++length) {
            try {
                const TranslatedStatement translated = SqlTranslator::translate(statement.left(length));
                if (translated.kind == StatementKind::Select)
                    QVERIFY(!translated.sql.isEmpty());
            } catch (const OracleError &) {
                ++failures;
            }
        }
    }
    // Some prefixes must be refused, showing that cut statements are detected rather than
    // translated.
    QVERIFY(failures > 0);
}

// Runs the test object without a GUI application, as no widgets are used.
QTEST_GUILESS_MAIN(tst_SqlTranslator)
#include "tst_sqltranslator.moc"
