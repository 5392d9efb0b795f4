#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

// The program's one place for text conversions. Window texts are wide (UTF-16) strings, every
// other text is UTF-8; chord files may keep their texts in a Windows code page instead. Code
// pages are converted with iconv under their Windows names (CP1252, CP932, ...).

// Charset values as the settings and the chord files record them.
inline constexpr int kCharsetUtf8 = 65001;
inline constexpr int kCharsetSystem = -1;

// The choices the options dialog offers, in its order, with the value each stands for. The first
// text is spelled "UFT8" on screen; only the number is stored.
struct CharsetChoice
{
    std::string_view text;
    int value;
};
inline constexpr std::array<CharsetChoice, 16> kCharsetChoices = {{
    {"UFT8", 65001}, {"System", -1},
    {"1250", 1250}, {"1251", 1251}, {"1252", 1252}, {"1253", 1253}, {"1254", 1254},
    {"1255", 1255}, {"1256", 1256}, {"1257", 1257}, {"1258", 1258},
    {"874", 874}, {"949", 949}, {"932", 932}, {"936", 936}, {"950", 950},
}};

// UTF-16 to UTF-8, up to the first zero character. Unpaired surrogates become U+FFFD.
std::string WideToUtf8(std::u16string_view wide);
// UTF-8 to UTF-16, up to the first zero byte. Invalid sequences become U+FFFD.
std::u16string Utf8ToWide(std::string_view utf8);

// Bytes in a code page (all of them, zero bytes included) to UTF-8. Empty for an empty input or a
// code page this system cannot convert. Bytes a single-byte code page does not define become the
// C1 control of the same number (0x80..0x9F) or U+F700 + the byte, and are written back as that
// byte, so a round trip is exact; invalid sequences of other code pages become U+FFFD.
std::string CodePageToUtf8(std::string_view bytes, int codePage);
// UTF-8 to a code page; characters the code page lacks become "?". Empty for an empty input or a
// code page this system cannot convert.
std::string Utf8ToCodePage(std::string_view utf8, int codePage);

// The code page of the user's locale (its codeset), as a Windows number: 65001 for UTF-8.
int SystemCodePage();
// The code page a table should use for a charset value: -1 and 0 stand for the system code page.
int ResolveCharset(int charset);

// True for the charset values a table can use here: UTF-8, the system's code page (-1 or 0), and
// any code page this system's converter knows, whether the options dialog lists it or not.
bool IsUsableCharset(int charset);

// The name a web page gives the code page in its charset declaration ("UTF-8", "windows-1252",
// "Shift_JIS", ...).
std::string HtmlCharsetName(int codePage);

// The options dialog's texts: "UFT8" -> 65001, "System" -> -1, otherwise the leading decimal
// number (0 without one). Both comparisons are exact and case-sensitive.
int CharsetFromText(std::string_view text);
std::string CharsetToText(int charset);

// One converter per code page, opened on first use and kept for a whole file, so that reading or
// writing a table opens iconv once rather than once per cell. Not shared between threads.
class CCodePageConverter
{
public:
    explicit CCodePageConverter(int codePage);
    ~CCodePageConverter();
    CCodePageConverter(const CCodePageConverter&) = delete;
    CCodePageConverter& operator=(const CCodePageConverter&) = delete;

    int GetCodePage() const { return m_nCodePage; }
    std::string ToUtf8(std::string_view bytes);
    std::string FromUtf8(std::string_view utf8);

private:
    struct Handles;
    int m_nCodePage;
    std::unique_ptr<Handles> m_pHandles;
};
