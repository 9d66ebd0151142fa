#pragma once

#include "rendererror.h"

#include <QString>
#include <QUrl>

#include <memory>

class QProcess;

namespace render {

// The project's local rendering service (tools/zpl-render, run by Node.js),
// started on first need by whoever needs it (the program, the command line, a
// test) as a child process and stopped by the same owner. The child's standard
// input stays open while it runs: the service ends when that pipe closes, so
// it goes with its owner even when the owner dies without stopping it.
class LocalRenderService
{
public:
    LocalRenderService();
    ~LocalRenderService();   // stops a service it started
    LocalRenderService(const LocalRenderService &) = delete;
    LocalRenderService &operator=(const LocalRenderService &) = delete;

    // When `baseUrl` is http://127.0.0.1:PORT or http://localhost:PORT and
    // nothing answers on that port, starts the service there and waits until
    // it listens (a few seconds at most). Any other address: nothing to do.
    // Throws render::Error naming the cause when the service cannot be
    // started (no node, script or packages missing, it did not come up).
    void ensureRunning(const QUrl &baseUrl);
    // Stops the service this object started, if it runs.
    void stop();
    // Whether a service this object started is running.
    bool started() const;

    // The service's folder: KORVA_RENDER_SERVICE_DIR when set, else the
    // source tree's tools/zpl-render.
    static QString serviceDir();

private:
    void start(quint16 port);

    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

} // namespace render
