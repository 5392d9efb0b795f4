#include "library/ChordLibrary.h"

#include "model/Notes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// From this many entries on, the chord box order is sorted on two threads.
constexpr std::size_t kRowsForTwoSorts = 16384;

unsigned char FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Eight bytes of a name from byte `from` on, ASCII letters folded as FoldAscii does, as a number
// that compares as the bytes do (the first byte the most significant); bytes past the end count
// as 0. The letters of all eight are found at once: a byte's low seven bits plus 0x80 - 'A' reach
// the top bit from 'A' on, plus 0x80 - '[' from past 'Z' on, and bytes with the top bit set are
// not ASCII.
std::uint64_t FoldedWord(std::string_view name, std::size_t from)
{
    constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
    unsigned char bytes[8] = {};
    if (from < name.size())
        std::memcpy(bytes, name.data() + from, std::min<std::size_t>(8, name.size() - from));
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
        word = word << 8 | bytes[i];
    const std::uint64_t low = word & (0x7F * kEachByte);
    const std::uint64_t fromA = low + (0x80 - 'A') * kEachByte;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEachByte;
    const std::uint64_t upper = fromA & ~pastZ & ~word & (0x80 * kEachByte);
    return word | upper >> 2;  // 0x80 >> 2 is the 0x20 between 'A' and 'a'
}

} // namespace

int CChordLibrary::CompareDisplayNames(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<int> CChordLibrary::ComboOrder(const std::vector<ChordListEntry>& entries)
{
    // The first sixteen folded bytes of every name become two numbers, so that most comparisons
    // of the sort compare numbers; only names whose first sixteen bytes agree are compared
    // further. Bytes past a name's end count as 0, so a smaller number belongs to a smaller name
    // (a name is smaller than the longer names it starts). Nothing else is copied: a list of tens
    // of thousands of entries is ordered at every start.
    struct Key {
        std::uint64_t nHigh;
        std::uint64_t nLow;
        int nRow;
    };
    const auto less = [&entries](const Key& a, const Key& b) {
        if (a.nHigh != b.nHigh)
            return a.nHigh < b.nHigh;
        if (a.nLow != b.nLow)
            return a.nLow < b.nLow;
        const int compared = CompareDisplayNames(entries[static_cast<std::size_t>(a.nRow)].strDisplay,
                                                 entries[static_cast<std::size_t>(b.nRow)].strDisplay);
        return compared != 0 ? compared < 0 : a.nRow < b.nRow;
    };
    // Makes the keys of rows [from, to) and sorts them. The keys are sorted themselves rather than
    // row numbers pointing at them, so the sort reads memory in order. Equal names keep their scan
    // order through the row number.
    const std::size_t nRows = entries.size();
    const auto keys = std::make_unique_for_overwrite<Key[]>(nRows);
    const auto sortRows = [&](std::size_t from, std::size_t to) {
        for (std::size_t row = from; row < to; ++row) {
            const std::string& name = entries[row].strDisplay;
            keys[row] = {FoldedWord(name, 0), FoldedWord(name, 8), static_cast<int>(row)};
        }
        std::sort(keys.get() + from, keys.get() + to, less);
    };
    std::vector<int> order(nRows);
    const auto row = [](const Key& key) { return key.nRow; };
    if (nRows < kRowsForTwoSorts || std::thread::hardware_concurrency() < 2) {
        sortRows(0, nRows);
        std::transform(keys.get(), keys.get() + nRows, order.begin(), row);
        return order;
    }
    // A large list (the "All" list of a big folder, at every start) is sorted in two halves at
    // once, which are then merged; the first half wins ties, so the order is the same.
    const std::size_t nHalf = nRows / 2;
    {
        std::jthread second(sortRows, nHalf, nRows);
        sortRows(0, nHalf);
    }
    std::size_t a = 0;
    std::size_t b = nHalf;
    for (int& next : order) {
        const bool bSecond = a == nHalf || (b < nRows && less(keys[b], keys[a]));
        next = bSecond ? keys[b++].nRow : keys[a++].nRow;
    }
    return order;
}

int CChordLibrary::FindDisplayName(const std::vector<ChordListEntry>& entries, const std::vector<int>& order,
                                   std::string_view strName)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (CompareDisplayNames(entries[static_cast<size_t>(order[i])].strDisplay, strName) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> CChordLibrary::MergeOrders(const std::vector<ChordListEntry>& entries, const std::vector<int>& first,
                                            const std::vector<int>& second)
{
    const std::size_t nFirst = first.size();
    const auto name = [&entries](std::size_t row) -> const std::string& { return entries[row].strDisplay; };
    std::vector<int> merged;
    merged.reserve(first.size() + second.size());
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < first.size() || b < second.size()) {
        // Equal names: the first list's entry, whose row comes first.
        const bool bSecond = a == first.size() ||
                             (b < second.size() && CompareDisplayNames(name(nFirst + static_cast<std::size_t>(second[b])),
                                                                       name(static_cast<std::size_t>(first[a]))) < 0);
        merged.push_back(bSecond ? static_cast<int>(nFirst) + second[b++] : first[a++]);
    }
    return merged;
}

std::vector<std::uint32_t> CChordLibrary::FullListCodes(const Records& records, const std::vector<int>& firstRows,
                                                        std::size_t nRows)
{
    std::vector<std::uint32_t> codes(nRows);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (firstRows[k] < 0)
            continue;
        const auto row = static_cast<std::size_t>(firstRows[k]);
        const auto record = static_cast<std::uint32_t>(k) << 4;
        if (!records[k].facts.bMoveable) {
            codes[row] = record | kOwnNoteCode;
            continue;
        }
        for (std::uint32_t u = 0; u < kNoteCount; ++u)
            codes[row + u] = record | u;
    }
    return codes;
}

std::vector<std::uint32_t> CChordLibrary::SortFullList(const Records& records, const std::string& strFolder)
{
    std::vector<int> firstRows;
    // The full list holds every instrument's shapes: the list of one instrument is taken from it.
    ChordListFilter everything;
    everything.strInstrument.clear();
    const std::vector<ChordListEntry> entries = ListEntries(records, strFolder, everything, 0, kNoteCount - 1, firstRows);
    const std::vector<std::uint32_t> codes = FullListCodes(records, firstRows, entries.size());
    std::vector<std::uint32_t> order;
    order.reserve(entries.size());
    for (const int row : ComboOrder(entries))
        order.push_back(codes[static_cast<std::size_t>(row)]);
    return order;
}

bool CChordLibrary::IsFullOrderOf(const std::vector<std::uint32_t>& order, const Records& records)
{
    // Which codes each record's entries have: bit n for base note n, bit kOwnNoteCode for its own.
    std::string noteNames[kNoteCount];
    for (int u = 0; u < kNoteCount; ++u)
        noteNames[u] = NoteName(u);
    std::vector<std::uint16_t> listed(records.size(), 0);
    std::size_t nExpected = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const ChordFileFacts& facts = records[k].facts;
        if (!facts.bValid)
            continue;
        if (facts.bMoveable) {
            listed[k] = (1u << kNoteCount) - 1;
            nExpected += kNoteCount;
        } else if (std::find(std::begin(noteNames), std::end(noteNames), facts.strStoredBaseNote) != std::end(noteNames)) {
            listed[k] = 1u << kOwnNoteCode;
            ++nExpected;
        }
    }
    if (order.size() != nExpected)
        return false;
    // As many codes as entries, each an entry of the full list and none twice: every entry once.
    for (const std::uint32_t code : order) {
        const std::size_t k = code >> 4;
        const auto bit = static_cast<std::uint16_t>(1u << (code & 15));
        if (k >= records.size() || (listed[k] & bit) == 0)
            return false;
        listed[k] = static_cast<std::uint16_t>(listed[k] & ~bit);
    }
    return true;
}

std::vector<int> CChordLibrary::ListOrder(const std::vector<ChordListEntry>& entries, const std::vector<int>& firstRows,
                                          bool bFullList, int nFrom, int nTo)
{
    if (!m_FullOrder.empty())
        return OrderFromFull(m_FullOrder, firstRows, nFrom, nTo);
    std::vector<int> order = ComboOrder(entries);
    // Kept for the lists of other base notes and filters, and for the index.
    if (bFullList) {
        const std::vector<std::uint32_t> codes = FullListCodes(m_Cache, firstRows, entries.size());
        m_FullOrder.reserve(order.size());
        for (const int row : order)
            m_FullOrder.push_back(codes[static_cast<std::size_t>(row)]);
    }
    return order;
}

std::vector<int> CChordLibrary::OrderFromFull(const std::vector<std::uint32_t>& full, const std::vector<int>& firstRows,
                                              int nFrom, int nTo)
{
    // A list of the same records with fewer entries keeps their relative order: its rows follow
    // the full list's rows, and equal names are ordered by row.
    std::vector<int> order;
    order.reserve(full.size());
    for (const std::uint32_t code : full) {
        const int firstRow = firstRows[code >> 4];
        if (firstRow < 0)
            continue;
        const int note = static_cast<int>(code & 15);
        if (note == static_cast<int>(kOwnNoteCode))
            order.push_back(firstRow);
        else if (note >= nFrom && note <= nTo)
            order.push_back(firstRow + note - nFrom);
    }
    return order;
}
