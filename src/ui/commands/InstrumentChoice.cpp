#include "ui/commands/InstrumentChoice.h"

#include "resources/CommandIds.h"
#include "ui/controls/CommandBindings.h"
#include "ui/controls/Utf8Text.h"
#include "ui/dialogs/InstrumentDlg.h"
#include "ui/document/SettingsRecord.h"
#include "ui/document/ShapeDocument.h"

#include <QDialog>

CInstrumentChoice::CInstrumentChoice(QWidget* owner, CSettingsRecord& settings, CShapeDocument& document)
    : m_pOwner(owner), m_Settings(settings), m_Document(document),
      m_RunDialog([](CInstrumentDlg& dialog) { return dialog.RunModal(nullptr, QString()); })
{
}

void CInstrumentChoice::BindCommands(CCommandBindings& commands)
{
    commands.Bind(ID_MEN_INSTRUMENT, [this] { OnInstrument(); });
}

void CInstrumentChoice::ApplyTexts(const LanguageTextOf& text, CInitFile& language)
{
    m_sTInstrumentCaption = text(ELanguageText::FrmMain_m_sTInstrumentCaption);
    m_InstrumentNames.Load(language);
}

const Instrument& CInstrumentChoice::CurrentInstrument() const
{
    const Instrument* instrument = Instrument::Find(m_Settings.Value().m_strInstrument);
    return instrument != nullptr ? *instrument : Instrument::Guitar();
}

StringPitches CInstrumentChoice::CurrentTuning() const
{
    const Instrument& instrument = CurrentInstrument();
    // A tuning id is read only with the instrument it was chosen for: an unknown instrument
    // falls back to the guitar in standard tuning, not to a guitar tuning of the same name.
    const CProgramSettings& settings = m_Settings.Value();
    const TuningPreset* tuning =
        instrument.Id() == settings.m_strInstrument ? instrument.FindTuning(settings.m_strTuning) : nullptr;
    return tuning != nullptr ? tuning->pitches : instrument.StandardPitches();
}

void CInstrumentChoice::OnInstrument()
{
    CInstrumentDlg dialog(m_pOwner);
    dialog.SetChoice(m_Settings.Value().m_strInstrument, m_Settings.Value().m_strTuning);
    if (m_RunDialog(dialog) != QDialog::Accepted)
        return;
    Choose(dialog.ChosenInstrument(), dialog.ChosenTuning());
}

void CInstrumentChoice::Choose(const std::string& instrumentId, const std::string& tuningId)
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
    if (m_Document.IsEditing() || blank) {
        // The list shows the instrument's shapes; the shape being edited stays on view.
        emit listWanted(QString(), false);
        return;
    }
    // Browsing goes on with the same chord on the new instrument where its list has one, else
    // with its first entry (or a new shape when it lists nothing).
    emit listWanted(FromUtf8(m_Settings.Value().m_strBaseNote + shape.GetChordName()), true);
}

void CInstrumentChoice::FollowOpenedShape()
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
    emit listWanted(QString(), false);
    emit captionChanged();
}

void CInstrumentChoice::TakeStoredChoice()
{
    m_bNewTakesChoice = CurrentInstrument().Id() != Instrument::Guitar().Id() ||
                        !Instrument::Guitar().IsStandard(CurrentTuning());
}

void CInstrumentChoice::MakeNewShape()
{
    if (m_bNewTakesChoice || m_Document.Shape().GetInstrument().Id() != CurrentInstrument().Id())
        m_Document.New(CurrentInstrument(), CurrentTuning());
    else
        m_Document.New();
}

QString CInstrumentChoice::CaptionText() const
{
    const CChordShape& shape = m_Document.Shape();
    const Instrument& instrument = shape.GetInstrument();
    if (instrument.Id() == Instrument::Guitar().Id() && instrument.IsStandard(shape.TuningPitches()))
        return {};
    return m_sTInstrumentCaption.arg(m_InstrumentNames.Name(instrument),
                                     m_InstrumentNames.TuningOf(instrument, shape.TuningPitches()));
}
