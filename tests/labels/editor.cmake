# The label layout editor, driven offscreen by a stand-in for the list window.
korva_add_test(NAME tst_layoutetiquetadetalhe SOURCES tst_layoutetiquetadetalhe.cpp LIBS korva_labels)
target_include_directories(tst_layoutetiquetadetalhe PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
