#include "util/TextEncoding.h"

#include "util/DecimalText.h"

#include <bitset>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <type_traits>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]. Answers the code point and advances i; an invalid
// sequence answers U+FFFD and advances past its longest valid beginning (at least one byte),
// the usual "maximal subpart" rule, so one bad byte costs one replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;
        else if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        else if (b0 == 0xF4)
            high = 0x8F;
    } else {
        ++i;
        return kReplacement;
    }
    std::size_t j = i + 1;
    for (int k = 1; k < length; ++k, ++j) {
        if (j >= text.size()) {
            i = j;
            return kReplacement;
        }
        const auto b = static_cast<unsigned char>(text[j]);
        if (b < low || b > high) {
            i = j;
            return kReplacement;
        }
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return cp;
}

std::string_view UpToZero(std::string_view text)
{
    const std::size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

// Valid UTF-8 of the same text: what going through a wide string would give.
std::string SanitizeUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
        AppendUtf8(out, DecodeUtf8(utf8, i));
    return out;
}

std::string IconvNameForCodePage(int codePage)
{
    switch (codePage) {
    case 65001: return "UTF-8";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 28591: case 28592: case 28593: case 28594: case 28595:
    case 28596: case 28597: case 28598: case 28599:
        return "ISO-8859-" + std::to_string(codePage - 28590);
    case 28603: return "ISO-8859-13";
    case 28605: return "ISO-8859-15";
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    default: break;
    }
    if (codePage <= 0 || codePage > 65535)
        return {};
    return "CP" + std::to_string(codePage);
}

int CodePageForCodeset(std::string_view codeset)
{
    std::string name;
    for (char ch : codeset) {
        if (ch != '-' && ch != '_')
            name += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    }
    if (name == "UTF8")
        return 65001;
    if (name.rfind("CP", 0) == 0 && name.size() > 2) {
        const int value = std::atoi(name.c_str() + 2);
        if (value > 0)
            return value;
    }
    if (name.rfind("WINDOWS", 0) == 0 && name.size() > 7) {
        const int value = std::atoi(name.c_str() + 7);
        if (value > 0)
            return value;
    }
    if (name.rfind("ISO8859", 0) == 0 && name.size() > 7) {
        const int part = std::atoi(name.c_str() + 7);
        if (part >= 1 && part <= 9)
            return 28590 + part;
        if (part == 13)
            return 28603;
        if (part == 15)
            return 28605;
    }
    struct Named
    {
        std::string_view name;
        int codePage;
    };
    static constexpr Named kNamed[] = {
        {"KOI8R", 20866}, {"KOI8U", 21866}, {"EUCJP", 51932}, {"EUCKR", 949}, {"SHIFTJIS", 932},
        {"SJIS", 932},    {"GB2312", 936},  {"GBK", 936},     {"GB18030", 54936}, {"BIG5", 950},
        {"BIG5HKSCS", 950}, {"TIS620", 874},
    };
    for (const Named& entry : kNamed) {
        if (name == entry.name)
            return entry.codePage;
    }
    // Plain ASCII (the "C" locale) and anything unknown: UTF-8 holds ASCII unchanged and loses
    // nothing else, where a guessed single-byte page would turn letters into question marks.
    return 65001;
}

// Code pages whose bytes below 0x80 are ASCII both ways (checked against iconv for each). A text
// made only of such bytes needs no conversion, which spares iconv for most chord texts (marks,
// note names, numbers).
bool KeepsAscii(int codePage)
{
    switch (codePage) {
    case 874: case 932: case 936: case 949: case 950:
    case 1250: case 1251: case 1252: case 1253: case 1254: case 1255: case 1256: case 1257: case 1258:
    case 20127: case 28591: case 28592: case 28593: case 28594: case 28595: case 28596: case 28597:
    case 28598: case 28599: case 28603: case 28605:
        return true;
    default:
        return false;
    }
}

// Code pages with one byte for every character. Their undefined bytes are read and written as
// fixed characters, so that a text read from such a page is written back byte for byte.
bool IsSingleByte(int codePage)
{
    switch (codePage) {
    case 932: case 936: case 949: case 950: case 1200: case 1201: case 1361: case 12000: case 12001:
    case 20932: case 50220: case 50221: case 50222: case 50225: case 50227: case 51932: case 51949:
    case 52936: case 54936: case 65000: case 65001:
        return false;
    default:
        return codePage > 0;
    }
}

// The character an undefined byte of a single-byte page stands for, as Windows reads it: bytes
// 0x80..0x9F become the C1 controls of the same number; other undefined bytes a character of the
// private use area, U+F700 + the byte.
char32_t UndefinedByteCharacter(unsigned char byte)
{
    return byte < 0xA0 ? char32_t(byte) : char32_t(0xF700 + byte);
}

bool IsAscii(std::string_view text)
{
    for (char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

struct IconvCloser
{
    void operator()(std::remove_pointer_t<iconv_t>* handle) const
    {
        if (handle)
            iconv_close(handle);
    }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from)
{
    iconv_t handle = iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return IconvHandle();
    return IconvHandle(handle);
}

// Runs one conversion. onInvalid is called for a byte sequence the source or the target cannot
// handle at the given input offset; it appends its replacement and answers how many input bytes
// to skip.
template <typename OnInvalid>
bool RunIconv(iconv_t handle, std::string_view input, std::string& out, OnInvalid onInvalid)
{
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char buffer[1024];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t result = iconv(handle, &in, &inLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (result != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        if (errno == EILSEQ || errno == EINVAL) {
            // A converter that holds a character back to combine it with the next one (CP1258,
            // CP1255) gives it out first, so that the replacement lands after it.
            char* flushed = buffer;
            std::size_t flushedLeft = sizeof buffer;
            if (iconv(handle, nullptr, nullptr, &flushed, &flushedLeft) != static_cast<std::size_t>(-1))
                out.append(buffer, static_cast<std::size_t>(flushed - buffer));
            const std::size_t offset = input.size() - inLeft;
            std::size_t skip = onInvalid(offset, out);
            if (skip == 0 || skip > inLeft)
                skip = inLeft;
            in += skip;
            inLeft -= skip;
            continue;
        }
        return false;
    }
    // Flush any shift state of stateful code pages.
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    if (iconv(handle, nullptr, nullptr, &dst, &dstLeft) != static_cast<std::size_t>(-1))
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
}

} // namespace

std::string WideToUtf8(std::u16string_view wide)
{
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i];
        if (unit == 0)
            break;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                (static_cast<char32_t>(wide[i + 1]) - 0xDC00);
            AppendUtf8(out, cp);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf8ToWide(std::string_view utf8)
{
    utf8 = UpToZero(utf8);
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

struct CCodePageConverter::Handles
{
    bool bToTried = false;
    bool bFromTried = false;
    IconvHandle toUtf8;
    IconvHandle fromUtf8;
    // The bytes a single-byte page leaves undefined, found by asking iconv once for each.
    std::optional<std::bitset<256>> undefined;

    const std::bitset<256>& UndefinedBytes(int codePage)
    {
        if (!undefined) {
            undefined.emplace();
            IconvHandle probe = OpenIconv("UTF-8", IconvNameForCodePage(codePage).c_str());
            for (int byte = 0x80; probe && byte < 0x100; ++byte) {
                const char one = static_cast<char>(byte);
                std::string out;
                bool failed = false;
                RunIconv(probe.get(), std::string_view(&one, 1), out, [&failed](std::size_t, std::string&) {
                    failed = true;
                    return std::size_t{1};
                });
                undefined->set(static_cast<std::size_t>(byte), failed || out.empty());
            }
        }
        return *undefined;
    }
};

CCodePageConverter::CCodePageConverter(int codePage)
    : m_nCodePage(codePage == 0 ? SystemCodePage() : codePage)
{
}

CCodePageConverter::~CCodePageConverter() = default;

std::string CCodePageConverter::ToUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    std::string out;
    if (m_nCodePage == kCharsetUtf8) {
        out = SanitizeUtf8(bytes);
    } else if (KeepsAscii(m_nCodePage) && IsAscii(bytes)) {
        out.assign(bytes);
    } else {
        if (!m_pHandles)
            m_pHandles = std::make_unique<Handles>();
        if (!m_pHandles->bToTried) {
            m_pHandles->bToTried = true;
            const std::string name = IconvNameForCodePage(m_nCodePage);
            if (!name.empty())
                m_pHandles->toUtf8 = OpenIconv("UTF-8", name.c_str());
        }
        if (!m_pHandles->toUtf8)
            return {};
        const bool singleByte = IsSingleByte(m_nCodePage);
        const bool ok = RunIconv(m_pHandles->toUtf8.get(), bytes, out, [&](std::size_t offset, std::string& o) {
            if (singleByte)
                AppendUtf8(o, UndefinedByteCharacter(static_cast<unsigned char>(bytes[offset])));
            else
                o += kReplacementUtf8;
            return std::size_t{1};
        });
        if (!ok)
            return {};
    }
    // The text ends at its first zero character, as a zero-terminated wide string would.
    out.resize(UpToZero(out).size());
    return out;
}

std::string CCodePageConverter::FromUtf8(std::string_view utf8)
{
    utf8 = UpToZero(utf8);
    if (KeepsAscii(m_nCodePage) && IsAscii(utf8))
        return std::string(utf8);
    const std::string clean = SanitizeUtf8(utf8);
    if (clean.empty())
        return {};
    if (m_nCodePage == kCharsetUtf8)
        return clean;
    if (!m_pHandles)
        m_pHandles = std::make_unique<Handles>();
    if (!m_pHandles->bFromTried) {
        m_pHandles->bFromTried = true;
        const std::string name = IconvNameForCodePage(m_nCodePage);
        if (!name.empty())
            m_pHandles->fromUtf8 = OpenIconv(name.c_str(), "UTF-8");
    }
    if (!m_pHandles->fromUtf8)
        return {};
    std::string out;
    const bool singleByte = IsSingleByte(m_nCodePage);
    const bool ok = RunIconv(m_pHandles->fromUtf8.get(), clean, out, [&](std::size_t offset, std::string& o) {
        // A character the code page lacks becomes its default character, but for the characters
        // that stand for its undefined bytes; skip the whole character, which is valid UTF-8 here.
        std::size_t i = offset;
        const char32_t cp = DecodeUtf8(clean, i);
        const char32_t byte = cp >= 0xF780 && cp <= 0xF7FF ? cp - 0xF700 : cp;
        if (singleByte && byte >= 0x80 && byte <= 0xFF && UndefinedByteCharacter(static_cast<unsigned char>(byte)) == cp &&
            m_pHandles->UndefinedBytes(m_nCodePage).test(byte))
            o += static_cast<char>(byte);
        else
            o += '?';
        return i - offset;
    });
    return ok ? out : std::string();
}

std::string CodePageToUtf8(std::string_view bytes, int codePage)
{
    CCodePageConverter converter(codePage);
    return converter.ToUtf8(bytes);
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage)
{
    CCodePageConverter converter(codePage);
    return converter.FromUtf8(utf8);
}

int SystemCodePage()
{
    // The user's locale from the environment, looked up without touching the process's global
    // locale (the program may never have called setlocale).
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return CodePageForCodeset(nl_langinfo(CODESET));
    const int codePage = CodePageForCodeset(nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return codePage;
}

int ResolveCharset(int charset)
{
    return charset == kCharsetSystem || charset == 0 ? SystemCodePage() : charset;
}

bool IsUsableCharset(int charset)
{
    if (charset == kCharsetUtf8 || charset == kCharsetSystem || charset == 0)
        return true;
    const std::string name = IconvNameForCodePage(charset);
    return !name.empty() && OpenIconv("UTF-8", name.c_str()) && OpenIconv(name.c_str(), "UTF-8");
}

std::string HtmlCharsetName(int codePage)
{
    switch (codePage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 20127: return "US-ASCII";
    default: break;
    }
    if (codePage >= 1250 && codePage <= 1258)
        return "windows-" + std::to_string(codePage);
    if (codePage > 0 && codePage < 1000)
        return "IBM" + std::to_string(codePage);
    return IconvNameForCodePage(codePage);
}

int CharsetFromText(std::string_view text)
{
    if (text == "UFT8")
        return kCharsetUtf8;
    if (text == "System")
        return kCharsetSystem;
    return ParseLeadingInt(text);
}

std::string CharsetToText(int charset)
{
    if (charset == kCharsetUtf8)
        return "UFT8";
    if (charset == kCharsetSystem)
        return "System";
    return std::to_string(charset);
}
