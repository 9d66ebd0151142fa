#pragma once
// The zint encoder behind the bar code fields: encodes data into the symbol's
// module grid, which the painters draw at the printer's dot sizes themselves.
#include <QByteArray>
#include <QString>
#include <vector>

namespace zpl {

struct ZintRequest
{
    int symbology = 0;  // zint's BARCODE_* number
    int option1 = -1;   // zint's symbology-specific options; -1/0 mean "zint's default"
    int option2 = 0;
    int option3 = 0;
    int inputMode = 0;  // zint's DATA_MODE, UNICODE_MODE, GS1_MODE and flags
    QByteArray data;
    QByteArray primary; // MaxiCode's structured-carrier message
};

// The encoded symbol: rows of dark (true) and light modules, with zint's row
// heights in modules where the symbology sets them (stacked and postal codes).
struct ModuleGrid
{
    int width = 0;
    std::vector<std::vector<bool>> rows;
    std::vector<float> rowHeights;
    QString text; // zint's human-readable text

    bool isEmpty() const { return rows.empty() || width == 0; }
};

struct ZintResult
{
    ModuleGrid grid;
    QString error;   // set when the data cannot be encoded; grid is then empty
    QString warning; // zint's warning about an encoded symbol
};

ZintResult encodeWithZint(const ZintRequest &request);

} // namespace zpl
