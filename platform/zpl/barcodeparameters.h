#pragma once
// Reading a bar code command's parameters as ZPL writes them: positional,
// possibly empty (the default then applies), out-of-range values noted.
#include "barcode.h"

namespace zpl {

class BarcodeParameters
{
public:
    BarcodeParameters(const QStringList &parameters, QStringList *warnings);

    // The parameter at index, trimmed; empty when absent.
    QString text(int index) const;
    bool isEmpty(int index) const { return text(index).isEmpty(); }
    // A whole number in [min, max]; the fallback when empty, not a number or out of range (noted).
    int integer(int index, int fallback, int min, int max) const;
    double number(int index, double fallback, double min, double max) const;
    // Y or N.
    bool flag(int index, bool fallback) const;
    // The first letter, upper case, when it is one of the allowed ones.
    QChar choice(int index, const QString &allowed, QChar fallback) const;
    Orientation orientation(int index, Orientation fallback) const;

private:
    void note(int index, const QString &what) const;

    QStringList m_parameters;
    QStringList *m_warnings;
};

// The printer's default magnification of QR, Aztec and DataBar modules: 2 dots
// at 8 dots/mm, 3 at 12, 6 at 24.
int defaultMagnification(int dotsPerMm);

} // namespace zpl
