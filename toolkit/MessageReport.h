#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// The application's title: the caption of every message box it shows.
void setApplicationTitle(const QString& title);
QString applicationTitle();

struct Message {
    enum class Kind { Advisory, Error, ToCopy };
    Kind kind;
    QString caption;
    QString text; // the whole text, the error report's full stop included
    // The part of the text that quotes what the user typed (empty: none). The
    // box shows it apart from the rest, and shortened when long (shownText).
    qsizetype quotedFrom = 0;
    qsizetype quotedLength = 0;
    // The window the message speaks for, which owns the box (null: none).
    QWidget* owner = nullptr;
    // What the user is to copy (an address, say), shown below the text (ToCopy only).
    QString toCopy{};
};

// Both boxes belong to the window whose control raised them (owner): they stay
// above it, and on Wayland the compositor knows them as its dialogs.

// An advisory message: modal box captioned with the application title, the
// text, one "OK" button, no icon, centred on the screen.
void showAdvisory(QWidget* owner, const QString& text);

// The report of a failure that abandoned an operation: modal box captioned with
// the application title, error icon, "OK", placed over its owner. The text
// gets a full stop unless it already ends in "." or a character before it.
// quotedFrom and quotedLength mark what the text quotes of the user's typing.
void reportFailure(QWidget* owner, const QString& failureText, qsizetype quotedFrom = 0,
                   qsizetype quotedLength = 0);

// For what the user must do by hand, such as writing to an address when
// nothing could open a new e-mail: a modal box captioned with the application
// title, the text and below it the part to copy, both plain and selectable by
// mouse and keyboard, "OK", no icon, placed over its owner.
void showCopyable(QWidget* owner, const QString& text, const QString& toCopy);

// The text a message box shows. A quoted part is isolated, so that direction
// marks in it cannot reorder the rest; control characters in it show as their
// pictures, so that it stays on one line; a long one keeps only its beginning
// and end, joined by an ellipsis, so that the box stays within the screen.
// Such a message starts with a left-to-right mark: it is an English sentence,
// and a label takes the direction of its paragraph from the first letter that
// has one, even inside an isolate, so a quoted Hebrew or Arabic text would
// otherwise turn the whole sentence round.
QString shownText(const Message& message);

// Tests watch messages here instead of meeting real boxes; while an observer is
// set no box is shown. Pass an empty function to show boxes again.
using MessageObserver = std::function<void(const Message&)>;
void setMessageObserver(MessageObserver observer);

} // namespace toolkit
