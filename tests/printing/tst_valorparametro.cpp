// Typing of a label parameter from the text typed for it.
#include "ValorParametro.h"

#include <QDate>
#include <QtTest>

class TestValorParametro : public QObject
{
    Q_OBJECT

private slots:
    // The C locale is made the default so '.' is the decimal point and "1,000" is not taken as a
    // number with a group separator; the decimal comma test below switches the locale only for its
    // own call.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void typing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("whole number") << "10" << 6 << QVariant(10.0);
        QTest::newRow("decimal") << "1.5" << 6 << QVariant(1.5);
        QTest::newRow("negative") << "-3" << 6 << QVariant(-3.0);
        // Eighteen digits would lose their exact value in a double, so the number comes back as a
        // qlonglong while still having type 6.
        QTest::newRow("whole number beyond a double") << "123456789012345679" << 6
                                                      << QVariant(qlonglong(123456789012345679));
        QTest::newRow("group separator is text") << "1,000" << 1 << QVariant("1,000");
        QTest::newRow("date") << "31/01/2024" << 9 << QVariant(QDate(2024, 1, 31));
        QTest::newRow("short date digits") << "1/2/2024" << 9 << QVariant(QDate(2024, 2, 1));
        // There is no 31 February, so the text is not a date and falls back to type 1 unchanged.
        QTest::newRow("impossible date is text") << "31/02/2024" << 1 << QVariant("31/02/2024");
        QTest::newRow("empty") << "" << 1 << QVariant("");
        QTest::newRow("quoted text") << "'ABC'" << 1 << QVariant("ABC");
        // Apostrophes are stripped even inside a word: "D'AVILA" comes back as "DAVILA".
        QTest::newRow("apostrophe inside") << "D'AVILA" << 1 << QVariant("DAVILA");
    }

    void typing()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        const printing::ValorParametro typed = printing::tiparValorParametro(text);
        QCOMPARE(typed.tipoDados, type);
        QCOMPARE(typed.valor, value);
    }

    void workstationDecimalComma()
    {
        // With the Brazilian locale "2,5" reads as 2.5. The C locale is restored before the checks
        // because a failing QCOMPARE returns from the slot, which would leave Portuguese as the
        // default.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const printing::ValorParametro typed = printing::tiparValorParametro("2,5");
        QLocale::setDefault(QLocale::c());
        QCOMPARE(typed.tipoDados, 6);
        QCOMPARE(typed.valor, QVariant(2.5));
    }
};

QTEST_GUILESS_MAIN(TestValorParametro)
#include "tst_valorparametro.moc"
