#pragma once

#include <QString>

#include <chrono>

namespace session {

// Where the label preview's picture comes from (the settings preview/*):
// drawn in process when `baseUrl` is empty, else posted to the rendering
// service there within `tempoLimite`.
struct RenderizacaoEtiqueta
{
    QString baseUrl;
    QString dominio;   // the name the change log gives the renderer
    std::chrono::milliseconds tempoLimite;
};

} // namespace session
