#include "LayoutEtiquetaModule.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "ModuleApplication.h"
#include "ModuleContext.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_LayoutEtiqueta.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "database.h"
#include "embeddedoracle.h"
#include "dateformat.h"
#include "languagedispatcher.h"
#include "messagedialog.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>

namespace {

bool startedUp = false;

// Creates the module-wide objects, in this order. Runs once, on the first call
// into the module: the dynamic loader runs a library's static constructors in an
// order that does not follow their dependencies, so building windows and
// components from there would use static data not yet initialised.
void startUp()
{
    if (startedUp || !QApplication::instance())
        return;
    startedUp = true;
    oracle::registerDriver();
    host::ModuleApplication &application = host::ModuleApplication::instance();
    DataModule_Library = new TDataModule_Library(&application);
    // The lookups run on the module's database component.
    db::Database &database = DataModule_Library->Contexto().database();
    F_PesquisaGlobal = new TF_PesquisaGlobal(database);
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(database);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(database);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(database);
    // An accounting failure shows the server's list of inconsistencies.
    F_Erro = new TF_Erro(TF_ProcessarContabilizacaoInconsistencia::Mostra);
    core::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
}

// Clears a module-wide reference, then frees what it referred to: nothing can
// reach an object being destroyed through it.
template <typename T>
void release(T *&reference)
{
    T *object = reference;
    reference = nullptr;
    delete object;
}

// Unloading the library destroys what the module's application object still
// owns, modeless list windows included.
struct Unload
{
    ~Unload() { host::ModuleApplication::instance().release(); }
} unload;

// Server time minus this is later than the workstation's, or plus it earlier:
// the clocks are too far apart to work.
constexpr qint64 ClockToleranceMs = 3 * 60 * 60 * 1000;   // 0.125 day

} // namespace

extern "C" void DBSync(std::uintptr_t, std::uintptr_t connection, std::uintptr_t)
{
    startUp();
    host::ModuleApplication::instance().hiddenWindow();
    host::ModuleApplication::instance().translateFailures();

    DataModule_Library->AttachHostConnection(*reinterpret_cast<const QSqlDatabase *>(connection));

    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(DataModule_Library->Contexto().idioma());
}

extern "C" void Ex_F_LayoutEtiqueta(std::uintptr_t, std::uintptr_t modal)
{
    startUp();
    const bool showModal = (modal & 0xFF) != 0;
    host::ModuleApplication &application = host::ModuleApplication::instance();
    auto *window = new TF_LayoutEtiqueta(application.hiddenWindow());
    F_LayoutEtiqueta = window;

    QDateTime server;
    try {
        server = DataModule_Library->Contexto().DataHoraServidor();
    } catch (...) {
        delete window;   // not shown: nothing may stay behind
        throw;
    }
    const QDateTime workstation = QDateTime::currentDateTime();

    if (!showModal) {
        // Closing only hides it; it lives until the library is unloaded.
        window->show();
        return;
    }

    const qint64 serverAhead = workstation.msecsTo(server);
    if (serverAhead > ClockToleranceMs || serverAhead < -ClockToleranceMs)
        widgets::MessageDlg(QCoreApplication::translate("LayoutEtiquetaModule",
                                               "Data/hora do servidor é muito diferente do computador local."),
                   widgets::MsgDlgType::Warning, widgets::mbOK);
    else
        widgets::ShowModal(window);
    delete window;
}

extern "C" void LibExit()
{
    host::ModuleApplication::instance().stopTranslatingFailures();
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal5Report);
    release(F_Erro);
    release(DataModule_Library);
    // A later call starts afresh, as a new load of the library would.
    startedUp = false;
}
