/*
 * Rescales the dot measures in ZPL text. Each caret command is matched and looked up in a table of
 * which comma-separated parameters count dots, and those integers are multiplied by the factor and
 * rounded. All other text, including commands not in the table, is copied unchanged in its place.
 */
#include "ZplScaler.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Command -> positions (0-based, after the command letters) of the parameters
// that are measured in dots.
const QHash<QString, QList<int>> &scaledParameters()
{
    static const QHash<QString, QList<int>> table{
        {QStringLiteral("FO"), {0, 1}}, {QStringLiteral("FT"), {0, 1}}, {QStringLiteral("LH"), {0, 1}},
        {QStringLiteral("A0"), {1, 2}}, {QStringLiteral("GB"), {0, 1, 2}}, {QStringLiteral("BY"), {0, 2}},
        {QStringLiteral("BC"), {1}},    {QStringLiteral("BE"), {1}},       {QStringLiteral("B3"), {2}},
        {QStringLiteral("PW"), {0}},    {QStringLiteral("LL"), {0}},       {QStringLiteral("FB"), {0}},
        {QStringLiteral("BQ"), {2}},
    };
    return table;
}

} // namespace

QString scaleZpl(const QString &zpl, double factor)
{
    // Captures the two-character command after ^ and its parameters up to the next ^ or ~.
    static const QRegularExpression command(QStringLiteral("\\^([A-Z][A-Z0-9])([^\\^~]*)"));
    QString result;
    qsizetype last = 0;
    for (auto it = command.globalMatch(zpl); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto positions = scaledParameters().value(m.captured(1));
        // `last` is not advanced here, so the next copy step carries this command over untouched.
        if (positions.isEmpty())
            continue;
        // A0 carries its orientation glued to the name: "^A0N,30,30".
        QString parameters = m.captured(2);
        QString orientation;
        if (m.captured(1) == QLatin1String("A0") && !parameters.isEmpty() && parameters.at(0).isLetter()) {
            orientation = parameters.left(1);
            parameters = parameters.mid(1);
        }
        QStringList parts = parameters.split(QLatin1Char(','));
        for (int index : positions) {
            // A command written with fewer parameters keeps the ones it has.
            if (index >= parts.size())
                continue;
            bool ok = false;
            const int value = parts[index].trimmed().toInt(&ok);
            // Example with factor 300/203 ≈ 1.478: "^FO50,100" becomes "^FO74,148". A result never
            // drops below 1, so 0 becomes 1. Empty or non-numeric values are kept as written.
            if (ok)
                parts[index] = QString::number(qMax(1, qRound(value * factor)));
        }
        // Copies everything from the end of the previous rewritten parameters up to this command's
        // parameters, including its name.
        result += QStringView(zpl).mid(last, m.capturedStart(2) - last);
        result += orientation + parts.join(QLatin1Char(','));
        last = m.capturedEnd(2);
    }
    // Appends whatever follows the last matched command.
    result += QStringView(zpl).mid(last);
    return result;
}
