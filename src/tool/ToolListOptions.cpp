/*
 * Turns the shared list options into the ChordListFilter the chord list uses. An absent --type or
 * --difficulty becomes -1, an absent --filter becomes empty, and the base note stays unset for
 * All.
 */
#include "tool/ToolListOptions.h"

#include "model/NoteSpelling.h"
#include "model/Notes.h"
#include "tool/ToolShapeFiles.h"

ChordListFilter ListFilterOptions(const ToolArguments& args)
{
    ChordListFilter filter;
    const std::string base = args.Value("base").value_or("All");
    if (base != "All") {
        // Any spelling the namer reads; the list names base notes with sharps.
        const int note = ReadTypedNote(base);
        if (note < 0)
            throw ToolArguments::UsageError("--base takes a note name such as C, C#, Db or All, not '" + base + "'");
        filter.strBaseNote = NoteName(note);
    }
    filter.strInstrument = InstrumentOption(args).Id();
    // IntValue throws a usage error for a value that is not a whole number, and the -1 applies
    // only when the option is absent.
    filter.nFilterType = args.IntValue("type").value_or(-1);
    filter.nFilterDifficulty = args.IntValue("difficulty").value_or(-1);
    filter.strFilterString = args.Value("filter").value_or("");
    filter.nCharset = args.IntValue("charset").value_or(65001);
    return filter;
}

std::vector<ToolArguments::OptionRule> ListFilterOptionRules()
{
    return {{"base"}, {"type"}, {"difficulty"}, {"filter"}, {"charset"}, {"instrument"}};
}
