#include "ui/main/QuorvelDlg.h"

#include "resources/MainTemplate.h"
#include "resources/ResourceIds.h"
#include "resources/ResourcePictures.h"
#include "ui/commands/CopyCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/HelpMenu.h"
#include "ui/commands/SongCommands.h"
#include "ui/commands/VoicingCommands.h"
#include "ui/controls/ColorStatic.h"
#include "ui/controls/ControlPlacer.h"
#include "ui/controls/DialogUnits.h"
#include "ui/controls/ElidedLabel.h"
#include "ui/controls/FontSettings.h"
#include "ui/controls/ShadeButtonST.h"
#include "ui/views/FretboardView.h"
#include "ui/controls/WindowPrompt.h"
#include "ui/views/ChordBrowserView.h"
#include "ui/views/PlayBarView.h"
#include "ui/views/ShapeAttributesView.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QTimer>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kControlIdProperty = "controlId";
// How long after the first show the window system has framed the window, to check its place once
// more.
constexpr int kFramedCheckMs = 400;

} // namespace

CQuorvelDlg::CQuorvelDlg(QStringList arguments, QWidget* parent)
    : QDialog(parent), m_Arguments(std::move(arguments)), m_pPrompt(std::make_shared<CMessageBoxPrompt>())
{
    setWindowTitle(QStringLiteral("Vantory Quorvel"));
    m_hIcon = CResourcePictures::LoadIcon(ResourceIds::kIconProgram);
    // A dialog, but with its own task-bar entry and a minimise box, as a main window has.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    m_pMenuBar = new QMenuBar(this);
    m_pClient = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_pMenuBar);
    layout->addWidget(m_pClient);
    // The window takes exactly the size of its client area and menu bar: the program sets the
    // width itself (LayoutFretArea) and the user does not resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    CreateControls();
    m_Files.SetPrompt(m_pPrompt);
    m_pChordBrowsing = std::make_unique<CChordBrowsing>(m_ChordList, *m_pBrowser, *m_pAttributes, m_Settings, m_Document,
                                                        m_Files, m_Instrument);
    m_pEditMode = std::make_unique<CEditMode>(m_Document, m_ViewState, m_Files, *m_pChordBrowsing, *m_pBrowser);
    CreateMenu();
    CreateAccelerators();
    Wire();

    for (QWidget* child : m_pClient->findChildren<QWidget*>())
        child->installEventFilter(this);
}

CQuorvelDlg::~CQuorvelDlg() = default;

void CQuorvelDlg::SetPrompt(std::shared_ptr<CWindowPrompt> prompt)
{
    if (!prompt)
        return;
    m_pPrompt = std::move(prompt);
    m_Files.SetPrompt(m_pPrompt);
}

QRect CQuorvelDlg::ToPixels(const DluRect& rect) const
{
    if (!m_Units || m_UnitsFont != font()) {
        m_UnitsFont = font();
        m_Units.emplace(m_UnitsFont);
    }
    return m_Units->Rect(rect.x, rect.y, rect.cx, rect.cy);
}

QRect CQuorvelDlg::DrawnGeometry(const QWidget* control, const QRect& units) const
{
    QRect pixels = ToPixels(DluRect{units.x(), units.y(), units.width(), units.height()});
    // A view's controls are drawn in the window's coordinates but stand inside the view: they
    // are placed at their drawn pixels less the view's, so each lands on the very pixel it would
    // have as a control of the client area.
    QWidget* parent = control->parentWidget();
    if (parent != m_pClient) {
        if (const auto it = m_DrawnUnits.constFind(parent); it != m_DrawnUnits.cend())
            pixels.translate(-ToPixels(DluRect{it->x(), it->y(), it->width(), it->height()}).topLeft());
    }
    return pixels;
}

void CQuorvelDlg::PlaceControl(QWidget* control, const DluRect& rect)
{
    const QRect units(rect.x, rect.y, rect.cx, rect.cy);
    m_DrawnUnits.insert(control, units);
    control->setGeometry(DrawnGeometry(control, units));
}

void CQuorvelDlg::Register(QWidget* control, int id)
{
    control->setProperty(kControlIdProperty, id);
    m_Controls.insert(id, control);
}

QWidget* CQuorvelDlg::GetDlgItem(int id) const
{
    return m_Controls.value(id, nullptr);
}

void CQuorvelDlg::CreateControls()
{
    using namespace MainTemplate;
    QWidget* client = m_pClient;
    // Every control of the window and of its views is placed here, and registered under its
    // number where it has one.
    const auto placeAndRegister = [this](QWidget* control, const DluRect& rect, int id) {
        PlaceControl(control, rect);
        if (id != 0)
            Register(control, id);
    };
    const CControlPlacer placer(client, placeAndRegister);
    const auto place = [&](QWidget* control, const DluRect& rect, int id) { placer.Put(control, rect, id); };

    // The white area under the grid comes first, so that everything else stands on it.
    m_STCFrame = new QWidget(client);
    m_STCFrame->setAutoFillBackground(true);
    QPalette white = m_STCFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_STCFrame->setPalette(white);
    place(m_STCFrame, kFrame, IDC_STCFrame);
    // The fretboard comes next: the tab position controls made later stand above its area.
    m_pFretboard = new CFretboardView(
        client, placeAndRegister, [this](const DluRect& rect) { return ToPixels(rect); },
        [this](QWidget* control, int id) { Register(control, id); }, m_Document, m_ViewState);

    // The chord browser comes next, in the order its controls take the keyboard focus.
    m_pBrowser = new CChordBrowserView(client, placeAndRegister);

    // The shape's attributes span the white frame around the fretboard: they stand under the
    // grid, whose cells take the clicks in its area.
    m_pAttributes = new CShapeAttributesView(client, placeAndRegister, m_Document, m_ViewState);
    m_pAttributes->stackUnder(&m_pFretboard->Grid());
    m_pFretboard->RaiseTabPosition();
    // The tab position is typed between the base note and the difficulty, as the fields read.
    QWidget::setTabOrder(GetDlgItem(IDC_EDTBaseNote), GetDlgItem(IDC_EDTTabPos));
    QWidget::setTabOrder(GetDlgItem(IDC_EDTTabPos), GetDlgItem(IDC_CBBDifficulty));

    m_pPlayBar = new CPlayBarView(client, placeAndRegister);

    FitDrawnSizes();
}

void CQuorvelDlg::FitDrawnSizes()
{
    using namespace MainTemplate;
    // Combo boxes get the height Qt needs for their closed face; their drawn height includes the
    // open list, which Qt sizes itself.
    for (QComboBox* combo : m_pClient->findChildren<QComboBox*>()) {
        QRect rect = combo->geometry();
        rect.setHeight(ToPixels(kChordBack).height());
        combo->setGeometry(rect);
    }
    m_pClient->setFixedSize(ToPixels(kDialog).size());
}

void CQuorvelDlg::RelayoutControls()
{
    for (auto it = m_DrawnUnits.cbegin(); it != m_DrawnUnits.cend(); ++it)
        it.key()->setGeometry(DrawnGeometry(it.key(), it.value()));
    FitDrawnSizes();
    m_pFretboard->Grid().Relayout();
    FitToStringRows();
    LayoutFretArea();
}

void CQuorvelDlg::FitToStringRows()
{
    using namespace MainTemplate;
    // Rows past the sixth stand below the six-string drawing: the white frame and the window grow
    // by as much, and what stands below the grid moves down, so that a guitar keeps every place.
    const int extra = m_pFretboard->Grid().ExtraHeight();
    const int gridBottom = CellEdit(kStringCount - 1, 0).y + CellEdit(kStringCount - 1, 0).cy;
    for (auto it = m_DrawnUnits.cbegin(); it != m_DrawnUnits.cend(); ++it) {
        const QRect& units = it.value();
        QWidget* control = it.key();
        // The controls of a view wholly below the grid move with their view.
        const auto parent = m_DrawnUnits.constFind(control->parentWidget());
        const bool inViewBelow = parent != m_DrawnUnits.cend() && parent->y() >= gridBottom;
        const QRect drawn = DrawnGeometry(control, units);
        if (units.y() >= gridBottom && !inViewBelow)
            control->move(control->x(), drawn.y() + extra);
        else if (units.y() < gridBottom && units.y() + units.height() > gridBottom)
            control->resize(control->width(), drawn.height() + extra);  // what spans it grows
    }
    m_pClient->setFixedHeight(ToPixels(kDialog).height() + extra);
    if (isVisible()) {
        adjustSize();
        KeepOnScreen();
    }
}

void CQuorvelDlg::OnSize(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    QRect frame = m_STCFrame->geometry();
    frame.setWidth(cx - frame.left());
    m_STCFrame->setGeometry(frame);

    m_pAttributes->SetWidth(cx);

    m_pPlayBar->SetWidth(cx);
    m_pFretboard->Grid().SetWidth(cx);
    m_pBrowser->resize(cx, m_pBrowser->height());
    m_pClient->update();
}

bool CQuorvelDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The window's keys come before the keys of the focused control, so that Ctrl+Del and
    // Ctrl+Ins clear the grid instead of editing the cell text.
    if (event->type() == QEvent::ShortcutOverride && IsAccelerator(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CQuorvelDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape would end the dialog without the save prompt and without saving the
    // settings; the window closes only through its close button and Quit.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CQuorvelDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_bShownOnce)
        return;
    m_bShownOnce = true;
    // Start-up placed the window before it had a frame; once the window system has framed it,
    // the whole frame is brought on screen (the frame may come a moment after the window).
    QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
    QTimer::singleShot(kFramedCheckMs, this, [this] { KeepOnScreen(); });
}

void CQuorvelDlg::closeEvent(QCloseEvent* event)
{
    if (!RunClosingSteps()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
