#pragma once

#include "handlerdispatch.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace host {

// The module's own application object, separate from the host's: it owns the
// module-wide objects and, once the host has synchronised, a hidden top-level
// window that owns the modeless windows the module leaves open.
class ModuleApplication : public QObject
{
    Q_OBJECT
public:
    static ModuleApplication &instance();

    // Created on first use; never shown.
    QWidget *hiddenWindow();
    bool hasHiddenWindow() const { return !m_hiddenWindow.isNull(); }

    // From the host's synchronisation until the module is left, a failure no
    // handler caught is translated and shown by the error window (F_Erro);
    // outside that time it is shown in a plain error message.
    void translateFailures();
    void stopTranslatingFailures();

    // Destroys everything the object owns (at library unload).
    void release();

private:
    ModuleApplication();
    ~ModuleApplication() override;
    QPointer<QWidget> m_hiddenWindow;
    std::optional<widgets::HandlerDispatch::UnhandledFailures> m_failures;
};

} // namespace host
