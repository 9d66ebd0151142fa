#pragma once

namespace render {
class LocalRenderService;
}

namespace session {

// The project's local rendering service of the label preview, one per process,
// started on first need.
render::LocalRenderService &renderService();

// Stops the service (the module's exit); the next renderService() starts it again.
void stopRenderService();

} // namespace session
