#include "toolkit/access/SpokenForm.h"

#include "toolkit/access/AccessibleFactory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace toolkit {

namespace {

// Letters, and the accents a word may carry, make up a word.
bool inWord(QChar c) { return c.isLetter() || c.isMark(); }

bool isHardSign(QChar c) { return c == u'ъ' || c == u'Ъ'; }

QChar spokenLetter(QChar c, bool cyrillicWord)
{
    switch (c.unicode()) {
    case u'ѣ':
        return u'е';
    case u'Ѣ':
        return u'Е';
    case u'і':
    case u'ѵ':
    case u'ѷ':
        return u'и';
    case u'І':
    case u'Ѵ':
    case u'Ѷ':
        return u'И';
    case u'ѳ':
        return u'ф';
    case u'Ѳ':
        return u'Ф';
    // Our texts write і as the Latin i.
    case u'i':
        return cyrillicWord ? QChar(u'и') : c;
    case u'I':
        return cyrillicWord ? QChar(u'И') : c;
    default:
        return c;
    }
}

const char* const writtenDescriptionProperty = "toolkitWrittenDescription";

// A caption without its access-key markers; "&&" is a literal "&".
QString withoutMarkers(const QString& caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 == caption.size())
                break;
            ++i;
        }
        result.append(caption.at(i));
    }
    return result;
}

// What a reader would hear by default: what the control shows.
QString shownName(const QWidget& widget)
{
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName();
    if (widget.isWindow())
        return widget.windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMarkers(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return withoutMarkers(group->title());
    return {};
}

void giveSpokenName(QWidget& widget)
{
    const QString shown = shownName(widget);
    const QString spoken = spokenForm(shown);
    if (spoken != shown)
        widget.setAccessibleName(spoken);
    const QString description = widget.accessibleDescription();
    if (!widget.property(writtenDescriptionProperty).toBool() && spokenForm(description) != description)
        widget.setAccessibleDescription(spokenForm(description));
}

void giveSpokenTabNames(QTabWidget& tabs)
{
    QTabBar* bar = tabs.tabBar();
    for (int index = 0; index < tabs.count(); ++index) {
        const QString spoken = spokenForm(withoutMarkers(tabs.tabText(index)));
        // Its place a reader counts among the tab row's children.
        bar->setAccessibleTabName(index, spoken);
        // The page would be an unnamed panel to a reader.
        if (QWidget* page = tabs.widget(index); page && page->accessibleName().isEmpty())
            page->setAccessibleName(spoken);
    }
}

void giveSpokenItemNames(QComboBox& box)
{
    for (int index = 0; index < box.count(); ++index) {
        const QString spoken = spokenForm(box.itemText(index));
        if (spoken != box.itemText(index))
            box.setItemData(index, spoken, Qt::AccessibleTextRole);
    }
}

// A menu item to a reader: named by the spoken form of its caption, otherwise
// what Qt's own menu item tells.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SpokenMenuItem(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        return owner_ && owner_->window() ? owner_->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessible::Role role() const override
    {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return spokenForm(withoutMarkers(action_->text()));
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QRect place;
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            place = menu->actionGeometry(action_);
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            place = bar->actionGeometry(action_);
        return place.isValid() ? QRect(owner_->mapToGlobal(place.topLeft()), place.size()) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = !action_->isEnabled();
        state.invisible = !action_->isVisible() || !owner_->isVisible();
        state.offscreen = state.invisible;
        state.hasPopup = action_->menu() != nullptr;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        QAction* active = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(owner_))
            active = menu->activeAction();
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            active = bar->activeAction();
        state.focused = state.selected = active == action_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!action_->isEnabled() || action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override
    {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner_))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_))
                menu->setActiveAction(action_);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

QAccessibleInterface* spokenMenuItemFor(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    for (QObject* owner : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
            return new SpokenMenuItem(action, static_cast<QWidget*>(owner));
    }
    return nullptr;
}

} // namespace

QString spokenForm(const QString& written)
{
    QString spoken;
    spoken.reserve(written.size());
    qsizetype start = 0;
    while (start < written.size()) {
        if (!inWord(written.at(start))) {
            spoken.append(written.at(start++));
            continue;
        }
        qsizetype end = start;
        bool cyrillicWord = false;
        for (; end < written.size() && inWord(written.at(end)); ++end)
            cyrillicWord = cyrillicWord || written.at(end).script() == QChar::Script_Cyrillic;
        const qsizetype kept = isHardSign(written.at(end - 1)) ? end - 1 : end;
        for (qsizetype i = start; i < kept; ++i)
            spoken.append(spokenLetter(written.at(i), cyrillicWord));
        start = end;
    }
    return spoken;
}

void giveSpokenNames(QWidget& window)
{
    speakMenuItems();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        giveSpokenName(*widget);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            giveSpokenTabNames(*tabs);
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            giveSpokenItemNames(*box);
    }
}

void keepWrittenDescription(QWidget& control) { control.setProperty(writtenDescriptionProperty, true); }

void speakMenuItems() { useAccessibleFactory<spokenMenuItemFor>(); }

} // namespace toolkit
