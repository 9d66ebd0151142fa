#pragma once

#include <QIcon>

namespace preview {

// The preview panel's glyphs, drawn so that each button has its own.
enum class IconeVisualizacao {
    Redesenhar,
    Imprimir,
    Girar,
    MaisZoom,
    MenosZoom,
    Ajustar,
    SalvarImagem,
    Anterior,
    Proxima,
};

QIcon iconeVisualizacao(IconeVisualizacao icone);

} // namespace preview
