# The base forms and the pieces they share.
target_sources(korva_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_BarraFerramentas.h ${CMAKE_CURRENT_LIST_DIR}/C_BarraFerramentas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_TeclaEnter.h ${CMAKE_CURRENT_LIST_DIR}/C_TeclaEnter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Restricoes.h ${CMAKE_CURRENT_LIST_DIR}/C_Restricoes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_OrdenacaoTitulo.h ${CMAKE_CURRENT_LIST_DIR}/C_OrdenacaoTitulo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Global_Form5.h ${CMAKE_CURRENT_LIST_DIR}/C_Global_Form5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_Form5.h ${CMAKE_CURRENT_LIST_DIR}/C_Form5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_EntryGrid5.h ${CMAKE_CURRENT_LIST_DIR}/C_EntryGrid5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_DetailGrid5.h ${CMAKE_CURRENT_LIST_DIR}/C_DetailGrid5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_FiltroGlobal2.h ${CMAKE_CURRENT_LIST_DIR}/C_FiltroGlobal2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_Relatorio_Default5.h ${CMAKE_CURRENT_LIST_DIR}/U_Relatorio_Default5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_Listagem5.h ${CMAKE_CURRENT_LIST_DIR}/U_Listagem5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ProcessarContabilizacaoInconsistencia.h ${CMAKE_CURRENT_LIST_DIR}/U_ProcessarContabilizacaoInconsistencia.cpp
)

# The translations of the translated windows (and of the message boxes), built
# into resources under ":/i18n" and carried by every program that links the framework.
add_subdirectory(${PROJECT_SOURCE_DIR}/translations ${CMAKE_BINARY_DIR}/translations)
target_link_libraries(korva_framework PUBLIC korva_translations)
