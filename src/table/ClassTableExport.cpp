#include "table/ClassTable.h"
#include "table/ClassTableFileIo.h"

#include "util/TextEncoding.h"

// Exports for other programs (a browser, a spreadsheet), in the table's charset; there is no
// reader for either form. The text form holds the cells as they are. The page escapes the
// characters markup would read ("C <script>" as a chord name must stay text, not run in the
// browser that opens the page) and names its charset, without which a browser guesses one and
// garbles every letter outside ASCII.

namespace {

std::string EscapedForHtml(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

} // namespace

std::string CClassTable::BuildHtmlText() const
{
    CCodePageConverter converter(m_nCharset);
    const bool convert = m_nCharset != kCharsetUtf8;
    std::string text = "<HTML>\r\n <HEAD>\r\n  <META http-equiv=\"Content-Type\" content=\"text/html; charset=" +
                       HtmlCharsetName(converter.GetCodePage()) + "\">\r\n  <TITLE></TITLE>\r\n </HEAD>\r\n\r\n <BODY>\r\n";
    text += "  <TABLE>\r\n";
    for (int r = 0; r < m_nRows; ++r) {
        text += "   <TR>\r\n";
        for (int c = 0; c < m_nColumns; ++c) {
            text += "    <TD>";
            const std::string cell = EscapedForHtml(GetText(c, r));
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
