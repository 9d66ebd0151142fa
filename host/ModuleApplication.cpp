/*
 * Holds the module's single application object: a lazily created hidden owner window, the
 * failure-translation hook, and teardown of what it owns.
 */
#include "ModuleApplication.h"

#include "U_Erro.h"

#include <QApplication>

namespace host {

ModuleApplication::ModuleApplication() = default;
ModuleApplication::~ModuleApplication() = default;

ModuleApplication &ModuleApplication::instance()
{
    // Allocated once and never deleted, so it can still be reached from destructors that run while
    // the library unloads.
    static ModuleApplication *application = new ModuleApplication;
    return *application;
}

QWidget *ModuleApplication::hiddenWindow()
{
    if (!m_hiddenWindow) {
        m_hiddenWindow = new QWidget(nullptr, Qt::Tool);
        m_hiddenWindow->setObjectName(QStringLiteral("ModuleApplicationWindow"));
        // The window is never put on screen; it only parents the module's modeless windows.
        m_hiddenWindow->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return m_hiddenWindow;
}

void ModuleApplication::translateFailures()
{
    // Installed only when absent, so repeated host synchronisations do not stack handlers.
    if (!m_failures)
        m_failures.emplace([](const std::exception &failure) { F_Erro->Translate(failure); });
}

void ModuleApplication::stopTranslatingFailures() { m_failures.reset(); }

void ModuleApplication::release()
{
    // Widgets may only be destroyed while the host's application object lives.
    if (!QApplication::instance())
        return;
    // The hidden window has no parent, so it is deleted on its own; a null QPointer makes this a
    // no-op.
    delete m_hiddenWindow.data();
    // The list is copied first because each deletion removes a child from the live list.
    const auto owned = children();
    for (QObject *child : owned)
        delete child;
}

} // namespace host
