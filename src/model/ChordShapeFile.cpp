// Chord files: the shape's table written in the binary or the XML table form.
#include "model/ChordShape.h"

#include <algorithm>

template <typename Reader>
bool CChordShape::LoadWith(Reader read)
{
    m_Extent = Extent {};
    m_bExtentStale = false;
    const bool loaded = read(m_Table);
    if (loaded && (m_Table.GetColumnCount() < kColumnCount || m_Table.GetRowCount() < kRowCount)) {
        // A smaller table (an older or hand-made file) grows to the whole neck, so that marks typed
        // into it are shown and saved instead of vanishing outside its size.
        m_Table.SetSize(std::max(m_Table.GetColumnCount(), kColumnCount), std::max(m_Table.GetRowCount(), kRowCount));
    }
    if (!loaded) {
        // The readers leave the table without a size; a fresh shape (keeping the charset chosen
        // for this table) lets the user go on typing into something that is shown and saved.
        const int charset = m_Table.GetCharset();
        BuildFresh();
        m_Table.SetCharset(charset);
    }
    m_nBaseNote = NoteFromName(GetStoredBaseNoteName());
    LoadTuning();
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
    if (LoadXmlFile(path))
        return ChordFileForm::Xml;
    return ChordFileForm::None;
}

ChordFileForm CChordShape::ParseChordFile(std::string_view bytes)
{
    if (LoadWith([bytes](CClassTable& table) { return table.ParseBinaryImage(bytes); }))
        return ChordFileForm::Binary;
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
