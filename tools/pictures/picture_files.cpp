/*
 * Turns finished drawings into file bytes. The bitmap and JPEG writers build the whole file in
 * memory and hand it to save, while PNG goes through Qt's own writer; a file that cannot be
 * written raises a runtime_error. For 8-bit bitmaps, toPalette must run first: it gathers the
 * distinct colours with their pixel counts, splits them into boxes, averages each box into a
 * palette entry and maps every pixel to its nearest entry.
 */
#include "tools/pictures/picture_files.h"

#include <jpeglib.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace pictures {

namespace {

struct Shade {
  QRgb colour;
  std::int64_t count;
};

int channel(QRgb c, int which) {
  return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// A group of colours that will share one palette entry. count, widest and range are derived from
// shades, so measure must run again after shades changes.
struct Box {
  std::vector<Shade> shades;
  std::int64_t count = 0;
  int widest = 0;
  int range = 0;

  void measure() {
    count = 0;
    // Starting below zero lets the first channel win even when the box holds a single colour and
    // every range is 0. On a tie the earlier channel stays.
    range = -1;
    for (const Shade& s : shades) count += s.count;
    for (int c = 0; c < 3; ++c) {
      int low = 255;
      int high = 0;
      for (const Shade& s : shades) {
        low = std::min(low, channel(s.colour, c));
        high = std::max(high, channel(s.colour, c));
      }
      if (high - low > range) {
        range = high - low;
        widest = c;
      }
    }
  }

  // Weighted by pixels, so a common colour pulls the entry towards itself. It divides by count,
  // which measure must have set; adding 0.5 rounds to the nearest whole value.
  [[nodiscard]] QRgb mean() const {
    double r = 0, g = 0, b = 0;
    for (const Shade& s : shades) {
      r += double(qRed(s.colour)) * double(s.count);
      g += double(qGreen(s.colour)) * double(s.count);
      b += double(qBlue(s.colour)) * double(s.count);
    }
    const double n = double(count);
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
  }
};

// Lowest byte first, as bitmap files need: 3780 is 0x0EC4 and is written as C4 0E.
void putU16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

QByteArray bmpHeaders(int width, int height, int bits, int paletteEntries) {
  // Rows are padded to a multiple of 4 bytes: a width of 431 takes 432 bytes at 8 bits, and a
  // width of 5 takes 16 at 24 bits. The writers compute the same length for their rows, and the
  // two must agree.
  const int rowBytes = ((width * bits / 8) + 3) & ~3;
  const std::uint32_t pixelBytes = std::uint32_t(rowBytes) * std::uint32_t(height);
  // The pixels follow the two headers and the palette of 4 bytes an entry: 1078 with 256 colours,
  // 54 with none.
  const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(paletteEntries);
  QByteArray out;
  out.append("BM");
  putU32(out, offset + pixelBytes);
  putU32(out, 0);
  putU32(out, offset);
  putU32(out, 40);
  putU32(out, std::uint32_t(width));
  putU32(out, std::uint32_t(height));  // positive: rows from the bottom up
  putU16(out, 1);
  putU16(out, bits);
  putU32(out, 0);  // BI_RGB, no compression
  putU32(out, pixelBytes);
  putU32(out, 3780);  // 96 dots per inch
  putU32(out, 3780);
  putU32(out, std::uint32_t(paletteEntries));
  putU32(out, 0);
  return out;
}

void save(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

QImage toPalette(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, std::int64_t> histogram;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // The top byte of an RGB32 pixel carries no meaning, so it is set to one value; otherwise
    // equal colours could be counted apart.
    for (int x = 0; x < rgb.width(); ++x) ++histogram[row[x] | 0xFF000000u];
  }
  Box all;
  for (const auto& [colour, count] : histogram) all.shades.push_back({colour, count});
  // A hash map has no fixed order. Sorting by colour makes the splits start from the same sequence
  // for the same picture.
  std::sort(all.shades.begin(), all.shades.end(),
            [](const Shade& a, const Shade& b) { return a.colour < b.colour; });
  all.measure();
  std::vector<Box> boxes{all};
  // Split the box that spans most (weighted by how many pixels it holds)
  // at the median of its widest channel, until there are 256.
  while (boxes.size() < 256) {
    // An index equal to the size means that nothing has been picked yet.
    std::size_t pick = boxes.size();
    double best = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].shades.size() < 2) continue;
      const double score = double(boxes[i].range) * std::sqrt(double(boxes[i].count));
      if (score > best || pick == boxes.size()) {
        best = score;
        pick = i;
      }
    }
    // Every box is down to one colour, so a picture with fewer than 256 colours keeps them all
    // exactly.
    if (pick == boxes.size()) break;
    Box& box = boxes[pick];
    const int c = box.widest;
    std::sort(box.shades.begin(), box.shades.end(), [c](const Shade& a, const Shade& b) {
      return channel(a.colour, c) < channel(b.colour, c);
    });
    // Walks up to the first cut with at least half the pixels below it. Counts 10, 1, 1 cut after
    // the first shade.
    std::int64_t half = 0;
    std::size_t cut = 1;
    for (; cut < box.shades.size(); ++cut) {
      half += box.shades[cut - 1].count;
      if (half * 2 >= box.count) break;
    }
    // Counts 1, 1, 10 run through to 3, which would leave the upper box empty; the clamp brings
    // the cut back to 2.
    cut = std::clamp<std::size_t>(cut, 1, box.shades.size() - 1);
    Box upper;
    upper.shades.assign(box.shades.begin() + std::ptrdiff_t(cut), box.shades.end());
    // The upper part has been copied by now. The lower one is finished before push_back, which may
    // move the boxes and leave this reference dangling.
    box.shades.resize(cut);
    box.measure();
    upper.measure();
    boxes.push_back(std::move(upper));
  }
  QList<QRgb> table;
  for (const Box& box : boxes) table.push_back(box.mean());
  while (table.size() < 256) table.push_back(qRgb(0, 0, 0));

  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  // Remembers the entry found for a colour, so the search through the palette runs once per
  // distinct colour and not once per pixel.
  std::unordered_map<QRgb, uchar> nearest;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = row[x] | 0xFF000000u;
      auto found = nearest.find(c);
      if (found == nearest.end()) {
        int bestIndex = 0;
        int bestDistance = 1 << 30;
        // Looks only at entries made from boxes, not at the black ones that fill up the table.
        for (int i = 0; i < int(boxes.size()); ++i) {
          const QRgb p = table[i];
          const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
          // A squared distance in which green counts most and blue least. Its largest value, 9 ·
          // 255² = 585225, is far below the starting distance.
          const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
          if (d < bestDistance) {
            bestDistance = d;
            bestIndex = i;
          }
        }
        found = nearest.emplace(c, uchar(bestIndex)).first;
      }
      out[x] = found->second;
    }
  }
  return indexed;
}

void writeBmp8(const QImage& indexed, const QString& path) {
  if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != 256)
    throw std::runtime_error("writeBmp8 needs an Indexed8 picture with 256 colours");
  const int width = indexed.width();
  const int height = indexed.height();
  QByteArray out = bmpHeaders(width, height, 8, 256);
  // A palette entry is stored as blue, green, red and a zero byte.
  for (const QRgb c : indexed.colorTable()) {
    out.append(char(qBlue(c)));
    out.append(char(qGreen(c)));
    out.append(char(qRed(c)));
    out.append('\0');
  }
  const int rowBytes = (width + 3) & ~3;
  // The positive height in the header promises rows from the bottom up, so the last row goes
  // first. Only width bytes are copied, and the padding stays zero.
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    std::copy_n(indexed.constScanLine(y), width, row.data());
    out.append(row);
  }
  save(out, path);
}

void writeBmp24(const QImage& picture, const QString& path) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  QByteArray out = bmpHeaders(width, height, 24, 0);
  const int rowBytes = (width * 3 + 3) & ~3;
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      row[3 * x] = char(qBlue(in[x]));
      row[3 * x + 1] = char(qGreen(in[x]));
      row[3 * x + 2] = char(qRed(in[x]));
    }
    out.append(row);
  }
  save(out, path);
}

void writeJpeg(const QImage& picture, const QString& path, int quality) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set before. Quality and sampling
  // come after, because this call would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full colour resolution: thin red lines stay red.
  for (int c = 0; c < 3; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The library advances next_scanline itself as it takes rows. The cast is there because its
    // row type is not const; the pixels are only read.
    JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // jpeg_mem_dest allocated the buffer and leaves it to the caller. The bytes are copied and the
  // buffer freed before save, which may throw.
  const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
  std::free(buffer);
  save(bytes, path);
}

void writePng(const QImage& picture, const QString& path) {
  if (!picture.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace pictures
