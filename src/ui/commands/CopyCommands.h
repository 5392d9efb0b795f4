#pragma once

#include "ui/commands/CommandHost.h"
#include "ui/controls/LanguageTextOf.h"

#include <QString>

#include <string>

class CCommandBindings;
class CShapeDocument;
class CViewState;

// The copy commands of the Edit menu: the shape on view on the clipboard as text, horizontally,
// vertically, as a tab chord or as a song's {define} line. The copies show the shape as the grid
// does, with the note names when the grid shows them; a capo is named in a first line, and the
// frets stay those fingered, as tablature writes them.
class CCopyCommands {
public:
    CCopyCommands(const CShapeDocument& document, const CViewState& viewState);

    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);

    // The first line of the copy texts with a capo on ("Capo 2"); empty without one.
    std::string CapoLine() const;

    void OnCopyHorizontally() const;
    void OnCopyVertically() const;
    void OnCopyAsTabChord() const;
    // The shape on view as a song's {define} line, as `quorvel-tool show --define` writes it.
    void OnCopyAsDefine() const;

private:
    // Puts a copy text on the clipboard, after the capo's line when a capo is on.
    void CopyWithCapoLine(const std::string& text) const;

    const CShapeDocument& m_Document;
    const CViewState& m_ViewState;
    QString m_sTCapoLine;
};
