#include "table/ClassTable.h"
#include "table/ClassTableFileIo.h"

#include "util/TextEncoding.h"

// Exports for other programs (a browser, a spreadsheet). Texts are written raw, without escaping
// or quoting, in the table's charset; there is no reader for either form.

std::string CClassTable::BuildHtmlText() const
{
    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    std::string text = "<HTML>\r\n <HEAD>\r\n  <TITLE></TITLE>\r\n </HEAD>\r\n\r\n <BODY>\r\n";
    text += "  <TABLE>\r\n";
    for (int r = 0; r < m_nRows; ++r) {
        text += "   <TR>\r\n";
        for (int c = 0; c < m_nColumns; ++c) {
            text += "    <TD>";
            const std::string cell = GetText(c, r);
            text += convert ? converter.FromUtf8(cell) : cell;
            text += "</TD>\r\n";
        }
        text += "   </TR>\r\n";
    }
    text += "  </TABLE>";
    text += "\r\n </BODY>\r\n</HTML>";
    return text;
}

std::string CClassTable::BuildSeparatedText() const
{
    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    std::string text;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            if (c > 0)
                text += m_strSeparator;
            const std::string cell = GetText(c, r);
            text += convert ? converter.FromUtf8(cell) : cell;
        }
        text += "  \r\n";
    }
    return text;
}

bool CClassTable::WriteHtml(const std::string& path) const
{
    return WriteTableFile(path, [this] { return BuildHtmlText(); });
}

bool CClassTable::WriteText(const std::string& path) const
{
    return WriteTableFile(path, [this] { return BuildSeparatedText(); });
}
