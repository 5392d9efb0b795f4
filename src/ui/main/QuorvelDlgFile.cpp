#include "ui/main/QuorvelDlg.h"

#include "i18n/TextEncoding.h"
#include "resources/CommandIds.h"
#include "ui/controls/ColorStatic.h"
#include "ui/main/WindowPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

bool CQuorvelDlg::QuerySave()
{
    if (!m_bModified)
        return true;
    switch (Prompt().AskYesNoCancel(this, QString(), m_sTQuitWithoutSaving)) {
    case CWindowPrompt::Answer::Cancel:
        return false;
    case CWindowPrompt::Answer::Yes:
        OnCommand(ID_MEN_SAVE);
        break;
    case CWindowPrompt::Answer::No:
        break;
    }
    m_bModified = false;
    return true;
}

void CQuorvelDlg::OnFileNew()
{
    if (!QuerySave())
        return;
    // A new shape is made to be edited.
    if (!m_bEditMode)
        OnEditMode();
    for (int s = 0; s < kStringCount; ++s) {
        for (int c = 0; c < kMaxVisibleTabs; ++c) {
            m_EDTCell[static_cast<size_t>(s)][static_cast<size_t>(c)]->setText(QString());
            m_LBLCell[static_cast<size_t>(s)][static_cast<size_t>(c)]->setText(QString());
            m_Shape.SetMark(s, c, std::string());
        }
    }
    m_Shape.ClearMarks();
    m_Shape.SetBaseNote(-1);
    m_Shape.SetMoveable(false);
    m_CHKMoveable->setChecked(false);
    m_Shape.SetTabPosStart(0);
    SetTabPos(0);
    m_LBLContainedNotesList->clear();
    m_EDTChordName->clear();
    m_Shape.SetIsScale(false);
    m_CHKIsScale->setChecked(false);
    m_Shape.SetStoredBaseNoteName("C");
    m_EDTBaseNote->setText(QStringLiteral("C"));
    m_Shape.SetDifficulty(0);
    m_CBBDifficulty->setCurrentIndex(0);
    m_Shape.Table().SetCharset(m_nCharset == -1 ? SystemCodePage() : m_nCharset);
    m_strFileName.clear();
    setWindowTitle(QStringLiteral("Vantory Quorvel"));
    m_bModified = false;
    update();
}

bool CQuorvelDlg::OpenFile(const QString& path)
{
    if (!QuerySave())
        return false;
    const std::string file = path.toUtf8().toStdString();
    // A file neither form accepts leaves the empty shape the readers fall back to; no message.
    const bool loaded = m_Shape.LoadBinaryFile(file) || m_Shape.LoadXmlFile(file);
    ShowShapeAttributes();
    m_strFileName = path;
    setWindowTitle(QStringLiteral("Vantory Quorvel - %1").arg(QFileInfo(path).fileName()));
    return loaded;
}
