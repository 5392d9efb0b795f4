#include "ui/main/QuorvelDlg.h"

#include "resources/MainMenu.h"
#include "ui/dialogs/HelpCommands.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <vector>

void CQuorvelDlg::CreateMenu()
{
    std::vector<QMenu*> open;
    size_t topLevel = 0;
    for (const MenuEntry& entry : kMainMenu) {
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            QMenu* menu = open.empty() ? m_pMenuBar->addMenu(QString()) : open.back()->addMenu(QString());
            if (open.empty())
                m_pMenus[topLevel++] = menu;
            else if (entry.text == ELanguageText::FrmMain_ID_MEN_RECENT) {
                m_pRecentMenu = menu;
                // Its entries show long paths shortened; the tooltip holds the whole path.
                menu->setToolTipsVisible(true);
            }
            if (entry.text == ELanguageText::Count)
                menu->setTitle(QString::fromLatin1(kHelpMenuTitle));
            m_PopupMenus.push_back(menu);
            open.push_back(menu);
            break;
        }
        case MenuEntryKind::EndPopup:
            open.pop_back();
            break;
        case MenuEntryKind::Separator:
            open.back()->addSeparator();
            break;
        case MenuEntryKind::Command: {
            QAction* action = open.back()->addAction(QString());
            // The capo's frets are named by their numbers in every language.
            if (entry.command > ID_MEN_CAPONONE && entry.command <= ID_MEN_CAPOLAST)
                action->setText(QString::number(entry.command - ID_MEN_CAPONONE));
            action->setData(entry.command);
            action->setCheckable(entry.checkable);
            // Keys work whether or not a menu is open.
            addAction(action);
            const int command = entry.command;
            connect(action, &QAction::triggered, this, [this, action, command] {
                // The handlers set the check marks themselves (edit mode keeps its mark when the
                // save prompt is cancelled), so Qt's own toggle is taken back first.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                OnCommand(command);
            });
            m_Commands.insert(command, action);
            // A build that names no real web site has no release page to check.
            if (command == ID_MEN_CHECKUPDATE)
                action->setVisible(CHelpCommands::HasUpdatePage());
            break;
        }
        }
    }
}

void CQuorvelDlg::CreateAccelerators()
{
    for (const Accelerator& accelerator : kMainAccelerators) {
        QAction* action = m_Commands.value(accelerator.command, nullptr);
        if (!action) {
            // Play and Play chord have keys but no menu item.
            action = new QAction(this);
            action->setData(accelerator.command);
            addAction(action);
            const int command = accelerator.command;
            connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
            m_Commands.insert(command, action);
        }
        action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void CQuorvelDlg::ShowCheckMarks()
{
    for (int id : m_Bindings.MarkedCommands())
        SetCommandChecked(id, m_Bindings.Checked(id).value_or(false));
}

bool CQuorvelDlg::IsAccelerator(const QKeyEvent* event) const
{
    const QKeySequence pressed(event->keyCombination());
    for (const Accelerator& accelerator : kMainAccelerators) {
        if (QKeySequence(QString::fromLatin1(accelerator.keys)) == pressed)
            return true;
    }
    return false;
}

QAction* CQuorvelDlg::GetCommand(int id) const
{
    return m_Commands.value(id, nullptr);
}

bool CQuorvelDlg::IsCommandChecked(int id) const
{
    const QAction* action = GetCommand(id);
    return action && action->isChecked();
}

void CQuorvelDlg::SetCommandChecked(int id, bool checked)
{
    if (QAction* action = GetCommand(id))
        action->setChecked(checked);
}

void CQuorvelDlg::SetCommandEnabled(int id, bool enabled)
{
    if (QAction* action = GetCommand(id))
        action->setEnabled(enabled);
}

void CQuorvelDlg::OnCommand(int id)
{
    const QAction* action = GetCommand(id);
    if (action && !action->isEnabled())
        return;
    // The commands a part has bound (the view state's, the settings record's) run there.
    if (m_Bindings.Run(id))
        return;
    switch (id) {
    case ID_MEN_LANGUAGE:
        OnLanguage();
        break;
    case ID_MEN_OPTIONS:
        OnOptions();
        break;
    default:
        break;
    }
}
