#include "toolkit/ApplicationStyle.h"

#include "toolkit/Palette.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace toolkit {

namespace {

class ApplicationStyle : public QProxyStyle {
public:
    // Fusion draws every face, frame and text in the palette's colours; styles
    // that bring colours of their own would put our black texts on dark faces.
    ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QPalette standardPalette() const override { return lightPalette(); }

    // Whatever palette the desktop's theme offers, the colours are ours. The
    // resolve mask stays as Qt gave it, so that the application's palette stays
    // Qt's own and every window shares it rather than keeping a copy.
    using QProxyStyle::polish;
    void polish(QPalette& palette) override
    {
        const QPalette::ResolveMask mask = palette.resolveMask();
        palette = lightPalette();
        palette.setResolveMask(mask);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || !widget)
            return rect;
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
        const int indicator = QProxyStyle::pixelMetric(PM_ExclusiveIndicatorWidth, option, widget);
        return std::max(radioTextLeft - indicator, 2);
    }

private:
    static constexpr int tabRowHeight = 24;
    static constexpr int pageEdge = 4;
    static constexpr int radioTextLeft = 17;
};

} // namespace

QStyle* applicationStyle()
{
    static QPointer<ApplicationStyle> style;
    if (!style) {
        style = new ApplicationStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit
