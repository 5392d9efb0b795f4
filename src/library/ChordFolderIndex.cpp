#include "library/ChordFolderIndex.h"

#include "settings/StorageFolders.h"
#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Layout, all numbers little-endian:
//   "QVCIDX\r\n", version u32, charset i32, folder (u32 length + bytes),
//   folder stamp: size u64, modified i64, changed i64, inode u64 (all zero for none),
//   record count u32,
//   per record: name (u32 + bytes), size u64, modified i64, changed i64, inode u64,
//               flags u8 (1 valid, 2 moveable, 4 scale), difficulty i32,
//               chord name (u32 + bytes), stored base note (u32 + bytes), instrument id (u32 + bytes),
//   order count u32, order u32 each,
//   checksum u64 of every byte before it.
// Records are in byte order of their names, each name once, as the folder listing gives them.
// Only trusted facts are written: a file changed moments before it was read is read again.

namespace {

constexpr std::string_view kMagic = "QVCIDX\r\n";
constexpr std::uint8_t kFlagValid = 1;
constexpr std::uint8_t kFlagMoveable = 2;
constexpr std::uint8_t kFlagScale = 4;
// The smallest record: five empty texts' lengths, four stamp fields, flags and difficulty.
constexpr std::size_t kMinRecordBytes = 5 * 4 + 4 * 8 + 1 + 4;

} // namespace

// A checksum that notices damage (not tampering), eight bytes at a time.
std::uint64_t CChordFolderIndex::Checksum(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * 0x100000001b3ULL;
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i)
        hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ULL;
    return hash ^ (hash >> 32);
}

namespace {

class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}
    template <typename T>
    void Number(T value)
    {
        auto bits = static_cast<std::uint64_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i, bits >>= 8)
            m_out += static_cast<char>(bits & 0xFF);
    }
    void Text(std::string_view text)
    {
        Number(static_cast<std::uint32_t>(text.size()));
        m_out += text;
    }

private:
    std::string& m_out;
};

// Reads the fields back; any read past the end makes the whole reading fail.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    template <typename T>
    bool Number(T& value)
    {
        if (m_bytes.size() - m_at < sizeof(T))
            return false;
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += sizeof(T);
        value = static_cast<T>(bits);
        return true;
    }
    bool Text(std::string& text)
    {
        std::uint32_t length = 0;
        if (!Number(length) || m_bytes.size() - m_at < length)
            return false;
        text.assign(m_bytes.substr(m_at, length));
        m_at += length;
        return true;
    }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::string CChordFolderIndex::DefaultIndexDir()
{
    const std::string strCache = PerUserCacheDir();
    return strCache.empty() ? std::string() : strCache + "Vantory/Quorvel/";
}

std::string CChordFolderIndex::NormalFolder(const std::string& strFolder)
{
    std::error_code error;
    fs::path path = fs::absolute(PathFromUtf8(strFolder), error);
    if (error)
        path = PathFromUtf8(strFolder);
    std::string strNormal = PathToUtf8(path.lexically_normal());
    while (strNormal.size() > 1 && strNormal.back() == '/')
        strNormal.pop_back();
    return strNormal;
}

std::string CChordFolderIndex::IndexFilePath(const std::string& strIndexDir, const std::string& strFolder)
{
    // FNV-1a of the folder: a short, stable file name; the folder itself is recorded inside, so
    // that two folders with the same hash never share an index.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : NormalFolder(strFolder))
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    char name[40];
    std::snprintf(name, sizeof name, "chords-%016llx.index", static_cast<unsigned long long>(hash));
    std::string strDir = strIndexDir;
    if (!strDir.empty() && strDir.back() != '/')
        strDir += '/';
    return strDir + name;
}

std::string CChordFolderIndex::Build(const std::string& strFolder, int nCharset, const Contents& contents)
{
    const std::vector<Record>& records = contents.records;
    const std::vector<std::uint32_t>& order = contents.order;
    std::string out;
    out.reserve(64 + records.size() * 96 + order.size() * 4);
    Writer write(out);
    out += kMagic;
    write.Number(kVersion);
    write.Number(static_cast<std::int32_t>(nCharset));
    write.Text(NormalFolder(strFolder));
    write.Number(contents.folderStamp.nSize);
    write.Number(contents.folderStamp.nModifiedNs);
    write.Number(contents.folderStamp.nChangedNs);
    write.Number(contents.folderStamp.nInode);
    write.Number(static_cast<std::uint32_t>(records.size()));
    for (const Record& record : records) {
        const ChordFileFacts& facts = record.facts;
        write.Text(record.strName);
        write.Number(facts.stamp.nSize);
        write.Number(facts.stamp.nModifiedNs);
        write.Number(facts.stamp.nChangedNs);
        write.Number(facts.stamp.nInode);
        write.Number(static_cast<std::uint8_t>((facts.bValid ? kFlagValid : 0) | (facts.bMoveable ? kFlagMoveable : 0) |
                                               (facts.bScale ? kFlagScale : 0)));
        write.Number(static_cast<std::int32_t>(facts.nDifficulty));
        write.Text(facts.strChordName);
        write.Text(facts.strStoredBaseNote);
        write.Text(facts.strInstrument);
    }
    write.Number(static_cast<std::uint32_t>(order.size()));
    for (const std::uint32_t code : order)
        write.Number(code);
    write.Number(Checksum(out));
    return out;
}

bool CChordFolderIndex::Parse(std::string_view bytes, const std::string& strFolder, int nCharset, Contents& contents)
{
    contents = Contents();
    std::vector<Record>& records = contents.records;
    std::vector<std::uint32_t>& order = contents.order;
    if (bytes.size() < kMagic.size() + 8 || bytes.substr(0, kMagic.size()) != kMagic)
        return false;
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    std::uint64_t stored = 0;
    Reader tail(bytes.substr(body.size()));
    if (!tail.Number(stored) || stored != Checksum(body))
        return false;

    Reader read(body.substr(kMagic.size()));
    std::uint32_t version = 0;
    std::int32_t charset = 0;
    std::string strIndexFolder;
    std::uint32_t count = 0;
    FileStamp folderStamp;
    if (!read.Number(version) || version != kVersion || !read.Number(charset) || charset != nCharset ||
        !read.Text(strIndexFolder) || strIndexFolder != NormalFolder(strFolder) ||
        !read.Number(folderStamp.nSize) || !read.Number(folderStamp.nModifiedNs) ||
        !read.Number(folderStamp.nChangedNs) || !read.Number(folderStamp.nInode) || !read.Number(count) ||
        count > read.Left() / kMinRecordBytes)
        return false;
    records.resize(count);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        ChordFileFacts& facts = record.facts;
        std::uint8_t flags = 0;
        std::int32_t difficulty = 0;
        if (!read.Text(record.strName) || !read.Number(facts.stamp.nSize) || !read.Number(facts.stamp.nModifiedNs) ||
            !read.Number(facts.stamp.nChangedNs) || !read.Number(facts.stamp.nInode) || !read.Number(flags) ||
            !read.Number(difficulty) || !read.Text(facts.strChordName) || !read.Text(facts.strStoredBaseNote) ||
            !read.Text(facts.strInstrument) ||
            record.strName.empty() || record.strName.find('/') != std::string::npos || flags > 7 ||
            (i > 0 && !(records[i - 1].strName < record.strName))) {
            records.clear();
            return false;
        }
        facts.nCharset = nCharset;
        facts.bTrusted = true;
        facts.bValid = (flags & kFlagValid) != 0;
        facts.bMoveable = (flags & kFlagMoveable) != 0;
        facts.bScale = (flags & kFlagScale) != 0;
        facts.nDifficulty = difficulty;
    }
    std::uint32_t orderCount = 0;
    if (!read.Number(orderCount) || orderCount != read.Left() / 4 || read.Left() % 4 != 0) {
        records.clear();
        return false;
    }
    order.resize(orderCount);
    for (std::uint32_t& code : order)
        read.Number(code);
    contents.folderStamp = folderStamp;
    return true;
}

bool CChordFolderIndex::Load(const std::string& strIndexFile, const std::string& strFolder, int nCharset,
                             Contents& contents)
{
    contents = Contents();
    std::string bytes;
    FileStamp stamp;
    if (!ReadFileWithStamp(strIndexFile, bytes, stamp, kMaxIndexBytes))
        return false;
    return Parse(bytes, strFolder, nCharset, contents);
}

bool CChordFolderIndex::Save(const std::string& strIndexFile, const std::string& strFolder, int nCharset,
                             const Contents& contents)
{
    std::error_code error;
    fs::create_directories(PathFromUtf8(strIndexFile).parent_path(), error);
    return WriteFileAtomically(strIndexFile, Build(strFolder, nCharset, contents));
}
