// Writes the default chord library: one chord file in the XML form per line of the source tables
// (the guitar's and the ukulele's, which share the folder: the chord list shows one instrument's).
// usage: quorvel-make-chords SOURCE.tsv... OUTPUT-FOLDER
//
// Files this program wrote before and whose line has since left the tables are removed, so the
// folder always holds exactly the tables; other files in the folder are left alone. The names of
// the files written are kept in a hidden list in the folder for that purpose.
#include "library/ChordSourceTable.h"
#include "model/ChordShape.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kWrittenList = ".generated-chords";

std::set<std::string> ReadWrittenList(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    std::ifstream list(folder / kWrittenList);
    std::string name;
    while (std::getline(list, name)) {
        if (!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos)
            names.insert(name);
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: quorvel-make-chords SOURCE.tsv... OUTPUT-FOLDER\n";
        return 2;
    }
    std::vector<CChordSourceTable> tables(static_cast<size_t>(argc - 2));
    for (int i = 1; i < argc - 1; ++i) {
        CChordSourceTable& table = tables[static_cast<size_t>(i - 1)];
        if (!table.Load(argv[i])) {
            for (const auto& error : table.Errors())
                std::cerr << argv[i] << ": " << error << "\n";
            return 1;
        }
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }

    std::set<std::string> written;
    for (const CChordSourceTable& table : tables) {
        for (const auto& source : table.Shapes()) {
            CChordShape shape;
            CChordSourceTable::WriteToShape(source, shape);
            const std::string name = source.strFile + ".vquor";
            if (written.count(name)) {
                std::cerr << "line " << source.nLine << ": the file name " << name << " is used by two tables\n";
                return 1;
            }
            if (!shape.SaveXmlFile((folder / name).string())) {
                std::cerr << "cannot write " << (folder / name) << "\n";
                return 1;
            }
            written.insert(name);
        }
    }
    for (const auto& old : ReadWrittenList(folder)) {
        if (!written.count(old))
            std::filesystem::remove(folder / old, error);
    }
    std::ofstream list(folder / kWrittenList, std::ios::trunc);
    for (const auto& name : written)
        list << name << "\n";
    if (!list.flush()) {
        std::cerr << "cannot write " << (folder / kWrittenList) << "\n";
        return 1;
    }
    std::cout << "wrote " << written.size() << " chord files to " << folder.string() << "\n";
    return 0;
}
