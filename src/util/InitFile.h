#pragma once

#include <string>

// The keyed text store behind every settings, redirection, installation, catalogue and language
// file. The whole file is held as one byte string; values are found by plain substring search for
// a key pattern and written by appending whole lines. There is deliberately no parse tree and no
// escaping: the files stay byte-compatible with what earlier versions wrote and read.
//
// Two forms, fixed at construction and never detected from the file:
//   INI form:  Key="Value"<CR><LF>
//   XML form:  a declaration, <Root>, then   "  <Key>Value</Key>"<CR><LF> lines, then </Root>.
// Keys and values are UTF-8 byte strings; the class converts no character sets.
class CInitFile {
public:
    explicit CInitFile(bool bXmlMode);

    // Reads the whole file; true when a body was taken from it. On failure the store keeps its
    // previous body, so every getter answers its default.
    bool Load(const std::string& strPath);

    // Writes header, body and footer to a temporary file beside the target and renames it over the
    // target, so an old file is never left half-written. True only when every byte was written.
    bool Save(const std::string& strPath) const;

    // Empties the body and rewinds the read cursor; the root name, header and footer stay.
    void Clear();

    // Search from the start of the body. A value that is missing or empty yields the default.
    std::string GetString(const std::string& strKey, const std::string& strDefault);
    int GetInt(const std::string& strKey, int nDefault);
    bool GetBool(const std::string& strKey, bool bDefault);

    // Search from behind the last value found, so that successive calls walk through a repeated
    // key in file order; empty when there is no further value.
    std::string GetNextString(const std::string& strKey);

    // Append one key line; writing a key twice yields two lines (nothing is ever replaced).
    void WriteString(const std::string& strKey, const std::string& strValue);
    void WriteInt(const std::string& strKey, int nValue);
    void WriteBool(const std::string& strKey, bool bValue);

    bool IsXmlMode() const { return m_bXmlMode; }
    const std::string& GetRootName() const { return m_strRootName; }
    const std::string& GetBuffer() const { return m_strBuffer; }

    // The bytes Save writes: header, body and footer in the XML form, the body alone otherwise.
    std::string GetContent() const;

private:
    void SetRootName(const std::string& strName);
    // Finds the value of a key at or after nStart; moves the read cursor only when found.
    bool FindValue(const std::string& strKey, size_t nStart, std::string& strValue);

    bool m_bXmlMode;
    std::string m_strRootName;
    std::string m_strHeader;
    std::string m_strFooter;
    std::string m_strBuffer;
    int m_nLevel = 0;
    size_t m_nReadPos = 0;
};
