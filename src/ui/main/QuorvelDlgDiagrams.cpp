#include "ui/main/QuorvelDlg.h"
#include "ui/views/ShapeAttributesView.h"

#include "library/ChordListDiagrams.h"
#include "model/DiagramWriter.h"
#include "render/ChordSheet.h"
#include "render/DiagramRenderer.h"
#include "resources/CommandIds.h"
#include "ui/controls/Utf8Text.h"
#include "util/AtomicFileWriter.h"
#include "ui/main/FretboardGrid.h"
#include "ui/controls/WindowPrompt.h"

#include <QFileDialog>
#include <QLocale>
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

void CQuorvelDlg::ApplyFretboardView()
{
    m_pGrid->SetView(m_ViewState.Value().leftHanded, m_ViewState.Value().flipped);
    update();
}

DiagramOptions CQuorvelDlg::DiagramOptionsOfView() const
{
    DiagramOptions options;
    switch (m_ViewState.Value().NoteLabel()) {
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
    options.leftHanded = m_ViewState.Value().leftHanded;
    return options;
}

QString CQuorvelDlg::DiagramName() const
{
    // What the marks sound is the name the user sees beside the grid; a shape that cannot be
    // named keeps the name it was stored under.
    const QString found = m_pAttributes->FoundNames().value(0);
    return found.isEmpty() ? FromUtf8(CDiagramWriter::ShapeName(m_Document.Shape())) : found;
}

std::string CQuorvelDlg::DiagramOfShape() const
{
    // The capo on view is drawn and named under the diagram, the shape as fingered, as the
    // command line's diagram --capo does: G with a capo on 2 is not a plain G.
    DiagramOptions options = DiagramOptionsOfView();
    options.capo = GetCapo();
    options.capoText = CapoLine();
    return CDiagramWriter::Write(m_Document.View(), ToUtf8(DiagramName()), options);
}

QString CQuorvelDlg::AskExportFileName(const QStringList& filters, const QString& suggested)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without a suffix takes the one of the filter chosen.
    dialog.setDefaultSuffix(FilterSuffix(filters.value(0)));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

bool CQuorvelDlg::RunPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

SheetPage CQuorvelDlg::PaperOfLocale()
{
    // Sheets follow the paper of the user's country.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? SheetPage::Letter : SheetPage::A4;
}

bool CQuorvelDlg::PrintPages(const QString& docName, const std::function<bool(QPagedPaintDevice& device)>& paint,
                             const QPageLayout* layout)
{
    QPrinter printer(QPrinter::HighResolution);
    if (layout != nullptr) {
        printer.setPageLayout(*layout);
    } else {
        printer.setPageSize(QPageSize(PaperOfLocale() == SheetPage::Letter ? QPageSize::Letter : QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    printer.setDocName(docName);
    if (!m_RunPrintDialog(printer))
        return true;
    return paint(printer);
}

void CQuorvelDlg::OnExportDiagram()
{
    const QString path = m_GetExportFileName(
        {m_sTSvgFilter, m_sTPngFilter},
        SuggestedFileName(DiagramName(), QStringLiteral("diagram"), QStringLiteral(".svg")));
    if (path.isEmpty())
        return;
    if (!ExportDiagram(path))
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTDiagramNotSaved));
}

bool CQuorvelDlg::ExportDiagram(const QString& path)
{
    const std::string svg = DiagramOfShape();
    // The suffix decides the form; anything but a PNG is written as the SVG text itself.
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        const std::string png = CDiagramRenderer::RenderPng(svg, CDiagramRenderer::kDefaultWidth);
        return !png.empty() && WriteFileAtomically(ToUtf8(path), png);
    }
    return WriteFileAtomically(ToUtf8(path), svg);
}

QString CQuorvelDlg::ChordSheetTitle() const
{
    // The folder the list comes from, and the base note it is narrowed to, as on the command line.
    return FromUtf8(::ChordSheetTitle(ChordFolder(), Settings().m_strBaseNote));
}

CChordSheet CQuorvelDlg::ChordSheetOfList() const
{
    // Every entry the chord box lists, in its order, drawn as the grid shows shapes.
    return CChordSheet(ChordListDiagrams(m_ChordList.Entries(), m_ChordList.Order(), Settings().m_nCharset,
                                         DiagramOptionsOfView()),
                       ToUtf8(ChordSheetTitle()));
}

void CQuorvelDlg::OnPrintChordSheet()
{
    if (!PrintPages(ChordSheetTitle(), [this](QPagedPaintDevice& device) { return ChordSheetOfList().Paint(device); }))
        Prompt().ShowError(this, m_sTError, m_sTSheetNotPrinted);
}

void CQuorvelDlg::OnExportChordSheet()
{
    const QString path = m_GetExportFileName(
        {m_sTPdfFilter}, SuggestedFileName(ChordSheetTitle(), QStringLiteral("chords"), QStringLiteral(".pdf")));
    if (path.isEmpty())
        return;
    if (!ExportChordSheet(path))
        Prompt().ShowError(this, m_sTError, QStringLiteral("%1\n\n%2").arg(path, m_sTSheetNotSaved));
}

bool CQuorvelDlg::ExportChordSheet(const QString& path)
{
    const std::string pdf = ChordSheetOfList().RenderPdf(PaperOfLocale());
    return !pdf.empty() && WriteFileAtomically(ToUtf8(path), pdf);
}
