#pragma once

#include <chrono>

namespace session {

// How long a printer port may keep a label waiting (the settings
// printing/*): a device that takes no byte, and a network printer.
struct RotasPorta
{
    std::chrono::milliseconds tempoLimiteDispositivo;
    std::chrono::milliseconds tempoLimiteRede;
};

} // namespace session
