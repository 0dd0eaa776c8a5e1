#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Hands a URL to the desktop on behalf of the owner window: on Windows to the
// shell's "open" exactly as written, elsewhere to Qt's URL service, which
// percent-encodes what a URL may not carry as it is. Returns at once: what the
// desktop is asked first (below) is asked without blocking, so that the owner
// keeps answering keys and painting meanwhile.
//
// When the desktop says nothing can open the URL, nothingOpensIt runs later,
// from the event loop, never from within this call, and not at all once the
// owner is gone. Nothing opens it: the shell's failure on Windows; elsewhere,
// no launcher at all, or a desktop that opens the URL's scheme by the shared
// MIME defaults (xdg-mime) alone and has none registered there. Desktops whose
// opener keeps its own choice (XFCE's, GNOME's, KDE's...) and a sandbox's
// portal always get the request. A desktop that does not answer within a few
// seconds gets it as well. The handler's own messages do not come back.
void openUrl(QWidget* owner, const QString& url, std::function<void()> nothingOpensIt = {});

// Tests answer requests here instead of reaching the desktop: the function
// says whether something opens the URL. Pass an empty function to reach the
// desktop again.
using UrlOpener = std::function<bool(QWidget* owner, const QString& url)>;
void setUrlOpener(UrlOpener opener);

} // namespace toolkit
