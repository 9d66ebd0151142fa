// The module as the host sees it: a library with three exports, loaded,
// synchronised, opened and released in one process.
#include "embeddedoracle.h"
#include "testdatabase.h"

#include <QLibrary>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <cstdint>

// Loads the built library from MODULE_FILE the way the host does. It first checks with nm that the
// library exports only the three entry points. Then it resolves them and runs load, DBSync, two
// modeless opens, LibExit and unload against a TestDatabase. The host's connection must survive
// all of it.
class TestModuleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void exportsExactlyTheThreeEntryPoints()
    {
        QProcess nm;
        // nm prints one line per defined dynamic symbol, as address, type letter and name.
        nm.start("nm", {"-D", "--defined-only", QStringLiteral(MODULE_FILE)});
        QVERIFY(nm.waitForFinished());
        QStringList functions;
        for (const QString &line : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            // Three fields with type T (text) or W (weak) keep only the defined functions.
            if (parts.size() == 3 && (parts[1] == "T" || parts[1] == "W"))
                functions << parts[2];
        }
        // These two are added by the linker, not by the module.
        functions.removeAll("_init");
        functions.removeAll("_fini");
        functions.sort();
        QCOMPARE(functions, QStringList({"DBSync", "Ex_F_LayoutEtiqueta", "LibExit"}));
    }

    void loadSyncOpenExitUnload()
    {
        TestDatabase host;
        QSqlDatabase connection = host.connection();
        host.exec("insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)");

        QLibrary module(QStringLiteral(MODULE_FILE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        // The signatures take std::uintptr_t arguments, matching how the connection's address is
        // passed.
        auto dbSync = reinterpret_cast<void (*)(std::uintptr_t, std::uintptr_t, std::uintptr_t)>(module.resolve("DBSync"));
        auto open = reinterpret_cast<void (*)(std::uintptr_t, std::uintptr_t)>(module.resolve("Ex_F_LayoutEtiqueta"));
        auto libExit = reinterpret_cast<void (*)()>(module.resolve("LibExit"));
        QVERIFY(dbSync && open && libExit);

        dbSync(0, reinterpret_cast<std::uintptr_t>(&connection), 0);
        // The one session row was consumed by DBSync.
        QCOMPARE(host.value("select count(*) from korva.korva_session").toInt(), 0);

        // A second argument of 0 opens the window modeless, so both windows stay visible.
        open(0, 0);
        open(0, 0);
        int lists = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            lists += w->isVisible() && w->windowTitle() == QLatin1String("Layout Etiqueta");
        QCOMPARE(lists, 2);

        libExit();
        // The windows are checked only after unload; the host's connection must still answer a
        // query.
        QVERIFY(module.unload());
        // Unloading took the module's windows with it; the host's connection stays.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(w->windowTitle() != QLatin1String("Layout Etiqueta"));
        QVERIFY(connection.isOpen());
        QSqlQuery q(connection);
        QVERIFY(q.exec("select count(*) from dual"));
    }
};

QTEST_MAIN(TestModuleLibrary)
#include "tst_modulelibrary.moc"
