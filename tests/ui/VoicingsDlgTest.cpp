/*
 * Tests the voicing finder dialog as a user meets it, inside a real main window that each test
 * starts itself through the WiredWindowTest fixture. Each test opens the dialog with the menu
 * command, types a chord name key by key and finds controls by their numeric ids. The list, the
 * status line and the grid are then checked against what FindVoicings, the shape document and the
 * view state report. Further tests cover the MIDI messages caught by the recording port source,
 * files written to the test's own chord folder, the keyboard focus order and the translated texts.
 * Every test works only on the temporary folders the fixture sets up.
 */
#include "library/ChordKeeper.h"
#include "model/ShapeView.h"
#include "model/VoicingShape.h"
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"

#include "model/ChordName.h"
#include "model/Instrument.h"
#include "model/Notes.h"
#include "model/VoicingShape.h"
#include "resources/DialogControlIds.h"
#include "settings/ProgramSettings.h"
#include "ui/dialogs/VoicingsDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <QRegularExpression>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace VoicingsControlIds;

// Unwraps the chord from ParseChordName's variant with std::get, so a name that does not parse
// throws std::bad_variant_access; only names known to parse are passed here.
ChordName Parsed(const char* text)
{
    return std::get<ChordName>(ParseChordName(text));
}

} // namespace

// The finder opened from the Edit menu of a real window.
class VoicingsDlgTest : public WiredWindowTest {
protected:
    // Sends the same command id as the Edit menu entry, then returns the dialog held by the
    // window's voicing commands, recording a failure if it is missing or hidden.
    CVoicingsDlg& Open()
    {
        Dlg().OnCommand(ID_MEN_FINDVOICINGS);
        CVoicingsDlg* dialog = Dlg().Voicings().Dialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        return *dialog;
    }
    // Looks up a control of the open dialog by its numeric id through the fixture's Control
    // helper; when no control has that id, a failure naming the id is recorded.
    template <class T>
    T* Find(int id)
    {
        T* control = Control<T>(Dlg().Voicings().Dialog(), id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Clears the name field, then types the name one key at a time, so the dialog sees the same
    // edits a user makes and rebuilds the list from the final text; clearing first keeps an
    // earlier name from prefixing the new one.
    void Type(const QString& name)
    {
        Find<QLineEdit>(kEDTChordName)->clear();
        QTest::keyClicks(Find<QLineEdit>(kEDTChordName), name);
    }
    QTreeWidget* List() { return Find<QTreeWidget>(kLSTVoicings); }
    // Collects one column's text from every top-level row in display order, so a whole list can be
    // compared with a QStringList in a single expectation.
    QStringList Column(int column)
    {
        QStringList texts;
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            texts.push_back(List()->topLevelItem(i)->text(column));
        return texts;
    }
    QString Status() { return Find<QLabel>(kLBLStatus)->text(); }
};

TEST_F(VoicingsDlgTest, TypingANameListsEveryVoicingBestFirstAndFiltersNarrowIt)
{
    Start();
    Open();
    Type("Cmaj7");
    // The expected list comes straight from FindVoicings with a default filter, so the dialog is
    // checked against the finder itself, not against a fixed table; the row count must match its
    // size.
    const auto expected = FindVoicings(VoicingChordOf(Parsed("Cmaj7")), VoicingFilter {});
    ASSERT_EQ(List()->topLevelItemCount(), static_cast<int>(expected.size()));
    // The first row holds the easiest voicing: both of its first two columns read x32000, and the
    // third column gives its difficulty.
    EXPECT_EQ(List()->topLevelItem(0)->text(0), "x32000");
    EXPECT_EQ(List()->topLevelItem(0)->text(1), "x32000");
    EXPECT_EQ(List()->topLevelItem(0)->text(2), "Easy");
    EXPECT_EQ(Status(), QStringLiteral("%1 voicings, the easiest first").arg(expected.size()));
    // Nothing is chosen until the user chooses.
    EXPECT_EQ(List()->currentItem(), nullptr);
    EXPECT_FALSE(Find<QPushButton>(kBTNKeep)->isEnabled());

    // Each filter, set in the dialog, gives what the finder gives for it.
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<void(VoicingFilter&)> filter;
    };
    // The cases add up: filter is never reset between iterations, and the dialog's controls keep
    // their earlier settings too, so each expected list is the finder's answer for every filter
    // set so far.
    const std::vector<Case> cases = {
        {"no open strings", [&] { Find<QCheckBox>(kCHKOpenStrings)->setChecked(false); },
         [](VoicingFilter& f) { f.openStrings = false; }},
        {"frets 5..9", [&] { Find<QSpinBox>(kSPNLowestFret)->setValue(5); Find<QSpinBox>(kSPNHighestFret)->setValue(9); },
         [](VoicingFilter& f) { f.lowestFret = 5; f.highestFret = 9; }},
        {"stretch 2", [&] { Find<QSpinBox>(kSPNStretch)->setValue(2); }, [](VoicingFilter& f) { f.stretch = 2; }},
        {"4 strings", [&] { Find<QSpinBox>(kSPNFewestStrings)->setValue(4); Find<QSpinBox>(kSPNMostStrings)->setValue(4); },
         [](VoicingFilter& f) { f.fewestStrings = 4; f.mostStrings = 4; }},
        {"inversions", [&] { Find<QCheckBox>(kCHKInversions)->setChecked(true); },
         [](VoicingFilter& f) { f.inversions = true; }},
    };
    VoicingFilter filter;
    for (const Case& c : cases) {
        c.set();
        c.filter(filter);
        const auto found = FindVoicings(VoicingChordOf(Parsed("Cmaj7")), filter);
        // A bass other than the root is named after the frets.
        QStringList frets;
        // Builds column 0 as the dialog should show it: the fret text alone, or, when the bass is
        // not C, the fret text followed by " /" and the bass note's name.
        for (const Voicing& v : found)
            frets.push_back(QString::fromStdString(VoicingStringsText(v.frets) +
                                                   (v.bass == NoteFromName("C") ? "" : " /" + NoteName(v.bass))));
        EXPECT_EQ(Column(0), frets) << c.what;
    }
    // With every filter above: fretted at 5..9, four strings, no open string.
    ASSERT_GT(List()->topLevelItemCount(), 0);
    // Joining the whole column into one string checks every row for a '0' fret with a single
    // contains call.
    EXPECT_FALSE(Column(0).join("").contains('0'));

    // Crossed limits let nothing through.
    Find<QSpinBox>(kSPNLowestFret)->setValue(12);
    // A lowest fret of 12 above the highest fret of 9 leaves an empty range, so the list must
    // empty and the status must switch to the no-fit message.
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Status(), "No voicing fits these filters.");
}

TEST_F(VoicingsDlgTest, AnUnreadableNameShowsWhyAndListsNothing)
{
    Start();
    Open();
    // Each case pairs an input with the exact status text the dialog must show: an empty field, a
    // bad root, an unknown type, a missing or bad slash bass, a mixed accidental and the no-chord
    // mark.
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"", "Type a chord name, such as Cmaj7, F#m7b5 or G/B."},
        {"H7", "'H7' does not begin with a root note (C, D, E, F, G, A or B, with # or b)."},
        {"Cfoo", "'foo' is not a chord type (such as m, 7, maj7, m7b5, sus4, add9)."},
        {"G/", "No bass note after the slash."},
        {"G/X", "'X' after the slash is not a bass note."},
        {"C#b", "'C#b' mixes a sharp and a flat in one note."},
        {"N.C.", "'N.C.' marks a place where no chord is played."},
    };
    for (const auto& c : cases) {
        // Typing "C" first and requiring a filled list makes each case prove that a bad name
        // clears a list that held voicings, not just one that was already empty.
        Type("C");
        ASSERT_GT(List()->topLevelItemCount(), 0);
        Type(c.name);
        EXPECT_EQ(Status(), c.reason) << c.name;
        EXPECT_EQ(List()->topLevelItemCount(), 0) << c.name;
        EXPECT_FALSE(Find<QPushButton>(kBTNPlayNotes)->isEnabled()) << c.name;
        EXPECT_FALSE(Dlg().Voicings().Dialog()->Chord().has_value()) << c.name;
        // Keep and Enter do nothing without a voicing.
        QTest::keyClick(Find<QLineEdit>(kEDTChordName), Qt::Key_Return);
        // With no voicing, both Return in the name field and OnKeepVoicing must do nothing; an
        // empty path from OnKeepVoicing means nothing was kept.
        EXPECT_TRUE(Dlg().Voicings().OnKeepVoicing().isEmpty());
    }
    // No keep succeeded, so the own chord folder must never have been created, and no error may
    // have reached the prompt.
    EXPECT_FALSE(std::filesystem::exists(m_Folders.OwnChordDir()));
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
}

TEST_F(VoicingsDlgTest, ChoosingShowsTheVoicingOnTheGridAtItsPositionOnTheShapesTuning)
{
    // Written before Start, so the chord folder already holds this file when the window starts.
    m_Folders.WriteChord("Blank.vquor", "", "C", false);
    Start();
    Open();
    Type("Am7");
    Find<QCheckBox>(kCHKOpenStrings)->setChecked(false);
    // Leaving out open strings and requiring fret 10 or higher pushes every voicing up the neck,
    // so the view position must move, which expectShown checks through tabPos.
    Find<QSpinBox>(kSPNLowestFret)->setValue(10);
    ASSERT_GT(List()->topLevelItemCount(), 1);

    // Enter in the name field chooses the best voicing.
    QTest::keyClick(Find<QLineEdit>(kEDTChordName), Qt::Key_Return);
    const Voicing* first = Dlg().Voicings().Dialog()->CurrentVoicing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(List()->currentItem(), List()->topLevelItem(0));
    // Checks every cell of every string: the voicing's fret shows the finger number from its
    // fingering, and every other fret is empty; ASSERT inside the lambda stops at the first wrong
    // cell.
    const auto expectShown = [&](const Voicing& voicing) {
        for (int s = 0; s < kStringCount; ++s) {
            const int fret = voicing.frets[static_cast<size_t>(s)];
            for (int f = 0; f < kFretCount; ++f) {
                const std::string expected =
                    f == fret ? std::to_string(voicing.fingering.fingers[static_cast<size_t>(s)]) : std::string();
                ASSERT_EQ(Dlg().Document().Shape().GetDisplayedMark(s, f), expected) << s << "/" << f;
            }
        }
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, voicing.position);
        EXPECT_GE(voicing.position, 10);
        // The grid's cells show each finger where it presses.
        for (int s = 0; s < kStringCount; ++s) {
            const int fret = voicing.frets[static_cast<size_t>(s)];
            if (fret > 0) {
                // Grid cells are addressed relative to the view position, so a string fretted at
                // 12 with position 10 shows its finger in column 2.
                EXPECT_EQ(Dlg().Fretboard().Grid().CellLabel(s, fret - voicing.position)->text(),
                          QString::number(voicing.fingering.fingers[static_cast<size_t>(s)]));
            }
        }
    };
    expectShown(*first);
    // Drawn beside the list as a chord diagram.
    EXPECT_FALSE(Find<QLabel>(kLBLPreview)->pixmap().isNull());
    // Without open strings the voicing is a moveable shape stored under its chord type.
    EXPECT_EQ(Dlg().Document().Shape().GetChordName(), "m7");
    EXPECT_TRUE(Item<QCheckBox>(Dlg(), IDC_CHKMoveable)->isChecked());
    EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTBaseNote)->text(), "A");
    // The shown voicing counts as no edit and has no file path, so it stays an unsaved shape that
    // the next choice may replace.
    EXPECT_FALSE(Dlg().Document().IsModified());
    EXPECT_TRUE(Dlg().Document().FilePath().isEmpty());

    // The arrow keys walk the list, showing each voicing in turn.
    QTest::keyClick(List(), Qt::Key_Down);
    ASSERT_EQ(List()->currentItem(), List()->topLevelItem(1));
    expectShown(Dlg().Voicings().Dialog()->Voicings()[1]);

    // A click chooses too.
    QTreeWidgetItem* third = List()->topLevelItem(2);
    ASSERT_NE(third, nullptr);
    // The click lands at the centre of the third row's visual rectangle, in viewport coordinates,
    // as a real mouse click on that row would.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(third).center());
    EXPECT_EQ(List()->currentItem(), third);
    expectShown(Dlg().Voicings().Dialog()->Voicings()[2]);

    // Edits on the grid are asked about before a voicing replaces them; Cancel keeps them.
    EnterEditMode();
    Cell(0, 0)->setText("7");
    // Cell (0, 0) is relative to the view position, so the absolute fret of the edit is read from
    // tabPos and used for the GetMark check below.
    const int fret = Dlg().ViewState().Value().tabPos;
    ASSERT_TRUE(Dlg().Document().IsModified());
    // The scripted prompt answers Cancel once; exactly one question, plus the unchanged mark and
    // modified state, show that the Up key did not replace the edited shape.
    m_pPrompt->m_Answers = {CWindowPrompt::Answer::Cancel};
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(m_pPrompt->m_Asked.size(), 1);
    EXPECT_EQ(Dlg().Document().Shape().GetMark(0, fret), "7");
    EXPECT_TRUE(Dlg().Document().IsModified());

    // A new list chooses nothing and draws nothing.
    Type("Am");
    EXPECT_EQ(List()->currentItem(), nullptr);
    EXPECT_TRUE(Find<QLabel>(kLBLPreview)->pixmap().isNull());
}

TEST_F(VoicingsDlgTest, VoicingsLieOnTheTuningOfTheShapeOnView)
{
    m_Folders.WriteChord("Blank.vquor", "", "C", false);
    Start();
    // True when any listed voicing plays string index 5, the low string in this test, open at fret
    // 0.
    const auto lowStringOpen = [&] {
        for (const Voicing& voicing : Dlg().Voicings().Dialog()->Voicings()) {
            if (voicing.frets[5] == 0)
                return true;
        }
        return false;
    };
    Open();
    Type("D5");
    ASSERT_GT(List()->topLevelItemCount(), 0);
    EXPECT_FALSE(lowStringOpen()) << "the open low E is no note of D5";

    // Drop D, typed into the grid's tuning while the finder is open: the low string sounds D, so
    // D5 can use it open.
    CVoicingsDlg& dialog = *Dlg().Voicings().Dialog();
    // The tuning typed on the grid while the finder is open must reach the dialog's filter and
    // rebuild the list without the name being typed again.
    Dlg().Fretboard().Grid().TuningEdit(5)->setText("D");
    EXPECT_EQ(dialog.Filter().OpenPitch(5), 38) << "D2";
    EXPECT_TRUE(lowStringOpen());
    QTest::keyClick(Find<QLineEdit>(kEDTChordName), Qt::Key_Return);
    // Choosing a voicing afterwards must keep the low string tuned to D rather than resetting the
    // shape's tuning.
    EXPECT_EQ(Dlg().Document().Shape().TuningName(5), "D");
}

TEST_F(VoicingsDlgTest, VoicingsLieOnTheInstrumentOfTheShapeOnView)
{
    Start();
    // A ukulele shape is saved and opened through the window, making its instrument the one on
    // view; voicings must then leave strings 4 and up unused, and the most-strings box must stop
    // at 4.
    CChordShape ukulele;
    ukulele.SetInstrument(*Instrument::Find("ukulele"));
    const std::string path = m_Folders.Files().Path("ukulele.vquor");
    ASSERT_TRUE(ukulele.SaveXmlFile(path));
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(path)));
    Open();
    Type("C");
    const std::vector<Voicing>& voicings = Dlg().Voicings().Dialog()->Voicings();
    ASSERT_FALSE(voicings.empty());
    bool openC = false;
    for (const Voicing& voicing : voicings) {
        for (int s = 4; s < kMaxStringCount; ++s)
            EXPECT_EQ(voicing.frets[static_cast<size_t>(s)], kNoString) << "string " << s;
        // Only one voicing among all those listed has to match the open C, so the check is OR-ed
        // across the loop.
        openC = openC || (voicing.frets[0] == 3 && voicing.frets[1] == 0 && voicing.frets[2] == 0 && voicing.frets[3] == 0);
    }
    EXPECT_TRUE(openC) << "the ukulele's open C, 0003 from the G string";
    EXPECT_EQ(Find<QSpinBox>(kSPNMostStrings)->maximum(), 4);
}

TEST_F(VoicingsDlgTest, PlayAndPlayChordSoundTheChosenVoicing)
{
    m_Folders.WriteChord("Blank.vquor", "", "C", false);
    Start();
    // Joins the player and drains queued events, so that work begun at start is finished before
    // the recorder is cleared below.
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    Open();
    Type("Cmaj7");
    List()->setCurrentItem(List()->topLevelItem(0)); // x32000
    m_pPorts->ClearEvents();
    Find<QPushButton>(kBTNPlayChord)->click();
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    std::set<int> sounded;
    // Keeps only note-on messages: masking with 0xF0 drops the channel from the status byte, and
    // bits 8 to 14 hold the note number; a set ignores repeats.
    for (const uint32_t message : m_pPorts->ShortMessages()) {
        if ((message & 0xF0) == 0x90)
            sounded.insert(static_cast<int>((message >> 8) & 0x7F));
    }
    // C E G B E from the A string up.
    EXPECT_EQ(sounded, (std::set<int> {48, 52, 55, 59, 64}));

    m_pPorts->ClearEvents();
    Find<QPushButton>(kBTNPlayNotes)->click();
    Dlg().Playback().Player()->Join();
    ProcessEvents();
    int noteOns = 0;
    for (const uint32_t message : m_pPorts->ShortMessages())
        noteOns += (message & 0xF0) == 0x90 ? 1 : 0;
    // Play notes is checked only by count: at least five note-ons, one for each of the five
    // strings x32000 sounds.
    EXPECT_GE(noteOns, 5);
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
}

TEST_F(VoicingsDlgTest, KeepSavesIntoTheOwnChordFolderWithAFreeNameAndTheListShowsItAfterARestart)
{
    // A fixed "Cmaj7" of the chord folder: the moveable shape kept beside it has a name of its own.
    m_Folders.WriteChord("open-cmaj7.vquor", "Cmaj7", "C", false, {{4, 3, "3"}});
    Start();
    Open();
    Type("Cmaj7");
    Find<QCheckBox>(kCHKOpenStrings)->setChecked(false);
    List()->setCurrentItem(List()->topLevelItem(0));
    const Voicing kept = *Dlg().Voicings().Dialog()->CurrentVoicing();
    // Open strings were switched off, so the chosen voicing must have none, which lets it be kept
    // as a moveable shape.
    ASSERT_EQ(kept.openStrings, 0);
    // Rebuilds the shape from the kept voicing and the dialog's chord; its moveable description
    // forms the part in parentheses of the expected file name.
    const CChordShape found = VoicingChordShape(kept, *Dlg().Voicings().Dialog()->Chord(), CChordShape(), 12);
    const std::string shape = " (" + MoveableShapeDescription(found, 0) + ")";

    const std::string own = m_Folders.OwnChordDir();
    // The own chord folder must not exist yet, so the Keep click is what creates it.
    ASSERT_FALSE(std::filesystem::exists(own));
    Find<QPushButton>(kBTNKeep)->click();
    // Named as the library names its moveable shapes: the type and where the root lies.
    const std::string first = own + "Cmaj7" + shape + ".vquor";
    ASSERT_TRUE(std::filesystem::exists(first)) << first;
    EXPECT_EQ(Status().toStdString(), "Kept in your own chord folder as Cmaj7" + shape + ".vquor");

    CChordShape saved;
    ASSERT_NE(saved.LoadChordFile(first), ChordFileForm::None);
    EXPECT_EQ(saved.GetChordName(), "maj7" + shape);
    EXPECT_TRUE(saved.IsMoveable());
    EXPECT_EQ(saved.GetDifficulty(), kept.difficulty);
    // Stored at its lowest place on the neck, the same marks moved down together.
    saved.SetBaseNote(0);
    const ShapeView atC(saved);
    for (int s = 0; s < kStringCount; ++s) {
        const int fret = kept.frets[static_cast<size_t>(s)];
        if (fret >= 0) {
            EXPECT_EQ(atC.Mark(s, fret), std::to_string(kept.fingering.fingers[static_cast<size_t>(s)]));
        }
    }
    saved.SetBaseNote(-1);
    // With base note -1 the shape's lowest fret must be 1, so the stored marks were moved down
    // together as far as they go.
    EXPECT_EQ(ShapeView(saved).GetExtent().lowestFret, 1);

    // Keeping it again finds it in the list: no second copy, and the dialog says where it is.
    Dlg().Voicings().OnKeepVoicing();
    // Counting the folder's entries shows that the second keep wrote no new file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(Status().toStdString(), "Already in the chord list as Cmaj7" + shape);

    // The list shows it, marked as the user's own.
    Dlg().ChordBrowsing().OnBaseNoteButton(0); // C
    // After the base-note button for C, the chord box lists the kept shape under its full name,
    // with a tooltip marking the user's own folder, and the fixed Cmaj7 stays listed beside it.
    const int index = ChordBox()->findText(QString::fromStdString("Cmaj7" + shape));
    ASSERT_GE(index, 0);
    EXPECT_TRUE(ChordBox()->itemData(index, Qt::ToolTipRole).toString().startsWith("From your own chord folder"));
    EXPECT_TRUE(ComboItems().contains("Cmaj7"));

    // StartAgain closes this window and starts a new one on the same folders, so the kept file
    // must be found on disk; choosing D must rename the moveable shape to Dmaj7.
    StartAgain();
    Dlg().ChordBrowsing().OnBaseNoteButton(2); // D: the moveable shape moves along
    EXPECT_TRUE(ComboItems().contains(QString::fromStdString("Dmaj7" + shape)));
}

TEST_F(VoicingsDlgTest, KeepingAShapeWithOpenStringsOrASlashBassKeepsItWhereItIs)
{
    Start();
    Open();
    struct {
        const char* name;
        const char* file;
        const char* stored;
    } cases[] = {{"Cmaj7", "Cmaj7.vquor", "Cmaj7"}, {"G/B", "G-B.vquor", "G/B"}};
    for (const auto& c : cases) {
        Type(c.name);
        // Open strings are allowed only for Cmaj7, and inversions are off; a voicing with open
        // strings and one with a slash bass must both be kept as fixed, not moveable, shapes.
        Find<QCheckBox>(kCHKOpenStrings)->setChecked(std::string(c.name) == "Cmaj7");
        Find<QCheckBox>(kCHKInversions)->setChecked(false);
        List()->setCurrentItem(List()->topLevelItem(0));
        const QString path = Dlg().Voicings().OnKeepVoicing();
        EXPECT_EQ(path.toStdString(), m_Folders.OwnChordDir() + c.file);
        // The voicing on view is now the kept file.
        EXPECT_EQ(Dlg().Document().FilePath(), path);
        EXPECT_TRUE(Dlg().windowTitle().endsWith(QString::fromUtf8(c.file)));
        CChordShape saved;
        ASSERT_NE(saved.LoadChordFile(path.toStdString()), ChordFileForm::None);
        EXPECT_EQ(saved.GetChordName(), c.stored);
        EXPECT_FALSE(saved.IsMoveable()) << c.name;
    }
}

TEST_F(VoicingsDlgTest, TheKeyboardReachesEveryControlInOrderAndEscapeCloses)
{
    Start();
    CVoicingsDlg& dialog = Open();
    const std::vector<int> order = {kEDTChordName, kSPNLowestFret, kSPNHighestFret, kSPNStretch, kSPNFewestStrings,
                                    kSPNMostStrings, kCHKOpenStrings, kCHKInversions, kLSTVoicings, kBTNPlayNotes,
                                    kBTNPlayChord, kBTNKeep, kClose};
    std::vector<int> chain;
    QWidget* start = Find<QLineEdit>(kEDTChordName);
    QWidget* widget = start;
    // Walks the focus chain from the name field, keeping widgets that take Tab focus and are named
    // "IDC_" plus a number, until it returns to the start; the cap of 40 ends a chain that never
    // returns.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            const QString id = widget->objectName();
            if (id.startsWith("IDC_"))
                chain.push_back(id.mid(4).toInt());
        }
        widget = widget->nextInFocusChain();
    } while (widget != start && chain.size() < 40);
    EXPECT_EQ(chain, order);
    // No button takes Enter from the name field or the list.
    for (const int id : {kBTNPlayNotes, kBTNPlayChord, kBTNKeep, kClose})
        EXPECT_FALSE(Find<QPushButton>(id)->autoDefault()) << id;

    Dlg().show();
    QApplication::setActiveWindow(&Dlg());
    // The window must be shown and active before the menu command and the Escape key, so that the
    // keys reach the dialog the way a user's would.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
    Dlg().OnCommand(ID_MEN_FINDVOICINGS);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // The menu key opens it again, with what was typed.
    Type("Dm");
    QApplication::setActiveWindow(&Dlg());
    // Ctrl+F on the main window must show the same dialog object again, so the text typed while it
    // was hidden is still there.
    QTest::keyClick(&Dlg(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Find<QLineEdit>(kEDTChordName)->text(), "Dm");
}

// Every text fits its control in each shipped language, with the language chosen as a user does
// (the settings file names it). QUORVEL_SCREENSHOT_DIR, when set, receives a picture of each.
TEST_F(VoicingsDlgTest, EveryTextFitsInEnglishAndFrench)
{
    // The language files are copied into the program folder, so each language can be chosen by the
    // name written in the settings file.
    m_Folders.CopyShippedLanguages();
    m_Folders.WriteChord("Blank.vquor", "", "C", false);
    for (const char* language : {"English", "Fran\xC3\xA7" "ais", "Deutsch"}) {
        SCOPED_TRACE(language);
        // Written before Start, so the new window reads the language from the settings file when
        // it starts.
        ASSERT_TRUE(m_Folders.WriteLanguageSetting(language));
        Start();
        CVoicingsDlg& dialog = Open();
        Type("Am7");
        List()->setCurrentItem(List()->topLevelItem(0));
        if (std::string(language) != "English") {
            EXPECT_NE(dialog.windowTitle(), "Find voicings");
        }
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Only controls named "IDC_" are checked, and the status label is left out of the
            // check.
            if (!control->objectName().startsWith("IDC_") || control->objectName() == QStringLiteral("IDC_%1").arg(kLBLStatus))
                continue;
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
                // A label or button whose size hint is wider than its actual width would be
                // clipped, so the hint must not exceed the width.
                EXPECT_LE(control->sizeHint().width(), control->width()) << control->objectName().toStdString();
            }
        }
        for (int column = 0; column < 3; ++column) {
            // Each of the three column headers' size hints must fit within the list's visible
            // viewport width.
            EXPECT_LE(List()->header()->sectionSizeHint(column), List()->viewport()->width());
        }
        if (const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
            // The file names take the first two characters of the language name, giving one dialog
            // picture and one window picture per language.
            SteadyGrab(&dialog).save(QStringLiteral("%1/voicings-%2.png").arg(dir, QString::fromUtf8(language).left(2)));
            SteadyGrab(&Dlg()).save(QStringLiteral("%1/window-%2.png").arg(dir, QString::fromUtf8(language).left(2)));
        }
        // Destroys the window, so the next Start builds a fresh one that reads the next language
        // setting.
        m_pDlg.reset();
    }
}

TEST_F(VoicingsDlgTest, KeepSaysSoWhenTheOwnFolderCannotBeMade)
{
    Start();
    Open();
    Type("Em");
    List()->setCurrentItem(List()->topLevelItem(0));
    // The data folder is a file: nothing can be made under it.
    const std::string blocker = m_Folders.Files().Path("data-file");
    { std::ofstream(blocker) << "not a folder"; }
    // Pointing XDG_DATA_HOME at a plain file, in place of the test's data folder set by the
    // fixture, makes creating the own chord folder under it fail.
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    EXPECT_TRUE(Dlg().Voicings().OnKeepVoicing().isEmpty());
    // Exactly one error must be shown, and the document must keep no path, so the voicing on view
    // is not tied to a file that was never written.
    ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_TRUE(m_pPrompt->m_Errors[0].startsWith("The voicing could not be kept in your own chord folder:"));
    EXPECT_TRUE(Dlg().Document().FilePath().isEmpty());
}

TEST_F(VoicingsDlgTest, TheOpenFinderFollowsTheWindowsLanguage)
{
    Start();
    CVoicingsDlg& dialog = Open();
    Type("Cfoo");
    // Applying the French file while the dialog is open and showing an error must translate the
    // title, the Keep button and the current status text, with the typed type "foo" kept inside
    // it.
    Dlg().ApplyLanguageTexts(QString::fromUtf8(QUORVEL_SOURCE_DIR "/data/lang/Quorvel_Francais.ini"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Chercher des doigt\xC3\xA9s"));
    EXPECT_EQ(Find<QPushButton>(kBTNKeep)->text(), "Garder");
    EXPECT_EQ(Find<QLabel>(kLBLStatus)->text(),
              QString::fromUtf8("\xC2\xAB foo \xC2\xBB n'est pas un type d'accord (comme m, 7, maj7, m7b5, sus4, add9)."));
}
