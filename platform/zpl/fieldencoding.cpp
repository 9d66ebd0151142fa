/*
 * Field bytes become text in two steps: unescapeHex replaces each indicator and two hex digits
 * with one raw byte, then a CharacterSet decodes the bytes with the codec name that select last
 * set from a ^CI number.
 */
#include "fieldencoding.h"

#include <QHash>
#include <QStringDecoder>

namespace zpl {

QByteArray unescapeHex(const QByteArray &data, char indicator)
{
    QByteArray out;
    out.reserve(data.size());
    for (int i = 0; i < data.size(); ++i) {
        // Both digits must lie inside the data; an indicator among the last two bytes, or one
        // before non-hex digits, is copied as it stands.
        if (data[i] == indicator && i + 2 < data.size()) {
            bool ok = false;
            const int value = data.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(value);
                i += 2;
                continue;
            }
        }
        out += data[i];
    }
    return out;
}

bool CharacterSet::select(int number)
{
    static const QHash<int, const char *> codecs = {
        {27, "windows-1252"}, {28, "UTF-8"},        {29, "UTF-16BE"},     {30, "UTF-16LE"},
        {31, "windows-1250"}, {33, "windows-1251"}, {34, "windows-1253"}, {35, "windows-1254"},
        {36, "windows-1255"},
    };
    // Every number from 0 to 13 shares one codec; a number missing from the table gives nullptr,
    // so m_codec keeps its earlier name.
    const char *codec = number >= 0 && number <= 13 ? "IBM850" : codecs.value(number);
    if (!codec)
        return false;
    m_codec = codec;
    return true;
}

QString CharacterSet::decode(const QByteArray &bytes) const
{
    QStringDecoder decoder(m_codec);
    // A codec name the decoder does not know falls back to Latin-1, one character per byte.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace zpl
