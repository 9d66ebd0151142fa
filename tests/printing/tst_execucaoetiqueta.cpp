// A print run as its parts: the data source (the query's rows, a fixed
// record), the template parsed once, the destination of a port and the runner
// that drives them, on a real embedded host database and a network printer
// on 127.0.0.1.
#include "ConsultaEtiqueta.h"
#include "DestinoEtiqueta.h"
#include "ExecucaoEtiqueta.h"
#include "FonteEtiqueta.h"
#include "PreenchimentoZPL.h"
#include "U_EtiquetaZPL.h"
#include "etiquetafixture.h"
#include "fakenetworkprinter.h"

class TestExecucaoEtiqueta : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EtiquetaFixture> f;

    int linhasTeste() const { return f->host.value("SELECT COUNT(*) FROM KORVA_VEN.ITEM_TESTE").toInt(); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale::c());
        f = std::make_unique<EtiquetaFixture>();
        f->host.exec("CREATE TABLE KORVA_VEN.ITEM_TESTE (N NUMBER(5), NOME VARCHAR2(30))");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (1, 'UM')");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (2, NULL)");
        f->host.exec("INSERT INTO KORVA_VEN.ITEM_TESTE (N, NOME) VALUES (3, 'TRES')");
    }

    void cleanup() { f.reset(); }

    void fonteConsultaLeAsLinhasEmOrdem()
    {
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, {{"MINIMO", "2"}});
        printing::FonteConsulta fonte(f->context, "SELECT N, NOME FROM KORVA_VEN.ITEM_TESTE WHERE N >= :minimo ORDER BY N",
                            parametros, printing::regrasPreenchimento());
        QCOMPARE(fonte.colunas(), QStringList({"N", "NOME"}));
        QStringList linhas;
        while (fonte.proxima())
            linhas << fonte.valor(0) + '=' + fonte.valor(1);
        QCOMPARE(linhas, QStringList({"2=", "3=TRES"}));
        QVERIFY(!fonte.proxima());
    }

    // Only a query reaches the server: the statement is refused before it runs.
    void fonteConsultaRecusaOQueNaoEConsulta()
    {
        const QString falha = failureOf([&] {
            printing::FonteConsulta(f->context, "DELETE FROM KORVA_VEN.ITEM_TESTE", TParametrosEtiquetaList(), printing::regrasPreenchimento());
        });
        QCOMPARE(falha, printing::MensagemSQLNaoConsulta());
        QCOMPARE(linhasTeste(), 3);
    }

    void registroFixoEUmaLinha()
    {
        printing::RegistroFixo registro({"PRODUTO", "LOTE", "PESO"}, {"QUEIJO", "L7"});
        QVERIFY(registro.proxima());
        QCOMPARE(registro.valor(0), QStringLiteral("QUEIJO"));
        QCOMPARE(registro.valor(2), QString());   // no value given
        const printing::PreenchimentoZPL modelo(registro.colunas(), "^XA^FD<<PRODUTO>> <<LOTE>><<PESO>>^FS<<OUTRO>>^XZ");
        QCOMPARE(modelo.preencher(registro), QStringLiteral("^XA^FDQUEIJO L7^FS<<OUTRO>>^XZ"));
        QVERIFY(!registro.proxima());
    }

    // The runner sends each row's label, skips one that comes out blank, and
    // ends the destination; each label the printer took is told once.
    void execucaoEnviaCadaLinhaESaltaEtiquetaEmBranco()
    {
        FakeNetworkPrinter impressora;
        printing::FonteConsulta fonte(f->context, "SELECT NOME FROM KORVA_VEN.ITEM_TESTE ORDER BY N", TParametrosEtiquetaList(),
                            printing::regrasPreenchimento());
        const printing::PreenchimentoZPL modelo(fonte.colunas(), "<<NOME>>\r\n");
        int recebidas = 0;
        const std::unique_ptr<printing::DestinoEtiqueta> destino =
            printing::criarDestino(impressora.portName(), f->context.rotasPorta(), [&] { ++recebidas; });
        printing::executarImpressao(fonte, modelo, *destino);
        QCOMPARE(impressora.connections(), QList<QByteArray>{QByteArray("~HSUM\r\nTRES\r\n")});
        QCOMPARE(recebidas, 2);
    }

    // The engine works on the component its context holds: with the one named
    // "Data_Base" gone from the connection, a print through a context on a
    // component of another name still reads, prints and records the use.
    void motorUsaOComponenteDoContexto()
    {
        f->layout(10, "SELECT N FROM KORVA_VEN.ITEM_TESTE WHERE N = 1", "^XA^FD<<N>>^FS^XZ");
        db::Database outro(QStringLiteral("outro"));
        outro.adopt(f->host.connection());
        f->dataBase.drop();
        session::ModuleContext contexto(outro);
        FakeNetworkPrinter impressora;
        int enviadas = 0;
        QVERIFY(ImprimirEtiquetaZPL(contexto, TParametrosEtiquetaList(), impressora.portName(), QString(), "1", 10,
                                    &enviadas));
        QCOMPARE(impressora.connections(), QList<QByteArray>{QByteArray("~HS^XA^FD1^FS^XZ")});
        QCOMPARE(enviadas, 1);
        QCOMPARE(f->usos(10), 1);
        QCOMPARE(preencherZPL(contexto, "<<N>>", "SELECT N FROM KORVA_VEN.ITEM_TESTE ORDER BY N DESC",
                              TParametrosEtiquetaList()),
                 QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TestExecucaoEtiqueta)
#include "tst_execucaoetiqueta.moc"
