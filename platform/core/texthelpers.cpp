/*
 * Small text helpers: ASCII-only upper-casing, literal substitution, decoding of hex pairs into
 * UTF-16 text, and a blank test.
 */
#include "texthelpers.h"

#include <QByteArray>

#include <cctype>

namespace core {

QString UpperAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // Only a to z change and accented letters keep their case, so ção becomes çãO.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

} // namespace core

QString SubstituiTexto(const QString &text, const QString &part, const QString &replacement)
{
    // An empty part would match at every position, so the text comes back unchanged.
    if (part.isEmpty())
        return text;
    QString result;
    int from = 0;
    for (int at = text.indexOf(part, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(part, from, Qt::CaseSensitive)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        // Searching resumes after the match, so inserted text is never rescanned. Replacing "a"
        // with "aa" in "aa" gives "aaaa".
        from = at + part.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString HexParaTexto(const QString &hexDigits)
{
    QByteArray bytes;
    // A trailing odd digit is ignored, and the first invalid pair stops decoding, keeping the
    // bytes decoded before it.
    for (int i = 0; i + 1 < hexDigits.size(); i += 2) {
        bool ok = false;
        const int byte = hexDigits.mid(i, 2).toInt(&ok, 16);
        // toInt accepts a sign or blanks; a pair must be exactly two hex digits.
        if (!ok || !isxdigit(hexDigits.at(i).toLatin1()) || !isxdigit(hexDigits.at(i + 1).toLatin1()))
            break;
        bytes.append(char(byte));
    }
    QString text;
    // Each two bytes form one UTF-16 unit with the low byte first, and an odd last byte is
    // dropped.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    return text;
}

namespace core {

bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        // Code units of 0x20 and below count as blank, and an empty string counts as blank too.
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

} // namespace core
