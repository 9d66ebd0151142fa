// The demo layouts (korva-host init-db) judged by their pictures: each 203 dpi
// template and the templates derived from it for 300 and 600 dpi, filled with
// the first row of the layout's data query and drawn in process by the
// project's ZPL renderer at the label's own size, must look alike. The derived
// picture is brought to the 203 dpi picture's size with smooth scaling; a
// pixel counts as different when the grey levels differ by more than half the
// range, which a half-dot edge (antialiasing) never does. The figures are
// printed per layout and density.
#include "DerivacaoZPL.h"
#include "ModuleContext.h"
#include "U_EtiquetaZPL.h"
#include "VisualizacaoEtiqueta.h"
#include "database.h"
#include "embeddedoracle.h"
#include "korvahostprocess.h"
#include "query.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr double Limite = 0.02;
constexpr int Tolerancia = 128;

// Test values of the demo queries' parameters: the first product, batch,
// order and street of the demo catalogue.
const QHash<QString, QString> &valoresTeste()
{
    static const QHash<QString, QString> valores{
        {"CODIGO_PRODUTO", "1001"}, {"LOTE", "L2612A"}, {"PEDIDO", "70001"}, {"RUA", "A"}};
    return valores;
}

// The label's width or length in centimetres from ^PW or ^LL of a 203 dpi
// template (8 dots a millimetre); the editor's default when it has none.
double medidaCm(const QString &zpl, const QString &comando, double padrao)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\^%1(\\d+)").arg(comando)).match(zpl);
    return m.hasMatch() ? m.captured(1).toDouble() / 80.0 : padrao;
}

// Fraction of the pixels of `a` that `b`, smoothly scaled to its size, differs from.
double fracaoDiferente(const QImage &a, const QImage &b)
{
    const QImage cinzaA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage cinzaB = b.convertToFormat(QImage::Format_Grayscale8)
                              .scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 diferentes = 0;
    for (int y = 0; y < cinzaA.height(); ++y) {
        const uchar *linhaA = cinzaA.constScanLine(y);
        const uchar *linhaB = cinzaB.constScanLine(y);
        for (int x = 0; x < cinzaA.width(); ++x) {
            if (qAbs(int(linhaA[x]) - int(linhaB[x])) > Tolerancia)
                ++diferentes;
        }
    }
    return double(diferentes) / (qint64(cinzaA.width()) * cinzaA.height());
}

} // namespace

class TestDerivacaoZPLRenderizada : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    db::Database dataBase{session::DataBaseName()};
    session::ModuleContext context{dataBase};

    QString preencher(const QString &modelo, const QString &sql) const
    {
        db::Query consulta;
        consulta.setSql(sql);
        QList<QPair<QString, QString>> linhas;
        for (const QString &nome : consulta.paramNames())
            linhas.append({nome, valoresTeste().value(nome.toUpper())});
        TParametrosEtiquetaList parametros;
        montarListaParametros(parametros, linhas);
        return preencherZPL(context, modelo, sql, parametros);
    }

private slots:
    void initTestCase()
    {
        const QString settings = dir.filePath("module.ini");
        qputenv("KORVA_SETTINGS", QFile::encodeName(settings));
        const QString demo = dir.filePath("demo.db");
        const KorvaHostRun r = runKorvaHost(QStringLiteral(KORVA_HOST), settings, {"init-db", demo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        oracle::registerDriver();
        dataBase.adopt(oracle::openDatabase(demo, QStringLiteral("demo"), QStringLiteral("DEMO")));
    }

    void cleanupTestCase()
    {
        dataBase.drop();
    }

    void layoutsDerivados_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("zpl203");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("resolucao");
        db::Query layouts;
        context.use(layouts);
        layouts.setSql(QStringLiteral("SELECT DESCRICAO, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, "
                                      "LAYOUT_ETIQUETA_600DPI FROM KORVA_VEN.LAYOUT_EXP ORDER BY ID_LAYOUT_EXP"));
        layouts.open();
        QVERIFY(!layouts.isEmpty());
        for (; !layouts.eof(); layouts.next()) {
            for (const auto &[resolucao, coluna, dpi] :
                 {std::tuple{"2", "LAYOUT_ETIQUETA_300DPI", 300}, std::tuple{"3", "LAYOUT_ETIQUETA_600DPI", 600}}) {
                QTest::addRow("%s, %d dpi", qPrintable(layouts.fieldByName("DESCRICAO").asString()), dpi)
                    << layouts.fieldByName("SQL").asString() << layouts.fieldByName("LAYOUT_ETIQUETA").asString()
                    << layouts.fieldByName(QLatin1String(coluna)).asString() << QString::fromLatin1(resolucao);
            }
        }
    }

    void layoutsDerivados()
    {
        QFETCH(QString, sql);
        QFETCH(QString, zpl203);
        QFETCH(QString, guardado);
        QFETCH(QString, resolucao);
        const printing::DerivacaoZPL derivado = printing::derivarZPL(zpl203, printing::pontosPorMilimetro("1"), printing::pontosPorMilimetro(resolucao));
        // The demo data's templates come from the same derivation.
        QCOMPARE(guardado, derivado.zpl);

        const double largura = medidaCm(zpl203, QStringLiteral("PW"), 10);
        const double altura = medidaCm(zpl203, QStringLiteral("LL"), 15);
        const QImage original = printing::renderizarEtiqueta(context.renderizacao(), preencher(zpl203, sql), "1", largura, altura);
        const QImage derivada = printing::renderizarEtiqueta(context.renderizacao(), preencher(derivado.zpl, sql), resolucao, largura, altura);
        const double escala = double(printing::pontosPorMilimetro(resolucao)) / printing::pontosPorMilimetro("1");
        QCOMPARE(derivada.width(), qRound(original.width() * escala));

        const double fracao = fracaoDiferente(original, derivada);
        qInfo("%s: %.2f %% of the pixels differ", QTest::currentDataTag(), fracao * 100);
        // Whole-dot bars cannot draw a module that falls between two dots
        // (3 dots at 8 dots/mm are 4.5 at 12): the bars of such a symbol drift
        // off the design's, and the derivation warns of it.
        for (const printing::AvisoDerivacaoZPL &aviso : derivado.avisos) {
            QCOMPARE(aviso.comando, QStringLiteral("^BY"));
            qInfo("line %d, %s: %s", aviso.linha, qPrintable(aviso.comando), qPrintable(aviso.motivo));
        }
        if (!derivado.avisos.isEmpty())
            QEXPECT_FAIL("", "bar code module between two whole dots", Continue);
        QVERIFY2(fracao < Limite, qPrintable(QStringLiteral("%1 %").arg(fracao * 100, 0, 'f', 2)));
    }
};

QTEST_MAIN(TestDerivacaoZPLRenderizada)
#include "tst_derivacaozplrenderizada.moc"
