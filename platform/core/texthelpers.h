#pragma once

#include <QString>

// Text routines shared by every layer.

namespace core {

// Upper case of the letters a to z only; every other character stays as it is.
QString UpperAscii(const QString &text);

// True when the text holds nothing but blanks and control characters
// (characters up to the blank).
bool isBlank(const QString &text);

} // namespace core

// The two text routines of the host's shared routines, under the names the
// host interface gives them.

// Every occurrence of `part` replaced, scanning left to right, case-sensitive.
QString SubstituiTexto(const QString &text, const QString &part, const QString &replacement);

// Text from hexadecimal digits: byte pairs, UTF-16 code units low byte first.
QString HexParaTexto(const QString &hexDigits);
