#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Hands a URL to the desktop on behalf of the owner window: on Windows to the
// shell's "open" exactly as written, elsewhere to Qt's URL service, which
// percent-encodes what a URL may not carry as it is. Returns false when the
// desktop says nothing can open it: the shell's failure on Windows; elsewhere,
// no program registered for the URL's scheme (xdg-mime's answer, or the
// portal's from a sandbox) or no launcher at all. The handler's own messages
// do not come back.
bool openUrl(QWidget* owner, const QString& url);

// Tests answer requests here instead of reaching the desktop. Pass an empty
// function to reach the desktop again.
using UrlOpener = std::function<bool(QWidget* owner, const QString& url)>;
void setUrlOpener(UrlOpener opener);

// For what the user must do by hand when nothing opened a URL: a modal box
// owned by the window and captioned with the application's title, with the
// text, below it the part to copy (an address, say), both selectable, and "OK".
void showCopyable(QWidget* owner, const QString& text, const QString& toCopy);

} // namespace toolkit
