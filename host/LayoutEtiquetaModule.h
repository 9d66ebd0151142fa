#pragma once

#include <cstdint>

// The module's exports. The host loads the library, writes the session rows,
// then calls DBSync, Ex_F_LayoutEtiqueta as often as it likes, and LibExit before
// unloading. Only the arguments named are read. Failures of DBSync and of the
// server-clock read in Ex_F_LayoutEtiqueta propagate to the host as Failure.
extern "C" {
// second: pointer to the host's open QSqlDatabase
__attribute__((visibility("default"))) void DBSync(std::uintptr_t, std::uintptr_t connection, std::uintptr_t);
// second, lowest byte: non-zero shows the list modally
__attribute__((visibility("default"))) void Ex_F_LayoutEtiqueta(std::uintptr_t, std::uintptr_t modal);
__attribute__((visibility("default"))) void LibExit();
}
