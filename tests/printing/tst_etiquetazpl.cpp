// The label template engine on a real embedded host database: parameter list,
// preview fill, messages, resolution choice and one label per row.
#include "ConsultaEtiqueta.h"
#include "ModuleContext.h"
#include "U_EtiquetaZPL.h"
#include "etiquetafixture.h"
#include "routinecatalog.h"

#include <QDate>
#include <QSqlQuery>
#include <QDeadlineTimer>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// Registers the list-of-rows type with Qt's meta-type system, so that printMessages_data can
// declare a column of parameter triples and printMessages can QFETCH them.
Q_DECLARE_METATYPE(QList<QVariantList>)

namespace {

// Entries from [name, value, type] triples.
void preencherLista(TParametrosEtiquetaList &lista, const QList<QVariantList> &entradas)
{
    // Each triple is read by position: index 0 is the name as a string, index 1 is the value as
    // given, and index 2 is the type code narrowed to quint8. The entries are created with new and
    // handed to the list; nothing here deletes them.
    for (const QVariantList &e : entradas)
        lista.Add(new TParametrosEtiqueta{e.at(0).toString(), e.at(1), quint8(e.at(2).toInt())});
}

// Makes a named pipe that only the owner can read and write. It returns an empty string when
// mkfifo fails, for example when the name already exists in the shared folder, and callers check
// for that with QVERIFY.
QString fifo(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// Everything waiting in a read end opened without blocking.
QByteArray drain(int fd)
{
    // Reads until read() returns 0 (no writer left) or -1 (the non-blocking end has nothing
    // waiting). It therefore returns only what was already written, which is why it is called
    // after the print has returned.
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

} // namespace

// Each test gets a fresh fixture from init(), while the temporary folder lasts for the whole run,
// so file and pipe names must differ between tests and data rows.
class TestEtiquetaZPL : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init() and dropped in cleanup(), so every test starts with only the three
    // ITEM_TESTE rows and no layouts or recorded uses.
    std::unique_ptr<EtiquetaFixture> f;
    // Shared by every test. A pipe name reused in a second test would make fifo() fail, because
    // mkfifo refuses an existing path.
    QTemporaryDir dir;

    // Set when the reader of the failing port has gone.
    static inline std::atomic<bool> leitorSaiu{false};

private slots:
    // Runs once for the whole run. The registered server function reads leitorSaiu, which
    // failingPortKeepsWhatWasSent resets before it relies on it.
    void initTestCase()
    {
        // Returns its argument; for any row after the first it waits until the
        // reader of the failing port has gone.
        adicionarFuncaoQueEspera(QStringLiteral("KORVA_TESTE.DEPOIS_DO_LEITOR"), leitorSaiu);
    }

    // The default locale is set to C before each test and again in cleanup, so a test that changes
    // it cannot leak into the next.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        f = std::make_unique<EtiquetaFixture>();
        // Items 1 UM, 2 DOIS and 3 TRES are the data most queries below select from.
        f->host.exec("CREATE TABLE KORVA_VEN.ITEM_TESTE (N NUMBER(5), NOME VARCHAR2(30))");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (1, 'UM')");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (2, 'DOIS')");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (3, 'TRES')");
    }

    void cleanup()
    {
        // The fixture, and with it the host database of the test, is released before the locale is
        // restored.
        f.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Add returns the index of the new entry, counting from 0. Get and Items read by index;
    // GetParam and Params read by name.
    void listKeepsOrderAndOwnsEntries()
    {
        TParametrosEtiquetaList lista;
        QCOMPARE(lista.Add(new TParametrosEtiqueta{"Codigo", 10.0, 6}), 0);
        QCOMPARE(lista.Add(new TParametrosEtiqueta{"LOTE", "A1", 1}), 1);
        QCOMPARE(lista.Add(new TParametrosEtiqueta{"codigo", 20.0, 6}), 2);
        QCOMPARE(lista.Count(), 3);
        QCOMPARE(lista.Get(1)->nome, QStringLiteral("LOTE"));
        QCOMPARE(lista.Items(2)->valor, QVariant(20.0));
        // By name ignoring letter case; the first of two equal names.
        QCOMPARE(lista.GetParam("CODIGO")->valor, QVariant(10.0));
        QCOMPARE(lista.Params("lote")->valor, QVariant("A1"));
        QVERIFY(!lista.GetParam("PEDIDO"));
        // An index past the end and a negative index both raise, with the index quoted exactly as
        // it was passed.
        QCOMPARE(failureOf([&] { lista.Get(3); }), QStringLiteral("List index out of bounds (3)"));
        QCOMPARE(failureOf([&] { lista.Get(-1); }), QStringLiteral("List index out of bounds (-1)"));
    }

    // The text column is the value as typed. tipo and valor are what montarListaParametros is
    // expected to make of it: digits give type 6 and a number, a day/month/year date gives type 9,
    // and anything else gives type 1 with enclosing single quotes stripped.
    void listBuiltFromTypedRows_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("number") << "10" << 6 << QVariant(10.0);
        QTest::newRow("date") << "15/12/2026" << 9 << QVariant(QDate(2026, 12, 15));
        QTest::newRow("text") << "L2612A" << 1 << QVariant("L2612A");
        QTest::newRow("quoted text") << "'ABC'" << 1 << QVariant("ABC");
        QTest::newRow("empty") << "" << 1 << QVariant("");
    }

    void listBuiltFromTypedRows()
    {
        QFETCH(QString, texto);
        QFETCH(int, tipo);
        QFETCH(QVariant, valor);
        TParametrosEtiquetaList lista;
        lista.Add(new TParametrosEtiqueta{"ANTES", 1.0, 6});
        // The new entries are appended after the existing ANTES, so PRIMEIRO lands at index 1 and
        // SEGUNDO at 2, for a count of 3.
        montarListaParametros(lista, {{"PRIMEIRO", texto}, {"SEGUNDO", "x"}});
        QCOMPARE(lista.Count(), 3);
        QCOMPARE(lista.Get(1)->nome, QStringLiteral("PRIMEIRO"));
        QCOMPARE(int(lista.Get(1)->tipoDados), tipo);
        QCOMPARE(lista.Get(1)->valor, valor);
        QCOMPARE(lista.Get(2)->nome, QStringLiteral("SEGUNDO"));
    }

    void previewFill()
    {
        TParametrosEtiquetaList lista;
        // The entry "minimo" is lower case while the query binds :MINIMO, and SOBRA is used by no
        // bind.
        preencherLista(lista, {{"minimo", 2.0, 6}, {"SOBRA", "x", 1}});
        // Names differing in case match; the first row only; an unused entry is ignored.
        QCOMPARE(preencherZPL(f->context, "<<N>>-<<NOME>>", "SELECT N, NOME FROM KORVA_VEN.ITEM_TESTE WHERE N >= :MINIMO ORDER BY N",
                              lista),
                 QStringLiteral("2-DOIS"));
        // No row: the template as it was.
        QCOMPARE(preencherZPL(f->context, "^FD<<NOME>>^FS", "SELECT NOME FROM KORVA_VEN.ITEM_TESTE WHERE N > :Minimo + 5", lista),
                 QStringLiteral("^FD<<NOME>>^FS"));
        // A bind with no list entry fails, and the message names the parameter as the SQL spells
        // it, here [Codigo].
        QCOMPARE(failureOf([&] { preencherZPL(f->context, "x", "SELECT NOME FROM KORVA_VEN.ITEM_TESTE WHERE N = :Codigo", lista); }),
                 QStringLiteral("O parâmetro [Codigo] não foi declarado na lista de parâmetros. Por favor verifique."));
        // A value that cannot be bound fails as the query layer says, not with a message of the engine.
        TParametrosEtiquetaList errada;
        // A text value under number type code 6. Through ImprimirEtiquetaZPL the same input yields
        // the engine's "Atenção" message, as printMessages shows.
        preencherLista(errada, {{"MINIMO", "abc", 6}});
        const QString falha =
            failureOf([&] { preencherZPL(f->context, "x", "SELECT NOME FROM KORVA_VEN.ITEM_TESTE WHERE N = :MINIMO", errada); });
        QVERIFY(!falha.isEmpty());
        QVERIFY2(!falha.startsWith(QStringLiteral("Atenção")), qPrintable(falha));
    }

    // Each row runs one print against the layouts set up in printMessages and compares only the
    // start of the failure message.
    void printMessages_data()
    {
        QTest::addColumn<double>("id");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("sqlSubstituto");
        QTest::addColumn<QList<QVariantList>>("parametros");
        QTest::addColumn<QString>("mensagem");
        const QList<QVariantList> nenhum;
        QTest::newRow("missing layout") << 99.0 << "1" << "" << nenhum
                                        << "Layout Etiqueta (99) não localizado. Por favor verifique.";
        // The id is shown in general format: 12.5 stays 12.5, and 99.0 or 11.0 print without
        // decimals.
        QTest::newRow("code in general format") << 12.5 << "1" << "" << nenhum
                                                << "Layout Etiqueta (12.5) não localizado. Por favor verifique.";
        // Layout 11 is created with a trailing 0 argument, and the print reports it as not found.
        QTest::newRow("old kind of layout is not seen") << 11.0 << "1" << "" << nenhum
                                                        << "Layout Etiqueta (11) não localizado. Por favor verifique.";
        // The stored query of layout 20 holds only blanks and line breaks, which counts as empty.
        QTest::newRow("blank data query") << 20.0 << "1" << "" << nenhum
                                          << "O campo Comando SQL do Layout Etiqueta (20) está vazio. Por favor verifique.";
        // The empty stored query is still reported when a replacement query is given, so that
        // check does not look at the replacement.
        QTest::newRow("blank data query, replacement given")
            << 20.0 << "1" << "SELECT 1 N FROM DUAL" << nenhum
            << "O campo Comando SQL do Layout Etiqueta (20) está vazio. Por favor verifique.";
        // Code 1 selects the 203 dpi template; in layout 21 that template is only blanks.
        QTest::newRow("blank 203 dpi") << 21.0 << "1" << "" << nenhum
                                       << "O campo Código ZPL 203 dpi do Layout Etiqueta (21) está vazio. Por favor verifique.";
        // Code 2 selects the 300 dpi template, which is an empty string in layout 22.
        QTest::newRow("blank 300 dpi") << 22.0 << "2" << "" << nenhum
                                       << "O campo Código ZPL 300 dpi do Layout Etiqueta (22) está vazio. Por favor verifique.";
        // Code 3 selects the 600 dpi template, which is a lone tab in layout 21.
        QTest::newRow("blank 600 dpi") << 21.0 << "3" << "" << nenhum
                                       << "O campo Código ZPL 600 dpi do Layout Etiqueta (21) está vazio. Por favor verifique.";
        // The message names the bind as the stored SQL spells it (Minimo), even though the list
        // holds only OUTRO.
        QTest::newRow("parameter without an entry")
            << 10.0 << "1" << "" << QList<QVariantList>{{"OUTRO", 1.0, 6}}
            << "Parâmetro (Minimo) informado no SQL do Layout de Etiqueta (10) não previsto na Rotina de Impressão";
        QTest::newRow("value that is not a number")
            << 10.0 << "1" << "" << QList<QVariantList>{{"MINIMO", "abc", 6}}
            << "Atenção Problemas no parâmetro Minimo com valor abc e tipo de dados 6";
        // The value 5.0 appears as 5 in the message, and the code 99 is reported unchanged.
        QTest::newRow("unknown type code")
            << 10.0 << "1" << "" << QList<QVariantList>{{"minimo", 5.0, 99}}
            << "Atenção Problemas no parâmetro Minimo com valor 5 e tipo de dados 99";
        // TETO has no entry while MINIMO carries a bad value, yet the missing declaration is what
        // is reported. Every bind is therefore checked against the list before any value is
        // converted.
        QTest::newRow("every parameter is declared before any is bound")
            << 10.0 << "1" << "SELECT N FROM KORVA_VEN.ITEM_TESTE WHERE N >= :MINIMO AND N < :TETO"
            << QList<QVariantList>{{"MINIMO", "abc", 6}}
            << "Parâmetro (TETO) informado no SQL do Layout de Etiqueta (10) não previsto na Rotina de Impressão";
        // Only the ORA-00942 prefix is compared, so the rest of the database's text may follow.
        QTest::newRow("database errors pass unchanged")
            << 10.0 << "1" << "SELECT * FROM KORVA_VEN.NADA" << nenhum << "ORA-00942";
    }

    void printMessages()
    {
        QFETCH(double, id);
        QFETCH(QString, resolucao);
        QFETCH(QString, sqlSubstituto);
        QFETCH(QList<QVariantList>, parametros);
        QFETCH(QString, mensagem);
        // Every row sees the same five layouts: 10 has a Minimo bind, 20 has a blank query, and 21
        // and 22 have blank templates at different resolutions.
        f->layout(10, "SELECT N FROM KORVA_VEN.ITEM_TESTE WHERE N >= :Minimo", "^XA<<N>>^XZ");
        f->layout(11, "SELECT N FROM KORVA_VEN.ITEM_TESTE", "^XA<<N>>^XZ", QString(), QString(), 0);
        f->layout(20, " \r\n\t ", "^XA^XZ", "^XA^XZ", "^XA^XZ");
        f->layout(21, "SELECT 1 N FROM DUAL", " \r\n", "^XA^XZ", "\t");
        f->layout(22, "SELECT 1 N FROM DUAL", "^XA^XZ", "", "^XA^XZ");
        TParametrosEtiquetaList lista;
        preencherLista(lista, parametros);
        const QString porta = dir.filePath("messages.zpl");
        const QString falha = failureOf([&] { ImprimirEtiquetaZPL(f->context, lista, porta, sqlSubstituto, resolucao, id); });
        // startsWith is used because database messages carry more text than the expected prefix.
        QVERIFY2(falha.startsWith(mensagem), qPrintable(falha));
        // A failure before any label leaves no output file and records no use of the layout.
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(f->usos(id), 0);
    }

    // One label per row, each followed by CR LF, and one use per label sent:
    // three rows make three labels and three uses. A row whose label fills to
    // nothing but blanks is neither sent nor recorded.
    // An SSCC is 18 digits, more than a double holds: typed in as a label
    // parameter it finds its own pallet, not the next one, and prints whole.
    void ssccKeepsEveryDigit()
    {
        // NUMBER(18) holds a full 18-digit SSCC exactly.
        f->host.exec("CREATE TABLE KORVA_VEN.PALETE_TESTE (SSCC NUMBER(18), PESO NUMBER(10,3))");
        // The two SSCCs differ only in the last digit. At this size neighbouring doubles are 16
        // apart, so both would round to the same double and the query could match the wrong
        // pallet.
        f->host.exec("INSERT INTO KORVA_VEN.PALETE_TESTE VALUES (123456789012345678, 0.1)");
        f->host.exec("INSERT INTO KORVA_VEN.PALETE_TESTE VALUES (123456789012345679, 0.2)");
        TParametrosEtiquetaList lista;
        // The SSCC is passed as an 18-digit string, and its digits must survive the conversion to
        // a bound value.
        montarListaParametros(lista, {{"SSCC", "123456789012345679"}});
        QCOMPARE(preencherZPL(f->context, "^FD(00)<<SSCC>>^FS^FD<<PESO>> kg^FS",
                              "SELECT SSCC, PESO FROM KORVA_VEN.PALETE_TESTE WHERE SSCC = :SSCC", lista),
                 QStringLiteral("^FD(00)123456789012345679^FS^FD0.2 kg^FS"));

        f->layout(10, "SELECT SSCC FROM KORVA_VEN.PALETE_TESTE WHERE SSCC = :SSCC", "^XA^FD(00)<<SSCC>>^FS^XZ");
        const QString porta = fifo(dir, QStringLiteral("sscc"));
        QVERIFY(!porta.isEmpty());
        const int leitor = ::open(QFile::encodeName(porta).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(leitor >= 0);
        // Starting at -1 shows that the engine actually wrote the count of labels sent.
        int enviadas = -1;
        QVERIFY(ImprimirEtiquetaZPL(f->context, lista, porta, QString(), "1", 10, &enviadas));
        // The label arrives with a single CR LF appended after it.
        QCOMPARE(drain(leitor), QByteArray("^XA^FD(00)123456789012345679^FS^XZ\r\n"));
        ::close(leitor);
        QCOMPARE(enviadas, 1);
    }

    // The first row sends three labels. The second turns item 2 into a label of a single blank,
    // which is skipped, so only two are sent.
    void oneLabelPerRow_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QByteArray>("recebido");
        QTest::addColumn<int>("etiquetas");
        QTest::newRow("three rows") << "SELECT N, NOME FROM KORVA_VEN.ITEM_TESTE ORDER BY N"
                                    << "^XA^FD<<N>> <<NOME>>^FS^XZ"
                                    << QByteArray("^XA^FD1 UM^FS^XZ\r\n^XA^FD2 DOIS^FS^XZ\r\n^XA^FD3 TRES^FS^XZ\r\n") << 3;
        QTest::newRow("a blank label among them")
            << "SELECT N, DECODE(N, 2, ' ', NOME) V FROM KORVA_VEN.ITEM_TESTE ORDER BY N" << "<<V>>"
            << QByteArray("UM\r\nTRES\r\n") << 2;
    }

    void oneLabelPerRow()
    {
        QFETCH(QString, sql);
        QFETCH(QString, modelo);
        QFETCH(QByteArray, recebido);
        QFETCH(int, etiquetas);
        f->layout(10, sql, modelo);
        // The pipe is named after the data tag, so each row gets a new pipe in the shared folder.
        const QString porta = fifo(dir, QLatin1String(QTest::currentDataTag()));
        QVERIFY(!porta.isEmpty());
        // A reader for the pipe that takes what the engine writes as it comes.
        const int leitor = ::open(QFile::encodeName(porta).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(leitor >= 0);
        int enviadas = -1;
        // An empty parameter list is enough because these queries bind nothing.
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), "1", 10, &enviadas));
        QCOMPARE(drain(leitor), recebido);
        ::close(leitor);
        QCOMPARE(enviadas, etiquetas);
        // The recorded uses equal the labels sent, so the blank label of the second row is not
        // counted.
        QCOMPARE(f->usos(10), etiquetas);
        // Printing also stamps the layout's last-print date.
        QVERIFY(f->host.value("SELECT DATA_ULTIMA_IMPRESSAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 10").isValid());
    }

    void noRowPrintsNothing()
    {
        f->layout(10, "SELECT N FROM KORVA_VEN.ITEM_TESTE WHERE N > 100", "^XA<<N>>^XZ");
        const QString porta = dir.filePath("none.zpl");
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), "1", 10));
        // With no row the port is never opened, so not even an empty file appears.
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(f->usos(10), 0);
    }

    // The replacement query runs instead of the stored one; an entry no
    // parameter uses is ignored.
    void replacementQuery()
    {
        // Had the stored query run, the output would be ^XAstored^XZ.
        f->layout(10, "SELECT 'stored' V FROM DUAL", "^XA<<V>>^XZ");
        TParametrosEtiquetaList lista;
        // The lower-case "nome" entry serves the :Nome bind of the replacement query.
        preencherLista(lista, {{"nome", "TRES", 1}, {"SOBRA", 1.0, 6}});
        const QString porta = dir.filePath("replacement.zpl");
        QVERIFY(ImprimirEtiquetaZPL(f->context, lista, porta, "SELECT N V FROM KORVA_VEN.ITEM_TESTE WHERE NOME = :Nome", "1", 10));
        // NOME = 'TRES' selects item 3, so the one label reads ^XA3^XZ followed by CR LF.
        QCOMPARE(fileBytes(porta), QByteArray("^XA3^XZ\r\n"));
    }

    // A data query that is not a query never reaches the server: not as the
    // stored query, not as a replacement, not in the preview fill.
    void statementsThatAreNotQueriesNeverRun_data()
    {
        // The rows cover a plain delete, a PL/SQL block, a query followed by a delete, and a WITH
        // clause that leads into a delete.
        QTest::addColumn<QString>("sql");
        QTest::newRow("delete") << "delete from korva_ven.item_teste";
        QTest::newRow("block") << "begin update korva_ven.item_teste set nome = 'X'; end;";
        QTest::newRow("a query, then a delete") << "select n from korva_ven.item_teste; delete from korva_ven.item_teste";
        QTest::newRow("with ... delete") << "with a as (select 1 x from dual) delete from korva_ven.item_teste";
    }

    void statementsThatAreNotQueriesNeverRun()
    {
        QFETCH(QString, sql);
        // Layout 20 stores the statement itself. Layout 21 stores a real query, and the statement
        // is passed to it as the replacement.
        f->layout(20, sql, "^XA<<N>>^XZ");
        f->layout(21, "SELECT N FROM KORVA_VEN.ITEM_TESTE", "^XA<<N>>^XZ");
        TParametrosEtiquetaList lista;
        const QString porta = dir.filePath("nunca.zpl");
        // All three paths must fail with the same message: stored query, replacement query and
        // preview fill.
        QCOMPARE(failureOf([&] { ImprimirEtiquetaZPL(f->context, lista, porta, QString(), "1", 20); }), printing::MensagemSQLNaoConsulta());
        QCOMPARE(failureOf([&] { ImprimirEtiquetaZPL(f->context, lista, porta, sql, "1", 21); }), printing::MensagemSQLNaoConsulta());
        QCOMPARE(failureOf([&] { preencherZPL(f->context, "^XA<<N>>^XZ", sql, lista); }), printing::MensagemSQLNaoConsulta());
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(f->usos(20) + f->usos(21), 0);
        // All three items still have names other than 'X', so neither the delete nor the update
        // ran.
        QCOMPARE(f->host.value("SELECT COUNT(*) FROM KORVA_VEN.ITEM_TESTE WHERE NOME <> 'X'").toInt(), 3);
    }

    // The port fails at the second label: the first stays printed and its use
    // recorded. The reader of the pipe leaves once the first label is complete;
    // the data query only hands over its second row after that (a server
    // function of the test holds it back), so the engine opens the port for the
    // second label with nobody reading.
    void failingPortKeepsWhatWasSent()
    {
        // DEPOIS_DO_LEITOR wraps N, so the second row is held back until the reader thread sets
        // leitorSaiu.
        f->layout(10, "SELECT NOME, KORVA_TESTE.DEPOIS_DO_LEITOR(N) N FROM KORVA_VEN.ITEM_TESTE",
                  "^XA^FD<<NOME>>^FS^XZ");
        const QString porta = fifo(dir, "failing");
        QVERIFY(!porta.isEmpty());
        const int leitor = ::open(QFile::encodeName(porta).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(leitor >= 0);
        // The flag is static and was set by any earlier use, so it is cleared before the reader
        // starts.
        leitorSaiu = false;
        QByteArray recebido;
        std::thread leitura([&] {
            // The 30 s poll limit ends the reader if nothing arrives, so the thread cannot wait
            // forever.
            pollfd espera{leitor, POLLIN, 0};
            char buffer[4096];
            while (::poll(&espera, 1, 30000) > 0) {
                const ssize_t n = ::read(leitor, buffer, sizeof buffer);
                // A read of 0 or an error ends reading; 0 means the engine closed its write end
                // after the first label.
                if (n <= 0)
                    break;   // the writer closed the pipe: the first label is complete
                recebido.append(buffer, n);
            }
            ::close(leitor);
            // The flag is set only after the read end is closed, so the second row is released
            // with no reader left on the pipe.
            leitorSaiu = true;
        });
        int enviadas = -1;
        const QString falha =
            failureOf([&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), "1", 10, &enviadas); });
        // The join waits for the reader, so recebido is complete before it is compared.
        leitura.join();

        // Opening the port for the second label is what fails, giving the open message with the
        // pipe's path.
        QCOMPARE(falha, QStringLiteral("Problemas ao abrir a porta ") + porta + QStringLiteral(" da impressora !"));
        QCOMPARE(recebido, QByteArray("^XA^FDUM^FS^XZ\r\n"));
        QCOMPARE(enviadas, 1);
        QCOMPARE(f->usos(10), 1);
        // Recorded for good: another session sees it.
        QSqlQuery outra(f->host.openSession(QStringLiteral("DEMO")));
        QVERIFY(outra.exec("SELECT COUNT(*) FROM KORVA_VEN.USO_TESTE WHERE ID_LAYOUT_EXP = 10") && outra.next());
        QCOMPARE(outra.value(0).toInt(), 1);
    }

    // Rows combine a passed code with the workstation's stored code. A failure message appears
    // only when the code names no template.
    void resolution_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("estacao");        // workstation row's resolution; "-" none, "null" null
        QTest::addColumn<QString>("nomeEstacao");    // the workstation name set for the run, empty: the system's
        QTest::addColumn<QByteArray>("etiqueta");    // "" when nothing is sent
        QTest::addColumn<QString>("mensagem");       // of the failure; empty when the label is printed
        // The passed code 2 wins over the workstation's 3.
        QTest::newRow("given") << "2" << "3" << "" << QByteArray("^XA300 1^XZ\r\n") << "";
        // A passed code of 3 makes the test leave the 203 and 300 templates blank, and 600 still
        // prints.
        QTest::newRow("given, other templates blank") << "3" << "-" << "" << QByteArray("^XA600 1^XZ\r\n") << "";
        // A passed code is used even when the workstation's code is unusable.
        QTest::newRow("given, workstation code unknown") << "1" << "X" << "" << QByteArray("^XA203 1^XZ\r\n") << "";
        QTest::newRow("workstation row") << "" << "3" << "" << QByteArray("^XA600 1^XZ\r\n") << "";
        QTest::newRow("workstation 300 dpi") << "" << "2" << "" << QByteArray("^XA300 1^XZ\r\n") << "";
        QTest::newRow("workstation 203 dpi") << "" << "1" << "" << QByteArray("^XA203 1^XZ\r\n") << "";
        // The workstation rows are stored under BALANCA01, the name set for the run.
        QTest::newRow("workstation named for the run") << "" << "2" << "BALANCA01" << QByteArray("^XA300 1^XZ\r\n")
                                                       << "";
        // No row, a null code or an empty code each fall back to 203 dpi.
        QTest::newRow("no workstation row") << "" << "-" << "" << QByteArray("^XA203 1^XZ\r\n") << "";
        QTest::newRow("null workstation code") << "" << "null" << "" << QByteArray("^XA203 1^XZ\r\n") << "";
        QTest::newRow("empty workstation code") << "" << "" << "" << QByteArray("^XA203 1^XZ\r\n") << "";
        // An unknown workstation code is reported together with the workstation's name.
        QTest::newRow("unknown workstation code") << "" << "4" << "BALANCA09" << QByteArray()
                                                  << "Resolução de impressora (4) da estação BALANCA09 não prevista. "
                                                     "Por favor verifique.";
        QTest::newRow("workstation code that is no number") << "" << "X" << "BALANCA09" << QByteArray()
                                                            << "Resolução de impressora (X) da estação BALANCA09 não "
                                                               "prevista. Por favor verifique.";
        // An unknown passed code is reported without any workstation name.
        QTest::newRow("unknown code given") << "4" << "2" << "" << QByteArray()
                                            << "Resolução de impressora (4) não prevista. Por favor verifique.";
    }

    // The resolution passed in, else the workstation's for the current company,
    // else 203 dpi. A code that names no template is an error raised before
    // anything is sent or recorded.
    void resolution()
    {
        QFETCH(QString, resolucao);
        QFETCH(QString, estacao);
        QFETCH(QString, nomeEstacao);
        QFETCH(QByteArray, etiqueta);
        QFETCH(QString, mensagem);
        // This is true only for the "given, other templates blank" row.
        const bool semModelo203 = resolucao == QLatin1String("3");
        f->layout(10, "SELECT N FROM KORVA_VEN.ITEM_TESTE WHERE N = 1", semModelo203 ? QString() : "^XA203 <<N>>^XZ",
                  semModelo203 ? QString() : "^XA300 <<N>>^XZ", "^XA600 <<N>>^XZ");
        // Rows are keyed by the name set for the run, or by the context's own workstation name
        // when none is set.
        const QString nome = nomeEstacao.isEmpty() ? f->context.NomeEstacao() : nomeEstacao;
        // Rows of another company and another workstation must not count.
        f->host.exec("INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) "
                     "VALUES (2, :estacao, '2')",
                     {{"estacao", nome}});
        f->host.exec("INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) "
                     "VALUES (1, 'OUTRA_ESTACAO', '2')");
        // "-" inserts no row for this company and workstation; "null" binds an SQL NULL code.
        if (estacao != QLatin1String("-"))
            f->host.exec("INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) "
                         "VALUES (1, :estacao, :codigo)",
                         {{"estacao", nome}, {"codigo", estacao == QLatin1String("null") ? QVariant() : estacao}});
        // The name is set even when empty and cleared again after the print, so later rows and
        // tests use the context's own name.
        f->context.DefinirNomeEstacao(nomeEstacao);
        const QString porta = dir.filePath("resolution.zpl");
        // Every row writes the same path in the shared folder, so an earlier row's file must not
        // be mistaken for this row's output.
        QFile::remove(porta);
        int enviadas = -1;
        const QString falha =
            failureOf([&] { ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), resolucao, 10, &enviadas); });
        f->context.DefinirNomeEstacao(QString());
        QCOMPARE(falha, mensagem);
        // An empty expected label marks a failure row, which must send nothing, report 0 labels
        // and record no use.
        if (etiqueta.isEmpty()) {
            QVERIFY(!QFile::exists(porta));
            QCOMPARE(enviadas, 0);
            QCOMPARE(f->usos(10), 0);
        } else {
            QCOMPARE(fileBytes(porta), etiqueta);
            QCOMPARE(enviadas, 1);
            QCOMPARE(f->usos(10), 1);
        }
    }

    // The template goes out exactly as stored: blanks and line breaks at its ends included.
    void templateUsedAsStored()
    {
        // The stored template starts and ends with line breaks and spaces.
        f->layout(10, "SELECT 'x' V FROM DUAL", "\r\n ^XA<<V>>^XZ \r\n");
        const QString porta = dir.filePath("stored.zpl");
        QVERIFY(ImprimirEtiquetaZPL(f->context, TParametrosEtiquetaList(), porta, QString(), "1", 10));
        // Those ends are kept, and the engine's own CR LF still follows the trailing one.
        QCOMPARE(fileBytes(porta), QByteArray("\r\n ^XAx^XZ \r\n\r\n"));
    }
};

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestEtiquetaZPL)
#include "tst_etiquetazpl.moc"
