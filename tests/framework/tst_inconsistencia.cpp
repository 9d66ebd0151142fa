// An accounting failure through the error window: the inconsistencies the
// server's store routine left, shown in their window with the count under the
// company column, printed straight to the default printer (a private CUPS
// scheduler with a raw queue here), and cleared on the server in every case.
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "U_Erro.h"
#include "cupstestdaemon.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "query.h"

#include <QHeaderView>
#include <QLabel>

namespace {

// The failure text handed to TF_Erro. Every test drives the window through translate with it.
const QString AccountingFailure = QStringLiteral("ORA-20100: CTB_ONLINE lancamento sem conta contabil");

} // namespace

class TestInconsistencia : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> fixture;
    // Rebuilt in init for each test, with the inconsistency window's Mostra as its handler.
    std::unique_ptr<TF_Erro> erro;
    // One scheduler for the whole run: the printing layer keeps talking to
    // the first server it found.
    CupsTestDaemon cups;
    // This receives the raw bytes of each job. Its port is the address of the ESCRITORIO queue.
    std::unique_ptr<RawJobListener> printer;

    // Rows the server's checks leave pending; the store routine moves them to the list.
    void pending(int count, const QString &description = QStringLiteral("Conta contabil nao informada"))
    {
        // Rows are numbered from 1, so the third gets CH3, DOC3 and the description followed by "
        // 3". The print test's "numero 70" depends on that suffix.
        for (int i = 1; i <= count; ++i)
            fixture->host.exec("INSERT INTO KORVA_FIS.INCONSISTENCIA_PENDENTE "
                               "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                               "VALUES (1, TO_DATE('14/12/2026','DD/MM/YYYY'), :c, 'NFE', :d, :e)",
                               {{"c", QStringLiteral("CH%1").arg(i)}, {"d", QStringLiteral("DOC%1").arg(i)},
                                {"e", QStringLiteral("%1 %2").arg(description).arg(i)}});
    }

    // Counts the rows of the named KORVA_FIS table. The name is appended to the statement text as
    // given.
    int left(const char *table) const
    {
        return fixture->host.value(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.") + QLatin1String(table)).toInt();
    }

    void translate() { erro->Translate(core::Failure(AccountingFailure)); }

private slots:
    // The raw queue pointing at the listener is made the default, so anything printed to the
    // default printer lands in printer->jobs().
    void initTestCase()
    {
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        printer = std::make_unique<RawJobListener>();
        QVERIFY(cups.addRawQueue(QStringLiteral("ESCRITORIO"), printer->port()));
        QVERIFY(cups.setDefault(QStringLiteral("ESCRITORIO")));
    }

    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        fixture->addCompanies();
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        erro = std::make_unique<TF_Erro>(TF_ProcessarContabilizacaoInconsistencia::Mostra);
    }

    void cleanup()
    {
        erro.reset();
        fixture.reset();
    }

    // With 1234 pending rows, the window must list them all, show the total with a group separator
    // ("Total:1,234") and place that label under the company column. The values are captured
    // inside the hook and compared after translate returns.
    void listShownWithItsCountThenCleared()
    {
        pending(1234);
        QStringList headers;
        QString total;
        int rows = 0;
        bool totalUnderCompany = false;
        fixture->user = [&](QDialog *dialog) {
            auto *window = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(dialog);
            QVERIFY(window);
            // The global pointer names the window while it is shown. It is null again once
            // translate returns.
            QCOMPARE(window, F_ProcessarContabilizacaoInconsistencia);
            QCOMPARE(window->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
            widgets::DataTableView *grid = window->cxGrid1DBTableView1;
            QHeaderView *titles = grid->horizontalHeader();
            // Headers are read in visual order and hidden sections are skipped, so the expected
            // list is what a user sees from left to right.
            for (int visual = 0; visual < titles->count(); ++visual) {
                const int logical = titles->logicalIndex(visual);
                if (!titles->isSectionHidden(logical))
                    headers << grid->model()->headerData(logical, Qt::Horizontal).toString();
            }
            rows = grid->model()->rowCount();
            total = window->lblTotal->text();
            const int company = window->DS_Inconsistencia->model()->fieldColumn(QStringLiteral("CODIGO_EMPRESA"));
            const int x = window->lblTotal->mapTo(window, QPoint(0, 0)).x();
            // sectionViewportPosition is in viewport coordinates, so it is mapped from the
            // viewport into the window before being compared with the label's x, within 10 pixels.
            const int columnX = grid->viewport()->mapTo(window, QPoint(titles->sectionViewportPosition(company), 0)).x();
            totalUnderCompany = qAbs(x - columnX) < 10 && window->lblTotal->isVisible();
            window->B_Sair->click();
        };
        translate();
        QCOMPARE(fixture->modalShows, 1);
        QCOMPARE(headers, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
        QCOMPARE(rows, 1234);
        QCOMPARE(total, QStringLiteral("Total:1,234"));
        QVERIFY(totalUnderCompany);
        // The raw text is not shown, the list is cleared and the window gone.
        QVERIFY(fixture->messages.empty());
        QCOMPARE(left("INCONSISTENCIA_CONTABILIZACAO"), 0);
        QCOMPARE(left("INCONSISTENCIA_PENDENTE"), 0);
        QCOMPARE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    }

    // No pending rows means no window is shown, but the server list is still cleared.
    void noRowsNoWindowStillCleared()
    {
        translate();
        QCOMPARE(fixture->modalShows, 0);
        QCOMPARE(left("INCONSISTENCIA_CONTABILIZACAO"), 0);
    }

    void failureWhileShowingStillClears()
    {
        pending(3);
        // The Failure thrown from the hook must leave translate, and both tables must still end up
        // empty.
        fixture->user = [](QDialog *) { throw core::Failure(QStringLiteral("falha na tela")); };
        QVERIFY_THROWS_EXCEPTION(core::Failure, translate());
        QCOMPARE(left("INCONSISTENCIA_CONTABILIZACAO"), 0);
        QCOMPARE(left("INCONSISTENCIA_PENDENTE"), 0);
    }

    void printedListGoesToTheDefaultPrinter_data()
    {
        QTest::addColumn<int>("company");
        QTest::addColumn<QString>("companyLine");
        // Company 2 prints its name in upper case. Company 0 prints the all-companies line.
        QTest::newRow("current company in upper case") << 2 << "DISTRIBUIDORA NORTE S.A.";
        QTest::newRow("every company") << 0 << "<Todas>";
    }

    void printedListGoesToTheDefaultPrinter()
    {
        QFETCH(int, company);
        QFETCH(QString, companyLine);
        // The scheduler and listener live for the whole run, so earlier jobs are counted first and
        // only the new one is checked.
        const int jobsBefore = printer->jobs().size();
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", {{"e", company}});
        // A long description wraps inside its column and keeps every word.
        pending(70, QStringLiteral("Lancamento sem conta contabil de contrapartida no plano de contas da empresa para o "
                                   "historico padrao informado na nota fiscal de entrada numero"));
        fixture->user = [&](QDialog *dialog) {
            auto *window = static_cast<TF_ProcessarContabilizacaoInconsistencia *>(dialog);
            window->B_Imprime->click();
            window->B_Sair->click();
        };
        translate();
        QVERIFY2(fixture->messages.empty(), qPrintable(fixture->messageTexts().join('\n')));
        QVERIFY(printer->waitForJobs(jobsBefore + 1));
        const QByteArray job = printer->jobs().constLast();
        QVERIFY(job.startsWith("%PDF"));
        const QString text = pdfText(job);
        QVERIFY2(text.contains(QStringLiteral("Relação Inconsistências Contabilização")), qPrintable(text));
        // The period line is expected to run from today to today.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Empresa:\\s+") + QRegularExpression::escape(companyLine))),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Período:\\s+") + today + QStringLiteral(" a ") + today)),
                 qPrintable(text));
        QVERIFY(text.contains(QLatin1String("DOC70")));
        QVERIFY(text.contains(QLatin1String("numero 70")));
        QVERIFY(text.contains(QLatin1String("Pag.:")));
        // A form feed in the extracted text marks a page break.
        QVERIFY(text.contains(QLatin1String("\f")));   // more than one page
    }

    void refusedJobIsAnError()
    {
        // The slot is called directly rather than through the button, so the Failure it throws
        // reaches this try block.
        QVERIFY(cups.setAcceptingJobs(QStringLiteral("ESCRITORIO"), false));
        pending(1);
        QString failure;
        fixture->user = [&](QDialog *dialog) {
            auto *window = static_cast<TF_ProcessarContabilizacaoInconsistencia *>(dialog);
            try {
                window->B_ImprimeClick();
            } catch (const core::Failure &f) {
                failure = f.message();
            }
            window->B_Sair->click();
        };
        translate();
        // The queue accepts jobs again for the tests that print after this one.
        QVERIFY(cups.setAcceptingJobs(QStringLiteral("ESCRITORIO"), true));
        QCOMPARE(failure, QStringLiteral("Não foi possível imprimir o relatório na impressora ESCRITORIO."));
    }

    // Runs last: it takes the printer away.
    void noDefaultPrinterIsAnError()
    {
        // The queue is removed from the shared scheduler for the rest of the run, so no default
        // printer is left.
        QVERIFY(cups.removeQueue(QStringLiteral("ESCRITORIO")));
        pending(1);
        bool failed = false;
        fixture->user = [&](QDialog *dialog) {
            auto *window = static_cast<TF_ProcessarContabilizacaoInconsistencia *>(dialog);
            try {
                window->B_ImprimeClick();
            } catch (const core::Failure &) {
                failed = true;
            }
            window->B_Sair->click();
        };
        translate();
        QVERIFY(failed);
    }
};

QTEST_MAIN(TestInconsistencia)
#include "tst_inconsistencia.moc"
