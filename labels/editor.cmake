# The label layout editor.
target_sources(korva_labels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.h ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheVisualizacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheGRF.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheDerivacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheVariaveisZPL.h ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheVariaveisZPL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheParametros.h ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalheParametros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImagemEtiqueta.h ${CMAKE_CURRENT_LIST_DIR}/ImagemEtiqueta.cpp
)
# The code editors (QScintilla) and the label engine's parameter typing.
target_link_libraries(korva_labels PUBLIC korva_codeeditor korva_printing)
