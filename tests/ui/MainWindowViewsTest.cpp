/*
 * Checks that the left-handed and flipped views move the fretboard's cells, labels, tab position
 * and arrows to their mirrored places while each cell still edits its own string and fret, and
 * that both choices come back after a restart. The export tests replace the file dialog with a
 * hook that returns a chosen path and records the offered filters. The diagram must match the
 * diagram writer's own output, and its format follows the suffix. A failed or cancelled write must
 * leave old files untouched, and errors are counted through the fixture's prompt recorder. The
 * chord sheet is exported to PDF and printed through a replaced print dialog, and an opt-in test
 * saves screenshots.
 */
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "ui/views/FretboardView.h"

#include "model/DiagramWriter.h"
#include "model/FingeringText.h"
#include "model/Instrument.h"
#include "model/ShapeView.h"
#include "render/DiagramRenderer.h"
#include "settings/ProgramSettings.h"
#include "ui/dialogs/VoicingsDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// A minor with its open A and E strings: the namer calls it "Am".
const std::initializer_list<CWindowTestFolders::Mark> kMinorMarks = {
    {0, 0, "0"}, {1, 1, "1"}, {2, 2, "3"}, {3, 2, "2"}, {4, 0, "0"}};

// One of the four combinations of left-handed and flipped. The name labels traces and screenshot
// files, and its first letter ('b' only for "both") picks the digit typed in the first test.
struct View {
    const char* name;
    bool leftHanded;
    bool flipped;
};

constexpr View kViews[] = {
    {"right-handed", false, false}, {"left-handed", true, false}, {"flipped", false, true}, {"both", true, true}};

} // namespace

class MainWindowViewsTest : public WiredWindowTest {
protected:
    // The menu commands toggle their state rather than set it, so each one is sent only when its
    // checked state differs. Calling this twice with the same arguments does nothing the second
    // time. A failed ASSERT here returns only from this helper, not from the test.
    void SetView(bool leftHanded, bool flipped)
    {
        if (Dlg().IsCommandChecked(ID_MEN_LEFTHANDED) != leftHanded)
            Dlg().OnCommand(ID_MEN_LEFTHANDED);
        if (Dlg().IsCommandChecked(ID_MEN_FLIPSTRINGS) != flipped)
            Dlg().OnCommand(ID_MEN_FLIPSTRINGS);
        ASSERT_EQ(Dlg().Fretboard().Grid().IsLeftHanded(), leftHanded);
        ASSERT_EQ(Dlg().Fretboard().Grid().IsFlipped(), flipped);
    }

    // Every export answers the next file name; the filters offered are kept.
    void AnswerExportWith(const std::string& path)
    {
        // The lambda captures path by value, so it stays valid after this call. Every later export
        // gets this path until the next call, and an empty path behaves as a cancelled dialog.
        Dlg().Exports().SetExportFileAsker([this, path](const QStringList& filters, const QString&) {
            m_ExportFilters = filters;
            return QString::fromStdString(path);
        });
    }

    // Filters offered by the last export: two for a diagram, only PDF for the sheet.
    QStringList m_ExportFilters;
};

// Each view moves the cells to the mirrored or flipped place of the right-handed drawing, and a
// cell found there still edits its own string and fret; the copy texts do not change.
TEST_F(MainWindowViewsTest, ViewsMoveCellsButNotWhatTheyEdit)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, kMinorMarks);
    Start();
    // Taken before any view change; each view must give back exactly this copy text.
    Dlg().Copies().OnCopyHorizontally();
    const QString copied = QGuiApplication::clipboard()->text();
    Dlg().show();
    Dlg().EditMode().OnEditMode();
    ASSERT_TRUE(Dlg().Document().IsEditing());
    // Starting from fret 2 lets the back arrow go to 1 and the forward arrow return to 2 in every
    // view.
    ShowFromFret(2);
    ASSERT_EQ(Dlg().ViewState().Value().tabPos, 2);
    const CFretboardGrid& grid = Dlg().Fretboard().Grid();
    // Right-handed, unflipped geometry of every cell, indexed by string then column. This is the
    // reference each view is mirrored from.
    std::array<std::array<QRect, kMaxVisibleTabs>, kStringCount> drawn;
    for (int s = 0; s < kStringCount; ++s)
        for (int c = 0; c < kMaxVisibleTabs; ++c)
            drawn[s][c] = grid.CellEdit(s, c)->geometry();
    const QRect tabPosDrawn = Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->geometry();
    // Both arrow pictures are kept so the test can check they swap when the nut moves to the
    // right.
    const QImage pointingLeft = grid.TabBack()->GetPictureIn();
    const QImage pointingRight = grid.TabForward()->GetPictureIn();
    ASSERT_NE(pointingLeft, pointingRight);

    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        SetView(view.leftHanded, view.flipped);
        const int width = grid.width();
        for (int s = 0; s < kStringCount; ++s) {
            // Only the first six columns are checked, as many as are visible by default.
            for (int c = 0; c < 6; ++c) {
                // Flipped reads the row of the opposite string. Left-handed mirrors x: a cell at
                // left 40, width 30, in a grid 400 wide lands at 400 - 40 - 30 = 330.
                const QRect from = drawn[view.flipped ? kStringCount - 1 - s : s][c];
                const QRect expected(view.leftHanded ? width - from.left() - from.width() : from.left(), from.top(),
                                     from.width(), from.height());
                EXPECT_EQ(grid.CellEdit(s, c)->geometry(), expected) << s << "/" << c;
            }
        }
        // The nut side: string names, the first column and the tab position above it.
        const bool nutOnRight = grid.TuningEdit(0)->x() > grid.CellEdit(0, 0)->x();
        EXPECT_EQ(nutOnRight, view.leftHanded);
        EXPECT_EQ(grid.FretLabel(0)->x() > grid.FretLabel(1)->x(), view.leftHanded);
        EXPECT_EQ(grid.StringLabel(0)->y() > grid.StringLabel(5)->y(), view.flipped);
        // QRect::right() is left + width - 1, so width - right - 1 equals width - left - w, the
        // same mirror as the cells.
        EXPECT_EQ(Item<QLineEdit>(Dlg(), IDC_EDTTabPos)->x(),
                  view.leftHanded ? width - tabPosDrawn.right() - 1 : tabPosDrawn.x());
        // The arrow towards the nut moves towards it, wherever the nut is.
        EXPECT_EQ(grid.TabBack()->x() > grid.TabForward()->x(), view.leftHanded);
        EXPECT_EQ(grid.TabBack()->GetPictureIn(), view.leftHanded ? pointingRight : pointingLeft);
        EXPECT_EQ(grid.TabForward()->GetPictureIn(), view.leftHanded ? pointingLeft : pointingRight);
        grid.TabBack()->click();
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, 1);
        grid.TabForward()->click();
        EXPECT_EQ(Dlg().ViewState().Value().tabPos, 2);

        // The cell under the place of string 5, column 3 in this view is the low E's fret 5.
        const QRect target = grid.CellEdit(5, 3)->geometry();
        // childAt confirms the cell is the widget actually on top at that point, not merely placed
        // there.
        auto* found = qobject_cast<QLineEdit*>(grid.childAt(target.center()));
        ASSERT_EQ(found, grid.CellEdit(5, 3));
        QTest::mouseClick(found, Qt::LeftButton);
        found->selectAll();
        QTest::keyClicks(found, view.name[0] == 'b' ? "4" : "3");
        // Column 3 shown from fret 2 is fret 5, so the mark lands on string 5, fret 5 whichever
        // way the grid is drawn.
        EXPECT_EQ(Dlg().Document().Shape().GetMark(5, 5), view.name[0] == 'b' ? "4" : "3");
        found->clear();
        EXPECT_EQ(Dlg().Document().Shape().GetMark(5, 5), "");

        // Tab goes on to the string shown below.
        QWidget* next = grid.CellEdit(view.flipped ? 5 : 0, 5);
        // Walks the focus chain, skipping hidden widgets and those that take no Tab focus. From
        // the last column of the string shown on top, the next stop is the tuning edit of the
        // string shown second: 1, or 4 when flipped.
        do
            next = next->nextInFocusChain();
        while (!next->isVisible() || !(next->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(next, grid.TuningEdit(view.flipped ? 4 : 1));

        Dlg().Copies().OnCopyHorizontally();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    }
}

TEST_F(MainWindowViewsTest, ViewsAreKeptForTheNextStart)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, kMinorMarks);
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name);
        Start();
        SetView(view.leftHanded, view.flipped);
        StartAgain();
        EXPECT_EQ(Dlg().IsCommandChecked(ID_MEN_LEFTHANDED), view.leftHanded);
        EXPECT_EQ(Dlg().IsCommandChecked(ID_MEN_FLIPSTRINGS), view.flipped);
        EXPECT_EQ(Dlg().Fretboard().Grid().IsLeftHanded(), view.leftHanded);
        EXPECT_EQ(Dlg().Fretboard().Grid().IsFlipped(), view.flipped);
        // The position check shows the grid was actually laid out left-handed after the restart,
        // not just flagged.
        EXPECT_EQ(Dlg().Fretboard().Grid().TuningEdit(0)->x() > Dlg().Fretboard().Grid().CellEdit(0, 0)->x(), view.leftHanded);
        // Dropping the window lets the next Start build a fresh one that reads the settings just
        // written.
        m_pDlg.reset();
    }
}

// The exported diagram is the writer's drawing of the shape as shown: the live name (the stored
// one when the marks name nothing), the grid's labels, the left-handed view and the capo on view
// (drawn and named under the shape as fingered, as the command line's diagram --capo does).
TEST_F(MainWindowViewsTest, ExportedDiagramShowsTheShapeAsDisplayed)
{
    m_Folders.WriteChord("am.vquor", "A minor", "A", false, kMinorMarks);
    m_Folders.WriteChord("odd.vquor", "Mystery", "C", false);
    // labelCommand 0 keeps the default finger labels without sending a command. "Mystery" has no
    // marks, so no name is found and its stored name is kept.
    struct Case {
        const char* chord;
        const char* name;
        int labelCommand; // 0: fingers
        DiagramLabels labels;
        bool leftHanded;
        int capo;
        const char* capoText;
    };
    const Case cases[] = {
        {"A minor", "Am", 0, DiagramLabels::Fingers, false, 0, ""},
        {"A minor", "Am", ID_MEN_NOTES, DiagramLabels::Notes, true, 0, ""},
        {"A minor", "Am", ID_MEN_INTERVALS, DiagramLabels::Intervals, false, 0, ""},
        {"Mystery", "Mystery", 0, DiagramLabels::Fingers, true, 0, ""},
        {"A minor", "Am", 0, DiagramLabels::Fingers, false, 2, "Capo 2"},
        {"A minor", "Am", ID_MEN_NOTES, DiagramLabels::Notes, true, 11, "Capo 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chord) + " " + std::to_string(c.labelCommand));
        Start();
        // Chords are found by their stored name in the combo. activated is emitted by hand because
        // setCurrentIndex alone does not emit it.
        const int index = ChordBox()->findText(c.chord);
        ASSERT_GE(index, 0);
        ChordBox()->setCurrentIndex(index);
        emit ChordBox()->activated(ChordBox()->currentIndex());
        if (c.labelCommand != 0)
            Dlg().OnCommand(c.labelCommand);
        SetView(c.leftHanded, false);
        // The capo commands are taken as consecutive ids from ID_MEN_CAPONONE, so capo 11 sends
        // ID_MEN_CAPONONE + 11.
        Dlg().OnCommand(ID_MEN_CAPONONE + c.capo);
        const std::string path = m_Folders.Files().Path("diagram.svg");
        AnswerExportWith(path);
        Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
        EXPECT_EQ(m_ExportFilters.size(), 2);
        EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
        const std::string svg = FileBytes(path);
        EXPECT_NE(svg.find("<svg"), std::string::npos);
        EXPECT_NE(svg.find(std::string("<title>") + c.name + "</title>"), std::string::npos);
        // The export must match the writer's output byte for byte for the same shape and options,
        // so it adds nothing of its own.
        EXPECT_EQ(svg, CDiagramWriter::Write(ShapeView(Dlg().Document().Shape()), c.name,
                                             {.labels = c.labels, .leftHanded = c.leftHanded, .capo = c.capo,
                                              .capoText = c.capoText}));
        EXPECT_EQ(svg.find("Capo") != std::string::npos, c.capo > 0);
        m_pDlg.reset();
    }
}

TEST_F(MainWindowViewsTest, DiagramIsAPictureByItsSuffixAndAFailedExportKeepsTheOldFile)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, kMinorMarks);
    Start();
    // The suffix is upper case, yet the file is still written as PNG at the renderer's default
    // width.
    const std::string png = m_Folders.Files().Path("Am.PNG");
    AnswerExportWith(png);
    Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
    const std::string bytes = FileBytes(png);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes)).width(), CDiagramRenderer::kDefaultWidth);
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());

    // Each locked file keeps "old" and is read-only. The export must report one error with the
    // stated message and leave the contents as they were, for both formats.
    for (const char* name : {"locked.svg", "locked.png"}) {
        SCOPED_TRACE(name);
        const std::string locked = m_Folders.Files().Path(name);
        std::ofstream(locked) << "old";
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
        AnswerExportWith(locked);
        m_pPrompt->m_Errors.clear();
        Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
        ASSERT_EQ(m_pPrompt->m_Errors.size(), 1);
        EXPECT_TRUE(m_pPrompt->m_Errors[0].contains(QStringLiteral("The diagram could not be saved.")));
        EXPECT_EQ(FileBytes(locked), "old");
    }

    // Cancelling the file dialog writes nothing and says nothing.
    AnswerExportWith("");
    // Errors are cleared so the check below sees only what the cancelled export added.
    m_pPrompt->m_Errors.clear();
    Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());
}

TEST_F(MainWindowViewsTest, ChordSheetOfTheListIsSavedAndPrinted)
{
    m_Folders.WriteChord("am.vquor", "Am", "A", false, kMinorMarks);
    m_Folders.WriteChord("e.vquor", "E", "E", false, {{3, 2, "3"}, {4, 2, "2"}, {2, 1, "1"}});
    Start();
    const std::string pdf = m_Folders.Files().Path("sheet.pdf");
    AnswerExportWith(pdf);
    Dlg().OnCommand(ID_MEN_EXPORTSHEET);
    // The sheet offers a single PDF filter.
    EXPECT_EQ(m_ExportFilters, QStringList{QStringLiteral("PDF document (*.pdf)")});
    EXPECT_EQ(FileBytes(pdf).substr(0, 4), "%PDF");
    EXPECT_TRUE(m_pPrompt->m_Errors.isEmpty());

    // A folder that is not there: said so, nothing written.
    const std::string nowhere = m_Folders.Files().Path("missing/sheet.pdf");
    AnswerExportWith(nowhere);
    Dlg().OnCommand(ID_MEN_EXPORTSHEET);
    EXPECT_EQ(m_pPrompt->m_Errors.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(nowhere));

    // Printing goes through the print dialog's printer; a cancelled dialog prints nothing.
    const std::string printed = m_Folders.Files().Path("printed.pdf");
    int dialogs = 0;
    // The runner sends output to a PDF file so printing needs no printer. It confirms a portrait
    // layout and accepts only the first dialog; the second returns false, as a cancelled dialog
    // would.
    Dlg().Exports().SetPrintDialogRunner([&](QPrinter& printer) {
        ++dialogs;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed));
        return dialogs == 1;
    });
    Dlg().OnCommand(ID_MEN_PRINTSHEET);
    EXPECT_EQ(FileBytes(printed).substr(0, 4), "%PDF");
    std::filesystem::remove(printed);
    Dlg().OnCommand(ID_MEN_PRINTSHEET);
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(std::filesystem::exists(printed));
    // The one error is still the one from the missing folder; neither printing nor the cancelled
    // print added any.
    EXPECT_EQ(m_pPrompt->m_Errors.size(), 1);
}

// QUORVEL_SCREENSHOT_DIR, when set, receives the window in each view, in English and French, an
// exported diagram and a page of the chord sheet (run once more with QT_SCALE_FACTOR=1.5 to see
// the views on a denser screen).
TEST_F(MainWindowViewsTest, ScreenshotsOfTheViews)
{
    // The test runs only when the folder is given in the environment.
    const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR");
    if (dir == nullptr)
        GTEST_SKIP() << "QUORVEL_SCREENSHOT_DIR is not set";
    m_Folders.CopyShippedLanguages();
    m_Folders.WriteChord("am.vquor", "Am", "A", false, kMinorMarks);
    // The dot becomes an underscore for file names, so "1.5" gives the suffix "-1_5". An unset
    // factor adds nothing.
    const QString scale = QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR")).replace(QLatin1Char('.'), QLatin1Char('_'));
    for (const char* language : {"English", "Fran\xC3\xA7" "ais"}) {
        ASSERT_TRUE(m_Folders.WriteLanguageSetting(language));
        Start();
        Dlg().OnCommand(ID_MEN_NOTES);
        Dlg().show();
        WaitForPlayButtons();
        for (const View& view : kViews) {
            SetView(view.leftHanded, view.flipped);
            QCoreApplication::processEvents();
            // The language is shortened to its first two characters, so the French left-handed
            // view at scale 1.5 is saved as views-Fr-left-handed-1_5.png.
            SteadyGrab(&Dlg()).save(QStringLiteral("%1/views-%2-%3%4.png")
                                  .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                       QString::fromUtf8(view.name), scale.isEmpty() ? QString() : "-" + scale));
        }
        // The narrowest, the middle and the widest grid (where the window is as wide as the fret
        // area needs), browsing and editing.
        SetView(false, false);
        for (const bool editing : {false, true}) {
            if (Dlg().Document().IsEditing() != editing)
                Dlg().OnCommand(ID_MEN_EDITMODE);
            for (const int columns : {kMinVisibleTabs, 7, kMaxVisibleTabs}) {
                SetVisibleTabs(columns);
                QCoreApplication::processEvents();
                // The first arg fills %1 to %3; the later args fill %4 with the column count and
                // %5 with the scale suffix, in that order.
                SteadyGrab(&Dlg()).save(QStringLiteral("%1/frets-%2-%3-%4%5.png")
                                      .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                           editing ? QStringLiteral("edit") : QStringLiteral("browse"))
                                      .arg(columns)
                                      .arg(scale.isEmpty() ? QString() : "-" + scale));
            }
        }
        // Instruments of fewer and of more strings than the guitar and two guitar tunings, browsing.
        if (Dlg().Document().IsEditing())
            Dlg().OnCommand(ID_MEN_EDITMODE);
        SetVisibleTabs(6);
        // Each entry pairs an instrument id with a tuning id; nullptr keeps the instrument's
        // default tuning.
        const std::pair<const char*, const char*> setups[] = {
            {"ukulele", nullptr}, {"bass", nullptr}, {"guitar", "drop-b"}, {"guitar", "dadgad"}, {"guitar-7", nullptr}};
        for (const auto& [id, tuning] : setups) {
            CChordShape shape;
            shape.SetInstrument(*Instrument::Find(id));
            if (tuning != nullptr)
                shape.SetTuningPitches(shape.GetInstrument().FindTuning(tuning)->pitches);
            // Two marks on the first two strings give each picture something to show on the
            // fretboard.
            shape.SetMark(0, 3, "3");
            shape.SetMark(1, 0, "0");
            const std::string name = std::string(id) + (tuning != nullptr ? std::string("-") + tuning : "");
            const std::string path = m_Folders.Files().Path(name + ".vquor");
            ASSERT_TRUE(shape.SaveXmlFile(path));
            ASSERT_TRUE(Dlg().Files().OpenFile(QString::fromStdString(path)));
            QCoreApplication::processEvents();
            SteadyGrab(&Dlg()).save(QStringLiteral("%1/instrument-%2-%3%4.png")
                                  .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2), QString::fromStdString(name),
                                       scale.isEmpty() ? QString() : "-" + scale));
            // The ukulele left-handed, the seven strings flipped (the low B on top).
            const bool ukulele = std::string(id) == "ukulele";
            // Only the ukulele and the seven-string guitar get a second picture in another view.
            // The view is reset afterwards so the next instrument starts right-handed and
            // unflipped.
            if (!ukulele && std::string(id) != "guitar-7")
                continue;
            SetView(ukulele, !ukulele);
            QCoreApplication::processEvents();
            SteadyGrab(&Dlg()).save(QStringLiteral("%1/instrument-%2-%3-%4%5.png")
                                  .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2), QString::fromStdString(name),
                                       ukulele ? QStringLiteral("left-handed") : QStringLiteral("flipped"),
                                       scale.isEmpty() ? QString() : "-" + scale));
            SetView(false, false);
        }
        // View > Instrument, on the seven-string guitar just opened.
        WhenModalShown([&](QDialog* dialog) {
            SteadyGrab(dialog).save(QStringLiteral("%1/instrument-dialog-%2%3.png")
                                    .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                         scale.isEmpty() ? QString() : "-" + scale));
            dialog->reject();
        });
        Dlg().OnCommand(ID_MEN_INSTRUMENT);
        AnswerExportWith(std::string(dir) + "/diagram.png");
        Dlg().OnCommand(ID_MEN_EXPORTDIAGRAM);
        // The voicing finder beside the window, as it first opens.
        Dlg().OnCommand(ID_MEN_FINDVOICINGS);
        QCoreApplication::processEvents();
        SteadyGrab(Dlg().Voicings().Dialog()).save(QStringLiteral("%1/voicings-%2%3.png")
                                               .arg(QString::fromUtf8(dir), QString::fromUtf8(language).left(2),
                                                    scale.isEmpty() ? QString() : "-" + scale));
        // Each language pass ends by dropping the window, so the next pass starts with the
        // language setting just written.
        m_pDlg.reset();
    }
}
