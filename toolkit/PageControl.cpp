#include "toolkit/PageControl.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>

namespace toolkit {

namespace {

class PageInsetStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || !widget)
            return rect;
        constexpr int edge = 4;
        constexpr int minimumTop = 24;
        const int top = std::max(rect.top(), minimumTop);
        return QRect(edge, top, widget->width() - 2 * edge, widget->height() - edge - top);
    }
};

QStyle* pageInsetStyle()
{
    // One style for every page control, gone with the application.
    static QPointer<PageInsetStyle> style;
    if (!style) {
        style = new PageInsetStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

QTabWidget* addPageControl(QWidget& window)
{
    auto* pageControl = new QTabWidget(&window);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    pageControl->setTabPosition(QTabWidget::North);
    pageControl->setStyle(pageInsetStyle());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageControl);
    return pageControl;
}

} // namespace toolkit
