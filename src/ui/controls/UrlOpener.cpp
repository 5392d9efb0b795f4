/*
 * Routes the opening of urls and files through one replaceable function kept in a function-local
 * static; when that function is empty, QDesktopServices opens the url.
 */
#include "ui/controls/UrlOpener.h"

#include <QDesktopServices>

namespace {

CUrlOpener::Opener& CurrentOpener()
{
    static CUrlOpener::Opener opener;
    return opener;
}

} // namespace

bool CUrlOpener::Open(const QUrl& url)
{
    // Invalid or empty urls are refused before any opener sees them.
    if (!url.isValid() || url.isEmpty())
        return false;
    const Opener& opener = CurrentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool CUrlOpener::OpenFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    return Open(QUrl::fromLocalFile(path));
}

CUrlOpener::Opener CUrlOpener::SetOpener(Opener opener)
{
    // The old opener is moved out before the new one is stored, so the caller gets it back intact.
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}
