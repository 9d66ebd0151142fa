# The lookup dialogs: the keyboard rule of the context menus, the skeleton the
# four share, the search by column, and the four members created at module start-up.
target_sources(korva_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaMenus.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaBase.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaPorCampo.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaPorCampo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal2.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5Report.h ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5Report.cpp
)
