#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Hands a URL to the desktop on behalf of the owner window: on Windows to the
// shell's "open" exactly as written, elsewhere to Qt's URL service, which
// percent-encodes what a URL may not carry as it is. Neither the outcome nor
// the handler's own messages come back.
void openUrl(QWidget* owner, const QString& url);

// Tests watch requests here instead of reaching the desktop. Pass an empty
// function to reach the desktop again.
using UrlOpener = std::function<void(QWidget* owner, const QString& url)>;
void setUrlOpener(UrlOpener opener);

} // namespace toolkit
