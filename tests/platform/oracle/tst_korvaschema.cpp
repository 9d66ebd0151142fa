// The host's objects in a new embedded database: schemas, tables, sequences,
// keys, the error texts, and the effects of the server routines.
#include "embeddedoracle.h"
#include "failure.h"
#include "oracletestdata.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

// init gives every test row a fresh TestDatabase with the host rows seeded, and cleanup drops it.
// No row sees another row's writes.
class TestKorvaSchema : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> db;

    QVariant value(const QString &statement, const QVariantMap &binds = {}) const { return db->value(statement, binds); }

    // Returns the Failure message, or an empty string when the statement runs. Exceptions of other
    // types propagate.
    QString failureOf(const QString &statement, const QVariantMap &binds = {}) const
    {
        try {
            db->exec(statement, binds);
        } catch (const core::Failure &failure) {
            return failure.message();
        }
        return QString();
    }

private slots:
    void init()
    {
        db = std::make_unique<TestDatabase>();
        seedHostRows(*db);
    }

    void cleanup() { db.reset(); }

    // QCOMPARE compares lists in order, so each table must report its columns in exactly this
    // order.
    void tablesHaveTheirColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("layouts") << "KORVA_VEN.LAYOUT_EXP"
                                 << QStringList{"ID_LAYOUT_EXP", "CODIGO_EMPRESA", "DESCRICAO", "ATIVO", "ID_IDIOMA",
                                                "DATA_ULTIMA_IMPRESSAO", "NOVO_LAYOUT", "SQL", "LAYOUT_ETIQUETA",
                                                "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"};
        QTest::newRow("package links") << "KORVA_VEN.LAYOUT_EXP_GRF"
                                       << QStringList{"ID_LAYOUT_EXP_GRF", "ID_LAYOUT_EXP", "ID_PACOTE_GRF"};
        QTest::newRow("packages") << "KORVA_PCP.PACOTE_GRF" << QStringList{"ID_PACOTE_GRF", "DESCRICAO"};
        QTest::newRow("languages") << "KORVA_PCP.IDIOMA" << QStringList{"ID_IDIOMA", "DESCRICAO"};
        QTest::newRow("workstations") << "KORVA_PCP.PARAMETRO_BALANCA"
                                      << QStringList{"CODIGO_EMPRESA", "ESTACAO", "RESOLUCAO_IMPRESSORA_ZEBRA"};
        QTest::newRow("companies") << "KORVA_FIS.EMPRESA" << QStringList{"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO"};
        QTest::newRow("inconsistencies") << "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"
                                         << QStringList{"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO",
                                                        "DESCRICAO_ERRO"};
        QTest::newRow("pending inconsistencies") << "KORVA_FIS.INCONSISTENCIA_PENDENTE"
                                                 << QStringList{"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO",
                                                                "DESCRICAO_ERRO"};
        QTest::newRow("session") << "KORVA.KORVA_SESSION" << QStringList{"NAME", "C_VALUE", "N_VALUE"};
        QTest::newRow("change log") << "KORVA.LOG_KORVA" << QStringList{"USUARIO", "DATA", "FORM", "ACTION", "OBSERVACAO"};
        QTest::newRow("users") << "KORVA.USUARIO" << QStringList{"USUARIO", "NOME", "NO_INSERT", "NO_UPDATE", "NO_DELETE", "ACESSO"};
        QTest::newRow("user companies") << "KORVA.USUARIO_EMPRESA" << QStringList{"USUARIO", "CODIGO_EMPRESA"};
        QTest::newRow("error texts") << "KORVA.ERRO_MENSAGEM" << QStringList{"CODIGO", "MENSAGEM"};
    }

    void tablesHaveTheirColumns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QSqlQuery query(db->connection());
        // WHERE 1 = 0 returns no rows but still fills the record's field names. The lower-cased
        // table name must resolve to the same table, whose field names come back in upper case.
        QVERIFY2(query.exec("SELECT * FROM " + table.toLower() + " WHERE 1 = 0"), qPrintable(query.lastError().text()));
        QStringList names;
        for (int i = 0; i < query.record().count(); ++i)
            names << query.record().fieldName(i);
        QCOMPARE(names, columns);
    }

    void sequencesGiveNewValues_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::newRow("layouts") << "KORVA_VEN.SQ_LAYOUT_EXP";
        // The lower-case spelling checks that sequence names resolve regardless of case.
        QTest::newRow("package links") << "korva_ven.sq_layout_exp_grf";
    }

    void sequencesGiveNewValues()
    {
        QFETCH(QString, sequence);
        // Two NEXTVAL calls in a row must differ by exactly 1, and the first must be at least 1.
        const double first = value("SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").toDouble();
        const double second = value("SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").toDouble();
        QVERIFY(first >= 1);
        QCOMPARE(second, first + 1);
    }

    void keysAndReferences_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("error");
        // Only the prefix of the message is checked. ORA-00001 is a duplicate key, ORA-01400 a
        // NULL in a required column, and ORA-02291 a missing parent row.
        QTest::newRow("layout code") << "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA) VALUES (10, 1)"
                                     << "ORA-00001";
        QTest::newRow("layout company") << "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP) VALUES (40)" << "ORA-01400";
        QTest::newRow("link of a missing layout")
            << "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) VALUES (300, 99, 1)"
            << "ORA-02291";
        QTest::newRow("link of a missing package")
            << "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) VALUES (300, 10, 99)"
            << "ORA-02291";
        QTest::newRow("user company twice") << "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)"
                                            << "ORA-00001";
        QTest::newRow("workstation twice")
            << "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) "
               "VALUES (1, 'ESTACAO01', '1')"
            << "ORA-00001";
    }

    void keysAndReferences()
    {
        QFETCH(QString, statement);
        QFETCH(QString, error);
        const QString failure = failureOf(statement);
        QVERIFY2(failure.startsWith(error), qPrintable(failure));
    }

    void deletingALayoutTakesItsLinks()
    {
        // Afterwards no link rows remain at all, so every seeded link belongs to layout 10 and
        // goes with it.
        db->exec("delete from korva_ven.layout_exp where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP", {{"OLD_ID_LAYOUT_EXP", 10.0}});
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 0);
    }

    void copyCreatesTheLayoutWithItsTextsAndLinks()
    {
        // Without this row, copying to company 2 fails with the company message, as the "company
        // the user may not use" row shows.
        db->exec("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 2)");
        // This NEXTVAL consumes a value, so the copy's links must take next + 1 and next + 2.
        const double next = value("SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL FROM DUAL").toDouble();
        db->exec("begin\nkorva_ven.pkg_layout_exp.copiar_layout(:p_id_layout_exp_origem, :p_id_layout_exp_destino, "
                 ":p_codigo_empresa_destino);\nend;",
                 {{"p_id_layout_exp_origem", 10.0}, {"p_id_layout_exp_destino", 30.0}, {"p_codigo_empresa_destino", 2.0}});
        QSqlQuery query(db->connection());
        QVERIFY(query.exec("SELECT CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, "
                           "LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI, DATA_ULTIMA_IMPRESSAO "
                           "FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 30"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QCOMPARE(query.value(1).toString(), QStringLiteral("ETIQUETA CAIXA"));
        QCOMPARE(query.value(2).toInt(), 1);
        QCOMPARE(query.value(3).toInt(), 1);
        QCOMPARE(query.value(4).toInt(), 1);
        QCOMPARE(query.value(5).toString(), QStringLiteral("SELECT DESCRICAO FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = :ID"));
        QCOMPARE(query.value(6).toString(), QStringLiteral("^XA^FD<<DESCRICAO>>^FS^XZ"));
        QCOMPARE(query.value(7).toString(), QStringLiteral("^XA^XZ"));
        QCOMPARE(query.value(8).toString(), QStringLiteral("^XA^XZ"));
        // The copy's last-print date is NULL.
        QVERIFY(query.isNull(9));

        QVERIFY(query.exec("SELECT ID_LAYOUT_EXP_GRF, ID_PACOTE_GRF FROM KORVA_VEN.LAYOUT_EXP_GRF "
                           "WHERE ID_LAYOUT_EXP = 30 ORDER BY ID_PACOTE_GRF"));
        QList<QPair<double, int>> links;
        while (query.next())
            links << qMakePair(query.value(0).toDouble(), query.value(1).toInt());
        // Pairs are compared in package order. With next = 5 the copy's links must be (6, package
        // 1) and (7, package 2).
        QCOMPARE(links, (QList<QPair<double, int>>{{next + 1, 1}, {next + 2, 2}}));
        // The source keeps its own links.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF WHERE ID_LAYOUT_EXP = 10").toInt(), 2);
    }

    // The routine checks the caller's rights and its arguments itself, with
    // the copy dialog's messages, whoever calls it.
    void copyFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<double>("origem");
        QTest::addColumn<double>("destino");
        QTest::addColumn<double>("empresa");
        QTest::addColumn<QString>("error");
        const QString source = "ORA-20001: ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique.";
        const QString company = "ORA-20001: ATENÇÃO! Empresa Destino não localizada. Por favor verifique.";
        QTest::newRow("missing source") << "DEMO" << 99.0 << 30.0 << 1.0 << source;
        // Layout 12 gets the same message as a missing source.
        QTest::newRow("source of the old kind") << "DEMO" << 12.0 << 30.0 << 1.0 << source;
        // Destination 11 is already in use.
        QTest::newRow("destination exists") << "DEMO" << 10.0 << 11.0 << 1.0
                                            << "ORA-20001: Atenção! O Código Layout de Destino informado já está sendo "
                                               "utilizado.";
        QTest::newRow("company the user may not use") << "DEMO" << 10.0 << 30.0 << 2.0 << company;
        QTest::newRow("company that does not exist") << "DEMO" << 10.0 << 30.0 << 99.0 << company;
        QTest::newRow("read-only caller") << "CONSULTA" << 10.0 << 30.0 << 1.0 << "ORA-01031: insufficient privileges";
    }

    void copyFailures()
    {
        QFETCH(QString, user);
        QFETCH(double, origem);
        QFETCH(double, destino);
        QFETCH(double, empresa);
        QFETCH(QString, error);
        // Any other user is created with CONSULTA access and company 1, so only its access differs
        // from the DEMO rows.
        if (user != "DEMO") {
            db->exec("INSERT INTO KORVA.USUARIO (USUARIO, ACESSO) VALUES (:U, 'CONSULTA')", {{"U", user}});
            db->exec("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:U, 1)", {{"U", user}});
        }
        // DEMO calls through the main connection; any other user calls through a session opened in
        // its own name.
        QSqlQuery copy(user == "DEMO" ? db->connection() : db->openSession(user));
        QVERIFY(copy.prepare("begin korva_ven.pkg_layout_exp.copiar_layout(:o, :d, :e); end;"));
        copy.bindValue(":o", origem);
        copy.bindValue(":d", destino);
        copy.bindValue(":e", empresa);
        QVERIFY(!copy.exec());
        QVERIFY2(copy.lastError().text().startsWith(error), qPrintable(copy.lastError().text()));
        // Nothing of a failed copy stays.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt(), 3);
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 2);
    }

    // A copy whose links fail after the layout row was written leaves no
    // half-copied layout, alone or inside the client's transaction, whose
    // earlier work stays.
    void copyFailingOnItsLinksLeavesNothing_data()
    {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("alone") << false;
        QTest::newRow("inside the client's transaction") << true;
    }

    void copyFailingOnItsLinksLeavesNothing()
    {
        QFETCH(bool, inTransaction);
        // The key the copy's first link will take is already used.
        const double next = value("SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL FROM DUAL").toDouble();
        db->exec("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) VALUES (:k, 11, 1)",
                 {{"k", next + 1}});
        QSqlDatabase connection = db->connection();
        // Inside the transaction, an earlier update to layout 11 must survive both the copy's
        // failure and the commit.
        if (inTransaction) {
            QVERIFY(connection.transaction());
            db->exec("UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'ANTES DA COPIA' WHERE ID_LAYOUT_EXP = 11");
        }
        const QString failure = failureOf("begin korva_ven.pkg_layout_exp.copiar_layout(:o, :d, :e); end;",
                                          {{"o", 10.0}, {"d", 30.0}, {"e", 1.0}});
        QVERIFY2(failure.startsWith("ORA-00001"), qPrintable(failure));
        if (inTransaction)
            QVERIFY(connection.commit());
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 30").toInt(), 0);
        // Three links remain: the two seeded links and the one inserted above.
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF").toInt(), 3);
        // Without the transaction, the description keeps its seeded value.
        QCOMPARE(value("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 11").toString(),
                 inTransaction ? QStringLiteral("ANTES DA COPIA") : QStringLiteral("ETIQUETA SEM IDIOMA"));
    }

    void useOfALayoutIsRecorded()
    {
        QVERIFY(value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").isNull());
        // SYSDATE read before and after the call bounds the recorded time. Layout 11 must stay
        // untouched.
        const QDateTime before = value("SELECT SYSDATE FROM DUAL").toDateTime();
        // Whitespace and line breaks around the block must not stop it from being run as a routine
        // call.
        db->exec(" begin \n   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); \n end; ",
                 {{"id_layout_exp", 10.0}});
        const QDateTime after = value("SELECT SYSDATE FROM DUAL").toDateTime();
        const QDateTime used = value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").toDateTime();
        QVERIFY(used.isValid());
        QVERIFY(before <= used && used <= after);
        QVERIFY(value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 11").isNull());
    }

    void companyPermission_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<double>("company");
        QTest::addColumn<int>("granted");
        QTest::newRow("granted") << "DEMO" << 1.0 << 1;
        QTest::newRow("other company") << "DEMO" << 2.0 << 0;
        QTest::newRow("other user") << "OUTRO" << 1.0 << 0;
    }

    void companyPermission()
    {
        QFETCH(QString, user);
        QFETCH(double, company);
        QFETCH(int, granted);
        // PERMISSAO_EMPRESA answers for the session's user: 1 only for a company that user has.
        QSqlQuery query(db->openSession(user));
        QVERIFY(query.prepare("SELECT KORVA.PERMISSAO_EMPRESA(:c) FROM DUAL"));
        query.bindValue(":c", company);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), granted);
    }

    void restrictionFlagsAreTheUsers()
    {
        // CONSULTA has all three flags set and SEMRESTRICAO none, so its getters must return NULL.
        // The values for DEMO come from the seeded rows.
        db->exec("INSERT INTO KORVA.USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('CONSULTA', 1, 1, 1)");
        db->exec("INSERT INTO KORVA.USUARIO (USUARIO) VALUES ('SEMRESTRICAO')");
        const QString flags = "SELECT korva.pkg_korva.get_NO_INSERT, korva.pkg_korva.get_NO_UPDATE, "
                              "korva.pkg_korva.get_NO_DELETE FROM DUAL";
        const QList<QPair<QString, QVariantList>> expected{
            {"DEMO", {0.0, 1.0, 0.0}}, {"CONSULTA", {1.0, 1.0, 1.0}}, {"SEMRESTRICAO", {QVariant(), QVariant(), QVariant()}}};
        for (const auto &[user, values] : expected) {
            QSqlQuery query(db->openSession(user));
            QVERIFY2(query.exec(flags), qPrintable(query.lastError().text()));
            QVERIFY(query.next());
            for (int i = 0; i < 3; ++i) {
                // An invalid QVariant in the expected list stands for a NULL column.
                if (values.at(i).isValid())
                    QCOMPARE(query.value(i).toDouble(), values.at(i).toDouble());
                else
                    QVERIFY(query.isNull(i));
            }
        }
    }

    // The host's accounts: a user the database does not know gets no session.
    void unknownUserIsRefused()
    {
        try {
            oracle::openDatabase(db->file(), "stranger", "NINGUEM");
            QFAIL("an unknown user must not get a session");
        } catch (const core::Failure &failure) {
            QVERIFY2(failure.message().startsWith("ORA-01017"), qPrintable(failure.message()));
        }
        // A refused login must leave no connection registered under the name it asked for.
        QVERIFY(!QSqlDatabase::contains("stranger"));
    }

    // What a user of each access may change: a read-only user nothing of the
    // database (its session's own tables excepted), an ordinary user all but
    // the users and their companies, an administrator everything; a server
    // routine whatever its owner may.
    void accessDecidesWhatChanges_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        const QStringList data{
            "UPDATE KORVA_VEN.LAYOUT_EXP SET DESCRICAO = 'X'",
            "DELETE FROM KORVA_VEN.LAYOUT_EXP_GRF",
            "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (9, 'X')",
            "DROP TABLE KORVA_PCP.PARAMETRO_BALANCA",
            "CREATE TABLE KORVA_PCP.NOVA (ID NUMBER)",
            "CREATE SEQUENCE KORVA_PCP.SQ_NOVA",
            "SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL FROM DUAL",
            "BEGIN UPDATE KORVA_VEN.LAYOUT_EXP SET ATIVO = 0; END;",
            "BEGIN KORVA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO(10); UPDATE KORVA_VEN.LAYOUT_EXP SET ATIVO = 0; END;",
        };
        const QStringList rights{
            "UPDATE KORVA.USUARIO SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0",
            "UPDATE KORVA.USUARIO SET ACESSO = 'ADMINISTRADOR'",
            "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 2)",
            "DELETE FROM KORVA.USUARIO_EMPRESA",
            "DROP TABLE KORVA.USUARIO_EMPRESA",
            "BEGIN DELETE FROM KORVA.USUARIO; END;",
        };
        // Server routines run with their owner's rights: whoever may print a
        // label records its use, whoever sees an error clears the pending list.
        const QStringList always{
            "SELECT COUNT(*) FROM KORVA.USUARIO",
            "BEGIN KORVA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO(10); END;",
            "BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA; END;",
            "INSERT INTO KORVA.KORVA_SESSION (NAME, C_VALUE) VALUES ('*BDE*USER NAME', 'OUTRO')",
        };
        // One row is built for each access and statement, 3 × 19 = 57 rows. Data statements are
        // refused only for CONSULTA, rights statements are allowed only for ADMINISTRADOR, and the
        // always list is allowed for every access. For example, "ALTERACAO: DROP TABLE
        // KORVA.USUARIO_EMPRESA" expects a refusal.
        for (const char *access : {"CONSULTA", "ALTERACAO", "ADMINISTRADOR"}) {
            const auto add = [&](const QStringList &statements, bool allowed) {
                for (const QString &statement : statements)
                    QTest::addRow("%s: %s", access, qPrintable(statement)) << access << statement << allowed;
            };
            add(data, QByteArray(access) != "CONSULTA");
            add(rights, QByteArray(access) == "ADMINISTRADOR");
            add(always, true);
        }
    }

    void accessDecidesWhatChanges()
    {
        QFETCH(QString, access);
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        // Each row starts from a fresh database, so OUTRO is created with the access under test
        // and company 1.
        db->exec("INSERT INTO KORVA.USUARIO (USUARIO, ACESSO) VALUES ('OUTRO', :A)", {{"A", access}});
        db->exec("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 1)");
        // Concatenates counts and aggregates of the tables the data and rights statements change.
        // A refused statement that still changed anything alters this text.
        // MAX(DATA_ULTIMA_IMPRESSAO) is included, so the routine call before the refused update in
        // a block must be undone too.
        const QString fingerprint =
            "SELECT (SELECT COUNT(*) || MAX(DESCRICAO) || SUM(ATIVO) || MAX(DATA_ULTIMA_IMPRESSAO) FROM KORVA_VEN.LAYOUT_EXP) "
            "|| (SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP_GRF) || (SELECT COUNT(*) FROM KORVA_PCP.IDIOMA) "
            "|| (SELECT COUNT(*) || SUM(NO_INSERT) || MAX(ACESSO) FROM KORVA.USUARIO) "
            "|| (SELECT COUNT(*) FROM KORVA.USUARIO_EMPRESA) || (SELECT COUNT(*) FROM KORVA_PCP.PARAMETRO_BALANCA) FROM DUAL";
        const QString before = value(fingerprint).toString();
        QSqlQuery query(db->openSession("OUTRO"));
        const bool ran = query.exec(statement);
        // An allowed statement is only checked to have run; its effects are not checked.
        if (allowed) {
            QVERIFY2(ran, qPrintable(query.lastError().text()));
            return;
        }
        QVERIFY(!ran);
        QVERIFY2(query.lastError().text().startsWith("ORA-01031"), qPrintable(query.lastError().text()));
        QCOMPARE(value(fingerprint).toString(), before);
    }

    void errorTextForAMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // The ORA code is looked up in the error texts wherever it appears in the message. An
        // unknown or absent code returns the message unchanged.
        QTest::newRow("known code") << "ORA-00001: unique constraint (X) violated"
                                    << "Já existe um registro com este código. Informe outro valor.";
        QTest::newRow("code inside the text") << "Falha: ORA-02291: integrity constraint violated - parent key not found"
                                              << "O registro faz referência a um cadastro que não existe.";
        QTest::newRow("unknown code") << "ORA-12345: something" << "ORA-12345: something";
        QTest::newRow("no code") << "Sequence X não existe!" << "Sequence X não existe!";
    }

    void errorTextForAMessage()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        // The key "1" binds the positional-looking parameter :1.
        QCOMPARE(value("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", message}}).toString(), text);
    }

    void errorTextsCoverTheCommonErrors()
    {
        QVERIFY(value("SELECT COUNT(*) FROM KORVA.ERRO_MENSAGEM").toInt() >= 12);
    }

    void pendingInconsistenciesAreStoredAndCleared()
    {
        // grava_inconsistencia must move the pending rows into the stored table and leave the
        // pending table empty.
        const QString pending = "INSERT INTO KORVA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
                                "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, SYSDATE, '77', 'NF', '123', :TEXTO)";
        db->exec(pending, {{"TEXTO", "Conta contábil não informada"}});
        db->exec("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
        QCOMPARE(value("SELECT DESCRICAO_ERRO FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO").toString(),
                 QStringLiteral("Conta contábil não informada"));
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_PENDENTE").toInt(), 0);

        // Another session sees neither its pending nor its stored rows.
        QSqlQuery other(db->openSession("OUTRO"));
        QVERIFY(other.exec("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        QVERIFY(other.next());
        QCOMPARE(other.value(0).toInt(), 0);

        db->exec(pending, {{"TEXTO", "outra"}});
        // zera_inconsistencia must clear the pending rows. The following DELETE without FROM is
        // Oracle syntax and must run in the same block.
        db->exec("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                 "DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_PENDENTE").toInt(), 0);
        QCOMPARE(value("SELECT COUNT(*) FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 0);
    }

    void routinesCheckTheirArguments()
    {
        // Calling SET_EMPRESA without arguments must fail as a compile error, ORA-06550, carrying
        // PLS-00306 (wrong number or types of arguments). Calling PERMISSAO_EMPRESA with one
        // argument too many only has to fail with some ORA error.
        QString failure = failureOf("BEGIN KORVA.PKG_KORVA.SET_EMPRESA; END;");
        QVERIFY2(failure.startsWith("ORA-06550") && failure.contains("PLS-00306"), qPrintable(failure));
        failure = failureOf("SELECT KORVA.PERMISSAO_EMPRESA(1, 2) FROM DUAL");
        QVERIFY2(failure.startsWith("ORA-"), qPrintable(failure));
    }
};

QTEST_GUILESS_MAIN(TestKorvaSchema)
#include "tst_korvaschema.moc"
