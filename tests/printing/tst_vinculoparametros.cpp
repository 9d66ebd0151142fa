// The one parameter binding of label data queries (print run, fill, editor,
// command line) on a real embedded host database.
#include "ParametrosEtiqueta.h"
#include "etiquetafixture.h"
#include "query.h"

#include <QDate>

// The type is registered so that a list of triples can be a column of the data table.
Q_DECLARE_METATYPE(QList<QVariantList>)

namespace {

// Entries from [name, value, type] triples.
void preencherLista(TParametrosEtiquetaList &lista, const QList<QVariantList> &entradas)
{
    // Each entry is [name, value, type code], and the code is cut to quint8 as TParametrosEtiqueta
    // takes it.
    for (const QVariantList &e : entradas)
        lista.Add(new TParametrosEtiqueta{e.at(0).toString(), e.at(1), quint8(e.at(2).toInt())});
}

} // namespace

class TestVinculoParametros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EtiquetaFixture> f;

private slots:
    void init()
    {
        // The C locale makes the numeric result come back as "42" on any machine.
        QLocale::setDefault(QLocale::c());
        // A new fixture for each row gives each row a fresh host database and context.
        f = std::make_unique<EtiquetaFixture>();
    }

    void cleanup() { f.reset(); }

    void vincula_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<QVariantList>>("entradas");
        QTest::addColumn<bool>("impressao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("linha");   // the row the statement returns, values joined by '|'

        // Names match whatever their case: :Texto finds TEXTO and :data finds Data. The number
        // 41.0 plus 1 reads back as 42 and the date as 15/12/2026.
        QTest::newRow("letter case ignored, each type")
            << "SELECT :Texto T, :NUMERO + 1 N, TO_CHAR(:data, 'DD/MM/YYYY') D FROM DUAL"
            << QList<QVariantList>{{"TEXTO", "caixa", 1}, {"numero", 41.0, 6}, {"Data", QDate(2026, 12, 15), 9}}
            << true << QString() << "caixa|42|15/12/2026";
        // For :A and :a, the first entry whose name matches wins, so both columns read "primeiro".
        // The SOBRA entry matches no parameter and raises nothing.
        QTest::newRow("first of two equal names, unused entry ignored")
            << "SELECT :A A, :a B FROM DUAL"
            << QList<QVariantList>{{"SOBRA", "x", 1}, {"a", "primeiro", 1}, {"A", "segundo", 1}} << false << QString()
            << "primeiro|primeiro";
        // The print run rules carry the layout number given to regrasImpressao, 7, into the
        // message.
        QTest::newRow("print run: parameter without an entry")
            << "SELECT :A A, :Falta B FROM DUAL" << QList<QVariantList>{{"A", "1", 1}} << true
            << "Parâmetro (Falta) informado no SQL do Layout de Etiqueta (7) não previsto na Rotina de Impressão"
            << QString();
        // The fill rules word the same missing parameter in their own way.
        QTest::newRow("fill: parameter without an entry")
            << "SELECT :A A, :Falta B FROM DUAL" << QList<QVariantList>{{"A", "1", 1}} << false
            << "O parâmetro [Falta] não foi declarado na lista de parâmetros. Por favor verifique." << QString();
        // A missing parameter is found before anything is bound, so a type
        // that cannot be bound earlier in the statement does not hide it.
        QTest::newRow("missing found before a bad binding")
            << "SELECT :A A, :Falta B FROM DUAL" << QList<QVariantList>{{"A", "abc", 6}} << true
            << "Parâmetro (Falta) informado no SQL do Layout de Etiqueta (7) não previsto na Rotina de Impressão"
            << QString();
        // The value "abc" cannot be bound as type 6. The message names the parameter as the SQL
        // writes it (Peso, not the entry's PESO), then its value and its type code.
        QTest::newRow("print run: value that cannot be bound")
            << "SELECT :Peso P FROM DUAL" << QList<QVariantList>{{"PESO", "abc", 6}} << true
            << "Atenção Problemas no parâmetro Peso com valor abc e tipo de dados 6" << QString();
        QTest::newRow("print run: type code that is no type")
            << "SELECT :Peso P FROM DUAL" << QList<QVariantList>{{"PESO", "1", 200}} << true
            << "Atenção Problemas no parâmetro Peso com valor 1 e tipo de dados 200" << QString();
    }

    void vincula()
    {
        QFETCH(QString, sql);
        QFETCH(QList<QVariantList>, entradas);
        QFETCH(bool, impressao);
        QFETCH(QString, mensagem);
        QFETCH(QString, linha);
        TParametrosEtiquetaList lista;
        preencherLista(lista, entradas);
        db::Query consulta;
        // The query is put on the fixture's connection through the context before its SQL is set.
        f->context.use(consulta).setSql(sql);
        // failureOf gives the message of whatever the call raised, and an empty string when it
        // raised nothing, which is what the rows without a message expect.
        const QString falha = failureOf(
            [&] { printing::vincularParametros(consulta, lista, impressao ? printing::regrasImpressao(7) : printing::regrasPreenchimento()); });
        QCOMPARE(falha, mensagem);
        // When a failure is expected, the statement is never opened.
        if (!mensagem.isEmpty())
            return;
        consulta.open();
        QStringList valores;
        // Every column of the returned row is read as text and joined with '|' to compare with the
        // expected line.
        for (int i = 0; i < consulta.fieldCount(); ++i)
            valores << consulta.field(i).asString();
        QCOMPARE(valores.join('|'), linha);
    }

    // Without a rule for it, a binding failure comes as the query layer raises it.
    void falhaSemRegraVemComoVeio()
    {
        TParametrosEtiquetaList lista;
        preencherLista(lista, {{"PESO", "abc", 6}});
        db::Query consulta;
        consulta.setSql("SELECT :Peso P FROM DUAL");
        // The fill rules have no wording for a value that cannot be bound.
        const QString falha = failureOf([&] { printing::vincularParametros(consulta, lista, printing::regrasPreenchimento()); });
        QVERIFY(!falha.isEmpty());
        // Under these rules the failure must not take the "Atenção Problemas…" form that the print
        // rules give.
        QVERIFY2(!falha.startsWith("Atenção"), qPrintable(falha));
    }
};

QTEST_GUILESS_MAIN(TestVinculoParametros)
#include "tst_vinculoparametros.moc"
