/*
 * Keeps named graphics and formats in two hashes under one byte budget. m_used is the sum of every
 * stored bitmap's bit size and every format's caller-given size. Each store first calls remove on
 * the name, which clears it from both hashes. So a name holds either a graphic or a format, never
 * both, and a replaced entry's old bytes are freed before the new size is checked. Lookups return
 * pointers into the hashes, or null when the name is absent.
 */
#include "labelstore.h"

namespace zpl {

QByteArray LabelStore::normalName(const QByteArray &name, const QByteArray &defaultExtension)
{
    QByteArray n = name.trimmed().toUpper();
    // Only what follows the first colon is kept, so " r:logo.grf" is trimmed and uppercased to
    // "R:LOGO.GRF" and becomes "LOGO.GRF".
    const int colon = n.indexOf(':');
    if (colon >= 0)
        n = n.mid(colon + 1);
    // defaultExtension is appended as passed, without uppercasing: "logo" with "GRF" gives
    // "LOGO.GRF".
    if (!n.contains('.'))
        n += '.' + defaultExtension;
    return n;
}

bool LabelStore::storeGraphic(const QByteArray &name, const Bitmap &bitmap)
{
    // Example with budget 100 and m_used 60, 40 of it from "A": storing a new 70-byte "A" first
    // drops m_used to 20, and 90 fits. If the check fails, the old entry stays removed.
    remove(name);
    if (m_used + bitmap.bits.size() > m_budget)
        return false;
    m_used += bitmap.bits.size();
    m_graphics.insert(name, bitmap);
    return true;
}

const Bitmap *LabelStore::graphic(const QByteArray &name) const
{
    auto it = m_graphics.constFind(name);
    return it == m_graphics.constEnd() ? nullptr : &*it;
}

bool LabelStore::storeFormat(const QByteArray &name, const QList<Command> &commands, qint64 bytes)
{
    remove(name);
    if (m_used + bytes > m_budget)
        return false;
    m_used += bytes;
    m_formats.insert(name, {commands, bytes});
    return true;
}

const QList<Command> *LabelStore::format(const QByteArray &name) const
{
    auto it = m_formats.constFind(name);
    return it == m_formats.constEnd() ? nullptr : &it->first;
}

void LabelStore::remove(const QByteArray &name)
{
    if (auto it = m_graphics.find(name); it != m_graphics.end()) {
        m_used -= it->bits.size();
        m_graphics.erase(it);
    }
    if (auto it = m_formats.find(name); it != m_formats.end()) {
        m_used -= it->second;
        m_formats.erase(it);
    }
}

} // namespace zpl
