#pragma once

namespace framework {

// The current user's restriction flags, read from the server: the user may not
// insert, change or delete records.
struct RestricoesUsuario
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the three flags in one statement on the module's database component.
// A flag is set exactly when its value is 1; NULL and any other value leave it
// clear. A failure propagates.
RestricoesUsuario LeRestricoesUsuario();

} // namespace framework
