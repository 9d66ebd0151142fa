#pragma once
// The dots of a graphic field (^GF) or a stored graphic (~DG): ASCII hex with
// ZPL's run-length compression, base64 (:B64:) and zlib-compressed base64
// (:Z64:), each checked against its CRC, or raw binary.
#include <QByteArray>
#include <QString>

namespace zpl {

struct Bitmap
{
    QByteArray bits;     // rows * bytesPerRow bytes, MSB first, 1 = black
    int bytesPerRow = 0;
    int rows = 0;
    bool isNull() const { return rows <= 0 || bytesPerRow <= 0; }
};

struct GraphicDecoding
{
    Bitmap bitmap;
    QString warning; // drawn, but something in the data was off
    QString error;   // nothing drawn
};

enum class GraphicFormat { AsciiHex, Binary, CompressedBinary };

// `totalBytes` and `bytesPerRow` as the command declares them; `maxBytes` the
// most this label may spend on one graphic: more is refused before anything is
// allocated.
GraphicDecoding decodeGraphic(GraphicFormat format, const QByteArray &data, qint64 totalBytes, qint64 bytesPerRow,
                              qint64 maxBytes);

} // namespace zpl
