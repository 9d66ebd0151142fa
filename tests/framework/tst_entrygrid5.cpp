// The browse base through a small list window on KORVA_VEN.LAYOUT_EXP: the
// user's restriction flags and the command states, the context-menu
// shortcuts, the remembered filter criteria, the printed listing, the
// column-title sort and the language of the captions.
#include "C_EntryGrid5.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "dbedit.h"
#include "failure.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "handlerdispatch.h"
#include "query.h"
#include "ModuleContext.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QStringList Statement{QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, ATIVO"),
                            QStringLiteral("FROM KORVA_VEN.LAYOUT_EXP"),
                            QStringLiteral("WHERE CODIGO_EMPRESA = 1")};

// A concrete list window over Statement that counts how often each command handler ran, and hands
// filter creation and listing printing to the std::function members init assigns.
class TF_TesteLista : public TF_EntryGrid5
{
public:
    explicit TF_TesteLista(QWidget *owner = nullptr) : TF_EntryGrid5(owner)
    {
        setWindowTitle(QStringLiteral("Layout Etiqueta"));
        grade = new QTableView(this);
        grade->setObjectName(QStringLiteral("grade"));
        // Attaching the grid to DS_MainTable is what lets the tests read rows through
        // DS_MainTable->model() and sort from the grid's column titles.
        DS_MainTable->attach(grade);
        edtDescricao = new widgets::DBEdit(this);
        edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
        edtDescricao->setDataSource(DS_MainTable);
        edtDescricao->setDataField(QStringLiteral("DESCRICAO"));
        // Stretch factor 1 gives the grid the spare height; the edit box below keeps its natural
        // size.
        ClientLayout->addWidget(grade, 1);
        ClientLayout->addWidget(edtDescricao);
        // Only the text is set here; the tests find MainTable active after the window is shown,
        // never before.
        MainTable->setSql(Statement);
        // These statements are copied into MainTable's update object by the time the window is
        // shown, as updateStatementsReachTheMainQuery checks.
        UPD_MainTable.modifySql = QStringList{QStringLiteral("update korva_ven.layout_exp set DESCRICAO = :DESCRICAO"),
                                              QStringLiteral("where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP")};
        UPD_MainTable.deleteSql = QStringList{QStringLiteral("delete from korva_ven.layout_exp"),
                                              QStringLiteral("where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP")};
        // B_Novo has no overridden handler in this class, so its clicks are counted through the
        // signal; the Insert-key tests expect this counter to move too.
        widgets::Dispatch(B_Novo, &QAbstractButton::clicked, this, [this] { ++novos; });
    }

    // Base handler first, count second: if the base call throws, the counter is not incremented.
    void B_AlteraClick() override
    {
        TF_EntryGrid5::B_AlteraClick();
        ++alteracoes;
    }
    void B_ExcluiClick() override
    {
        TF_EntryGrid5::B_ExcluiClick();
        ++exclusoes;
    }
    void B_LocalizaClick() override
    {
        TF_EntryGrid5::B_LocalizaClick();
        ++localizacoes;
    }
    // Calls whatever init stored in criaFiltro; the window owns the returned dialog through the
    // unique_ptr.
    std::unique_ptr<framework::FiltroDialogo> CriaFiltroGlobal2(QWidget *owner) override { return criaFiltro(owner); }
    // Replaces the printed report with a call to imprimeListagem, so the tests can see which grid,
    // kind and title the window picked.
    void ImprimeListagem(QTableView *grade, TipoGrade tipo, const QString &titulo) override
    {
        imprimeListagem(grade, tipo, titulo);
    }

    // Stand in for the filter builder and the listing report.
    std::function<std::unique_ptr<framework::FiltroDialogo>(QWidget *owner)> criaFiltro;
    std::function<void(QTableView *grade, TipoGrade tipo, const QString &titulo)> imprimeListagem;

    QTableView *grade;
    widgets::DBEdit *edtDescricao;
    int novos = 0;
    int alteracoes = 0;
    int exclusoes = 0;
    int localizacoes = 0;
};

// What the stand-in filter dialogs saw and did.
struct FilterScript
{
    // Appended once per Filtro call, before the failure check and before any rows are added, so a
    // failing or cancelled dialog still leaves its starting criteria here.
    QList<QStringList> startedWith;   // CAMPO of each criteria row, per dialog
    // Each name becomes one posted row with connector "E", operator IGUAL and value "1"; an empty
    // list leaves the criteria as the dialog received them.
    QStringList addFields;            // rows the next dialog adds
    // Copied into m_ok at the end of Filtro; when fail is set the throw comes first and OK() stays
    // false.
    bool confirm = true;
    bool fail = false;
    // created is bumped in the dialog's constructor and released in its destructor, so equal
    // counts mean every dialog the window asked for was destroyed again.
    int created = 0;
    int released = 0;
    // True when the window's F_FiltroGlobal2 pointed at the dialog while Filtro ran; the tests
    // then expect it to be null once the command returns.
    bool referencedWhileOpen = false;
};

// Stands in for the filter builder's dialog: edits its criteria as scripted.
class FilterDialog : public framework::FiltroDialogo
{
public:
    // Builds its own cached query with the database, SQL and update object of the window's
    // Q_Criterio_Filtro2, so it has the same five columns; it takes no rows from that query here.
    FilterDialog(TF_EntryGrid5 *owner, FilterScript &script) : m_owner(owner), m_script(script)
    {
        ++script.created;
        m_criteria.setDatabase(owner->Q_Criterio_Filtro2->database());
        m_criteria.setCachedUpdates(true);
        m_criteria.setSql(owner->Q_Criterio_Filtro2->sql());
        m_criteria.setUpdateObject(owner->Q_Criterio_Filtro2->updateObject());
    }
    ~FilterDialog() override { ++m_script.released; }

    db::Query &Q_Criterio() override { return m_criteria; }

    // Checks it was handed the window's MainTable, then records the trimmed CAMPO of every
    // criteria row from first to eof before applying the script.
    void Filtro(db::Query &MTable) override
    {
        QVERIFY(&MTable == m_owner->MainTable);
        m_script.referencedWhileOpen = m_owner->F_FiltroGlobal2 == this;
        QStringList fields;
        for (m_criteria.first(); !m_criteria.eof(); m_criteria.next())
            fields << m_criteria.fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
        m_script.startedWith << fields;
        // Throwing after the recording lets failingFilterDialogIsReleased expect both a
        // starting-criteria entry and the "Erro no filtro" message.
        if (m_script.fail)
            throw core::Failure(QStringLiteral("Erro no filtro"));
        for (const QString &field : m_script.addFields) {
            m_criteria.append();
            m_criteria.setFieldValue(QStringLiteral("CONECTOR"), QStringLiteral("E"));
            m_criteria.setFieldValue(QStringLiteral("CAMPO"), field);
            m_criteria.setFieldValue(QStringLiteral("OPERADOR"), QStringLiteral("IGUAL"));
            m_criteria.setFieldValue(QStringLiteral("VALOR1"), QStringLiteral("1"));
            m_criteria.post();
        }
        m_ok = m_script.confirm;
    }

    bool OK() const override { return m_ok; }

private:
    TF_EntryGrid5 *m_owner;
    FilterScript &m_script;
    db::Query m_criteria;
    bool m_ok = false;
};

// One recorded ImprimeListagem call: the grid and grid kind the window chose, and the title it
// built from its caption.
struct ListingCall
{
    QTableView *grid;
    TF_EntryGrid5::TipoGrade kind;
    QString title;
};

} // namespace

class TestEntryGrid5 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> fixture;
    std::unique_ptr<TF_TesteLista> form;
    FilterScript filter;
    QList<ListingCall> listings;

    // Waits for the window to become active, because the shortcut and focus tests send keys that
    // reach the window only when it has keyboard focus.
    void showActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Moves the cursor of the window's own criteria query, not a copy, reading CAMPO trimmed from
    // every row.
    QStringList rememberedFields() const
    {
        QStringList fields;
        db::Query &criteria = *form->Q_Criterio_Filtro2;
        for (criteria.first(); !criteria.eof(); criteria.next())
            fields << criteria.fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
        return fields;
    }

    // Column 1 is DESCRICAO in Statement's column order.
    QString firstDescription() const
    {
        return form->DS_MainTable->model()->index(0, 1).data().toString();
    }

private slots:
    // The fixture is created before the form so the form is built against the fixture's database
    // and module context; filter is reset in place because the dialogs hold a reference to this
    // member.
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        filter = FilterScript();
        listings.clear();
        form = std::make_unique<TF_TesteLista>();
        form->criaFiltro = [this](QWidget *owner) {
            // The cast assumes the window passes itself as owner; FilterDialog reads its criteria
            // query and MainTable through it.
            return std::make_unique<FilterDialog>(static_cast<TF_EntryGrid5 *>(owner), filter);
        };
        form->imprimeListagem = [this](QTableView *grid, TF_EntryGrid5::TipoGrade kind, const QString &title) {
            listings << ListingCall{grid, kind, title};
        };
    }

    // The form goes first because it still uses the database and context the fixture provides.
    void cleanup()
    {
        form.reset();
        fixture.reset();
    }

    // The flags are QVariants so that NULL can be written; -1 means no restriction row is written
    // at all. Only the value 1 disables a command: 0, NULL and 2 leave it enabled. On an empty
    // table Altera, Exclui and Imprime are off whatever the flags, while Novo still depends only
    // on the insert flag.
    void commandStatesFollowRowsAndRestrictions_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariant>("noInsert");
        QTest::addColumn<QVariant>("noDelete");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");
        QTest::addColumn<bool>("print");
        QTest::newRow("rows, no restriction") << 2 << QVariant(0) << QVariant(0) << true << true << true << true;
        QTest::newRow("rows, NULL flags") << 2 << QVariant() << QVariant() << true << true << true << true;
        QTest::newRow("rows, flags 2 are no restriction") << 2 << QVariant(2) << QVariant(2) << true << true << true << true;
        QTest::newRow("rows, no insert") << 2 << QVariant(1) << QVariant(0) << false << true << true << true;
        QTest::newRow("rows, no delete") << 2 << QVariant(0) << QVariant(1) << true << true << false << true;
        QTest::newRow("empty") << 0 << QVariant(0) << QVariant(0) << true << false << false << false;
        QTest::newRow("empty, no insert") << 0 << QVariant(1) << QVariant(0) << false << false << false << false;
        QTest::newRow("empty, no delete") << 0 << QVariant(0) << QVariant(1) << true << false << false << false;
        QTest::newRow("no user row") << 2 << QVariant(-1) << QVariant(-1) << true << true << true << true;
    }

    void commandStatesFollowRowsAndRestrictions()
    {
        QFETCH(int, rows);
        QFETCH(QVariant, noInsert);
        QFETCH(QVariant, noDelete);
        QFETCH(bool, novo);
        QFETCH(bool, altera);
        QFETCH(bool, exclui);
        QFETCH(bool, print);
        for (int id = 1; id <= rows; ++id)
            fixture->addLayout(id, QStringLiteral("LAYOUT %1").arg(id));
        if (noInsert != QVariant(-1))
            fixture->setRestrictions(noInsert, QVariant(1), noDelete);
        showActive();
        QVERIFY(form->MainTable->isActive());
        QCOMPARE(form->B_Novo->isEnabled(), novo);
        QCOMPARE(form->B_Altera->isEnabled(), altera);
        QCOMPARE(form->B_Exclui->isEnabled(), exclui);
        QCOMPARE(form->B_Print->isEnabled(), print);
        QCOMPARE(form->Novo1->isEnabled(), novo);
        QCOMPARE(form->Altera1->isEnabled(), altera);
        QCOMPARE(form->Exclui1->isEnabled(), exclui);
        QCOMPARE(form->Imprime1->isEnabled(), print);
        QCOMPARE(form->NO_Update, noInsert != QVariant(-1));   // read, not acted on
        QVERIFY(fixture->messages.empty());

        // Insert does nothing for a user who may not insert.
        form->grade->setFocus();
        // Insert reaches B_Novo only when it is enabled, so novos is 1 in the rows expecting novo
        // and 0 in the "no insert" rows.
        QTest::keyClick(form->grade, Qt::Key_Insert);
        QCOMPARE(form->novos, novo ? 1 : 0);
    }

    // Changes B_Exclui before the window is shown on an empty table: the hidden button is left as
    // set and Exclui1 reads enabled with it, while the visible B_Altera is disabled.
    void hiddenButtonKeepsItsState()
    {
        QVERIFY(form->B_Pesquisa_Principal->isHidden());
        form->B_Exclui->hide();
        form->B_Exclui->setEnabled(true);
        showActive();   // no rows
        QVERIFY(form->B_Exclui->isEnabled());
        QVERIFY(form->Exclui1->isEnabled());
        QVERIFY(!form->B_Altera->isEnabled());
    }

    // States are refreshed as rows go and come without reopening: deleting the only row turns the
    // commands off, and posting an appended row turns them back on.
    void statesFollowPostsAndDeletes()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        showActive();
        QVERIFY(form->B_Altera->isEnabled());
        form->MainTable->deleteRecord();
        QVERIFY(!form->B_Altera->isEnabled());
        QVERIFY(!form->Exclui1->isEnabled());
        form->MainTable->append();
        form->MainTable->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOVO"));
        form->MainTable->post();
        QVERIFY(form->B_Altera->isEnabled());
        QVERIFY(form->Imprime1->isEnabled());
    }

    // Each key in the loop is pressed once with the grid focused and once with the edit focused,
    // so every command it triggers counts 2. Ctrl+Delete is pressed only once, so exclusoes
    // expects 1.
    void shortcutsWorkAnywhereInTheWindow()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        showActive();
        for (QWidget *where : std::initializer_list<QWidget *>{form->grade, form->edtDescricao}) {
            where->setFocus();
            QTest::keyClick(where, Qt::Key_Insert);
            QTest::keyClick(where, Qt::Key_Return, Qt::AltModifier);
            QTest::keyClick(where, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClick(where, Qt::Key_P, Qt::ControlModifier);
        }
        form->grade->setFocus();
        QTest::keyClick(form->grade, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(form->novos, 2);
        QCOMPARE(form->alteracoes, 2);
        QCOMPARE(form->exclusoes, 1);
        QCOMPARE(filter.created, 2);
        QCOMPARE(listings.size(), 0);   // no grid reference set: the print command does nothing
        QTest::keyClick(form->grade, Qt::Key_Escape);   // Esc is no shortcut of a list window
        QVERIFY(form->isVisible());
        // Alt+F4 is the key that hides the window; Esc above left it visible.
        QTest::keyClick(form->grade, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!form->isVisible());
    }

    // Dropping the user table makes the restriction read fail when the window is shown: one error
    // message, MainTable never opened, and the commands keep the enabled state they had when
    // built.
    void failedRestrictionReadStopsTheShowing()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        fixture->host.exec("DROP TABLE KORVA.USUARIO");
        showActive();
        QCOMPARE(fixture->messages.size(), size_t(1));
        QCOMPARE(fixture->messages.front().type, widgets::MsgDlgType::Error);
        QVERIFY(!form->MainTable->isActive());
        // The commands keep the states they had.
        QVERIFY(form->B_Novo->isEnabled());
        QVERIFY(form->B_Altera->isEnabled());
        QVERIFY(form->B_Exclui->isEnabled());
    }

    // Three uses trace the remembered criteria. The first sees no rows and confirms DESCRICAO. The
    // second sees DESCRICAO, adds ATIVO and cancels, so DESCRICAO is still kept. The third again
    // sees only DESCRICAO.
    void filterCriteriaAreRememberedWhileTheWindowIsOpen()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        showActive();
        QVERIFY(form->Q_Criterio_Filtro2->isActive());
        QVERIFY(form->Q_Criterio_Filtro2->isEmpty());
        QCOMPARE(form->Q_Criterio_Filtro2->fieldNames(),
                 QStringList({"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));

        filter.addFields = {QStringLiteral("DESCRICAO")};
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        QVERIFY(filter.referencedWhileOpen);
        QCOMPARE(form->F_FiltroGlobal2, nullptr);
        QCOMPARE(rememberedFields(), QStringList({"DESCRICAO"}));

        // A cancelled dialog leaves the criteria of the last confirmed one.
        filter.addFields = {QStringLiteral("ATIVO")};
        filter.confirm = false;
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        QCOMPARE(rememberedFields(), QStringList({"DESCRICAO"}));
        filter.addFields.clear();
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        QCOMPARE(filter.startedWith, QList<QStringList>({{}, {"DESCRICAO"}, {"DESCRICAO"}}));

        // The criteria live in the cache only.
        QVERIFY(form->Q_Criterio_Filtro2->updatesPending());
        // Even after the cached rows are applied, closing and showing again starts with no
        // criteria, as the last use of the filter below shows.
        form->Q_Criterio_Filtro2->applyUpdates();

        // Closing forgets them: the next showing starts with none.
        form->close();
        QVERIFY(!form->Q_Criterio_Filtro2->isActive());
        showActive();
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        QCOMPARE(filter.startedWith.last(), QStringList());
        // Every dialog created was destroyed again, the cancelled one included.
        QCOMPARE(filter.released, filter.created);
        QVERIFY(fixture->messages.empty());
    }

    // No rows are added; the filter works on an empty MainTable. The second use throws from
    // Filtro, and the window turns that into one message, still destroys the dialog, clears
    // F_FiltroGlobal2 and keeps the criteria of the first, confirmed use.
    void failingFilterDialogIsReleased()
    {
        showActive();
        filter.addFields = {QStringLiteral("DESCRICAO")};
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        filter.fail = true;
        QTest::mouseClick(form->B_Filtro, Qt::LeftButton);
        QCOMPARE(fixture->messageTexts(), QStringList({"Erro no filtro"}));
        QCOMPARE(filter.released, 2);
        QCOMPARE(form->F_FiltroGlobal2, nullptr);
        QCOMPARE(rememberedFields(), QStringList({"DESCRICAO"}));
    }

    // Whatever is set, the window checks Grid, then cxGridTV, then cxGridBandTV, and lists only
    // the first one it finds set: "gtb" lists the plain grid and "tb" lists the table view.
    void printedListingOfTheFirstGridSet_data()
    {
        QTest::addColumn<QString>("set");   // which references are set: g plain, t view, b banded view
        QTest::addColumn<QString>("listed");
        QTest::newRow("none") << "" << "";
        QTest::newRow("plain grid") << "g" << "g";
        QTest::newRow("table view") << "t" << "t";
        QTest::newRow("banded view") << "b" << "b";
        QTest::newRow("plain grid first") << "gtb" << "g";
        QTest::newRow("table view before banded") << "tb" << "t";
    }

    void printedListingOfTheFirstGridSet()
    {
        QFETCH(QString, set);
        QFETCH(QString, listed);
        fixture->addLayout(1, QStringLiteral("UNICO"));
        // Both views are children of the form and are destroyed with it; they are only assigned,
        // never added to the layout.
        auto *view = new widgets::DataTableView(form.get());
        auto *banded = new widgets::DataTableView(form.get());
        if (set.contains('g'))
            form->Grid = form->grade;
        if (set.contains('t'))
            form->cxGridTV = view;
        if (set.contains('b'))
            form->cxGridBandTV = banded;
        showActive();
        QTest::mouseClick(form->B_Print, Qt::LeftButton);
        if (listed.isEmpty()) {
            QVERIFY(listings.isEmpty());
            return;
        }
        QCOMPARE(listings.size(), 1);
        // The title is the window caption after the listing word, here "Listagem " before "Layout
        // Etiqueta".
        QCOMPARE(listings[0].title, QStringLiteral("Listagem Layout Etiqueta"));
        const QTableView *expected = listed == "g" ? form->grade : listed == "t" ? view : banded;
        QCOMPARE(listings[0].grid, expected);
        const auto kind = listed == "g"   ? TF_EntryGrid5::TipoGrade::Grid
                          : listed == "t" ? TF_EntryGrid5::TipoGrade::cxGridTV
                                          : TF_EntryGrid5::TipoGrade::cxGridBandTV;
        QVERIFY(listings[0].kind == kind);
    }

    // The sort replaces everything after the ORDER BY marker and, when the marker is missing,
    // appends the WHERE marker and ORDER BY marker itself before a quoted column name. With both
    // markers, mid(0, 4) keeps the lines up to the existing WHERE, and the old "DESC" ordering is
    // dropped. A marker at the start of the first line is not taken as a marker, so that row gets
    // both markers appended like the unmarked one.
    void titleSort_data()
    {
        QTest::addColumn<QStringList>("statement");
        QTest::addColumn<QStringList>("first");    // after sorting by DESCRICAO
        QTest::addColumn<QStringList>("second");   // after sorting by ID_LAYOUT_EXP
        const QString where = QStringLiteral("/* Clausula WHERE */");
        const QString order = QStringLiteral("/* Clausula ORDER BY */");
        const QString byDescription = QStringLiteral("ORDER BY \"DESCRICAO\"");
        const QString byId = QStringLiteral("ORDER BY \"ID_LAYOUT_EXP\"");
        QTest::newRow("no markers") << Statement << Statement + QStringList{where, order, byDescription}
                                    << Statement + QStringList{where, order, byId};
        const QStringList marked{Statement[0], Statement[1], where, Statement[2], order, "ORDER BY ID_LAYOUT_EXP DESC"};
        QTest::newRow("both markers") << marked << marked.mid(0, 4) + QStringList{order, byDescription}
                                      << marked.mid(0, 4) + QStringList{order, byId};
        const QStringList whereOnly{Statement[0], Statement[1], where, Statement[2]};
        QTest::newRow("where marker only") << whereOnly << whereOnly + QStringList{order, byDescription}
                                           << whereOnly + QStringList{order, byId};
        const QStringList firstLine{order + " " + Statement[0], Statement[1], Statement[2]};
        QTest::newRow("order marker on the first line does not count")
            << firstLine << firstLine + QStringList{where, order, byDescription}
            << firstLine + QStringList{where, order, byId};
    }

    void titleSort()
    {
        QFETCH(QStringList, statement);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        // Ids 1 to 3 are inserted in an order no sort keeps: by DESCRICAO the first row is
        // ADESIVO, id 2; by ID_LAYOUT_EXP it is CAIXA, id 1.
        fixture->addLayout(1, QStringLiteral("CAIXA"));
        fixture->addLayout(2, QStringLiteral("ADESIVO"));
        fixture->addLayout(3, QStringLiteral("BANDEJA"));
        form->MainTable->setSql(statement);
        showActive();
        Qt::CursorShape during = Qt::ArrowCursor;
        // Installed after the first showing, so it only sees the reopen done by the sort, and it
        // records whichever override cursor is active at that moment.
        form->MainTable->beforeOpen = [&](db::Query &) {
            if (QApplication::overrideCursor())
                during = QApplication::overrideCursor()->shape();
        };
        // Column 1 is DESCRICAO and column 0 is ID_LAYOUT_EXP, the order of Statement's select
        // list.
        form->CliqueTitulo(form->grade, 1);
        QCOMPARE(form->MainTable->sql(), first);
        QVERIFY(form->MainTable->isActive());
        QCOMPARE(firstDescription(), QStringLiteral("ADESIVO"));
        QCOMPARE(during, Qt::WaitCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        form->CliqueTitulo(form->grade, 0);
        QCOMPARE(form->MainTable->sql(), second);
        QCOMPARE(firstDescription(), QStringLiteral("CAIXA"));
    }

    // CliqueTituloCxGrid with -1 sorts on the view's current column, column 1 here, and alternates
    // ASC, DESC, ASC. The ORDER BY marker appears exactly once after every click, so each clause
    // replaces the one before.
    void tableViewSortAlternates()
    {
        fixture->addLayout(1, QStringLiteral("CAIXA"));
        fixture->addLayout(2, QStringLiteral("ADESIVO"));
        fixture->addLayout(3, QStringLiteral("BANDEJA"));
        auto *view = new widgets::DataTableView(form.get());
        form->ClientLayout->addWidget(view);
        form->DS_MainTable->attach(view);
        showActive();
        view->setCurrentIndex(form->DS_MainTable->model()->index(0, 1));
        const QStringList expected{QStringLiteral("ORDER BY \"DESCRICAO\" ASC"), QStringLiteral("ORDER BY \"DESCRICAO\" DESC"),
                                   QStringLiteral("ORDER BY \"DESCRICAO\" ASC")};
        const QStringList firstRows{QStringLiteral("ADESIVO"), QStringLiteral("CAIXA"), QStringLiteral("ADESIVO")};
        for (int i = 0; i < 3; ++i) {
            form->CliqueTituloCxGrid(view, -1);
            QCOMPARE(form->MainTable->sql().last(), expected[i]);
            QCOMPARE(form->MainTable->sql().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
            QCOMPARE(firstDescription(), firstRows[i]);
            // The current index is set again after every reopen so the next click again finds
            // column 1 current.
            view->setCurrentIndex(form->DS_MainTable->model()->index(0, 1));
        }
    }

    void failedSortRestoresTheCursor()
    {
        showActive();
        form->MainTable->beforeOpen = [](db::Query &) { throw core::Failure(QStringLiteral("recusado")); };
        // HandlerDispatch::run returns false when the call throws, as it does from beforeOpen; the
        // wait cursor must still be removed.
        QVERIFY(!widgets::HandlerDispatch::run([&] { form->CliqueTitulo(form->grade, 1); }));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Typing leaves the value pending in the edit box; B_Localiza's base handler takes focus away
    // from it, and the typed value ends up in MainTable's DESCRICAO field.
    void findWritesThePendingEdit()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        showActive();
        form->edtDescricao->setFocus();
        form->edtDescricao->selectAll();
        QTest::keyClicks(form->edtDescricao, "ALTERADO");
        QTest::mouseClick(form->B_Localiza, Qt::LeftButton);
        QCOMPARE(form->localizacoes, 1);
        QCOMPARE(form->MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ALTERADO"));
        QVERIFY(!form->edtDescricao->hasFocus());
    }

    // With key preview off, Return on the grid does not move its current column. With nothing
    // focused, Return sent to the window focuses the grid, the first control added to the client
    // layout.
    void enterOnlyWhenTheWindowItselfHasTheKey()
    {
        fixture->addLayout(1, QStringLiteral("UNICO"));
        showActive();
        QVERIFY(!form->keyPreview());
        // Without key preview the grid keeps its column.
        form->grade->setFocus();
        form->grade->setCurrentIndex(form->DS_MainTable->model()->index(0, 0));
        QTest::keyClick(form->grade, Qt::Key_Return);
        QCOMPARE(form->grade->currentIndex().column(), 0);
        QVERIFY(form->grade->hasFocus());
        // With no control focused, Enter moves to the first control.
        form->grade->clearFocus();
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->grade);
    }

    void updateStatementsReachTheMainQuery()
    {
        showActive();
        QCOMPARE(form->MainTable->updateObject().modifySql, form->UPD_MainTable.modifySql);
        QCOMPARE(form->MainTable->updateObject().deleteSql, form->UPD_MainTable.deleteSql);
        // The window runs MainTable with cached updates, so edits stay pending until they are
        // applied.
        QVERIFY(form->MainTable->cachedUpdates());
    }

    // Language codes follow the row names: 1 is Portuguese, 2 Spanish and 3 English. boxTexts are
    // the message-box words looked up in the "MessageDlg" translation context.
    void captionsFollowTheModuleLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");   // B_Novo, Altera1, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, Imprime1, B_Sair
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QStringList>("boxTexts");    // error title, yes, no, cancel
        QTest::addColumn<QString>("hint");            // of B_Novo
        QTest::newRow("spanish") << 2
                                 << QStringList{"&Nuevo", "&Modificar", "&Eliminar", "&Buscar", "&Consultar", "&Filtrar",
                                                "&Imprimir", "&Salir"}
                                 << "Listado de Layout Etiqueta" << QStringList{"Error", "&Sí", "&No", "Cancelar"}
                                 << "Crea un registro nuevo";
        QTest::newRow("english") << 3
                                 << QStringList{"&New", "&Edit", "&Delete", "&Find", "&Search", "Fi&lter", "&Print",
                                                "E&xit"}
                                 << "Listing of Layout Etiqueta" << QStringList{"Error", "&Yes", "&No", "Cancel"}
                                 << "Create a new record";
        QTest::newRow("portuguese") << 1
                                    << QStringList{"&Novo", "&Altera", "&Exclui", "&Localiza", "&Pesquisa", "&Filtro",
                                                   "&Imprime", "&Sair"}
                                    << "Listagem Layout Etiqueta" << QStringList{"Erro", "&Sim", "&Não", "Cancela"}
                                    << "Cria um novo registro";
    }

    void captionsFollowTheModuleLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, listing);
        QFETCH(QStringList, boxTexts);
        QFETCH(QString, hint);
        fixture->addLayout(1, QStringLiteral("UNICO"));
        form->Grid = form->grade;
        showActive();
        // Switching away first, so that every row is a real change of language.
        fixture->setLanguage(language == 2 ? 3 : 2);
        QCoreApplication::processEvents();
        fixture->setLanguage(language);
        QCoreApplication::processEvents();
        const auto shown = [](const TF_EntryGrid5 &window) {
            return QStringList{window.B_Novo->text(),   window.Altera1->text(),
                               window.B_Exclui->text(), window.B_Localiza->text(),
                               window.B_Pesquisa_Principal->text(), window.B_Filtro->text(),
                               window.Imprime1->text(), window.B_Sair->text()};
        };
        QCOMPARE(shown(*form), captions);
        QCOMPARE(form->B_Novo->toolTip(), hint);
        // Grid is set, so printing records a listing whose title is built in the active language.
        QTest::mouseClick(form->B_Print, Qt::LeftButton);
        QCOMPARE(listings.last().title, listing);
        QCOMPARE((QStringList{QApplication::translate("MessageDlg", "Erro"), QApplication::translate("MessageDlg", "&Sim"),
                              QApplication::translate("MessageDlg", "&Não"),
                              QApplication::translate("MessageDlg", "Cancela")}),
                 boxTexts);

        // A window created later starts in the active language.
        TF_TesteLista later;
        QCOMPARE(shown(later), captions);
    }
};

QTEST_MAIN(TestEntryGrid5)
#include "tst_entrygrid5.moc"
