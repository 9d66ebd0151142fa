#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace render {
class LocalRenderService;
}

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

    // The project's local rendering service of the label preview, started on
    // first need; stopped by stopRenderService() (the module's exit) or release().
    render::LocalRenderService &renderService();
    void stopRenderService();

    // Destroys everything the object owns (at library unload).
    void release();

private:
    ModuleApplication();
    ~ModuleApplication() override;
    QPointer<QWidget> m_hiddenWindow;
    std::unique_ptr<render::LocalRenderService> m_renderService;
};
