#include "util/InitFile.h"

#include "util/DecimalText.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <fstream>
#include <vector>

#include "util/AtomicFileWriter.h"
#include "util/FileHelpers.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr const char* kDefaultRootName = "InitFile";

} // namespace

CInitFile::CInitFile(bool bXmlMode)
    : m_bXmlMode(bXmlMode)
{
    SetRootName(kDefaultRootName);
}

void CInitFile::SetRootName(const std::string& strName)
{
    m_strRootName = strName;
    if (m_bXmlMode) {
        m_strHeader = std::string(kXmlDeclaration) + "\r\n<" + strName + ">\r\n";
        m_strFooter = "</" + strName + ">\r\n";
    } else {
        m_strHeader.clear();
        m_strFooter.clear();
    }
}

bool CInitFile::Load(const std::string& strPath)
{
    // The whole file at once; its content ends at the first NUL byte, so a UTF-16 file yields at
    // most one character. Folders and devices are not files and read as missing.
    std::string strContent;
    if (!FileExists(strPath) || !ReadWholeFile(strPath, strContent) || strContent.empty())
        return false;
    const size_t nNul = strContent.find('\0');
    if (nNul != std::string::npos)
        strContent.resize(nNul);

    if (!m_bXmlMode) {
        // Anything that is not a key line (a byte-order mark, a section header) stays in the body
        // and is simply never matched.
        m_strBuffer = strContent;
        m_nReadPos = 0;
        return true;
    }

    const size_t nDeclEnd = strContent.size() < 2 ? std::string::npos : strContent.find("?>");
    const size_t nOpen = nDeclEnd == std::string::npos ? std::string::npos : strContent.find('<', nDeclEnd + 2);
    const size_t nClose = nOpen == std::string::npos ? std::string::npos : strContent.find('>', nOpen + 1);
    if (nClose == std::string::npos) {
        SetRootName(kDefaultRootName);
        return false;
    }
    // Whatever the root element is called, a later Save through this object writes that name back.
    SetRootName(strContent.substr(nOpen + 1, nClose - nOpen - 1));

    size_t nBodyStart = nClose + 1;
    if (nBodyStart < strContent.size() && strContent[nBodyStart] == '\r')
        ++nBodyStart;
    if (nBodyStart < strContent.size() && strContent[nBodyStart] == '\n')
        ++nBodyStart;
    const size_t nEnd = strContent.find("</" + m_strRootName + ">", nBodyStart);
    if (nEnd == std::string::npos)
        return false;
    m_strBuffer = strContent.substr(nBodyStart, nEnd - nBodyStart);
    m_nReadPos = 0;
    return true;
}

std::string CInitFile::GetContent() const
{
    if (m_bXmlMode)
        return m_strHeader + m_strBuffer + m_strFooter;
    return m_strBuffer;
}

bool CInitFile::Save(const std::string& strPath) const
{
    return WriteFileAtomically(strPath, GetContent());
}

void CInitFile::Clear()
{
    m_strBuffer.clear();
    m_nReadPos = 0;
}

bool CInitFile::FindValue(const std::string& strKey, size_t nStart, std::string& strValue)
{
    strValue.clear();
    if (nStart > m_strBuffer.size())
        return false;
    const std::string strBegin = m_bXmlMode ? "<" + strKey + ">" : strKey + "=\"";
    const std::string strEnd = m_bXmlMode ? "</" + strKey + ">" : std::string("\"");
    // A plain substring search, not tied to the start of a line: no key the program uses is the
    // tail of another key of the same file.
    const size_t nBegin = m_strBuffer.find(strBegin, nStart);
    if (nBegin == std::string::npos)
        return false;
    const size_t nValueStart = nBegin + strBegin.size();
    const size_t nValueEnd = m_strBuffer.find(strEnd, nValueStart);
    if (nValueEnd == std::string::npos)
        return false;
    m_nReadPos = nValueEnd + strEnd.size();
    strValue = m_strBuffer.substr(nValueStart, nValueEnd - nValueStart);
    return true;
}

std::string CInitFile::GetString(const std::string& strKey, const std::string& strDefault)
{
    std::string strValue;
    if (!FindValue(strKey, 0, strValue) || strValue.empty())
        return strDefault;
    return strValue;
}

std::string CInitFile::GetNextString(const std::string& strKey)
{
    std::string strValue;
    FindValue(strKey, m_nReadPos, strValue);
    return strValue;
}

int CInitFile::GetInt(const std::string& strKey, int nDefault)
{
    std::string strValue;
    if (!FindValue(strKey, 0, strValue) || strValue.empty())
        return nDefault;
    return ParseLeadingInt(strValue);
}

bool CInitFile::GetBool(const std::string& strKey, bool bDefault)
{
    std::string strValue;
    if (!FindValue(strKey, 0, strValue) || strValue.empty())
        return bDefault;
    return ParseLeadingInt(strValue) == 1;
}

void CInitFile::WriteString(const std::string& strKey, const std::string& strValue)
{
    std::string strIndent;
    for (int i = 0; i < m_nLevel + (m_bXmlMode ? 1 : 0); ++i)
        strIndent += "  ";
    if (m_bXmlMode)
        m_strBuffer += strIndent + "<" + strKey + ">" + strValue + "</" + strKey + ">\r\n";
    else
        m_strBuffer += strIndent + strKey + "=\"" + strValue + "\"\r\n";
}

void CInitFile::WriteInt(const std::string& strKey, int nValue)
{
    WriteString(strKey, std::to_string(nValue));
}

void CInitFile::WriteBool(const std::string& strKey, bool bValue)
{
    WriteString(strKey, bValue ? "1" : "0");
}
