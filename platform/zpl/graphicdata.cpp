/*
 * Decodes a graphic's payload into a Bitmap of MSB-first rows. decodeGraphic checks the declared
 * sizes against the label's limit before allocating anything. It then fills a zeroed buffer of
 * whole rows from raw binary, from base64 or zlib-in-base64 (the CRC there only warns), or from
 * ZPL's compressed ASCII hex through expandHex. An error leaves the bitmap empty. Data shorter
 * than declared leaves the remaining bytes zero (white), and longer data is cut at the buffer's
 * end.
 */
#include "graphicdata.h"

#include <QCoreApplication>

#include <zlib.h>

namespace zpl {

namespace {

// Accepts either case; -1 makes expandHex skip the character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Zebra's check of the encoded text: CRC-16/CCITT (polynomial 0x1021, start 0).
quint16 crc16(const QByteArray &text)
{
    // Bitwise and MSB first: each byte is XORed into the high half, then shifted out over eight
    // steps, with the polynomial XORed in whenever the top bit falls out.
    quint16 crc = 0;
    for (char c : text) {
        crc ^= quint16(uchar(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Expands compressed ASCII hex row by row into `out` (already sized).
// G..Y repeat 1..19 times, g..z 20..400 times (added up), ',' ends a row with
// zeros, '!' with ones, ':' repeats the row before.
void expandHex(const QByteArray &data, QByteArray &out, int bytesPerRow)
{
    // Positions count nibbles, since each hex digit is half a byte: a 3-byte row is 6 nibbles.
    const int rowNibbles = bytesPerRow * 2;
    const qint64 totalNibbles = qint64(out.size()) * 2;
    uchar *dst = reinterpret_cast<uchar *>(out.data());
    qint64 nibble = 0; // position in the output
    int repeat = 0;
    // Even positions fill a byte's high half and odd ones its low half; writes past the buffer's
    // end are dropped.
    auto put = [&](int value) {
        if (nibble >= totalNibbles)
            return;
        uchar &b = dst[nibble / 2];
        b = (nibble % 2) ? uchar((b & 0xF0) | value) : uchar((b & 0x0F) | (value << 4));
        ++nibble;
    };
    // Pads from the current position to the row's end, e.g. 2 bytes per row at nibble 5: inRow 1,
    // so 3 more nibbles. At a row start, inRow is 0 and a whole row is filled.
    auto finishRow = [&](int value) {
        const qint64 inRow = nibble % rowNibbles;
        for (qint64 i = inRow; i < rowNibbles; ++i)
            put(value);
    };
    for (int i = 0; i < data.size() && nibble < totalNibbles; ++i) {
        const char c = data[i];
        if (c >= 'G' && c <= 'Y') {
            // Repeat letters add up: 'h' then 'I' gives 40 + 3 = 43 copies of the next digit.
            repeat += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            repeat += (c - 'g' + 1) * 20;
        } else if (c == ',') {
            finishRow(0);
            repeat = 0;
        } else if (c == '!') {
            finishRow(15);
            repeat = 0;
        } else if (c == ':') {
            // Copies the previous row only at a row's start. The position moves on by a row even
            // when the memcpy is skipped because the copy would pass the buffer's end. In mid-row,
            // ':' pads with zeros like ','.
            const qint64 row = nibble / rowNibbles;
            if (nibble % rowNibbles == 0 && row > 0) {
                const qint64 start = (row - 1) * bytesPerRow;
                if (start + 2 * bytesPerRow <= out.size())
                    memcpy(dst + start + bytesPerRow, dst + start, size_t(bytesPerRow));
                nibble += rowNibbles;
            } else {
                finishRow(0);
            }
            repeat = 0;
        } else {
            const int v = hexValue(c);
            if (v < 0)
                continue; // spaces and stray characters
            // A count applies only to the next digit and is then reset.
            const int count = repeat > 0 ? repeat : 1;
            for (int k = 0; k < count && nibble < totalNibbles; ++k)
                put(v);
            repeat = 0;
        }
    }
}

bool inflateInto(const QByteArray &compressed, QByteArray &out)
{
    // Inflates straight into the preallocated bitmap, so avail_out caps the output at the declared
    // size.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // Data that goes on past the declared size is cut there.
    return result == Z_STREAM_END || result == Z_BUF_ERROR || (result == Z_OK && stream.avail_out == 0);
}

} // namespace

GraphicDecoding decodeGraphic(GraphicFormat format, const QByteArray &data, qint64 totalBytes, qint64 bytesPerRow,
                              qint64 maxBytes)
{
    GraphicDecoding result;
    if (bytesPerRow <= 0 || totalBytes <= 0) {
        result.error = QCoreApplication::translate("ZPL", "o gráfico não declara seu tamanho");
        return result;
    }
    // Both sizes are checked before the buffer below is allocated, so a header that declares a
    // huge size allocates nothing.
    if (totalBytes > maxBytes || bytesPerRow > maxBytes) {
        result.error = QCoreApplication::translate("ZPL", "o gráfico declara %1 bytes, mais do que a etiqueta comporta (%2)")
                           .arg(totalBytes)
                           .arg(maxBytes);
        return result;
    }
    if (format == GraphicFormat::CompressedBinary) {
        result.error = QCoreApplication::translate("ZPL", "gráficos binários compactados não são suportados");
        return result;
    }
    // Rounds up, so a partial last row takes a whole row: 10 bytes at 4 per row give 3 rows and a
    // 12-byte buffer.
    const int rows = int((totalBytes + bytesPerRow - 1) / bytesPerRow);
    result.bitmap.bytesPerRow = int(bytesPerRow);
    result.bitmap.rows = rows;
    result.bitmap.bits = QByteArray(qsizetype(rows) * bytesPerRow, '\0');
    QByteArray &out = result.bitmap.bits;

    if (format == GraphicFormat::Binary) {
        memcpy(out.data(), data.constData(), size_t(qMin<qint64>(data.size(), out.size())));
        return result;
    }

    const QByteArray trimmed = data.trimmed();
    const bool z64 = trimmed.startsWith(":Z64:");
    if (z64 || trimmed.startsWith(":B64:")) {
        // Drops the five-character header; the CRC after the next colon is computed over the
        // base64 text, not the decoded bytes.
        QByteArray payload = trimmed.mid(5);
        QByteArray crcText;
        const int colon = payload.indexOf(':');
        if (colon >= 0) {
            crcText = payload.mid(colon + 1).trimmed();
            payload.truncate(colon);
        }
        bool crcOk = false;
        const uint crc = crcText.toUInt(&crcOk, 16);
        // A missing or wrong CRC only sets a warning; decoding goes on.
        if (!crcOk || crc != crc16(payload))
            result.warning = QCoreApplication::translate("ZPL", "o CRC do gráfico não confere com seus dados");
        const auto decoded = QByteArray::fromBase64Encoding(payload);
        if (!decoded) {
            result.error = QCoreApplication::translate("ZPL", "os dados base64 do gráfico estão malformados");
            return result;
        }
        if (z64) {
            if (!inflateInto(*decoded, out)) {
                result.error = QCoreApplication::translate("ZPL", "os dados compactados do gráfico estão malformados");
                return result;
            }
        } else {
            memcpy(out.data(), decoded.decoded.constData(), size_t(qMin<qint64>(decoded.decoded.size(), out.size())));
        }
        return result;
    }
    // Any data without a base64 header is read as compressed hex.
    expandHex(trimmed, out, int(bytesPerRow));
    return result;
}

} // namespace zpl
