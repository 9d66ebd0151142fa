/*
 * Runs one zint encode for a ZintRequest and copies the result into a ModuleGrid of boolean rows,
 * with zint's row heights and human-readable text. A failure comes back as an error string with an
 * empty grid; a warning comes with a full grid.
 */
#include "barcodezint.h"

#include <QCoreApplication>

#include <memory>
#include <zint.h>

namespace zpl {

ZintResult encodeWithZint(const ZintRequest &request)
{
    ZintResult result;
    // ZBarcode_Delete frees the symbol on every return path.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) {
        result.error = QCoreApplication::translate("ZPL", "memória insuficiente");
        return result;
    }
    symbol->symbology = request.symbology;
    symbol->option_1 = request.option1;
    symbol->option_2 = request.option2;
    symbol->option_3 = request.option3;
    symbol->input_mode = request.inputMode;
    if (!request.primary.isEmpty())
        qstrncpy(symbol->primary, request.primary.constData(), sizeof symbol->primary);
    const int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(request.data.constData()),
                                       int(request.data.size()));
    // Statuses at or above ZINT_ERROR mean no symbol; lower nonzero ones are warnings.
    if (status >= ZINT_ERROR) {
        result.error = QString::fromUtf8(symbol->errtxt);
        return result;
    }
    if (status != 0)
        result.warning = QString::fromUtf8(symbol->errtxt);

    ModuleGrid &grid = result.grid;
    grid.width = symbol->width;
    grid.text = QString::fromUtf8(reinterpret_cast<const char *>(symbol->text));
    for (int row = 0; row < symbol->rows; ++row) {
        std::vector<bool> modules(size_t(symbol->width));
        for (int column = 0; column < symbol->width; ++column)
            modules[size_t(column)] = (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
        grid.rows.push_back(std::move(modules));
        grid.rowHeights.push_back(symbol->row_height[row]);
    }
    return result;
}

} // namespace zpl
