/*
 * Turns the text a user typed for a label parameter into a typed value, trying a number first,
 * then a date, then plain text, and stopping at the first that reads.
 */
#include "ValorParametro.h"

#include "dateformat.h"
#include "valueconversion.h"

#include <QDate>
#include <QLocale>

namespace printing {

namespace {
constexpr int TipoTexto = 1;
constexpr int TipoNumero = 6;
constexpr int TipoData = 9;
} // namespace

ValorParametro tiparValorParametro(const QString &texto)
{
    QLocale local;
    // A text holding the workstation's group separator does not read as a number and goes on to
    // the date and text tests.
    local.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double numero = local.toDouble(texto.trimmed(), &ok);
    if (ok) {
        // The double's reading decides that the text is a number; when db::largeWholeNumber also
        // yields a value, that qlonglong is kept in place of the double.
        const std::optional<qlonglong> inteiro = db::largeWholeNumber(texto);
        return {inteiro ? QVariant(*inteiro) : QVariant(numero), TipoNumero};
    }
    // Day and month may be typed with one digit, as the short format reads them.
    QString formato = core::shortDateFormat();
    // If the short format is "dd/MM/yyyy" it becomes "d/M/yyyy", so "5/3/2024" reads as a date.
    formato.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
    const QDate data = QDate::fromString(texto.trimmed(), formato);
    if (data.isValid())
        return {data, TipoData};
    QString semApostrofos = texto;
    // Only the text branch strips apostrophes; numbers and dates are returned as parsed.
    semApostrofos.remove(QLatin1Char('\''));
    return {semApostrofos, TipoTexto};
}

} // namespace printing
