# The label layout editor, driven offscreen by a stand-in for the list window.
korva_add_test(NAME tst_layoutetiquetadetalhe SOURCES tst_layoutetiquetadetalhe.cpp listateste.h LIBS korva_labels)
target_include_directories(tst_layoutetiquetadetalhe PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
# Trying a label out in the editor: preview, variables, parameters, test print.
korva_add_test(NAME tst_layoutetiquetavisualizacao SOURCES tst_layoutetiquetavisualizacao.cpp listateste.h
               LIBS korva_labels korva_cupstestdaemon)
target_include_directories(tst_layoutetiquetavisualizacao PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
# Deriving a ZPL page's template from another page in the editor.
korva_add_test(NAME tst_layoutetiquetaderivacao SOURCES tst_layoutetiquetaderivacao.cpp listateste.h LIBS korva_labels)
target_include_directories(tst_layoutetiquetaderivacao PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework)
