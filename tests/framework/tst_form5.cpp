// The two plainest bases: the tool bar strip of TF_Global_Form5, and the close
// button, Esc and Enter conventions of TF_Single_Form5, used as a user would.
#include "C_Form5.h"
#include "C_Global_Form5.h"
#include "datatableview.h"
#include "flattoolbar.h"
#include "flattoolbutton.h"
#include "messagedialog.h"

#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A small window built on the base, as the module's dialogs are.
class TF_Teste : public TF_Single_Form5
{
public:
    // The six controls are created in this order, so Qt's default focus chain runs edtPrimeiro,
    // edtSegundo, memo, grade, visao, edtUltimo. The Enter test relies on that chain: Enter on
    // edtPrimeiro must land on edtSegundo, and Enter on visao must land on edtUltimo.
    TF_Teste()
    {
        setWindowTitle(QStringLiteral("Teste"));
        edtPrimeiro = new QLineEdit(this);
        edtSegundo = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grade = new QTableView(this);
        visao = new widgets::DataTableView(this);
        edtUltimo = new QLineEdit(this);
        // Two rows by three columns. The grid rows of the Enter test start on row 1 and wrap from
        // column 2 back to column 0, so both sizes matter.
        modelo.setRowCount(2);
        modelo.setColumnCount(3);
        // Both views share this one model member, so a column move in either is read back through
        // the same indexes.
        grade->setModel(&modelo);
        visao->setModel(&modelo);
        for (QWidget *controle : std::initializer_list<QWidget *>{edtPrimeiro, edtSegundo, memo, grade, visao, edtUltimo})
            ClientLayout->addWidget(controle);
        // This counts every returnPressed the first edit emits. enterConvention expects it to stay
        // at 0, so the form must take Return before the edit handles it.
        connect(edtPrimeiro, &QLineEdit::returnPressed, [this] { ++enterNoEdit; });
    }

    QLineEdit *edtPrimeiro;
    QLineEdit *edtSegundo;
    QPlainTextEdit *memo;
    QTableView *grade;
    widgets::DataTableView *visao;
    QLineEdit *edtUltimo;
    QStandardItemModel modelo;
    // This is read only by enterConvention, and it starts at 0 for each test because init builds a
    // fresh form.
    int enterNoEdit = 0;
};

} // namespace

class TestForm5 : public QObject
{
    Q_OBJECT

private:
    // init rebuilds the form before every test function and cleanup destroys it, so no focus or
    // visibility state carries over between tests.
    std::unique_ptr<TF_Teste> form;

    // Key clicks and focus checks need an active window, hence the wait. A failed QVERIFY here
    // returns only from this helper: the test is marked failed, but the caller keeps running.
    void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() { form = std::make_unique<TF_Teste>(); }
    void cleanup()
    {
        // The hook set in escapeClosesFromAnyControl captures that test's locals by reference.
        // Clearing it here stops a later ShowModal from calling a lambda whose captures are gone.
        widgets::MessageSeam::setModalHook({});
        form.reset();
    }

    // The base is shown before its sizes are compared. Equal size and maximumSize mean the window
    // cannot be enlarged past 398 by 210.
    void globalFormLayout()
    {
        TF_Global_Form5 global;
        QCOMPARE(global.windowTitle(), QStringLiteral("<Inserir um Título>"));
        showActive(&global);
        QCOMPARE(global.size(), QSize(398, 210));
        QCOMPARE(global.maximumSize(), QSize(398, 210));   // single border
        QCOMPARE(global.Panel_ToolBar->height(), 37);
        QCOMPARE(global.Panel_ToolBar->geometry().top(), 0);
        QCOMPARE(global.Panel_TopToolBar->height(), 5);
        QCOMPARE(global.ToolBar1->height(), 30);
        QCOMPARE(global.ToolBar1->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(global.Panel_ToolBar->palette().color(QPalette::Window), QColor(Qt::white));
        // The bevel must end within the 37-pixel tool bar strip.
        QVERIFY(global.Bevel_Panel->geometry().bottom() <= global.Panel_ToolBar->height());
    }

    // The form is closed twice, once by mouse on the button and once by the menu action. It is
    // shown and activated again in between, because the first close hides it.
    void closeButtonAndMenu()
    {
        QCOMPARE(form->B_Sair->text(), QStringLiteral("&Sair"));
        QCOMPARE(form->B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
        QCOMPARE(form->B_Sair->size(), QSize(65, 26));
        QCOMPARE(form->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(form->popupMenu(), form->PopupMenu3);
        QVERIFY(form->keyPreview());

        showActive(form.get());
        QTest::mouseClick(form->B_Sair, Qt::LeftButton);
        QVERIFY(!form->isVisible());

        showActive(form.get());
        form->Sair1->trigger();
        QVERIFY(!form->isVisible());
    }

    // The row names differ from the values: the "grid" row passes "grade", the object the hook
    // below focuses.
    void escapeClosesFromAnyControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("edit") << "edtSegundo";
        QTest::newRow("memo") << "memo";
        QTest::newRow("grid") << "grade";
    }

    void escapeClosesFromAnyControl()
    {
        QFETCH(QString, control);
        int result = -1;
        widgets::MessageSeam::setModalHook([&](QDialog *dialog) {
            dialog->activateWindow();
            // QVERIFY expands to a bare return, which cannot compile inside this int-returning
            // hook. The immediately called void lambda gives it a function to return from.
            [&] { QVERIFY(QTest::qWaitForWindowActive(dialog)); }();
            QWidget *focused = form->edtSegundo;
            if (control == "memo")
                focused = form->memo;
            else if (control == "grade")
                focused = form->grade;
            focused->setFocus();
            // Esc goes to whichever control holds focus while the form is inside the hook, so
            // closing must not depend on the focused child.
            QTest::keyClick(focused, Qt::Key_Escape);
            return dialog->result();
        });
        result = widgets::ShowModal(form.get());
        QVERIFY(!form->isVisible());
        QCOMPARE(result, int(QDialog::Rejected));   // no result set by the base
    }

    // A startColumn of -1 means the control is not a grid. A columnAfter of -1 skips the column
    // check. For example, "grid last column to first" starts at column 2 and expects column 0 on
    // the same row.
    void enterConvention_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::newRow("edit moves on") << "edtPrimeiro" << -1 << "edtSegundo" << -1;
        QTest::newRow("memo keeps it") << "memo" << -1 << "memo" << -1;
        QTest::newRow("grid next column") << "grade" << 0 << "grade" << 1;
        QTest::newRow("grid last column to first") << "grade" << 2 << "grade" << 0;
        QTest::newRow("data-bound view moves on") << "visao" << 0 << "edtUltimo" << -1;
    }

    void enterConvention()
    {
        QFETCH(QString, control);
        QFETCH(int, startColumn);
        QFETCH(QString, focusAfter);
        QFETCH(int, columnAfter);
        // Object names are set here because findChild and the focusWidget name comparison below
        // both match by name, and these controls are created without one.
        form->edtPrimeiro->setObjectName("edtPrimeiro");
        form->edtSegundo->setObjectName("edtSegundo");
        form->memo->setObjectName("memo");
        form->grade->setObjectName("grade");
        form->visao->setObjectName("visao");
        form->edtUltimo->setObjectName("edtUltimo");
        showActive(form.get());
        auto *start = form->findChild<QWidget *>(control);
        start->setFocus();
        if (startColumn >= 0)
            static_cast<QTableView *>(start)->setCurrentIndex(form->modelo.index(1, startColumn));
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        if (columnAfter >= 0) {
            QCOMPARE(form->grade->currentIndex().column(), columnAfter);
            // Enter moves across columns, never down, so the row stays at 1.
            QCOMPARE(form->grade->currentIndex().row(), 1);
        }
        if (control == "memo")
            QCOMPARE(form->memo->toPlainText(), QStringLiteral("\n"));
        QCOMPARE(form->enterNoEdit, 0);   // the edit never got the key
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
