#pragma once
// What a ZPL text stores for later labels: graphics (~DG, recalled by ^XG and
// ^IM) and formats (^DF, recalled by ^XF). Names are compared without the
// device letter and without regard to case; the total size is bounded.
#include "commandreader.h"
#include "graphicdata.h"

#include <QHash>
#include <QList>

namespace zpl {

class LabelStore
{
public:
    explicit LabelStore(qint64 budgetBytes) : m_budget(budgetBytes) {}

    // False when the store has no room left for it.
    bool storeGraphic(const QByteArray &name, const Bitmap &bitmap);
    const Bitmap *graphic(const QByteArray &name) const;
    bool storeFormat(const QByteArray &name, const QList<Command> &commands, qint64 bytes);
    const QList<Command> *format(const QByteArray &name) const;
    void remove(const QByteArray &name);

    // "R:LOGO.GRF" and "logo.grf" are one name; a name without an extension
    // takes `defaultExtension`.
    static QByteArray normalName(const QByteArray &name, const QByteArray &defaultExtension);

private:
    qint64 m_budget;
    qint64 m_used = 0;
    QHash<QByteArray, Bitmap> m_graphics;
    QHash<QByteArray, QPair<QList<Command>, qint64>> m_formats;
};

} // namespace zpl
