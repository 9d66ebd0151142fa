// The four lookup dialogs as module-wide objects: created by the module's
// start-up, used through their references, freed first by LibExit.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "LayoutEtiquetaModule.h"
#include "PesquisaTeste.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

// Checks the lifetime of the four lookup dialogs that live in module-wide pointers. The pointers
// start null, DBSync with the host's connection creates them, a lookup runs through
// F_PesquisaGlobal5, and LibExit frees them along with F_Erro and DataModule_Library. Each
// object's destroyed signal records whether its pointer was already null, and the names must come
// out in the order checked.
class TestPesquisaModulo : public QObject
{
    Q_OBJECT

private slots:
    void createdAtStartUpFreedByLibExit()
    {
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 && !F_PesquisaGlobal5Report);
        TestDatabase host;
        // Gives the lookup a row whose description matches the typed text "esp".
        host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPAÑOL')");
        QSqlDatabase connection = host.connection();
        // The host hands over the address of its QSqlDatabase as an integer, and the module's
        // start-up runs inside this call.
        DBSync(0, reinterpret_cast<std::uintptr_t>(&connection), 0);
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        QCOMPARE(F_PesquisaGlobal5->objectName(), QStringLiteral("F_PesquisaGlobal5"));

        // A lookup through the module's database component.
        quandoMostrar(F_PesquisaGlobal5, [] {
            digita("esp");
            tecla(Qt::Key_Return);
        });
        QCOMPARE(F_PesquisaGlobal5->Open("SELECT id_idioma \"Código\", descricao \"Descrição\" FROM korva_pcp.idioma",
                                         1, 2, 1, pgWordSearch, {}),
                 QVariant(2.0));

        // Each reference is cleared before its object goes, in the order of creation.
        QStringList liberados;
        // Connects to destroyed and records the name, with " still referenced" added when the
        // module-wide pointer was not yet null at that moment.
        const auto observa = [&liberados](QObject *objeto, const QString &nome, const std::function<bool()> &limpa) {
            QObject::connect(objeto, &QObject::destroyed, [&liberados, nome, limpa] {
                liberados << nome + (limpa() ? "" : " still referenced");
            });
        };
        observa(F_PesquisaGlobal, "F_PesquisaGlobal", [] { return !F_PesquisaGlobal; });
        observa(F_PesquisaGlobal2, "F_PesquisaGlobal2", [] { return !F_PesquisaGlobal2; });
        observa(F_PesquisaGlobal5, "F_PesquisaGlobal5", [] { return !F_PesquisaGlobal5; });
        observa(F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report", [] { return !F_PesquisaGlobal5Report; });
        observa(F_Erro, "F_Erro", [] { return !F_Erro; });
        observa(DataModule_Library, "DataModule_Library", [] { return !DataModule_Library; });
        LibExit();
        QCOMPARE(liberados, QStringList({"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                         "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"}));
        // LibExit leaves the host's connection open.
        QVERIFY(connection.isOpen());
    }
};

QTEST_MAIN(TestPesquisaModulo)
#include "tst_pesquisamodulo.moc"
