# The label layout list, driven on the embedded database as a user would; the
# base forms' test fixture serves it too.
korva_add_test(NAME tst_layoutetiqueta SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_layoutetiqueta.cpp LIBS korva_labels)
target_include_directories(tst_layoutetiqueta PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
# The layout copy dialog, with the same fixture.
korva_add_test(NAME tst_layoutetiquetacopiar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_layoutetiquetacopiar.cpp LIBS korva_labels)
target_include_directories(tst_layoutetiquetacopiar PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
