#include "ui/commands/CopyCommands.h"

#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"

#include "ShapeFixtures.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

// The copy commands on a document and a view state of their own, without a window: the capo on
// view is named in a first line of the language's text, except in a {define}, which is the shape
// as fingered.
TEST(CopyCommands, NameTheCapoInTheLanguagesLineExceptInADefine)
{
    CShapeDocument document;
    CViewState viewState;
    CCopyCommands copies(document, viewState);
    copies.ApplyTexts([](ELanguageText id) {
        return id == ELanguageText::FrmMain_m_sTCapoLine ? QStringLiteral("Kapodaster %1") : QString();
    });
    CCommandBindings commands;
    copies.BindCommands(commands);
    document.ShowUnsaved(MoveableAShape());
    const std::string horizontal = HorizontalFingeringText(document.View(), false, false);
    const std::string tabChord = TabChordText(document.View()).value();

    struct Case {
        int command;
        int capo;
        std::string expected;
    };
    const Case cases[] = {
        {ID_MEN_COPY, 0, horizontal},
        {ID_MEN_COPY, 3, "Kapodaster 3\r\n" + horizontal},
        {ID_MEN_COPYTABCHORD, 2, "Kapodaster 2\r\n" + tabChord},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capo);
        ViewStateValue value = viewState.Value();
        value.capo = c.capo;
        viewState.Set(value);
        EXPECT_EQ(copies.CapoLine(), c.capo > 0 ? "Kapodaster " + std::to_string(c.capo) : "");
        clipboard->clear();
        ASSERT_TRUE(commands.Run(c.command));
        EXPECT_EQ(clipboard->text().toStdString(), c.expected);
    }
    ASSERT_TRUE(commands.Run(ID_MEN_COPYDEFINE));
    EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral("{define:"))) << clipboard->text().toStdString();
    EXPECT_FALSE(clipboard->text().contains(QStringLiteral("Kapodaster")));
}
