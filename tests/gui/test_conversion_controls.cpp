/*
 * Builds one conversion control at a time, feeds it keys, menu actions or checks, and compares its
 * text, selection, caret, position and undo state with expected values. Where a slot has a partner
 * ending in `_data`, the partner lays out rows and the test fetches one row by column name. The
 * combo box tests mostly share one list of measures, and their expected positions are indexes into
 * it, so the list's order is part of the expectations. The error report test needs no control: it
 * compares a string returned for a message. The paste tests also set the application's clipboard.
 */
#include "tests/gui/Typing.h"
#include "toolkit/CompletingComboBox.h"
#include "toolkit/EditBox.h"
#include "toolkit/MessageReport.h"
#include "toolkit/RadioGroup.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

// The controls the conversion tabs are made of, on their own; the places of
// the radio items, which depend on the face installed, in test_radio_columns.
class ConversionControlsTest : public QObject {
    Q_OBJECT
private slots:
    void radioGroupChoosesNothingAtFirst();
    void radioGroupIsOneTabStop();
    // Qt Test runs the `_data` slot first, then the slot without that suffix once per row, so the
    // two names have to change together.
    void typingCompletesToFirstMatch_data();
    void typingCompletesToFirstMatch();
    void editingInsideTheTextKeepsCaretAndUndo_data();
    void editingInsideTheTextKeepsCaretAndUndo();
    void undoTakesBackTheCompletionFirst_data();
    void undoTakesBackTheCompletionFirst();
    void pickingFromTheListChooses();
    void enterAddsNoItem();
    void pasteOfAnyLength_data();
    void pasteOfAnyLength();
    void menuPasteOfAnyLength_data();
    void menuPasteOfAnyLength();
    void errorReportShowsTheQuotedTextApart_data();
    void errorReportShowsTheQuotedTextApart();

private:
    // Kept out of the slots section, as Qt Test would otherwise take a slot for a test.
    static QStringList itemTexts(int count);
    static QStringList smallSpans();
};

// The rows below count positions in this list from 0: 1 is Волосъ, 5 Пясть, 6 Допядь, 7 Пядь and
// 12 Аршинъ. An item put in or moved shifts those numbers, and the order also decides which of
// several matches completes.
QStringList ConversionControlsTest::smallSpans()
{
    return {QStringLiteral("Волосокъ"), QStringLiteral("Волосъ"), QStringLiteral("Линiя"), QStringLiteral("Нокоть"),
            QStringLiteral("Вершокъ"), QStringLiteral("Пясть (полпяди)"), QStringLiteral("Допядь"),
            QStringLiteral("Пядь"), QStringLiteral("Полторы пяди"), QStringLiteral("Крина"), QStringLiteral("Стопа"),
            QStringLiteral("Локоть"), QStringLiteral("Аршинъ"), QStringLiteral("Шагъ")};
}

// Numbering from 0 keeps the texts distinct and makes the text agree with the item's index.
QStringList ConversionControlsTest::itemTexts(int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts.append(QStringLiteral("Мѣра %1").arg(k));
    return texts;
}

// Position -1 stands for no choice. Items are checked from code rather than clicked, so the group
// has to follow the state of its buttons and not only the mouse.
void ConversionControlsTest::radioGroupChoosesNothingAtFirst()
{
    QWidget parent;
    toolkit::RadioGroup group(QStringLiteral("RadioGroup3"), QString(), itemTexts(8), 2, &parent);
    QCOMPARE(group.itemIndex(), -1);
    group.item(5)->setChecked(true);
    QCOMPARE(group.itemIndex(), 5);
    group.item(2)->setChecked(true);
    QCOMPARE(group.itemIndex(), 2);
    // Choosing item 2 has to release item 5, as the group allows one choice.
    QVERIFY(!group.item(5)->isChecked());
    // Checking the chosen item again cannot clear the choice.
    group.item(2)->setChecked(false);
    QCOMPARE(group.itemIndex(), 2);
}

// Counts the items that Tab can reach: the first one while nothing is chosen, then the chosen one
// alone, so that Tab passes the group in one step.
void ConversionControlsTest::radioGroupIsOneTabStop()
{
    QWidget parent;
    toolkit::RadioGroup group(QStringLiteral("RadioGroup1"), QString(), itemTexts(6), 3, &parent);
    auto tabStops = [&] {
        QList<int> stops;
        for (int k = 0; k < group.count(); ++k)
            if (group.item(k)->focusPolicy() & Qt::TabFocus)
                stops.append(k);
        return stops;
    };
    QCOMPARE(tabStops(), QList<int>{0});
    group.item(4)->setChecked(true);
    QCOMPARE(tabStops(), QList<int>{4});
}

// `text` is what the box holds after the keys, `added` the completed tail that stays selected, and
// `position` is -1 where the text names no item.
void ConversionControlsTest::typingCompletesToFirstMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");

    // The typed letters keep their case and only the tail comes from the item: "арш" gains "инъ".
    // The position is 12 although the text is not spelled like the item's capital letter.
    QTest::newRow("first letters, case ignored") << "арш" << 0 << 12 << "аршинъ" << "инъ";
    // Items 5, 7 and 8 all begin with П; the lowest index wins.
    QTest::newRow("first of several matches") << "П" << 0 << 5 << "Пясть (полпяди)" << "ясть (полпяди)";
    // The third letter rules out Пясть, so the match moves from item 5 to item 7.
    QTest::newRow("next letter narrows") << "Пяд" << 0 << 7 << "Пядь" << "ь";
    QTest::newRow("whole name") << "Аршинъ" << 0 << 12 << "Аршинъ" << "";
    // After "арш" the tail "инъ" is selected, so the next letter replaces it instead of landing
    // behind it.
    QTest::newRow("typing over the completion") << "аршх" << 0 << -1 << "аршх" << "";
    QTest::newRow("no item begins so") << "xyz" << 0 << -1 << "xyz" << "";
    // Backspace deletes the selected tail and must not complete again, or the user could never get
    // rid of it.
    QTest::newRow("backspace removes the completion") << "арш" << 1 << -1 << "арш" << "";
    // A deletion adds no letters, yet the position still follows the text when what remains is a
    // whole name.
    QTest::newRow("backspace down to an exact name") << "Пядьx" << 1 << 7 << "Пядь" << "";
    // One letter takes two presses: the first removes the tail of "волосокъ", the second the
    // letter itself.
    QTest::newRow("backspace to nothing") << "в" << 2 << -1 << "" << "";
}

void ConversionControlsTest::typingCompletesToFirstMatch()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, added);

    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), smallSpans(), nullptr);
    // An editable Qt combo box makes the first item it receives current, so an empty start has to
    // be arranged by the control.
    QCOMPARE(combo.itemIndex(), -1);
    QCOMPARE(combo.currentText(), QString());
    QCOMPARE(combo.maxVisibleItems(), 8);

    testsupport::typeText(&combo, typed);
    for (int k = 0; k < backspaces; ++k)
        QTest::keyClick(&combo, Qt::Key_Backspace);

    QCOMPARE(combo.itemIndex(), position);
    QCOMPARE(combo.currentText(), text);
    QCOMPARE(combo.lineEdit()->selectedText(), added);
    // Typing text that names no item must not enlarge the list.
    QCOMPARE(combo.count(), static_cast<int>(smallSpans().size()));
}

// Only typing at the end completes: elsewhere the caret stays put and the edit
// can be undone, and the position follows what the text names.
void ConversionControlsTest::editingInsideTheTextKeepsCaretAndUndo_data()
{
    // The caret is an index between characters: 2 in "Аршинъ" lies between р and ш.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret"); // put there before the edit
    QTest::addColumn<QString>("edit"); // characters to type, or one of the keys named
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<int>("position");

    QTest::newRow("a letter in the middle") << "Аршинъ" << 2 << "x" << "Арxшинъ" << 3 << -1;
    // The text before the caret becomes "Арш", which begins an item. Completing from it would drop
    // or select the letters behind the caret, so both ш have to remain.
    QTest::newRow("the letter it had") << "Аршинъ" << 2 << "ш" << "Аршшинъ" << 3 << -1;
    QTest::newRow("letters at the start") << "Пядь" << 0 << "x" << "xПядь" << 1 << -1;
    // The whole text is compared with the names, case ignored: "ДоПядь" is Допядь, position 6,
    // although the caret stands after the second letter.
    QTest::newRow("letters naming another item") << "Пядь" << 0 << "До" << "ДоПядь" << 2 << 6;
    QTest::newRow("delete in the middle") << "Аршинъ" << 2 << "Delete" << "Аринъ" << 2 << -1;
    QTest::newRow("backspace in the middle") << "Аршинъ" << 3 << "Backspace" << "Аринъ" << 2 << -1;
    // From "Волос|окъ" two deletions leave "Волосъ", which is item 1 and no longer item 0.
    QTest::newRow("deleting down to another name") << "Волосокъ" << 5 << "Delete Delete" << "Волосъ" << 5 << 1;
    // Undo changes the text without a typed letter, and the position has to return to 12 with it.
    QTest::newRow("undo a letter") << "Аршинъ" << 2 << "x Undo" << "Аршинъ" << 2 << 12;
    QTest::newRow("undo a deletion") << "Аршинъ" << 2 << "Delete Undo" << "Аршинъ" << 2 << 12;
    QTest::newRow("redo after undo") << "Аршинъ" << 2 << "x Undo Redo" << "Арxшинъ" << 3 << -1;
}

// Types a full name so that no completed tail is left, places the caret, then plays the steps one
// by one.
void ConversionControlsTest::editingInsideTheTextKeepsCaretAndUndo()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    QFETCH(int, position);

    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), smallSpans(), nullptr);
    testsupport::typeText(&combo, typed);
    QCOMPARE(combo.currentText(), typed);
    combo.lineEdit()->setCursorPosition(caret);
    // A step is either a key name or characters to type, divided by single blanks, so the
    // characters themselves cannot hold a blank.
    for (const QString& step : edit.split(u' ')) {
        if (step == u"Delete")
            QTest::keyClick(&combo, Qt::Key_Delete);
        else if (step == u"Backspace")
            QTest::keyClick(&combo, Qt::Key_Backspace);
        else if (step == u"Undo")
            QTest::keySequence(&combo, QKeySequence::Undo);
        else if (step == u"Redo")
            QTest::keySequence(&combo, QKeySequence::Redo);
        else
            testsupport::typeText(&combo, step);
    }
    QCOMPARE(combo.currentText(), text);
    QCOMPARE(combo.lineEdit()->cursorPosition(), caretAfter);
    QCOMPARE(combo.itemIndex(), position);
    // A selection here would mean that a completion was made in the middle of the text.
    QVERIFY(!combo.lineEdit()->hasSelectedText());
}

// The completed letters are an undo step of their own: undo takes them back
// first, then the letter typed, which restores the completion it replaced.
void ConversionControlsTest::undoTakesBackTheCompletionFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("position");

    QTest::newRow("the completion") << "а" << "Undo" << "а" << "" << -1;
    QTest::newRow("then the typing") << "а" << "Undo Undo" << "" << "" << -1;
    QTest::newRow("the last completion") << "арш" << "Undo" << "арш" << "" << -1;
    // Undo runs back through "арш", where "инъ" is gone, to the moment before ш was typed. That
    // letter had replaced the selected tail "шинъ", so the tail returns, selected as it was.
    QTest::newRow("the last letter, back to its completion") << "арш" << "Undo Undo" << "аршинъ" << "шинъ" << 12;
    QTest::newRow("the completion before") << "арш" << "Undo Undo Undo" << "ар" << "" << -1;
    // Redo restores the letters and the position but leaves no selection, unlike the completion
    // made while typing.
    QTest::newRow("redo the completion") << "а" << "Undo Redo" << "аршинъ" << "" << 12;
}

void ConversionControlsTest::undoTakesBackTheCompletionFirst()
{
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(int, position);

    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), smallSpans(), nullptr);
    testsupport::typeText(&combo, typed);
    // Any word other than "Undo" is played as a redo, so a third kind of key needs its own case
    // here.
    for (const QString& key : keys.split(u' '))
        QTest::keySequence(&combo, key == u"Undo" ? QKeySequence::Undo : QKeySequence::Redo);
    QCOMPARE(combo.currentText(), text);
    QCOMPARE(combo.lineEdit()->selectedText(), selected);
    QCOMPARE(combo.itemIndex(), position);
}

// A pick from the list chooses its item, even the one the list still marks
// after the text was edited away from it.
void ConversionControlsTest::pickingFromTheListChooses()
{
    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), smallSpans(), nullptr);
    combo.setCurrentIndex(7);
    QCOMPARE(combo.itemIndex(), 7);
    QCOMPARE(combo.currentText(), QStringLiteral("Пядь"));
    combo.lineEdit()->setCursorPosition(1);
    QTest::keyClick(&combo, Qt::Key_Delete);
    // Deleting the second letter leaves "Пдь", which names nothing, while the list goes on marking
    // item 7.
    QCOMPARE(combo.itemIndex(), -1);
    // What a pick in the list does: make the item current, then announce it.
    combo.setCurrentIndex(7);
    // Item 7 was still marked, so making it current again need not count as a change of index;
    // this signal is what tells of the pick.
    emit combo.activated(7);
    QCOMPARE(combo.itemIndex(), 7);
    QCOMPARE(combo.currentText(), QStringLiteral("Пядь"));
}

// A Qt combo box that can be edited adds the entered text to its list on Return by default. Here
// the list keeps its one item and the text stays as typed.
void ConversionControlsTest::enterAddsNoItem()
{
    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), {QStringLiteral("Ведро")}, nullptr);
    testsupport::typeText(&combo, QStringLiteral("Ушатъ"));
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemIndex(), -1);
    QCOMPARE(combo.currentText(), QStringLiteral("Ушатъ"));
}

// Nothing is cut; a short paste is an undo step of its own, a long one is a
// single change that keeps no undo entries. Each box starts from typed text,
// as the typing leaves undo entries for the paste to join.
void ConversionControlsTest::pasteOfAnyLength_data()
{
    // `from` is the caret, or the start of the selection when `replaced` is above 0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("replaced"); // typed characters selected for the paste to replace
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("undoable");
    QTest::newRow("short, right after the typing") << "12" << 2 << 0 << 2 << true;
    QTest::newRow("short, inside the typing") << "abc" << 1 << 0 << 5 << true;
    QTest::newRow("short over a selection") << "abc" << 1 << 1 << 5 << true;
    // The limit is read from the control, so this row and the next stay on its two sides if it
    // changes. The cast gives the value the column's type, which Qt Test checks.
    QTest::newRow("longest undoable") << "abc" << 3 << 0 << int(toolkit::EditBox::longestUndoablePaste) << true;
    QTest::newRow("one more") << "abc" << 3 << 0 << int(toolkit::EditBox::longestUndoablePaste) + 1 << false;
    QTest::newRow("long over a selection") << "abc" << 1 << 1 << 40'000 << false;
    QTest::newRow("a million") << "abc" << 3 << 0 << 1'000'000 << false;
}

void ConversionControlsTest::pasteOfAnyLength()
{
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(int, replaced);
    QFETCH(int, length);
    QFETCH(bool, undoable);
    toolkit::EditBox box(QStringLiteral("Edit1"), nullptr);
    testsupport::typeText(&box, typed);
    if (replaced > 0)
        box.setSelection(from, replaced);
    else
        box.setCursorPosition(from);
    const QString pasted(length, u'7');
    QGuiApplication::clipboard()->setText(pasted);
    // Created after the typing, so it counts signals from the paste alone.
    QSignalSpy edited(&box, &QLineEdit::textEdited);

    QTest::keySequence(&box, QKeySequence::Paste);

    // With "abc", from 1, one character replaced and five pasted, this is "a77777c", and the caret
    // ends at 6.
    QCOMPARE(box.text(), typed.left(from) + pasted + typed.mid(from + replaced));
    QCOMPARE(box.cursorPosition(), from + length);
    QVERIFY(box.isModified());
    QCOMPARE(edited.size(), 1);
    // After a long paste nothing can be undone, the typing before it included.
    QCOMPARE(box.isUndoAvailable(), undoable);
    if (undoable) {
        // The first undo must stop at the typed text, which fails if the paste was merged with the
        // typing; the second takes the typing back in one go.
        QTest::keySequence(&box, QKeySequence::Undo);
        QCOMPARE(box.text(), typed);
        QTest::keySequence(&box, QKeySequence::Undo);
        QCOMPARE(box.text(), QString());
    }
}

void ConversionControlsTest::menuPasteOfAnyLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("undoable");
    QTest::newRow("short") << 2 << true;
    QTest::newRow("long") << 100'000 << false;
}

// Reaches the paste through the context menu rather than the key, as the two need not run through
// the same code.
void ConversionControlsTest::menuPasteOfAnyLength()
{
    QFETCH(int, length);
    QFETCH(bool, undoable);
    toolkit::EditBox box(QStringLiteral("Edit1"), nullptr);
    box.show();
    testsupport::typeText(&box, QStringLiteral("12"));
    const QString pasted(length, u'7');
    QGuiApplication::clipboard()->setText(pasted);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &request);
    // The event returns with the menu still open, so it can be found as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    // The menu text may carry its shortcut after a tab. Only the part before it is compared, with
    // Qt's own translation of the word, so the language does not matter.
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box.text(), QStringLiteral("12") + pasted);
    QCOMPARE(box.isUndoAvailable(), undoable);
    if (undoable) {
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("12"));
    }
}

// `quotedFrom` and `quotedLength` count UTF-16 units in `text`; 1 is the place just after the
// opening apostrophe.
void ConversionControlsTest::errorReportShowsTheQuotedTextApart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("quotedFrom");
    QTest::addColumn<int>("quotedLength");
    QTest::addColumn<QString>("shown");

    const QString tail = QStringLiteral("' is not a valid floating point value.");
    // A left-to-right isolate and, below, the character that ends it: they keep the direction of
    // the quoted text from acting on the sentence.
    const QString open = QStringLiteral("\u2066");
    const QString close = QStringLiteral("\u2069");
    auto quoting = [&](const QString& typed) { return u'\'' + typed + tail; };
    // A message that quotes the user's typing leads with a left-to-right mark.
    const QString head = QStringLiteral("\u200E'");

    QTest::newRow("nothing quoted") << "Floating point overflow." << 0 << 0 << "Floating point overflow.";
    QTest::newRow("letters") << quoting("abc") << 1 << 3 << head + open + "abc" + close + tail;
    // With nothing between the apostrophes the message stays as it is, without even the leading
    // mark.
    QTest::newRow("empty quote") << quoting("") << 1 << 0 << quoting("");
    QTest::newRow("override stays inside")
        << quoting(QStringLiteral("\u202E123")) << 1 << 4 << head + open + QStringLiteral("\u202E123") + close + tail;
    // The typed end of an isolate must not end ours; one it opens must not take in the rest.
    QTest::newRow("typed isolate end")
        << quoting(QStringLiteral("\u2069\u202E1")) << 1 << 3 << head + open + open + QStringLiteral("\u2069\u202E1") + close + tail;
    // One isolate is typed and not ended, so two ends follow: one for it and one for ours.
    QTest::newRow("typed isolate left open")
        << quoting(QStringLiteral("\u2067x")) << 1 << 2 << head + open + QStringLiteral("\u2067x") + close + close + tail;
    // Control characters become visible signs, one for one; the length 5 still counts the original
    // text.
    QTest::newRow("line breaks on one line")
        << quoting("1\n2\t3") << 1 << 5 << head + open + QStringLiteral("1\u240A2\u24093") + close + tail;
    // Of the 100 characters the first 30 and the last 30 stay around an ellipsis, so all the 2s
    // vanish.
    const QString hundred = QString(40, u'1') + QString(20, u'2') + QString(40, u'3');
    QTest::newRow("long, shortened in the middle")
        << quoting(hundred) << 1 << 100 << head + open + QString(30, u'1') + u'\u2026' + QString(30, u'3') + close + tail;
    const QString sixtyFour = QString(64, u'4');
    QTest::newRow("64 characters whole") << quoting(sixtyFour) << 1 << 64 << head + open + sixtyFour + close + tail;
    // A character beyond the 16-bit range is kept whole or left out whole.
    const QString pair = QStringLiteral("\U0001D7D9");
    // Counts 29 + 2 + 40 + 2 + 29 = 102 units. A cut after 30 would fall between the halves of a
    // pair, so 29 remain on either side.
    const QString split = QString(29, u'1') + pair + QString(40, u'2') + pair + QString(29, u'3');
    QTest::newRow("surrogate pairs at the cuts")
        << quoting(split) << 1 << int(split.size())
        << head + open + QString(29, u'1') + u'\u2026' + QString(29, u'3') + close + tail;
    // Right-to-left typing turns round neither the sentence nor its place in the box.
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    const QString arabic = QStringLiteral("\u0633\u0644\u0627\u0645");
    QTest::newRow("Hebrew") << quoting(hebrew) << 1 << 4 << head + open + hebrew + close + tail;
    QTest::newRow("Arabic") << quoting(arabic) << 1 << 4 << head + open + arabic + close + tail;
    QTest::newRow("right-to-left mark, then a digit")
        << quoting(QStringLiteral("\u200F1")) << 1 << 2 << head + open + QStringLiteral("\u200F1") + close + tail;
    // Shortening counts in the order of storage, not of display, so it keeps the first and last 30
    // letters here too.
    const QString hundredHebrew = QString(100, u'\u05D0');
    QTest::newRow("a hundred Hebrew letters")
        << quoting(hundredHebrew) << 1 << 100 << head + open + hundredHebrew.left(30) + u'\u2026' + hundredHebrew.right(30) + close + tail;
}

void ConversionControlsTest::errorReportShowsTheQuotedTextApart()
{
    QFETCH(QString, text);
    QFETCH(int, quotedFrom);
    QFETCH(int, quotedLength);
    QFETCH(QString, shown);
    const toolkit::Message message{toolkit::Message::Kind::Error, QStringLiteral("Стародавки"), text, quotedFrom,
                                   quotedLength};
    QCOMPARE(toolkit::shownText(message), shown);
}

// The macro sets up the QApplication that widgets need. As the test class is declared in a source
// file, the moc output has to be included after it.
QTEST_MAIN(ConversionControlsTest)
#include "test_conversion_controls.moc"
