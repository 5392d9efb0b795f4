/*
 * Keeps each command's binding in a map by number, and alongside it a list of the numbers whose
 * binding has a mark, in binding order.
 */
#include "ui/controls/CommandBindings.h"

#include <algorithm>

void CCommandBindings::Bind(int id, Runner run, Mark checked)
{
    // Tested before checked is moved into the map. A rebinding adds the id to m_Marked or drops it
    // from the list, so the list follows the latest binding only.
    const bool marked = static_cast<bool>(checked);
    m_Bindings[id] = Binding{std::move(run), std::move(checked)};
    const auto known = std::find(m_Marked.begin(), m_Marked.end(), id);
    if (marked && known == m_Marked.end())
        m_Marked.push_back(id);
    else if (!marked && known != m_Marked.end())
        m_Marked.erase(known);
}

bool CCommandBindings::Run(int id) const
{
    const auto binding = m_Bindings.find(id);
    if (binding == m_Bindings.end() || !binding->second.run)
        return false;
    binding->second.run();
    return true;
}

std::optional<bool> CCommandBindings::Checked(int id) const
{
    const auto binding = m_Bindings.find(id);
    if (binding == m_Bindings.end() || !binding->second.checked)
        return std::nullopt;
    return binding->second.checked();
}
