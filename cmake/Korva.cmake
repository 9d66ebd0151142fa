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

# korva_require_widget_free(<target>)
# Fails the configuration when <target> links Qt Widgets, directly or through
# any library it links: the layers below the screens must build without it.
# Qt Print Support is the one exception: the printer's text device prints
# through QPrinter, and Qt builds that module on Qt Widgets although QPrinter
# uses none of its widgets. The check runs once every target is defined.
function(korva_require_widget_free target)
  # A deferred call expands its arguments when it runs: put the name in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _korva_check_widget_free [[${target}]])")
endfunction()

function(_korva_check_widget_free target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current} OR current MATCHES "^Qt6?::PrintSupport$")
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    set(links "")
    get_target_property(type ${current} TYPE)
    get_target_property(imported ${current} IMPORTED)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^Qt6?::Widgets(Private)?$")
        message(FATAL_ERROR "${target} links Qt Widgets through ${current}; it must stay widget-free")
      elseif(NOT link MATCHES "\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
endfunction()
