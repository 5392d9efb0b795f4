/*
 * Checks how the instrument choice reads the stored instrument and tuning ids, changes them
 * through its dialog or Choose, and decides which tuning New gives a fresh shape. The choice
 * shares the settings record and the document with the test. Store writes ids straight into the
 * record, and each call shows up in the document's shape, the record or the listWanted signal.
 */
#include "ui/commands/InstrumentChoice.h"

#include "i18n/LanguageText.h"
#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/dialogs/InstrumentDlg.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "util/InitFile.h"

#include <QDialog>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class InstrumentChoiceTest : public ::testing::Test {
protected:
    InstrumentChoiceTest()
    {
        CInitFile english = OpenLanguageStore(std::string());
        m_Choice.ApplyTexts([&english](ELanguageText id) { return QString::fromStdU16String(GetLanguageText(english, id)); },
                            english);
    }

    // Writes both ids in one change of the record, without going through the choice.
    void Store(const std::string& instrument, const std::string& tuning)
    {
        m_Settings.Change([&](CProgramSettings& settings) {
            settings.m_strInstrument = instrument;
            settings.m_strTuning = tuning;
        });
    }

    CSettingsRecord m_Settings;
    CShapeDocument m_Document;
    CInstrumentChoice m_Choice{nullptr, m_Settings, m_Document};
};

TEST_F(InstrumentChoiceTest, StoredIdsTheTablesLackFallBackToTheGuitarInStandardTuning)
{
    const Instrument& ukulele = *Instrument::Find("ukulele");
    struct Case {
        std::string instrument, tuning;
        const Instrument* expected;
        StringPitches pitches;
    };
    // A known instrument with an unknown tuning keeps the instrument but takes its standard
    // pitches. An unknown or empty instrument falls back to the guitar in standard tuning,
    // whatever tuning is stored.
    const Case cases[] = {
        {"ukulele", ukulele.Tunings().back().id, &ukulele, ukulele.Tunings().back().pitches},
        {"ukulele", "no-such-tuning", &ukulele, ukulele.StandardPitches()},
        {"no-such-instrument", "drop-d", &Instrument::Guitar(), Instrument::Guitar().StandardPitches()},
        {"", "", &Instrument::Guitar(), Instrument::Guitar().StandardPitches()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument + "/" + c.tuning);
        Store(c.instrument, c.tuning);
        EXPECT_EQ(m_Choice.CurrentInstrument().Id(), c.expected->Id());
        EXPECT_EQ(m_Choice.CurrentTuning(), c.pitches);
    }
}

TEST_F(InstrumentChoiceTest, ChoosingRemakesABlankShapeAndAsksForTheInstrumentsList)
{
    QSignalSpy lists(&m_Choice, &CInstrumentChoice::listWanted);
    CCommandBindings commands;
    m_Choice.BindCommands(commands);
    // The runner stands in for the modal dialog: it sets the ukulele's first tuning and reports
    // Accepted.
    m_Choice.SetDialogRunner([](CInstrumentDlg& dialog) {
        dialog.SetChoice("ukulele", Instrument::Find("ukulele")->Tunings().front().id);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(commands.Run(ID_MEN_INSTRUMENT));

    EXPECT_EQ(m_Settings.Value().m_strInstrument, "ukulele");
    EXPECT_EQ(m_Document.Shape().GetInstrument().Id(), "ukulele");
    // The blank shape stays on view: the list is made again without opening an entry.
    ASSERT_EQ(lists.count(), 1);
    // The signal's second argument is false: the list is rebuilt without opening an entry.
    EXPECT_EQ(lists.front().at(1).toBool(), false);
    EXPECT_FALSE(m_Choice.CaptionText().isEmpty());

    // A cancelled dialog changes nothing; the same instrument again needs no new list.
    m_Choice.SetDialogRunner([](CInstrumentDlg&) { return int(QDialog::Rejected); });
    commands.Run(ID_MEN_INSTRUMENT);
    // Choosing the instrument that is already chosen emits no new listWanted, so the count stays
    // at 1.
    m_Choice.Choose("ukulele", Instrument::Find("ukulele")->Tunings().front().id);
    EXPECT_EQ(lists.count(), 1);
}

TEST_F(InstrumentChoiceTest, NewKeepsTheShapesTuningUntilAChoiceIsMade)
{
    // A guitar shape in a tuning of the user's own, with the guitar chosen: New keeps the tuning.
    StringPitches own = Instrument::Guitar().StandardPitches();
    // Lowering the first string's pitch by 2 makes a tuning that differs from the standard one.
    own.front() -= 2;
    m_Document.New(Instrument::Guitar(), own);
    // The guitar is taken from the empty record, yet New still keeps the shape's own tuning.
    m_Choice.TakeStoredChoice();
    m_Choice.MakeNewShape();
    EXPECT_EQ(m_Document.Shape().TuningPitches(), own);

    // Once the standard tuning is chosen again, New takes it.
    m_Choice.Choose(Instrument::Guitar().Id(), Instrument::Guitar().Tunings().front().id);
    m_Document.New(Instrument::Guitar(), own);
    m_Choice.MakeNewShape();
    EXPECT_EQ(m_Document.Shape().TuningPitches(), Instrument::Guitar().StandardPitches());

    // A typed tuning is kept again.
    m_Document.New(Instrument::Guitar(), own);
    // Marks the shape's tuning as typed, so New keeps it even though the standard tuning is
    // chosen.
    m_Choice.KeepTypedTuning();
    m_Choice.MakeNewShape();
    EXPECT_EQ(m_Document.Shape().TuningPitches(), own);
}

} // namespace
