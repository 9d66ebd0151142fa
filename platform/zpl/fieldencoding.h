#pragma once
// Field data as bytes to text: ^FH hex escapes, then the character set ^CI
// chose (0-13 code page 850, 27 code page 1252, 28 UTF-8, 29/30 UTF-16,
// 31-36 the other Windows code pages).
#include <QByteArray>
#include <QString>

namespace zpl {

// Replaces every `indicator` followed by two hex digits by that byte.
QByteArray unescapeHex(const QByteArray &data, char indicator);

class CharacterSet
{
public:
    // Chooses the set for ^CI's number; false (the set in force kept) for a
    // number this renderer has no table for.
    bool select(int number);
    QString decode(const QByteArray &bytes) const;

private:
    const char *m_codec = "IBM850";
};

} // namespace zpl
