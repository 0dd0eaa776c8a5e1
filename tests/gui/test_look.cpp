// How texts and frames look where it can slip unnoticed: headlines at the
// widths laid out, radio items kept off the next column, radio captions on
// the page's own face, tab pages at the laid-out size, frame lines whole on
// scaled screens.
#include "tests/gui/TestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/RadioGroup.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

QWidget* window(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

const QString kHeadlineFace = QStringLiteral("Lucida Sans Unicode");

// The layout's widths are those of Lucida Sans Unicode; of the stand-ins only
// the one chosen for its widths is expected to meet them.
bool headlineFaceKeepsLaidOutWidths()
{
    const QString face = toolkit::installedFaceFor(kHeadlineFace);
    return face == kHeadlineFace || face == QStringLiteral("Inter");
}

// True when every pixel of the strip has one colour: nothing is drawn there.
bool isBlank(const QImage& image, const QRect& strip)
{
    const QRgb background = image.pixel(strip.topLeft());
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (image.pixel(x, y) != background)
                return false;
    return true;
}

QList<toolkit::RadioGroup*> radioGroupsOfConversionWindows()
{
    QList<toolkit::RadioGroup*> groups;
    for (const char* name : {"DlinaForm", "ObjemForm"})
        groups += window(QString::fromLatin1(name))->findChildren<toolkit::RadioGroup*>();
    return groups;
}

// The control alone, without the controls inside it, painted for a screen of
// this pixel ratio; returned as plain device pixels.
QImage paintedAt(QWidget* control, qreal ratio)
{
    QImage image(control->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void init() { windows_ = std::make_unique<testsupport::ProgramWindows>(); }
    void cleanup() { windows_.reset(); }

    void headline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("laidOutWidth");
        QTest::newRow("TabMeraForm") << "TabMeraForm" << 362;
        QTest::newRow("TabVremyaForm") << "TabVremyaForm" << 154;
        QTest::newRow("TabObjemForm") << "TabObjemForm" << 142;
        QTest::newRow("TabVesForm") << "TabVesForm" << 111;
        QTest::newRow("BukvitsaForm") << "BukvitsaForm" << 233;
    }

    // Every headline is in the headline face itself, whatever its window's
    // face; with the face chosen for its widths it is as wide as laid out.
    void headline()
    {
        QFETCH(QString, name);
        QFETCH(int, laidOutWidth);
        auto* label = window(name)->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->font(), toolkit::fontFor(kHeadlineFace, 21));
        if (!headlineFaceKeepsLaidOutWidths())
            QSKIP(qPrintable(QStringLiteral("widths need Inter (fonts-inter); drawn in ") +
                             toolkit::installedFaceFor(kHeadlineFace)));
        QVERIFY2(std::abs(label->width() - laidOutWidth) <= 3, qPrintable(QString::number(label->width())));
        QVERIFY2(std::abs(label->height() - 25) <= 2, qPrintable(QString::number(label->height())));
    }

    // A text wider than its column is cut off short of the next column's
    // button, so that two items never read as one.
    void radioItemsStayOffTheNextColumn()
    {
        for (toolkit::RadioGroup* group : radioGroupsOfConversionWindows()) {
            for (int k = 0; k < group->count(); ++k) {
                QRadioButton* item = group->item(k);
                for (int other = 0; other < group->count(); ++other)
                    QVERIFY(other == k || !item->geometry().intersects(group->item(other)->geometry()));
                const QImage image = item->grab().toImage();
                const QRect rightEdge(image.width() - 3, 0, 3, image.height());
                QVERIFY2(isBlank(image, rightEdge), qPrintable(group->objectName() + QLatin1Char(' ') + item->text()));
            }
        }
    }

    // The caption breaks the frame line on the page's own face, with no box
    // of another colour around it.
    void radioCaptionLiesOnThePage()
    {
        QWidget* form = window(QStringLiteral("ObjemForm"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QImage image = form->grab().toImage();
        for (toolkit::RadioGroup* group : form->findChildren<toolkit::RadioGroup*>()) {
            const QPoint origin = group->mapTo(form, QPoint(0, 0));
            const int lineTop = QFontMetrics(group->font()).height() / 2;
            // Just inside the caption's margin, on the row of the frame line.
            const QPoint onCaption = origin + QPoint(9, lineTop);
            const QPoint abovePage = origin + QPoint(9, -3);
            QCOMPARE(image.pixel(onCaption), image.pixel(abovePage));
        }
        form->hide();
    }

    void tabPageSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pageSize");
        QTest::newRow("DlinaForm") << "DlinaForm" << QSize(628, 408);
        QTest::newRow("ObjemForm") << "ObjemForm" << QSize(625, 408);
        QTest::newRow("VremyaForm") << "VremyaForm" << QSize(625, 413);
        QTest::newRow("VesForm") << "VesForm" << QSize(625, 413);
        QTest::newRow("DengaForm") << "DengaForm" << QSize(625, 413);
        QTest::newRow("DrugieMeryForm") << "DrugieMeryForm" << QSize(625, 413);
    }

    void tabPageSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, pageSize);
        QWidget* form = window(name);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* pageControl = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int k = 0; k < pageControl->count(); ++k) {
            pageControl->setCurrentIndex(k);
            QCOMPARE(pageControl->widget(k)->size(), pageSize);
        }
        form->hide();
    }

    void frameLinesStayWholeWhenScaled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::newRow("band") << "MainForm" << "Panel1";
        QTest::newRow("etched frame") << "DlinaForm" << "Bevel1";
        QTest::newRow("soft bevel and border") << "TabMeraForm" << "RichEdit1";
    }

    // At 200 % every line of a frame is exactly two pixels wide where it was
    // one: none half lost under its neighbour or beyond the control's edge.
    void frameLinesStayWholeWhenScaled()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QWidget* framed = window(name)->findChild<QWidget*>(control);
        QVERIFY(framed);
        const QImage single = paintedAt(framed, 1);
        QCOMPARE(paintedAt(framed, 2), single.scaled(single.size() * 2));
    }

private:
    std::unique_ptr<testsupport::ProgramWindows> windows_;
};

QTEST_MAIN(LookTest)
#include "test_look.moc"
