#include "conversion/Unit3.h"
#include "tests/gui/TestSupport.h"
#include "toolkit/RadioGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace starodavki;

namespace {

const QColor darkFace(0x30, 0x30, 0x30);

// A style of the kind users set for all their Qt programs: it paints faces,
// frames and fields in its own dark colour, whatever the palette says.
class OwnColoursStyle : public QProxyStyle {
public:
    OwnColoursStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
        case PE_PanelLineEdit:
        case PE_FrameTabWidget:
        case PE_FrameGroupBox:
            painter->fillRect(option->rect, darkFace);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabShape) {
            painter->fillRect(option->rect, darkFace);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ComboBox) {
            painter->fillRect(option->rect, darkFace);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// What a dark desktop scheme gives the application, and the class palettes a
// platform theme adds for buttons and edit boxes.
QPalette darkPalette()
{
    const QColor light(220, 220, 220);
    const QColor window(53, 53, 53);
    return QPalette(light, window, QColor(80, 80, 80), QColor(30, 30, 30), QColor(60, 60, 60), light, Qt::white,
                    QColor(42, 42, 42), window);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with what it stands on: the commonest colour of the
// area is the ground, the colour furthest from it the text's own.
double textContrast(const QImage& area)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(ground, QColor(colour)));
    return best;
}

// The part of the window's picture where a control's text stands, inside the control's own frame.
QImage textArea(QWidget* control, const QRect& inControl)
{
    QWidget* window = control->window();
    const QRect area(control->mapTo(window, inControl.topLeft()), inControl.size());
    return window->grab().toImage().copy(area);
}

} // namespace

class StyleTest : public QObject {
    Q_OBJECT
private slots:
    // A style and a dark scheme chosen before start change nothing: every text
    // on a button, tab, box and radio item stands out from its ground.
    void textsKeepTheirContrastUnderAnyStyle_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button \"Разчетъ\"") << "Button1";
        QTest::newRow("button \"Очистить все\"") << "Button5";
        QTest::newRow("button \"Переводъ\"") << "Button3";
        QTest::newRow("radio item") << "RadioGroup1Item3";
        QTest::newRow("tab") << "PageControl1";
        QTest::newRow("measure box") << "ComboBox1";
        QTest::newRow("quantity box") << "Edit1";
    }

    void textsKeepTheirContrastUnderAnyStyle()
    {
        QFETCH(QString, control);
        QApplication::setStyle(new OwnColoursStyle);
        QApplication::setPalette(darkPalette());
        QApplication::setPalette(darkPalette(), "QAbstractButton");
        QApplication::setPalette(darkPalette(), "QLineEdit");
        testsupport::ProgramWindows windows;
        DlinaForm->show();
        auto* widget = DlinaForm->findChild<QWidget*>(control);
        QVERIFY(widget);
        QRect inControl = widget->rect().adjusted(3, 3, -3, -3);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setCurrentIndex(12);
            inControl = combo->lineEdit()->geometry();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(QStringLiteral("2,5"));
        } else if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            widget = pages->tabBar();
            inControl = pages->tabBar()->tabRect(0).adjusted(3, 3, -3, -3);
        } else if (qobject_cast<QRadioButton*>(widget)) {
            inControl.setLeft(17); // where the text begins
        }
        const double ratio = textContrast(textArea(widget, inControl));
        DlinaForm->hide();
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
        QVERIFY(!dynamic_cast<OwnColoursStyle*>(QApplication::style()));
    }
};

QTEST_MAIN(StyleTest)
#include "test_style.moc"
