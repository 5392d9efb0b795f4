#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "model/Instrument.h"
#include "ui/controls/InstrumentNames.h"
#include "resources/DialogControlIds.h"

#include <QListWidget>

#include <filesystem>

namespace {

QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.push_back(list->item(row)->text());
    return texts;
}

// Selects the row showing text, as a click on it does.
void Select(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.front());
}

} // namespace

// The window on a chord folder holding a guitar Am and a ukulele C.
class MainWindowInstrumentTest : public WiredWindowTest {
protected:
    void SetUp() override
    {
        WiredWindowTest::SetUp();
        m_Folders.WriteChord("am.vquor", "Am", "A", false, {{0, 0, "0"}, {1, 1, "1"}, {2, 2, "3"}, {3, 2, "2"}, {4, 0, "0"}});
        WriteShape("uke-c.vquor", "ukulele", {}, "C", {{0, 3, "3"}}, m_Folders.ChordDir());
    }

    // A shape of that instrument (tuned to a preset of its own by id, else its standard tuning).
    static std::string WriteShape(const std::string& name, const std::string& instrument, const std::string& tuning,
                                  const std::string& chordName, std::initializer_list<CWindowTestFolders::Mark> marks,
                                  const std::string& folder)
    {
        CChordShape shape;
        shape.SetInstrument(*Instrument::Find(instrument));
        if (!tuning.empty())
            shape.SetTuningPitches(shape.GetInstrument().FindTuning(tuning)->pitches);
        shape.SetChordName(chordName);
        shape.SetStoredBaseNoteName("C");
        for (const CWindowTestFolders::Mark& mark : marks)
            shape.SetMark(mark.string, mark.fret, mark.text);
        const std::string path = folder + name;
        EXPECT_TRUE(shape.SaveXmlFile(path));
        return path;
    }

    // Runs View > Instrument; choose drives the open dialog and ends it.
    void RunInstrumentDialog(std::function<void(QDialog*, QListWidget* instruments, QListWidget* tunings)> choose)
    {
        bool ran = false;
        WhenModalShown([&](QDialog* dialog) {
            ran = true;
            choose(dialog, Control<QListWidget>(dialog, InstrumentControlIds::kLSTInstrument),
                   Control<QListWidget>(dialog, InstrumentControlIds::kLSTTuning));
        });
        Dlg().OnCommand(ID_MEN_INSTRUMENT);
        EXPECT_TRUE(ran);
    }

    void Choose(const QString& instrument, const QString& tuning)
    {
        RunInstrumentDialog([&](QDialog* dialog, QListWidget* instruments, QListWidget* tunings) {
            Select(instruments, instrument);
            Select(tunings, tuning);
            Control<QPushButton>(dialog, InstrumentControlIds::kOk)->click();
        });
    }

    std::string ShownInstrument() { return Dlg().Document().Shape().GetInstrument().Id(); }
    StringPitches ShownTuning() { return Dlg().Document().Shape().TuningPitches(); }
    static StringPitches Tuning(const char* instrument, const char* tuning)
    {
        return Instrument::Find(instrument)->FindTuning(tuning)->pitches;
    }
};

TEST_F(MainWindowInstrumentTest, ChoosingAnInstrumentIsKeptAndNewShapesAndTheListFollowIt)
{
    Start();
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("Am")});
    ASSERT_TRUE(Dlg().close());
    // Never chosen: the settings file holds no word of it, as earlier versions wrote it.
    const std::string untouched = FileBytes(m_Folders.SettingsFile());
    EXPECT_EQ(untouched.find("<Instrument>"), std::string::npos);
    EXPECT_EQ(untouched.find("<Tuning>"), std::string::npos);

    Start();
    // Cancel changes nothing.
    RunInstrumentDialog([](QDialog* dialog, QListWidget* instruments, QListWidget* tunings) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Instrument"));
        EXPECT_EQ(instruments->count(), static_cast<int>(Instrument::Presets().size()));
        EXPECT_EQ(instruments->currentItem()->text(), QStringLiteral("Guitar"));
        EXPECT_EQ(tunings->count(), 15);
        EXPECT_EQ(tunings->currentItem()->text(), QStringLiteral("Standard"));
        Select(instruments, QStringLiteral("Bass"));
        EXPECT_EQ(ListTexts(tunings), (QStringList{QStringLiteral("Standard"), QStringLiteral("Drop D")}));
        Control<QPushButton>(dialog, InstrumentControlIds::kCancel)->click();
    });
    EXPECT_EQ(Dlg().Settings().m_strInstrument, "guitar");
    EXPECT_EQ(ShownInstrument(), "guitar");

    // The ukulele in D tuning: the pitches of the tuning under the list, the ukulele's chord list,
    // its C opened (the file's own standard tuning, named in the caption).
    RunInstrumentDialog([](QDialog* dialog, QListWidget* instruments, QListWidget* tunings) {
        Select(instruments, QStringLiteral("Ukulele"));
        EXPECT_EQ(ListTexts(tunings), (QStringList{QStringLiteral("Standard"), QStringLiteral("D tuning")}));
        Select(tunings, QStringLiteral("D tuning"));
        EXPECT_EQ(Control<QLabel>(dialog, InstrumentControlIds::kLBLPitches)->text(), QStringLiteral("A4 D4 F#4 B4"));
        Control<QPushButton>(dialog, InstrumentControlIds::kOk)->click();
    });
    EXPECT_EQ(Dlg().Settings().m_strInstrument, "ukulele");
    EXPECT_EQ(Dlg().Settings().m_strTuning, "d-tuning");
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(ShownInstrument(), "ukulele");
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel - uke-c.vquor - Ukulele, tuning: Standard"));

    // New takes the instrument and the tuning chosen.
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownInstrument(), "ukulele");
    EXPECT_EQ(ShownTuning(), Tuning("ukulele", "d-tuning"));
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel - Ukulele, tuning: D tuning"));
    EXPECT_EQ(Dlg().Fretboard().Grid().StringCount(), 4);

    // Read back by the next start: the list and New go on with the ukulele.
    ASSERT_TRUE(Dlg().close());
    const std::string chosen = FileBytes(m_Folders.SettingsFile());
    EXPECT_NE(chosen.find("  <Instrument>ukulele</Instrument>\r\n  <Tuning>d-tuning</Tuning>\r\n"), std::string::npos);
    Start();
    EXPECT_EQ(Dlg().Settings().m_strInstrument, "ukulele");
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("C")});
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), Tuning("ukulele", "d-tuning"));

    // A blank new shape follows a choice at once; the guitar in standard tuning again writes no
    // word of it.
    Choose(QStringLiteral("7-string guitar"), QStringLiteral("Drop A"));
    EXPECT_EQ(ShownInstrument(), "guitar-7");
    EXPECT_EQ(ShownTuning(), Tuning("guitar-7", "drop-a"));
    EXPECT_EQ(Dlg().Fretboard().Grid().StringCount(), 7);
    EXPECT_EQ(ChordBox()->count(), 0);
    Choose(QStringLiteral("Guitar"), QStringLiteral("Standard"));
    EXPECT_EQ(ShownInstrument(), "guitar");
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel"));
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("Am")});
    ASSERT_TRUE(Dlg().close());
    const std::string back = FileBytes(m_Folders.SettingsFile());
    EXPECT_EQ(back.find("<Instrument>"), std::string::npos);
    EXPECT_EQ(back.find("<Tuning>"), std::string::npos);
}

// A settings file edited by hand: an instrument the program does not know is the guitar in
// standard tuning, a tuning its instrument lacks is that instrument's standard tuning.
TEST_F(MainWindowInstrumentTest, HandEditedInstrumentsFallBackToAStandardTuning)
{
    struct Case {
        const char* instrument;
        const char* tuning;
        const char* expectedInstrument;
        const char* expectedTuning;
    };
    const Case cases[] = {
        {"banjo-9", "standard", "guitar", "standard"},
        {"banjo-9", "drop-d", "guitar", "standard"},
        {"", "", "guitar", "standard"},
        {"ukulele", "drop-d", "ukulele", "standard"},
        {"bass", "drop-d", "bass", "drop-d"},
        {"GUITAR", "dadgad", "guitar", "standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " " + c.tuning);
        CProgramSettings settings;
        settings.m_strInstrument = c.instrument;
        settings.m_strTuning = c.tuning;
        std::filesystem::create_directories(std::filesystem::path(m_Folders.SettingsFile()).parent_path());
        ASSERT_TRUE(SaveProgramSettings(m_Folders.SettingsFile(), settings));
        Start();
        // Start-up shows the instrument's first chord, or a new shape of it when its list is
        // empty (the bass's, here).
        EXPECT_EQ(ShownInstrument(), c.expectedInstrument);
        if (std::string(c.expectedInstrument) == "bass") {
            EXPECT_EQ(ShownTuning(), Tuning("bass", "drop-d"));
        }
        Dlg().OnCommand(ID_MEN_NEW);
        EXPECT_EQ(ShownInstrument(), c.expectedInstrument);
        EXPECT_EQ(ShownTuning(), Tuning(c.expectedInstrument, c.expectedTuning));
        EXPECT_EQ(Dlg().InstrumentChoice().CurrentInstrument().Id(), c.expectedInstrument);
        m_pDlg.reset();
    }
}

// Opening a chord file of another instrument makes it the current one (the chord list and New
// follow it) and the caption names it in the user's language, with its tuning.
TEST_F(MainWindowInstrumentTest, OpeningAFileOfAnotherInstrumentSwitchesToItAndSaysSo)
{
    m_Folders.CopyShippedLanguages();
    ASSERT_TRUE(m_Folders.WriteLanguageSetting("Fran\xC3\xA7" "ais"));
    Start();
    const std::string folder = m_Folders.Files().Path("");
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(WriteShape("g.vquor", "ukulele", "", "G", {{1, 2, "2"}}, folder))));
    EXPECT_EQ(Dlg().InstrumentChoice().CurrentInstrument().Id(), "ukulele");
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel - g.vquor - Ukul\u00E9l\u00E9, accordage : Standard"));
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(Dlg().Fretboard().Grid().StringCount(), 4);

    // A guitar file in drop D: back to the guitar, in the file's tuning.
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(WriteShape("d.vquor", "guitar", "drop-d", "D", {{5, 0, "0"}}, folder))));
    EXPECT_EQ(Dlg().Settings().m_strInstrument, "guitar");
    EXPECT_EQ(Dlg().Settings().m_strTuning, "drop-d");
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel - d.vquor - Guitare, accordage : Drop D (r\u00E9)"));
    EXPECT_EQ(ComboItems(), QStringList{QStringLiteral("Am")});
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), Tuning("guitar", "drop-d"));

    // A file of the same instrument in another tuning keeps the choice.
    Dlg().OnCommand(ID_MEN_EDITMODE);
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(WriteShape("open-g.vquor", "guitar", "open-g", "G", {}, folder))));
    EXPECT_EQ(Dlg().Settings().m_strTuning, "drop-d");
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("Vantory Quorvel - open-g.vquor - Guitare, accordage : Open G (sol)"));
}

// New goes on in the tuning the user works in. Until an instrument or tuning is chosen that is the
// shape's own, opened or typed, as it always was; after a choice it is the choice, until a tuning
// is typed again.
TEST_F(MainWindowInstrumentTest, NewKeepsTheTuningWorkedInUntilAnotherIsChosen)
{
    Start();
    const std::string folder = m_Folders.Files().Path("");
    const StringPitches dadgad = Tuning("guitar", "dadgad");
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(WriteShape("dsus4.vquor", "guitar", "dadgad", "Dsus4", {{5, 0, "0"}}, folder))));
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), dadgad);
    EXPECT_EQ(Dlg().Settings().m_strTuning, "standard");

    // A tuning typed into the grid's tuning cells stays for the next New (the typed shape itself
    // is not kept: "No" at the save prompts).
    using Answer = CWindowPrompt::Answer;
    m_pPrompt->m_Answers = {Answer::No, Answer::No, Answer::No};
    Dlg().Fretboard().Grid().TuningEdit(0)->setText(QStringLiteral("C"));
    StringPitches typed = ShownTuning();
    ASSERT_NE(typed, dadgad);
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), typed);

    // Chosen: New takes the choice, whatever the shape on view is tuned to.
    Choose(QStringLiteral("Guitar"), QStringLiteral("Open G"));
    ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(WriteShape("dsus4.vquor", "guitar", "dadgad", "Dsus4", {{5, 0, "0"}}, folder))));
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), Tuning("guitar", "open-g"));
    // ... until a tuning is typed.
    Dlg().Fretboard().Grid().TuningEdit(0)->setText(QStringLiteral("C"));
    typed = ShownTuning();
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(ShownTuning(), typed);
}

// A base note typed in edit mode that names no note is refused: the shape keeps its base note and
// the field says why until it names a note again. Notes are read in the spelling chosen.
TEST_F(MainWindowInstrumentTest, ABaseNoteThatIsNoNoteIsRefusedWhereItIsTyped)
{
    Start();
    Dlg().OnCommand(ID_MEN_NEW);
    QLineEdit* field = Item<QLineEdit>(Dlg(), IDC_EDTBaseNote);
    const QPalette plain = field->palette();
    struct Case {
        const char* typed;
        int spellingCommand;
        const char* stored;
        const char* message;
    };
    const Case cases[] = {
        {"X", ID_MEN_SPELLSHARPS, "C", "'X' is not a note; the base note stays C."},
        {"Bb", ID_MEN_SPELLSHARPS, "A#", ""},
        {"Hb", ID_MEN_SPELLSHARPS, "A#", "'Hb' is not a note; the base note stays A#."},
        {"H", ID_MEN_SPELLGERMAN, "B", ""},
        {"", ID_MEN_SPELLFLATS, "B", "'' is not a note; the base note stays B."},
        {"Db", ID_MEN_SPELLFLATS, "C#", ""},
        {"K7", ID_MEN_SPELLFLATS, "C#", "'K7' is not a note; the base note stays Db."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dlg().OnCommand(c.spellingCommand);
        TypeInto(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(Dlg().Document().Attributes().baseNote, c.stored);
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(c.message));
        const bool marked = field->palette().color(QPalette::Text) != plain.color(QPalette::Text);
        EXPECT_EQ(marked, *c.message != '\0');
    }
    // Opening a shape shows its own base note, with nothing refused.
    TypeInto(field, QStringLiteral("?"));
    ASSERT_FALSE(field->toolTip().isEmpty());
    m_pPrompt->m_Answers.push_back(CWindowPrompt::Answer::No);
    Dlg().OnCommand(ID_MEN_NEW);
    EXPECT_EQ(field->text(), QStringLiteral("C"));
    EXPECT_TRUE(field->toolTip().isEmpty());
    EXPECT_EQ(field->palette().color(QPalette::Text), plain.color(QPalette::Text));
}

// Every preset and every tuning of one is named by a language key, so that no instrument reaches
// the window in English only.
TEST(InstrumentNames, EveryPresetAndTuningHasALanguageKey)
{
    const CInstrumentNames english;
    for (const Instrument& instrument : Instrument::Presets()) {
        const ELanguageText key = CInstrumentNames::InstrumentKey(instrument.Id());
        ASSERT_NE(key, ELanguageText::Count) << instrument.Id();
        EXPECT_EQ(english.Name(instrument).toStdString(), EnglishText(key)) << instrument.Id();
        for (const TuningPreset& tuning : instrument.Tunings()) {
            EXPECT_NE(CInstrumentNames::TuningKey(tuning.id), ELanguageText::Count) << instrument.Id() << " " << tuning.id;
            EXPECT_EQ(english.TuningName(tuning).toStdString(), tuning.name) << tuning.id;
        }
    }
    EXPECT_EQ(CInstrumentNames::InstrumentKey("banjo-9"), ELanguageText::Count);
    EXPECT_EQ(english.TuningOf(Instrument::Guitar(), Instrument::Guitar().FindTuning("open-g")->pitches),
              QStringLiteral("Open G"));
    StringPitches own = Instrument::Guitar().StandardPitches();
    own[0] = 62; // the high string down to D4
    EXPECT_EQ(english.TuningOf(Instrument::Guitar(), own), QStringLiteral("E2 A2 D3 G3 B3 D4"));
}
