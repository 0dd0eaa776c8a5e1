#include "toolkit/PageControl.h"

#include "toolkit/ApplicationStyle.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace toolkit {

QTabWidget* addPageControl(QWidget& window)
{
    auto* pageControl = new QTabWidget(&window);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    pageControl->setTabPosition(QTabWidget::North);
    pageControl->setStyle(applicationStyle());
    // The tab row is a child of its own; it takes no style from its parent.
    if (auto* tabRow = pageControl->findChild<QTabBar*>())
        tabRow->setStyle(applicationStyle());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageControl);
    return pageControl;
}

} // namespace toolkit
