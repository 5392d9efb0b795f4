#pragma once

#include "ui/commands/CommandHost.h"
#include "ui/controls/LanguageTextOf.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class CChordListController;
class CChordSheet;
class CCommandBindings;
class CCopyCommands;
class CSettingsRecord;
class CShapeAttributesView;
class CShapeDocument;
class CViewState;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
struct DiagramOptions;

// Edit > Export diagram and the chord sheet's PDF and print: the shape on view and the chord list
// drawn as the grid shows them. It also holds the two questions every export and print asks (the
// file to write, the print dialog), so that the song view's PDF and print ask them the same way
// and a test answers them in one place.
class CExportCommands {
public:
    struct Sources {
        const CShapeDocument& document;
        const CViewState& viewState;
        const CSettingsRecord& settings;
        const CChordListController& chordList;
        // The found name the user sees beside the grid.
        const CShapeAttributesView& attributes;
        // The capo's line under a diagram.
        const CCopyCommands& copies;
        // The chord folder the list shows.
        std::function<std::string()> chordFolder;
    };

    CExportCommands(CommandHost host, Sources sources);

    void BindCommands(CCommandBindings& commands);
    void ApplyTexts(const LanguageTextOf& text);

    // Edit > Export diagram: asks for a file and writes the shape on view to it.
    void OnExportDiagram();
    // Writes the shape on view as a diagram, a PNG picture when the file is named so, else SVG;
    // false when it could not be written (an old file is then left as it was).
    bool ExportDiagram(const QString& path) const;
    // The shape on view as diagram SVG: its live name (the stored one when nothing can be
    // named), the grid's labels, mirrored in the left-handed view.
    std::string DiagramOfShape() const;
    void OnPrintChordSheet();
    void OnExportChordSheet();
    // Writes every entry of the chord list as a PDF chord sheet; false when it could not.
    bool ExportChordSheet(const QString& path) const;

    // Asks for the file an export goes to (the filters, the first one chosen, and a suggested
    // name); empty when the user cancels. Tests answer in place of the dialog.
    using ExportFileAsker = std::function<QString(const QStringList& filters, const QString& suggested)>;
    void SetExportFileAsker(ExportFileAsker asker) { m_GetExportFileName = std::move(asker); }
    QString AskExportFileName(const QStringList& filters, const QString& suggested) const
    {
        return m_GetExportFileName(filters, suggested);
    }
    // Runs the print dialog on the printer; false when the user cancels. Tests answer in its place.
    using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
    void SetPrintDialogRunner(PrintDialogRunner runner) { m_RunPrintDialog = std::move(runner); }
    // Runs the print dialog on a portrait printer of the locale's paper (or of the layout given)
    // for the document named so, then paints on it; false only when painting failed (a cancelled
    // dialog prints nothing).
    bool PrintPages(const QString& docName, const std::function<bool(QPagedPaintDevice& device)>& paint,
                    const QPageLayout* layout = nullptr) const;

private:
    DiagramOptions DiagramOptionsOfView() const;
    QString DiagramName() const;
    QString ChordSheetTitle() const;
    CChordSheet ChordSheetOfList() const;
    QString AskWithFileDialog(const QStringList& filters, const QString& suggested) const;
    bool RunPrintDialog(QPrinter& printer) const;

    CommandHost m_Host;
    Sources m_Sources;
    ExportFileAsker m_GetExportFileName;
    PrintDialogRunner m_RunPrintDialog;

    QString m_sTError;
    QString m_sTSvgFilter;
    QString m_sTPngFilter;
    QString m_sTPdfFilter;
    QString m_sTDiagramNotSaved;
    QString m_sTSheetNotSaved;
    QString m_sTSheetNotPrinted;
};
