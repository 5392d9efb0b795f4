// The yardstick for the program's start-up: a bare Qt dialog with as many widgets as the main
// window, and nothing else (no files, no settings, no synthesizer). Whatever the program needs
// beyond this dialog's start-up is its own cost.
//
//   startup-baseline WIDGETS
//
// WIDGETS counts as QObject::findChildren<QWidget*>() counts in the main window, so both sides
// are measured alike, internal child widgets of combo boxes and the like included.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

// The kinds the main window is made of, in turn: labels, edits, buttons, check boxes, lists.
QWidget* MakeWidget(int index, QWidget* parent)
{
    const QString text = QString::number(index);
    switch (index % 5) {
    case 0:
        return new QLabel(text, parent);
    case 1:
        return new QLineEdit(text, parent);
    case 2:
        return new QPushButton(text, parent);
    case 3:
        return new QCheckBox(text, parent);
    default: {
        auto* combo = new QComboBox(parent);
        combo->addItems({QStringLiteral("Easy"), QStringLiteral("Intermediate"), QStringLiteral("Advanced")});
        return combo;
    }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    char* end = nullptr;
    const long count = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || count < 1 || count > 100000) {
        std::fprintf(stderr, "usage: startup-baseline WIDGETS\n");
        return 2;
    }

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Start-up baseline"));
    auto* grid = new QGridLayout(&dialog);
    constexpr int kColumns = 8;
    for (int i = 0; dialog.findChildren<QWidget*>().size() < count; ++i)
        grid->addWidget(MakeWidget(i, &dialog), i / kColumns, i % kColumns);
    dialog.show();
    return app.exec();
}
