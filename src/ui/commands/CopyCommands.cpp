/*
 * Puts the shape on view on the clipboard as text in four forms, each bound to an Edit menu
 * command. The horizontal, vertical and tab chord copies go through CopyWithCapoLine, which adds
 * the capo's line made from the translated text that ApplyTexts supplies. The define line is
 * copied as it is.
 */
#include "ui/commands/CopyCommands.h"

#include "model/ChordProWriter.h"
#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "model/SongVoicings.h"
#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Converts the UTF-8 copy text to the QString the clipboard takes; when no clipboard is available,
// nothing is copied.
void CopyText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(FromUtf8(text));
}

} // namespace

CCopyCommands::CCopyCommands(const CShapeDocument& document, const CViewState& viewState)
    : m_Document(document), m_ViewState(viewState)
{
}

void CCopyCommands::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_COPY, [this] { OnCopyHorizontally(); });
    commands.Bind(ID_MEN_COPYVERT, [this] { OnCopyVertically(); });
    commands.Bind(ID_MEN_COPYTABCHORD, [this] { OnCopyAsTabChord(); });
    commands.Bind(ID_MEN_COPYDEFINE, [this] { OnCopyAsDefine(); });
}

void CCopyCommands::ApplyTexts(const LanguageTextOf& text)
{
    m_sTCapoLine = text(ELanguageText::FrmMain_m_sTCapoLine);
}

// A capo of 0 or below counts as none and gives an empty line. Otherwise the capo number fills the
// translated text, so capo 2 gives the line naming capo 2.
std::string CCopyCommands::CapoLine() const
{
    const int capo = m_ViewState.Value().capo;
    if (capo <= 0)
        return {};
    return ToUtf8(m_sTCapoLine.arg(capo));
}

void CCopyCommands::CopyWithCapoLine(const std::string& text) const
{
    // The capo number and its line are read from the view state when the copy is made.
    CopyText(WithCapoLine(text, m_ViewState.Value().capo, CapoLine()));
}

void CCopyCommands::OnCopyHorizontally() const
{
    // Note names and striping come from the view state, so the text matches the grid as it is
    // shown.
    CopyWithCapoLine(HorizontalFingeringText(m_Document.View(), m_ViewState.Value().showNotes,
                                             m_ViewState.Value().stripedNotes));
}

void CCopyCommands::OnCopyVertically() const
{
    CopyWithCapoLine(VerticalFingeringText(m_Document.View(), m_ViewState.Value().showNotes,
                                           m_ViewState.Value().stripedNotes));
}

void CCopyCommands::OnCopyAsTabChord() const
{
    // A scale has no single fret per string: the clipboard keeps what it had.
    if (const auto text = TabChordText(m_Document.View()))
        CopyWithCapoLine(*text);
}

void CCopyCommands::OnCopyAsDefine() const
{
    // The shape as fingered: a define has no capo line. A scale or an empty shape leaves the
    // clipboard as it was.
    if (const auto define = DefineOfShape(m_Document.Shape(), m_Document.View()))
        CopyText(ChordProDefineLine(*define));
}
