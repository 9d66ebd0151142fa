#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>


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

    // Destroys everything the object owns (at library unload).
    void release();

private:
    ModuleApplication();
    ~ModuleApplication() override;
    QPointer<QWidget> m_hiddenWindow;
};
