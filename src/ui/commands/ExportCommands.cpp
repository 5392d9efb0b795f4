#include "ui/commands/ExportCommands.h"

#include "library/ChordListDiagrams.h"
#include "model/DiagramWriter.h"
#include "render/ChordSheet.h"
#include "render/DiagramRenderer.h"
#include "render/SheetPaper.h"
#include "resources/CommandIds.h"
#include "ui/commands/CopyCommands.h"
#include "ui/controllers/ChordListController.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"
#include "ui/document/ViewState.h"
#include "ui/controls/WindowPrompt.h"
#include "ui/views/ShapeAttributesView.h"
#include "util/AtomicFileWriter.h"

#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The suffix a file-dialog filter such as "PNG picture (*.png)" stands for.
QString FilterSuffix(const QString& filter)
{
    // The first pattern's: "Songs (*.cho *.chordpro)" saves as .cho.
    return filter.section(QStringLiteral("(*."), 1, 1).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
}

// A name offered in the save dialog: a slash chord's "/" would name a folder.
QString SuggestedFileName(QString name, const QString& fallback, const QString& suffix)
{
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? fallback : name) + suffix;
}

} // namespace

CExportCommands::CExportCommands(CommandHost host, Sources sources)
    : m_Host(std::move(host)), m_Sources(std::move(sources)),
      m_GetExportFileName([this](const QStringList& filters, const QString& suggested) {
          return AskWithFileDialog(filters, suggested);
      }),
      m_RunPrintDialog([this](QPrinter& printer) { return RunPrintDialog(printer); })
{
}

void CExportCommands::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_EXPORTDIAGRAM, [this] { OnExportDiagram(); });
    commands.Bind(ID_MEN_PRINTSHEET, [this] { OnPrintChordSheet(); });
    commands.Bind(ID_MEN_EXPORTSHEET, [this] { OnExportChordSheet(); });
}

void CExportCommands::ApplyTexts(const LanguageTextOf& text)
{
    using enum ELanguageText;
    m_sTError = text(FrmMain_m_sTError);
    m_sTSvgFilter = text(FrmMain_m_sTSvgFilter);
    m_sTPngFilter = text(FrmMain_m_sTPngFilter);
    m_sTPdfFilter = text(FrmMain_m_sTPdfFilter);
    m_sTDiagramNotSaved = text(FrmMain_m_sTDiagramNotSaved);
    m_sTSheetNotSaved = text(FrmMain_m_sTSheetNotSaved);
    m_sTSheetNotPrinted = text(FrmMain_m_sTSheetNotPrinted);
}

DiagramOptions CExportCommands::DiagramOptionsOfView() const
{
    const ViewStateValue& view = m_Sources.viewState.Value();
    DiagramOptions options;
    switch (view.NoteLabel()) {
    case ShapeView::NoteLabel::Interval:
        options.labels = DiagramLabels::Intervals;
        break;
    case ShapeView::NoteLabel::Note:
    case ShapeView::NoteLabel::Pitch:
        options.labels = DiagramLabels::Notes;
        break;
    case ShapeView::NoteLabel::None:
        options.labels = DiagramLabels::Fingers;
        break;
    }
    options.leftHanded = view.leftHanded;
    return options;
}

QString CExportCommands::DiagramName() const
{
    // What the marks sound is the name the user sees beside the grid; a shape that cannot be
    // named keeps the name it was stored under.
    const QString found = m_Sources.attributes.FoundNames().value(0);
    return found.isEmpty() ? FromUtf8(CDiagramWriter::ShapeName(m_Sources.document.Shape())) : found;
}

std::string CExportCommands::DiagramOfShape() const
{
    // The capo on view is drawn and named under the diagram, the shape as fingered, as the
    // command line's diagram --capo does: G with a capo on 2 is not a plain G.
    DiagramOptions options = DiagramOptionsOfView();
    options.capo = m_Sources.viewState.Value().capo;
    options.capoText = m_Sources.copies.CapoLine();
    return CDiagramWriter::Write(m_Sources.document.View(), ToUtf8(DiagramName()), options);
}

QString CExportCommands::AskWithFileDialog(const QStringList& filters, const QString& suggested) const
{
    QFileDialog dialog(m_Host.owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without a suffix takes the one of the filter chosen.
    dialog.setDefaultSuffix(FilterSuffix(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

bool CExportCommands::RunPrintDialog(QPrinter& printer) const
{
    QPrintDialog dialog(&printer, m_Host.owner);
    return dialog.exec() == QDialog::Accepted;
}

bool CExportCommands::PrintPages(const QString& docName, const std::function<bool(QPagedPaintDevice& device)>& paint,
                                 const QPageLayout* layout) const
{
    QPrinter printer(QPrinter::HighResolution);
    if (layout != nullptr) {
        printer.setPageLayout(*layout);
    } else {
        printer.setPageSize(PageSizeOf(PaperOfLocale()));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    printer.setDocName(docName);
    if (!m_RunPrintDialog(printer))
        return true;
    return paint(printer);
}

void CExportCommands::OnExportDiagram()
{
    const QString path = m_GetExportFileName(
        {m_sTSvgFilter, m_sTPngFilter},
        SuggestedFileName(DiagramName(), QStringLiteral("diagram"), QStringLiteral(".svg")));
    if (path.isEmpty())
        return;
    if (!ExportDiagram(path))
        m_Host.prompt().ShowError(m_Host.owner, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTDiagramNotSaved));
}

bool CExportCommands::ExportDiagram(const QString& path) const
{
    const std::string svg = DiagramOfShape();
    // The suffix decides the form; anything but a PNG is written as the SVG text itself.
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        const std::string png = CDiagramRenderer::RenderPng(svg, CDiagramRenderer::kDefaultWidth);
        return !png.empty() && WriteFileAtomically(ToUtf8(path), png);
    }
    return WriteFileAtomically(ToUtf8(path), svg);
}

QString CExportCommands::ChordSheetTitle() const
{
    // The folder the list comes from, and the base note it is narrowed to, as on the command line.
    return FromUtf8(::ChordSheetTitle(m_Sources.chordFolder(), m_Sources.settings.Value().m_strBaseNote));
}

CChordSheet CExportCommands::ChordSheetOfList() const
{
    // Every entry the chord box lists, in its order, drawn as the grid shows shapes.
    return CChordSheet(ChordListDiagrams(m_Sources.chordList.Entries(), m_Sources.chordList.Order(),
                                         m_Sources.settings.Value().m_nCharset, DiagramOptionsOfView()),
                       ToUtf8(ChordSheetTitle()));
}

void CExportCommands::OnPrintChordSheet()
{
    if (!PrintPages(ChordSheetTitle(), [this](QPagedPaintDevice& device) { return ChordSheetOfList().Paint(device); }))
        m_Host.prompt().ShowError(m_Host.owner, m_sTError, m_sTSheetNotPrinted);
}

void CExportCommands::OnExportChordSheet()
{
    const QString path = m_GetExportFileName(
        {m_sTPdfFilter}, SuggestedFileName(ChordSheetTitle(), QStringLiteral("chords"), QStringLiteral(".pdf")));
    if (path.isEmpty())
        return;
    if (!ExportChordSheet(path))
        m_Host.prompt().ShowError(m_Host.owner, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTSheetNotSaved));
}

bool CExportCommands::ExportChordSheet(const QString& path) const
{
    const std::string pdf = ChordSheetOfList().RenderPdf(PaperOfLocale());
    return !pdf.empty() && WriteFileAtomically(ToUtf8(path), pdf);
}
