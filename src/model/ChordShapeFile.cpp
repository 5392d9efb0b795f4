// Chord files: the shape's table written in the binary or the XML table form.
#include "model/ChordShape.h"

#include <algorithm>

namespace {

// Columns up to the last visible cell that holds text. The readers take a table only when its
// rows hold all their cells, so this costs what the file holds, not what its header claims.
int UsedColumnCount(const CClassTable& table)
{
    int used = 0;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        for (int c = table.GetColumnCount(); c > used; --c) {
            if (table.GetLength(c - 1, r) > 0) {
                used = c;
                break;
            }
        }
    }
    return used;
}

} // namespace

template <typename Reader>
bool CChordShape::LoadWith(Reader read)
{
    m_Extent = Extent {};
    m_bExtentStale = false;
    bool loaded = read(m_Table);
    // The instrument decides how many string rows the table must have; a table whose rows or
    // tuning no instrument explains is refused rather than read as some guitar.
    if (loaded)
        loaded = LoadTuning();
    else
        m_eLoadProblem = ChordFileProblem::Unreadable;
    const int rows = kFirstMarkRow + StringCount();
    if (loaded && (m_Table.GetColumnCount() < kColumnCount || m_Table.GetRowCount() < rows)) {
        // A smaller table (an older or hand-made file) grows to the whole neck, so that marks typed
        // into it are shown and saved instead of vanishing outside its size. Added rows take the
        // table's whole width, so columns past the neck that hold no text are dropped first: a
        // file that claims a huge width without cells in it must not cost that width eight times
        // over in every copy and save.
        const int columns = std::min(m_Table.GetColumnCount(), std::max(UsedColumnCount(m_Table), kColumnCount));
        m_Table.SetSize(std::max(columns, kColumnCount), std::max(m_Table.GetRowCount(), rows));
    }
    if (!loaded) {
        // The readers leave the table without a size; a fresh shape (keeping the charset chosen
        // for this table) lets the user go on typing into something that is shown and saved.
        const int charset = m_Table.GetCharset();
        const ChordFileProblem problem = m_eLoadProblem;
        BuildFresh();
        m_Table.SetCharset(charset);
        m_eLoadProblem = problem;
    }
    m_nBaseNote = NoteFromName(GetStoredBaseNoteName());
    return loaded;
}

bool CChordShape::LoadBinaryFile(const std::string& path)
{
    return LoadWith([&path](CClassTable& table) { return table.ReadBinary(path); });
}

bool CChordShape::LoadXmlFile(const std::string& path)
{
    return LoadWith([&path](CClassTable& table) { return table.ReadXml(path); });
}

ChordFileForm CChordShape::LoadChordFile(const std::string& path)
{
    if (LoadBinaryFile(path))
        return ChordFileForm::Binary;
    // A binary table refused for its strings is no XML file either: its reason stands.
    if (m_eLoadProblem != ChordFileProblem::Unreadable)
        return ChordFileForm::None;
    if (LoadXmlFile(path))
        return ChordFileForm::Xml;
    return ChordFileForm::None;
}

ChordFileForm CChordShape::ParseChordFile(std::string_view bytes)
{
    if (LoadWith([bytes](CClassTable& table) { return table.ParseBinaryImage(bytes); }))
        return ChordFileForm::Binary;
    if (m_eLoadProblem != ChordFileProblem::Unreadable)
        return ChordFileForm::None;
    if (LoadWith([bytes](CClassTable& table) { return table.ParseXmlText(bytes); }))
        return ChordFileForm::Xml;
    return ChordFileForm::None;
}

bool CChordShape::SaveBinaryFile(const std::string& path) const
{
    return m_Table.WriteBinary(path);
}

bool CChordShape::SaveXmlFile(const std::string& path) const
{
    return m_Table.WriteXml(path);
}
