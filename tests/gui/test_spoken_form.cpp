#include "toolkit/access/SpokenForm.h"

#include <QtTest>

// The texts as screen readers are to say them.
class SpokenFormTest : public QObject {
    Q_OBJECT
private slots:
    void readAsSaidToday_data();
    void readAsSaidToday();
    void spokenFormIsSpokenAlready_data() { readAsSaidToday_data(); }
    void spokenFormIsSpokenAlready();
};

void SpokenFormTest::readAsSaidToday_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");

    auto add = [](const char* name, const char* written, const char* spoken) {
        QTest::newRow(name) << QString::fromUtf8(written) << QString::fromUtf8(spoken);
    };
    add("yat", "Мѣрная вѣдро", "Мерная ведро");
    add("capital yat", "ѢЗДА Ѣ", "ЕЗДА Е");
    add("Cyrillic i", "Россія Іюнь", "Россия Июнь");
    add("Latin i in a Cyrillic word", "Другiя вычисленiя", "Другия вычисления");
    add("capital Latin I in a Cyrillic word", "IЮНЬ ЛИНIЯ", "ИЮНЬ ЛИНИЯ");
    add("Latin word keeps its i", "mailto: index.html Pi", "mailto: index.html Pi");
    add("lone Latin capital I stays", "Петръ I", "Петр I");
    add("fita", "Ѳеодоръ ариѳметика", "Феодор арифметика");
    add("izhitsa", "мѵро Ѵпостась мѷро", "миро Ипостась миро");
    add("final hard sign", "Аршинъ Переводъ", "Аршин Перевод");
    add("capital final hard sign", "АРШИНЪ", "АРШИН");
    add("hard sign alone as a word", "Тутъ Вы можете перевести наши стародавки въ западные сантиметры.",
        "Тут Вы можете перевести наши стародавки в западные сантиметры.");
    add("hard sign inside a word stays", "объемъ подъ", "объем под");
    add("before punctuation", "Разчетъ, Выходъ! «Выборъ» какъ-то", "Разчет, Выход! «Выбор» как-то");
    add("soft sign and ё untouched", "Мёдъ соль", "Мёд соль");
    add("numbers and units untouched", "177,8 см. 2,5", "177,8 см. 2,5");
    add("spaces at the ends kept", "  Меры веса  ", "  Меры веса  ");
    add("empty", "", "");
}

void SpokenFormTest::readAsSaidToday()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(toolkit::spokenForm(written), spoken);
}

void SpokenFormTest::spokenFormIsSpokenAlready()
{
    QFETCH(QString, spoken);
    QCOMPARE(toolkit::spokenForm(spoken), spoken);
}

QTEST_GUILESS_MAIN(SpokenFormTest)
#include "test_spoken_form.moc"
