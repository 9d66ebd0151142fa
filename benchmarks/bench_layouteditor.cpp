// The label layout editor opened on a layout whose data query and three
// templates are 1 MB each, side by side with reading the same four texts with
// a plain query through the same driver on the same file: what loading them
// into the code editors (and listing the query's parameters) costs.
//
//   BM_BareQuery      the four texts read by one query
//   BM_EditorShow     the editor shown on the layout (the data query loaded) and closed
//   BM_EditorAllTexts the editor shown, the three template pages visited (each
//                     loads its template) and closed
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "PaginaZPL.h"
#include "U_LayoutEtiquetaDetalhe.h"
#include "benchsupport.h"
#include "codeeditor.h"
#include "database.h"
#include "datasource.h"
#include "embeddedoracle.h"
#include "messagedialog.h"
#include "query.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int TextSize = 1024 * 1024;

// `head`, then copies of `line` up to `size` characters.
QString filled(const QString &head, const QString &line, int size)
{
    QString text = head;
    text.reserve(size);
    while (text.size() + line.size() <= size)
        text += line;
    return text;
}

struct Fixture
{
    QTemporaryDir dir;
    QSqlDatabase connection;
    QWidget owner;   // the list window's place: it owns the main query, its data source and the editor
    db::Query *mainTable = nullptr;
    TF_LayoutEtiquetaDetalhe *editor = nullptr;

    Fixture()
    {
        oracle::registerDriver();
        connection = oracle::createDatabase(dir.filePath("bench.db"), "bench", "DEMO", "BENCHROLEPASSWORD");
        QSqlQuery q(connection);
        runStatement(q, "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        runStatement(q, "INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 'Demo', 0, 0, 0)");
        q.prepare("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT, SQL, "
                  "LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                  "VALUES (1, 1, 'BENCH', 1, 1, :sql, :z203, :z300, :z600)");
        q.bindValue(":sql", filled("SELECT C01, C02 FROM KORVA_PCP.ITEM WHERE C01 = :CODIGO AND C05 >= :DATA\n",
                                   "-- comentário de uma linha do comando de dados da etiqueta\n", TextSize));
        const QString label = "^FO20,40^A0N,22,22^FD<<C02>>^FS\r\n";
        q.bindValue(":z203", filled("^XA^CI28^PW812\r\n", label, TextSize));
        q.bindValue(":z300", filled("^XA^CI28^PW1218\r\n", label, TextSize));
        q.bindValue(":z600", filled("^XA^CI28^PW2436\r\n", label, TextSize));
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));

        DataModule_Library = new TDataModule_Library;
        DataModule_Library->Database1->adopt(connection);
        mainTable = new db::Query(&owner);
        mainTable->setDatabaseName(session::DataBaseName());
        mainTable->setCachedUpdates(true);
        mainTable->setSql("SELECT ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, DATA_ULTIMA_IMPRESSAO, "
                          "NOVO_LAYOUT, '' DESCRICAO_IDIOMA FROM KORVA_VEN.LAYOUT_EXP");
        mainTable->open();
        new widgets::DataSource(mainTable, &owner);
        editor = new TF_LayoutEtiquetaDetalhe(&owner);
    }
};

// Created at first use, destroyed before the application object.
std::unique_ptr<Fixture> g_fixture;

Fixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// Shows the editor on the layout; `visit` runs while it is shown.
void showEditor(const std::function<void(TF_LayoutEtiquetaDetalhe *)> &visit)
{
    Fixture &f = fixture();
    widgets::MessageSeam::setModalHook([&](QDialog *dialog) {
        visit(f.editor);
        dialog->hide();
        return int(widgets::mrCancel);
    });
    f.editor->AlteraRegistro(*f.mainTable);
    widgets::MessageSeam::setModalHook({});
    if (f.editor->edtComandoSQL->text().size() < TextSize - 100)
        qFatal("the data query was not loaded");
}

void BM_BareQuery(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        db::Query consulta;
        consulta.setDatabaseName(session::DataBaseName());
        consulta.setSql("SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI "
                        "FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP");
        consulta.paramByName("ID_LAYOUT_EXP").setAsFloat(1);
        consulta.open();
        qsizetype size = 0;
        for (int i = 0; i < 4; ++i)
            size += consulta.field(i).asString().size();
        benchmark::DoNotOptimize(size);
    }
}

void BM_EditorShow(benchmark::State &state)
{
    for (auto _ : state)
        showEditor([](TF_LayoutEtiquetaDetalhe *) {});
}

void BM_EditorAllTexts(benchmark::State &state)
{
    for (auto _ : state) {
        showEditor([](TF_LayoutEtiquetaDetalhe *editor) {
            for (int page = 1; page <= 3; ++page)
                editor->pgCtrl->setCurrentIndex(page);
            if (editor->tabCodigoZPL600dpi->editor->text().size() < TextSize - 100)
                qFatal("the 600 dpi template was not loaded");
        });
    }
}

} // namespace

BENCHMARK(BM_BareQuery)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EditorShow)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EditorAllTexts)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runBenchmarks(argc, argv);
    g_fixture.reset();
    delete DataModule_Library;
    DataModule_Library = nullptr;
    return result;
}
