#pragma once

#include <QtTest>

namespace testsupport {

// Types text into a widget key by key. QTest::keyClicks takes Latin-1 only,
// and our texts are Cyrillic; the widgets read the key's text, not its code.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

} // namespace testsupport
