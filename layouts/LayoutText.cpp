/*
 * Maps each layout text kind to its table column, its resolution code and its printer resolution
 * in dpi.
 */
#include "LayoutText.h"

namespace layouts {

QString columnOf(LayoutText text)
{
    switch (text) {
    case LayoutText::Sql:
        return QStringLiteral("SQL");
    case LayoutText::Zpl203:
        return QStringLiteral("LAYOUT_ETIQUETA");
    case LayoutText::Zpl300:
        return QStringLiteral("LAYOUT_ETIQUETA_300DPI");
    case LayoutText::Zpl600:
        return QStringLiteral("LAYOUT_ETIQUETA_600DPI");
    }
    // This is reached only for a value outside the four enumerators, and it gives an empty column
    // name.
    return {};
}

QString resolutionCodeOf(LayoutText text)
{
    // The code is the enum's numeric value, so Zpl300 (2) gives "2" and Sql would give "0".
    return QString::number(int(text));
}

int dpiOf(LayoutText text)
{
    switch (text) {
    case LayoutText::Zpl300:
        return 300;
    case LayoutText::Zpl600:
        return 600;
    default:
        // Sql and Zpl203 both land here.
        return 203;
    }
}

} // namespace layouts
