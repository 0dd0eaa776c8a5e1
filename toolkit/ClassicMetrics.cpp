/*
 * Wraps a base style in a proxy that adjusts three answers and passes the others on unchanged: the
 * page area of a tab widget, the height of a tab and the gap before a radio button's text.
 */
#include "toolkit/ClassicMetrics.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace toolkit {

namespace {

class ClassicMetricsStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || !widget)
            return rect;
        // A top further down than 24 is kept. With a top of 22 in a 200 by 100 widget, the page
        // starts at (4, 24) and measures 192 by 72.
        const int top = std::max(rect.top(), tabRowHeight);
        return QRect(pageEdge, top, widget->width() - 2 * pageEdge, widget->height() - pageEdge - top);
    }

    // A face with a taller line would otherwise push the pages down.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(std::min(result.height(), tabRowHeight));
        return result;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_RadioButtonLabelSpacing)
            return value;
        // An indicator 13 wide leaves a gap of 4; from 16 on, the minimum of 2 pushes the text
        // past pixel 17.
        const int indicator = QProxyStyle::pixelMetric(PM_ExclusiveIndicatorWidth, option, widget);
        return std::max(radioTextLeft - indicator, 2);
    }

private:
    static constexpr int tabRowHeight = 24;
    static constexpr int pageEdge = 4;
    static constexpr int radioTextLeft = 17;
};

} // namespace

QStyle* classicMetricsStyle()
{
    // Turns null when the application deletes the style, so no dangling pointer is returned.
    static QPointer<ClassicMetricsStyle> style;
    if (!style) {
        style = new ClassicMetricsStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit
