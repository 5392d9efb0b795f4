#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// The menu and accelerator commands by number (resources/CommandIds.h), each bound by the part it
// belongs to: what it runs and, for a command with a check mark, what the mark shows. The window
// builds the menu from its table and runs a command through these bindings (its OnCommand, the
// seam the tests press commands through); a part that owns a choice binds the commands that
// change it and the marks that show it, so the window does not mirror the choice.
class CCommandBindings {
public:
    using Runner = std::function<void()>;
    using Mark = std::function<bool()>;

    // Binds a command; a command bound again takes the new binding.
    void Bind(int id, Runner run, Mark checked = {});
    // Runs a bound command; false when nothing is bound to id.
    bool Run(int id) const;
    // The mark a bound command shows now; none for a command without a mark.
    std::optional<bool> Checked(int id) const;
    // The commands with a mark, in the order they were bound.
    const std::vector<int>& MarkedCommands() const { return m_Marked; }

private:
    struct Binding {
        Runner run;
        Mark checked;
    };
    std::unordered_map<int, Binding> m_Bindings;
    std::vector<int> m_Marked;
};
