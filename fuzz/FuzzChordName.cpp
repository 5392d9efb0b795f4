// A chord name typed into the voicing finder or given to `quorvel-tool voicings`: read as a
// name, its voicings found on a small window of the neck, and each of the best voicings named
// back as the window names what it shows. A name read back must print as a name that reads again.
#include "model/ChordName.h"
#include "model/ChordNamer.h"
#include "model/ChordShape.h"
#include "model/ShapeSounding.h"
#include "model/ShapeView.h"
#include "model/VoicingFinder.h"
#include "model/VoicingShape.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseChordName(text);
    const ChordName* name = std::get_if<ChordName>(&parsed);
    if (name == nullptr) {
        (void)std::get<ChordNameError>(parsed).Message();
        return 0;
    }
    for (NoteSpelling spelling : {NoteSpelling::Sharps, NoteSpelling::Flats}) {
        if (!std::holds_alternative<ChordName>(ParseChordName(name->Text(spelling))))
            std::abort();
    }
    // Written in German spelling, the name reads back as the same chord in German spelling.
    const auto german = ParseChordName(name->Text(NoteSpelling::German), NoteSpelling::German);
    const ChordName* readBack = std::get_if<ChordName>(&german);
    if (readBack == nullptr || readBack->root != name->root || readBack->formula != name->formula ||
        readBack->bass != name->bass)
        std::abort();

    VoicingFilter filter;
    filter.highestFret = 7;
    const std::vector<Voicing> voicings = FindVoicings(VoicingChordOf(*name), filter);
    const CChordShape tuning;
    for (std::size_t i = 0; i < voicings.size() && i < 4; ++i) {
        const CChordShape shape = VoicingChordShape(voicings[i], *name, tuning, 5);
        const ShapeView view(shape);
        (void)NameSounding(SoundingNotesOf(view)).Names();
    }
    return 0;
}
