// The text routines shared by every layer.
#include "texthelpers.h"

#include <QtTest>

class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Each row makes one SubstituiTexto call and expects every match replaced. Matching is
    // case-sensitive. Inserted text is not scanned again, so "aaa" with "a" replaced by "aa" gives
    // six letters and does not grow without end. An empty part returns the text unchanged.
    void substituiTexto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal comma") << "1,5" << "," << "." << "1.5";
        QTest::newRow("strip quotes") << "'ABC'" << "'" << "" << "ABC";
        QTest::newRow("case-sensitive") << "aAa" << "a" << "x" << "xAx";
        QTest::newRow("no rescan") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("empty part") << "abc" << "" << "x" << "abc";
    }

    void substituiTexto()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(SubstituiTexto(text, part, replacement), expected);
    }

    // The rows read the digits four at a time as two bytes, low byte first, forming one UTF-16
    // character. So "AC20" gives U+20AC. Reading stops at the first pair that is not two hex
    // digits, keeping what came before. An incomplete final group is dropped, so "410" gives
    // nothing.
    void hexParaTexto_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AB") << "41004200" << "AB";
        QTest::newRow("lower case digits") << "e900" << QStringLiteral("é");
        QTest::newRow("stops at non-hex pair") << "4100ZZ00" << "A";
        QTest::newRow("sign is not a digit") << "4100+1" << "A";
        QTest::newRow("odd byte dropped") << "410" << "";
        QTest::newRow("odd digit ignored") << "410042001" << "AB";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("beyond Latin-1") << "AC20" << QStringLiteral("€");
    }

    void hexParaTexto()
    {
        QFETCH(QString, digits);
        QFETCH(QString, expected);
        QCOMPARE(HexParaTexto(digits), expected);
    }

    void upperAscii()
    {
        // Only a to z are raised: accented letters and everything else stay.
        QCOMPARE(core::UpperAscii(QStringLiteral("são joão-1 ltda")), QStringLiteral("SãO JOãO-1 LTDA"));
    }
};

// Builds a main that runs every private slot under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
