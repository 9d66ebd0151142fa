// korva-host render: one label of a ZPL file drawn into a PNG, the renderer's
// warnings and the number of labels on standard error, and a clear failure for
// a file it cannot read, a size or density it refuses and a missing label.
#include "korvahostprocess.h"

#include <QImage>
#include <QtTest>

// Each run is a separate korva-host process started through runKorvaHost with module.ini in the
// temporary folder. The ZPL input always goes to the same label.zpl, which zplFile overwrites for
// each test.
class TestKorvaHostRender : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString settings() const { return dir.filePath("module.ini"); }

    QString zplFile(const QByteArray &zpl)
    {
        const QString file = dir.filePath("label.zpl");
        QFile f(file);
        // Truncate makes a shorter text fully replace the previous one. A failed or short write
        // stops the whole run with qFatal, because no later check could mean anything.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(zpl) != zpl.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

private slots:
    void writesThePicture_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box"); // where the index's box lands
        // Both sizes come from 100 x 8 = 800 and 150 x 8 = 1200. With no --index, the first label
        // is drawn, and its box is at 10,10.
        QTest::newRow("defaults: 8 dpmm, 10 x 15 cm, first label") << QStringList() << QSize(800, 1200)
                                                                   << QRect(10, 10, 20, 20);
        // 4 x 6 in is 101.6 x 152.4 mm. At 12 dpmm that is 1219.2 x 1828.8, which is checked as
        // 1219 x 1829, so the size is rounded to the nearest dot. --index 1 picks the second
        // label, whose box is at 40,40.
        QTest::newRow("12 dpmm, inches, second label")
            << QStringList{"--dpmm", "12", "--size", "4x6in", "--index", "1"} << QSize(1219, 1829)
            << QRect(40, 40, 20, 20);
        // 50 mm x 24 = 1200 and 30 mm x 24 = 720.
        QTest::newRow("24 dpmm, millimetres") << QStringList{"--dpmm", "24", "--size", "50x30mm"}
                                              << QSize(1200, 720) << QRect(10, 10, 20, 20);
    }

    void writesThePicture()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        // The file holds two labels. In the first, ^XA takes columns 1-3, ^FO10,10 columns 4-11,
        // ^GB20,20,20 columns 12-22 and ^FS columns 23-25, so the unknown ^ZZ starts at column 26.
        const QString zpl = zplFile("^XA^FO10,10^GB20,20,20^FS^ZZ^XZ\n^XA^FO40,40^GB20,20,20^FS^XZ\n");
        const QString png = dir.filePath("label.png");
        // The old PNG is removed so that the checks read only what this run wrote.
        QFile::remove(png);
        const KorvaHostRun r =
            runKorvaHost(QStringLiteral(KORVA_HOST), settings(), QStringList{"render", zpl, "--out", png} + options);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QImage picture = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(picture.size(), size);
        // A 20 x 20 box with border thickness 20 is solid black. Its centre must be black, and the
        // pixel just above and to the left of its corner must still be white.
        QCOMPARE(picture.pixel(box.center()), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(box.topLeft() - QPoint(1, 1)), qRgb(255, 255, 255));
        // The count covers both labels in the file, even though only one of them is drawn.
        QVERIFY2(r.err.contains("2 labels"), qPrintable(r.err));
        // The unknown command of the first label is named with where it is.
        if (!options.contains("--index"))
            QVERIFY2(r.err.contains("line 1, column 26: ^ZZ: not supported; ignored"), qPrintable(r.err));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("file not there") << QStringList{"render", "/nonexistent/label.zpl", "--out", "x.png"}
                                        << "Cannot read /nonexistent/label.zpl";
        // 16 in is over the 15 in that the renderer accepts for either side.
        QTest::newRow("size over 15 in") << QStringList{"render", "LABEL", "--out", "x.png", "--size", "16x4in"}
                                         << "at most 15 in";
        QTest::newRow("size that is no size") << QStringList{"render", "LABEL", "--out", "x.png", "--size", "ax4"}
                                              << "Label size refused: ax4";
        // Only 8, 12 and 24 dpmm are accepted, so 10 is refused.
        QTest::newRow("density") << QStringList{"render", "LABEL", "--out", "x.png", "--dpmm", "10"}
                                 << "8, 12 or 24";
        // The file written by refusals holds a single label, so index 5 is out of range. The
        // message names both the index asked for and the count.
        QTest::newRow("no such label") << QStringList{"render", "LABEL", "--out", "x.png", "--index", "5"}
                                       << "there is no label 5: the text holds 1 label(s)";
        QTest::newRow("no output") << QStringList{"render", "LABEL"} << "usage: korva-host render";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // LABEL and x.png are placeholders. They are replaced with the one-label file and a path
        // in the temporary folder, so no run writes into the working directory.
        const QString zpl = zplFile("^XA^FO10,10^GB20,20,20^FS^XZ");
        arguments.replaceInStrings(QStringLiteral("LABEL"), zpl);
        arguments.replaceInStrings(QStringLiteral("x.png"), dir.filePath("refused.png"));
        const KorvaHostRun r = runKorvaHost(QStringLiteral(KORVA_HOST), settings(), arguments);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A refused command must not write its output file.
        QVERIFY(!QFile::exists(dir.filePath("refused.png")));
    }

    // The renderer's warnings and refusals, the count and the usage in the
    // language asked for.
    void speaksTheLanguageAsked_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("drawn");  // standard error of a label drawn
        QTest::addColumn<QString>("noLabel");    // of a label index the file lacks
        QTest::addColumn<QString>("usage");      // of a command without --out
        // The language codes are 1 for Portuguese, 2 for Spanish and 3 for English, passed to each
        // run as --language.
        QTest::newRow("portuguese") << "1"
                                    << QStringList{"linha 1, coluna 26: ^ZZ: não suportado; ignorado", ": 1 etiqueta\n"}
                                    << "não existe a etiqueta 5: o texto contém 1 etiqueta(s)"
                                    << "uso: korva-host render ARQUIVO.zpl --out ARQUIVO.png";
        QTest::newRow("spanish") << "2"
                                 << QStringList{"línea 1, columna 26: ^ZZ: no compatible; ignorado", ": 1 etiqueta\n"}
                                 << "no existe la etiqueta 5: el texto contiene 1 etiqueta(s)"
                                 << "uso: korva-host render ARCHIVO.zpl --out ARCHIVO.png";
        QTest::newRow("english") << "3"
                                 << QStringList{"line 1, column 26: ^ZZ: not supported; ignored", ": 1 label\n"}
                                 << "there is no label 5: the text holds 1 label(s)"
                                 << "usage: korva-host render FILE.zpl --out FILE.png";
    }

    void speaksTheLanguageAsked()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, drawn);
        QFETCH(QString, noLabel);
        QFETCH(QString, usage);
        const QString zpl = zplFile("^XA^FO10,10^GB20,20,20^FS^ZZ^XZ");
        const QString png = dir.filePath("language.png");
        const auto run = [&](const QStringList &arguments) {
            return runKorvaHost(QStringLiteral(KORVA_HOST), settings(), arguments + QStringList{"--language", language});
        };
        // The first run draws the label. The same file then serves the out-of-range index and the
        // missing --out.
        const KorvaHostRun ok = run({"render", zpl, "--out", png});
        QCOMPARE(ok.exitCode, 0);
        for (const QString &text : drawn)
            QVERIFY2(ok.err.contains(text), qPrintable(ok.err));
        const KorvaHostRun missing = run({"render", zpl, "--out", png, "--index", "5"});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains(noLabel), qPrintable(missing.err));
        const KorvaHostRun incomplete = run({"render", zpl});
        QCOMPARE(incomplete.exitCode, 1);
        QVERIFY2(incomplete.err.contains(usage), qPrintable(incomplete.err));
    }
};

QTEST_GUILESS_MAIN(TestKorvaHostRender)
#include "tst_korvahostrender.moc"
