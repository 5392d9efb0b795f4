/*
 * Makes the play band its own widget in the client area, with its three buttons placed inside it
 * through the same placer, and passes each button's clicks on as the band's signals. The window
 * sets the texts, picture and enabled state after construction. Width changes move the buttons
 * sideways only, keeping their placed heights.
 */
#include "ui/views/PlayBarView.h"

#include "ui/controls/CommandBindings.h"

#include "resources/ControlIds.h"
#include "resources/MainTemplate.h"
#include "ui/controls/ShadeButtonST.h"

CPlayBarView::CPlayBarView(QWidget* client, const Placer& place)
    : QWidget(client)
{
    using namespace MainTemplate;
    // The band is placed before its buttons, so the placer built on it puts them inside it.
    place(this, kPlayBar, 0);
    const CControlPlacer placer(this, place);
    m_BTNPlayNotes = placer.Button(kPlayNotes, IDC_BTNPlayNotes);
    m_BTNPlayChord = placer.Button(kPlayChord, IDC_BTNPlayChord);
    m_BTNOptions = placer.Button(kOptions, IDC_BTNOptions);

    connect(m_BTNPlayNotes, &QPushButton::clicked, this, &CPlayBarView::playNotes);
    connect(m_BTNPlayChord, &QPushButton::clicked, this, &CPlayBarView::playChord);
    connect(m_BTNOptions, &QPushButton::clicked, this, &CPlayBarView::options);
}

void CPlayBarView::SetWidth(int width)
{
    resize(width, height());
    // For a width of 400 and a Play button 80 wide, Play sits at x 115 to 195 and Play chord
    // starts at 205, 5 pixels on each side of 200.
    m_BTNPlayNotes->move(width / 2 - 5 - m_BTNPlayNotes->width(), m_BTNPlayNotes->y());
    m_BTNPlayChord->move(width / 2 + 5, m_BTNPlayChord->y());
    m_BTNOptions->move(width - 5 - m_BTNOptions->width(), m_BTNOptions->y());
}

void CPlayBarView::ApplyTexts(const QString& playNotes, const QString& playChord, const QString& options)
{
    m_BTNPlayNotes->setText(playNotes);
    m_BTNPlayChord->setText(playChord);
    m_BTNOptions->setText(options);
}

void CPlayBarView::SetPlayPicture(const QImage& picture)
{
    // Options gets no picture, but the loop below gives it the same shade.
    for (CShadeButtonST* button : {m_BTNPlayNotes, m_BTNPlayChord})
        button->SetPictures(picture, QColor(Qt::white), QImage(), QColor(), true);
    for (CShadeButtonST* button : {m_BTNPlayNotes, m_BTNPlayChord, m_BTNOptions})
        button->ApplyShade(CShadeButtonST::kShadeSoftBump, 8, 10);
}

void CPlayBarView::SetPlayEnabled(bool enabled)
{
    m_BTNPlayNotes->setEnabled(enabled);
    m_BTNPlayChord->setEnabled(enabled);
}

void CPlayBarView::BindCommands(CCommandBindings& commands)
{
    for (CShadeButtonST* button : {m_BTNPlayNotes, m_BTNPlayChord}) {
        // Each binding captures its own button, so each key presses just that one.
        commands.Bind(button == m_BTNPlayNotes ? IDC_BTNPlayNotes : IDC_BTNPlayChord, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
}
