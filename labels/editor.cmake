# The label layout editor.
target_sources(korva_labels PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.h ${CMAKE_CURRENT_LIST_DIR}/U_LayoutEtiquetaDetalhe.cpp
)
# The code editors (QScintilla) and the label engine's parameter typing.
target_link_libraries(korva_labels PUBLIC korva_codeeditor korva_printing)
