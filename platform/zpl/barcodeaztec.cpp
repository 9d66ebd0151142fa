/*
 * Reads back the size an Aztec encoder chose and lists the sizes that satisfy an error correction
 * share. readAztecModeMessage first tells compact from full-range symbols by the finder's outer
 * rings. It then decodes the layer count and data word count from the mode message bits on the
 * finder's top side. It rejects the grid when the side length does not fit that layer count.
 * aztecSizesFor compares each size's usable bits, cut down to whole code words, with the data bits
 * scaled by the share. Both depend on wordSize, the code word width for a layer count.
 */
#include "barcodeaztec.h"

namespace zpl {

namespace {

int wordSize(int layers)
{
    // Code words are 6 bits for 1-2 layers, 8 for 3-8, 10 for 9-22 and 12 beyond.
    return layers <= 2 ? 6 : layers <= 8 ? 8 : layers <= 22 ? 10 : 12;
}

int usableBits(bool compact, int layers)
{
    // For example, compact with 2 layers gives (88 + 32) * 2 = 240 bits, a multiple of 6. Full
    // range with 1 layer gives 128 bits, which rounds down to 126.
    const int total = ((compact ? 88 : 112) + 16 * layers) * layers;
    return total - total % wordSize(layers);
}

int fullRangeSize(int layers)
{
    const int base = 14 + 4 * layers;
    // The base size grows by one module plus two per step of 15. For example, 4 layers gives base
    // 30 and size 31, while 5 layers gives base 34, (17 - 1) / 15 = 1, and size 37.
    return base + 1 + 2 * ((base / 2 - 1) / 15);
}

bool dark(const ModuleGrid &grid, int x, int y)
{
    return grid.rows[size_t(y)][size_t(x)];
}

// A full-range finder has a light ring at distance 5 and a dark one at 6.
bool hasFullRangeFinder(const ModuleGrid &grid, int center)
{
    // The loop walks each side of the two square rings at once. Every module at distance 6 must be
    // dark and every module at distance 5 light, or the finder counts as compact.
    for (int d = -6; d <= 6; ++d) {
        if (!dark(grid, center + d, center - 6) || !dark(grid, center + d, center + 6)
            || !dark(grid, center - 6, center + d) || !dark(grid, center + 6, center + d))
            return false;
        if (d >= -5 && d <= 5
            && (dark(grid, center + d, center - 5) || dark(grid, center + d, center + 5)
                || dark(grid, center - 5, center + d) || dark(grid, center + 5, center + d)))
            return false;
    }
    return true;
}

} // namespace

int AztecLayout::dataBits() const
{
    return dataWords * wordSize(layers);
}

std::optional<AztecLayout> readAztecModeMessage(const ModuleGrid &grid)
{
    const int size = grid.width;
    // A compact symbol has at least 15 modules a side, and the reads reach 7 from the centre, so a
    // smaller or non-square grid is refused before any access.
    if (size < 15 || int(grid.rows.size()) != size)
        return std::nullopt;
    const int center = size / 2;
    AztecLayout layout;
    layout.compact = !hasFullRangeFinder(grid, center);
    // The message's first bits run along the finder's top side, left to right:
    // layers - 1 and data words - 1 (2 and 6 bits compact, 5 and 11 full range).
    unsigned value = 0;
    const int bits = layout.compact ? 8 : 16;
    for (int i = 0; i < bits; ++i) {
        // In full range, i / 5 skips one column after every five bits. i = 4 reads center - 1 and
        // i = 5 reads center + 1, leaving the centre column out.
        const int x = layout.compact ? center - 3 + i : center - 5 + i + i / 5;
        value = (value << 1) | (dark(grid, x, center - (layout.compact ? 5 : 7)) ? 1u : 0u);
    }
    const int layerBits = layout.compact ? 2 : 5;
    const int wordBits = bits - layerBits;
    // For example, compact value 0b01000011 gives layer bits 01, so 2 layers, and word bits
    // 000011, so 4 data words. The expected size is then 11 + 8 = 19.
    layout.layers = int(value >> wordBits) + 1;
    layout.dataWords = int(value & ((1u << wordBits) - 1)) + 1;
    const int expected = layout.compact ? 11 + 4 * layout.layers : fullRangeSize(layout.layers);
    if (expected != size)
        return std::nullopt;
    return layout;
}

std::vector<int> aztecSizesFor(int dataBits, int percent)
{
    std::vector<int> sizes;
    // Compact symbols first, then the full-range ones larger than them.
    for (int layers = 1; layers <= 4; ++layers) {
        // The share is tested without division. For 100 bits at 23%, 1 layer gives 102 * 77 <
        // 10000 and is skipped, while 2 layers gives 240 * 77 = 18480 and is listed as size 2.
        if (usableBits(true, layers) * (100 - percent) >= dataBits * 100)
            sizes.push_back(layers);
    }
    for (int layers = 4; layers <= 32; ++layers) {
        // Full-range sizes are listed as layers + 4, so 4 layers becomes zint size 8.
        if (usableBits(false, layers) * (100 - percent) >= dataBits * 100)
            sizes.push_back(layers + 4);
    }
    return sizes;
}

} // namespace zpl
