# The lookup dialogs, on the embedded database, shown modally and driven from
# the keyboard and the mouse.
add_library(korva_pesquisateste STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PesquisaTeste.h ${CMAKE_CURRENT_LIST_DIR}/PesquisaTeste.cpp)
target_include_directories(korva_pesquisateste PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korva_pesquisateste PUBLIC korva_testsupport korva_widgets korva_db Qt6::Test Qt6::Widgets)

korva_add_test(NAME tst_pesquisaglobal5 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisaglobal5.cpp
  LIBS korva_framework korva_pesquisateste)
korva_add_test(NAME tst_pesquisamenus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisamenus.cpp LIBS korva_framework)
korva_add_test(NAME tst_pesquisaglobal2 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisaglobal2.cpp
  LIBS korva_framework korva_pesquisateste)
korva_add_test(NAME tst_pesquisaglobal SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisaglobal.cpp
  LIBS korva_framework korva_pesquisateste)
korva_add_test(NAME tst_pesquisaglobal5report SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisaglobal5report.cpp
  LIBS korva_framework korva_pesquisateste)
korva_add_test(NAME tst_pesquisamodulo
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pesquisamodulo.cpp ${PROJECT_SOURCE_DIR}/host/LayoutEtiquetaModule.cpp
  LIBS korva_host korva_framework korva_labels korva_pesquisateste)
