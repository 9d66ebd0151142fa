// Which placeholders of a template no column fills, and which columns no
// placeholder uses: the rule the template engine fills by.
#include "MarcadoresZPL.h"

#include <QtTest>

namespace {

// "<<x>>@12" per placeholder without a column, with "~<<COLUNA>>" (the
// column's own form) when one differs only in letter case.
QStringList descreve(const QList<printing::MarcadorSemColuna> &semColuna)
{
    QStringList linhas;
    for (const printing::MarcadorSemColuna &m : semColuna) {
        // The suffix uses formaDaColuna while the test is on colunaParecida; the check in
        // verificacao ties the two together, so a row shows "~" only when a near-match column was
        // found.
        linhas << m.marcador + QLatin1Char('@') + QString::number(m.posicao)
                      + (m.colunaParecida.isEmpty() ? QString() : QLatin1Char('~') + m.formaDaColuna);
    }
    return linhas;
}

} // namespace

class TestMarcadoresZPL : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the template, the select-list column names, the placeholders expected without
    // a column (in descreve's form, in template order) and the columns no placeholder uses.
    void verificacao_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<QStringList>("semColuna");
        QTest::addColumn<QStringList>("naoUsadas");
        const QStringList nomeCodigo{"NOME", "CODIGO"};
        QTest::newRow("exact match") << "^FD<<NOME>>^FS^FD<<CODIGO>>^FS" << nomeCodigo << QStringList()
                                     << QStringList();
        // "<<nome>>" starts after "^FD", at offset 3; only its case differs from NOME, so it is
        // reported with the column's form, and NOME counts as unused because nothing names it
        // exactly.
        QTest::newRow("case mismatch names the column")
            << "^FD<<nome>>^FS<<CODIGO>>" << nomeCodigo << QStringList{"<<nome>>@3~<<NOME>>"} << QStringList{"NOME"};
        // Once the exact <<NOME>> appears, the case variant <<Nome>> is filled too, so neither it
        // nor NOME is reported.
        QTest::newRow("case mismatch filled beside the exact form")
            << "<<NOME>><<Nome>><<CODIGO>>" << nomeCodigo << QStringList() << QStringList();
        QTest::newRow("unicode form") << "<<UNICODE NOME>>|<<CODIGO>>" << nomeCodigo << QStringList() << QStringList();
        // The UNICODE word itself must be upper case: the lower-case form is reported, and the
        // form given back is "<<UNICODE NOME>>".
        QTest::newRow("unicode word in lower case")
            << "<<unicode NOME>> <<CODIGO>>" << nomeCodigo << QStringList{"<<unicode NOME>>@0~<<UNICODE NOME>>"}
            << QStringList{"NOME"};
        QTest::newRow("no column at all") << "<<PRECO>> <<NOME>>" << nomeCodigo << QStringList{"<<PRECO>>@0"}
                                          << QStringList{"CODIGO"};
        QTest::newRow("unused columns in select-list order") << "^XA^XZ" << QStringList{"B", "A", "C"} << QStringList()
                                                             << QStringList{"B", "A", "C"};
        QTest::newRow("empty template") << "" << nomeCodigo << QStringList() << nomeCodigo;
        QTest::newRow("no columns") << "<<NOME>>" << QStringList() << QStringList{"<<NOME>>@0"} << QStringList();
        // The unclosed "<<NOME" does not swallow the later "<<CODIGO>>": only CODIGO is found, so
        // NOME is unused.
        QTest::newRow("opening without closing is no placeholder")
            << "^FD<<NOME^FS <<CODIGO>>" << nomeCodigo << QStringList() << QStringList{"NOME"};
        QTest::newRow("closing without opening") << "NOME>> <<CODIGO>>" << nomeCodigo << QStringList()
                                                 << QStringList{"NOME"};
        // Extra signs around "<<NOME>>" still leave NOME recognised; only CODIGO is unused.
        QTest::newRow("signs before a placeholder") << "<<<NOME>>>" << nomeCodigo << QStringList()
                                                    << QStringList{"CODIGO"};
        QTest::newRow("empty name is no placeholder") << "<<>>" << nomeCodigo << QStringList() << nomeCodigo;
        // "ção " is four UTF-16 units, so the placeholder sits at 4, not at its UTF-8 byte offset.
        QTest::newRow("position in UTF-16 after accents")
            << QString::fromUtf8("ção <<X>>") << nomeCodigo << QStringList{"<<X>>@4"} << nomeCodigo;
        // With columns Nome and NOME, the exact match fills the placeholder and Nome is left
        // unused.
        QTest::newRow("names differing in case: the exact one fills")
            << "<<NOME>>" << QStringList{"Nome", "NOME"} << QStringList() << QStringList{"Nome"};
    }

    void verificacao()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, colunas);
        QFETCH(QStringList, semColuna);
        QFETCH(QStringList, naoUsadas);
        const printing::VerificacaoModelo v = printing::verificarModelo(modelo, colunas);
        QCOMPARE(descreve(v.semColuna), semColuna);
        QCOMPARE(v.colunasNaoUsadas, naoUsadas);
        for (const printing::MarcadorSemColuna &m : v.semColuna) {
            // posicao and tamanho index the template in UTF-16 units, so they cut the placeholder
            // text back out exactly.
            QCOMPARE(modelo.mid(m.posicao, m.tamanho), m.marcador);
            // When a column form is given, it must contain the near-match column's name.
            QVERIFY(m.formaDaColuna.isEmpty() || m.formaDaColuna.contains(m.colunaParecida));
        }
    }
};

QTEST_GUILESS_MAIN(TestMarcadoresZPL)
#include "tst_marcadoreszpl.moc"
