#include "fieldencoding.h"

#include <QStringDecoder>

namespace zpl {

QByteArray unescapeHex(const QByteArray &data, char indicator)
{
    QByteArray out;
    out.reserve(data.size());
    for (int i = 0; i < data.size(); ++i) {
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
    const char *codec = nullptr;
    if (number >= 0 && number <= 13)
        codec = "IBM850";
    else if (number == 27)
        codec = "windows-1252";
    else if (number == 28)
        codec = "UTF-8";
    else if (number == 29)
        codec = "UTF-16BE";
    else if (number == 30)
        codec = "UTF-16LE";
    else if (number == 31)
        codec = "windows-1250";
    else if (number == 33)
        codec = "windows-1251";
    else if (number == 34)
        codec = "windows-1253";
    else if (number == 35)
        codec = "windows-1254";
    else if (number == 36)
        codec = "windows-1255";
    if (!codec)
        return false;
    m_number = number;
    m_codec = codec;
    return true;
}

QString CharacterSet::decode(const QByteArray &bytes) const
{
    QStringDecoder decoder(m_codec);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

} // namespace zpl
