# The label layout editor.
target_sources(korva_labels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.h ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.cpp
)
