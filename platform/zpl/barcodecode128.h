#pragma once
// ZPL's Code 128 field data (^BC): the subset invocation codes of mode N, the
// UCC case mode U, the automatic mode A and the UCC/EAN mode D, turned into
// the content zint encodes and the human-readable line the printer prints.
#include "barcodezint.h"

#include <QString>
#include <QStringList>

namespace zpl {

struct Code128Content
{
    ZintRequest request;
    QString interpretation;
    // The data code words (subset changes and FNC1 included) the printer's own
    // subset choice gives; 0 where the printer chooses itself (modes A and D).
    int codewords = 0;
    QStringList warnings;
};

Code128Content translateCode128(const QString &data, QChar mode, bool uccCheckDigit);

// The GS1 (mod 10) check digit of a string of digits.
QChar gs1CheckDigit(const QString &digits);

// The data code words zint chose for a Code 128 symbol of this many modules.
int code128Codewords(int modules);

} // namespace zpl
