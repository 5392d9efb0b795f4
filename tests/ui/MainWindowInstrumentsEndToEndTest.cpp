// Five instrument setups through the whole window: chosen in View > Instrument, a shape drawn on
// the grid, named, played, saved and opened again, found among the voicings and kept, exported as a
// diagram and printed on a chord sheet of the list.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "model/ChordName.h"
#include "model/Instrument.h"
#include "resources/DialogControlIds.h"
#include "ui/dialogs/VoicingsDlg.h"

#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// One setup: the dialog's texts, the shape drawn (frets from the lowest string up, -1 muted) and
// what it is.
struct InstrumentSetup {
    const char* instrumentText;
    const char* tuningText;
    const char* instrument;
    const char* tuning; // nullptr: the standard
    std::vector<int> frets;
    const char* name;
    int root;
    std::vector<int> openMidi; // from the lowest string up
};

const InstrumentSetup kSetups[] = {
    {"Ukulele", "Standard", "ukulele", nullptr, {0, 0, 0, 3}, "C", 0, {67, 60, 64, 69}},
    {"Bass", "Standard", "bass", nullptr, {0, 2, -1, -1}, "E5", 4, {28, 33, 38, 43}},
    {"7-string guitar", "Standard", "guitar-7", nullptr, {-1, 0, 2, 2, 1, 0, 0}, "E", 4, {35, 40, 45, 50, 55, 59, 64}},
    {"Guitar", "Drop B", "guitar", "drop-b", {0, 0, 0, -1, -1, -1}, "B5", 11, {35, 42, 47, 52, 56, 61}},
    {"Guitar", "DADGAD", "guitar", "dadgad", {0, 0, 0, 2, 0, 0}, "D5", 2, {38, 45, 50, 55, 57, 62}},
};

} // namespace

class InstrumentsEndToEndTest : public WiredWindowTest {
protected:
    // What comes next leaves the shape on view: its changes (a voicing chosen on the grid) go.
    void LeaveShape()
    {
        m_pPrompt->m_Answers.clear();
        if (Dlg().Document().IsModified())
            m_pPrompt->m_Answers.push_back(CWindowPrompt::Answer::No);
    }

    void Choose(const InstrumentSetup& setup)
    {
        bool ran = false;
        WhenModalShown([&](QDialog* dialog) {
            ran = true;
            for (const auto& [id, text] : {std::pair {InstrumentControlIds::kLSTInstrument, setup.instrumentText},
                                           std::pair {InstrumentControlIds::kLSTTuning, setup.tuningText}}) {
                auto* list = Control<QListWidget>(dialog, id);
                const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << text;
                list->setCurrentItem(found.front());
            }
            Control<QPushButton>(dialog, InstrumentControlIds::kOk)->click();
        });
        Dlg().OnCommand(ID_MEN_INSTRUMENT);
        EXPECT_TRUE(ran);
    }

    // The MIDI notes Play chord sends, each once.
    std::set<int> PlayedNotes()
    {
        Dlg().Playback().Player()->Join();
        ProcessEvents();
        m_pPorts->ClearEvents();
        Dlg().OnCommand(IDC_BTNPlayChord);
        Dlg().Playback().Player()->Join();
        ProcessEvents();
        std::set<int> notes;
        for (const uint32_t message : m_pPorts->ShortMessages())
            if ((message & 0xF0u) == 0x90u && ((message >> 16) & 0x7Fu) > 0)
                notes.insert(static_cast<int>((message >> 8) & 0x7Fu));
        return notes;
    }

    // The text pdftotext reads from a PDF.
    static QString PdfText(const std::string& path)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
};

TEST_F(InstrumentsEndToEndTest, EachSetupDrawsNamesPlaysSavesFindsKeepsExportsAndPrints)
{
    Start();
    for (const InstrumentSetup& setup : kSetups) {
        const std::string id = std::string(setup.instrument) + (setup.tuning ? std::string("-") + setup.tuning : "");
        SCOPED_TRACE(id);
        const Instrument& instrument = *Instrument::Find(setup.instrument);
        const StringPitches pitches =
            setup.tuning ? instrument.FindTuning(setup.tuning)->pitches : instrument.StandardPitches();
        const int strings = instrument.StringCount();
        ASSERT_EQ(setup.frets.size(), static_cast<size_t>(strings));

        // Chosen, and a new shape of it drawn on the grid.
        LeaveShape();
        Choose(setup);
        LeaveShape();
        Dlg().OnCommand(ID_MEN_NEW);
        ASSERT_EQ(&Dlg().Document().Shape().GetInstrument(), &instrument);
        ASSERT_EQ(Dlg().Document().Shape().TuningPitches(), pitches);
        ASSERT_EQ(Dlg().Fretboard().Grid().StringCount(), strings);
        EnterEditMode();
        std::set<int> sounding;
        for (int i = 0; i < strings; ++i) {
            const int fret = setup.frets[static_cast<size_t>(i)];
            if (fret < 0)
                continue;
            Dlg().Fretboard().Grid().CellEdit(strings - 1 - i, fret)->setText(QString::number(fret));
            sounding.insert(setup.openMidi[static_cast<size_t>(i)] + fret);
        }
        EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLFoundName)->text(), QString::fromUtf8(setup.name));
        TypeInto(ChordNameEdit(), QString::fromUtf8(setup.name));

        // Played in the instrument's own octaves.
        EXPECT_EQ(PlayedNotes(), sounding);

        // Saved and opened again: the same instrument, tuning and marks.
        const std::string path = m_Folders.Files().Path(id + ".vquor");
        ASSERT_TRUE(Dlg().Files().SaveFile(QString::fromStdString(path)));
        const CChordShape drawn = Dlg().Document().Shape();
        LeaveShape();
        Dlg().OnCommand(ID_MEN_NEW);
        ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(path)));
        const CChordShape& opened = Dlg().Document().Shape();
        EXPECT_EQ(&opened.GetInstrument(), &instrument);
        EXPECT_EQ(opened.TuningPitches(), pitches);
        for (int row = 0; row < strings; ++row)
            for (int fret = 0; fret < CChordShape::kFretCount; ++fret)
                EXPECT_EQ(opened.GetMark(row, fret), drawn.GetMark(row, fret)) << row << "/" << fret;
        EXPECT_EQ(Item<QLabel>(Dlg(), IDC_LBLFoundName)->text(), QString::fromUtf8(setup.name));
        EXPECT_EQ(PlayedNotes(), sounding);

        // The diagram names the chord; a tuning other than the standard is written under it.
        const std::string svgPath = m_Folders.Files().Path(id + ".svg");
        Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(svgPath); });
        Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
        const std::string svg = FileBytes(svgPath);
        EXPECT_NE(svg.find(std::string("<title>") + setup.name + "</title>"), std::string::npos) << svg;
        EXPECT_EQ(svg.find("class=\"tuning\"") != std::string::npos, setup.tuning != nullptr);

        // Found among the voicings of its name on this instrument, and kept.
        Dlg().OnCommand(ID_MEN_FINDVOICINGS);
        CVoicingsDlg* finder = Dlg().Voicings().Dialog();
        ASSERT_NE(finder, nullptr);
        auto* nameEdit = Control<QLineEdit>(finder, VoicingsControlIds::kEDTChordName);
        nameEdit->clear();
        QTest::keyClicks(nameEdit, QString::fromUtf8(setup.name));
        const std::vector<Voicing>& voicings = finder->Voicings();
        const auto same = std::find_if(voicings.begin(), voicings.end(), [&](const Voicing& voicing) {
            for (int i = 0; i < strings; ++i)
                if (voicing.frets[static_cast<size_t>(strings - 1 - i)] != setup.frets[static_cast<size_t>(i)])
                    return false;
            return true;
        });
        ASSERT_NE(same, voicings.end());
        auto* list = Control<QTreeWidget>(finder, VoicingsControlIds::kLSTVoicings);
        list->setCurrentItem(list->topLevelItem(static_cast<int>(same - voicings.begin())));
        const QString kept = Dlg().Voicings().OnKeepVoicing();
        ASSERT_FALSE(kept.isEmpty());
        CChordShape keptShape;
        ASSERT_NE(keptShape.LoadChordFile(kept.toStdString()), ChordFileForm::None);
        EXPECT_EQ(&keptShape.GetInstrument(), &instrument);
        EXPECT_EQ(keptShape.TuningPitches(), pitches);
        finder->close();

        // The chord list of the instrument holds the kept shape; its chord sheet prints the name.
        LeaveShape();
        Dlg().ChordBrowsing().OnBaseNoteButton(setup.root);
        EXPECT_GE(ChordBox()->count(), 1);
        const std::string pdfPath = m_Folders.Files().Path(id + ".pdf");
        Dlg().Exports().SetExportFileAsker([&](const QStringList&, const QString&) { return QString::fromStdString(pdfPath); });
        Dlg().OnCommand(ID_MEN_EXPORTSHEET);
        EXPECT_TRUE(PdfText(pdfPath).contains(QString::fromUtf8(setup.name))) << PdfText(pdfPath).toStdString();
        EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty()) << m_pPrompt->m_Errors.join(QStringLiteral("; ")).toStdString();
    }
}
