// The listing of a browse grid: columns taken from the grid as it stands,
// the turn to landscape, what is left out, the company logo read once per
// listing, and the pages of an empty grid.
#include "U_Listagem5.h"

#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "field.h"
#include "formsfixture.h"
#include "query.h"
#include "ModuleContext.h"

#include <QBuffer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

using report::Band;
using Kind = TF_EntryGrid5::TipoGrade;

// Registers the grid kind with Qt's meta-type system, which QTest::addColumn<Kind> and QFETCH need
// to carry the enum through a test row's QVariant.
Q_DECLARE_METATYPE(TF_EntryGrid5::TipoGrade)

namespace {

// One printed column as the tests compare it: the field name of the data text, with the left edge
// and width that the data text and its title must share.
struct Printed
{
    QString field;
    double left;
    double width;
    // Exact comparison of the doubles works here because every expected position is a whole number
    // built from integer grid widths; QCOMPARE on QList<Printed> relies on this operator.
    bool operator==(const Printed &o) const { return field == o.field && left == o.left && width == o.width; }
};

// Encodes a 20 by 10 image of a single colour as PNG bytes, the form in which the tests store a
// company logo; the logo test later reads pixel (1, 1) back to tell which picture was loaded.
QByteArray png(QColor color)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestListagem5 : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> fixture;
    // The query, the data source built on it and the grid attached to that source; cleanup
    // releases them grid first and query last.
    std::unique_ptr<db::Query> rows;
    std::unique_ptr<widgets::DataSource> source;
    std::unique_ptr<QTableView> grid;

    // A grid of the kind on four columns CODIGO, NOME, DATA, VALOR with the given widths.
    void showGrid(Kind kind, const QList<int> &widths, int rowCount = 3)
    {
        // Inserts rowCount rows whose CODIGO runs from 1 to rowCount and whose VALOR is 1.5 times
        // that, so row 2 is ("ITEM 2", 3.0); a rowCount of 0 leaves the table empty for the
        // empty-grid test.
        for (int i = 1; i <= rowCount; ++i)
            fixture->host.exec("INSERT INTO KORVA.LISTA_TESTE VALUES (:c, :n, SYSDATE, :v)",
                               {{"c", i}, {"n", QStringLiteral("ITEM %1").arg(i)}, {"v", i * 1.5}});
        rows = std::make_unique<db::Query>();
        rows->setDatabaseName(session::DataBaseName());
        rows->setSql(QStringList{QStringLiteral("SELECT CODIGO, NOME, DATA, VALOR FROM KORVA.LISTA_TESTE ORDER BY CODIGO")});
        source = std::make_unique<widgets::DataSource>(rows.get());
        // Kind::Grid gets a plain QTableView and both other kinds get a widgets::DataTableView, so
        // the listing sees a different widget class depending on the kind.
        grid.reset(kind == Kind::Grid ? new QTableView : new widgets::DataTableView);
        source->attach(grid.get());
        rows->open();
        // Widths are applied only after the query is open, when the grid has its four columns to
        // size.
        for (int i = 0; i < widths.size(); ++i)
            grid->setColumnWidth(i, widths[i]);
    }

    // Pairs column titles with data texts index by index and turns them into Printed values. A
    // count mismatch, or a title not aligned with its data text, yields a single entry describing
    // the mismatch, so QCOMPARE prints a readable difference instead of indexing past the end.
    static QList<Printed> printed(const TF_Listagem5 &listing)
    {
        QList<Printed> result;
        const auto &titles = listing.ColumnHeaderBand1->printables();
        const auto &details = listing.DetailBand1->printables();
        if (titles.size() != details.size())
            return {{QStringLiteral("titles and data texts differ"), 0, 0}};
        for (size_t i = 0; i < details.size(); ++i) {
            // Every printable of the detail band is read as a report::DataText to get at its field
            // name.
            const auto *text = static_cast<const report::DataText *>(details[i].get());
            if (titles[i]->left != text->left || titles[i]->width != text->width)
                return {{QStringLiteral("title and data text apart: ") + text->fieldName, 0, 0}};
            result << Printed{text->fieldName, text->left, text->width};
        }
        return result;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        fixture->addCompanies();
        // Selects company 1 for the session; the logo test later changes that company's logo.
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        // The table that showGrid fills: CODIGO and VALOR are numbers and DATA is a date, which
        // the alignment test depends on.
        fixture->host.exec("CREATE TABLE KORVA.LISTA_TESTE (CODIGO NUMBER(6), NOME VARCHAR2(60), DATA DATE, VALOR NUMBER(10,2))");
    }

    void cleanup()
    {
        // Released in reverse order of creation: the grid is attached to source, and source was
        // built on rows.get(), so each object goes before the one it points to.
        grid.reset();
        source.reset();
        rows.reset();
        fixture.reset();
    }

    // Widths are grid pixels. Each expected left is the previous left plus its width plus a gap of
    // 10: 0, then 0+100+10 = 110, then 110+200+10 = 320, then 320+150+10 = 480.
    void columnsFollowTheGridAndTurnThePageOnce_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<Printed>>("expected");
        QTest::addColumn<bool>("landscape");
        const QString C = QStringLiteral("CODIGO"), N = QStringLiteral("NOME"), D = QStringLiteral("DATA"),
                      V = QStringLiteral("VALOR");
        QTest::newRow("fits portrait") << QList<int>{100, 200, 150, 200}
                                       << QList<Printed>{{C, 0, 100}, {N, 110, 200}, {D, 320, 150}, {V, 480, 200}} << false;
        // 480 + 238 = 718 ends exactly on the portrait detail width, and that still counts as
        // fitting in portrait.
        QTest::newRow("ends at the edge") << QList<int>{100, 200, 150, 238}
                                          << QList<Printed>{{C, 0, 100}, {N, 110, 200}, {D, 320, 150}, {V, 480, 238}} << false;
        // Portrait first overflows at DATA, where 620 + 100 = 720 > 718. The page then turns to
        // landscape, and every column keeps its place, the last ending at 730 + 300 = 1030, within
        // 1046.
        QTest::newRow("first crossing turns the page") << QList<int>{300, 300, 100, 300}
                                                       << QList<Printed>{{C, 0, 300}, {N, 310, 300}, {D, 620, 100}, {V, 730, 300}}
                                                       << true;
        // Even in landscape, DATA would end at 920 + 300 = 1220 > 1046, so it is dropped and VALOR
        // takes its left of 920, ending at 1020.
        QTest::newRow("too wide left out, a narrower one in its place")
            << QList<int>{500, 400, 300, 100} << QList<Printed>{{C, 0, 500}, {N, 510, 400}, {V, 920, 100}} << true;
        // 1100 is wider than the landscape width of 1046, so CODIGO is dropped and NOME starts at
        // 0.
        QTest::newRow("first column wider than any page") << QList<int>{1100, 50, 60, 70}
                                                          << QList<Printed>{{N, 0, 50}, {D, 60, 60}, {V, 130, 70}} << true;
    }

    void columnsFollowTheGridAndTurnThePageOnce()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<Printed>, expected);
        QFETCH(bool, landscape);
        showGrid(Kind::Grid, widths);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), Kind::Grid);
        QCOMPARE(printed(listing), expected);
        // Titles are the grid's, in bold.
        const auto &titles = listing.ColumnHeaderBand1->printables();
        for (size_t i = 0; i < titles.size(); ++i) {
            // Looks up each printed field's model column through the query's field order, so the
            // caption is compared with the title the grid shows for that same field.
            const int column = rows->fieldNames().indexOf(expected[int(i)].field);
            QCOMPARE(static_cast<report::Label *>(titles[i].get())->caption,
                     grid->model()->headerData(column, Qt::Horizontal).toString());
        }
        QVERIFY(titles.front()->font.bold());

        QCOMPARE(listing.orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // 328 is 1046 − 718, the extra page width in landscape; the right-hand header items move
        // by it while QRLabel4 stays at the left edge.
        const double shift = landscape ? 328 : 0;
        QCOMPARE(listing.QRLabel5->left, 393 + shift);
        QCOMPARE(listing.QRSysData1->left, 451 + shift);
        QCOMPARE(listing.QRLabel6->left, 624 + shift);
        QCOMPARE(listing.QRLabel4->left, 0.0);
        // The page number field ends flush with the right edge of its band in either orientation.
        QCOMPARE(listing.QRBand4->placement(*listing.QRSysData2, {}).right(), listing.QRBand4->width());
        QCOMPARE(listing.DetailBand1->width(), landscape ? 1046.0 : 718.0);
    }

    // Column 1, NOME, is hidden in every row: only the banded view drops it, while the plain grid
    // and the table view still print it.
    void hiddenColumns_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        const QStringList all{"CODIGO", "NOME", "DATA", "VALOR"};
        QTest::newRow("plain grid prints them") << Kind::Grid << all;
        QTest::newRow("table view prints them") << Kind::cxGridTV << all;
        QTest::newRow("banded view leaves them out") << Kind::cxGridBandTV << QStringList{"CODIGO", "DATA", "VALOR"};
    }

    void hiddenColumns()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        showGrid(kind, {80, 120, 90, 70});
        grid->setColumnHidden(1, true);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), kind);
        QStringList names;
        for (const Printed &p : printed(listing))
            names << p.field;
        QCOMPARE(names, fields);
        if (fields.contains("NOME"))
            QCOMPARE(printed(listing).at(1).width, 120.0);   // as wide as before it was hidden
        // The listing leaves the grid's hidden column as it found it.
        QVERIFY(grid->isColumnHidden(1));
    }

    // The grid titles the fields it shows; the others are not its columns,
    // hidden or not, and never reach paper.
    void onlyTheGridsOwnColumns_data()
    {
        // Reuses the same kinds and expected fields; the test body then removes VALOR from the
        // expectation.
        hiddenColumns_data();
    }

    void onlyTheGridsOwnColumns()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        showGrid(kind, {80, 120, 90, 70});
        // Titles CODIGO, NOME and DATA only, leaving VALOR without a title in the model.
        for (const char *field : {"CODIGO", "NOME", "DATA"})
            source->model()->setColumnTitle(QLatin1String(field), QLatin1String(field).toString().toLower());
        grid->setColumnHidden(1, true);   // a column of the grid the user hid
        grid->setColumnHidden(3, true);   // a field the grid does not show
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), kind);
        QStringList names;
        for (const Printed &p : printed(listing))
            names << p.field;
        // VALOR has no title and is hidden, so no kind prints it. NOME follows the per-kind rule
        // of hiddenColumns: the banded view leaves it out and the others keep it.
        fields.removeAll(QStringLiteral("VALOR"));
        QCOMPARE(names, fields);
    }

    void columnsInTheOrderShown()
    {
        showGrid(Kind::cxGridTV, {80, 120, 90, 70});
        // Moves the VALOR section to the first visual place without changing the model's column
        // order; the listing must follow the order shown by the header.
        grid->horizontalHeader()->moveSection(3, 0);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), Kind::cxGridTV);
        QStringList names;
        for (const Printed &p : printed(listing))
            names << p.field;
        QCOMPARE(names, (QStringList{"VALOR", "CODIGO", "NOME", "DATA"}));
    }

    // In field order CODIGO, NOME, DATA, VALOR: the plain grid right-aligns only the two numeric
    // fields, while both view kinds right-align every field.
    void alignmentByFieldTypeAndGridKind_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<bool>>("right");   // CODIGO, NOME, DATA, VALOR
        QTest::newRow("plain grid: numbers") << Kind::Grid << QList<bool>{true, false, false, true};
        QTest::newRow("table view: numbers, texts, dates") << Kind::cxGridTV << QList<bool>{true, true, true, true};
        QTest::newRow("banded view: numbers, texts, dates") << Kind::cxGridBandTV << QList<bool>{true, true, true, true};
    }

    void alignmentByFieldTypeAndGridKind()
    {
        QFETCH(Kind, kind);
        QFETCH(QList<bool>, right);
        showGrid(kind, {80, 120, 90, 70});
        // Confirms that DATA reaches the query as a date-time field, so the date case of the
        // alignment rule is really exercised.
        QCOMPARE(rows->fieldByName("DATA").dataType(), db::FieldType::DateTime);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), kind);
        const auto &titles = listing.ColumnHeaderBand1->printables();
        const auto &details = listing.DetailBand1->printables();
        QCOMPARE(int(details.size()), 4);
        for (int i = 0; i < 4; ++i) {
            // A column's title and its data text always share one alignment.
            QCOMPARE(bool(details[i]->alignment & Qt::AlignRight), right[i]);
            QCOMPARE(bool(titles[i]->alignment & Qt::AlignRight), right[i]);
        }
    }

    void emptyGridPrintsOnePageWithTitles()
    {
        showGrid(Kind::cxGridTV, {80, 120, 90, 70}, 0);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), Kind::cxGridTV);
        QList<Band::Type> bands;
        // layout calls the callback once per page and returns the page count; the band types of
        // each page are gathered in the order placed.
        const int pages = listing.layout([&](const report::Page &page) {
            for (const report::PlacedBand &placed : page.bands)
                bands << placed.band->type();
        });
        QCOMPARE(pages, 1);
        // No detail band is placed for an empty grid, yet the column titles still print between
        // the page header and the page footer.
        QCOMPARE(bands, (QList<Band::Type>{Band::Type::PageHeader, Band::Type::ColumnHeader, Band::Type::PageFooter}));
    }

    void gridWithoutDatasetGivesHeaderAndFooterOnly()
    {
        // The model is not a dataset, so the listing finds no dataSet behind the view, prints no
        // column titles and still lays out exactly one page.
        QStandardItemModel model(2, 2);
        QTableView plain;
        plain.setModel(&model);
        TF_Listagem5 listing;
        listing.CriaRelatorio(&plain, Kind::Grid);
        QVERIFY(!listing.dataSet);
        QVERIFY(listing.ColumnHeaderBand1->printables().empty());
        QCOMPARE(listing.layout([](const report::Page &) {}), 1);
    }

    void rowsPerPageAndPageNumbers()
    {
        // 120 rows at 54 per page fill pages of 54, 54 and 12 rows, hence three pages and three
        // page numbers.
        showGrid(Kind::cxGridTV, {80, 120, 90, 70}, 120);
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid.get(), Kind::cxGridTV);
        QStringList numbers;
        int details = 0;
        const int pages = listing.layout([&](const report::Page &page) {
            for (const report::PlacedBand &placed : page.bands) {
                if (placed.band == listing.QRBand4)
                    numbers << listing.QRSysData2->text(placed.context);
                // Counts detail bands across all pages, so each of the 120 rows must be placed
                // exactly once.
                details += placed.band == listing.DetailBand1;
            }
        });
        // 1046.9 units less 66 + 20 + 33 leave room for 54 rows of 17.
        QCOMPARE(pages, 3);
        QCOMPARE(details, 120);
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
    }

    void logoIsReadOncePerListing()
    {
        // Company 1's logo becomes a red PNG before any listing exists.
        fixture->host.exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1", {{"l", png(Qt::red)}});
        showGrid(Kind::cxGridTV, {80, 120, 90, 70});
        // Runs a layout and reports the colour of the loaded logo, or an invalid QColor when no
        // picture was loaded.
        const auto logoAfterLayout = [](TF_Listagem5 &listing) {
            listing.layout([](const report::Page &) {});
            return listing.QRImage1->picture.isNull() ? QColor() : listing.QRImage1->picture.pixelColor(1, 1);
        };
        TF_Listagem5 first;
        first.CriaRelatorio(grid.get(), Kind::cxGridTV);
        QCOMPARE(logoAfterLayout(first), QColor(Qt::red));

        // A preview draws its pages again: the picture read at first stays.
        fixture->host.exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1", {{"l", png(Qt::blue)}});
        QCOMPARE(logoAfterLayout(first), QColor(Qt::red));
        TF_Listagem5 second;
        // A listing created after the change reads blue during layout, even though CriaRelatorio
        // was never called on it.
        QCOMPARE(logoAfterLayout(second), QColor(Qt::blue));

        // No logo: the header prints without a picture.
        fixture->host.exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = NULL WHERE CODIGO_EMPRESA = 1");
        TF_Listagem5 third;
        // With LOGOTIPO set to NULL the picture stays null, and the helper returns an invalid
        // QColor.
        QCOMPARE(logoAfterLayout(third), QColor());
    }
};

QTEST_MAIN(TestListagem5)
#include "tst_listagem5.moc"
