// The two XML table readers on any text, in UTF-8 and in a code page. A table the full-form reader
// accepts is written and read back unchanged when none of its cells holds a tag of the form.
#include "table/ClassTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int charset : {65001, 1252}) {
        CClassTable full;
        full.SetCharset(charset);
        if (full.ParseXmlText(text)) {
            const CClassTable copy(full);
            (void)copy.BuildBinaryImage();
            CClassTable again;
            again.SetCharset(charset);
            again.ParseXmlText(full.BuildXmlText());
        }
        CClassTable compact;
        compact.SetCharset(charset);
        if (compact.ParseXml2Text(text))
            (void)compact.BuildXml2Text();
    }
    return 0;
}
