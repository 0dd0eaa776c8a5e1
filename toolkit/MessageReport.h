#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// The application's title: the caption of every message box it shows.
void setApplicationTitle(const QString& title);
QString applicationTitle();

struct Message {
    enum class Kind { Advisory, Error };
    Kind kind;
    QString caption;
    QString text; // as shown, the error report's full stop included
};

// An advisory message: modal box captioned with the application title, the
// text, one "OK" button, no icon, centred on the screen.
void showAdvisory(const QString& text);

// The report of a failure that abandoned an operation: modal box captioned with
// the application title, error icon, "OK", owned by the active window. The text
// gets a full stop unless it already ends in "." or a character before it.
void reportFailure(const QString& failureText);

// Tests watch messages here instead of meeting real boxes; while an observer is
// set no box is shown. Pass an empty function to show boxes again.
using MessageObserver = std::function<void(const Message&)>;
void setMessageObserver(MessageObserver observer);

} // namespace toolkit
