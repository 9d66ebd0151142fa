// The module's exports driven as the host drives them, with the module's code
// linked in so that its state can be checked.
#include "LayoutEtiquetaModule.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_LayoutEtiqueta.h"
#include "database.h"
#include "embeddedoracle.h"
#include "failure.h"
#include "handlerdispatch.h"
#include "languagedispatcher.h"
#include "messagedialog.h"
#include "testdatabase.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Drives DBSync, Ex_F_LayoutEtiqueta and LibExit in-process against a TestDatabase, along with
// error handling through widgets::HandlerDispatch. Hooks on widgets::MessageSeam replace the real
// message boxes and modal dialogs: they record each text or window title in Shown and answer Ok or
// Rejected at once, so no call blocks. Each test opens a host session under the connection name
// "host-session", may write session rows and calls sync. The tests then check languages, error
// windows, the server clock check and window lifetimes. cleanup always calls LibExit before
// releasing the connection and the database.
struct Shown
{
    QStringList messages;
    QStringList modalWindows;
};

} // namespace

class TestModuleEntry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> host;
    QSqlDatabase connection;   // the host's session the module adopts
    Shown shown;

    // The host's session, with the server clock moved by `offsetSecs`.
    void openHostSession(qint64 offsetSecs = 0)
    {
        connection = QSqlDatabase::addDatabase(QString::fromLatin1(oracle::DriverName), "host-session");
        connection.setDatabaseName(host->file());
        connection.setUserName("DEMO");
        // For example, an offset of 10800 gives the option string "KORVA_CLOCK_OFFSET_SECS=10800".
        connection.setConnectOptions(QStringLiteral("KORVA_CLOCK_OFFSET_SECS=%1").arg(offsetSecs));
        QVERIFY2(connection.open(), qPrintable(connection.lastError().text()));
    }

    void writeSessionRow(const QString &name, const QString &value, int position)
    {
        QSqlQuery q(connection);
        QVERIFY(q.prepare("insert into korva.korva_session (name, c_value, n_value) values (:n, :v, :p)"));
        // Callers pass the bare name; the prefix the module looks for is added here.
        q.bindValue(":n", "*BDE*" + name);
        q.bindValue(":v", value);
        q.bindValue(":p", position);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    // DBSync receives the address of the member connection, so that member must stay alive while
    // the module uses it.
    void sync() { DBSync(0, reinterpret_cast<std::uintptr_t>(&connection), 0); }

private slots:
    void init()
    {
        host = std::make_unique<TestDatabase>();
        shown = {};
        // Every message box is answered with Ok and leaves only its text behind.
        widgets::MessageSeam::setMessageHook([this](const QString &text, widgets::MsgDlgType, widgets::MsgDlgButtons) {
            shown.messages << text;
            return int(widgets::mrOk);
        });
        // Rejected makes every modal dialog return at once, so the call that opened it finishes.
        widgets::MessageSeam::setModalHook([this](QDialog *dialog) {
            shown.modalWindows << dialog->windowTitle();
            return int(QDialog::Rejected);
        });
    }

    void cleanup()
    {
        // Runs after every test, including those that never called DBSync.
        LibExit();
        widgets::MessageSeam::setMessageHook({});
        widgets::MessageSeam::setModalHook({});
        // The handle is dropped before removeDatabase, so Qt does not find the connection still in
        // use.
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase("host-session");
        host.reset();
    }

    void languageFromTheSessionRows_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("english") << "3" << 3;
        QTest::newRow("spanish") << "2" << 2;
        // A null value writes no row at all, while "" writes an empty one; both, like "2.5" and
        // "EN", give language 1.
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("not a whole number") << "2.5" << 1;
        QTest::newRow("text") << "EN" << 1;
    }

    void languageFromTheSessionRows()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        openHostSession();
        if (!value.isNull())
            writeSessionRow("LANGUAGE", value, 1);
        sync();
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), expected);
        QVERIFY(DataModule_Library->Database1->isAdopted());
    }

    void failuresBeforeAndAfterSync()
    {
        openHostSession();
        // Before DBSync: the plain message box with the raw text.
        widgets::HandlerDispatch::run([] { throw core::Failure("ORA-00001: unique constraint (X) violated"); });
        QCOMPARE(shown.messages, QStringList({"ORA-00001: unique constraint (X) violated"}));

        // After it: the error window with the server's text for the failure.
        sync();
        widgets::HandlerDispatch::run([] { throw core::Failure("ORA-00001: unique constraint (X) violated"); });
        // After sync the failure opens the error window titled "Mensagem", whose memo shows the
        // server's text while sMensagemTecnica keeps the raw one.
        QCOMPARE(shown.modalWindows, QStringList({"Mensagem"}));
        QVERIFY(!F_Erro->Memo1->toPlainText().isEmpty());
        QVERIFY(!F_Erro->Memo1->toPlainText().startsWith("ORA-00001"));
        QCOMPARE(F_Erro->sMensagemTecnica, QStringLiteral("ORA-00001: unique constraint (X) violated"));

        // The silent abort shows nothing.
        widgets::HandlerDispatch::run([] { core::Abort(); });
        // The counts are unchanged from the two failures before.
        QCOMPARE(shown.modalWindows.size(), 1);
        QCOMPARE(shown.messages.size(), 1);
    }

    void copyTechnicalInformation()
    {
        openHostSession();
        sync();
        widgets::HandlerDispatch::run([] { throw core::Failure("ORA-00942: table or view does not exist"); });
        F_Erro->Copiarinformaestcnicas1Click();
        // Expected layout: a header line, the shown text, a blank line, a second header and the
        // raw message, each line ended by CRLF.
        const QString crlf = "\r\n";
        QCOMPARE(QApplication::clipboard()->text(),
                 "****** Mensagem Exibida ******" + crlf + F_Erro->Memo1->toPlainText() + crlf + crlf
                     + "****** Mensagem Técnica ******" + crlf + "ORA-00942: table or view does not exist" + crlf);
    }

    void accountingFailureShowsTheListAndClearsIt()
    {
        openHostSession();
        sync();
        QSqlQuery q(connection);
        QVERIFY(q.exec("insert into korva_fis.inconsistencia_pendente (codigo_empresa, especie, descricao_erro) "
                       "values (1, 'NF', 'CONTA CONTABIL NAO INFORMADA')"));
        int rowsShown = -1;
        // Counts the server's list while the window is open, to show that the one pending row was
        // turned into one listed row before display.
        widgets::MessageSeam::setModalHook([&](QDialog *dialog) {
            shown.modalWindows << dialog->windowTitle();
            QSqlQuery count(connection);
            if (count.exec("select count(*) from korva_fis.inconsistencia_contabilizacao") && count.next())
                rowsShown = count.value(0).toInt();
            return int(QDialog::Rejected);
        });
        widgets::HandlerDispatch::run([] { throw core::Failure("ORA-20100: CTB_ONLINE inconsistencias"); });
        QCOMPARE(rowsShown, 1);
        // The list is shown instead of the raw text, and the server's list is cleared.
        QCOMPARE(shown.modalWindows, QStringList({"Inconsistências Contábeis"}));
        QVERIFY(shown.messages.isEmpty());
        QVERIFY(q.exec("select count(*) from korva_fis.inconsistencia_contabilizacao") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.exec("select count(*) from korva_fis.inconsistencia_pendente") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void modalClockCheck_data()
    {
        QTest::addColumn<qint64>("offsetSecs");
        QTest::addColumn<bool>("listShown");
        // 2h59 is 10740 s and 3h01 is 10860 s; the limit lies between them in both directions.
        QTest::newRow("2h59 ahead") << qint64(2 * 3600 + 59 * 60) << true;
        QTest::newRow("2h59 behind") << -qint64(2 * 3600 + 59 * 60) << true;
        QTest::newRow("3h01 ahead") << qint64(3 * 3600 + 60) << false;
        QTest::newRow("3h01 behind") << -qint64(3 * 3600 + 60) << false;
    }

    void modalClockCheck()
    {
        QFETCH(qint64, offsetSecs);
        QFETCH(bool, listShown);
        openHostSession(offsetSecs);
        sync();
        Ex_F_LayoutEtiqueta(0, 0x101);   // only the lowest byte counts
        if (listShown) {
            QCOMPARE(shown.modalWindows, QStringList({"Layout Etiqueta"}));
            QVERIFY(shown.messages.isEmpty());
        } else {
            QVERIFY(shown.modalWindows.isEmpty());
            QCOMPARE(shown.messages,
                     QStringList({QStringLiteral("Data/hora do servidor é muito diferente do computador local.")}));
        }
        // The modal window lives only for the call.
        QVERIFY(F_LayoutEtiqueta.isNull());
    }

    void modelessWindowsStay()
    {
        openHostSession(24 * 3600);   // a day apart: no check without modality
        sync();
        Ex_F_LayoutEtiqueta(0, 0x100);   // lowest byte zero: modeless
        // The QPointer shows whether the first window gets destroyed by the second call.
        QPointer<TF_LayoutEtiqueta> first = F_LayoutEtiqueta;
        Ex_F_LayoutEtiqueta(0, 0);
        QVERIFY(first);
        // A second modeless call creates a new window instead of reusing the first.
        QVERIFY(F_LayoutEtiqueta && F_LayoutEtiqueta != first);
        QVERIFY(first->isVisible() && F_LayoutEtiqueta->isVisible());
        QVERIFY(shown.messages.isEmpty());
        first->close();   // closing only hides it
        QVERIFY(first);
    }

    void openWithoutSyncFailsBeforeShowing()
    {
        // No DBSync: the component has no connection and no parameters to make one.
        QVERIFY_THROWS_EXCEPTION(std::exception, Ex_F_LayoutEtiqueta(0, 1));
        QVERIFY(shown.modalWindows.isEmpty());
        QVERIFY(F_LayoutEtiqueta.isNull());
    }

    void libExitLeavesTheHostConnectionOpen()
    {
        openHostSession();
        sync();
        LibExit();
        // LibExit sets the module-wide pointers to null but leaves the adopted connection usable.
        QVERIFY(!F_Erro);
        QVERIFY(!DataModule_Library);
        QVERIFY(connection.isOpen());
        QSqlQuery q(connection);
        QVERIFY(q.exec("select count(*) from korva_fis.empresa"));
        QVERIFY(q.next());
    }
};

QTEST_MAIN(TestModuleEntry)
#include "tst_moduleentry.moc"
