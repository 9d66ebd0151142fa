// The host program's command line: demo database creation, statements and the
// check of a layout's placeholders.
#include "korvahostprocess.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

class TestKorvaHost : public QObject
{
    Q_OBJECT

private:
    // Holds the demo database, module.ini and the label port files; QTemporaryDir removes all of
    // them when the test object is destroyed.
    QTemporaryDir dir;
    // Set once in initTestCase and shared by every test, so layouts inserted by one test stay in
    // the database for the later ones.
    QString demo;

    using Result = KorvaHostRun;

    // Every run points the program at the same module.ini in dir, the file that init-db fills with
    // the role password.
    Result korvaHost(const QStringList &arguments)
    {
        return runKorvaHost(QStringLiteral(KORVA_HOST), dir.filePath("module.ini"), arguments);
    }

    // Lines of standard output with the empty ones dropped, so the trailing newline adds no row;
    // for sql, the first entry is the header.
    QStringList rows(const Result &r) { return QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts); }

    // `arguments` with DEMO standing for the demo database and PORT for `port`.
    QStringList placed(QStringList arguments, const QString &port) const
    {
        // The anchors replace only arguments that are exactly DEMO or PORT, so a query text that
        // mentions either word is left alone.
        arguments.replaceInStrings(QRegularExpression("^DEMO$"), demo);
        arguments.replaceInStrings(QRegularExpression("^PORT$"), port);
        return arguments;
    }

private slots:
    void initTestCase()
    {
        // Runs once before all tests; every later test reads or writes this one database.
        demo = dir.filePath("demo.db");
        const Result r = korvaHost({"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo::exists(demo));
        // The role password was made and kept where only its owner reads it.
        QVERIFY(QFileInfo(dir.filePath("module.ini")).permissions() & QFileDevice::ReadOwner);
        QVERIFY(!(QFileInfo(dir.filePath("module.ini")).permissions() & QFileDevice::ReadOther));
    }

    void initDbRefusesAnExistingFile()
    {
        // demo already exists from initTestCase, so a second init-db must refuse with exit code 1.
        const Result r = korvaHost({"init-db", demo});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("already exists"));
    }

    void queryPrintsHeaderAndRows()
    {
        const Result r = korvaHost({"sql", "--db", demo,
                                    "select codigo_empresa, razao_social from korva_fis.empresa "
                                    "where codigo_empresa <= 2 order by codigo_empresa"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The header gives the column names in upper case although the query wrote them in lower
        // case, and the values are separated by tabs.
        QCOMPARE(rows(r), QStringList({"CODIGO_EMPRESA\tRAZAO_SOCIAL", "1\tKORVA ALIMENTOS LTDA",
                                       "2\tDISTRIBUIDORA NORTE S.A."}));
    }

    // Whatever shape a query has, its rows are printed (it is never run as a statement).
    void queriesOfEveryShapePrintRows_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("in parentheses") << "(select 1 x from dual)";
        QTest::newRow("after a comment") << "/* uma */ -- e outra\nselect 1 x from dual";
        QTest::newRow("with") << "with t as (select 1 x from dual) select x from t";
    }

    // Each shape must yield the header X and the single row 1, rows that a run as a plain
    // statement would not print.
    void queriesOfEveryShapePrintRows()
    {
        QFETCH(QString, statement);
        const Result r = korvaHost({"sql", "--db", demo, statement});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"X", "1"}));
    }

    void bindsAreTypedAsLabelParameters()
    {
        // Three binds of different types: codigo is used as a number, dia as a date because adding
        // 1 prints the next day, and nome is given with quotes that do not reach the output.
        const Result r = korvaHost({"sql", "--db", demo, "--bind", "codigo=1001", "--bind", "dia=15/12/2026",
                                    "--bind", "nome='X'",
                                    "select descricao, to_char(:dia + 1, 'DD/MM/YYYY') amanha, :nome nome "
                                    "from korva_pcp.produto where codigo_produto = :codigo"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"DESCRICAO\tAMANHA\tNOME", "LINGUICA TOSCANA RESFRIADA 1KG\t16/12/2026\tX"}));
    }

    void statementsShareOneSession()
    {
        // The block sets the company and the next statement reads it back as 2, which works only
        // if both statements run in one session.
        const Result r = korvaHost({"sql", "--db", demo, "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;",
                                    "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(rows(r), QStringList({"EMPRESA", "2"}));
    }

    void failuresExitWithTheDatabaseText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing table") << QStringList({"sql", "--db", "DEMO", "select * from nada"}) << "ORA-00942";
        QTest::newRow("missing bind") << QStringList({"sql", "--db", "DEMO", "select :x from dual"}) << ":X";
        // This row has no DEMO, so its path reaches the program unchanged and must appear in the
        // error.
        QTest::newRow("missing file") << QStringList({"sql", "--db", "/nonexistent/korva.db", "select 1 from dual"})
                                      << "/nonexistent/korva.db";
        // sql with no statement gives the usage text, not a database error.
        QTest::newRow("no statement") << QStringList({"sql", "--db", "DEMO"}) << "usage";
    }

    void failuresExitWithTheDatabaseText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        arguments.replaceInStrings(QRegularExpression("^DEMO$"), demo);
        const Result r = korvaHost(arguments);
        QCOMPARE(r.exitCode, 1);
        // Compared case-insensitively, so the bind name may be reported as :X or :x.
        QVERIFY2(r.err.contains(message, Qt::CaseInsensitive), qPrintable(r.err));
    }

    // Every command speaks the language given with --language: its usage, its
    // refusals, its report and the help; the names and numbers stay as they are.
    void commandsSpeakTheLanguageAsked_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // standard output and error, in this order
        const QStringList existing{"init-db", "DEMO"};
        QTest::newRow("refusal, portuguese") << existing + QStringList{"--language", "1"} << 1
                                             << "DEMO já existe; escolha um arquivo novo.";
        QTest::newRow("refusal, spanish") << existing + QStringList{"--language", "2"} << 1
                                          << "DEMO ya existe; elija un archivo nuevo.";
        // --language=3 is the joined form of the option; the other rows use the separate form.
        QTest::newRow("refusal, english") << existing + QStringList{"--language=3"} << 1
                                          << "DEMO already exists; choose a new file.";
        const QStringList unknown{"sql", "--db", "DEMO", "--nada", "select 1 from dual"};
        QTest::newRow("unknown option, portuguese")
            << unknown + QStringList{"--language", "1"} << 1
            << "opção desconhecida: nada\nuso: korva-host sql --db ARQUIVO [--user NOME] [--bind NOME=VALOR]... "
               "COMANDO...";
        // Here the language comes before the command name, so the option is read wherever it
        // stands.
        QTest::newRow("unknown option, spanish")
            << QStringList{"--language", "2"} + unknown << 1
            << "opción desconocida: nada\nuso: korva-host sql --db ARCHIVO [--user NOMBRE] "
               "[--bind NOMBRE=VALOR]... SENTENCIA...";
        QTest::newRow("unknown option, english")
            << unknown + QStringList{"--language", "3"} << 1
            << "unknown option: nada\nusage: korva-host sql --db FILE [--user NAME] [--bind NAME=VALUE]... STATEMENT...";
        // The query matches no product, so print sends 0 labels and exits with 0, reporting in the
        // language asked.
        const QStringList print{"print", "--db", "DEMO", "--layout", "1", "--query",
                                "select descricao from korva_pcp.produto where 1 = 0", "--port", "PORT"};
        QTest::newRow("report, portuguese") << print + QStringList{"--language", "1"} << 0
                                            << "0 etiqueta(s) enviada(s) para PORT";
        QTest::newRow("report, spanish") << print + QStringList{"--language", "2"} << 0
                                         << "0 etiqueta(s) enviada(s) a PORT";
        QTest::newRow("help, portuguese") << QStringList{"--help", "--language", "1"} << 0
                                          << "uso:\n  korva-host [--db ARQUIVO] [--user NOME]";
        QTest::newRow("help, spanish") << QStringList{"--help", "--language", "2"} << 0
                                       << "  korva-host printers\n  korva-host fill --db ARCHIVO --layout ID";
        QTest::newRow("help, english") << QStringList{"--help", "--language", "3"} << 0
                                       << "Every command takes --language 1|2|3";
        // A language that is none of the three, or none at all, is refused in
        // the workstation's language (English under the tests' locale).
        QTest::newRow("language out of range") << QStringList{"printers", "--language=9"} << 1
                                               << "--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not \"9\"";
        // A --language with nothing after it is reported with an empty value in quotes.
        QTest::newRow("language missing") << QStringList{"sql", "--db", "DEMO", "select 1 from dual", "--language"} << 1
                                          << "--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not \"\"";
    }

    void commandsSpeakTheLanguageAsked()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const QString port = dir.filePath("language.zpl");
        // The expected texts get the real database and port paths, the same ones that placed puts
        // into the arguments.
        output.replace("DEMO", demo).replace("PORT", port);
        const Result r = korvaHost(placed(arguments, port));
        // Output and error are joined, output first, so one expected text can come from either
        // stream.
        const QString said = QString::fromUtf8(r.out) + r.err;
        // QTEST compares against the exitCode column of the current data row.
        QTEST(r.exitCode, "exitCode");
        QVERIFY2(said.contains(output), qPrintable(said));
    }

    // A row that fails in the middle of a query (the third product divides by
    // zero) ends the command with the database's error, after what the rows
    // before it gave.
    void failingRowEndsTheCommand_data()
    {
        // For products 1001 and 1002 the value is 1/(-2) = -0.5 and 1/(-1) = -1; product 1003
        // gives 1/0, so the query fails on its third row.
        const QString failing = "select codigo_produto, 1/(codigo_produto-1003) x from korva_pcp.produto "
                                "order by codigo_produto";
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("output");
        QTest::newRow("sql") << QStringList({"sql", "--db", "DEMO", failing})
                             << QStringList({"CODIGO_PRODUTO\tX", "1001\t-0.5", "1002\t-1"});
        // print reports the two labels it sent before the failing row.
        QTest::newRow("print") << QStringList({"print", "--db", "DEMO", "--layout", "1", "--query", failing, "--port", "PORT"})
                               << QStringList({"2 label(s) sent to PORT"});
    }

    void failingRowEndsTheCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, output);
        const QString port = dir.filePath("label.zpl");
        // Only a PORT at the end of an entry is replaced, which is where the report text puts it.
        output.replaceInStrings(QRegularExpression("PORT$"), port);
        const Result r = korvaHost(placed(arguments, port));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("ORA-01476: divisor is equal to zero"), qPrintable(r.err));
        // Rows printed before the failure stay in the output even though the command exits with 1.
        QCOMPARE(rows(r), output);
    }

    // Every listed layout of the demo data has its texts and a data query that
    // returns rows for the demo values of its parameters.
    void demoLayoutsAreUsable()
    {
        const Result list = korvaHost({"sql", "--db", demo,
                                       "select id_layout_exp, sql, layout_etiqueta, layout_etiqueta_300dpi, "
                                       "layout_etiqueta_600dpi from korva_ven.layout_exp where novo_layout = 1 "
                                       "order by id_layout_exp"});
        QVERIFY2(list.exitCode == 0, qPrintable(list.err));
        const QStringList lines = rows(list);
        // The header plus at least eleven layouts.
        QVERIFY(lines.size() >= 12);
        const QHash<QString, QString> demoValues{
            {"CODIGO_PRODUTO", "1005"}, {"LOTE", "L2612A"}, {"PEDIDO", "70001"}, {"RUA", "A"}};
        for (const QString &line : lines.mid(1)) {
            const QStringList columns = line.split('\t');
            // Exactly five fields means that no value held a raw tab, which the output escapes as
            // valuesStayOnOneLine shows.
            QCOMPARE(columns.size(), 5);
            // Columns 2 to 4 are the 203, 300 and 600 dpi templates, and each must be a whole
            // label from ^XA to ^XZ.
            for (const QString &zpl : columns.mid(2))
                QVERIFY2(zpl.startsWith("^XA") && zpl.endsWith("^XZ"), qPrintable(line));
            QString query = columns.at(1);
            // The sql output shows newlines as \n, so they are turned back into newlines before
            // the query is run again.
            query.replace("\\n", "\n");
            QStringList arguments{"sql", "--db", demo};
            for (auto it = demoValues.cbegin(); it != demoValues.cend(); ++it) {
                // Only the parameters that the query names are bound; for example, a query using
                // :LOTE gets --bind LOTE=L2612A.
                if (query.contains(':' + it.key()))
                    arguments << "--bind" << it.key() + '=' + it.value();
            }
            const Result r = korvaHost(arguments << query);
            QVERIFY2(r.exitCode == 0, qPrintable(columns.at(0) + ": " + r.err));
            // At least two lines: the header and one data row.
            QVERIFY2(rows(r).size() >= 2, qPrintable(columns.at(0) + " returned no row"));
        }
    }

    // check: a layout's templates against its data query's columns, one
    // layout per row; the exit code says whether some placeholder can never
    // be filled.
    void checkPlaceholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("modelos");
        QTest::addColumn<QStringList>("binds");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QString>("err");
        // Two aliased columns, NOME and CODIGO, and one parameter, so the rows that bind
        // codigo=1001 get a single product.
        const QString nomeCodigo = "select descricao nome, codigo_produto codigo from korva_pcp.produto "
                                   "where codigo_produto = :codigo";
        // <<UNICODE CODIGO>> counts as a use of CODIGO, and the empty third template is reported
        // as empty rather than as having unused columns.
        QTest::newRow("all filled, all used")
            << nomeCodigo << QStringList{"^XA^FD<<NOME>>^FS^FD<<UNICODE CODIGO>>^FS^XZ", "^XA<<NOME>><<CODIGO>>^XZ", ""}
            << QStringList{"codigo=1001"} << 0
            << QStringList{"203 dpi: every placeholder is filled and every column used",
                           "300 dpi: every placeholder is filled and every column used", "600 dpi: empty template"}
            << "";
        QTest::newRow("letter case, unknown name, unused column")
            << nomeCodigo << QStringList{"^XA\n^FO10,10^FD<<nome>>^FS\n^XZ", "^XA<<PRECO>><<NOME>>^XZ", "^XA^XZ"}
            << QStringList{"codigo=1001"} << 1
            << QStringList{"203 dpi: 1 placeholder(s) no column fills, 2 unused column(s)",
                           "  placeholder <<nome>> (line 2, column 12): does not match column NOME: "
                           "placeholders are matched letter case included",
                           "  unused column NOME", "  unused column CODIGO",
                           "300 dpi: 1 placeholder(s) no column fills, 1 unused column(s)",
                           "  placeholder <<PRECO>> (line 1, column 4): no column of the data query has this name",
                           "  unused column CODIGO", "600 dpi: 0 placeholder(s) no column fills, 2 unused column(s)",
                           "  unused column NOME", "  unused column CODIGO"}
            << "";
        // Unused columns are reported but leave the exit code at 0.
        QTest::newRow("only unused columns") << nomeCodigo << QStringList{"^XA<<NOME>>^XZ", "", ""}
                                             << QStringList{"codigo=1001"} << 0
                                             << QStringList{"203 dpi: 0 placeholder(s) no column fills, 1 unused column(s)",
                                                            "  unused column CODIGO", "300 dpi: empty template",
                                                            "600 dpi: empty template"}
                                             << "";
        // These failures print nothing to standard output and put the database's text or the
        // refusal in the error stream.
        QTest::newRow("query failing on the server")
            << "select nada from korva_pcp.produto" << QStringList{"<<NADA>>", "", ""} << QStringList() << 1
            << QStringList() << "ORA-00904";
        QTest::newRow("parameter without a value") << nomeCodigo << QStringList{"<<NOME>>", "", ""} << QStringList()
                                                   << 1 << QStringList() << "[codigo]";
        QTest::newRow("not a query") << "delete from korva_pcp.produto" << QStringList{"<<NOME>>", "", ""}
                                     << QStringList() << 1 << QStringList() << "must be a query";
    }

    void checkPlaceholders()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, modelos);
        QFETCH(QStringList, binds);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QString, err);
        // Static, so every data row inserts its own layout id, from 9001 upward, in the shared
        // database; checkInEachLanguage counts from 9500 for the same reason.
        static int layout = 9000;
        const QString id = QString::number(++layout);
        // The query and the three templates travel as bind values rather than inside the insert's
        // own text.
        const Result inserted = korvaHost(
            {"sql", "--db", demo, "--bind", "id=" + id, "--bind", "sql=" + sql, "--bind", "z1=" + modelos.at(0),
             "--bind", "z2=" + modelos.at(1), "--bind", "z3=" + modelos.at(2),
             "insert into korva_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, ativo, id_idioma, "
             "novo_layout, sql, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) "
             "values (:id, 1, 'CHECK', 1, 1, 1, :sql, :z1, :z2, :z3)"});
        QVERIFY2(inserted.exitCode == 0, qPrintable(inserted.err));
        // English is asked for so that the report matches the texts in the data rows.
        QStringList arguments{"check", "--db", demo, "--layout", id, "--language", "3"};
        for (const QString &bind : binds)
            arguments << "--bind" << bind;
        const Result r = korvaHost(arguments);
        QVERIFY2(r.exitCode == exitCode, qPrintable(r.err));
        QCOMPARE(rows(r), out);
        // An empty expected error is contained in any text, so rows that give "" pass whatever the
        // error stream holds.
        QVERIFY2(r.err.contains(err.toUtf8()), qPrintable(r.err));
    }

    // The report of check in each language: the resolution that starts each
    // template's line, the counts and the names are the same in all.
    void checkInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("portuguese") << "1"
                                    << QStringList{"203 dpi: 1 marcador(es) que nenhuma coluna preenche, 1 coluna(s) não usada(s)",
                                                   "  marcador <<nome>> (linha 1, coluna 4): não corresponde à coluna NOME: "
                                                   "maiúsculas e minúsculas contam na comparação dos marcadores",
                                                   "  coluna não usada NOME", "300 dpi: modelo vazio",
                                                   "600 dpi: todos os marcadores são preenchidos e todas as colunas usadas"};
        QTest::newRow("spanish") << "2"
                                 << QStringList{"203 dpi: 1 marcador(es) que ninguna columna rellena, 1 columna(s) sin usar",
                                                "  marcador <<nome>> (línea 1, columna 4): no coincide con la columna NOME: "
                                                "los marcadores distinguen mayúsculas de minúsculas",
                                                "  columna sin usar NOME", "300 dpi: plantilla vacía",
                                                "600 dpi: todos los marcadores se rellenan y se usan todas las columnas"};
        QTest::newRow("english") << "3"
                                 << QStringList{"203 dpi: 1 placeholder(s) no column fills, 1 unused column(s)",
                                                "  placeholder <<nome>> (line 1, column 4): does not match column NOME: "
                                                "placeholders are matched letter case included",
                                                "  unused column NOME", "300 dpi: empty template",
                                                "600 dpi: every placeholder is filled and every column used"};
    }

    void checkInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, out);
        static int layout = 9500;
        const QString id = QString::number(++layout);
        // No 300 dpi template is inserted, which the report shows as an empty template; <<nome>>
        // fails against the column NOME, while <<NOME>> matches it.
        const Result inserted = korvaHost(
            {"sql", "--db", demo, "--bind", "id=" + id, "--bind", "z1=^XA<<nome>>^XZ", "--bind", "z3=^XA<<NOME>>^XZ",
             "insert into korva_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, ativo, id_idioma, "
             "novo_layout, sql, layout_etiqueta, layout_etiqueta_600dpi) "
             "values (:id, 1, 'CHECK', 1, 1, 1, 'select descricao nome from korva_pcp.produto', :z1, :z3)"});
        QVERIFY2(inserted.exitCode == 0, qPrintable(inserted.err));
        const Result r = korvaHost({"check", "--db", demo, "--layout", id, "--language", language});
        // The exit code is 1 in every language, because of the unmatched <<nome>>.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(rows(r), out);
    }

    // A database the user may not write: a copy of the demo in a folder that
    // takes no new files, or a file that is read-only. It is read, a write
    // says why it cannot be made, and nothing is left beside the file. The
    // superuser writes anyway, so it runs the program as user "nobody".
    void readOnlyDatabaseIsRead_data()
    {
        QTest::addColumn<QFile::Permissions>("folder");
        QTest::addColumn<QFile::Permissions>("file");
        QTest::addColumn<QString>("reason");
        // readable lets anyone read, open adds the right to enter a folder, and everyone adds
        // writing for all.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions open = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QFile::Permissions everyone = open | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        // The folder takes no new files while the file itself stays writable by its owner, so the
        // refusal must name the folder.
        QTest::newRow("read-only folder") << open << (readable | QFile::WriteOwner) << "the folder ";
        QTest::newRow("read-only file") << everyone << readable << "the file ";
    }

    void readOnlyDatabaseIsRead()
    {
        QFETCH(QFile::Permissions, folder);
        QFETCH(QFile::Permissions, file);
        QFETCH(QString, reason);
        QTemporaryDir shared;
        const QString copy = shared.filePath("demo.db");
        // Works on a copy so that demo keeps its normal permissions for the other tests.
        QVERIFY(QFile::copy(demo, copy));
        QVERIFY(QFile::setPermissions(copy, file));
        QVERIFY(QFile::setPermissions(shared.path(), folder));
        // Gives the owner write access back on leaving, so that QTemporaryDir can delete the copy
        // and its folder.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        const auto run = [&](const QString &statement) {
            QStringList arguments{"sql", "--db", copy, statement};
            // For a user other than root the permissions already apply; as root the program is run
            // through setpriv under other ids and with no groups.
            if (geteuid() != 0)
                return korvaHost(arguments);
            arguments.prepend(QStringLiteral(KORVA_HOST));
            return runKorvaHost("setpriv", dir.filePath("module.ini"),
                                QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments);
        };

        const Result read = run("select count(*) from korva_ven.layout_exp where novo_layout = 1");
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        // The header plus the one count row.
        QCOMPARE(rows(read).size(), 2);
        const Result write = run("update korva_ven.layout_exp set descricao = 'X' where id_layout_exp = 1");
        QCOMPARE(write.exitCode, 1);
        // The error must hold the database code and the reason, followed by the native path of the
        // folder or of the file, chosen by the row's reason text.
        QVERIFY2(write.err.contains("ORA-16000") && write.err.contains(reason + QDir::toNativeSeparators(reason.startsWith("the folder") ? shared.path() : copy)),
                 qPrintable(write.err));
        // Only demo.db is listed, so the refused write left no other file in the folder.
        QCOMPARE(QDir(shared.path()).entryList(QDir::Files), QStringList{"demo.db"});
    }

    void valuesStayOnOneLine()
    {
        // In SQL the text is a, newline, b, tab, c and a backslash.
        const Result r = korvaHost({"sql", "--db", demo, "select 'a' || chr(10) || 'b' || chr(9) || 'c\\' v from dual"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The newline becomes \n, the tab \t and the backslash doubles to \\, so every value stays
        // on one line and an escape can be told apart from a real backslash.
        QCOMPARE(rows(r), QStringList({"V", "a\\nb\\tc\\\\"}));
    }
};

QTEST_GUILESS_MAIN(TestKorvaHost)
#include "tst_korvahost.moc"
