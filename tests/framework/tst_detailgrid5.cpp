// The detail base through a small record form on KORVA_VEN.LAYOUT_EXP, bound
// to a browse query as a list window's is: new, changed, deleted and viewed
// records, saving in a transaction (also when the database refuses), the
// unsaved-changes prompt, the exit handler before a save, the view-only state
// and its undoing, the Enter convention, the title sort and the language.
#include "C_DetailGrid5.h"
#include "database.h"
#include "datasetmodel.h"
#include "datasource.h"
#include "datatableview.h"
#include "dbcheckbox.h"
#include "dbedit.h"
#include "dbtext.h"
#include "failure.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "formsfixture.h"
#include "handlerdispatch.h"
#include "query.h"
#include "ModuleContext.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <map>

namespace {

// Classes derived from the ones the view-only state acts on: left alone.
class BotaoDerivado : public widgets::FlatToolButton
{
    Q_OBJECT
public:
    using widgets::FlatToolButton::FlatToolButton;
};

// Expected untouched by the view-only state, while the plain QTableView loses its edit triggers:
// only the exact class is acted on.
class GradeDerivada : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;
};

// A detail form with one control of each kind the base treats differently: data-aware edits, a
// check box, a data-aware text, a memo, three grids on one unbound model, extra toolbar buttons
// and an inner dialog. The tests look up controls and snapshot states by object name, so each gets
// a fixed name.
class TF_TesteDetalhe : public TF_DetailGrid5
{
public:
    explicit TF_TesteDetalhe(widgets::DataSource *fonte)
    {
        setWindowTitle(QStringLiteral("Detalhe de Teste"));
        // Creates a DBEdit bound to one field of fonte, names it and adds it to ClientLayout. The
        // Enter tests expect focus to follow creation order: edtDescricao, then ckbAtivo, then
        // edtIdioma.
        const auto edit = [&](const char *nome, const char *campo) {
            auto *controle = new widgets::DBEdit(this);
            controle->setObjectName(QLatin1String(nome));
            controle->setDataSource(fonte);
            controle->setDataField(QLatin1String(campo));
            ClientLayout->addWidget(controle);
            return controle;
        };
        edtCodigo = edit("edtCodigo", "ID_LAYOUT_EXP");
        edtDescricao = edit("edtDescricao", "DESCRICAO");
        ckbAtivo = new widgets::DBCheckBox(QStringLiteral("Layout Ativo"), this);
        ckbAtivo->setObjectName(QStringLiteral("ckbAtivo"));
        ckbAtivo->setDataSource(fonte);
        ckbAtivo->setDataField(QStringLiteral("ATIVO"));
        ClientLayout->addWidget(ckbAtivo);
        edtIdioma = edit("edtIdioma", "ID_IDIOMA");
        // Records each exit in saidas and, while falhaNaSaida is set, throws a Failure whose text
        // the tests then find among the messages shown.
        edtIdioma->onExit = [this](QWidget *sender) {
            saidas << sender;
            if (falhaNaSaida)
                throw core::Failure(QStringLiteral("Idioma inválido"));
        };
        txtDescricao = new widgets::DBText(this);
        txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
        txtDescricao->setDataSource(fonte);
        txtDescricao->setDataField(QStringLiteral("DESCRICAO"));
        ClientLayout->addWidget(txtDescricao);
        memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("memo"));
        ClientLayout->addWidget(memo);

        // Two rows and three columns: the grid tests start on row 1, and Enter on column 2 wraps
        // to column 0.
        modelo.setRowCount(2);
        modelo.setColumnCount(3);
        gradeSimples = new QTableView(this);
        gradeSimples->setObjectName(QStringLiteral("gradeSimples"));
        gradeDerivada = new GradeDerivada(this);
        gradeDerivada->setObjectName(QStringLiteral("gradeDerivada"));
        visao = new widgets::DataTableView(this);
        visao->setObjectName(QStringLiteral("visao"));
        // All three grids share modelo, which is not bound to fonte.
        for (QTableView *grade : {gradeSimples, static_cast<QTableView *>(gradeDerivada), static_cast<QTableView *>(visao)}) {
            grade->setModel(&modelo);
            ClientLayout->addWidget(grade);
        }

        // Beside the base's own buttons: a plain one, one already disabled and one of a derived
        // class. The view-only state switches the first two off and leaves the derived one alone.
        btnOutro = new widgets::FlatToolButton(ToolBar1);
        btnOutro->setObjectName(QStringLiteral("btnOutro"));
        ToolBar1->addWidget(btnOutro);
        btnDesabilitado = new widgets::FlatToolButton(ToolBar1);
        btnDesabilitado->setObjectName(QStringLiteral("btnDesabilitado"));
        btnDesabilitado->setEnabled(false);
        ToolBar1->addWidget(btnDesabilitado);
        btnDerivado = new BotaoDerivado(ToolBar1);
        btnDerivado->setObjectName(QStringLiteral("btnDerivado"));
        ToolBar1->addWidget(btnDerivado);

        // A window of its own inside this one: its controls are not the form's.
        janelaInterna = new QDialog(this);
        // btnInterno belongs to janelaInterna; snapshot still finds it through the recursive
        // search, and it is expected unchanged.
        btnInterno = new widgets::FlatToolButton(janelaInterna);
        btnInterno->setObjectName(QStringLiteral("btnInterno"));

        // newRecordTypedAndSaved expects the focus here when the form opens.
        FirstTabField = edtDescricao;
    }

    // Counts each run of the base's show handling, so the tests can tell when the form was set up
    // again, for example for the next new row.
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        ++mostras;
    }

    widgets::DBEdit *edtCodigo;
    widgets::DBEdit *edtDescricao;
    widgets::DBCheckBox *ckbAtivo;
    widgets::DBEdit *edtIdioma;
    widgets::DBText *txtDescricao;
    QPlainTextEdit *memo;
    QStandardItemModel modelo;
    QTableView *gradeSimples;
    GradeDerivada *gradeDerivada;
    widgets::DataTableView *visao;
    widgets::FlatToolButton *btnOutro;
    widgets::FlatToolButton *btnDesabilitado;
    BotaoDerivado *btnDerivado;
    QDialog *janelaInterna;
    widgets::FlatToolButton *btnInterno;
    QList<QWidget *> saidas;
    bool falhaNaSaida = false;
    int mostras = 0;
};

// The state of every control the view-only state may touch, by name.
using Snapshot = std::map<QString, QString>;

// Toolbar buttons and named actions are recorded as on or off, grids as the integer value of their
// edit triggers, all keyed by object name. Unnamed actions are skipped, and a repeated name keeps
// only the last state found.
Snapshot snapshot(const TF_TesteDetalhe &form)
{
    Snapshot states;
    for (const widgets::FlatToolButton *button : form.findChildren<widgets::FlatToolButton *>())
        states[button->objectName()] = button->isEnabled() ? "on" : "off";
    for (const QAction *action : form.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            states[action->objectName()] = action->isEnabled() ? "on" : "off";
    }
    for (const QTableView *grid : form.findChildren<QTableView *>())
        states[grid->objectName()] = QString::number(int(grid->editTriggers()));
    return states;
}

} // namespace

// Every test gets a fresh fixture holding layout 1 (CAIXA, active) and layout 2 (ADESIVO,
// inactive), a query in cached-updates mode over them, and a new form. The form's modal showing
// goes through the fixture's hook, which runs fixture->user in place of the window's own loop.
class TestDetailGrid5 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FormsFixture> fixture;
    std::unique_ptr<db::Query> lista;
    std::unique_ptr<widgets::DataSource> fonte;
    std::unique_ptr<TF_TesteDetalhe> form;
    // The next id afterInsert hands out; init sets it back to 100, so in every test the first new
    // row is 100 and the next 101.
    int proximoCodigo = 100;

    QString descriptionInDatabase(int id) const
    {
        // Reads from the host directly rather than through lista, so it shows only what reached
        // the database.
        return fixture->host.value("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :id", {{"id", id}})
            .toString();
    }

    int layoutCount() const
    {
        return fixture->host.value("SELECT COUNT(*) FROM KORVA_VEN.LAYOUT_EXP").toInt();
    }

    static void type(QWidget *control, const QString &text)
    {
        // Line edits get select-all first, so the text replaces the old value: typing "50" into a
        // code of 1 leaves 50, not 150.
        control->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
        QTest::keyClicks(control, text);
    }

    void moveTo(int id)
    {
        // Walks lista from the first row until the id matches and leaves that row current; if no
        // row matches, QFAIL fails the test.
        for (lista->first(); !lista->eof(); lista->next()) {
            if (lista->fieldByName("ID_LAYOUT_EXP").asInteger() == id)
                return;
        }
        QFAIL("no such layout in the list");
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormsFixture>();
        fixture->addLayout(1, QStringLiteral("CAIXA"));
        fixture->addLayout(2, QStringLiteral("ADESIVO"), 0);
        proximoCodigo = 100;
        lista = std::make_unique<db::Query>();
        lista->setDatabaseName(session::DataBaseName());
        // With cached updates, changes stay in the query until they are applied; the tests check
        // updatesPending to tell an applied save from a dropped change.
        lista->setCachedUpdates(true);
        lista->setSql("SELECT ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA FROM KORVA_VEN.LAYOUT_EXP "
                      "ORDER BY ID_LAYOUT_EXP");
        // Update and delete find the row by :OLD_ID_LAYOUT_EXP, its key before the edit, so a
        // changed code becomes the new key of that same row.
        lista->setUpdateObject(db::UpdateSql{
            {"insert into korva_ven.layout_exp (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, NOVO_LAYOUT)",
             "values (:ID_LAYOUT_EXP, :CODIGO_EMPRESA, :DESCRICAO, :ATIVO, :ID_IDIOMA, 1)"},
            {"update korva_ven.layout_exp set ID_LAYOUT_EXP = :ID_LAYOUT_EXP, DESCRICAO = :DESCRICAO, ATIVO = :ATIVO,",
             "ID_IDIOMA = :ID_IDIOMA where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"},
            {"delete from korva_ven.layout_exp where ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"}});
        // Each inserted row gets the next id, company 1 and ATIVO 0, so a single click on the
        // check box turns it to 1.
        lista->afterInsert = [this](db::Query &q) {
            q.setFieldValue("ID_LAYOUT_EXP", proximoCodigo++);
            q.setFieldValue("CODIGO_EMPRESA", 1);
            q.setFieldValue("ATIVO", 0);
        };
        lista->open();
        fonte = std::make_unique<widgets::DataSource>(lista.get());
        form = std::make_unique<TF_TesteDetalhe>(fonte.get());
    }

    void cleanup()
    {
        // Torn down in dependency order: the form uses fonte, fonte uses the query, and the query
        // uses the fixture's database.
        form.reset();
        fonte.reset();
        lista.reset();
        fixture.reset();
    }

    void newRecordTypedAndSaved()
    {
        // NovoRegistro inserts a row and shows the form modally; this lambda plays the user inside
        // that showing. The click at x 6, near the check box's left edge, turns the default 0 into
        // 1.
        fixture->user = [this](QDialog *) {
            QCOMPARE(lista->state(), db::DataSetState::Insert);
            QCOMPARE(QApplication::focusWidget(), form->edtDescricao);   // the first field
            QTest::keyClicks(form->edtDescricao, "NOVO LAYOUT");
            QTest::mouseClick(form->ckbAtivo, Qt::LeftButton, {}, QPoint(6, form->ckbAtivo->height() / 2));
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        };
        form->NovoRegistro(*lista);
        QCOMPARE(fixture->modalShows, 1);
        QVERIFY(fixture->messages.empty());
        // After the save, id 100 exists in the database, no transaction is open, and the query
        // holds three rows in Browse with nothing pending.
        QCOMPARE(descriptionInDatabase(100), QStringLiteral("NOVO LAYOUT"));
        QCOMPARE(fixture->host.value("SELECT ATIVO FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 100").toInt(), 1);
        QVERIFY(!fixture->dataBase().inTransaction());
        QCOMPARE(lista->state(), db::DataSetState::Browse);
        QVERIFY(!lista->updatesPending());
        QCOMPARE(lista->recordCount(), 3);
    }

    void changeSavedWithItsShortcut()
    {
        moveTo(2);
        fixture->user = [this](QDialog *) {
            QCOMPARE(lista->state(), db::DataSetState::Edit);
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("ADESIVO"));
            // type selects all first, so "ETIQUETA" replaces "ADESIVO"; Ctrl+S then saves without
            // a click.
            type(form->edtDescricao, "ETIQUETA");
            QTest::keyClick(form->edtDescricao, Qt::Key_S, Qt::ControlModifier);
        };
        form->AlteraRegistro(*lista);
        QVERIFY(fixture->messages.empty());
        QCOMPARE(descriptionInDatabase(2), QStringLiteral("ETIQUETA"));
        QCOMPARE(lista->fieldByName("DESCRICAO").asString(), QStringLiteral("ETIQUETA"));
        QVERIFY(!lista->updatesPending());
    }

    void refusedSaveKeepsTheTypedRowOpen()
    {
        fixture->user = [this](QDialog *dialog) {
            // Code 1 already belongs to layout 1, so the insert breaks the unique key and the
            // error text carries ORA-00001.
            type(form->edtCodigo, "1");   // the code of another layout
            type(form->edtDescricao, "DUPLICADO");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QCOMPARE(fixture->messages.size(), size_t(1));
            QCOMPARE(fixture->messages[0].type, widgets::MsgDlgType::Error);
            QVERIFY(fixture->messages[0].text.contains("ORA-00001"));
            QVERIFY(dialog->isVisible());
            QVERIFY(!fixture->dataBase().inTransaction());
            // The refused new row is now in Edit rather than Insert, still holding what was typed,
            // with its change pending; the database still has two layouts.
            QCOMPARE(lista->state(), db::DataSetState::Edit);
            QCOMPARE(lista->fieldByName("DESCRICAO").asString(), QStringLiteral("DUPLICADO"));
            QCOMPARE(lista->fieldByName("ID_LAYOUT_EXP").asInteger(), 1);
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("DUPLICADO"));
            QVERIFY(lista->updatesPending());
            QCOMPARE(layoutCount(), 2);
            QCOMPARE(descriptionInDatabase(1), QStringLiteral("CAIXA"));

            // Corrected, the row saves.
            type(form->edtCodigo, "50");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        };
        form->NovoRegistro(*lista);
        QCOMPARE(fixture->messages.size(), size_t(1));
        QCOMPARE(descriptionInDatabase(50), QStringLiteral("DUPLICADO"));
        QCOMPARE(layoutCount(), 3);
        QVERIFY(!lista->updatesPending());
    }

    void newButtonSavesAndStartsAnotherRow()
    {
        fixture->user = [this](QDialog *) {
            // B_Novo saves and starts another row without closing: id 100 is stored and the new
            // row takes 101. The base's show handling runs again (mostras 2), puts the focus back
            // on the first field, and leaves it empty.
            QTest::keyClicks(form->edtDescricao, "PRIMEIRO");
            QTest::mouseClick(form->B_Novo, Qt::LeftButton);
            QVERIFY(fixture->messages.empty());
            QCOMPARE(descriptionInDatabase(100), QStringLiteral("PRIMEIRO"));
            QCOMPARE(lista->state(), db::DataSetState::Insert);
            QCOMPARE(lista->fieldByName("ID_LAYOUT_EXP").asInteger(), 101);
            QCOMPARE(form->mostras, 2);   // set up again for the new row
            QCOMPARE(QApplication::focusWidget(), form->edtDescricao);
            QCOMPARE(form->edtDescricao->text(), QString());
            QTest::keyClicks(form->edtDescricao, "SEGUNDO");
            // The Insert key does the same through Novo1, so three rows are added: 100, 101 and
            // 102, five rows in all.
            QTest::keyClick(form->edtDescricao, Qt::Key_Insert);   // Novo1
            QTest::keyClicks(form->edtDescricao, "TERCEIRO");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        };
        form->NovoRegistro(*lista);
        QCOMPARE(descriptionInDatabase(101), QStringLiteral("SEGUNDO"));
        QCOMPARE(descriptionInDatabase(102), QStringLiteral("TERCEIRO"));
        QCOMPARE(lista->recordCount(), 5);
    }

    void newButtonOnARefusedSaveInsertsNothing()
    {
        moveTo(1);
        fixture->user = [this](QDialog *dialog) {
            // Code 2 is taken, so B_Novo's save fails: no row is inserted and the form is not set
            // up again (mostras stays 1); the refused values stay in the row.
            type(form->edtCodigo, "2");   // taken by the other layout
            QTest::mouseClick(form->B_Novo, Qt::LeftButton);
            QCOMPARE(fixture->messages.size(), size_t(1));
            QCOMPARE(lista->state(), db::DataSetState::Edit);
            QCOMPARE(lista->recordCount(), 2);
            QCOMPARE(lista->fieldByName("ID_LAYOUT_EXP").asInteger(), 2);
            QCOMPARE(lista->fieldByName("DESCRICAO").asString(), QStringLiteral("CAIXA"));
            QCOMPARE(form->mostras, 1);
            // Leaving without saving: the change is dropped.
            fixture->answers = {widgets::mrNo};
            // Escape asks the save question, and this answer drops the change, so the code goes
            // back to 1; that makes two messages in all.
            QTest::keyClick(form->edtCodigo, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        };
        form->AlteraRegistro(*lista);
        QCOMPARE(fixture->messages.size(), size_t(2));
        QCOMPARE(lista->fieldByName("ID_LAYOUT_EXP").asInteger(), 1);
        QVERIFY(!lista->updatesPending());
        QCOMPARE(descriptionInDatabase(1), QStringLiteral("CAIXA"));
    }

    void unsavedChangesPrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("leaveTheEdit");   // the text was written by leaving the edit, or is still in it
        QTest::addColumn<bool>("refuse");          // the database refuses the save
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("saved");
        // Yes saves and No discards, whether the text was already written into the field or is
        // still only in the edit. Cancel keeps the window open, and so does a Yes whose save
        // fails.
        QTest::newRow("yes") << int(widgets::mrYes) << true << false << true << "ALTERADO";
        QTest::newRow("yes, text still in the edit") << int(widgets::mrYes) << false << false << true << "ALTERADO";
        QTest::newRow("no") << int(widgets::mrNo) << true << false << true << "CAIXA";
        QTest::newRow("no, text still in the edit") << int(widgets::mrNo) << false << false << true << "CAIXA";
        QTest::newRow("cancel") << int(widgets::mrCancel) << false << false << false << "CAIXA";
        QTest::newRow("yes, save refused") << int(widgets::mrYes) << true << true << false << "CAIXA";
    }

    void unsavedChangesPrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, leaveTheEdit);
        QFETCH(bool, refuse);
        QFETCH(bool, closes);
        QFETCH(QString, saved);
        moveTo(1);
        // Captures the QFETCH locals by reference; it runs within AlteraRegistro, while they are
        // still alive.
        fixture->user = [&](QDialog *dialog) {
            if (refuse)
                type(form->edtCodigo, "2");
            type(form->edtDescricao, "ALTERADO");
            if (leaveTheEdit)
                form->memo->setFocus();
            fixture->answers = {answer};
            // Escape goes to whichever control holds the focus: the description edit, or the memo
            // when leaveTheEdit moved it there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(fixture->messages[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            QCOMPARE(fixture->messages[0].type, widgets::MsgDlgType::Confirmation);
            QCOMPARE(fixture->messages[0].buttons, widgets::mbYesNoCancel);
            QCOMPARE(dialog->isVisible(), !closes);
            if (closes)
                return;
            // Still open with what was typed; leaving now without saving.
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("ALTERADO"));
            QCOMPARE(lista->fieldByName("DESCRICAO").asString(), QStringLiteral("ALTERADO"));
            // Closing asks once more, answered No, so the value that stays is CAIXA, as the row's
            // saved column expects.
            fixture->answers = {widgets::mrNo};
            form->close();
            QVERIFY(!dialog->isVisible());
        };
        form->AlteraRegistro(*lista);
        QCOMPARE(descriptionInDatabase(1), saved);
        QCOMPARE(lista->fieldByName("DESCRICAO").asString(), saved);
        QVERIFY(!lista->updatesPending());
        QCOMPARE(lista->state(), db::DataSetState::Browse);
        QVERIFY(!fixture->dataBase().inTransaction());
    }

    void closingWithoutChangesAsksNothing()
    {
        fixture->user = [this](QDialog *dialog) {
            // With nothing changed, Escape closes at once and shows no message.
            QTest::keyClick(form->edtDescricao, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        };
        form->AlteraRegistro(*lista);
        QVERIFY(fixture->messages.empty());
        QCOMPARE(lista->state(), db::DataSetState::Browse);
    }

    void leftOpenTheRowIsCancelled()
    {
        // The window ends without its close handler: the entry drops the row.
        form->NovoRegistro(*lista);
        // No user is set, so the hook returns straight away; NovoRegistro leaves no new row
        // behind: two rows, in Browse.
        QCOMPARE(lista->state(), db::DataSetState::Browse);
        QCOMPARE(lista->recordCount(), 2);
        form->AlteraRegistro(*lista);
        QCOMPARE(lista->state(), db::DataSetState::Browse);
    }

    void exitHandlerRunsOnceBeforeTheSave()
    {
        moveTo(1);
        fixture->user = [this](QDialog *) {
            // onExit runs once before the save, not again at the save itself, and it is still
            // installed afterwards; 5 reaches the database.
            type(form->edtIdioma, "5");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        };
        form->AlteraRegistro(*lista);
        QVERIFY(fixture->messages.empty());
        QCOMPARE(form->saidas, QList<QWidget *>({form->edtIdioma}));
        QVERIFY(form->edtIdioma->onExit);
        QCOMPARE(fixture->host.value("SELECT ID_IDIOMA FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1").toInt(), 5);
    }

    void failingExitHandlerStopsTheSave()
    {
        moveTo(1);
        form->falhaNaSaida = true;
        fixture->user = [this](QDialog *dialog) {
            type(form->edtIdioma, "5");
            // The throwing exit handler stops the save: its message is shown, the window stays
            // open, and focus returns to edtIdioma.
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QCOMPARE(fixture->messageTexts(), QStringList({"Idioma inválido"}));
            QVERIFY(dialog->isVisible());
            QVERIFY(form->edtIdioma->onExit);
            QCOMPARE(QApplication::focusWidget(), form->edtIdioma);
            QCOMPARE(form->saidas.size(), 1);
            // With the failure cleared, moving to the memo lets the exit pass; the No answer at
            // close discards the change, so ID_IDIOMA stays NULL.
            fixture->answers = {widgets::mrNo};
            form->falhaNaSaida = false;
            form->memo->setFocus();
            form->close();
        };
        form->AlteraRegistro(*lista);
        QVERIFY(fixture->host.value("SELECT ID_IDIOMA FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1").isNull());
    }

    void deleteRecord_data()
    {
        QTest::addColumn<bool>("ask");
        // When ask is false, given stands in for the answer: 6 deletes, while 0 and mrNo do not.
        // When ask is true, the fixture's answer decides, so 6 with a No keeps the row.
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("asked, yes") << true << 0 << int(widgets::mrYes) << true;
        QTest::newRow("asked, no") << true << 6 << int(widgets::mrNo) << false;
        QTest::newRow("not asked, 6") << false << 6 << 0 << true;
        QTest::newRow("not asked, 0") << false << 0 << 0 << false;
        QTest::newRow("not asked, no") << false << int(widgets::mrNo) << 0 << false;
    }

    void deleteRecord()
    {
        QFETCH(bool, ask);
        QFETCH(int, given);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        moveTo(2);
        fixture->answers = {answer};
        QList<QPair<bool, bool>> commits;   // OnCommit's argument, in a transaction
        form->OnCommit = [&](bool deleting) { commits << qMakePair(deleting, fixture->dataBase().inTransaction()); };
        // No window opens for a delete. OnCommit runs once, with true and inside the transaction,
        // only when the row is removed.
        form->ExcluiRegistro(*lista, ask, given);
        QCOMPARE(fixture->modalShows, 0);
        if (ask) {
            QCOMPARE(fixture->messageTexts(), QStringList({"Deseja excluir registro?"}));
            QCOMPARE(fixture->messages[0].type, widgets::MsgDlgType::Confirmation);
            QCOMPARE(fixture->messages[0].buttons, widgets::mbYesNo);
        } else {
            QVERIFY(fixture->messages.empty());
        }
        QCOMPARE(layoutCount(), deleted ? 1 : 2);
        QCOMPARE(lista->recordCount(), deleted ? 1 : 2);
        using Commits = QList<QPair<bool, bool>>;
        const Commits expected = deleted ? Commits{{true, true}} : Commits();
        QCOMPARE(commits, expected);
        QVERIFY(!lista->updatesPending());
        QVERIFY(!fixture->dataBase().inTransaction());
    }

    void refusedDeleteBringsTheRowBack()
    {
        // Layout 1 refers to package 7 through LAYOUT_EXP_GRF, so deleting package 7 breaks an
        // integrity constraint.
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (7, 'LOGOTIPO')");
        fixture->host.exec("INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (8, 'SELO')");
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
                           "VALUES (1, 1, 7)");
        db::Query pacotes;
        pacotes.setDatabaseName(session::DataBaseName());
        pacotes.setCachedUpdates(true);
        pacotes.setSql("SELECT ID_PACOTE_GRF, DESCRICAO FROM KORVA_PCP.PACOTE_GRF ORDER BY ID_PACOTE_GRF");
        pacotes.setUpdateObject(db::UpdateSql{{}, {}, {"delete from korva_pcp.pacote_grf where ID_PACOTE_GRF = :OLD_ID_PACOTE_GRF"}});
        pacotes.open();
        // The package in use cannot go.
        QVERIFY(!widgets::HandlerDispatch::run([&] { form->ExcluiRegistro(pacotes, false, widgets::mrYes); }));
        QVERIFY(fixture->messages[0].text.contains("integrity constraint"));
        QCOMPARE(pacotes.recordCount(), 2);
        QCOMPARE(pacotes.fieldByName("DESCRICAO").asString(), QStringLiteral("LOGOTIPO"));
        QVERIFY(!pacotes.updatesPending());
        QVERIFY(!fixture->dataBase().inTransaction());
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_PCP.PACOTE_GRF").toInt(), 2);
        // The other one can.
        pacotes.next();
        form->ExcluiRegistro(pacotes, false, widgets::mrYes);
        QCOMPARE(fixture->host.value("SELECT COUNT(*) FROM KORVA_PCP.PACOTE_GRF").toInt(), 1);
    }

    void saveCommitsWhateverTransactionIsOpen()
    {
        moveTo(1);
        QList<QPair<bool, bool>> commits;
        form->OnCommit = [&](bool deleting) { commits << qMakePair(deleting, fixture->dataBase().inTransaction()); };
        // A transaction opened before the form is committed by the save: OnCommit sees it open,
        // and afterwards none is left.
        fixture->dataBase().startTransaction();
        fixture->user = [this](QDialog *) {
            type(form->edtDescricao, "EM TRANSACAO");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        };
        form->AlteraRegistro(*lista);
        QCOMPARE(commits, (QList<QPair<bool, bool>>{{false, true}}));
        QVERIFY(!fixture->dataBase().inTransaction());
        QCOMPARE(descriptionInDatabase(1), QStringLiteral("EM TRANSACAO"));
    }

    void failingCommitHookRollsBack()
    {
        moveTo(1);
        // A throwing OnCommit rolls back the update already sent, while the row stays in Edit; the
        // close answered No then discards it.
        form->OnCommit = [](bool) { throw core::Failure(QStringLiteral("recusado pelo gancho")); };
        fixture->user = [this](QDialog *dialog) {
            type(form->edtDescricao, "NAO GRAVA");
            QTest::mouseClick(form->B_Grava, Qt::LeftButton);
            QCOMPARE(fixture->messageTexts(), QStringList({"recusado pelo gancho"}));
            QVERIFY(dialog->isVisible());
            QCOMPARE(lista->state(), db::DataSetState::Edit);
            QCOMPARE(descriptionInDatabase(1), QStringLiteral("CAIXA"));   // the update was rolled back
            fixture->answers = {widgets::mrNo};
            form->close();
        };
        form->AlteraRegistro(*lista);
        QCOMPARE(descriptionInDatabase(1), QStringLiteral("CAIXA"));
        QVERIFY(!fixture->dataBase().inTransaction());
    }

    void viewingDisablesSavingOnlyMeanwhile_data()
    {
        QTest::addColumn<bool>("newEnabledBefore");
        QTest::newRow("enabled") << true;
        QTest::newRow("new disabled before") << false;
    }

    void viewingDisablesSavingOnlyMeanwhile()
    {
        QFETCH(bool, newEnabledBefore);
        // Set before the viewing, to check that afterwards each button returns to its own earlier
        // state, including disabled.
        form->B_Novo->setEnabled(newEnabledBefore);
        form->Novo1->setEnabled(newEnabledBefore);
        moveTo(2);
        fixture->user = [this](QDialog *dialog) {
            QVERIFY(!form->B_Grava->isEnabled());
            QVERIFY(!form->B_Novo->isEnabled());
            QVERIFY(!form->Grava1->isEnabled());
            QVERIFY(!form->Novo1->isEnabled());
            QVERIFY(form->B_Sair->isEnabled());
            QCOMPARE(lista->state(), db::DataSetState::Browse);
            QCOMPARE(form->edtDescricao->text(), QStringLiteral("ADESIVO"));
            QTest::keyClick(form->edtDescricao, Qt::Key_S, Qt::ControlModifier);   // disabled: nothing
            QVERIFY(dialog->isVisible());
            QTest::keyClick(form->edtDescricao, Qt::Key_Escape);
        };
        // ConsultaRegistro shows the row in Browse with saving and new disabled only while the
        // window is open; Ctrl+S does nothing there. Afterwards Grava is enabled again, and Novo
        // is as it was before.
        form->ConsultaRegistro(*lista);
        QCOMPARE(fixture->modalShows, 1);
        QVERIFY(fixture->messages.empty());
        QVERIFY(form->B_Grava->isEnabled());
        QVERIFY(form->Grava1->isEnabled());
        QCOMPARE(form->B_Novo->isEnabled(), newEnabledBefore);
        QCOMPARE(form->Novo1->isEnabled(), newEnabledBefore);
        QCOMPARE(lista->recNo(), 1);
    }

    void viewOnlyForAUserWhoMayNotChange()
    {
        // NO_UPDATE set: AlteraRegistro opens in the view-only state. Edits stay editable, but
        // Escape leaves without asking and drops what was typed. The show handler ran once and is
        // cleared afterwards.
        fixture->setRestrictions(0, 1, 0);
        const Snapshot before = snapshot(*form);
        moveTo(1);
        Snapshot during;
        fixture->user = [&](QDialog *dialog) {
            during = snapshot(*form);
            QVERIFY(form->edtDescricao->isEnabled());   // data-aware edits stay editable
            QVERIFY(!form->edtDescricao->isReadOnly());
            type(form->edtDescricao, "DESCARTADO");
            QTest::keyClick(form->edtDescricao, Qt::Key_Escape);   // no question
            QVERIFY(!dialog->isVisible());
        };
        form->AlteraRegistro(*lista);
        QVERIFY(form->NO_Update);
        QVERIFY(fixture->messages.empty());
        QCOMPARE(form->mostras, 1);
        QVERIFY(!form->OnShow);
        QCOMPARE(lista->state(), db::DataSetState::Browse);
        QCOMPARE(lista->fieldByName("DESCRICAO").asString(), QStringLiteral("CAIXA"));
        QCOMPARE(descriptionInDatabase(1), QStringLiteral("CAIXA"));

        Snapshot expected = before;
        for (const char *name : {"B_Novo", "B_Grava", "btnOutro", "btnDesabilitado", "Novo1", "Grava1", "N1",
                                 "Adiciona1", "Modifica1", "Exclui1"})
            expected[name] = "off";
        // Only the plain grid loses its edit triggers; B_Sair, Sair1, the derived classes and
        // btnInterno keep their states.
        expected["gradeSimples"] = QString::number(int(QAbstractItemView::NoEditTriggers));
        QCOMPARE(during, expected);   // B_Sair, Sair1, derived classes and the inner window untouched
        // The show handler plus eleven controls: the ten names switched off and gradeSimples.
        QCOMPARE(form->SavedObjectsCount(), 12);   // the show handler and eleven controls
    }

    void viewOnlyIsUndoneByANewRecord_data()
    {
        // V view-only opening, A opening of a user who may change, N new record
        QTest::addColumn<QString>("sequence");
        QTest::newRow("view, new") << "VN";
        QTest::newRow("view twice, new") << "VVN";
        QTest::newRow("view three times, new") << "VVVN";
        QTest::newRow("view, new, view, new") << "VNVN";
        QTest::newRow("new, view twice, new") << "NVVN";
        QTest::newRow("view, change, view, new") << "VAVN";
    }

    void viewOnlyIsUndoneByANewRecord()
    {
        QFETCH(QString, sequence);
        // Starting with DoubleClicked makes the switch to no triggers visible, so its undoing can
        // be checked.
        form->gradeSimples->setEditTriggers(QAbstractItemView::DoubleClicked);
        const Snapshot original = snapshot(*form);
        int shows = 0;
        int firstViewCount = -1;
        for (const QChar step : sequence) {
            // Only a V step sets NO_UPDATE, and restrictions are set again before each opening.
            fixture->setRestrictions(0, step == 'V' ? 1 : 0, 0);
            Snapshot during;
            fixture->user = [&](QDialog *dialog) {
                during = snapshot(*form);
                fixture->answers = {widgets::mrNo};   // a new row holds its defaults: leaving drops them
                form->close();
                QVERIFY(!dialog->isVisible());
            };
            moveTo(1);
            if (step == 'N')
                form->NovoRegistro(*lista);
            else
                form->AlteraRegistro(*lista);
            // The show handler ran whenever it was in place at the showing.
            ++shows;
            QCOMPARE(form->mostras, shows);
            // A new record undoes the view-only state entirely: every state matches the original,
            // nothing stays saved, and the show handler is back.
            if (step == 'N') {
                QCOMPARE(during, original);
                QCOMPARE(snapshot(*form), original);
                QCOMPARE(form->SavedObjectsCount(), 0);
                QVERIFY(form->OnShow);
                firstViewCount = -1;
            } else if (step == 'V') {
                QCOMPARE(during.at("B_Novo"), QStringLiteral("off"));
                QCOMPARE(during.at("gradeSimples"), QString::number(int(QAbstractItemView::NoEditTriggers)));
                // Repeated views keep the count of the first one, since a control already recorded
                // is not recorded again.
                if (firstViewCount < 0)
                    firstViewCount = form->SavedObjectsCount();
                QCOMPARE(form->SavedObjectsCount(), firstViewCount);   // nothing recorded twice
            } else {
                // A user who may change finds the view-only state still in place.
                QCOMPARE(during.at("B_Grava"), QStringLiteral("off"));
            }
        }
    }

    void enterConvention_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<bool>("keyPreview");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<int>("columnAfter");
        // Enter moves the focus on from edits, check boxes and the data-bound view. The memo takes
        // it as a newline. Plain and derived grids move to the next column on the same row,
        // wrapping from the last column to the first. With key preview off nothing moves.
        QTest::newRow("edit moves on") << "edtDescricao" << -1 << true << "ckbAtivo" << -1;
        QTest::newRow("check box moves on") << "ckbAtivo" << -1 << true << "edtIdioma" << -1;
        QTest::newRow("memo keeps it") << "memo" << -1 << true << "memo" << -1;
        QTest::newRow("plain grid, next column") << "gradeSimples" << 1 << true << "gradeSimples" << 2;
        QTest::newRow("plain grid, last column to first") << "gradeSimples" << 2 << true << "gradeSimples" << 0;
        QTest::newRow("derived grid, next column") << "gradeDerivada" << 0 << true << "gradeDerivada" << 1;
        QTest::newRow("data-bound view moves on") << "visao" << 0 << true << "edtCodigo" << -1;
        QTest::newRow("key preview off") << "edtDescricao" << -1 << false << "edtDescricao" << -1;
    }

    void enterConvention()
    {
        QFETCH(QString, control);
        QFETCH(int, startColumn);
        QFETCH(bool, keyPreview);
        QFETCH(QString, focusAfter);
        QFETCH(int, columnAfter);
        form->setKeyPreview(keyPreview);
        fixture->user = [&](QDialog *) {
            auto *start = form->findChild<QWidget *>(control);
            start->setFocus();
            auto *grid = qobject_cast<QTableView *>(start);
            if (grid)
                grid->setCurrentIndex(form->modelo.index(1, startColumn));
            QTest::keyClick(start, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
            if (columnAfter >= 0) {
                QCOMPARE(grid->currentIndex().column(), columnAfter);
                QCOMPARE(grid->currentIndex().row(), 1);
            }
            if (control == "memo")
                QCOMPARE(form->memo->toPlainText(), QStringLiteral("\n"));
            form->close();
        };
        form->AlteraRegistro(*lista);
    }

    void firstFieldGetsTheFocusWhenItCan()
    {
        // The first field gets the focus on opening; once it is disabled, the focus goes
        // elsewhere.
        form->FirstTabField = form->edtIdioma;
        fixture->user = [this](QDialog *) {
            QCOMPARE(QApplication::focusWidget(), form->edtIdioma);
            form->close();
        };
        form->AlteraRegistro(*lista);
        form->edtIdioma->setEnabled(false);
        fixture->user = [this](QDialog *) {
            QVERIFY(QApplication::focusWidget() != form->edtIdioma);
            form->close();
        };
        form->AlteraRegistro(*lista);
    }

    void failedRestrictionReadLeavesTheFormUnopened()
    {
        // Without the user table, reading the restrictions fails: both openings throw
        // core::Failure before any window shows, and lista is left as it was.
        fixture->host.exec("DROP TABLE KORVA.USUARIO");
        QVERIFY_THROWS_EXCEPTION(core::Failure, form->NovoRegistro(*lista));
        QVERIFY_THROWS_EXCEPTION(core::Failure, form->AlteraRegistro(*lista));
        QCOMPARE(fixture->modalShows, 0);
        QCOMPARE(lista->state(), db::DataSetState::Browse);
        QCOMPARE(lista->recordCount(), 2);
    }

    void titleSort_data()
    {
        QTest::addColumn<QStringList>("statement");
        QTest::addColumn<QStringList>("sorted");
        const QString where = QStringLiteral("/* Clausula WHERE */");
        const QString order = QStringLiteral("/* Clausula ORDER BY */");
        const QString byDescription = QStringLiteral("ORDER BY \"DESCRICAO\"");
        const QStringList plain{"SELECT ID_LAYOUT_EXP, DESCRICAO FROM KORVA_VEN.LAYOUT_EXP"};
        QTest::newRow("no markers") << plain << plain + QStringList{where, order, byDescription};
        QTest::newRow("where marker only: the order marker is missing")
            << plain + QStringList{where} << plain + QStringList{where, where, order, byDescription};
        QTest::newRow("both markers") << plain + QStringList{where, order, "ORDER BY ID_LAYOUT_EXP"}
                                      << plain + QStringList{where, order, byDescription};
        QTest::newRow("order marker on the first line does not count")
            << QStringList{order, plain[0]} << QStringList{order, plain[0], where, order, byDescription};
    }

    void titleSort()
    {
        QFETCH(QStringList, statement);
        QFETCH(QStringList, sorted);
        db::Query grid;
        grid.setDatabaseName(session::DataBaseName());
        grid.setSql(statement);
        grid.open();
        widgets::DataSource source(&grid);
        QTableView view;
        source.attach(&view);
        // The query is opened again sorted, ADESIVO comes first, and no override cursor is left
        // behind.
        form->CliqueTitulo(&view, 1);
        QCOMPARE(grid.sql(), sorted);
        QVERIFY(grid.isActive());
        QCOMPARE(grid.fieldByName("DESCRICAO").asString(), QStringLiteral("ADESIVO"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void captionsFollowTheModuleLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");   // B_Novo, Grava1, B_Sair, Adiciona1, Modifica1, Exclui1
        QTest::addColumn<QString>("deleteQuestion");
        QTest::addColumn<QString>("saveQuestion");
        QTest::addColumn<QString>("hint");   // of B_Grava
        QTest::newRow("spanish") << 2 << QStringList{"&Nuevo", "&Guardar", "&Salir", "&Añadir", "&Modificar", "&Eliminar"}
                                 << "¿Desea eliminar el registro?" << "Los datos han cambiado. ¿Desea guardar el registro?"
                                 << "Guardar y cerrar la ventana";
        QTest::newRow("english") << 3 << QStringList{"&New", "&Save", "E&xit", "&Add", "&Change", "&Delete"}
                                 << "Delete this record?" << "The data has changed. Save the record?"
                                 << "Save and close the window";
        QTest::newRow("portuguese") << 1
                                    << QStringList{"&Novo", "&Grava", "&Sair", "&Adiciona", "&Modifica", "&Exclui"}
                                    << "Deseja excluir registro?" << "Dados alterados. Deseja gravar o registro?"
                                    << "Gravar e fechar a tela";
    }

    void captionsFollowTheModuleLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, deleteQuestion);
        QFETCH(QString, saveQuestion);
        QFETCH(QString, hint);
        // Switching to another language first makes sure a change takes place even when the wanted
        // language was already active; processEvents lets the change reach the form.
        fixture->setLanguage(language == 2 ? 3 : 2);
        QCoreApplication::processEvents();
        fixture->setLanguage(language);
        QCoreApplication::processEvents();
        const auto shown = [](const TF_DetailGrid5 &window) {
            return QStringList{window.B_Novo->text(),    window.Grava1->text(),    window.B_Sair->text(),
                               window.Adiciona1->text(), window.Modifica1->text(), window.Exclui1->text()};
        };
        QCOMPARE(shown(*form), captions);
        QCOMPARE(form->B_Grava->toolTip(), hint);

        // A delete question answered No, then an edit closed with No: both questions appear in the
        // active language.
        fixture->answers = {widgets::mrNo};
        form->ExcluiRegistro(*lista, true, 0);
        fixture->user = [this](QDialog *) {
            type(form->edtDescricao, "X");
            fixture->answers = {widgets::mrNo};
            form->close();
        };
        form->AlteraRegistro(*lista);
        QCOMPARE(fixture->messageTexts(), QStringList({deleteQuestion, saveQuestion}));

        // A form built after the switch starts in the active language.
        TF_TesteDetalhe later(fonte.get());
        QCOMPARE(shown(later), captions);
    }
};

// A full QApplication, since the forms are shown.
QTEST_MAIN(TestDetailGrid5)
#include "tst_detailgrid5.moc"
