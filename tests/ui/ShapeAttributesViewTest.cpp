#include "ui/views/ShapeAttributesView.h"

#include "ShapeFixtures.h"

#include "i18n/LanguageText.h"
#include "resources/MainTemplate.h"
#include "ui/controls/DialogUnits.h"
#include "util/InitFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The view alone on a client area with a document and a view state, placed as the window
// places it (each control at its drawn place less the view's corner), in the built-in English.
class ShapeAttributesViewTest : public ::testing::Test {
protected:
    ShapeAttributesViewTest()
        : m_View(
              &m_Client,
              [this](QWidget* control, const DluRect& rect, int id) {
                  QRect pixels = Pixels(rect);
                  if (control->parentWidget() != &m_Client)
                      pixels.translate(-Pixels(MainTemplate::kShapeAttributes).topLeft());
                  control->setGeometry(pixels);
                  if (id != 0)
                      m_Controls.insert(id, control);
              },
              m_Document, m_ViewState)
    {
        CInitFile english = OpenLanguageStore(std::string());
        m_View.ApplyTexts([&english](ELanguageText id) { return QString::fromStdU16String(GetLanguageText(english, id)); });
        m_Client.show();
    }

    QRect Pixels(const DluRect& rect) const { return CDialogUnits(m_Client.font()).Rect(rect.x, rect.y, rect.cx, rect.cy); }
    template <class T> T* Control(int id) const { return qobject_cast<T*>(m_Controls.value(id)); }
    QString Text(int id) const
    {
        if (auto* edit = Control<QLineEdit>(id))
            return edit->text();
        return Control<QLabel>(id)->text();
    }
    void Spell(NoteSpelling spelling)
    {
        ViewStateValue value = m_ViewState.Value();
        value.spelling = spelling;
        m_ViewState.Set(value);
    }
    void Retype(int id, const QString& text)
    {
        Control<QLineEdit>(id)->clear();
        QTest::keyClicks(Control<QLineEdit>(id), text);
    }

    QTemporaryDir m_Folder;
    QWidget m_Client;
    QHash<int, QWidget*> m_Controls;
    CShapeDocument m_Document;
    CViewState m_ViewState;
    CShapeAttributesView m_View;
};

TEST_F(ShapeAttributesViewTest, EveryEditOfAFieldReachesTheDocument)
{
    m_Document.New();
    m_Document.SetEditing(true);
    QTest::keyClicks(Control<QLineEdit>(IDC_EDTChordName), "Cmaj7");
    EXPECT_EQ(m_Document.Attributes().chordName, "Cmaj7");
    EXPECT_TRUE(m_Document.IsModified());

    // The base note is read in the spelling shown and stored by its sharp name.
    Spell(NoteSpelling::German);
    Retype(IDC_EDTBaseNote, "H");
    EXPECT_EQ(m_Document.Attributes().baseNote, "B");
    EXPECT_TRUE(Control<QLineEdit>(IDC_EDTBaseNote)->toolTip().isEmpty());
    // A text that names no note leaves the stored one and says why in the field.
    Retype(IDC_EDTBaseNote, "Q");
    EXPECT_EQ(m_Document.Attributes().baseNote, "B");
    EXPECT_EQ(Control<QLineEdit>(IDC_EDTBaseNote)->toolTip(), "'Q' is not a note; the base note stays H.");
    Retype(IDC_EDTBaseNote, "C");
    EXPECT_TRUE(Control<QLineEdit>(IDC_EDTBaseNote)->toolTip().isEmpty());

    Control<QCheckBox>(IDC_CHKMoveable)->click();
    Control<QCheckBox>(IDC_CHKIsScale)->click();
    // As choosing from the open list does: the box shows the choice, then says so.
    Control<QComboBox>(IDC_CBBDifficulty)->setCurrentIndex(2);
    emit Control<QComboBox>(IDC_CBBDifficulty)->activated(2);
    const ShapeAttributes expected{.chordName = "Cmaj7", .baseNote = "C", .difficulty = 2, .moveable = true, .isScale = true};
    EXPECT_EQ(m_Document.Attributes(), expected);
}

TEST_F(ShapeAttributesViewTest, EveryChangeOfTheDocumentOrTheSpellingIsShown)
{
    // A moveable shape opened at another base note names that note, in field and label alike;
    // filling the fields is no edit.
    const QString path = m_Folder.filePath("a-shape.vquor");
    ASSERT_TRUE(MoveableAShape().SaveXmlFile(path.toStdString()));
    ASSERT_TRUE(m_Document.Open(path, 10));
    EXPECT_FALSE(m_Document.IsModified());
    EXPECT_EQ(Text(IDC_EDTBaseNote), "A#");
    EXPECT_EQ(Text(IDC_LBLBaseNoteView), "A#");
    EXPECT_EQ(Text(IDC_EDTChordName), "(A shape)");
    EXPECT_TRUE(Control<QCheckBox>(IDC_CHKMoveable)->isChecked());
    Spell(NoteSpelling::Flats);
    EXPECT_EQ(Text(IDC_LBLBaseNoteView), "Bb");
    m_View.ShowListedName("Bb (A shape)");
    EXPECT_EQ(Text(IDC_LBLChordNameView), "Bb (A shape)");

    // Everything derived from the marks follows each typed cell.
    Spell(NoteSpelling::Sharps);
    m_Document.ShowUnsaved(AMinor());
    EXPECT_EQ(Text(IDC_LBLFoundName), "Am");
    const QString minorNotes = Text(IDC_LBLContainedNotesList);
    EXPECT_TRUE(minorNotes.contains("C")) << minorNotes.toStdString();
    m_Document.SetEditing(true);
    m_Document.SetMark(1, 1, "");
    m_Document.SetMark(1, 2, "2");
    const QString major = m_View.FoundNames().value(0);
    EXPECT_FALSE(major.isEmpty());
    EXPECT_NE(major, "Am");
    EXPECT_EQ(Text(IDC_LBLFoundName), major);
    EXPECT_NE(Text(IDC_LBLContainedNotesList), minorNotes);
    EXPECT_TRUE(Text(IDC_LBLContainedNotesList).contains("C#"));

    // A name given from elsewhere (a kept voicing) reaches the field.
    m_Document.AdoptFile(m_Folder.filePath("a.vquor"), "A major");
    EXPECT_EQ(Text(IDC_EDTChordName), "A major");

    // With a capo the name says what sounds.
    ViewStateValue capo = m_ViewState.Value();
    capo.capo = 2;
    m_ViewState.Set(capo);
    EXPECT_TRUE(Text(IDC_LBLFoundName).startsWith(major + QString::fromUtf8(" \u2014 sounds B"))) << Text(IDC_LBLFoundName).toStdString();
}

TEST_F(ShapeAttributesViewTest, EditModeShowsTheFieldsAndOffersTheFoundName)
{
    QSignalSpy usable(&m_View, &CShapeAttributesView::foundNameUsable);
    CChordShape unnamed = AMinor();
    unnamed.SetChordName("");
    m_Document.ShowUnsaved(unnamed);
    const auto shown = [this](int id) { return !m_Controls.value(id)->isHidden(); };
    for (const bool editing : {false, true, false}) {
        SCOPED_TRACE(editing);
        m_Document.SetEditing(editing);
        for (int id : {IDC_EDTChordName, IDC_EDTBaseNote, IDC_CBBDifficulty, IDC_CHKMoveable, IDC_CHKIsScale})
            EXPECT_EQ(shown(id), editing) << id;
        for (int id : {IDC_LBLChordNameView, IDC_LBLBaseNoteView})
            EXPECT_EQ(shown(id), !editing) << id;
        ASSERT_FALSE(usable.isEmpty());
        EXPECT_EQ(usable.last()[0].toBool(), editing);
    }

    // Taking a found name is an edit, offered in edit mode only.
    ASSERT_EQ(m_View.FoundNames().value(0), "Am");
    m_View.UseFoundName("Am");
    EXPECT_EQ(m_Document.Attributes().chordName, "");
    EXPECT_FALSE(m_Document.IsModified());
    m_Document.SetEditing(true);
    m_View.UseFoundName("Am");
    EXPECT_EQ(m_Document.Attributes().chordName, "Am");
    EXPECT_EQ(Text(IDC_EDTChordName), "Am");
    EXPECT_TRUE(m_Document.IsModified());
}

} // namespace
