#pragma once

#include <QtGlobal>

// The shape of a label template's placeholder: "<<", a name of at least one
// character without '<' or '>', ">>". The template engine fills what has this
// shape and the ZPL colouring of the code editors shows it; both read it
// from here, one on text and one on UTF-8 bytes.
namespace core {

// The length of the placeholder starting at `at` in `text` (anything indexed
// by position with a size(): QStringView, QByteArray), 0 when none starts there.
template <typename Text>
qsizetype zplPlaceholderLength(const Text &text, qsizetype at)
{
    const qsizetype n = text.size();
    if (at + 1 >= n || text[at] != u'<' || text[at + 1] != u'<')
        return 0;
    qsizetype end = at + 2;
    while (end < n && text[end] != u'<' && text[end] != u'>')
        ++end;
    if (end == at + 2 || end + 1 >= n || text[end] != u'>' || text[end + 1] != u'>')
        return 0;
    return end + 2 - at;
}

} // namespace core
