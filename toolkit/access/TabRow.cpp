/*
 * Answers a screen reader's questions about a tab row straight from the QTabBar, counting its tabs
 * and nothing else as children. The factory function makes a row interface for a bar; the row
 * makes a tab interface when a place is first asked for, registers it with QAccessible and hands
 * the same one out afterwards. A tab interface keeps just the bar and an index and reads the rest
 * anew at each call, so it stands for a place: once tabs move, it tells of whichever tab is there
 * now.
 */
#include "toolkit/access/TabRow.h"

#include "toolkit/access/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

namespace toolkit {

namespace {

// A caption without its access-key markers; "&&" is a literal "&".
QString withoutMarkers(const QString& caption)
{
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The increment steps over the marker, and the character after it is appended unexamined:
        // "&File" gives "File", "A && B" gives "A & B", and a lone "&" at the end is dropped.
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        result.append(caption.at(i));
    }
    return result;
}

class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(QTabBar* row, int index) : row_(row), index_(index) {}

    // False once the bar is destroyed, which clears row_, or while the row has too few tabs to
    // reach this place.
    bool isValid() const override { return row_ && index_ < row_->count(); }
    // A tab is no QObject, so Qt cannot find its interface by object; the row keeps it by id
    // instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(row_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: {
            // A name set for readers wins and is given as it stands; markers are taken out of the
            // visible caption alone.
            const QString name = row_->accessibleTabName(index_);
            return name.isEmpty() ? withoutMarkers(row_->tabText(index_)) : name;
        }
        case QAccessible::Description:
            return row_->tabToolTip(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = row_->tabRect(index_);
        // tabRect is in the bar's coordinates, while readers expect the screen's.
        return QRect(row_->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = row_->currentIndex() == index_;
        state.selectable = true;
        state.focusable = row_->focusPolicy() != Qt::NoFocus;
        state.selected = current;
        state.focused = current && row_->hasFocus();
        state.disabled = !row_->isTabEnabled(index_);
        state.invisible = !row_->isVisible() || !row_->isTabVisible(index_);
        // A tab scrolled wholly out of the bar: in a bar 200 wide, one that starts at 240.
        state.offscreen = !row_->rect().intersects(row_->tabRect(index_));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*, since the second base lies at another
        // address within the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            row_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> row_;
    int index_;
};

class AccessibleTabRow : public QAccessibleWidget {
public:
    explicit AccessibleTabRow(QTabBar* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}

    ~AccessibleTabRow() override
    {
        // No QObject's end would delete these interfaces, so the row does it, including those
        // whose places no longer exist.
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= row()->count())
            return nullptr;
        // One interface per place, kept, so that a reader finds the same tab again.
        if (QAccessible::Id id = tabs_.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new AccessibleTab(row(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Finds only tabs that child() has already handed out; others give -1.
        for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    // The current tab holds the row's focus, as in Qt's own tab bar interface.
    QAccessibleInterface* focusChild() const override
    {
        // An empty row has the current index -1, for which child() returns null.
        return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = row()->tabAt(row()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }

private:
    QTabBar* row() const { return static_cast<QTabBar*>(widget()); }

    // Place to id, filled by the const child(), hence mutable. A missing place reads as 0, which
    // is no valid id.
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* tabRowInterface(const QString& className, QObject* object)
{
    // Qt asks with a class's own name first and then its bases', so a class derived from QTabBar
    // arrives here too; null leaves the object to other factories.
    if (className != QLatin1String("QTabBar"))
        return nullptr;
    return new AccessibleTabRow(static_cast<QTabBar*>(object));
}

} // namespace

void speakTabRowsByTheirTabs() { useAccessibleFactory<tabRowInterface>(); }

} // namespace toolkit
