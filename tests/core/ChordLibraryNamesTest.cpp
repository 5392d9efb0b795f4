// Every shape of the default chord library, read from the files the build writes and shown at
// every base note it is listed at, is named first by its own name. Equivalent spellings count as
// the same name ("maj7" and "M7", "A#" and "Bb"); a scale's " scale" or " mode" may be left off.
#include "library/ChordLibrary.h"
#include "model/ChordShape.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kChordsFolder = std::string(QUORVEL_OUTPUT_DIR) + "/Chords";

// "Cm7 (E shape)" -> "Cm7".
std::string WithoutHint(std::string name)
{
    if (const size_t open = name.find(" ("); open != std::string::npos)
        name.erase(open);
    return name;
}

std::string WithoutScaleWord(std::string name)
{
    for (const std::string word : {" scale", " mode"}) {
        if (name.size() > word.size() && name.ends_with(word))
            name.erase(name.size() - word.size());
    }
    return name;
}

bool SameChord(const std::string& a, const std::string& b)
{
    auto readA = ParseChordName(a);
    auto readB = ParseChordName(b);
    if (!std::holds_alternative<ChordName>(readA) || !std::holds_alternative<ChordName>(readB))
        return false;
    const ChordName& x = std::get<ChordName>(readA);
    const ChordName& y = std::get<ChordName>(readB);
    return x.root == y.root && x.formula == y.formula && x.bass == y.bass;
}

} // namespace

TEST(ChordLibraryNames, EveryShapeIsNamedFirstByItsOwnName)
{
    ASSERT_TRUE(std::filesystem::is_directory(kChordsFolder)) << kChordsFolder << ": build the target quorvel-chords";
    CChordLibrary library;
    const auto entries = library.BuildList(kChordsFolder, {});
    ASSERT_FALSE(entries.empty());
    int named = 0;
    for (const auto& entry : entries) {
        CChordShape shape;
        ASSERT_TRUE(shape.LoadXmlFile(entry.Path())) << entry.Path();
        if (shape.IsMoveable())
            shape.SelectBaseNote(entry.BaseNote());
        const SoundingNames names = NameSounding(SoundingNotesOf(ShapeView(shape)));
        const std::string wanted = WithoutHint(entry.strDisplay);
        if (shape.IsScale()) {
            EXPECT_EQ(WithoutScaleWord(names.scale.Text()), WithoutScaleWord(wanted)) << entry.strDisplay;
            EXPECT_TRUE(names.chords.empty()) << entry.strDisplay;
        } else {
            const std::vector<std::string> found = names.Names();
            EXPECT_TRUE(!found.empty() && SameChord(found.front(), wanted))
                << entry.strDisplay << ": named " << (found.empty() ? "(nothing)" : found.front());
        }
        ++named;
    }
    EXPECT_EQ(static_cast<size_t>(named), entries.size());
}
