// The base forms, the filter, the lookup dialogs and the listing preview in
// each of the module's three languages: in Spanish and English no text a user
// sees is still one of the Portuguese source texts, and the listing's title
// reads right in each.
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"
#include "C_FiltroGlobal2.h"
#include "C_Form5.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "U_Listagem5.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "datasource.h"
#include "datatableview.h"
#include "dbedit.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "query.h"
#include "report.h"
#include "translationcheck.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list form whose DataTableView is attached to the base's main data source. It is also handed to
// the base as cxGridTV, so base actions such as filter and print work on it.
class TF_Lista : public TF_EntryGrid5
{
public:
    TF_Lista()
    {
        setWindowTitle(QStringLiteral("Caixas"));
        grade = new widgets::DataTableView(this);
        DS_MainTable->attach(grade);
        ClientLayout->addWidget(grade, 1);
        // The statement is given as four separate lines, with the two marker comments kept as
        // their own entries between the select and the ORDER BY.
        MainTable->setSql(QStringList{QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO FROM KORVA_VEN.LAYOUT_EXP"),
                                      QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                      QStringLiteral("ORDER BY ID_LAYOUT_EXP")});
        cxGridTV = grade;
    }
    widgets::DataTableView *grade;
};

// A detail form with a single data-aware edit bound to DESCRICAO of the source it is given. The
// test passes the list's DS_MainTable.
class TF_Detalhe : public TF_DetailGrid5
{
public:
    explicit TF_Detalhe(widgets::DataSource *fonte)
    {
        auto *edtDescricao = new widgets::DBEdit(this);
        edtDescricao->setDataSource(fonte);
        edtDescricao->setDataField(QStringLiteral("DESCRICAO"));
        ClientLayout->addWidget(edtDescricao);
    }
};

// The statement selects three columns. The first three Open calls below each pass 1, 2, 1 against
// it.
const QString Lookup = QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO FROM KORVA_VEN.LAYOUT_EXP");

} // namespace

class TestIdiomas : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormsFixture> fixture;

private slots:
    // Each test gets three layouts and the server session set to company 1 before any form is
    // built.
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        fixture->addCompanies();
        fixture->addLayout(1, QStringLiteral("CAIXA"));
        fixture->addLayout(2, QStringLiteral("PALETE"));
        fixture->addLayout(3, QStringLiteral("BANDEJA"), 0);
        fixture->host.exec("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    }

    // Language 1 is the Portuguese row in the data table. It is restored before the fixture goes
    // so that the next test starts from it.
    void cleanup()
    {
        fixture->setLanguage(1);
        fixture.reset();
    }

    void theTranslationFilesAreRead()
    {
        // This guards the later checks, which filter screen texts through these sets: tables with
        // no entries would leave nothing to compare.
        QVERIFY(TextosEmPortugues(2).quantos() > 50);
        QVERIFY(TextosEmPortugues(3).quantos() > 50);
    }

    void noPortugueseLeft_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");   // of the listing
        QTest::newRow("portuguese") << 1 << "Listagem Caixas";
        QTest::newRow("spanish") << 2 << "Listado de Caixas";
        QTest::newRow("english") << 3 << "Listing of Caixas";
    }

    void noPortugueseLeft()
    {
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        // Windows made before the language is set follow it, as the lookups do.
        TF_PesquisaGlobal5 pesquisa5(fixture->dataBase());
        TF_PesquisaGlobal pesquisa(fixture->dataBase());
        TF_PesquisaGlobal2 pesquisa2(fixture->dataBase());
        TF_PesquisaGlobal5Report pesquisaReport(fixture->dataBase());
        fixture->setLanguage(idioma);
        QCoreApplication::processEvents();

        TF_Lista lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        confereIdioma(&lista, idioma, "list");

        TF_Detalhe detalhe(lista.DS_MainTable);
        confereIdioma(&detalhe, idioma, "detail");
        TF_Single_Form5 simples;
        confereIdioma(&simples, idioma, "single form");
        TF_ProcessarContabilizacaoInconsistencia inconsistencias;
        confereIdioma(&inconsistencias, idioma, "accounting inconsistencies");

        // The filter with one criterion, the remembered one written in Portuguese.
        lista.Q_Criterio_Filtro2->open();
        // This appends one criterion row with four column values and posts it, so the filter
        // dialog opens with a remembered criterion.
        lista.Q_Criterio_Filtro2->append();
        for (const auto &[coluna, valor] : {std::pair{0, "E"}, {1, "DESCRICAO"}, {2, "INICIADO"}, {3, "CA"}})
            lista.Q_Criterio_Filtro2->setFieldValue(coluna, QString::fromLatin1(valor));
        lista.Q_Criterio_Filtro2->post();
        QStringList filtro;
        // The filter is expected to be the only dialog B_Filtro shows, which the casts rely on.
        // Its operator combo must show the STARTS_WITH legend of the current language.
        fixture->user = [&](QDialog *dialogo) {
            confereIdioma(dialogo, idioma, "filter");
            filtro << static_cast<TF_FiltroGlobal2 *>(dialogo)->DBComboBox2->currentText();
            static_cast<TF_FiltroGlobal2 *>(dialogo)->B_OK->click();
        };
        QTest::mouseClick(lista.B_Filtro, Qt::LeftButton);
        QCOMPARE(filtro, QStringList{framework::FiltroSQL::legendaDe(framework::FiltroSQL::Operadores, QStringLiteral("STARTS_WITH"))});
        // Of the three descriptions added in init (CAIXA, PALETE and BANDEJA), only CAIXA begins
        // with CA, so one record is left after OK.
        QCOMPARE(lista.MainTable->recordCount(), 1);

        // The lookups, shown on a statement of theirs.
        int vistas = 0;
        // Each lookup dialog is checked and then cancelled. The count of 4 proves that each of the
        // four Open calls showed exactly one dialog.
        fixture->user = [&](QDialog *dialogo) {
            confereIdioma(dialogo, idioma, qPrintable(dialogo->metaObject()->className()));
            ++vistas;
            dialogo->done(widgets::mrCancel);
        };
        pesquisa5.Open(Lookup, 1, 2, 1, pgWordSearch, QString());
        pesquisa2.Open(Lookup, 1, 2, 1, pgWordSearch);
        pesquisa.Query->setSql(Lookup);
        pesquisa.Open();
        // The report lookup runs with multiple selection, on a statement with a leading SEL
        // column.
        pesquisaReport.parametrosPesquisa.utilizaMultiplasSelecao = true;
        pesquisaReport.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, ID_LAYOUT_EXP, DESCRICAO, ATIVO FROM KORVA_VEN.LAYOUT_EXP");
        pesquisaReport.Open();
        QCOMPARE(vistas, 4);

        // The listing's preview and what it prints.
        QStringList impressos;
        fixture->user = [&](QDialog *dialogo) {
            confereIdioma(dialogo, idioma, "listing preview");
            // The listing object is found among qApp's children while its preview dialog is open.
            const auto *listagem = qApp->findChild<TF_Listagem5 *>();
            QVERIFY(listagem);
            // The order matters: impressos[0] is QRLabel1's caption, which is compared with the
            // row's expected title.
            impressos << listagem->QRLabel1->caption << listagem->QRLabel4->caption << listagem->QRLabel5->caption
                      << listagem->QRLabel6->caption << listagem->title;
            dialogo->done(widgets::mrCancel);
        };
        QTest::mouseClick(lista.B_Print, Qt::LeftButton);
        QCOMPARE(impressos.value(0), titulo);
        // For Portuguese, language 3's set is used, and every printed text must be a Portuguese
        // source, so the match list equals the whole list. For languages 2 and 3, no printed text
        // may still be one.
        const QStringList portuguesImpresso = TextosEmPortugues(idioma == 1 ? 3 : idioma).entre(impressos);
        if (idioma == 1)
            QCOMPARE(portuguesImpresso.join(" | "), impressos.join(" | "));
        else
            QVERIFY2(portuguesImpresso.isEmpty(), qPrintable(portuguesImpresso.join(" | ")));
    }
};

QTEST_MAIN(TestIdiomas)
#include "tst_idiomas.moc"
