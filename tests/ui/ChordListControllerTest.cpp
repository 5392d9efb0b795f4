#include "ui/controllers/ChordListController.h"

#include "WindowTestFolders.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

class ChordListControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Folders.OwnChordDir());
        m_Controller.SetFolders(m_Folders.ChordDir(), m_Folders.OwnChordDir());
        m_Controller.SetOwnEntryText(QStringLiteral("Own chord"));
    }

    CWindowTestFolders m_Folders;
    CChordListController m_Controller;
};

TEST_F(ChordListControllerTest, EachRowNamesItsOwnEntryEvenWhereNamesAreShared)
{
    const std::string library = m_Folders.WriteChord("Am.vquor", "Am", "A", false);
    const std::string own = m_Folders.WriteChord(m_Folders.OwnChordDir() + "Am.vquor", "Am", "A", false);
    m_Folders.WriteChord("C.vquor", "C", "C", false);
    QSignalSpy ready(&m_Controller, &CChordListController::listReady);
    m_Controller.Rebuild(QStringLiteral("am"), true);

    ASSERT_EQ(ready.count(), 1);
    ASSERT_EQ(m_Controller.Count(), 3);
    const CChordListController::BoxNames box = m_Controller.TakeBoxNames();
    EXPECT_EQ(box.names, (QStringList{"Am", "Am", "C"}));
    // The name to select is found ignoring case, at its first place in the box.
    EXPECT_EQ(ready[0][0].toInt(), 0);
    EXPECT_TRUE(ready[0][1].toBool());
    // The two "Am" rows open two files; the user's own one says so in its tooltip.
    std::set<std::string> paths;
    for (int row = 0; row < 2; ++row)
        paths.insert(m_Controller.EntryAt(row)->Path());
    EXPECT_EQ(paths, (std::set<std::string>{library, own}));
    ASSERT_EQ(box.ownTooltips.size(), 1u);
    const int ownRow = box.ownTooltips.front().first;
    EXPECT_EQ(m_Controller.EntryAt(ownRow)->Path(), own);
    EXPECT_TRUE(box.ownTooltips.front().second.startsWith("Own chord\n"));

    EXPECT_EQ(m_Controller.EntryAt(3), nullptr);
    EXPECT_EQ(m_Controller.EntryAt(-1), nullptr);
}

TEST_F(ChordListControllerTest, TheChosenBaseNoteAndTheFilterShapeTheList)
{
    m_Folders.WriteChord("m7.vquor", "m7 (E shape)", "E", true, {{5, 0, "1"}});
    m_Folders.WriteChord("Cscale.vquor", "C major scale", "C", false, {}, true);
    m_Controller.ChooseBaseNote("D");
    m_Controller.Rebuild({}, true);
    // The moveable shape is listed at D only; the scale, at C, is not.
    ASSERT_EQ(m_Controller.Count(), 1);
    EXPECT_EQ(m_Controller.TakeBoxNames().names, QStringList{"Dm7 (E shape)"});
    EXPECT_EQ(m_Controller.EntryAt(0)->nBaseNote, 2);

    ChordListFilter filter = m_Controller.Filter();
    filter.strBaseNote.clear();
    filter.nFilterType = 1;  // scales only
    m_Controller.SetFilter(filter);
    m_Controller.Rebuild({}, true);
    EXPECT_EQ(m_Controller.TakeBoxNames().names, QStringList{"C major scale"});
    // Everything is listed whatever the filter, for names that must differ from all of them.
    EXPECT_EQ(m_Controller.ListEverything().size(), 13u);
}

TEST_F(ChordListControllerTest, ABackgroundListOutdatedByALaterOneIsNeverShown)
{
    m_Folders.WriteChord("C.vquor", "C", "C", false);
    QSignalSpy ready(&m_Controller, &CChordListController::listReady);
    m_Controller.RebuildInBackground(QStringLiteral("C"));
    m_Controller.Finish();
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready[0][0].toInt(), 0);

    // A worker's list still on its way when the window builds one itself is dropped.
    m_Folders.WriteChord("D.vquor", "D", "D", false);
    m_Controller.RebuildInBackground(QString());
    m_Controller.Rebuild(QString(), false, true);
    QCoreApplication::processEvents();
    m_Controller.Finish();
    ASSERT_EQ(ready.count(), 2);
    EXPECT_FALSE(ready[1][1].toBool());
    EXPECT_EQ(m_Controller.Count(), 2);
}

} // namespace
