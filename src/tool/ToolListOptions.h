#pragma once

#include "library/ChordLibrary.h"
#include "tool/ToolArguments.h"

// The chord-list options that `list` and `sheet` share: --base NOTE|All, --type N,
// --difficulty N, --filter TEXT, --charset N and --instrument ID (the guitar's shapes without it),
// read into the filter the window's chord box uses.
// A --base that names no note is a usage error.
ChordListFilter ListFilterOptions(const ToolArguments& args);

// The option rules of those options, for a command's own rule list.
std::vector<ToolArguments::OptionRule> ListFilterOptionRules();
