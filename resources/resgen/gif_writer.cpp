/*
 * Builds a GIF89a file in memory and opens the target at the end, so rejected input leaves an
 * existing file untouched. writeGif() scans every frame to make one shared palette, then writes
 * the header, the palette and a block per frame. For each frame, pixels become palette indices,
 * lzwEncode() turns these into codes and CodeWriter packs the codes into bytes.
 */
#include "gif_writer.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <vector>

namespace {

// Packs variable-width LZW codes least significant bit first and emits them as
// data sub-blocks of at most 255 bytes.
class CodeWriter
{
public:
    // Fewer than 8 bits are pending on entry and codes have at most 12, so the accumulator cannot
    // overflow. The 3-bit codes 4, 1, 6 add up to 0x18C in 9 bits: 0x8C goes out and a single 1
    // bit stays.
    void put(int code, int width)
    {
        acc_ |= quint32(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    // Pads the last byte with zero bits. 300 bytes then become blocks of 255 and 45, each after
    // its length, and a zero length ends the data.
    QByteArray finish()
    {
        if (bits_ > 0)
            bytes_.append(char(acc_ & 0xff));
        QByteArray out;
        for (int i = 0; i < bytes_.size(); i += 255) {
            const int n = std::min(255, int(bytes_.size()) - i);
            out.append(char(n));
            out.append(bytes_.mid(i, n));
        }
        out.append(char(0));
        return out;
    }

private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int bits_ = 0;
};

// prefix is the code of the longest known run. When the next pixel makes an unknown run, the code
// goes out and the longer run gets the next number. With minCodeSize 2, the indices 1 1 1 1 give 4
// (clear), 1, 6, 1, 5 (end).
QByteArray lzwEncode(const std::vector<uchar>& indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeWriter w;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode;
    std::unordered_map<quint32, int> table;
    w.put(clearCode, codeSize);
    if (indices.empty()) {
        w.put(endCode, codeSize);
        return w.finish();
    }
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        // Codes stay below 4096 and indices below 256, so no two pairs share a key.
        const quint32 key = (quint32(prefix) << 8) | quint32(k);
        const auto it = table.find(key);
        if (it != table.end()) {
            prefix = it->second;
            continue;
        }
        w.put(prefix, codeSize);
        table.emplace(key, ++lastCode);
        // The decoder adds its entries one code later, so 3-bit codes widen when entry 8 is added,
        // not at entry 7.
        if (lastCode >= (1 << codeSize) && codeSize < 12)
            ++codeSize;
        if (lastCode == 4095) {
            // Table full: start over so codes never exceed 12 bits.
            w.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        prefix = k;
    }
    w.put(prefix, codeSize);
    w.put(endCode, codeSize);
    return w.finish();
}

void putU16(QByteArray& out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

int colourDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

bool writeGif(const QString& path, const QVector<QImage>& input, int delayCs)
{
    if (input.isEmpty())
        return false;
    QVector<QImage> frames;
    for (const QImage& f : input)
        frames.append(f.convertToFormat(QImage::Format_ARGB32));
    const int width = frames.first().width();
    const int height = frames.first().height();
    for (const QImage& f : frames) {
        if (f.size() != frames.first().size())
            return false;
    }

    // Palette: opaque colours by frequency, plus one transparent slot when needed.
    QHash<QRgb, int> counts;
    bool transparent = false;
    for (const QImage& f : frames) {
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) < 128)
                    transparent = true;
                else
                    ++counts[line[x] | 0xff000000u];
            }
        }
    }
    std::vector<std::pair<int, QRgb>> byCount;
    // Negated counts make the ascending sort put frequent colours first. Ties go by colour value,
    // so the result does not depend on hash order.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(-it.value(), it.key());
    std::sort(byCount.begin(), byCount.end());
    const int maxColours = transparent ? 255 : 256;
    std::vector<QRgb> palette;
    for (const auto& c : byCount) {
        if (int(palette.size()) == maxColours)
            break;
        palette.push_back(c.second);
    }
    const int transparentIndex = transparent ? int(palette.size()) : -1;
    if (transparent)
        palette.push_back(0xff000000u);
    // Happens when the frames have no pixels: any pixel adds a colour or sets transparent.
    if (palette.empty())
        palette.push_back(0xff000000u);
    // The palette length must be a power of two: 5 colours need 3 bits and are padded to 8.
    int bitsPerIndex = 1;
    while ((1 << bitsPerIndex) < int(palette.size()))
        ++bitsPerIndex;
    palette.resize(size_t(1) << bitsPerIndex, 0xff000000u);

    // The transparent slot holds black too; indexing it could make real black pixels transparent.
    QHash<QRgb, int> indexOf;
    for (int i = 0; i < int(palette.size()); ++i) {
        if (i != transparentIndex && !indexOf.contains(palette[size_t(i)]))
            indexOf.insert(palette[size_t(i)], i);
    }
    // The nearest-colour search is for colours that did not fit in the palette. Its result is
    // stored, so each is searched once.
    auto lookup = [&](QRgb c) {
        c |= 0xff000000u;
        const auto it = indexOf.constFind(c);
        if (it != indexOf.constEnd())
            return it.value();
        int best = 0, bestDistance = INT_MAX;
        for (int i = 0; i < int(palette.size()); ++i) {
            if (i == transparentIndex)
                continue;
            const int d = colourDistance(c, palette[size_t(i)]);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        indexOf.insert(c, best);
        return best;
    };

    QByteArray out("GIF89a");
    putU16(out, width);
    putU16(out, height);
    out.append(char(0x80 | ((bitsPerIndex - 1) << 4) | (bitsPerIndex - 1)));
    out.append(char(transparent ? transparentIndex : 0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    const bool animated = frames.size() > 1;
    if (animated) {
        out.append("\x21\xff\x0b", 3);
        out.append("NETSCAPE2.0");
        out.append("\x03\x01", 2);
        putU16(out, 0); // loop for ever
        out.append(char(0));
    }
    // GIF asks for at least 2 here, even with a two-colour palette.
    const int minCodeSize = std::max(2, bitsPerIndex);
    for (const QImage& f : frames) {
        if (animated || transparent) {
            out.append("\x21\xf9\x04", 3);
            // Disposal "restore to background" so transparent pixels of the next
            // frame do not show the previous one through.
            out.append(char((animated ? 2 << 2 : 0) | (transparent ? 1 : 0)));
            putU16(out, animated ? delayCs : 0);
            out.append(char(transparent ? transparentIndex : 0));
            out.append(char(0));
        }
        out.append(char(0x2c));
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, width);
        putU16(out, height);
        out.append(char(0));
        // transparentIndex is -1 without transparency, but then no pixel has alpha below 128, so
        // -1 is never stored.
        std::vector<uchar> indices;
        indices.reserve(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < width; ++x)
                indices.push_back(uchar(qAlpha(line[x]) < 128 ? transparentIndex : lookup(line[x])));
        }
        out.append(char(minCodeSize));
        out.append(lzwEncode(indices, minCodeSize));
    }
    out.append(char(0x3b));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // flush() brings out write errors that the file's buffer would otherwise hide.
    return file.write(out) == out.size() && file.flush();
}
