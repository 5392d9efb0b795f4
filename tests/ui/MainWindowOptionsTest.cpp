#include "DialogTestSupport.h"
#include "ui/views/FretboardView.h"
#include "MainWindowFixture.h"

#include "resources/DialogControlIds.h"

#include <QComboBox>
#include <QThread>

namespace {

// The start-up worker opens the chosen port shortly after the window is up.
void WaitForOpen(const midi::CRecordingPortSource& ports)
{
    for (int i = 0; i < 400 && ports.TimesOpened() == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

} // namespace

TEST_F(WiredWindowTest, OptionsAreAppliedOnOkOnly)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, {{1, 1, "1"}});
    CQuorvelDlg& dlg = Start();
    WaitForOpen(*m_pPorts);
    ASSERT_EQ(m_pPorts->TimesOpened(), 1);
    const QStringList before = ComboItems();

    // Cancel: nothing changes, nothing is reopened.
    WhenModalShown([](QDialog* d) {
        Control<QComboBox>(d, OptionsControlIds::kCBBVisibleTabs)->setCurrentIndex(9);
        d->reject();
    });
    dlg.OnCommand(ID_MEN_OPTIONS);
    EXPECT_EQ(dlg.Settings().m_nVisibleTabs, 6);
    EXPECT_EQ(m_pPorts->TimesOpened(), 1);

    // OK with the same port: no reopening; more frets are laid out; a new file is listed.
    m_Folders.WriteChord("a7.vquor", "A7", "A", false, {{2, 2, "2"}});
    WhenModalShown([](QDialog* d) {
        Control<QComboBox>(d, OptionsControlIds::kCBBVisibleTabs)->setCurrentIndex(9);
        d->accept();
    });
    dlg.OnCommand(ID_MEN_OPTIONS);
    EXPECT_EQ(dlg.Settings().m_nVisibleTabs, 12);
    EXPECT_EQ(m_pPorts->TimesOpened(), 1);
    EXPECT_FALSE(dlg.Fretboard().Grid().FretLabel(10)->isHidden());
    EXPECT_EQ(ComboItems().size(), before.size() + 1);
    // The box keeps the chord on view selected, and the counter describes the box.
    EXPECT_EQ(Item<QComboBox>(dlg, IDC_CBBAvailableChord)->currentText(), "Am");
    EXPECT_EQ(Item<QLabel>(dlg, IDC_LBLChordCount)->text(), QStringLiteral("(%1/%2)")
                                               .arg(Item<QComboBox>(dlg, IDC_CBBAvailableChord)->currentIndex() + 1)
                                               .arg(Item<QComboBox>(dlg, IDC_CBBAvailableChord)->count()));

    // Another port is opened.
    WhenModalShown([](QDialog* d) {
        Control<QComboBox>(d, OptionsControlIds::kCBBMIDIDevice)->setCurrentIndex(1);
        d->accept();
    });
    dlg.OnCommand(ID_MEN_OPTIONS);
    EXPECT_EQ(dlg.Settings().m_nCurMIDIDevice, 1);
    dlg.Playback().FinishPortChange();
    EXPECT_EQ(m_pPorts->TimesOpened(), 2);
}
