#include "tool/ToolListOptions.h"

#include "model/Notes.h"

ChordListFilter ListFilterOptions(const ToolArguments& args)
{
    ChordListFilter filter;
    const std::string base = args.Value("base").value_or("All");
    if (base != "All") {
        if (NoteFromName(base) < 0)
            throw ToolArguments::UsageError("--base takes a note name C, C#, D ... B or All, not '" + base + "'");
        filter.strBaseNote = base;
    }
    filter.nFilterType = args.IntValue("type").value_or(-1);
    filter.nFilterDifficulty = args.IntValue("difficulty").value_or(-1);
    filter.strFilterString = args.Value("filter").value_or("");
    filter.nCharset = args.IntValue("charset").value_or(65001);
    return filter;
}

std::vector<ToolArguments::OptionRule> ListFilterOptionRules()
{
    return {{"base"}, {"type"}, {"difficulty"}, {"filter"}, {"charset"}};
}
