// The placeholder rules of label templates, through the preview fill on a real
// embedded host database: the queries only read, so one database serves all.
#include "U_EtiquetaZPL.h"
#include "etiquetafixture.h"

#include <QRandomGenerator>

class TestPreenchimentoZPL : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every test, since the queries only read.
    std::unique_ptr<EtiquetaFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<EtiquetaFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Each test starts and ends in the C locale, so numbers format with '.'; the pt-BR setting in
    // the last test cannot leak into others.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void placeholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("etiqueta");
        // Unquoted alias, so the column comes back as NOME; the quoted rows below keep "Nome" in
        // mixed case.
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
        // UNICODE reads the digits as little-endian UTF-16 pairs: "4100" gives 0x0041 'A', "4200"
        // gives 'B'.
        QTest::newRow("unicode") << "SELECT '41004200' NOME FROM DUAL" << "^FD<<UNICODE NOME>>^FS" << "^FDAB^FS";
        QTest::newRow("unicode lower-case digits") << "SELECT '4100e900' NOME FROM DUAL" << "<<UNICODE NOME>>"
                                                   << QString::fromUtf8("Aé");
        // Nine digits: the last lone digit is dropped, leaving "AB".
        QTest::newRow("unicode odd digit dropped") << "SELECT '410042000' NOME FROM DUAL" << "<<UNICODE NOME>>" << "AB";
        // Seven digits: the incomplete group "420" is dropped, leaving "A".
        QTest::newRow("unicode odd byte dropped") << "SELECT '4100420' NOME FROM DUAL" << "<<UNICODE NOME>>" << "A";
        // Decoding stops at the first non-hex group: "4100" gives 'A', then "ZZ" ends it and the
        // rest is lost.
        QTest::newRow("unicode stops at a non-digit") << "SELECT '4100ZZ4200' NOME FROM DUAL" << "<<UNICODE NOME>>"
                                                      << "A";
        QTest::newRow("unicode of nothing") << "SELECT NULL NOME FROM DUAL" << "[<<UNICODE NOME>>]" << "[]";
        QTest::newRow("unicode lower-case word alone stays") << "SELECT '4100' NOME FROM DUAL" << "<<unicode NOME>>"
                                                             << "<<unicode NOME>>";
        QTest::newRow("unicode exact present: every case replaced")
            << "SELECT '4100' NOME FROM DUAL" << "<<UNICODE NOME>><<unicode nome>>" << "AA";
        // The filled value "<<B>>" is not filled again, although column B exists.
        QTest::newRow("value holding a later placeholder") << "SELECT '<<B>>' A, 'x' B FROM DUAL" << "<<A>>"
                                                           << "<<B>>";
        QTest::newRow("value holding a placeholder the template fills")
            << "SELECT 'A <<EAN13>> B' DESCRICAO, '789' EAN13 FROM DUAL" << "^FD<<DESCRICAO>>^FS^FD<<EAN13>>^FS"
            << "^FDA <<EAN13>> B^FS^FD789^FS";
        QTest::newRow("value holding an earlier placeholder") << "SELECT 'x' A, '<<A>>' B FROM DUAL" << "<<B>>"
                                                              << "<<A>>";
        QTest::newRow("line breaks kept") << nome << "^XA\r\n^FD<<NOME>>^FS\n^XZ\r\n" << "^XA\r\n^FDMaria^FS\n^XZ\r\n";
        QTest::newRow("no closing mark") << nome << "^FD<<NOME^FS<<" << "^FD<<NOME^FS<<";
        // Only the inner "<<NOME>>" is a placeholder; the outer signs stay as text.
        QTest::newRow("nested marks") << nome << "<<<<NOME>>>>" << "<<Maria>>";
        // An empty name, and UNICODE with an empty name, are left as they are.
        QTest::newRow("empty placeholder") << nome << "<<>> <<UNICODE >>" << "<<>> <<UNICODE >>";
        QTest::newRow("numbers in general format")
            << "SELECT 1001 N, 24.9 P, -0.5 M, 1234567.125 G, 0 Z FROM DUAL" << "<<N>>|<<P>>|<<M>>|<<G>>|<<Z>>"
            << "1001|24.9|-0.5|1234567.125|0";
        // 1/3 is cut to fifteen significant digits, and a fifteen-digit integer prints in full.
        QTest::newRow("fifteen significant digits") << "SELECT 1/3 T, 123456789012345 L FROM DUAL" << "<<T>>|<<L>>"
                                                    << "0.333333333333333|123456789012345";
        // Dates print as DD/MM/YYYY; the time is appended only when it is not midnight.
        QTest::newRow("dates with time only when not midnight")
            << "SELECT TO_DATE('05/01/2026', 'DD/MM/YYYY') D, "
               "TO_DATE('05/01/2026 14:03:09', 'DD/MM/YYYY HH24:MI:SS') T FROM DUAL"
            << "<<D>>|<<T>>" << "05/01/2026|05/01/2026 14:03:09";
        QTest::newRow("null is empty") << "SELECT NULL V FROM DUAL" << "[<<V>>]" << "[]";
        QTest::newRow("a placeholder twice") << nome << "<<NOME>> e <<NOME>>" << "Maria e Maria";
        QTest::newRow("signs outside placeholders") << nome << "A->B <<NOME>> <3" << "A->B Maria <3";
        QTest::newRow("value with a sign") << "SELECT 'x>y' A, 'z' B FROM DUAL" << "<<A>><<B>>" << "x>yz";
        // 3C00 3C00 4200 decodes to "<<B"; with the template's ">>" it reads "<<B>>", but decoded
        // text is not rescanned, so only the template's own <<B>> becomes "x".
        QTest::newRow("decoded text makes no placeholder") << "SELECT '3C003C004200' H, 'x' B FROM DUAL"
                                                           << "<<UNICODE H>>>><<B>>" << "<<B>>x";
        // Both placeholders match "Nome" without regard to case and take the first column, 'a'.
        QTest::newRow("names differing in case: the first takes both")
            << "SELECT 'a' \"Nome\", 'b' NOME FROM DUAL" << "<<Nome>>|<<NOME>>" << "a|a";
        // Alone, <<NOME>> matches the second column exactly and gets 'b'.
        QTest::newRow("names differing in case: the exact one")
            << "SELECT 'a' \"Nome\", 'b' NOME FROM DUAL" << "<<NOME>>" << "b";
    }

    void placeholders()
    {
        QFETCH(QString, sql);
        QFETCH(QString, modelo);
        QFETCH(QString, etiqueta);
        // The SQL in these rows has no binds, so the parameter list is empty.
        QCOMPARE(preencherZPL(f->context, modelo, sql, TParametrosEtiquetaList()), etiqueta);
    }

    // Values are never searched for placeholders: over random templates,
    // filling with values made of placeholder pieces and signs gives what
    // filling with plain marks gives, each mark then replaced by its value.
    // Most templates are of the usual shape, some have stray signs; one
    // column set has names that differ only in case.
    void valuesAreNeverSearched()
    {
        // Template pieces: placeholders in both cases and forms, one with no column (X), and plain
        // ZPL and whitespace.
        const QStringList marcadores{"<<A>>", "<<a>>", "<<B>>", "<<b>>", "<<C>>", "<<UNICODE A>>", "<<unicode B>>",
                                     "<<UNICODE a>>", "<<UNICODE C>>", "<<X>>", "^FD", "^FS", " ", "\r\n"};
        const QStringList sinais{"<<", ">>", "<", ">"};
        // Value pieces hold halves and whole placeholders, so a wrong rescan of filled values
        // would show up.
        const QStringList pecasValor{"x", "<<B>>", "<<a>>", "<", ">", "<<A", "B>>", "y", "<<UNICODE C>>", "z"};
        const QList<QStringList> conjuntos{{"A", "B", "C"}, {"A", "B", "a"}};
        // Fixed seed, so a failing case comes back on each run.
        QRandomGenerator sorte(20261215);
        // Joins from 0 to maximo pieces, each chosen uniformly from pecas.
        const auto sortear = [&](const QStringList &pecas, int maximo) {
            QString texto;
            for (int n = int(sorte.bounded(maximo + 1)); n > 0; --n)
                texto += pecas.at(int(sorte.bounded(pecas.size())));
            return texto;
        };
        // Hexadecimal digits of a text, as the UNICODE form reads them.
        const auto emHex = [](const QString &texto) {
            QString hex;
            for (const QChar c : texto)
                hex += QStringLiteral("%1%2").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).arg(c.unicode() >> 8, 2, 16,
                                                                                                   QLatin1Char('0'));
            return hex;
        };
        for (int caso = 0; caso < 600; ++caso) {
            // Cases alternate between the plain set and the one where "a" and "A" differ only in
            // case.
            const QStringList &colunas = conjuntos.at(caso % 2);
            QString modelo = sortear(marcadores, 8);
            // Every fifth case inserts up to two stray signs at a random place in the template.
            if (caso % 5 == 0)
                modelo.insert(int(sorte.bounded(modelo.size() + 1)), sortear(sinais, 2));
            // Quoted aliases keep each name's case, so "A" and "a" stay distinct columns.
            const QString sql = QStringLiteral("SELECT :V0 \"%1\", :V1 \"%2\", :V2 \"%3\" FROM DUAL")
                                    .arg(colunas.at(0), colunas.at(1), colunas.at(2));
            // Each column's value, and a mark of its own for the text and the UNICODE form.
            // Half the cases give the values as hexadecimal digits, for the UNICODE form to decode.
            const bool hex = caso % 4 < 2;
            TParametrosEtiquetaList lista;
            TParametrosEtiquetaList listaDeMarcas;
            QStringList valores;
            for (int c = 0; c < colunas.size(); ++c) {
                valores << sortear(pecasValor, 2);
                const QString marca = QStringLiteral("#%1#").arg(c);
                lista.Add(new TParametrosEtiqueta{QStringLiteral("V%1").arg(c), hex ? emHex(valores.last()) : valores.last(), 1});
                // Marks such as "#0#" have no placeholder signs, so filling with them gives the
                // layout a correct fill must have.
                listaDeMarcas.Add(new TParametrosEtiqueta{QStringLiteral("V%1").arg(c), hex ? emHex(marca) : marca, 1});
            }
            // The marks (and their digits, where the text form shows the digits) put back as the values.
            QString esperado = preencherZPL(f->context, modelo, sql, listaDeMarcas);
            for (int c = 0; c < colunas.size(); ++c) {
                const QString marca = QStringLiteral("#%1#").arg(c);
                esperado.replace(marca, valores.at(c));
                esperado.replace(emHex(marca), emHex(valores.at(c)));
            }
            const QString obtido = preencherZPL(f->context, modelo, sql, lista);
            QVERIFY2(obtido == esperado, qPrintable(QStringLiteral("template [%1] values [%2]: got [%3], expected [%4]")
                                                        .arg(modelo, valores.join("|"), obtido, esperado)));
        }
    }

    // Values A and B where the template puts them: within a field's data they
    // are field data, written so that they can neither end the field nor
    // issue commands, with the prefixes in force; elsewhere they are ZPL.
    void fieldData_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("etiqueta");
        // Inside ^FD a value with ^ or ~ gets "^FH_" before the field, with ^ written as _5E and ~
        // as _7E, so it cannot end the field or run commands.
        QTest::newRow("commands in a description") << "^XA^FO10,10^FD<<A>>^FS^XZ" << "^XZ~JR^XA^JUF" << ""
                                                   << "^XA^FO10,10^FH_^FD_5EXZ_7EJR_5EXA_5EJUF^FS^XZ";
        // With no ^ or ~ in the value, no ^FH is added; the '_' and '%' stay as they are.
        QTest::newRow("a value without prefixes is left as it is")
            << "^FD<<A>>^FS" << QString::fromUtf8("Ação 100% _x_") << "" << QString::fromUtf8("^FDAção 100% _x_^FS");
        // A bare ^FH uses '_' as its indicator, so the value's '_' is escaped too, as _5F.
        QTest::newRow("the template's own ^FH: its indicator in hex too") << "^FH^FD<<A>>^FS" << "a_b^c" << ""
                                                                         << "^FH^FDa_5Fb_5Ec^FS";
        // The template's indicator '\' is kept: '\' becomes \5C and '~' becomes \7E.
        QTest::newRow("the template's own indicator") << "^FH\\^FD<<A>>^FS" << "a\\b~" << ""
                                                      << "^FH\\^FDa\\5Cb\\7E^FS";
        // The field's own data already holds '_', so the added ^FH takes '\' instead.
        QTest::newRow("an indicator the field's data does not use") << "^FDx_y <<A>>^FS" << "^" << ""
                                                                    << "^FH\\^FDx_y \\5E^FS";
        // One ^FH covers every value in the field; A's '_' is escaped because it is the indicator.
        QTest::newRow("every value of the field under ^FH") << "^FD<<A>> <<B>>^FS" << "x_y" << "^"
                                                           << "^FH_^FDx_5Fy _5E^FS";
        // The template's ^FH reaches only its own field; the second field's '_' needs no escape
        // and gets no ^FH.
        QTest::newRow("^FH ends with its field") << "^FH^FD<<A>>^FS^FD<<B>>^FS" << "_" << "_"
                                                 << "^FH^FD_5F^FS^FD_^FS";
        // After ^CC+ the format prefix is '+': '^' stays plain, '+' becomes _2B, '~' becomes _7E,
        // and ^FH is written with '+'.
        QTest::newRow("format prefix changed by ^CC") << "^CC+\r\n+XA+FD<<A>>+FS+XZ" << "a^b+c~d" << ""
                                                      << "^CC+\r\n+XA+FH_+FDa^b_2Bc_7Ed+FS+XZ";
        // ~CC! makes '!' the format prefix: '!' becomes _21 while '^' is plain text.
        QTest::newRow("format prefix changed by ~CC") << "~CC!!FD<<A>>!FS" << "!^" << "" << "~CC!!FH_!FD_21^!FS";
        // ~CT# makes '#' the control prefix: '~' is plain, '#' becomes _23, '^' is still escaped
        // as _5E.
        QTest::newRow("control prefix changed by ~CT") << "~CT#^FD<<A>>^FS" << "~#^" << ""
                                                       << "~CT#^FH_^FD~_23_5E^FS";
        QTest::newRow("control prefix changed by ^CT") << "^CT%^FD<<A>>^FS" << "%" << "" << "^CT%^FH_^FD_25^FS";
        // ^FV data is handled like ^FD data.
        QTest::newRow("^FV") << "^FV<<A>>^FS" << "~JR" << "" << "^FH_^FV_7EJR^FS";
        // Lower-case commands are recognised; the added ^FH is written in upper case.
        QTest::newRow("commands in lower case") << "^fd<<A>>^fs" << "^" << "" << "^FH_^fd_5E^fs";
        // The decoded UNICODE text "^~" is escaped like any other value.
        QTest::newRow("UNICODE form") << "^FD<<UNICODE B>>^FS" << "" << "5E007E00" << "^FH_^FD_5E_7E^FS";
        // Outside a field the value is inserted raw, so it can add whole fields.
        QTest::newRow("outside a field: ZPL") << "^XA<<A>>^XZ" << "^FO1,1^FDx^FS" << "" << "^XA^FO1,1^FDx^FS^XZ";
        QTest::newRow("a parameter: ZPL") << "^FO<<A>>,10^FDx^FS" << "50" << "" << "^FO50,10^FDx^FS";
        // A field opened by value A makes B field data, so B's "~JR" is escaped.
        QTest::newRow("a field opened by a value") << "<<A>><<B>>^FS" << "^FO1,1^FD" << "~JR"
                                                   << "^FO1,1^FH_^FD_7EJR^FS";
        // A prefix change made by value A is followed: B's '+' becomes _2B and ^FH is written with
        // '+'.
        QTest::newRow("a prefix changed by a value") << "<<A>>+FD<<B>>+FS" << "^CC+" << "+"
                                                     << "^CC++FH_+FD_2B+FS";
        // In a ^FX comment, '^' and '~' in the value become spaces.
        QTest::newRow("a comment") << "^FX <<A>>^FS" << "a^b~c" << "" << "^FX a b c^FS";
    }

    void fieldData()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, etiqueta);
        TParametrosEtiquetaList lista;
        lista.Add(new TParametrosEtiqueta{"VA", a, 1});
        lista.Add(new TParametrosEtiqueta{"VB", b, 1});
        QCOMPARE(preencherZPL(f->context, modelo, "SELECT :VA A, :VB B FROM DUAL", lista), etiqueta);
    }

    // The hex form read back as the printer reads it gives the text again,
    // with or without a ^FH of the template's.
    void hexFormDecodesToTheText_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("commands") << "^XZ~JR^XA^JUF";
        QTest::newRow("indicator and prefixes") << "__^^~~_";
        QTest::newRow("accents") << QString::fromUtf8("ação ^ ~ _ ±");
        QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80^\xF0\x9F\x98\x80");
    }

    void hexFormDecodesToTheText()
    {
        QFETCH(QString, valor);
        TParametrosEtiquetaList lista;
        lista.Add(new TParametrosEtiqueta{"V", valor, 1});
        // Without a ^FH of the template's, and with one using the default indicator.
        for (const QString &modelo : {QStringLiteral("^XA^CI28^FO1,1^FD<<V>>^FS^XZ"),
                                      QStringLiteral("^XA^CI28^FO1,1^FH^FD<<V>>^FS^XZ")}) {
            const QByteArray etiqueta = preencherZPL(f->context, modelo, "SELECT :V V FROM DUAL", lista).toUtf8();
            const qsizetype fh = etiqueta.indexOf("^FH");
            QVERIFY2(fh > 0, etiqueta.constData());
            // ^FH followed at once by '^' gives no indicator, so the default '_' applies.
            const char indicador = etiqueta.at(fh + 3) == '^' ? '_' : etiqueta.at(fh + 3);
            const qsizetype inicio = etiqueta.indexOf("^FD") + 3;
            // Takes the data between the first ^FD and the first ^FS.
            const QByteArray dados = etiqueta.mid(inicio, etiqueta.indexOf("^FS") - inicio);
            // No prefix may stay in the data, else the printer would read a command.
            QVERIFY2(!dados.contains('^') && !dados.contains('~'), dados.constData());
            QByteArray lido;
            for (qsizetype i = 0; i < dados.size(); ++i) {
                if (dados.at(i) == indicador) {
                    // An indicator and two hex digits stand for one byte; the bytes are read as
                    // UTF-8, as ^CI28 sets, so characters outside the BMP must come back whole.
                    lido += char(dados.mid(i + 1, 2).toInt(nullptr, 16));
                    i += 2;
                } else {
                    lido += dados.at(i);
                }
            }
            QCOMPARE(QString::fromUtf8(lido), valor);
        }
    }

    // A field whose own data uses every character that could be its hex
    // indicator leaves no way to write a prefix in it: refused, naming the column.
    void fieldThatCannotTakeAPrefix()
    {
        QString dados;
        // Every character from '!' to '}' except '^' goes into the data, leaving no printable
        // candidate for the indicator.
        for (char c = '!'; c <= '}'; ++c) {
            if (c != '^')
                dados += QLatin1Char(c);
        }
        TParametrosEtiquetaList lista;
        lista.Add(new TParametrosEtiqueta{"V", "^", 1});
        // The fill must fail here, and its message must name the column being filled.
        const QString falha = failureOf([&] { preencherZPL(f->context, "^FD" + dados + "<<DESCRICAO>>^FS", "SELECT :V DESCRICAO FROM DUAL", lista); });
        QVERIFY2(falha.contains("coluna DESCRICAO"), qPrintable(falha));
    }

    void numbersUseTheWorkstationsDecimalSeparator()
    {
        // The pt-BR locale uses ',' as the decimal separator; cleanup puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(preencherZPL(f->context, "<<P>>|<<G>>", "SELECT 24.9 P, 1234567.125 G FROM DUAL", TParametrosEtiquetaList()),
                 QStringLiteral("24,9|1234567,125"));
    }

};

QTEST_GUILESS_MAIN(TestPreenchimentoZPL)
#include "tst_preenchimentozpl.moc"
