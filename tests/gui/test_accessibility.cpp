/*
 * Reads combo boxes, edit fields and pictures through QAccessibleInterface and compares what it
 * reports with the expected captions and contents. control() finds a widget by the object names of
 * its window and itself, and accessible() gets its interface; both abort the run instead of
 * returning null, so the tests use the results unchecked. Each data row gets its own set of
 * program windows from init(), so text typed in one row can't reach the next.
 */
#include "tests/gui/TestSupport.h"
#include "tests/gui/Typing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// What a screen reader hears of the controls: their role, their name and
// their value, read through Qt's accessibility interfaces as the desktop's
// bridge reads them.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boxesAreNamedByTheirCaptions_data();
    void boxesAreNamedByTheirCaptions();
    void nameStaysTheCaptionWhateverIsTyped_data();
    void nameStaysTheCaptionWhateverIsTyped();
    void pickedMeasureIsTheValue();
    void picturesAreImages_data();
    void picturesAreImages();

private:
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

namespace {

// Takes the first match and searches all levels beneath the window. A window of the right name
// without the control doesn't end the search. qFatal doesn't return, hence no return after the
// loop.
QWidget* control(const QString& windowName, const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == windowName)
            if (auto* found = window->findChild<QWidget*>(name))
                return found;
    qFatal("no control %s in %s", qPrintable(name), qPrintable(windowName));
}

// Qt keeps the interface in its own cache and frees it; callers must not delete it.
QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

// Collects the names of the widgets tied to this one as its label. It gives them all, so a box
// tied to two captions fails the comparison instead of passing on the first.
QStringList labelledBy(QAccessibleInterface* interface)
{
    QStringList captions;
    for (const auto& [label, relation] : interface->relations(QAccessible::Label))
        captions.append(label->text(QAccessible::Name));
    return captions;
}

} // namespace

void AccessibilityTest::init() { windows_ = std::make_unique<testsupport::ProgramWindows>(); }

void AccessibilityTest::cleanup() { windows_.reset(); }

void AccessibilityTest::boxesAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("caption");

    auto add = [](const char* window, const char* name, QAccessible::Role role, const char* caption) {
        // The row's name is made of both, as in "DlinaForm ComboBox1", since control names repeat
        // from window to window. The role travels as an int to fit its column.
        QTest::addRow("%s %s", window, name) << window << name << int(role) << QString::fromUtf8(caption);
    };
    add("DlinaForm", "ComboBox1", QAccessible::ComboBox, "Древнерусская мера");
    add("DlinaForm", "Edit1", QAccessible::EditableText, "Количество");
    add("DlinaForm", "Edit5", QAccessible::EditableText, "Сантиметры");
    add("DlinaForm", "ComboBox2", QAccessible::ComboBox, "Древнерусская мера");
    add("DlinaForm", "Edit2", QAccessible::EditableText, "Количество");
    add("DlinaForm", "Edit6", QAccessible::EditableText, "Километры");
    add("ObjemForm", "ComboBox1", QAccessible::ComboBox, "Древнерусская мера");
    add("ObjemForm", "Edit1", QAccessible::EditableText, "Количество");
    add("ObjemForm", "Edit5", QAccessible::EditableText, "Миллилитры");
}

void AccessibilityTest::boxesAreNamedByTheirCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, caption);

    QAccessibleInterface* box = accessible(control(window, name));
    QCOMPARE(int(box->role()), role);
    QCOMPARE(box->text(QAccessible::Name), caption);
    // Holds because the windows are new: nothing has been typed or picked yet.
    QCOMPARE(box->text(QAccessible::Value), QString());
    QCOMPARE(labelledBy(box), QStringList{caption});
}

void AccessibilityTest::nameStaysTheCaptionWhateverIsTyped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");

    // Typing арш is completed to аршинъ in the box, and the value is the completed text; xyz in
    // the next row matches no measure and stays as typed.
    QTest::newRow("measure box, completed") << "DlinaForm" << "ComboBox1" << "арш" << "аршинъ" << "Древнерусская мера";
    QTest::newRow("measure box, no measure") << "ObjemForm" << "ComboBox1" << "xyz" << "xyz" << "Древнерусская мера";
    QTest::newRow("quantity box") << "DlinaForm" << "Edit1" << "2,5" << "2,5" << "Количество";
    QTest::newRow("result box") << "ObjemForm" << "Edit5" << "12" << "12" << "Миллилитры";
    QTest::newRow("between quantity box") << "DlinaForm" << "Edit7" << "3" << "3" << "Количество исходной меры";
}

void AccessibilityTest::nameStaysTheCaptionWhateverIsTyped()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, caption);

    QWidget* box = control(window, name);
    // The keys go to the box itself, even when it is a combo box, which passes them on to its text
    // field.
    testsupport::typeText(box, typed);
    QCOMPARE(accessible(box)->text(QAccessible::Name), caption);
    QCOMPARE(accessible(box)->text(QAccessible::Value), value);
}

void AccessibilityTest::pickedMeasureIsTheValue()
{
    auto* measureBox = qobject_cast<QComboBox*>(control(QStringLiteral("DlinaForm"), QStringLiteral("ComboBox2")));
    QVERIFY(measureBox);
    measureBox->setCurrentIndex(0);
    QAccessibleInterface* box = accessible(measureBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Древнерусская мера"));
    QCOMPARE(box->text(QAccessible::Value), measureBox->itemText(0));
    // The list and the text field stay reachable beneath the box.
    QCOMPARE(box->childCount(), 2);
    // The order is fixed: 0 is the list, 1 the text field. The last two checks go the other way,
    // from the child back to its index and its parent.
    QCOMPARE(box->child(0)->object(), measureBox->view());
    QCOMPARE(box->child(1)->object(), measureBox->lineEdit());
    QCOMPARE(box->indexOfChild(box->child(1)), 1);
    QCOMPARE(box->child(1)->parent(), box);
}

// A picture is an image to a reader, named and described; the size is the part
// the box shows.
void AccessibilityTest::picturesAreImages_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("shown");

    // The smaller of box and picture in each direction: the portrait is 64 by 64 in a box of 65 by
    // 63, which leaves 64 by 63.
    QTest::newRow("contact portrait") << "EmailForm" << "Портретъ разработчика" << QSize(64, 63);
    QTest::newRow("alphabet") << "BukvitsaForm" << "Древнерусская азбука" << QSize(494, 461);
}

void AccessibilityTest::picturesAreImages()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QSize, shown);

    QAccessibleInterface* picture = accessible(control(window, QStringLiteral("Image1")));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), name);
    const QString description = picture->text(QAccessible::Description);
    QVERIFY(!description.isEmpty());
    QVERIFY(description != name);
    QAccessibleImageInterface* image = picture->imageInterface();
    // imageInterface() gives null where an interface has no image side, so this has to come before
    // its use.
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), description);
    QCOMPARE(image->imageSize(), shown);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
