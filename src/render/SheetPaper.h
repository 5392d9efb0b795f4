#pragma once

#include <QLocale>
#include <QPageSize>

// The paper chord sheets and songbook pages are laid out on.
enum class SheetPage { A4, Letter };

// Sheets follow the paper of the user's country: Letter where US measures are used, else A4.
SheetPage PaperOfLocale(const QLocale& locale = QLocale());

QPageSize PageSizeOf(SheetPage page);
