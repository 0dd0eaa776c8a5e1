#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Hands a URL to the desktop (the shell's "open" on Windows, the desktop's URL
// handler elsewhere) exactly as written, nothing re-encoded, on behalf of the
// owner window. Neither the outcome nor the handler's own messages come back.
void openUrl(QWidget* owner, const QString& url);

// Tests watch requests here instead of reaching the desktop. Pass an empty
// function to reach the desktop again.
using UrlOpener = std::function<void(QWidget* owner, const QString& url)>;
void setUrlOpener(UrlOpener opener);

} // namespace toolkit
