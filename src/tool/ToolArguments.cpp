/*
 * Parses one command's arguments once, in the constructor, into a list of positional arguments and
 * a multimap of option values checked against the command's rules. The accessors only read that
 * result afterwards. Every malformed argument is thrown as ToolArguments::UsageError.
 * ParseWholeInt backs IntValue and is also usable on its own.
 */
#include "tool/ToolArguments.h"

#include <charconv>

std::optional<int> ParseWholeInt(const std::string& text)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a leading minus but not a plus, so a single plus is skipped here;
    // "+5" gives 5.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be consumed and must fit an int: "", "12x" and a value beyond int's
    // range all give nullopt.
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

ToolArguments::ToolArguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules)
{
    auto findRule = [&](const std::string& name) -> const OptionRule* {
        for (const auto& rule : rules) {
            if (rule.name == name)
                return &rule;
        }
        return nullptr;
    };

    bool onlyPositional = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Arguments shorter than three characters ("-", "--", "x") or not starting with "--" are
        // positional. After a bare "--", every argument is positional, even "--name".
        if (onlyPositional || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            // The "--" marker itself is never stored as a positional argument.
            if (arg == "--") {
                onlyPositional = true;
                continue;
            }
            m_positional.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        // The split is at the first '=': "--title=a=b" gives name "title" and value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionRule* rule = findRule(name);
        if (!rule)
            throw UsageError("unknown option --" + name);
        if (!rule->repeatable && m_values.count(name))
            throw UsageError("option --" + name + " given twice");
        std::string value;
        if (rule->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even when it starts with "--": "--title
                // --page" sets the title to "--page".
                value = args[++i];
            } else {
                throw UsageError("option --" + name + " needs a value");
            }
        } else if (inlineValue) {
            throw UsageError("option --" + name + " takes no value");
        }
        // Options without a value are stored with an empty string, so Has finds them.
        m_values.emplace(name, value);
    }
}

std::optional<std::string> ToolArguments::Value(const std::string& name) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> ToolArguments::Values(const std::string& name) const
{
    std::vector<std::string> values;
    // Values come back in the order they were given, since the multimap keeps equal keys in
    // insertion order.
    auto [first, last] = m_values.equal_range(name);
    for (auto it = first; it != last; ++it)
        values.push_back(it->second);
    return values;
}

std::optional<int> ToolArguments::IntValue(const std::string& name) const
{
    auto value = Value(name);
    if (!value)
        return std::nullopt;
    auto number = ParseWholeInt(*value);
    if (!number)
        throw UsageError("option --" + name + " needs a whole number, not '" + *value + "'");
    return number;
}

void ToolArguments::RequirePositional(size_t min, size_t max, const std::string& usage) const
{
    // Callers pass static_cast<size_t>(-1) as max to leave the count unbounded above.
    if (m_positional.size() < min || m_positional.size() > max)
        throw UsageError("usage: " + usage);
}
