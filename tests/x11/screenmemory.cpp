/*
 * Maps the XWD screen file named by ZIBORA_XVFB_SCREEN read-only and shared, checks its header,
 * and points m_pixels at the first pixel row, so Pixel and Grab read what the server shows at the
 * moment they are called. On any failure the constructor leaves a reason in m_why and m_pixels
 * null, which IsOpen reports; Pixel and Grab read m_pixels without checking it, so callers check
 * IsOpen first. The mapping outlives the closed descriptor and is released by the destructor.
 */
#include "tests/x11/screenmemory.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zibtest {

namespace {
// The fields of an XWD file's header that place the pixels; the header is
// written in the server's byte order or in big-endian order, and its
// version (7) tells which.
enum { HeaderSize, Version, Format, Depth, Width, Height, XOffset, ByteOrder, BitmapUnit, BitOrder,
       BitmapPad, BitsPerPixel, BytesPerLine, VisualClass, RedMask, GreenMask, BlueMask, BitsPerRgb,
       ColormapEntries, NColors, Fields = 25 };
constexpr size_t ColorEntry = 12;
} // namespace

ScreenMemory::ScreenMemory()
{
    const char* name = getenv("ZIBORA_XVFB_SCREEN");
    if (!name || !*name) {
        m_why = QStringLiteral("ZIBORA_XVFB_SCREEN names no screen file");
        return;
    }
    const int fd = open(name, O_RDONLY);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        m_why = QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name));
        if (fd >= 0)
            close(fd);
        return;
    }
    m_length = static_cast<size_t>(st.st_size);
    // MAP_SHARED lets later writes to the file by the server show through the mapping.
    m_map = mmap(nullptr, m_length, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (m_map == MAP_FAILED) {
        m_map = nullptr;
        m_why = QStringLiteral("cannot map the screen file");
        return;
    }
    std::array<uint32_t, Fields> h{};
    if (m_length < sizeof(h)) {
        m_why = QStringLiteral("the screen file has no header");
        return;
    }
    std::memcpy(h.data(), m_map, sizeof(h));
    // A version that does not read as 7 in this machine's order means the header was written in
    // the other byte order, so every field is swapped.
    if (h[Version] != 7)
        for (uint32_t& v : h)
            v = __builtin_bswap32(v);
    if (h[Version] != 7 || h[BitsPerPixel] != 32) {
        m_why = QStringLiteral("the screen file is no 32-bit XWD screen");
        return;
    }
    // The pixels follow the header and the colour map, 12 bytes an entry: a 100-byte header with
    // 256 colours puts them at 100 + 3072 = 3172.
    const size_t start = h[HeaderSize] + h[NColors] * ColorEntry;
    m_width = static_cast<int>(h[Width]);
    m_height = static_cast<int>(h[Height]);
    m_stride = static_cast<int>(h[BytesPerLine]);
    // Every row the stride covers, not only the visible width, must lie inside the file.
    if (start + static_cast<size_t>(m_stride) * m_height > m_length) {
        m_why = QStringLiteral("the screen file is shorter than its screen");
        return;
    }
    m_pixels = static_cast<const uint8_t*>(m_map) + start;
}

ScreenMemory::~ScreenMemory()
{
    if (m_map)
        munmap(m_map, m_length);
}

uint32_t ScreenMemory::Pixel(int x, int y) const
{
    uint32_t v;
    std::memcpy(&v, m_pixels + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * 4, 4);
    // The mask drops the top byte of the 32-bit pixel.
    return v & 0xFFFFFF;
}

QImage ScreenMemory::Grab(const QRect& r) const
{
    // Parts of r outside the screen are dropped, so the image has the size of the clipped
    // rectangle, empty if none is left.
    const QRect in = r & QRect(QPoint(0, 0), Size());
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        std::memcpy(out.scanLine(y), m_pixels + static_cast<size_t>(in.y() + y) * m_stride + in.x() * 4,
                    static_cast<size_t>(in.width()) * 4);
    return out;
}

} // namespace zibtest
