#include "RenderService.h"

#include "localrenderservice.h"

namespace session {
namespace {

// Left alone at process exit: the service is stopped by the module's exit,
// while the application object still lives, never by static destruction.
render::LocalRenderService *service = nullptr;

} // namespace

render::LocalRenderService &renderService()
{
    if (!service)
        service = new render::LocalRenderService;
    return *service;
}

void stopRenderService()
{
    delete service;
    service = nullptr;
}

} // namespace session
