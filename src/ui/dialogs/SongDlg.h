#pragma once

#include "library/SongDefineKeeper.h"
#include "model/Instrument.h"
#include "model/Notes.h"
#include "model/Song.h"
#include "model/SongVoicingFinder.h"
#include "model/SongVoicings.h"
#include "render/ChordSheet.h"
#include "render/Songbook.h"
#include "ui/controls/InstrumentNames.h"
#include "ui/dialogs/TemplateDialog.h"

#include <QString>

#include <array>
#include <map>
#include <string>
#include <vector>

class CFontSettings;
class CShadeButtonST;
class QComboBox;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QTextBrowser;

// A song beside the main window: its lyrics with the chords above them, a strip of its chords'
// diagrams in order of first use, transposition and the capo. Every chord is voiced on the
// instrument and tuning of the shape on view; choosing one (in the strip or in the lyrics) shows
// that voicing on the fretboard and plays it, and the next or previous voicing of that chord is one
// click away. The choices are kept in the song as {define} lines when it is saved as ChordPro.
// The song as shown (transposed, with its capo, on that instrument, with the voicings chosen)
// prints as the songbook page the command line makes, as PDF or on a printer.
class CSongDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CSongDlg(QWidget* parent = nullptr);

    void ApplyTexts(const QString& strLanguageFile, CFontSettings* pFontSettings);
    // The instrument and the open pitches (by string row, 0 = the highest string) the chords are
    // voiced on; the diagrams, voicings and best capo follow them at once.
    void SetInstrument(const Instrument& instrument, const StringPitches& pitches);
    const Instrument& GetInstrument() const { return *m_pInstrument; }
    const StringPitches& Pitches() const { return m_Pitches; }
    // The spelling of the window. German charts write "H" for B natural and "B" for B flat, so a
    // change to or from German reads the song's file again in the new spelling; other spellings
    // read alike.
    void SetSpelling(NoteSpelling spelling);

    // `song` was read from `strPath` in its spelling.
    void ShowSong(Song song, const QString& strPath);
    const Song& CurrentSong() const { return m_Song; }
    const std::vector<SongChordVoicing>& Chords() const { return m_Chords; }

    int Transpose() const { return m_nTranspose; }
    int Capo() const { return m_nCapo; }
    void SetTranspose(int semitones);
    void SetCapo(int fret);
    // Puts on the capo whose fingered shapes are easiest, and says why.
    void ChooseBestCapo();

    // The chord chosen in the strip or the lyrics (index into Chords()), -1 for none.
    int ChosenChord() const { return m_nChosen; }
    void ChooseChord(int index);
    // Steps through the voicings the finder has for the chosen chord.
    void StepVoicing(int step);
    // The voicing of the chosen chord and the chord it fingers; nullptr without one.
    const Voicing* ChosenVoicing() const;
    const ChordName* ChosenFingered() const;

    // The song as played now (transposed, with the capo) and a {define} for every chosen voicing.
    Song SongToSave() const;
    bool SaveChordPro(const QString& strPath);

    // The songbook page of the song as shown, its facts in the window's language.
    SongbookSong SongbookPage() const;
    // The name a file of the song is offered under: its title, else its file's name, with `suffix`.
    QString OfferedFileName(const QString& suffix) const;
    QString PdfFileName() const { return OfferedFileName(QStringLiteral(".pdf")); }
    // Writes the songbook page as PDF on that paper; false when it could not be made or written
    // (an old file is then left as it was).
    bool WritePdf(const QString& strPath, SheetPage page) const;
    // Paints the songbook page on a printer whose paper is chosen; false when painting failed.
    bool Print(QPagedPaintDevice& device) const;

    QString StatusText() const;

    // The song's {define} lines read on the instrument shown; Keep {define} chords is enabled when
    // some can be kept.
    const SongDefineChords& DefineChords() const { return m_DefineChords; }
    // Why the song's {define} chords cannot be kept here (they are for another instrument or
    // tuning), in the window's language; empty when they can.
    QString DefinesRefusal() const;
    QString DefinesNotKeptText() const { return m_sTDefinesNotKept; }
    // Says in the status line how many {define} chords were kept, and where.
    void ShowKeptDefines(int nNew, int nListed, int nNotKept, const QString& strFolder);

signals:
    // A chord was chosen or its voicing changed: the window shows and plays it.
    void voicingChosen();
    // Save as ChordPro was pressed; the window asks for the file name.
    void saveRequested();
    // PDF… or Print… was pressed; the window asks for the file or the printer.
    void pdfRequested();
    void printRequested();
    // Keep {define} chords was pressed; the window keeps them in the user's own chord folder.
    void keepDefinesRequested();

private:
    void CreateControls();
    void Rebuild();
    void FillStrip();
    void FillLyrics();
    void ShowChosen();
    void UpdateKeepDefines();
    QString FingeredText(const SongChordVoicing& chord) const;

    Song m_Song;
    QString m_strPath;
    int m_nTranspose = 0;
    int m_nCapo = 0;
    int m_nChosen = -1;
    const Instrument* m_pInstrument = &Instrument::Guitar();
    StringPitches m_Pitches = Instrument::Guitar().StandardPitches();
    SongVoicingFinder m_Finder;
    std::vector<SongChordVoicing> m_Chords;
    // What choosing the voicings met: defines for another instrument, a chord out of reach.
    std::vector<SongWarning> m_ChordWarnings;
    // The voicing chosen for a fingered chord, by its text: the finder's list position.
    std::map<std::string, int> m_Choice;
    SongDefineChords m_DefineChords;

    QString m_sTKey;
    QString m_sTVoicing;
    QString m_sTSounds;
    QString m_sTBestCapo;
    QString m_sTNotSaved;
    QString m_sTCapoLine;
    QString m_sTKeepDefinesTip;
    QString m_sTDefinesOtherInstrument;
    QString m_sTDefinesKept;
    QString m_sTDefinesNotKept;
    CInstrumentNames m_InstrumentNames;
    QString m_strNotice; // the best capo's totals or what Keep {define} chords did, until the song changes

    QLabel* m_LBLTitle = nullptr;
    QLabel* m_LBLKey = nullptr;
    QLabel* m_LBLTranspose = nullptr;
    CShadeButtonST* m_BTNDown = nullptr;
    CShadeButtonST* m_BTNUp = nullptr;
    QLabel* m_LBLCapo = nullptr;
    QComboBox* m_CBBCapo = nullptr;
    CShadeButtonST* m_BTNBestCapo = nullptr;
    QListWidget* m_LSTChords = nullptr;
    CShadeButtonST* m_BTNPrevious = nullptr;
    CShadeButtonST* m_BTNNext = nullptr;
    QLabel* m_LBLVoicing = nullptr;
    CShadeButtonST* m_BTNKeepDefines = nullptr;
    QTextBrowser* m_TXTLyrics = nullptr;
    QLabel* m_LBLStatus = nullptr;
    CShadeButtonST* m_BTNSave = nullptr;
    CShadeButtonST* m_BTNPdf = nullptr;
    CShadeButtonST* m_BTNPrint = nullptr;
    CShadeButtonST* m_BTNClose = nullptr;
};
