#pragma once

#include "ui/commands/CommandHost.h"
#include "ui/controls/LanguageTextOf.h"

#include <QString>

class CCommandBindings;
class CShapeDocument;

// The "?" menu and File > Properties: each hands a document to the desktop or opens a dialog of
// its own. Without a browser or a viewer the desktop opens nothing and says so only on the
// terminal, so a document that could not be opened is named in an error box, to open it by hand.
class CHelpMenu {
public:
    CHelpMenu(CommandHost host, const CShapeDocument& document);

    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);

    // The licence and the change list installed beside the program.
    QString LicenseFile() const;
    QString ReadmeFile() const;

    void OnUsage() const;
    void OnLicense() const;
    void OnReadme() const;
    void OnCheckUpdate() const;
    void OnInfo() const;
    void OnProperties() const;

private:
    void ShowNotOpened(const QString& strTarget) const;

    CommandHost m_Host;
    const CShapeDocument& m_Document;
    QString m_sTError;
    QString m_sTNotOpened;
    QString m_sTBtnOk;
};
