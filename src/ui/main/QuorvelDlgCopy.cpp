#include "ui/main/QuorvelDlg.h"

#include "model/ChordProWriter.h"
#include "model/FingeringText.h"
#include "model/ShapeView.h"
#include "model/SongVoicings.h"
#include "resources/CommandIds.h"
#include "ui/controls/Utf8Text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>

namespace {

void CopyText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(FromUtf8(text));
}

} // namespace

// The copies show the shape as the grid does, with the note names when the grid shows them. A
// capo is named in a first line; the frets stay those fingered, as tablature writes them.
void CQuorvelDlg::CopyTextToClipboard(const std::string& text) const
{
    CopyText(WithCapoLine(text, GetCapo(), CapoLine()));
}
void CQuorvelDlg::OnCopyHorizontally()
{
    CopyTextToClipboard(HorizontalFingeringText(m_Document.View(), m_ViewState.Value().showNotes,
                                                m_ViewState.Value().stripedNotes));
}

void CQuorvelDlg::OnCopyVertically()
{
    CopyTextToClipboard(VerticalFingeringText(m_Document.View(), m_ViewState.Value().showNotes,
                                              m_ViewState.Value().stripedNotes));
}

void CQuorvelDlg::OnCopyAsTabChord()
{
    // A scale has no single fret per string: the clipboard keeps what it had.
    if (const auto text = TabChordText(m_Document.View()))
        CopyTextToClipboard(*text);
}

void CQuorvelDlg::OnCopyAsDefine()
{
    // The shape as fingered: a define has no capo line. A scale or an empty shape leaves the
    // clipboard as it was.
    if (const auto define = DefineOfShape(m_Document.Shape(), m_Document.View()))
        CopyText(ChordProDefineLine(*define));
}
