/*
 * Maps a locale to its sheet paper, and a sheet paper to Qt's page size.
 */
#include "render/SheetPaper.h"

SheetPage PaperOfLocale(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? SheetPage::Letter : SheetPage::A4;
}

QPageSize PageSizeOf(SheetPage page)
{
    return QPageSize(page == SheetPage::Letter ? QPageSize::Letter : QPageSize::A4);
}
