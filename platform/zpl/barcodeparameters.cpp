/*
 * Reads a bar code command's parameters by position. Each reader returns a fallback when its
 * parameter is absent or empty, and also when it is invalid, in which case a translated warning is
 * added to the caller's list. Every reader goes through text, which trims the value and treats an
 * index past the end as empty. flag and orientation are built on choice, and defaultMagnification
 * picks a module size from the printer's resolution.
 */
#include "barcodeparameters.h"

#include <QCoreApplication>

namespace zpl {

BarcodeParameters::BarcodeParameters(const QStringList &parameters, QStringList *warnings)
    : m_parameters(parameters), m_warnings(warnings)
{
}

QString BarcodeParameters::text(int index) const
{
    return index < m_parameters.size() ? m_parameters.at(index).trimmed() : QString();
}

void BarcodeParameters::note(int index, const QString &what) const
{
    // A null list makes noting silent; the message numbers parameters from 1.
    if (m_warnings)
        m_warnings->append(QCoreApplication::translate("ZPL", "parâmetro %1 \"%2\": %3").arg(index + 1).arg(text(index), what));
}

int BarcodeParameters::integer(int index, int fallback, int min, int max) const
{
    const QString value = text(index);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    // toInt rejects anything but a whole number, such as "3.5" or "3x", which then falls back with
    // a note.
    const int n = value.toInt(&ok);
    if (!ok || n < min || n > max) {
        note(index, QCoreApplication::translate("ZPL", "não é um número de %1 a %2; usado o padrão").arg(min).arg(max));
        return fallback;
    }
    return n;
}

double BarcodeParameters::number(int index, double fallback, double min, double max) const
{
    const QString value = text(index);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    const double n = value.toDouble(&ok);
    if (!ok || n < min || n > max) {
        note(index, QCoreApplication::translate("ZPL", "não é um número de %1 a %2; usado o padrão").arg(min).arg(max));
        return fallback;
    }
    return n;
}

bool BarcodeParameters::flag(int index, bool fallback) const
{
    return choice(index, QStringLiteral("YN"), fallback ? QLatin1Char('Y') : QLatin1Char('N')) == QLatin1Char('Y');
}

QChar BarcodeParameters::choice(int index, const QString &allowed, QChar fallback) const
{
    const QString value = text(index);
    if (value.isEmpty())
        return fallback;
    // Only the first character counts, so "yes" reads as Y and "no" as N.
    const QChar c = value.at(0).toUpper();
    if (!allowed.contains(c)) {
        note(index, QCoreApplication::translate("ZPL", "não é um de %1; usado o padrão").arg(allowed));
        return fallback;
    }
    return c;
}

Orientation BarcodeParameters::orientation(int index, Orientation fallback) const
{
    // A null fallback matches no case, so a bad letter is noted and the default branch returns the
    // caller's orientation.
    switch (choice(index, QStringLiteral("NRIB"), QChar()).unicode()) {
    case 'N': return Orientation::Normal;
    case 'R': return Orientation::Rotated90;
    case 'I': return Orientation::Inverted180;
    case 'B': return Orientation::Rotated270;
    default: return fallback;
    }
}

int defaultMagnification(int dotsPerMm)
{
    // The values are thresholds, not exact matches: below 12 dots/mm gives 2, 12 to 23 give 3, and
    // 24 and up give 6.
    return dotsPerMm >= 24 ? 6 : dotsPerMm >= 12 ? 3 : 2;
}

} // namespace zpl
