// quorvel-tool list: the chord list of a folder, as the window's chord box shows it.
#include "library/ChordFolderIndex.h"
#include "library/ChordLibrary.h"
#include "library/UserChordList.h"
#include "settings/StorageFolders.h"
#include "tool/ToolArguments.h"
#include "tool/ToolCommands.h"
#include "tool/ToolListOptions.h"
#include "util/FileHelpers.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// JSON wants valid UTF-8; chord names read with the wrong charset may not be, so every byte that
// does not start a well-formed sequence becomes U+FFFD instead of producing unreadable output.
std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
            if (c >= 0xF5)
                length = 0;
            bool valid = length > 0 && i + length <= text.size();
            for (size_t k = 1; valid && k < length; ++k)
                valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            if (valid && length == 3) {
                const unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
                valid = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
            } else if (valid && length == 4) {
                const unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
                valid = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
            }
            if (valid) {
                out.append(text, i, length);
                i += length;
            } else {
                out += "\xEF\xBF\xBD";
                ++i;
            }
        }
    }
    return out + "\"";
}

} // namespace

int RunListCommand(const std::vector<std::string>& args)
{
    const std::string usage =
        "list DIR [--base NOTE|All] [--type N] [--difficulty N] [--filter TEXT] [--charset N] [--instrument ID] [--json] "
        "[--no-index] [--user]";
    std::vector<ToolArguments::OptionRule> rules = ListFilterOptionRules();
    rules.push_back({"json", false});
    rules.push_back({"no-index", false});
    rules.push_back({"user", false});
    ToolArguments arguments(args, rules);
    arguments.RequirePositional(1, 1, usage);
    const ChordListFilter filter = ListFilterOptions(arguments);

    // The window shows an empty list for a missing folder; on the command line an empty answer
    // would look like a folder without chords, so the reason is given instead.
    const std::string& folder = arguments.Positional()[0];
    if (!FolderExists(folder)) {
        std::cerr << "quorvel-tool list: " << folder << ": no such folder\n";
        return kExitFileError;
    }
    // The window's index of the folder serves here too, and is brought up to date; --no-index reads
    // every file and leaves the index alone.
    CChordLibrary library;
    CChordLibrary userLibrary;
    if (!arguments.Has("no-index"))
        library.SetIndexFolder(CChordFolderIndex::DefaultIndexDir());
    // --user adds the user's own chord folder, as the window lists it beside the chosen folder.
    const bool withUser = arguments.Has("user");
    const std::string userFolder = withUser ? UserChordDir() : std::string();
    std::vector<int> order;
    const auto entries = withUser ? BuildChordListWithUserFolder(library, folder, userLibrary, userFolder, filter, &order)
                                  : library.BuildList(folder, filter, &order);

    if (arguments.Has("json")) {
        const std::vector<bool> own = withUser ? EntriesInFolder(entries, userFolder) : std::vector<bool>();
        std::cout << "[";
        for (size_t i = 0; i < order.size(); ++i) {
            const auto& entry = entries[static_cast<size_t>(order[i])];
            std::cout << (i ? ",\n " : "\n ") << "{\"display\": " << JsonString(entry.strDisplay)
                      << ", \"path\": " << JsonString(entry.Path()) << ", \"base\": " << JsonString(entry.BaseNote())
                      << ", \"instrument\": " << JsonString(entry.pInstrument->Id());
            if (withUser)
                std::cout << ", \"own\": " << (own[static_cast<size_t>(order[i])] ? "true" : "false");
            std::cout << "}";
        }
        std::cout << (order.empty() ? "]\n" : "\n]\n");
    } else {
        for (int row : order) {
            const auto& entry = entries[static_cast<size_t>(row)];
            std::cout << entry.strDisplay << '\t' << entry.Path() << '\t' << entry.BaseNote() << '\n';
        }
    }
    std::cout.flush();
    return std::cout ? kExitOk : kExitFileError;
}
