/*
 * Tests how old spelling is turned into what a screen reader says, through toolkit::spokenForm and
 * toolkit::spokenText. One table gives each written text with both expected results, and three
 * tests go through it: one for each function, and one that feeds the results back in. The first
 * function may shorten a text, while the second has to keep its length.
 */
#include "toolkit/access/SpokenForm.h"

#include <QtTest>

// The texts as screen readers are to say them: names, and texts read in step
// with the screen, where a silent word joiner (⁠, U+2060) stands for a
// word-final hard sign.
class SpokenFormTest : public QObject {
    Q_OBJECT
private slots:
    void readAsSaidToday_data();
    void readAsSaidToday();
    // Qt Test looks for rows under the test's own name, so this slot and the one below pass the
    // call on to the shared table. A new row there has to satisfy all three tests.
    void readInStepWithTheScreen_data() { readAsSaidToday_data(); }
    void readInStepWithTheScreen();
    void spokenFormIsSpokenAlready_data() { readAsSaidToday_data(); }
    void spokenFormIsSpokenAlready();
};

void SpokenFormTest::readAsSaidToday_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("inStep");

    // inStep is spoken with a word joiner for each dropped final hard sign,
    // unless given.
    auto add = [](const char* name, const char* written, const char* spoken, const char* inStep = nullptr) {
        // Leaving inStep out is right only where written and spoken are equally long. "Аршинъ" has
        // 6 characters and "Аршин" 5, so a row with it must give the joiner that makes up the
        // sixth.
        QTest::newRow(name) << QString::fromUtf8(written) << QString::fromUtf8(spoken)
                            << QString::fromUtf8(inStep ? inStep : spoken);
    };
    add("yat", "Мѣрная вѣдро", "Мерная ведро");
    add("capital yat", "ѢЗДА Ѣ", "ЕЗДА Е");
    add("Cyrillic i", "Россія Іюнь", "Россия Июнь");
    add("Latin i in a Cyrillic word", "Другiя вычисленiя", "Другие вычисления");
    add("capital Latin I in a Cyrillic word", "IЮНЬ ЛИНIЯ", "ИЮНЬ ЛИНИЯ");
    add("Latin word keeps its i", "mailto: index.html Pi", "mailto: index.html Pi");
    add("lone Latin capital I stays", "Петръ I", "Петр I", "Петр\u2060 I");
    add("fita", "Ѳеодоръ ариѳметика", "Феодор арифметика", "Феодор\u2060 арифметика");
    add("izhitsa", "мѵро Ѵпостась мѷро", "миро Ипостась миро");
    add("final hard sign", "Аршинъ Переводъ", "Аршин Перевод", "Аршин\u2060 Перевод\u2060");
    add("capital final hard sign", "АРШИНЪ", "АРШИН", "АРШИН\u2060");
    add("hard sign ends a two-letter word", "Тутъ Вы можете перевести наши стародавки въ западные сантиметры.",
        "Тут Вы можете перевести наши стародавки в западные сантиметры.",
        "Тут\u2060 Вы можете перевести наши стародавки в\u2060 западные сантиметры.");
    add("hard sign alone is a letter", "буква ъ", "буква ъ");
    add("hard sign inside a word stays", "объемъ подъ", "объем под", "объем\u2060 под\u2060");
    add("before punctuation", "Разчетъ, Выходъ! «Выборъ» какъ-то", "Разчет, Выход! «Выбор» как-то",
        "Разчет\u2060, Выход\u2060! «Выбор\u2060» как\u2060-то");
    // A soft hyphen does not end the word: the first hard sign stays, and only the last is
    // dropped.
    add("soft hyphen inside a word", "объ\u00ADёмъ", "объ\u00ADём", "объ\u00ADём\u2060");
    // The joiner takes the hard sign's own place, before the stress mark. In the second word a
    // letter follows the mark, so the hard sign is not final and stays.
    add("stress mark after the final hard sign", "домъ\u0301 бытъ\u0301ё", "дом бытъ\u0301ё",
        "дом\u2060\u0301 бытъ\u0301ё");
    add("soft sign and ё untouched", "Мёдъ соль", "Мёд соль", "Мёд\u2060 соль");
    add("numbers and units untouched", "177,8 см. 2,5", "177,8 см. 2,5");
    add("spaces at the ends kept", "  Меры веса  ", "  Меры веса  ");
    add("empty", "", "");

    // Endings whose old letters move the stress; word-final only.
    add("adjectives' -ыя", "Пядевыя старыя любыя ЗЕМЕЛЬНЫЯ", "Пядевые старые любые ЗЕМЕЛЬНЫЕ");
    add("adjectives' -ія", "Большiя Небольшiя русскiя древнiя многія тихія", "Большие Небольшие русские древние многие тихие");
    // "магія" here and "многія" above both end in -гія but turn out differently, so the letter
    // before the ending cannot decide alone.
    add("nouns keep -ия", "Линiя вычисленiя унцiя цезiя магія энергія геологія монархія Бельгія линия",
        "Линия вычисления унция цезия магия энергия геология монархия Бельгия линия");
    add("-аго and -яго", "даннаго КАЖДАГО синяго третьяго", "данного КАЖДОГО синего третьего");
    // One or two letters before -аго leave the word as it is; "синяго" above, with three before
    // its ending, changes.
    add("short words keep -аго", "благо наго", "благо наго");
    add("ея", "ея Ея ЕЯ ея\u0301 ея-то", "её Её ЕЁ её\u0301 её-то");
    add("endings inside a word stay", "ыям аговъ еяр", "ыям агов еяр", "ыям агов\u2060 еяр");
    add("ending past a stress mark", "стары\u0301я", "стары\u0301е");
    add("ending with the hard sign after it", "Другiя, даннаго.", "Другие, данного.");

    // Roman numerals, however their letters are written.
    add("Cyrillic І as a numeral", "Петръ І", "Петр I", "Петр\u2060 I");
    // The first letter is Cyrillic and the rest Latin; the result is Latin throughout.
    add("Cyrillic Х in a numeral", "ХVIII векъ", "XVIII век", "XVIII век\u2060");
    add("numeral of Cyrillic letters", "ХІ ІІІ", "XI III");
    add("Cyrillic capitals without І are words", "С М СМ Х", "С М СМ Х");
    add("no numeral", "ХVIIII ХЪ", "ХVИИИИ Х", "ХVИИИИ Х\u2060");
}

void SpokenFormTest::readAsSaidToday()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(toolkit::spokenForm(written), spoken);
}

void SpokenFormTest::readInStepWithTheScreen()
{
    QFETCH(QString, written);
    QFETCH(QString, inStep);
    const QString text = toolkit::spokenText(written);
    QCOMPARE(text, inStep);
    // Equal lengths let a position in the spoken text, such as the caret's, stand for the same
    // position on the screen.
    QCOMPARE(text.size(), written.size());
}

// Converting a second time must change nothing, so text that has been through either function can
// meet it again unharmed. The joiners have to survive this too.
void SpokenFormTest::spokenFormIsSpokenAlready()
{
    QFETCH(QString, spoken);
    QFETCH(QString, inStep);
    QCOMPARE(toolkit::spokenForm(spoken), spoken);
    QCOMPARE(toolkit::spokenText(inStep), inStep);
}

// The conversion works on strings alone, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(SpokenFormTest)
#include "test_spoken_form.moc"
