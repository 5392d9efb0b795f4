/*
 * Saves chord shapes to temporary files, opens the properties dialog on each path and reads back
 * what its fields show. Show runs one modal pass whose callback copies every field into an SShown
 * before accepting, so the tests compare plain strings and flags. The cases cover binary and XML
 * files, an empty file, an unnamed difficulty, and an empty or missing path.
 */
#include "DialogTestSupport.h"

#include "model/ChordShape.h"
#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/dialogs/PropertiesDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PropertiesControlIds;

namespace {

// Show fills these fields in declaration order through a brace list, so reordering them here must
// be matched there.
struct SShown {
    QString name, path, size, chordName, tabPos, baseNote, contained, entries, difficulty, charset;
    bool moveable = false;
    bool scale = false;
};

SShown Show(const QString& file)
{
    CFontSettings fonts;
    CPropertiesDlg dialog;
    SShown shown;
    WhenModalShown([&shown](QDialog* d) {
        const auto text = [d](int nId) { return Control<QLineEdit>(d, nId)->text(); };
        shown = {text(kEDTFilename), text(kEDTPath), text(kEDTSize), text(kEDTName), text(kEDTTabPos),
                 text(kEDTBaseNote), text(kEDTContainedNotes), text(kEDTEntryCount),
                 Control<QLabel>(d, kLBLDifficultyText)->text(), text(kEDTCharset),
                 Control<QCheckBox>(d, kCHKMoveable)->isChecked(), Control<QCheckBox>(d, kCHKIsScale)->isChecked()};
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Properties"));
        d->accept();
    });
    dialog.RunModal(&fonts, file);
    return shown;
}

// An E minor shape: open low E, B on the A string, E on the D string.
CChordShape EMinor()
{
    CChordShape shape;
    shape.SetChordName("Em");
    shape.SetStoredBaseNoteName("E");
    shape.SetMoveable(true);
    shape.SetDifficulty(1);
    shape.SetTabPosStart(0);
    shape.SetMark(5, 0, "0");
    shape.SetMark(4, 2, "2");
    shape.SetMark(3, 2, "3");
    return shape;
}

} // namespace

TEST(PropertiesDlgTest, ShowsTheSavedFile)
{
    QTemporaryDir dir;
    const QString binary = dir.filePath(QStringLiteral("Em.vquor"));
    const QString xml = dir.filePath(QStringLiteral("Em-xml.vquor"));
    CChordShape shape = EMinor();
    ASSERT_TRUE(shape.SaveBinaryFile(binary.toStdString()));
    ASSERT_TRUE(shape.SaveXmlFile(xml.toStdString()));

    for (const QString& file : {binary, xml}) {
        const SShown shown = Show(file);
        EXPECT_EQ(shown.name, QFileInfo(file).fileName());
        EXPECT_EQ(shown.path, file);
        // The size is compared through SizeText of the real file size, so the two formats need not
        // be the same length.
        EXPECT_EQ(shown.size, CPropertiesDlg::SizeText(static_cast<std::uint32_t>(QFileInfo(file).size())));
        EXPECT_EQ(shown.chordName, QStringLiteral("Em"));
        EXPECT_EQ(shown.tabPos, QStringLiteral("0"));
        EXPECT_TRUE(shown.moveable);
        EXPECT_FALSE(shown.scale);
        EXPECT_EQ(shown.baseNote, QStringLiteral("E"));
        EXPECT_EQ(shown.contained, QStringLiteral("E - B (E - B - E')"));
        EXPECT_EQ(shown.entries, QStringLiteral("3"));
        EXPECT_EQ(shown.difficulty, QStringLiteral("Intermediate"));
        EXPECT_EQ(shown.charset, QStringLiteral("65001"));
    }

    // Unsaved edits do not show: the file's content does.
    shape.SetChordName("Em7");
    EXPECT_EQ(Show(binary).chordName, QStringLiteral("Em"));
}

TEST(PropertiesDlgTest, EmptyFileUnknownDifficultyAndNeverSavedShape)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.vquor"));
    // The temporary QFile creates a zero-byte file and closes it when it is destroyed at the end
    // of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    SShown shown = Show(empty);
    EXPECT_EQ(shown.size, QStringLiteral("0.00 KB (0 bytes)"));
    EXPECT_EQ(shown.name, QStringLiteral("empty.vquor"));
    EXPECT_TRUE(shown.chordName.isEmpty());
    EXPECT_TRUE(shown.entries.isEmpty());
    EXPECT_EQ(shown.difficulty, QStringLiteral("Easy"));
    EXPECT_EQ(shown.charset, QStringLiteral("-2"));

    const QString odd = dir.filePath(QStringLiteral("odd.vquor"));
    CChordShape shape = EMinor();
    // A difficulty past the named levels shows as its number.
    shape.SetDifficulty(7);
    ASSERT_TRUE(shape.SaveBinaryFile(odd.toStdString()));
    EXPECT_EQ(Show(odd).difficulty, QStringLiteral("7"));

    // An empty path and a path to no file both leave every field blank and both boxes unchecked.
    for (const QString& none : {QString(), dir.filePath(QStringLiteral("missing.vquor"))}) {
        shown = Show(none);
        EXPECT_TRUE(shown.name.isEmpty() && shown.path.isEmpty() && shown.size.isEmpty());
        EXPECT_TRUE(shown.difficulty.isEmpty() && shown.charset.isEmpty());
        EXPECT_FALSE(shown.moveable || shown.scale);
    }
    // 2560 bytes is 2560 / 1024 = 2.50 KB, shown to two decimals with the exact byte count after
    // it.
    EXPECT_EQ(CPropertiesDlg::SizeText(2560), QStringLiteral("2.50 KB (2560 bytes)"));
}
