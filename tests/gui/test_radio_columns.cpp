#include "toolkit/Fonts.h"
#include "toolkit/RadioGroup.h"

#include <QRadioButton>
#include <QtTest>

// Where a radio group places its items, which depends on the face its 11-pixel
// font is drawn in: the layouts are made for Tahoma (13 pixels a line) and for
// its stand-in where Tahoma is missing (12). Each face is a test function of
// its own, which skips all its rows where that face is not the one installed;
// ctest runs each on its own (test_radio_columns_tahoma, _stand_in) and
// reports it skipped then.
class RadioColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void inTahoma_data() { addRows(13); }
    void inTahoma() { check(13); }
    void inTheStandIn_data() { addRows(12); }
    void inTheStandIn() { check(12); }

private:
    static void addRows(int lineHeight);
    static void check(int lineHeight);
    static QStringList itemTexts(int count);
};

QStringList RadioColumnsTest::itemTexts(int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts.append(QStringLiteral("Мѣра %1").arg(k));
    return texts;
}

// The rows laid out for faces of this line height.
void RadioColumnsTest::addRows(int lineHeight)
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("groupSize");
    QTest::addColumn<QList<int>>("lefts"); // of the columns
    QTest::addColumn<QList<int>>("tops"); // of the rows
    QTest::addColumn<QSize>("itemSize");

    struct Row {
        const char* name;
        QList<int> lineHeights; // of the faces the row is laid out for
        int items;
        int columns;
        QSize groupSize;
        QList<int> lefts;
        QList<int> tops;
        QSize itemSize;
    };
    // The groups of the length and volume windows at their laid-out sizes, in
    // Tahoma's 11-pixel face (13 pixels a line) and in its stand-in (12).
    const QList<int> threeColumns{8, 106, 204};
    const QList<int> twoColumns{8, 155};
    const QList<Row> rows{
        {"small spans, source group", {13}, 24, 3, QSize(305, 206), threeColumns,
         {16, 39, 62, 85, 108, 131, 154, 177}, QSize(98, 23)},
        {"small spans, source group", {12}, 24, 3, QSize(305, 206), threeColumns,
         {15, 38, 61, 84, 107, 130, 153, 176}, QSize(98, 23)},
        {"small spans, target group", {13}, 24, 3, QSize(305, 204), threeColumns,
         {15, 38, 61, 84, 107, 130, 153, 176}, QSize(98, 23)},
        {"small spans, target group", {12}, 24, 3, QSize(305, 204), threeColumns,
         {14, 37, 60, 83, 106, 129, 152, 175}, QSize(98, 23)},
        {"large spans, source group", {13}, 8, 2, QSize(305, 206), twoColumns, {14, 61, 108, 155}, QSize(147, 47)},
        {"large spans, source group", {12}, 8, 2, QSize(305, 206), twoColumns, {13, 60, 107, 154}, QSize(147, 47)},
        {"large spans, target group", {13}, 8, 2, QSize(305, 204), twoColumns, {15, 61, 107, 153}, QSize(147, 46)},
        {"large spans, target group", {12}, 8, 2, QSize(305, 204), twoColumns, {14, 60, 106, 152}, QSize(147, 46)},
        {"volumes, both groups", {12, 13}, 33, 3, QSize(305, 206), threeColumns,
         {14, 31, 48, 65, 82, 99, 116, 133, 150, 167, 184}, QSize(98, 17)},
        {"7 in 3, last column short", {12, 13}, 7, 3, QSize(200, 100), {8, 71, 134}, {14, 41, 68}, QSize(63, 27)},
    };
    for (const Row& row : rows) {
        if (row.lineHeights.contains(lineHeight))
            QTest::newRow(row.name) << row.items << row.columns << row.groupSize << row.lefts << row.tops
                                    << row.itemSize;
    }
}

void RadioColumnsTest::check(int lineHeight)
{
    QFETCH(int, items);
    QFETCH(int, columns);
    QFETCH(QSize, groupSize);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, tops);
    QFETCH(QSize, itemSize);

    QWidget parent;
    parent.setFont(toolkit::fontFor(QStringLiteral("Tahoma"), 11));
    toolkit::RadioGroup group(QStringLiteral("RadioGroup1"), QStringLiteral("Стародавки - исходная мера"),
                              itemTexts(items), columns, &parent);
    group.setGeometry(QRect(QPoint(3, 171), groupSize));
    parent.show(); // a hidden widget hears of its size only when shown
    const int installedLineHeight = QFontMetrics(group.font()).height();
    if (installedLineHeight != lineHeight)
        QSKIP(qPrintable(QStringLiteral("laid out for a face of %1 pixels a line; %2 has %3")
                             .arg(lineHeight)
                             .arg(toolkit::installedFaceFor(QStringLiteral("Tahoma")))
                             .arg(installedLineHeight)));

    const int rows = static_cast<int>(tops.size());
    for (int k = 0; k < items; ++k) {
        QRadioButton* item = group.item(k);
        QCOMPARE(item->geometry(), QRect(QPoint(lefts.at(k / rows), tops.at(k % rows)), itemSize));
        QCOMPARE(item->text(), QStringLiteral("Мѣра %1").arg(k));
        QCOMPARE(item->objectName(), QStringLiteral("RadioGroup1Item%1").arg(k));
    }
}

QTEST_MAIN(RadioColumnsTest)
#include "test_radio_columns.moc"
