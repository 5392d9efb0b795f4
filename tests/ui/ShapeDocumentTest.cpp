/*
 * Tests for the chord-shape document: opening chord files as stored or moved to a base note, edits
 * that set the modified flag, saving with attributes, showing an unsaved shape, and announcing the
 * editing flag. Each test gets a fresh document and its own temporary folder from the fixture.
 * Signal spies count how often the document announces a file, shape, modified or editing change.
 * View() gives what is shown and Shape() what is stored, so the tests can check that moving to a
 * base note changes only the view.
 */
#include "ui/document/ShapeDocument.h"

#include "ShapeFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class ShapeDocumentTest : public ::testing::Test {
protected:
    // Writes the shape into this test's temporary folder and returns the file's path, so every
    // file is removed with the fixture.
    QString Write(const CChordShape& shape, const QString& name) { return WriteShapeFile(m_Folder, shape, name); }

    QTemporaryDir m_Folder;
    CShapeDocument m_Document;
};

TEST_F(ShapeDocumentTest, OpenTakesTheFileAndRefusesWhatItCannotRead)
{
    const QString good = Write(MoveableAShape(), "a.vquor");
    // The spies are made before Open, so they count only this open's signals, which is one of
    // each.
    QSignalSpy files(&m_Document, &CShapeDocument::fileChanged);
    QSignalSpy shapes(&m_Document, &CShapeDocument::shapeChanged);
    ASSERT_TRUE(m_Document.Open(good));
    EXPECT_EQ(m_Document.FilePath(), good);
    EXPECT_EQ(files.count(), 1);
    EXPECT_EQ(shapes.count(), 1);
    EXPECT_EQ(m_Document.View().Mark(3, 2), "1");

    // A damaged file and a missing one leave shape, file and flags as they were.
    const QString damaged = m_Folder.filePath("damaged.vquor");
    std::ofstream(damaged.toStdString()) << "not a chord file";
    // This mark makes the document modified before the failed opens, so the loop can check that a
    // refusal leaves the flag as it was.
    m_Document.SetMark(0, 5, "x");
    for (const QString& path : {damaged, m_Folder.filePath("missing.vquor")}) {
        EXPECT_FALSE(m_Document.Open(path));
        EXPECT_EQ(m_Document.FilePath(), good);
        EXPECT_TRUE(m_Document.IsModified());
        EXPECT_EQ(m_Document.Shape().GetMark(0, 5), "x");
    }
}

TEST_F(ShapeDocumentTest, OpenAtABaseNoteShowsTheShapeMovedThere)
{
    const QString path = Write(MoveableAShape(), "a.vquor");
    // A to C is three semitones, so the mark stored at string 3, fret 2 is shown at fret 5 and its
    // old cell is empty.
    ASSERT_TRUE(m_Document.Open(path, NoteFromName("C")));
    // Moved up three frets; the stored marks and the file stay as they are.
    EXPECT_EQ(m_Document.View().BaseNote(), NoteFromName("C"));
    EXPECT_EQ(m_Document.View().Mark(3, 5), "1");
    EXPECT_EQ(m_Document.View().Mark(3, 2), "");
    EXPECT_EQ(m_Document.Shape().GetMark(3, 2), "1");
    // The attributes keep the stored base note A: moving the view changes neither the file nor the
    // modified flag.
    EXPECT_EQ(m_Document.Attributes().baseNote, "A");
    EXPECT_FALSE(m_Document.IsModified());
}

TEST_F(ShapeDocumentTest, EveryEditMarksTheShapeModifiedAndTheViewFollowsIt)
{
    const std::vector<std::pair<const char*, std::function<void(CShapeDocument&)>>> edits = {
        {"mark", [](CShapeDocument& d) { d.SetMark(2, 3, "4"); }},
        {"tuning", [](CShapeDocument& d) { d.SetTuning(5, "D"); }},
        {"name", [](CShapeDocument& d) { auto a = d.Attributes(); a.chordName = "Dm"; d.SetAttributes(a); }},
        {"base note", [](CShapeDocument& d) { auto a = d.Attributes(); a.baseNote = "D"; d.SetAttributes(a); }},
        {"difficulty", [](CShapeDocument& d) { auto a = d.Attributes(); a.difficulty = 2; d.SetAttributes(a); }},
        {"moveable", [](CShapeDocument& d) { auto a = d.Attributes(); a.moveable = true; d.SetAttributes(a); }},
        {"scale", [](CShapeDocument& d) { auto a = d.Attributes(); a.isScale = true; d.SetAttributes(a); }},
        {"cleared empty cells", [](CShapeDocument& d) { d.NoteEdit(); }},
    };
    for (const auto& [name, edit] : edits) {
        // New clears the modified flag before each edit, so each edit is checked on its own and
        // the spy sees exactly one modifiedChanged.
        m_Document.New();
        ASSERT_FALSE(m_Document.IsModified());
        QSignalSpy modified(&m_Document, &CShapeDocument::modifiedChanged);
        edit(m_Document);
        EXPECT_TRUE(m_Document.IsModified()) << name;
        EXPECT_EQ(modified.count(), 1) << name;
    }

    m_Document.New();
    m_Document.SetMark(2, 3, "4");
    EXPECT_EQ(m_Document.View().Mark(2, 3), "4");
    m_Document.SetTuning(5, "D");
    EXPECT_EQ(m_Document.View().TuningNote(5), NoteFromName("D"));
    // The typed base note is the one the base-note cells show, with the marks where they were.
    auto attributes = m_Document.Attributes();
    attributes.baseNote = "D";
    m_Document.SetAttributes(attributes);
    EXPECT_EQ(m_Document.View().BaseNote(), NoteFromName("D"));
    EXPECT_EQ(m_Document.View().Mark(2, 3), "4");

    // The same values again are no edit.
    m_Document.DiscardChanges();
    // After DiscardChanges, setting attributes equal to the current ones must emit no shapeChanged
    // and leave the flag clear.
    QSignalSpy shapes(&m_Document, &CShapeDocument::shapeChanged);
    m_Document.SetAttributes(m_Document.Attributes());
    EXPECT_FALSE(m_Document.IsModified());
    EXPECT_EQ(shapes.count(), 0);
}

TEST_F(ShapeDocumentTest, SaveWritesTheEditedAttributesAndAFailureKeepsTheChanges)
{
    m_Document.SetFileOptions(0, false);
    m_Document.New();
    m_Document.SetMark(1, 3, "2");
    m_Document.SetAttributes({.chordName = "m7", .baseNote = "D", .difficulty = 1, .moveable = true, .isScale = false});
    const QString path = m_Folder.filePath("dm7.vquor");
    // The second argument comes back from the file as the shape's tab start position (2).
    ASSERT_TRUE(m_Document.Save(path, 2));
    EXPECT_EQ(m_Document.FilePath(), path);
    EXPECT_FALSE(m_Document.IsModified());

    CShapeDocument reread;
    ASSERT_TRUE(reread.Open(path));
    EXPECT_EQ(reread.Attributes(), m_Document.Attributes());
    EXPECT_EQ(reread.Attributes().chordName, "m7");
    EXPECT_EQ(reread.Shape().GetTabPosStart(), 2);
    EXPECT_EQ(reread.Shape().GetMark(1, 3), "2");

    // A folder that does not exist: nothing written, the file stays the old one, still modified.
    m_Document.SetMark(1, 4, "3");
    const QString nowhere = m_Folder.filePath("gone/dm7.vquor");
    // Saving into a folder that does not exist fails; the file path stays the earlier one and the
    // new mark still counts as unsaved.
    EXPECT_FALSE(m_Document.Save(nowhere, 0));
    EXPECT_EQ(m_Document.FilePath(), path);
    EXPECT_TRUE(m_Document.IsModified());
}

TEST_F(ShapeDocumentTest, AnUnsavedShapeHasNoFileAndTheEditingFlagIsAnnounced)
{
    ASSERT_TRUE(m_Document.Open(Write(MoveableAShape(), "a.vquor")));
    m_Document.SetMark(0, 1, "1");
    // ShowUnsaved replaces the edited shape, drops the file path and clears the modified flag.
    m_Document.ShowUnsaved(MoveableAShape());
    EXPECT_TRUE(m_Document.FilePath().isEmpty());
    EXPECT_FALSE(m_Document.IsModified());

    QSignalSpy editing(&m_Document, &CShapeDocument::editingChanged);
    m_Document.SetEditing(true);
    // A second true is no change, so it is not announced: two signals in all, true and then false.
    m_Document.SetEditing(true);
    m_Document.SetEditing(false);
    ASSERT_EQ(editing.count(), 2);
    EXPECT_TRUE(editing[0][0].toBool());
    EXPECT_FALSE(editing[1][0].toBool());
}

} // namespace
