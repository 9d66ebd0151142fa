// The placeholder rules of label templates, through the preview fill on a real
// embedded host database: the queries only read, so one database serves all.
#include "U_EtiquetaZPL.h"
#include "etiquetafixture.h"

#include <QRandomGenerator>

class TestPreenchimentoZPL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EtiquetaFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<EtiquetaFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void placeholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("etiqueta");
        const QString nome = "SELECT 'Maria' NOME FROM DUAL";
        QTest::newRow("upper case") << nome << "^FD<<NOME>>^FS" << "^FDMaria^FS";
        QTest::newRow("lower case alone stays") << nome << "^FD<<nome>>^FS" << "^FD<<nome>>^FS";
        QTest::newRow("exact one present: every case replaced") << nome << "<<NOME>>/<<nome>>/<<Nome>>"
                                                                << "Maria/Maria/Maria";
        QTest::newRow("quoted alias keeps its case") << "SELECT 'x' \"Nome\" FROM DUAL" << "<<Nome>>|<<NOME>>"
                                                     << "x|x";
        QTest::newRow("quoted alias, upper case alone stays") << "SELECT 'x' \"Nome\" FROM DUAL" << "<<NOME>>"
                                                              << "<<NOME>>";
        QTest::newRow("column not returned stays") << nome << "<<OUTRO>> <<NOME>>" << "<<OUTRO>> Maria";
        QTest::newRow("unicode") << "SELECT '41004200' NOME FROM DUAL" << "^FD<<UNICODE NOME>>^FS" << "^FDAB^FS";
        QTest::newRow("unicode lower-case digits") << "SELECT '4100e900' NOME FROM DUAL" << "<<UNICODE NOME>>"
                                                   << QString::fromUtf8("Aé");
        QTest::newRow("unicode odd digit dropped") << "SELECT '410042000' NOME FROM DUAL" << "<<UNICODE NOME>>" << "AB";
        QTest::newRow("unicode odd byte dropped") << "SELECT '4100420' NOME FROM DUAL" << "<<UNICODE NOME>>" << "A";
        QTest::newRow("unicode stops at a non-digit") << "SELECT '4100ZZ4200' NOME FROM DUAL" << "<<UNICODE NOME>>"
                                                      << "A";
        QTest::newRow("unicode of nothing") << "SELECT NULL NOME FROM DUAL" << "[<<UNICODE NOME>>]" << "[]";
        QTest::newRow("unicode lower-case word alone stays") << "SELECT '4100' NOME FROM DUAL" << "<<unicode NOME>>"
                                                             << "<<unicode NOME>>";
        QTest::newRow("unicode exact present: every case replaced")
            << "SELECT '4100' NOME FROM DUAL" << "<<UNICODE NOME>><<unicode nome>>" << "AA";
        QTest::newRow("value holding a later placeholder") << "SELECT '<<B>>' A, 'x' B FROM DUAL" << "<<A>>" << "x";
        QTest::newRow("value holding an earlier placeholder") << "SELECT 'x' A, '<<A>>' B FROM DUAL" << "<<B>>"
                                                              << "<<A>>";
        QTest::newRow("line breaks kept") << nome << "^XA\r\n^FD<<NOME>>^FS\n^XZ\r\n" << "^XA\r\n^FDMaria^FS\n^XZ\r\n";
        QTest::newRow("no closing mark") << nome << "^FD<<NOME^FS<<" << "^FD<<NOME^FS<<";
        QTest::newRow("nested marks") << nome << "<<<<NOME>>>>" << "<<Maria>>";
        QTest::newRow("empty placeholder") << nome << "<<>> <<UNICODE >>" << "<<>> <<UNICODE >>";
        QTest::newRow("numbers in general format")
            << "SELECT 1001 N, 24.9 P, -0.5 M, 1234567.125 G, 0 Z FROM DUAL" << "<<N>>|<<P>>|<<M>>|<<G>>|<<Z>>"
            << "1001|24.9|-0.5|1234567.125|0";
        QTest::newRow("fifteen significant digits") << "SELECT 1/3 T, 123456789012345 L FROM DUAL" << "<<T>>|<<L>>"
                                                    << "0.333333333333333|123456789012345";
        QTest::newRow("dates with time only when not midnight")
            << "SELECT TO_DATE('05/01/2026', 'DD/MM/YYYY') D, "
               "TO_DATE('05/01/2026 14:03:09', 'DD/MM/YYYY HH24:MI:SS') T FROM DUAL"
            << "<<D>>|<<T>>" << "05/01/2026|05/01/2026 14:03:09";
        QTest::newRow("null is empty") << "SELECT NULL V FROM DUAL" << "[<<V>>]" << "[]";
        QTest::newRow("a placeholder twice") << nome << "<<NOME>> e <<NOME>>" << "Maria e Maria";
        QTest::newRow("signs outside placeholders") << nome << "A->B <<NOME>> <3" << "A->B Maria <3";
        QTest::newRow("value with a sign") << "SELECT 'x>y' A, 'z' B FROM DUAL" << "<<A>><<B>>" << "x>yz";
        QTest::newRow("decoded text makes a placeholder") << "SELECT '3C003C004200' H, 'x' B FROM DUAL"
                                                          << "<<UNICODE H>>>>" << "x";
        QTest::newRow("names differing in case: the first takes both")
            << "SELECT 'a' \"Nome\", 'b' NOME FROM DUAL" << "<<Nome>>|<<NOME>>" << "a|a";
        QTest::newRow("names differing in case: the exact one")
            << "SELECT 'a' \"Nome\", 'b' NOME FROM DUAL" << "<<NOME>>" << "b";
    }

    void placeholders()
    {
        QFETCH(QString, sql);
        QFETCH(QString, modelo);
        QFETCH(QString, etiqueta);
        QCOMPARE(preencherZPL(modelo, sql, TParametrosEtiquetaList()), etiqueta);
    }

    // Random templates and values against the rule applied step by step as
    // written: column by column, exact test, replacement ignoring case. Most
    // templates are of the usual shape, some have stray signs; one column set
    // has names that differ only in case.
    void placeholderRuleOnRandomTemplates()
    {
        const QStringList marcadores{"<<A>>", "<<a>>", "<<B>>", "<<b>>", "<<C>>", "<<UNICODE A>>", "<<unicode B>>",
                                     "<<UNICODE a>>", "<<UNICODE C>>", "<<X>>", "^FD", " ", "\r\n"};
        const QStringList sinais{"<<", ">>", "<", ">"};
        const QStringList pecasValor{"x", "<<B>>", "<<a>>", "<", ">", "41004200", "3C003C00", "4200", "b", "B>>",
                                     "y", "z", "43004300"};
        const QList<QStringList> conjuntos{{"A", "B", "C"}, {"A", "B", "a"}};
        QRandomGenerator sorte(20261215);
        const auto sortear = [&](const QStringList &pecas, int maximo) {
            QString texto;
            for (int n = int(sorte.bounded(maximo + 1)); n > 0; --n)
                texto += pecas.at(int(sorte.bounded(pecas.size())));
            return texto;
        };
        for (int caso = 0; caso < 600; ++caso) {
            const QStringList &colunas = conjuntos.at(caso % 2);
            QString modelo = sortear(marcadores, 8);
            if (caso % 5 == 0)
                modelo.insert(int(sorte.bounded(modelo.size() + 1)), sortear(sinais, 2));
            QStringList valores;
            TParametrosEtiquetaList lista;
            for (int c = 0; c < colunas.size(); ++c) {
                valores << sortear(pecasValor, caso % 3 == 0 ? 2 : 1);
                lista.Add(new TParametrosEtiqueta{QStringLiteral("V%1").arg(c), valores.last(), 1});
            }
            QString esperado = modelo;
            for (int c = 0; c < colunas.size(); ++c) {
                const QString marcador = "<<" + colunas.at(c) + ">>";
                if (esperado.contains(marcador))
                    esperado.replace(marcador, valores.at(c), Qt::CaseInsensitive);
                const QString unicode = "<<UNICODE " + colunas.at(c) + ">>";
                if (esperado.contains(unicode))
                    esperado.replace(unicode, HexParaTexto(valores.at(c)), Qt::CaseInsensitive);
            }
            const QString sql = QStringLiteral("SELECT :V0 \"%1\", :V1 \"%2\", :V2 \"%3\" FROM DUAL")
                                    .arg(colunas.at(0), colunas.at(1), colunas.at(2));
            const QString obtido = preencherZPL(modelo, sql, lista);
            QVERIFY2(obtido == esperado, qPrintable(QStringLiteral("template [%1] values [%2]: got [%3], expected [%4]")
                                                        .arg(modelo, valores.join("|"), obtido, esperado)));
        }
    }

    void numbersUseTheWorkstationsDecimalSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(preencherZPL("<<P>>|<<G>>", "SELECT 24.9 P, 1234567.125 G FROM DUAL", TParametrosEtiquetaList()),
                 QStringLiteral("24,9|1234567,125"));
    }

};

QTEST_GUILESS_MAIN(TestPreenchimentoZPL)
#include "tst_preenchimentozpl.moc"
