// Programs sharing one database file, as stations share the host's database:
// two label prints started together, each recording the use of the layout
// for every label, while a third program commits changes to another row.
#include "korvahostprocess.h"

#include <QProcess>
#include <QtTest>

#include <array>

namespace {

// Six products to the fourth times four companies: 5,184 labels.
const QString ManyLabels = QStringLiteral(
    "select p.codigo_produto, p.descricao, p.ean13, p.unidade from korva_pcp.produto p, korva_pcp.produto a, "
    "korva_pcp.produto b, korva_pcp.produto c, korva_fis.empresa e");
constexpr int LabelCount = 5184;
// The writer stops after this many commits if the prints have not ended by then.
constexpr int MaxWrites = 50;

const QString Price = QStringLiteral("select preco_venda from korva_pcp.produto where codigo_produto = 1006");

} // namespace

class TestConcurrentPrints : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString demo;

    KorvaHostRun korvaHost(const QStringList &arguments)
    {
        return runKorvaHost(QStringLiteral(KORVA_HOST), dir.filePath("module.ini"), arguments);
    }

    // The single value a one-column query gives.
    QString sqlValue(const QString &query)
    {
        const KorvaHostRun r = korvaHost({"sql", "--db", demo, query});
        const QStringList lines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        return r.exitCode == 0 && lines.size() == 2 ? lines.at(1) : QStringLiteral("failed: ") + r.err;
    }

private slots:
    void initTestCase()
    {
        demo = dir.filePath("demo.db");
        const KorvaHostRun r = korvaHost({"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }

    void printsFinishWhileAnotherProgramWrites()
    {
        const KorvaHostRun unused = korvaHost(
            {"sql", "--db", demo, "update korva_ven.layout_exp set data_ultima_impressao = null where id_layout_exp = 1"});
        QVERIFY2(unused.exitCode == 0, qPrintable(unused.err));
        bool isNumber = false;
        const double priceBefore = sqlValue(Price).toDouble(&isNumber);
        QVERIFY(isNumber);

        std::array<QProcess, 2> prints;
        QStringList ports;
        for (QProcess &print : prints) {
            ports << dir.filePath(QStringLiteral("label%1.zpl").arg(ports.size()));
            setUpKorvaHost(print, dir.filePath("module.ini"));
            print.start(QStringLiteral(KORVA_HOST),
                        {"print", "--db", demo, "--layout", "1", "--query", ManyLabels, "--port", ports.last()});
        }
        for (QProcess &print : prints)
            QVERIFY(print.waitForStarted());

        const auto printing = [&] {
            return prints[0].state() != QProcess::NotRunning || prints[1].state() != QProcess::NotRunning;
        };
        int writes = 0;
        while (writes < MaxWrites && printing()) {
            const KorvaHostRun write = korvaHost(
                {"sql", "--db", demo, "update korva_pcp.produto set preco_venda = preco_venda + 1 where codigo_produto = 1006"});
            QVERIFY2(write.exitCode == 0, qPrintable(write.err));
            ++writes;
        }
        QVERIFY(writes > 0);

        for (size_t i = 0; i < prints.size(); ++i) {
            QProcess &print = prints[i];
            QVERIFY(print.waitForFinished(120000));
            const QString err = QString::fromUtf8(print.readAllStandardError());
            QVERIFY2(print.exitStatus() == QProcess::NormalExit && print.exitCode() == 0, qPrintable(err));
            QCOMPARE(QString::fromUtf8(print.readAllStandardOutput()),
                     QStringLiteral("%1 label(s) sent to %2\n").arg(LabelCount).arg(ports.at(int(i))));
        }
        // Each label's use was recorded before the next label (a failed record
        // stops the run), and the writer's commits are all there.
        QCOMPARE(sqlValue("select count(*) from korva_ven.layout_exp where id_layout_exp = 1 "
                          "and data_ultima_impressao is not null"),
                 QStringLiteral("1"));
        QCOMPARE(sqlValue(Price).toDouble(), priceBefore + writes);
    }
};

QTEST_GUILESS_MAIN(TestConcurrentPrints)
#include "tst_concurrentprints.moc"
