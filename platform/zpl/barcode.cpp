#include "barcode.h"

namespace zpl {

BarcodeSymbol drawBarcode(const BarcodeField &)
{
    BarcodeSymbol symbol;
    symbol.error = QStringLiteral("bar codes are not drawn yet");
    return symbol;
}

bool isBarcodeCommand(const QString &command)
{
    return command.size() == 2 && command[0] == u'B' && command != QLatin1String("BY");
}

} // namespace zpl
