#pragma once

#include <QString>

#include <array>

namespace layouts {

// The four long texts of a label layout: the data query and the ZPL template
// for each printer resolution.
enum class LayoutText { Sql = 0, Zpl203 = 1, Zpl300 = 2, Zpl600 = 3 };

inline constexpr std::array<LayoutText, 3> Templates{LayoutText::Zpl203, LayoutText::Zpl300, LayoutText::Zpl600};

inline bool isTemplate(LayoutText text)
{
    return text != LayoutText::Sql;
}

// The column of KORVA_VEN.LAYOUT_EXP that keeps the text.
QString columnOf(LayoutText text);

// The resolution code of a template ("1", "2", "3" for 203, 300, 600 dpi).
QString resolutionCodeOf(LayoutText text);

// The printer resolution of a template in dots per inch.
int dpiOf(LayoutText text);

} // namespace layouts
