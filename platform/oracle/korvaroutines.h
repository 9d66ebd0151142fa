#pragma once

namespace oracle {

// The host's server routines (packages KORVA.PKG_KORVA, KORVA.PKG_ERRO,
// KORVA_VEN.PKG_LAYOUT_EXP, KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL, procedure
// KORVA.SET_NLS_PARAMETERS and function KORVA.PERMISSAO_EMPRESA), written as
// their bodies would be: Oracle SQL on the calling session.
namespace KorvaRoutines {

// Adds them to the RoutineCatalog; calling it again is harmless.
void registerAll();

} // namespace KorvaRoutines
} // namespace oracle
