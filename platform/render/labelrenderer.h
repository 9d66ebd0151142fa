#pragma once

#include "rendererror.h"

#include <QByteArray>
#include <QImage>
#include <QUrl>

#include <chrono>

namespace render {

// Client of the ZPL rendering API: posts a label to a rendering address
// (<base>/v1/printers/<density>/labels/<W>x<H>/<index>/) and returns the PNG
// that comes back.
class LabelRenderer
{
public:
    explicit LabelRenderer(std::chrono::milliseconds timeout);

    // POSTs `zpl` unchanged (not form-encoded) to `url` with the headers the
    // API expects (Content-Type application/x-www-form-urlencoded, its
    // Content-Length, Accept "text/html, */*") and returns the decoded PNG.
    // Synchronous: waits in a local event loop that leaves user input events
    // alone, and gives up at the time-out. Throws render::Error.
    QImage render(const QUrl &url, const QByteArray &zpl) const;

private:
    std::chrono::milliseconds m_timeout;
};

} // namespace render
