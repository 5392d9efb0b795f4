#include "ui/main/QuorvelDlg.h"

#include "ui/controls/FontSettings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/InstrumentDlg.h"

const Instrument& CQuorvelDlg::CurrentInstrument() const
{
    const Instrument* instrument = Instrument::Find(Settings().m_strInstrument);
    return instrument != nullptr ? *instrument : Instrument::Guitar();
}

StringPitches CQuorvelDlg::CurrentTuning() const
{
    const Instrument& instrument = CurrentInstrument();
    // A tuning id is read only with the instrument it was chosen for: an unknown instrument
    // falls back to the guitar in standard tuning, not to a guitar tuning of the same name.
    const TuningPreset* tuning =
        instrument.Id() == Settings().m_strInstrument ? instrument.FindTuning(Settings().m_strTuning) : nullptr;
    return tuning != nullptr ? tuning->pitches : instrument.StandardPitches();
}

void CQuorvelDlg::OnInstrument()
{
    CInstrumentDlg dialog(this);
    dialog.SetChoice(Settings().m_strInstrument, Settings().m_strTuning);
    if (dialog.RunModal(m_pFontSettings.get(), m_strLanguageFile) != QDialog::Accepted)
        return;
    ChooseInstrument(dialog.ChosenInstrument(), dialog.ChosenTuning());
}

void CQuorvelDlg::ChooseInstrument(const std::string& instrumentId, const std::string& tuningId)
{
    const bool otherInstrument = instrumentId != CurrentInstrument().Id();
    m_Settings.Change([&](CProgramSettings& settings) {
        settings.m_strInstrument = instrumentId;
        settings.m_strTuning = tuningId;
    });
    m_bNewTakesChoice = true;
    // A shape not drawn on yet (New, or nothing opened) is made again for the choice; a shape the
    // user has marks in, or a file, stays as it is: the choice is for the shapes to come.
    const CChordShape& shape = m_Document.Shape();
    const bool blank = m_Document.FilePath().isEmpty() && !m_Document.IsModified() && m_Document.View().MarkCount() == 0;
    if (blank)
        m_Document.New(CurrentInstrument(), CurrentTuning());
    if (!otherInstrument)
        return;
    if (IsEditMode() || blank) {
        // The list shows the instrument's shapes; the shape being edited stays on view.
        UpdateChordList(QString(), false);
        return;
    }
    // Browsing goes on with the same chord on the new instrument where its list has one, else
    // with its first entry (or a new shape when it lists nothing).
    UpdateChordList(FromUtf8(Settings().m_strBaseNote + shape.GetChordName()), true);
}

void CQuorvelDlg::FollowOpenedInstrument()
{
    const CChordShape& shape = m_Document.Shape();
    const Instrument& instrument = shape.GetInstrument();
    if (instrument.Id() == CurrentInstrument().Id())
        return;
    // Someone who opens a ukulele chord and then presses New means another ukulele chord, and
    // the chord list beside it should be the ukulele's: the file's instrument becomes the
    // current one, in the file's tuning when it is one of the instrument's own.
    const TuningPreset* tuning = instrument.TuningOf(shape.TuningPitches());
    m_Settings.Change([&](CProgramSettings& settings) {
        settings.m_strInstrument = instrument.Id();
        settings.m_strTuning = tuning != nullptr ? tuning->id : instrument.Tunings().front().id;
    });
    // A file in a tuning no preset has: New keeps that tuning rather than the standard one.
    m_bNewTakesChoice = tuning != nullptr;
    UpdateChordList(QString(), false);
    UpdateCaption();
}

QString CQuorvelDlg::InstrumentCaptionText() const
{
    const CChordShape& shape = m_Document.Shape();
    const Instrument& instrument = shape.GetInstrument();
    if (instrument.Id() == Instrument::Guitar().Id() && instrument.IsStandard(shape.TuningPitches()))
        return {};
    return m_sTInstrumentCaption.arg(m_InstrumentNames.Name(instrument),
                                     m_InstrumentNames.TuningOf(instrument, shape.TuningPitches()));
}
