#include "toolkit/CompletingComboBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/RadioGroup.h"
#include "tests/gui/Typing.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

// The controls the conversion tabs are made of, on their own.
class ConversionControlsTest : public QObject {
    Q_OBJECT
private slots:
    void radioItemsFillColumnsInTurn_data();
    void radioItemsFillColumnsInTurn();
    void radioGroupChoosesNothingAtFirst();
    void radioGroupIsOneTabStop();
    void typingCompletesToFirstMatch_data();
    void typingCompletesToFirstMatch();
    void enterAddsNoItem();

private:
    static QStringList itemTexts(int count);
};

QStringList ConversionControlsTest::itemTexts(int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts.append(QStringLiteral("Мѣра %1").arg(k));
    return texts;
}

void ConversionControlsTest::radioItemsFillColumnsInTurn_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("groupSize");

    QTest::newRow("24 in 3, source group") << 24 << 3 << QSize(305, 206);
    QTest::newRow("24 in 3, target group") << 24 << 3 << QSize(305, 204);
    QTest::newRow("8 in 2") << 8 << 2 << QSize(305, 204);
    QTest::newRow("33 in 3") << 33 << 3 << QSize(305, 206);
    QTest::newRow("7 in 3, uneven last column") << 7 << 3 << QSize(200, 100);
}

void ConversionControlsTest::radioItemsFillColumnsInTurn()
{
    QFETCH(int, items);
    QFETCH(int, columns);
    QFETCH(QSize, groupSize);

    QWidget parent;
    parent.setFont(toolkit::fontFor(QStringLiteral("Tahoma"), 11));
    toolkit::RadioGroup group(QStringLiteral("RadioGroup1"), QStringLiteral("Стародавки - исходная мера"),
                              itemTexts(items), columns, &parent);
    group.setGeometry(QRect(QPoint(3, 171), groupSize));
    parent.show(); // a hidden widget hears of its size only when shown

    const int f = QFontMetrics(group.font()).height();
    const int rows = static_cast<int>(std::ceil(double(items) / columns));
    const int inner = groupSize.height() - f - 5;
    const int w = (groupSize.width() - 10) / columns;
    const int h = inner / rows;
    for (int k = 0; k < items; ++k) {
        const QRect expected(8 + (k / rows) * w, (k % rows) * h + f + 1 + (inner % rows) / 2, w, h);
        QRadioButton* item = group.item(k);
        QCOMPARE(item->geometry(), expected);
        QCOMPARE(item->text(), QStringLiteral("Мѣра %1").arg(k));
        QCOMPARE(item->objectName(), QStringLiteral("RadioGroup1Item%1").arg(k));
    }
    // The last item closes the last column, at the bottom when the columns are full.
    if (items % columns == 0)
        QCOMPARE(group.item(items - 1)->geometry().top(), (rows - 1) * h + f + 1 + (inner % rows) / 2);
}

void ConversionControlsTest::radioGroupChoosesNothingAtFirst()
{
    QWidget parent;
    toolkit::RadioGroup group(QStringLiteral("RadioGroup3"), QString(), itemTexts(8), 2, &parent);
    QCOMPARE(group.itemIndex(), -1);
    group.item(5)->setChecked(true);
    QCOMPARE(group.itemIndex(), 5);
    group.item(2)->setChecked(true);
    QCOMPARE(group.itemIndex(), 2);
    QVERIFY(!group.item(5)->isChecked());
    // Checking the chosen item again cannot clear the choice.
    group.item(2)->setChecked(false);
    QCOMPARE(group.itemIndex(), 2);
}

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

void ConversionControlsTest::typingCompletesToFirstMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");

    QTest::newRow("first letters, case ignored") << "арш" << 0 << 12 << "аршинъ" << "инъ";
    QTest::newRow("first of several matches") << "П" << 0 << 5 << "Пясть (полпяди)" << "ясть (полпяди)";
    QTest::newRow("next letter narrows") << "Пяд" << 0 << 7 << "Пядь" << "ь";
    QTest::newRow("whole name") << "Аршинъ" << 0 << 12 << "Аршинъ" << "";
    QTest::newRow("typing over the completion") << "аршх" << 0 << -1 << "аршх" << "";
    QTest::newRow("no item begins so") << "xyz" << 0 << -1 << "xyz" << "";
    QTest::newRow("backspace removes the completion") << "арш" << 1 << -1 << "арш" << "";
    QTest::newRow("backspace down to an exact name") << "Пядьx" << 1 << 7 << "Пядь" << "";
    QTest::newRow("backspace to nothing") << "в" << 2 << -1 << "" << "";
}

void ConversionControlsTest::typingCompletesToFirstMatch()
{
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, added);

    const QStringList smallSpans = {
        QStringLiteral("Волосокъ"), QStringLiteral("Волосъ"), QStringLiteral("Линiя"), QStringLiteral("Нокоть"),
        QStringLiteral("Вершокъ"), QStringLiteral("Пясть (полпяди)"), QStringLiteral("Допядь"), QStringLiteral("Пядь"),
        QStringLiteral("Полторы пяди"), QStringLiteral("Крина"), QStringLiteral("Стопа"), QStringLiteral("Локоть"),
        QStringLiteral("Аршинъ"), QStringLiteral("Шагъ")};
    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), smallSpans, nullptr);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentText(), QString());
    QCOMPARE(combo.maxVisibleItems(), 8);

    testsupport::typeText(&combo, typed);
    for (int k = 0; k < backspaces; ++k)
        QTest::keyClick(&combo, Qt::Key_Backspace);

    QCOMPARE(combo.currentIndex(), position);
    QCOMPARE(combo.currentText(), text);
    QCOMPARE(combo.lineEdit()->selectedText(), added);
    QCOMPARE(combo.count(), static_cast<int>(smallSpans.size()));
}

void ConversionControlsTest::enterAddsNoItem()
{
    toolkit::CompletingComboBox combo(QStringLiteral("ComboBox1"), {QStringLiteral("Ведро")}, nullptr);
    testsupport::typeText(&combo, QStringLiteral("Ушатъ"));
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentText(), QStringLiteral("Ушатъ"));
}

QTEST_MAIN(ConversionControlsTest)
#include "test_conversion_controls.moc"
