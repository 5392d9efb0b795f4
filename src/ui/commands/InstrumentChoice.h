#pragma once

#include "i18n/LanguageKeys.h"
#include "model/Instrument.h"
#include "ui/controls/InstrumentNames.h"
#include "ui/controls/LanguageTextOf.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class CCommandBindings;
class CInitFile;
class QWidget;
class CInstrumentDlg;
class CSettingsRecord;
class CShapeDocument;

// The instrument and tuning the user works in: View > Instrument, the shape New makes, the
// instrument of a file opened from elsewhere taken over, and the caption's words for the
// instrument on view. The settings record keeps the choice; the chord list follows it through
// listWanted.
class CInstrumentChoice : public QObject {
    Q_OBJECT

public:
    // Runs the instrument dialog (its answer, QDialog::Accepted or not); tests answer in its place.
    using DialogRunner = std::function<int(CInstrumentDlg& dialog)>;

    // The dialog opens over owner.
    CInstrumentChoice(QWidget* owner, CSettingsRecord& settings, CShapeDocument& document);

    // View > Instrument.
    void BindCommands(CCommandBindings& commands);
    void SetDialogRunner(DialogRunner runner) { m_RunDialog = std::move(runner); }
    void ApplyTexts(const LanguageTextOf& text, CInitFile& language);

    // The instrument and tuning chosen (the guitar in standard tuning for ids the presets lack).
    const Instrument& CurrentInstrument() const;
    StringPitches CurrentTuning() const;

    // View > Instrument: the dialog, and its choice taken.
    void OnInstrument();
    // Makes instrumentId and tuningId the current choice (the settings keep it); the chord list
    // is built again for that instrument and opens its entry of the name on view when browsing.
    void Choose(const std::string& instrumentId, const std::string& tuningId);
    // A shape of another instrument was opened: it becomes the current instrument, so that New
    // and the chord list go on with it.
    void FollowOpenedShape();
    // An instrument or tuning chosen in an earlier run is what the first shape is made for.
    void TakeStoredChoice();
    // A typed tuning is the one the user works in from now on.
    void KeepTypedTuning() { m_bNewTakesChoice = false; }
    // Empties the document for a new shape: in the tuning the user works in, the shape's own as
    // typed or opened, unless an instrument or tuning was chosen since (or the shape is of
    // another instrument).
    void MakeNewShape();

    // The caption's words for the instrument on view; empty for the six-string guitar in
    // standard tuning, which the caption leaves unnamed as it always did.
    QString CaptionText() const;

signals:
    // The chord list is to be made again, for the instrument now chosen: around the entry named
    // selectName, opening it (or the first entry) when selectFirst.
    void listWanted(const QString& selectName, bool selectFirst);
    // The instrument on view may be named otherwise in the caption.
    void captionChanged();

private:
    QWidget* m_pOwner;
    CSettingsRecord& m_Settings;
    CShapeDocument& m_Document;
    DialogRunner m_RunDialog;
    // Whether New makes a shape of the current instrument and tuning rather than keeping the
    // tuning of the shape on view: true once an instrument or tuning is chosen (here or in an
    // earlier run), false again when the user types a tuning.
    bool m_bNewTakesChoice = false;
    QString m_sTInstrumentCaption;
    CInstrumentNames m_InstrumentNames;
};
