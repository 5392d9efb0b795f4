/*
 * Joins the chosen chord folder's list with the user's own folder and tells which entries lie
 * directly in a folder. It also picks a free file and chord name for a newly kept shape.
 * IsEntryInFolder compares lexically normalized paths, with no access to the disk. EntriesInFolder
 * gives the same answer for a whole list, but compares paths as text where normalizing would not
 * change them. ChooseKeptChordPlace folds the shown names to lower case and numbers the candidate
 * until neither a file nor a shown name clashes.
 */
#include "library/UserChordList.h"

#include "model/Notes.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// fs::equivalent fails when either path does not exist; any error counts as not the same folder.
bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

// Past this many chords of one name the folder is not usable as it stands (or cannot be read).
constexpr int kMaxKeptNumber = 9999;

// Each character reserved in common file systems, or any control character below 0x20, becomes
// '-': "A/B" gives "A-B".
std::string FileNameSafe(const std::string& stem)
{
    std::string safe;
    for (const char c : stem) {
        const bool reserved = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                              c == '>' || c == '|' || static_cast<unsigned char>(c) < 0x20;
        safe += reserved ? '-' : c;
    }
    // A name of dots alone would name the folder itself or its parent.
    if (safe.find_first_not_of(". ") == std::string::npos)
        safe = "Chord" + safe;
    return safe;
}

} // namespace

std::vector<ChordListEntry> BuildChordListWithUserFolder(CChordLibrary& chosenLibrary, const std::string& strChosenFolder,
                                                         CChordLibrary& userLibrary, const std::string& strUserFolder,
                                                         const ChordListFilter& filter, std::vector<int>* pOrder)
{
    std::vector<ChordListEntry> entries = chosenLibrary.BuildList(strChosenFolder, filter, pOrder);
    std::error_code error;
    // The user folder adds nothing when it is unnamed, not a directory (or cannot be examined), or
    // the chosen folder itself.
    if (strUserFolder.empty() || !fs::is_directory(strUserFolder, error) || SameFolder(strChosenFolder, strUserFolder))
        return entries;
    std::vector<int> ownOrder;
    // The user folder's own order is worked out only when the caller asked for one.
    std::vector<ChordListEntry> own = userLibrary.BuildList(strUserFolder, filter, pOrder != nullptr ? &ownOrder : nullptr);
    entries.insert(entries.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    if (pOrder != nullptr)
        *pOrder = CChordLibrary::MergeOrders(entries, *pOrder, ownOrder);
    return entries;
}

bool IsEntryInFolder(const ChordListEntry& entry, const std::string& strFolder)
{
    if (strFolder.empty())
        return false;
    // Lexical normalizing makes "a/./b" equal "a/b" but resolves no symbolic links.
    const fs::path folder = fs::path(strFolder).lexically_normal();
    const fs::path parent = fs::path(entry.Path()).lexically_normal().parent_path();
    // "a/b/" normalizes to "a/b/" with an empty last part; compare without it.
    return parent == (folder.has_filename() ? folder : folder.parent_path());
}

namespace {

// A path that lexically_normal leaves as it is, with nothing after its last "/": no empty, "."
// or ".." part, no "\\" (a separator elsewhere). Its folder is then the text before its last "/".
bool IsPlainFilePath(std::string_view path)
{
    if (path.empty() || path.back() == '/' || path.find("//") != std::string_view::npos ||
        path.find('\\') != std::string_view::npos)
        return false;
    // The root "/" of an absolute path is skipped, so it is not read as an empty part.
    std::size_t start = path.front() == '/' ? 1 : 0;
    // The loop runs through start == size so that the last part is checked; a trailing '/' was
    // already refused, so that last part is never empty. "a/../b" fails at "..".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::vector<bool> EntriesInFolder(const std::vector<ChordListEntry>& entries, const std::string& strFolder)
{
    std::vector<bool> inFolder(entries.size(), false);
    if (strFolder.empty())
        return inFolder;
    fs::path folder = fs::path(strFolder).lexically_normal();
    // Same trailing-slash handling as IsEntryInFolder: "a/b/" compares as "a/b".
    if (!folder.has_filename())
        folder = folder.parent_path();
    const std::string& strNormal = folder.native();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view path = entries[i].Path();
        // Paths that normalizing would change take the slower, exact comparison.
        if (!IsPlainFilePath(path)) {
            inFolder[i] = IsEntryInFolder(entries[i], strFolder);
            continue;
        }
        const std::size_t slash = path.rfind('/');
        // A path with no '/' has an empty folder, and a file at the root has "/": "/x.vquor" gives
        // "/".
        const std::string_view parent =
            slash == std::string_view::npos ? std::string_view() : path.substr(0, slash == 0 ? 1 : slash);
        inFolder[i] = parent == strNormal;
    }
    return inFolder;
}

// Only ASCII A to Z are lowered; other bytes, such as those of UTF-8 letters, stay as they are.
std::string FoldedDisplayName(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

KeptChordPlace ChooseKeptChordPlace(const std::string& strFolder, const std::string& strFileStem,
                                    const std::string& strChordName, bool bMoveable,
                                    const std::vector<ChordListEntry>& listed)
{
    std::set<std::string> shown;
    for (const ChordListEntry& entry : listed)
        shown.insert(FoldedDisplayName(entry.strDisplay));
    // A moveable shape is listed under each note name followed by its type, so the type is checked
    // with each of the kNoteCount note names before it.
    const auto nameShown = [&](const std::string& name) {
        if (!bMoveable)
            return shown.count(FoldedDisplayName(name)) > 0;
        for (int note = 0; note < kNoteCount; ++note) {
            if (shown.count(FoldedDisplayName(NoteName(note) + name)))
                return true;
        }
        return false;
    };
    std::string folder = strFolder;
    // An empty folder stays empty, leaving a path relative to the working directory.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string stem = FileNameSafe(strFileStem);
    for (int n = 1; n <= kMaxKeptNumber; ++n) {
        // The first try has no suffix. The second gives "Cmaj7 (2).vquor" named "Cmaj7 (2)"; file
        // and chord name always carry the same number.
        const std::string number = n == 1 ? std::string() : " (" + std::to_string(n) + ")";
        KeptChordPlace place {folder + stem + number + ".vquor", strChordName + number};
        std::error_code error;
        // A path that cannot be examined is not taken either: only a name known to be free is.
        const fs::file_status status = fs::symlink_status(place.strPath, error);
        const bool fileTaken = status.type() != fs::file_type::not_found;
        if (!fileTaken && !nameShown(place.strName))
            return place;
    }
    // After kMaxKeptNumber tries, both path and name come back empty.
    return {};
}
