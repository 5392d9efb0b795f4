/*
 * Gives every file form, and the cell streams, a definition that does no work. The Read and Parse
 * stubs other than ParseXmlRows call Clear() first, so a failed read leaves an empty table. The
 * writers, the builders, ParseXmlRows and the stream calls leave the table as it was and return
 * false or an empty string.
 */
#include "table/ClassTable.h"

// The file forms are not written yet: every one of them answers failure until they land.

bool CClassTable::ReadBinary(const std::string&) { Clear(); return false; }
bool CClassTable::WriteBinary(const std::string&) const { return false; }
bool CClassTable::ReadXml(const std::string&) { Clear(); return false; }
bool CClassTable::WriteXml(const std::string&) const { return false; }
bool CClassTable::ReadXml2(const std::string&) { Clear(); return false; }
bool CClassTable::WriteXml2(const std::string&) const { return false; }
bool CClassTable::WriteHtml(const std::string&) const { return false; }
bool CClassTable::WriteText(const std::string&) const { return false; }
std::string CClassTable::BuildBinaryImage() const { return {}; }
bool CClassTable::ParseBinaryImage(std::string_view) { Clear(); return false; }
std::string CClassTable::BuildXmlText() const { return {}; }
std::string CClassTable::BuildXml2Text() const { return {}; }
bool CClassTable::ParseXmlText(std::string_view) { Clear(); return false; }
bool CClassTable::ParseXml2Text(std::string_view) { Clear(); return false; }
std::string CClassTable::BuildHtmlText() const { return {}; }
std::string CClassTable::BuildSeparatedText() const { return {}; }
// Neither stream call writes to the buffer or updates capacity, so a caller cannot learn a needed
// size from them.
bool CClassTable::SetStream(int, int, const std::uint8_t*, int) { return false; }
bool CClassTable::GetStream(int, int, std::uint8_t*, int&) const { return false; }
bool CClassTable::ParseXmlRows(std::string_view, bool, std::size_t, int, int) { return false; }
