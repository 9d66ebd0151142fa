// Deriving a ZPL template for another print density: which measures scale and
// how they round, what is never touched, and what is kept and listed.
#include "DerivacaoZPL.h"
#include "failure.h"

#include <QtTest>

// Each row derives a template from one dots-per-millimetre density to another, then compares the
// derived text and the warnings listed.
class TestDerivacaoZPL : public QObject
{
    Q_OBJECT

private:
    // The commands warned about, as "command@line".
    static QStringList avisados(const printing::DerivacaoZPL &d)
    {
        // Kept in the order of derivarZPL's list; lines count from 1.
        QStringList lista;
        for (const printing::AvisoDerivacaoZPL &m : d.avisos)
            lista << QStringLiteral("%1@%2").arg(m.comando).arg(m.linha);
        return lista;
    }

    // Derives the row's template: its text and the commands warned about.
    static void confere(const QStringList &listados)
    {
        // Reads the current data row, so it only works inside a data-driven test; the expected
        // warnings come in as an argument because only avisos rows have that column.
        QFETCH(int, origem);
        QFETCH(int, destino);
        QFETCH(QString, zpl);
        QFETCH(QString, esperado);
        const printing::DerivacaoZPL d = printing::derivarZPL(zpl, origem, destino);
        QCOMPARE(d.zpl, esperado);
        QCOMPARE(avisados(d), listados);
        // posicao indexes the source template, not the derived one, and points at the first
        // character of the command the warning names.
        for (const printing::AvisoDerivacaoZPL &aviso : d.avisos) {
            QCOMPARE(zpl.mid(aviso.posicao, aviso.comando.size()), aviso.comando);
            QVERIFY(!aviso.motivo.isEmpty());
        }
    }

    // Columns shared by comandos and avisos; avisos adds its list after these.
    static void colunas()
    {
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("destino");
        QTest::addColumn<QString>("zpl");
        QTest::addColumn<QString>("esperado");
    }

private slots:
    void densidades_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<int>("pontos");
        // Resolution code "1" is 8 dots a millimetre, "2" is 12 and "3" is 24.
        QTest::newRow("203 dpi") << "1" << 8;
        QTest::newRow("300 dpi") << "2" << 12;
        QTest::newRow("600 dpi") << "3" << 24;
    }

    void densidades()
    {
        QFETCH(QString, resolucao);
        QFETCH(int, pontos);
        QCOMPARE(printing::pontosPorMilimetro(resolucao), pontos);
    }

    void resolucaoNaoPrevista()
    {
        // Any code other than these three throws.
        QVERIFY_THROWS_EXCEPTION(core::Failure, printing::pontosPorMilimetro(QStringLiteral("4")));
    }

    // Every row here must derive without warnings (comandos passes an empty list).
    void comandos_data()
    {
        colunas();
        // 8 to 12 dots/mm is 1.5 exactly (203 dpi heads print 8 dots a millimetre).
        QTest::newRow("origin, half away from zero") << 8 << 12 << "^FO20,20^FT15,101" << "^FO30,30^FT23,152";
        // The third ^FO parameter is a justification, not a measure.
        QTest::newRow("origin justification kept") << 8 << 12 << "^FO20,20,1" << "^FO30,30,1";
        QTest::newRow("font with orientation") << 8 << 12 << "^A0N,28,28" << "^A0N,42,42";
        QTest::newRow("font without orientation") << 8 << 12 << "^A0,30,30" << "^A0,45,45";
        QTest::newRow("bitmap font") << 8 << 12 << "^ADR,36,20" << "^ADR,54,30";
        // ^ADN has no sizes, and the empty height in ",,30" stays empty while 30 becomes 45.
        QTest::newRow("font sizes left out") << 8 << 12 << "^ADN^A0N,,30" << "^ADN^A0N,,45";
        QTest::newRow("TrueType font file") << 8 << 12 << "^A@N,30,20,E:ARIAL.TTF" << "^A@N,45,30,E:ARIAL.TTF";
        QTest::newRow("default font") << 8 << 12 << "^CF0,30,20" << "^CF0,45,30";
        // Width 712→1068, line spacing −4→−6 and indent 10→15 scale; the line count 2 and
        // justification L do not.
        QTest::newRow("field block") << 8 << 12 << "^FB712,2,-4,L,10" << "^FB1068,2,-6,L,15";
        QTest::newRow("text block") << 8 << 12 << "^TBN,200,50" << "^TBN,300,75";
        // 3 × 1.5 = 4.5 rounds to 5.
        QTest::newRow("character gap") << 8 << 12 << "^FPH,3" << "^FPH,5";
        // 7.5 rounds to 8, and −10.5 rounds away from zero to −11.
        QTest::newRow("home, top, shift") << 8 << 12 << "^LH10,5^LT-20^LS-7" << "^LH15,8^LT-30^LS-11";
        QTest::newRow("width and length") << 8 << 12 << "^PW812^LL1218" << "^PW1218^LL1827";
        // 549 × 1.5 = 823.5 rounds to 824 and the border 3 goes to 5; colour B and rounding 2
        // stay.
        QTest::newRow("box") << 8 << 12 << "^GB752,549,3,B,2" << "^GB1128,824,5,B,2";
        QTest::newRow("circle, ellipse, diagonal") << 8 << 12 << "^GC100,3,B^GE200,100,2^GD100,50,4,B,L"
                                                  << "^GC150,5,B^GE300,150,3^GD150,75,6,B,L";
        // Dividing by 3, border 1 would round to 0 but is kept at 1, and 2 / 3 rounds to 1.
        QTest::newRow("thin line stays a line") << 24 << 8 << "^GB3,300,1^GB90,60,2" << "^GB1,100,1^GB30,20,1";
        // Module 2→3 and height 100→150; the ratio 2.5 is not a measure.
        QTest::newRow("module, ratio kept") << 8 << 12 << "^BY2,2.5,100" << "^BY3,2.5,150";
        QTest::newRow("module exact") << 8 << 24 << "^BY3,,120" << "^BY9,,360";
        QTest::newRow("Code 128 and EAN-13 heights") << 8 << 12 << "^BCN,160,Y,N,N^BEN,60,Y,N"
                                                    << "^BCN,240,Y,N,N^BEN,90,Y,N";
        QTest::newRow("Code 39 and Codabar heights")
            << 8 << 12 << "^B3N,N,100,Y,N^BKN,N,50" << "^B3N,N,150,Y,N^BKN,N,75";
        QTest::newRow("QR magnification") << 8 << 12 << "^BQN,2,4" << "^BQN,2,6";
        QTest::newRow("Data Matrix element") << 8 << 12 << "^BXN,10,200" << "^BXN,15,200";
        // Tripled: ^B7 row height 5→15 and ^BB 8→24; the ^B4 row count 3 is left alone.
        QTest::newRow("PDF417 and CODABLOCK rows in dots, Code 49 rows in modules")
            << 8 << 24 << "^B7N,5,2^BBN,8^B4N,3" << "^B7N,15,2^BBN,24^B4N,3";
        QTest::newRow("empty parameters kept empty") << 8 << 12 << "^BCN,,Y,N^FO,20" << "^BCN,,Y,N^FO,30";
        // Nothing between ^FD and ^FS, or in a ^FX comment, is scaled, even text that looks like a
        // command.
        QTest::newRow("field data and comments untouched")
            << 8 << 12 << "^FO20,20^FD20,20 <<PESO>> kg ~FO10,10^FS^FX FO 20,20^FS"
            << "^FO30,30^FD20,20 <<PESO>> kg ~FO10,10^FS^FX FO 20,20^FS";
        QTest::newRow("placeholder as a parameter") << 8 << 12 << "^FO<<X>>,20" << "^FO<<X>>,30";
        // Only whole numbers are measures: 2.5 and abc stay.
        QTest::newRow("text that is no number") << 8 << 12 << "^FO2.5,20^PWabc" << "^FO2.5,30^PWabc";
        QTest::newRow("lower case and line breaks") << 8 << 12 << "^fo20,\n20\r\n^pw406" << "^fo30,\n30\r\n^pw609";
        // After ^CC+ the commands start with +, so +FO scales, ^b in field data is text, and +CC^
        // restores the caret.
        QTest::newRow("format prefix changed")
            << 8 << 12 << "^CC+\n+FO20,20+FDa^b+FS+CC^\n^FO20,20" << "^CC+\n+FO30,30+FDa^b+FS+CC^\n^FO30,30";
        // ^CD; makes ; the parameter separator until ^CD, restores the comma.
        QTest::newRow("delimiter changed") << 8 << 12 << "^CD;^FO20;20^CD,^FO20,20" << "^CD;^FO30;30^CD,^FO30,30";
        // Only measures in dots scale; values under ^MUM and ^MUI stay as written.
        QTest::newRow("inches and millimetres stay") << 8 << 12 << "^MUM^FO20,20^MUI^FO1,1^MUD^FO20,20"
                                                    << "^MUM^FO20,20^MUI^FO1,1^MUD^FO30,30";
        QTest::newRow("commands without measures") << 8 << 12 << "^XA^CI28^PQ2^FWR^FH^FDx^FS^XZ"
                                                  << "^XA^CI28^PQ2^FWR^FH^FDx^FS^XZ";
        // Divided by 3: 90→30, 45→15, 84→28.
        QTest::newRow("down to 203 dpi") << 24 << 8 << "^FO90,45^A0N,84,84" << "^FO30,15^A0N,28,28";
        QTest::newRow("300 to 600 dpi") << 12 << 24 << "^FO33,7^BY3^BCN,101" << "^FO66,14^BY6^BCN,202";
        QTest::newRow("same density") << 12 << 12 << "^FO33,7^BY3" << "^FO33,7^BY3";
    }

    void comandos() { confere({}); }

    // What cannot be scaled faithfully is kept as written, or given the
    // nearest value the command takes, and listed with its line.
    void avisos_data()
    {
        // The expected warnings, added after the shared columns.
        colunas();
        QTest::addColumn<QStringList>("listados");
        QTest::newRow("bitmap graphic") << 8 << 12 << "^XA\n^FO10,10^GFA,4,4,1,FF00FF00^FS\n^XZ"
                                        << "^XA\n^FO15,15^GFA,4,4,1,FF00FF00^FS\n^XZ" << QStringList{"^GF@2"};
        QTest::newRow("stored and recalled graphic")
            << 8 << 24 << "~DGR:LOGO.GRF,4,1,FF00FF00\n^XA^FO10,10^XGR:LOGO.GRF,1,1^FS\n^FO2,2^IMR:SELO.PNG^FS^XZ"
            << "~DGR:LOGO.GRF,4,1,FF00FF00\n^XA^FO30,30^XGR:LOGO.GRF,1,1^FS\n^FO6,6^IMR:SELO.PNG^FS^XZ"
            << QStringList{"~DG@1", "^XG@2", "^IM@3"};
        QTest::newRow("downloaded object and fonts")
            << 8 << 12 << "~DYE:LOGO,A,G,4,1,FF00\n~DUR:FONTE.FNT,2,0102\n~DBR:OUTRA.FNT,N,30,20,1,1,1"
            << "~DYE:LOGO,A,G,4,1,FF00\n~DUR:FONTE.FNT,2,0102\n~DBR:OUTRA.FNT,N,30,20,1,1,1"
            << QStringList{"~DY@1", "~DU@2", "~DB@3"};
        // Unlike the TrueType row above, a .FNT font file keeps its sizes and is listed.
        QTest::newRow("bitmap font file") << 8 << 12 << "^FO20,20\n^A@N,30,20,R:FONTE.FNT^FDx^FS"
                                          << "^FO30,30\n^A@N,30,20,R:FONTE.FNT^FDx^FS" << QStringList{"^A@@2"};
        // Tripled, 5 and 4 would be 15 and 12; both are set to 10 and listed.
        QTest::newRow("module past its limit") << 8 << 24 << "^BY5,2,50\n^BQN,2,4" << "^BY10,2,150\n^BQN,2,10"
                                               << QStringList{"^BY@1", "^BQ@2"};
        // 3 × 1.5 = 4.5 goes down to 4, unlike the halves that round up elsewhere, and is listed
        // as inexact.
        QTest::newRow("half a dot of module rounds down") << 8 << 12 << "^BY3,2.5,100\n^BQN,2,3"
                                                          << "^BY4,2.5,150\n^BQN,2,4" << QStringList{"^BY@1", "^BQ@2"};
        // 2 / 3 of a dot becomes 1 and is listed, because the module cannot be drawn exactly.
        QTest::newRow("module never below 1") << 24 << 8 << "^BY2,3,60" << "^BY1,3,20" << QStringList{"^BY@1"};
        // The printer's own density conversion is kept and listed; ^FO still scales.
        QTest::newRow("density conversion of the printer") << 8 << 12 << "^MUD,200,300^FO20,20"
                                                           << "^MUD,200,300^FO30,30" << QStringList{"^MU@1"};
        QTest::newRow("control prefix changed")
            << 8 << 12 << "^CT#~DGR:A.GRF,2,1,FF\n#DGR:B.GRF,2,1,FF" << "^CT#~DGR:A.GRF,2,1,FF\n#DGR:B.GRF,2,1,FF"
            << QStringList{"#DG@2"};
        QTest::newRow("a comment hides a command, a caret ends field data")
            << 8 << 12 << "^FX ~DG in a comment^FS^FDa ^GF^FS" << "^FX ~DG in a comment^FS^FDa ^GF^FS"
            << QStringList{"^GF@1"};
    }

    void avisos()
    {
        QFETCH(QStringList, listados);
        confere(listados);
    }
};

QTEST_MAIN(TestDerivacaoZPL)
#include "tst_derivacaozpl.moc"
