// The keyboard rule of the context menus: the focused control's menu first,
// then its parents' up to the window.
#include "MenusDeContexto.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// dialog (menu: Confirma Enter, Pesquisa F3, Cancela Esc)
//   painel (menu: Painel F5)
//     texto (menu: Localiza Enter)
//     semMenu
//   outro
struct Janela
{
    // Checks how framework::MenusDeContexto routes a key: the menu defined for the focused control
    // is searched first, then the menus of its parent widgets up to the dialog, and the key stops
    // at the first menu holding an item with that shortcut. Janela builds the widget tree drawn
    // above, binds a shortcut-carrying menu to three of its widgets and records the text of every
    // triggered action in disparados. Each test builds a fresh Janela, shows it, sets focus and
    // sends keys with QTest. It then checks which items fired and whether the control or the
    // dialog still saw the key.
    QDialog dialogo;
    QWidget *painel = new QWidget(&dialogo);
    QLineEdit *texto = new QLineEdit(painel);
    QLineEdit *semMenu = new QLineEdit(painel);
    QLineEdit *outro = new QLineEdit(&dialogo);
    // Parented to the dialog, so it and the three menus below are deleted with dialogo when the
    // Janela goes out of scope.
    framework::MenusDeContexto *menus = new framework::MenusDeContexto(&dialogo);
    // The menus are children of the dialog, not of the widgets they serve; only defineMenu links
    // each one to its widget.
    QMenu *menuJanela = new QMenu(&dialogo);
    QMenu *menuPainel = new QMenu(&dialogo);
    QMenu *menuTexto = new QMenu(&dialogo);
    QAction *confirma = menuJanela->addAction("Confirma");
    QAction *pesquisa = menuJanela->addAction("Pesquisa");
    QAction *cancela = menuJanela->addAction("Cancela");
    QAction *doPainel = menuPainel->addAction("Painel");
    QAction *localiza = menuTexto->addAction("Localiza");
    // Texts of the triggered actions in firing order; tests compare it with one expected item or
    // with an empty list.
    QStringList disparados;

    Janela()
    {
        // The object names are what the data-driven test passes to findChild to pick the focused
        // control.
        texto->setObjectName("texto");
        semMenu->setObjectName("semMenu");
        outro->setObjectName("outro");
        auto *painelLayout = new QVBoxLayout(painel);
        painelLayout->addWidget(texto);
        painelLayout->addWidget(semMenu);
        auto *layout = new QVBoxLayout(&dialogo);
        layout->addWidget(painel);
        layout->addWidget(outro);
        confirma->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        pesquisa->setShortcut(QKeySequence(Qt::Key_F3));
        cancela->setShortcut(QKeySequence(Qt::Key_Escape));
        doPainel->setShortcut(QKeySequence(Qt::Key_F5));
        // Localiza and the window's Confirma share both Return and Enter, so only the nesting of
        // texto inside the dialog decides which one takes these keys.
        localiza->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        menus->defineMenu(&dialogo, menuJanela);
        menus->defineMenu(painel, menuPainel);
        menus->defineMenu(texto, menuTexto);
        // The lambda captures this, so a Janela must stay where it was built for as long as its
        // actions can fire.
        for (QAction *item : {confirma, pesquisa, cancela, doPainel, localiza})
            QObject::connect(item, &QAction::triggered, item, [this, item] { disparados << item->text(); });
    }
};

} // namespace

class TestPesquisaMenus : public QObject
{
    Q_OBJECT

private slots:
    // foco names the control to focus, chave carries the key as an int that is cast back to
    // Qt::Key, and an empty item means no action may fire. For example, semMenu has no menu of its
    // own, so Return climbs to painel (which only has F5) and then to the dialog, giving Confirma.
    void innermostMenuTakesTheKey_data()
    {
        QTest::addColumn<QString>("foco");
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("item");
        QTest::newRow("Enter in the text: its own menu") << "texto" << int(Qt::Key_Return) << "Localiza";
        QTest::newRow("keypad Enter in the text") << "texto" << int(Qt::Key_Enter) << "Localiza";
        QTest::newRow("Enter elsewhere: the window's") << "outro" << int(Qt::Key_Return) << "Confirma";
        QTest::newRow("Enter in a control of the panel") << "semMenu" << int(Qt::Key_Return) << "Confirma";
        QTest::newRow("Esc in the text: the window's") << "texto" << int(Qt::Key_Escape) << "Cancela";
        QTest::newRow("F3 anywhere") << "outro" << int(Qt::Key_F3) << "Pesquisa";
        QTest::newRow("F5 in the panel's control") << "texto" << int(Qt::Key_F5) << "Painel";
        // outro's parent is the dialog itself, so painel's menu is never searched and F5 matches
        // nothing.
        QTest::newRow("F5 outside the panel") << "outro" << int(Qt::Key_F5) << "";
    }

    void innermostMenuTakesTheKey()
    {
        QFETCH(QString, foco);
        QFETCH(int, chave);
        QFETCH(QString, item);
        Janela janela;
        janela.dialogo.show();
        // The key must not be sent before the dialog is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&janela.dialogo));
        auto *controle = janela.dialogo.findChild<QLineEdit *>(foco);
        controle->setFocus();
        // Counts Return reaching the control itself, which must stay at zero whenever a menu took
        // the key.
        QSignalSpy enterNoControle(controle, &QLineEdit::returnPressed);
        QTest::keyClick(controle, Qt::Key(chave));
        QCOMPARE(janela.disparados, item.isEmpty() ? QStringList() : QStringList{item});
        // A key taken by a menu never reaches the control.
        QCOMPARE(enterNoControle.count(), 0);
        // A QDialog closes on Esc or on a default Return, so still being visible shows that the
        // dialog's own key handling was skipped.
        QVERIFY(janela.dialogo.isVisible());
    }

    void disabledItemSwallowsItsKey()
    {
        Janela janela;
        janela.dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela.dialogo));
        // With the matching items disabled, Return must still stop at texto's menu instead of
        // falling through to Confirma, and Esc must not reach the dialog's own handling.
        janela.localiza->setEnabled(false);
        janela.cancela->setEnabled(false);
        janela.texto->setFocus();
        QSignalSpy enterNoTexto(janela.texto, &QLineEdit::returnPressed);
        QTest::keyClick(janela.texto, Qt::Key_Return);
        QTest::keyClick(janela.texto, Qt::Key_Escape);
        // Neither the window's Enter item nor the dialog's own Esc handling got them.
        QVERIFY(janela.disparados.isEmpty());
        QCOMPARE(enterNoTexto.count(), 0);
        QVERIFY(janela.dialogo.isVisible());
    }

    void otherKeysReachTheControl()
    {
        Janela janela;
        janela.dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela.dialogo));
        janela.texto->setFocus();
        // Plain letters have no shortcut in any menu, so they are typed into the line edit.
        QTest::keyClicks(janela.texto, "abc");
        QCOMPARE(janela.texto->text(), QStringLiteral("abc"));
        QVERIFY(janela.disparados.isEmpty());
    }

    void otherWindowsAreLeftAlone()
    {
        // This Janela is never shown; its menus must not catch keys sent to a separate window.
        Janela janela;
        QDialog vizinho;
        auto *campo = new QLineEdit(&vizinho);
        vizinho.show();
        QVERIFY(QTest::qWaitForWindowActive(&vizinho));
        campo->setFocus();
        QSignalSpy enter(campo, &QLineEdit::returnPressed);
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        QVERIFY(janela.disparados.isEmpty());
    }

    void rightClickShowsTheControlsMenu()
    {
        Janela janela;
        janela.dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&janela.dialogo));
        // menuDe returns the menu that defineMenu bound to the widget.
        QCOMPARE(janela.menus->menuDe(janela.texto), janela.menuTexto);
        // The event carries the local point (5, 5) and the same point mapped to screen
        // coordinates.
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, QPoint(5, 5), janela.texto->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(janela.texto, &pedido);
        // Polls until the popup is visible instead of checking once.
        QTRY_VERIFY(janela.menuTexto->isVisible());
        QVERIFY(!janela.menuJanela->isVisible());
        // Closed so the popup does not outlive the test's widgets.
        janela.menuTexto->close();
    }
};

QTEST_MAIN(TestPesquisaMenus)
#include "tst_pesquisamenus.moc"
