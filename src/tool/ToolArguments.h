#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Options of one quorvel-tool command. Options may stand anywhere among the positional arguments;
// "--name value" and "--name=value" are both accepted; repeatable options keep every value.
class ToolArguments {
public:
    struct OptionRule {
        std::string name;      // without the leading "--"
        bool takesValue = true;
        bool repeatable = false;
    };

    // Thrown for a usage error; quorvel-tool prints the message and exits with code 2.
    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    ToolArguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

    const std::vector<std::string>& Positional() const { return m_positional; }
    bool Has(const std::string& name) const { return m_values.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::vector<std::string> Values(const std::string& name) const;

    // The option's value as an integer; a value that is not a whole decimal number is a usage error.
    std::optional<int> IntValue(const std::string& name) const;

    // Usage error unless the number of positional arguments lies in [min, max].
    void RequirePositional(size_t min, size_t max, const std::string& usage) const;

private:
    std::vector<std::string> m_positional;
    std::multimap<std::string, std::string> m_values;
};

// Parses a whole decimal integer (optional sign); nullopt for anything else.
std::optional<int> ParseWholeInt(const std::string& text);
