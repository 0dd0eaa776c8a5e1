#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The text as a Russian reader says it aloud today, for screen readers: their
// voices spell out ѣ, ѳ and ѵ as letter codes or drop them, switch to English on
// the Latin i that stands for і, and move the stress for a word-final hard sign
// and for the old endings. ѣ becomes е; і, ѵ and a Latin i within a Cyrillic
// word become и; ѳ becomes ф; word-final -ыя, an adjective's -ія, -аго and -яго
// become -ые, -ие, -ого and -его, and ея её; a Roman numeral is in Latin letters
// ("Петръ І" → "Петр I"). Case is kept; a Latin word stays as it is.
// spokenForm, for names, drops a hard sign that ends a word; spokenText, for
// texts a reader moves through by letter, puts a silent character in its
// place, so that every offset, the caret and a selection stay where the
// screen shows them: it is always as long as the written text.
QString spokenForm(const QString& written);
QString spokenText(const QString& written);

// Gives a window and everything in it the names and descriptions screen
// readers hear in their spoken form, taken from what the window shows: its
// title, the captions of its buttons, labels, groups, tabs and list items, and
// the names and descriptions set on its controls. Only those that read
// differently spoken are set, so that the rest go on following their texts.
// A tab's page is named after its tab.
// Call it once a window is built.
void giveSpokenNames(QWidget& window);

// A control whose description is content a reader of old texts wants with its
// letters (a picture of the old alphabet): giveSpokenNames leaves it as written.
void keepWrittenDescription(QWidget& control);

// Menu items are heard by the spoken form of their captions. Installed once
// per program; giveSpokenNames does it.
void speakMenuItems();

} // namespace toolkit
