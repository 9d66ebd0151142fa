# korva_add_test(NAME <name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable per unit, registered with CTest and run offscreen.
function(korva_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test korva_testsupport ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()

# The ZPL reference corpus lies beside the source tree (../shared/zpl-corpus;
# from a checkout one folder deeper, ../../shared/zpl-corpus). Tests skip and
# benchmarks leave out what needs it when it is absent.
set(KORVA_ZPL_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/zpl-corpus")
if(NOT EXISTS "${KORVA_ZPL_CORPUS_DIR}" AND EXISTS "${PROJECT_SOURCE_DIR}/../../shared/zpl-corpus")
  set(KORVA_ZPL_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../../shared/zpl-corpus")
endif()
