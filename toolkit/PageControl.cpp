#include "toolkit/PageControl.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/access/TabRow.h"
#include "toolkit/ApplicationStyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace toolkit {

namespace {

const QString pageStackName = QStringLiteral("qt_tabwidget_stackedwidget");

// The stack that holds a page control's pages is a layered pane to Qt, which a
// screen reader names aloud, unnamed, on the way into every page; as a plain
// container it is passed over, and the page is heard by its tab's name.
class AccessiblePageStack : public QAccessibleWidget {
public:
    explicit AccessiblePageStack(QWidget* stack) : QAccessibleWidget(stack, QAccessible::Client) {}
};

QAccessibleInterface* pageStackInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QStackedWidget") || object->objectName() != pageStackName
        || !qobject_cast<QTabWidget*>(object->parent()))
        return nullptr;
    return new AccessiblePageStack(static_cast<QWidget*>(object));
}

// Qt tells a screen reader which tab is current only when the tab changes; on
// reaching the tab row it names the row alone, so the tab and its place among
// the others go unheard. Told once the row's own focus news is out.
// A row of one tab offers nothing to choose: it is no stop for Tab.
class TellCurrentTab : public QObject {
public:
    explicit TellCurrentTab(QTabBar* row) : QObject(row), row_(row) { row->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == row_ && event->type() == QEvent::Show)
            row_->setFocusPolicy(row_->count() > 1 ? Qt::TabFocus : Qt::NoFocus);
        if (watched == row_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                if (!row_->hasFocus() || row_->currentIndex() < 0)
                    return;
                QAccessibleEvent focus(row_, QAccessible::Focus);
                focus.setChild(row_->currentIndex());
                QAccessible::updateAccessibility(&focus);
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QTabBar* row_;
};

} // namespace

QTabWidget* addPageControl(QWidget& window)
{
    auto* pageControl = new QTabWidget(&window);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    pageControl->setTabPosition(QTabWidget::North);
    pageControl->setStyle(applicationStyle());
    // The tab row is a child of its own; it takes no style from its parent.
    if (auto* tabRow = pageControl->findChild<QTabBar*>()) {
        tabRow->setStyle(applicationStyle());
        new TellCurrentTab(tabRow);
    }
    useAccessibleFactory<pageStackInterface>();
    speakTabRowsByTheirTabs();
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageControl);
    return pageControl;
}

} // namespace toolkit
