#include "toolkit/PageControl.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace toolkit {

namespace {

// Classic page controls keep their tabs in a row 24 pixels high, whatever the
// face: a tab no taller than that row, and pages beneath it four pixels from
// the other edges, give a layout made for them the page area it expects.
class PageInsetStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || !widget)
            return rect;
        const int top = std::max(rect.top(), tabRowHeight);
        return QRect(edge, top, widget->width() - 2 * edge, widget->height() - edge - top);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            result.setHeight(std::min(result.height(), tabRowHeight));
        return result;
    }

private:
    static constexpr int edge = 4;
    static constexpr int tabRowHeight = 24;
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
    // The tab row is a child of its own; it takes no style from its parent.
    if (auto* tabRow = pageControl->findChild<QTabBar*>())
        tabRow->setStyle(pageInsetStyle());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageControl);
    return pageControl;
}

} // namespace toolkit
