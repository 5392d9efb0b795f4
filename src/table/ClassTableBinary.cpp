#include "table/ClassTable.h"
#include "table/ClassTableFileIo.h"

#include "util/TextEncoding.h"
#include "util/FileHelpers.h"
#include "util/FileStamp.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kSignature[22] = "CLASS_TABLE V1.000PDB";
constexpr std::size_t kCharsetOffset = 4092;
constexpr std::size_t kHeaderSize = 4104;
// Chord files are a few kilobytes; a table file beyond this is not one of ours, and holding its
// cells would cost many times its size in memory.
constexpr std::size_t kMaxTableFileSize = static_cast<std::size_t>(16) * 1024 * 1024;

void PutInt32(std::string& image, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    image[offset] = static_cast<char>(bits & 0xFF);
    image[offset + 1] = static_cast<char>((bits >> 8) & 0xFF);
    image[offset + 2] = static_cast<char>((bits >> 16) & 0xFF);
    image[offset + 3] = static_cast<char>((bits >> 24) & 0xFF);
}

std::int32_t GetInt32(std::string_view image, std::size_t offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(image.data() + offset);
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

} // namespace

bool CClassTable::ReadTableFile(const std::string& path, std::string& bytes)
{
    if (path.empty())
        return false;
    // Not blocking and regular files only: a named pipe must not stall the reader. A buffer that
    // keeps its length between files (TableReadBuffer) is cleared only where it grows.
    FileStamp stamp;
    return ReadFileWithStamp(path, bytes, stamp, kMaxTableFileSize) && !bytes.empty();
}

std::string CClassTable::BuildBinaryImage() const
{
    if (!BeginReading())
        return {};
    const int rows = m_nRows;
    const int columns = m_nColumns;
    std::size_t size = kHeaderSize;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int length = GetLength(c, r);
            size += 4 + (length > 0 ? static_cast<std::size_t>(length) + 1 : 0);
        }
    }
    // The image and the one zero byte after it, which readers never look at.
    std::string image(size + 1, '\0');
    std::memcpy(image.data(), kSignature, sizeof kSignature);
    PutInt32(image, kCharsetOffset, m_nCharset);
    PutInt32(image, kCharsetOffset + 4, columns);
    PutInt32(image, kCharsetOffset + 8, rows);

    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    std::size_t offset = kHeaderSize;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int length = GetLength(c, r);
            PutInt32(image, offset, length);
            offset += 4;
            if (length <= 0)
                continue;
            const std::string& text = *FindCell(c, r);
            // The length field counts the UTF-8 bytes and fixes the data area at length + 1 bytes;
            // a conversion that came out longer is cut so that it can never spill into the next
            // record. The area's last byte always stays zero.
            const std::string converted = convert ? converter.FromUtf8(text) : std::string();
            const std::string& bytes = convert ? converted : text;
            const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(length));
            std::memcpy(image.data() + offset, bytes.data(), count);
            offset += static_cast<std::size_t>(length) + 1;
        }
    }
    EndAccess();
    return image;
}

bool CClassTable::WriteBinary(const std::string& path) const
{
    return WriteTableFile(path, [this] { return BuildBinaryImage(); });
}

bool CClassTable::ParseBinaryImage(std::string_view image)
{
    Clear();
    if (image.size() < sizeof kSignature || std::memcmp(image.data(), kSignature, sizeof kSignature) != 0)
        return false;
    if (image.size() < kHeaderSize)
        return false;
    const std::int32_t charset = GetInt32(image, kCharsetOffset);
    const std::int32_t columns = GetInt32(image, kCharsetOffset + 4);
    const std::int32_t rows = GetInt32(image, kCharsetOffset + 8);
    const std::int32_t previousFileCharset = m_nFileCharset;
    // Every record takes four bytes at least, so counts that would need more records than the
    // file could hold are damage. So is a column count beyond the file's length even with no rows
    // to hold it: taken as it stands, every later copy, growth or save of the table would cost
    // that many cells (a header of 0 rows and 2^31 - 1 columns asks for hundreds of gigabytes).
    const std::uint64_t recordRoom = (image.size() - kHeaderSize) / 4;
    if (columns > 0 && static_cast<std::uint64_t>(columns) > image.size())
        return false;
    if (columns > 0 && rows > 0 &&
        static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) > recordRoom)
        return false;
    SetSize(columns, rows);
    m_nFileCharset = charset;

    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    std::size_t offset = kHeaderSize;
    // Every record takes at least four bytes, so the loops end with the image even for counts
    // far larger than the file could hold. Rows without columns hold no records: there is
    // nothing to walk, however many rows the header claims (counting through 2^31 - 1 empty
    // rows took seconds).
    const std::int32_t rowsToWalk = columns > 0 ? rows : 0;
    for (std::int32_t r = 0; r < rowsToWalk; ++r) {
        for (std::int32_t c = 0; c < columns; ++c) {
            if (image.size() - offset < 4) {
                Clear();
                m_nFileCharset = previousFileCharset;
                return false;
            }
            const std::int32_t length = GetInt32(image, offset);
            offset += 4;
            if (c == 0) {
                const std::size_t recordsLeft = (image.size() - offset) / 4 + 1;
                m_Cells.reserve(std::min<std::size_t>(static_cast<std::size_t>(rows), recordsLeft / static_cast<std::size_t>(columns) + 1));
                ReserveNextRow(r, std::min<std::size_t>(static_cast<std::size_t>(columns), recordsLeft));
            }
            if (length <= 0) {
                StoreText(c, r, {});
                continue;
            }
            const std::size_t area = static_cast<std::size_t>(length) + 1;
            if (image.size() - offset < area) {
                Clear();
                m_nFileCharset = previousFileCharset;
                return false;
            }
            std::string_view text = image.substr(offset, area);
            text = text.substr(0, text.find('\0'));
            if (convert)
                StoreText(c, r, converter.ToUtf8(text));
            else
                StoreText(c, r, text);
            offset += area;
        }
    }
    return true;
}

bool CClassTable::ReadBinary(const std::string& path)
{
    Clear();
    const bool ok = ReadTableFile(path, TableReadBuffer()) && ParseBinaryImage(TableReadBuffer());
    ReleaseTableReadBuffer();
    return ok;
}
