/*
 * Shows one song with its lyrics, its key and a strip of chord diagrams, and lets the user
 * transpose it, put on a capo and pick a voicing for each chord. The dialog's state is the song,
 * the transpose, the capo, a map from each fingered chord text to its chosen voicing index, the
 * chosen strip position and a status notice. Each change goes through Rebuild, which recomputes
 * the chords with m_Finder and refills the key, the strip, the lyrics, the keep button and the
 * voicing row from that state. SetInstrument must run before anything that reaches Rebuild,
 * because Rebuild dereferences m_pInstrument. Saving, PDF, printing and keeping the song's chord
 * definitions are requested through signals; SaveChordPro, WritePdf, Print, SongbookPage and
 * ShowKeptDefines serve the receiver.
 */
#include "ui/dialogs/SongDlg.h"

#include "model/BestCapo.h"
#include "model/DiagramWriter.h"
#include "model/ShapeView.h"
#include "model/SongFile.h"
#include "model/SongSheetText.h"
#include "model/SongTransposer.h"
#include "model/VoicingShape.h"
#include "render/DiagramRenderer.h"
#include "render/SongbookSongBuilder.h"
#include "resources/ControlIds.h"
#include "resources/DialogControlIds.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"
#include "util/AtomicFileWriter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace {

// The chord strip's diagrams, in pixels of the screen.
constexpr int kDiagramWidth = 56;
constexpr int kDiagramHeight = 70;
// Chord links in the lyrics read "chord:<strip index>", and the anchorClicked handler parses that
// index back out.
constexpr const char* kChordLinkScheme = "chord";

// Song texts are UTF-8 and are escaped before they go into the lyrics HTML, so a "<" in a lyric
// stays text.
QString Html(const std::string& text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

} // namespace

CSongDlg::CSongDlg(QWidget* parent)
    : CTemplateDialog(parent, 330, 300)
{
    CreateControls();
}

// The controls are created and placed in the template's coordinates. Each signal goes to a handler
// that changes the dialog's state and rebuilds.
void CSongDlg::CreateControls()
{
    using namespace SongControlIds;
    const auto label = [this](int nId, int x, int y, int cx) {
        auto* control = new QLabel(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, 12);
        return control;
    };
    const auto button = [this](int nId, int x, int y, int cx) {
        auto* control = new CShadeButtonST(this);
        SetControlId(control, nId);
        Place(control, x, y, cx, 14);
        return control;
    };
    m_LBLTitle = label(kLBLTitle, 6, 6, 220);
    m_LBLKey = label(kLBLKey, 230, 6, 94);
    m_LBLTranspose = label(kLBLTranspose, 6, 24, 60);
    m_BTNDown = button(kBTNDown, 68, 22, 18);
    m_BTNDown->setText(QStringLiteral("−"));
    m_BTNUp = button(kBTNUp, 88, 22, 18);
    m_BTNUp->setText(QStringLiteral("+"));
    m_LBLCapo = label(kLBLCapo, 118, 24, 50);
    m_CBBCapo = new QComboBox(this);
    SetControlId(m_CBBCapo, kCBBCapo);
    // The item index equals the capo fret, 0 to kHighestSuggestedCapo, and fret 0 shows as a dash;
    // SetCapo and Rebuild depend on this one-to-one match.
    for (int fret = 0; fret <= kHighestSuggestedCapo; ++fret)
        m_CBBCapo->addItem(fret == 0 ? QStringLiteral("–") : QString::number(fret));
    Place(m_CBBCapo, 170, 22, 36, 14);
    m_BTNBestCapo = button(kBTNBestCapo, 212, 22, 112);

    // The strip is a single unwrapped, fixed row of icons, scrolled sideways once the chords
    // outgrow it.
    m_LSTChords = new QListWidget(this);
    SetControlId(m_LSTChords, kLSTChords);
    m_LSTChords->setViewMode(QListView::IconMode);
    m_LSTChords->setFlow(QListView::LeftToRight);
    m_LSTChords->setWrapping(false);
    m_LSTChords->setMovement(QListView::Static);
    m_LSTChords->setIconSize(QSize(kDiagramWidth, kDiagramHeight));
    m_LSTChords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(m_LSTChords, 6, 40, 318, 66);
    m_BTNPrevious = button(kBTNPrevious, 6, 109, 18);
    m_BTNPrevious->setText(QStringLiteral("<"));
    m_BTNNext = button(kBTNNext, 26, 109, 18);
    m_BTNNext->setText(QStringLiteral(">"));
    m_LBLVoicing = label(kLBLVoicing, 50, 110, 152);
    // The voicing row has room to spare at its end, where the chords of the strip are at hand.
    m_BTNKeepDefines = button(kBTNKeepDefines, 206, 108, 118);

    m_TXTLyrics = new QTextBrowser(this);
    SetControlId(m_TXTLyrics, kTXTLyrics);
    // Links must not navigate: a click only selects a chord in the strip.
    m_TXTLyrics->setOpenLinks(false);
    m_TXTLyrics->setOpenExternalLinks(false);
    Place(m_TXTLyrics, 6, 126, 318, 130);
    // Two lines: a best capo's totals or the song's warnings.
    m_LBLStatus = new QLabel(this);
    SetControlId(m_LBLStatus, kLBLStatus);
    Place(m_LBLStatus, 6, 258, 318, 22);
    m_LBLStatus->setWordWrap(true);
    m_LBLStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_BTNSave = button(kBTNSave, 6, 282, 110);
    m_BTNPdf = button(kBTNPdf, 120, 282, 62);
    m_BTNPrint = button(kBTNPrint, 186, 282, 62);
    m_BTNClose = button(kClose, 254, 282, 70);

    connect(m_BTNDown, &QPushButton::clicked, this, [this] { SetTranspose(m_nTranspose - 1); });
    connect(m_BTNUp, &QPushButton::clicked, this, [this] { SetTranspose(m_nTranspose + 1); });
    // activated fires only for a choice the user makes, so the setCurrentIndex in Rebuild does not
    // loop back here.
    connect(m_CBBCapo, &QComboBox::activated, this, [this](int index) { SetCapo(index); });
    connect(m_BTNBestCapo, &QPushButton::clicked, this, [this] { ChooseBestCapo(); });
    // Row changes that Rebuild or ChooseChord make themselves are either blocked or already equal
    // m_nChosen; only the user's moves choose a chord.
    connect(m_LSTChords, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_nChosen)
            ChooseChord(row);
    });
    // A click on the current chord still chooses it again, which emits voicingChosen once more for
    // that chord.
    connect(m_LSTChords, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ChooseChord(m_LSTChords->row(item));
    });
    connect(m_BTNPrevious, &QPushButton::clicked, this, [this] { StepVoicing(-1); });
    connect(m_BTNNext, &QPushButton::clicked, this, [this] { StepVoicing(1); });
    connect(m_BTNKeepDefines, &QPushButton::clicked, this, [this] { emit keepDefinesRequested(); });
    // A link "chord:3" has the path "3", which chooses strip position 3; links of any other scheme
    // are ignored.
    connect(m_TXTLyrics, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String(kChordLinkScheme))
            ChooseChord(url.path().toInt());
    });
    connect(m_BTNSave, &QPushButton::clicked, this, [this] { emit saveRequested(); });
    connect(m_BTNPdf, &QPushButton::clicked, this, [this] { emit pdfRequested(); });
    connect(m_BTNPrint, &QPushButton::clicked, this, [this] { emit printRequested(); });
    connect(m_BTNClose, &QPushButton::clicked, this, &QDialog::close);
}

void CSongDlg::ApplyTexts(const QString& strLanguageFile, CFontSettings* pFontSettings)
{
    CInitFile store = OpenLanguageStore(strLanguageFile);
    const auto text = [&store](ELanguageText nId) { return LanguageText(store, nId); };
    using enum ELanguageText;
    setWindowTitle(text(FrmSong_Caption));
    m_LBLTranspose->setText(text(FrmSong_m_LBLTranspose));
    m_LBLCapo->setText(text(FrmSong_m_LBLCapo));
    m_BTNBestCapo->setText(text(FrmSong_m_BTNBestCapo));
    m_BTNSave->setText(text(FrmSong_m_BTNSave));
    m_BTNPdf->setText(text(FrmSong_m_BTNPdf));
    m_BTNPrint->setText(text(FrmSong_m_BTNPrint));
    m_BTNClose->setText(text(FrmSong_m_BTNClose));
    m_BTNKeepDefines->setText(text(FrmSong_m_BTNKeepDefines));
    m_sTKey = text(FrmSong_m_sTKey);
    m_sTVoicing = text(FrmSong_m_sTVoicing);
    m_sTSounds = text(FrmSong_m_sTSounds);
    m_sTBestCapo = text(FrmSong_m_sTBestCapo);
    m_sTNotSaved = text(FrmSong_m_sTNotSaved);
    m_sTKeepDefinesTip = text(FrmSong_m_sTKeepDefinesTip);
    m_sTDefinesOtherInstrument = text(FrmSong_m_sTDefinesOtherInstrument);
    m_sTDefinesKept = text(FrmSong_m_sTDefinesKept);
    m_sTDefinesNotKept = text(FrmSong_m_sTDefinesNotKept);
    // The songbook page says "Capo 2" as the window's copies do.
    m_sTCapoLine = text(FrmMain_m_sTCapoLine);
    // The instrument names are read from the same language file; DefinesRefusal and SongbookPage
    // use them.
    m_InstrumentNames.Load(store);
    if (pFontSettings != nullptr)
        pFontSettings->ApplyToWindow(this, true);
    // The title in the window's font, bold.
    QFont bold = font();
    bold.setBold(true);
    m_LBLTitle->setFont(bold);
    // The rebuild re-renders every text that was formatted from the language strings just loaded.
    Relayout();
    Rebuild();
}

void CSongDlg::SetInstrument(const Instrument& instrument, const StringPitches& pitches)
{
    // The instrument is compared by address and the tuning by value; if neither changed, the
    // finder and the user's voicing choices are kept.
    if (&instrument == m_pInstrument && pitches == m_Pitches)
        return;
    m_pInstrument = &instrument;
    m_Pitches = pitches;
    // A new finder for the new instrument and tuning; every voicing is looked up again on the next
    // Rebuild.
    m_Finder = SongVoicingFinder(instrument, pitches);
    // A voicing chosen from the old instrument's list means nothing on the new one.
    m_Choice.clear();
    m_strNotice.clear();
    Rebuild();
}

void CSongDlg::SetSpelling(NoteSpelling spelling)
{
    const bool german = spelling == NoteSpelling::German;
    // Only a move into or out of German spelling rereads the file: from Sharps to Flats, for
    // example, both sides are false and the song stays as it is. A song without a path has no file
    // to reread.
    if (german == (m_Song.spelling == NoteSpelling::German) || m_strPath.isEmpty())
        return;
    // The song as the file says it in the new spelling; a file gone meanwhile keeps the song shown.
    SongFileRead read = ReadSongFile(m_strPath.toUtf8().toStdString(), spelling);
    if (!read.song)
        return;
    // Transpose and capo survive, but the choices and the chosen position are reset, since the
    // chord texts that key them may now be spelled differently.
    m_Song = std::move(*read.song);
    m_Choice.clear();
    m_nChosen = -1;
    Rebuild();
}

void CSongDlg::ShowSong(Song song, const QString& strPath)
{
    m_Song = std::move(song);
    m_strPath = strPath;
    m_nTranspose = 0;
    // A capo the song states beyond the list's last fret shows as that last fret, and a negative
    // one shows as none, so it always matches a combo item.
    m_nCapo = std::clamp(m_Song.capo, 0, kHighestSuggestedCapo);
    m_nChosen = -1;
    m_Choice.clear();
    m_strNotice.clear();
    Rebuild();
}

void CSongDlg::SetTranspose(int semitones)
{
    // The range allows up to eleven semitones either way; at +11 the up button stays at +11.
    m_nTranspose = std::clamp(semitones, -11, 11);
    m_strNotice.clear();
    Rebuild();
}

void CSongDlg::SetCapo(int fret)
{
    m_nCapo = std::clamp(fret, 0, kHighestSuggestedCapo);
    m_strNotice.clear();
    Rebuild();
}

void CSongDlg::ChooseBestCapo()
{
    const std::vector<CapoTotal> totals = SongCapoTotals(m_Song, m_nTranspose, m_Finder);
    if (totals.empty())
        return;
    // Each total pairs a capo fret with a score; BestCapo picks one fret, and every pair is listed
    // in the notice as "fret: total".
    const int best = BestCapo(totals);
    QStringList parts;
    for (const CapoTotal& total : totals)
        parts << QStringLiteral("%1: %2").arg(total.capo).arg(total.total);
    // SetCapo clears the notice and rebuilds, so the notice has to be set after it and pushed to
    // the status label directly.
    SetCapo(best);
    m_strNotice = m_sTBestCapo.arg(best).arg(parts.join(QStringLiteral(", ")));
    m_LBLStatus->setText(StatusText());
}

QString CSongDlg::FingeredText(const SongChordVoicing& chord) const
{
    return QString::fromUtf8(chord.fingered.text);
}

void CSongDlg::Rebuild()
{
    m_ChordWarnings.clear();
    // The chords are recomputed with the current transpose and capo, and chord warnings are
    // collected anew; the list's order gives the strip indices.
    m_Chords = SongChordVoicings(m_Song, SongPlaying{m_nTranspose, m_nCapo}, m_Finder, m_ChordWarnings);
    // The user's choice of voicing for each fingered chord, where the finder still has it.
    for (SongChordVoicing& chord : m_Chords) {
        const auto choice = m_Choice.find(chord.fingered.text);
        if (choice == m_Choice.end() || !chord.fingered.IsChord())
            continue;
        const std::vector<Voicing>& voicings = m_Finder.VoicingsOf(chord.fingered.name);
        // A stored choice applies only while it indexes into the finder's current list; otherwise
        // the finder's own voicing stays.
        if (choice->second >= 0 && static_cast<size_t>(choice->second) < voicings.size()) {
            chord.voicing = voicings[static_cast<size_t>(choice->second)];
            chord.found = true;
            chord.fromDefine = false;
        }
    }
    // The chosen position survives a rebuild only if the new list still reaches it.
    if (m_nChosen >= static_cast<int>(m_Chords.size()))
        m_nChosen = -1;
    m_LBLTitle->setText(QString::fromUtf8(m_Song.title.empty() ? std::string() : m_Song.title));
    const SongKey key = KeyOfSong(TransposedSong(m_Song, m_nTranspose));
    // A German song keeps German names. Otherwise the key of the transposed song sets sharps or
    // flats, and sharps are used when no key is found.
    const NoteSpelling spelling = m_Song.spelling == NoteSpelling::German ? NoteSpelling::German
                                  : key.root >= 0                         ? KeySpelling(key.root, key.minor)
                                                                          : NoteSpelling::Sharps;
    m_LBLKey->setText(key.root < 0 ? QString()
                                   : m_sTKey.arg(QString::fromUtf8(SpelledNoteName(key.root, spelling)) +
                                                 (key.minor ? QStringLiteral("m") : QString())));
    // The tooltip shows the signed transpose, for example "+3" or "-2", and nothing at 0.
    m_LBLTranspose->setToolTip(m_nTranspose == 0 ? QString() : QString::asprintf("%+d", m_nTranspose));
    m_CBBCapo->setCurrentIndex(m_nCapo);
    FillStrip();
    FillLyrics();
    UpdateKeepDefines();
    ShowChosen();
}

// The throwaway shape carries only the instrument and tuning, which ReadSongDefineChords checks
// the song's definitions against.
void CSongDlg::UpdateKeepDefines()
{
    CChordShape tuning;
    tuning.SetInstrument(*m_pInstrument);
    tuning.SetTuningPitches(m_Pitches);
    m_DefineChords = ReadSongDefineChords(m_Song, tuning);
    // The button is enabled only when at least one definition can be kept on this instrument.
    m_BTNKeepDefines->setEnabled(m_DefineChords.Keepable() > 0);
    // A disabled button still shows its tooltip: it says why the song's chords cannot be kept here.
    m_BTNKeepDefines->setToolTip(m_DefineChords.bFits ? m_sTKeepDefinesTip : DefinesRefusal());
}

QString CSongDlg::DefinesRefusal() const
{
    if (m_DefineChords.bFits)
        return {};
    // The instrument and tuning the song names, as the window names them where it knows them.
    const Instrument* written = Instrument::Find(m_Song.instrument.empty() ? "guitar" : m_Song.instrument);
    // The shown name starts as the song's raw instrument, "guitar" when it names none, plus its
    // tuning text.
    QString named = QString::fromUtf8(m_Song.instrument.empty() ? "guitar" : m_Song.instrument);
    if (!m_Song.tuning.empty())
        named += QStringLiteral(", ") + QString::fromUtf8(m_Song.tuning);
    // If the instrument is known and its tuning is either absent or parses, the window's own name
    // for that instrument and tuning is used instead.
    if (written != nullptr) {
        StringPitches pitches = written->StandardPitches();
        std::string error;
        if (m_Song.tuning.empty() || written->ParseTuning(m_Song.tuning, pitches, error))
            named = m_InstrumentNames.DiagramsOf(*written, pitches);
    }
    return m_sTDefinesOtherInstrument.arg(named);
}

void CSongDlg::ShowKeptDefines(int nNew, int nListed, int nNotKept, const QString& strFolder)
{
    // The counts stay in the status line until the next transpose, capo, instrument or song change
    // clears the notice.
    m_strNotice = m_sTDefinesKept.arg(strFolder, QString::number(nNew), QString::number(nListed), QString::number(nNotKept));
    m_LBLStatus->setText(StatusText());
}

void CSongDlg::FillStrip()
{
    // Blocked so that clearing and refilling do not fire currentRowChanged, which would choose
    // chords mid-build.
    const QSignalBlocker quiet(m_LSTChords);
    m_LSTChords->clear();
    CChordShape tuning;
    tuning.SetInstrument(*m_pInstrument);
    tuning.SetTuningPitches(m_Pitches);
    // Diagrams are rendered at device pixels and marked with the ratio: at ratio 2 a 112-pixel PNG
    // shows 56 logical pixels wide.
    const qreal ratio = devicePixelRatioF();
    for (const SongChordVoicing& chord : m_Chords) {
        auto* item = new QListWidgetItem(FingeredText(chord), m_LSTChords);
        // The sounding chord is only worth a tooltip when a capo or transpose makes it differ from
        // the fingered one.
        if (m_nCapo > 0 || m_nTranspose != 0)
            item->setToolTip(m_sTSounds.arg(QString::fromUtf8(chord.sounding.text)));
        // Chords without a found voicing, and entries that are not chords, show as text alone.
        if (!chord.found || !chord.fingered.IsChord())
            continue;
        const CChordShape shape = VoicingChordShape(chord.voicing, chord.fingered.name, tuning, kMaxVisibleTabs);
        const std::string svg = CDiagramWriter::Write(ShapeView(shape), std::string(), DiagramOptions {});
        const std::string png = CDiagramRenderer::RenderPng(svg, static_cast<int>(kDiagramWidth * ratio));
        QPixmap picture;
        if (picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<uint>(png.size()), "PNG")) {
            picture.setDevicePixelRatio(ratio);
            item->setIcon(QIcon(picture));
        }
    }
    // The selection is restored while signals are still blocked, so it does not count as a user
    // choice.
    if (m_nChosen >= 0)
        m_LSTChords->setCurrentRow(m_nChosen);
}

void CSongDlg::FillLyrics()
{
    // The chords become links to their place in the strip.
    std::map<std::string, int> index;
    // emplace keeps the first strip index when the same chord text appears twice.
    for (size_t i = 0; i < m_Chords.size(); ++i)
        index.emplace(m_Chords[i].fingered.text, static_cast<int>(i));
    // The lyrics show the chords as fingered, after the transpose and capo.
    const Song played = SongWithCapo(m_Song, m_nTranspose, m_nCapo);
    QString html = QStringLiteral("<pre style=\"font-family: monospace\">");
    for (const SheetBlock& block : SongSheetBlocks(played, [](const SongChord& chord) { return chord.text; })) {
        for (const SheetLine& line : block.lines) {
            if (line.kind == SheetLine::Kind::Heading) {
                html += QStringLiteral("<b>") + Html(line.text) + QStringLiteral("</b>\n");
                continue;
            }
            if (line.kind == SheetLine::Kind::Comment) {
                html += QStringLiteral("<i>") + Html(line.text) + QStringLiteral("</i>\n");
                continue;
            }
            if (!line.chords.empty()) {
                // The chord line as the sheet sets it, each chord a link.
                const std::string plain = ChordLineOver(line);
                // Chord texts are found left to right in the laid-out line, so the spacing between
                // them is kept. For "G    Em", G sits at 0 and done becomes 1; Em is found at 5
                // after the four spaces, and done becomes 7.
                QString chordLine;
                size_t done = 0;
                for (const SheetLine::Chord& chord : line.chords) {
                    // If a chord is not found in the line, linking stops and the rest of the line
                    // is added as plain text below.
                    const size_t at = plain.find(chord.text, done);
                    if (at == std::string::npos)
                        break;
                    chordLine += Html(plain.substr(done, at - done));
                    const auto found = index.find(chord.text);
                    if (found != index.end())
                        chordLine += QStringLiteral("<a href=\"%1:%2\"><b>%3</b></a>")
                                         .arg(QLatin1String(kChordLinkScheme))
                                         .arg(found->second)
                                         .arg(Html(chord.text));
                    else
                        chordLine += Html(chord.text);
                    done = at + chord.text.size();
                }
                // The tail after the last chord is added; std::min keeps substr within the string.
                chordLine += Html(plain.substr(std::min(done, plain.size())));
                html += chordLine + QLatin1Char('\n');
            }
            // Every line ends with its lyric text, which may be empty when a line holds only
            // chords.
            html += Html(line.text) + QLatin1Char('\n');
        }
        html += QLatin1Char('\n');
    }
    html += QStringLiteral("</pre>");
    m_TXTLyrics->setHtml(html);
}

// Out-of-range indices are ignored, which covers a link index left over from an earlier rebuild.
void CSongDlg::ChooseChord(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Chords.size())
        return;
    m_nChosen = index;
    {
        // Blocked so that setCurrentRow does not re-enter ChooseChord through currentRowChanged.
        const QSignalBlocker quiet(m_LSTChords);
        m_LSTChords->setCurrentRow(index);
    }
    ShowChosen();
    // The signal is sent only when there is a voicing to use; a chord with no found voicing is
    // selected without it.
    if (ChosenVoicing() != nullptr)
        emit voicingChosen();
}

void CSongDlg::StepVoicing(int step)
{
    const ChordName* fingered = ChosenFingered();
    if (fingered == nullptr)
        return;
    const std::vector<Voicing>& voicings = m_Finder.VoicingsOf(*fingered);
    if (voicings.empty())
        return;
    const std::string& text = m_Chords[static_cast<size_t>(m_nChosen)].fingered.text;
    int current = 0;
    if (const auto choice = m_Choice.find(text); choice != m_Choice.end())
        current = choice->second;
    const int count = static_cast<int>(voicings.size());
    // The choice wraps within the finder's list: with 3 voicings, stepping back from 0 gives ((-1
    // % 3) + 3) % 3 = 2.
    m_Choice[text] = ((current + step) % count + count) % count;
    const int chosen = m_nChosen;
    // The rebuild applies the new choice to m_Chords; choosing the same position again refreshes
    // the row and emits voicingChosen with the new voicing.
    Rebuild();
    ChooseChord(chosen);
}

// The pointer refers into m_Chords and is valid only until the next Rebuild replaces that list.
const Voicing* CSongDlg::ChosenVoicing() const
{
    if (m_nChosen < 0 || static_cast<size_t>(m_nChosen) >= m_Chords.size())
        return nullptr;
    const SongChordVoicing& chord = m_Chords[static_cast<size_t>(m_nChosen)];
    return chord.found && chord.fingered.IsChord() ? &chord.voicing : nullptr;
}

// The pointer is null when nothing is chosen or the entry is not a chord; the previous and next
// buttons depend on it.
const ChordName* CSongDlg::ChosenFingered() const
{
    if (m_nChosen < 0 || static_cast<size_t>(m_nChosen) >= m_Chords.size())
        return nullptr;
    const SongChordVoicing& chord = m_Chords[static_cast<size_t>(m_nChosen)];
    return chord.fingered.IsChord() ? &chord.fingered.name : nullptr;
}

void CSongDlg::ShowChosen()
{
    const ChordName* fingered = ChosenFingered();
    m_BTNPrevious->setEnabled(fingered != nullptr);
    m_BTNNext->setEnabled(fingered != nullptr);
    if (fingered == nullptr) {
        m_LBLVoicing->clear();
    } else {
        const SongChordVoicing& chord = m_Chords[static_cast<size_t>(m_nChosen)];
        const size_t count = m_Finder.VoicingsOf(*fingered).size();
        const auto choice = m_Choice.find(chord.fingered.text);
        // Without a stored choice the finder's first voicing counts as chosen; choice 2 of 5
        // voicings is shown as 3 and 5.
        const int position = choice == m_Choice.end() ? 0 : choice->second;
        QString text = FingeredText(chord) + QStringLiteral("  ") + m_sTVoicing.arg(position + 1).arg(count);
        if (m_nCapo > 0 || m_nTranspose != 0)
            text += QStringLiteral(" (") + m_sTSounds.arg(QString::fromUtf8(chord.sounding.text)) + QLatin1Char(')');
        m_LBLVoicing->setText(text);
    }
    m_LBLStatus->setText(StatusText());
}

// A notice, such as a best capo or kept definitions, hides the warnings; otherwise the song's own
// warnings come first, then the chord warnings, joined by "; ".
QString CSongDlg::StatusText() const
{
    if (!m_strNotice.isEmpty())
        return m_strNotice;
    QStringList warnings;
    for (const SongWarning& warning : m_Song.warnings)
        warnings << QString::fromUtf8(warning.Text());
    for (const SongWarning& warning : m_ChordWarnings)
        warnings << QString::fromUtf8(warning.Text());
    return warnings.join(QStringLiteral("; "));
}

// The saved song has the capo applied, names the dialog's instrument and tuning, and defines the
// voicings in m_Chords, so the user's chosen voicings go into the file.
Song CSongDlg::SongToSave() const
{
    return SongWithDefines(SongOnInstrument(SongWithCapo(m_Song, m_nTranspose, m_nCapo), *m_pInstrument, m_Pitches), m_Chords);
}

bool CSongDlg::SaveChordPro(const QString& strPath)
{
    const bool saved = WriteChordProFile(strPath.toUtf8().toStdString(), SongToSave());
    if (!saved)
        m_LBLStatus->setText(m_sTNotSaved);
    return saved;
}

SongbookSong CSongDlg::SongbookPage() const
{
    CChordShape tuning;
    tuning.SetInstrument(*m_pInstrument);
    tuning.SetTuningPitches(m_Pitches);
    const SongbookTexts texts {m_sTKey.toStdString(), m_sTCapoLine.toStdString(),
                               m_InstrumentNames.DiagramsOf(*m_pInstrument, m_Pitches).toStdString()};
    // The builder gets the song both as written and as played with the capo and transpose,
    // together with the chords as voiced.
    return CSongbookSongBuilder::Build(m_Song, SongWithCapo(m_Song, m_nTranspose, m_nCapo), m_nCapo, m_Chords, tuning,
                                       texts);
}

QString CSongDlg::OfferedFileName(const QString& suffix) const
{
    QString name = QString::fromStdString(m_Song.title);
    // The fallbacks are the song's title, then the file's base name, then "song". An untitled song
    // read from "My Song.chopro" offers "My Song" followed by the suffix, which is appended as
    // given.
    if (name.trimmed().isEmpty())
        name = QFileInfo(m_strPath).completeBaseName();
    if (name.trimmed().isEmpty())
        name = QStringLiteral("song");
    // A "/" in a title ("AC/DC") would name a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + suffix;
}

bool CSongDlg::WritePdf(const QString& strPath, SheetPage page) const
{
    const std::string pdf = CSongbook({SongbookPage()}, m_Song.title).RenderPdf(page);
    // An empty render counts as failure and writes nothing; otherwise the file is written through
    // the atomic writer.
    return !pdf.empty() && WriteFileAtomically(strPath.toStdString(), pdf);
}

bool CSongDlg::Print(QPagedPaintDevice& device) const
{
    // The print has one page set, the same one the PDF uses.
    return CSongbook({SongbookPage()}, m_Song.title).Paint(device);
}
