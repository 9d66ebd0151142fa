#pragma once
// Aztec sizes chosen for an error correction share: the printer takes the
// smallest symbol whose capacity leaves at least that share to correction.
#include "barcodezint.h"

#include <optional>
#include <vector>

namespace zpl {

struct AztecLayout
{
    bool compact = false;
    int layers = 0;
    int dataWords = 0;
    int dataBits() const;
};

// The layout an encoded symbol's mode message states around its finder.
std::optional<AztecLayout> readAztecModeMessage(const ModuleGrid &grid);

// zint's size numbers (1-4 compact, 5-36 full range) in which this many data
// bits leave at least percent of the symbol to error correction, smallest first.
std::vector<int> aztecSizesFor(int dataBits, int percent);

} // namespace zpl
