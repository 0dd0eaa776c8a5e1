// For a screen reader in the browser (heard: Orca in Chromium): Qt 6.4's web
// platform hands it nothing, so the page's live regions say what the desktop's
// readers hear, from the same accessibility events. Built for the web alone.
#include "toolkit/access/WebBridge.h"

#include "toolkit/access/SpokenForm.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>

#include <utility>

namespace toolkit {

namespace {

// The page's two live regions (app/web/starodavki.html): the focus interrupts
// what is being said, as a move of the focus does; a result waits its turn.
enum class Region { Focus, Result };

// Each text is a new line of its region, so that a repeated one is heard
// again; Orca passes over a text inserted just as the one before it, in any
// region, so a repeat ends in a no-break space where the one before did not.
// The lines of the last second stay, so that two said at once are both heard,
// and so does the newest, for whoever reads the page through.
EM_JS(void, sayInPage, (const char* regionId, const char16_t* text), {
    const region = document.getElementById(UTF8ToString(regionId));
    if (!region)
        return;
    const now = performance.now();
    for (const line of Array.from(region.children)) {
        if (now - Number(line.dataset.said) > 1000)
            line.remove();
    }
    const host = region.parentElement;
    let said = UTF16ToString(text);
    if (said === host.dataset.last)
        said += '\u00a0';
    host.dataset.last = said;
    const line = document.createElement('div');
    line.textContent = said;
    line.dataset.said = String(now);
    region.append(line);
});

EM_JS(void, clearInPage, (const char* regionId), {
    const region = document.getElementById(UTF8ToString(regionId));
    if (region)
        region.replaceChildren();
});

const char* regionId(Region region) { return region == Region::Focus ? "speech-focus" : "speech-result"; }

void say(Region region, const QString& text)
{
    sayInPage(regionId(region), reinterpret_cast<const char16_t*>(text.utf16()));
}

// A result gone with its window is no longer there to be read.
void clearResult() { clearInPage(regionId(Region::Result)); }

// The roles as Orca names them in Russian; a menu item Orca names alone.
QString roleWord(const QAccessibleInterface& control)
{
    switch (control.role()) {
    case QAccessible::PushButton:
        return QStringLiteral("нажимаемая кнопка");
    case QAccessible::EditableText:
        return QStringLiteral("текст");
    case QAccessible::ComboBox: {
        const auto* box = qobject_cast<const QComboBox*>(control.object());
        return box && box->isEditable() ? QStringLiteral("редактируемое поле со списком")
                                        : QStringLiteral("поле со списком");
    }
    case QAccessible::PageTab:
        return QStringLiteral("вкладка страницы");
    case QAccessible::RadioButton:
        return QStringLiteral("радио-кнопка");
    case QAccessible::CheckBox:
        return QStringLiteral("кнопка-флажок");
    case QAccessible::List:
        return QStringLiteral("список");
    case QAccessible::ListItem:
        return QStringLiteral("элемент списка");
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return QStringLiteral("диалог");
    case QAccessible::Window:
        return QStringLiteral("рамка");
    default:
        return {};
    }
}

QString choiceWord(const QAccessibleInterface& control)
{
    const bool checked = control.state().checked;
    switch (control.role()) {
    case QAccessible::RadioButton:
        return checked ? QStringLiteral("выбрано") : QStringLiteral("не выбрано");
    case QAccessible::CheckBox:
        return checked ? QStringLiteral("отмечено") : QStringLiteral("не отмечено");
    default:
        return {};
    }
}

// A box's one line, in the spoken form; a page of text is read there, not here.
QString shownValue(const QAccessibleInterface& control)
{
    const QAccessible::Role role = control.role();
    if ((role != QAccessible::EditableText && role != QAccessible::ComboBox) || control.state().multiLine)
        return {};
    return spokenForm(control.text(QAccessible::Value));
}

QString joined(QStringList parts, const QString& separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

// Parts said one after another, each ending as a sentence does.
QString sentences(const QStringList& parts)
{
    QString said;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!said.isEmpty()) {
            const bool ended = said.endsWith(u'.') || said.endsWith(u'!') || said.endsWith(u'?');
            said += ended ? QStringLiteral(" ") : QStringLiteral(". ");
        }
        said += part;
    }
    return said;
}

// A tab's place in its row, "1 из 2", which a desktop reader counts itself from
// the tree; a row of one tab has none.
QString place(const QAccessibleInterface& control)
{
    QAccessibleInterface* row = control.role() == QAccessible::PageTab ? control.parent() : nullptr;
    if (!row || row->childCount() < 2)
        return {};
    return QStringLiteral("%1 из %2").arg(row->indexOfChild(&control) + 1).arg(row->childCount());
}

// "Количество, текст, 2,5"; "Небольшие пядевые меры, 1 из 2, вкладка страницы".
QString described(const QAccessibleInterface& control)
{
    const QString name = control.text(QAccessible::Name);
    const QString value = shownValue(control);
    return joined({name, place(control), roleWord(control), value == name ? QString() : value,
                   choiceWord(control)},
                  QStringLiteral(", "));
}

// What a message box says, apart from its title and buttons.
QString shownTexts(QAccessibleInterface& box)
{
    QStringList texts;
    for (int index = 0; index < box.childCount(); ++index) {
        QAccessibleInterface* child = box.child(index);
        if (child && child->role() == QAccessible::StaticText && !child->state().invisible)
            texts << child->text(QAccessible::Name);
    }
    return joined(texts, QStringLiteral(" "));
}

// What holds the focus within a control that has parts: a tab bar's tab.
QAccessibleInterface& innermost(QAccessibleInterface& control)
{
    QAccessibleInterface* inner = &control;
    for (int depth = 0; depth < 8; ++depth) {
        QAccessibleInterface* part = inner->focusChild();
        if (!part || part == inner)
            break;
        inner = part;
    }
    return *inner;
}

// Named windows and groups are said as the focus enters them, as Orca does;
// Orca takes a radio button's group from the container it lies in.
bool saysItsName(const QAccessibleInterface& around, const QAccessibleInterface& control)
{
    switch (around.role()) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
    case QAccessible::Grouping:
        break;
    case QAccessible::Client:
        if (control.role() != QAccessible::RadioButton || control.parent() != &around)
            return false;
        break;
    default:
        return false;
    }
    return !around.text(QAccessible::Name).isEmpty();
}

// Those around a control, outermost first.
QList<QAccessibleInterface*> surroundings(QAccessibleInterface& control)
{
    QList<QAccessibleInterface*> found;
    for (QAccessibleInterface* around = control.parent(); around; around = around->parent()) {
        if (saysItsName(*around, control))
            found.prepend(around);
    }
    return found;
}

class Mirror {
public:
    void focused(QAccessibleInterface& event)
    {
        QAccessibleInterface& control = innermost(event);
        QStringList said;
        QList<QPointer<QObject>> entered;
        for (QAccessibleInterface* around : surroundings(control)) {
            QObject* object = around->object();
            entered << object;
            if (around_.contains(object))
                continue;
            said << joined({around->text(QAccessible::Name), roleWord(*around)}, QStringLiteral(", "));
            if (object == alerting_)
                said << takeAlert();
        }
        around_ = entered;
        // Qt tells a tab bar's focus, then its tab's.
        const QString description = described(control);
        if (said.isEmpty() && &control == focus_ && description == description_)
            return;
        focus_ = &control;
        description_ = description;
        said << description;
        say(Region::Focus, sentences(said));
    }

    // Space on a radio button chooses it where the focus already is.
    void changed(QAccessibleInterface& control, const QAccessible::State& changes)
    {
        if (&control == focus_ && changes.checked && !choiceWord(control).isEmpty())
            say(Region::Focus, choiceWord(control));
    }

    // A message box's text is said with its title as the focus enters it, or
    // alone if the focus is there already or does not come.
    void alerted(QAccessibleInterface& box)
    {
        alerting_ = box.object();
        alert_ = shownTexts(box);
        if (around_.contains(alerting_)) {
            say(Region::Focus, takeAlert());
            return;
        }
        QTimer::singleShot(300, [this] {
            if (alerting_)
                say(Region::Focus, takeAlert());
        });
    }

private:
    QString takeAlert()
    {
        alerting_ = nullptr;
        return std::exchange(alert_, {});
    }

    QList<QPointer<QObject>> around_;
    // Only compared: it may be gone.
    const QAccessibleInterface* focus_ = nullptr;
    QString description_;
    QPointer<QObject> alerting_;
    QString alert_;
};

Mirror& mirror()
{
    static Mirror instance;
    return instance;
}

// A handler installed before, such as the quieting of text events, still gets every event.
QAccessible::UpdateHandler& passedOn()
{
    static QAccessible::UpdateHandler handler = nullptr;
    return handler;
}

void mirrorEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* subject = event->accessibleInterface();
    if (!subject)
        return;
    switch (event->type()) {
    case QAccessible::Focus:
        // A window that hides hands its focus on within itself first.
        if (!subject->state().invisible)
            mirror().focused(*subject);
        break;
    case QAccessible::StateChanged:
        mirror().changed(*subject, static_cast<QAccessibleStateChangeEvent*>(event)->changedStates());
        break;
    case QAccessible::Alert:
        mirror().alerted(*subject);
        break;
    // What toolkit::announce() shows to the desktop's readers.
    case QAccessible::ObjectShow:
        if (subject->role() == QAccessible::Notification)
            say(Region::Result, subject->text(QAccessible::Name));
        break;
    case QAccessible::ObjectHide:
        if (subject->role() == QAccessible::Notification)
            clearResult();
        break;
    default:
        break;
    }
}

void mirrorAndPassOn(QAccessibleEvent* event)
{
    mirrorEvent(event);
    if (QAccessible::UpdateHandler next = passedOn())
        next(event);
}

} // namespace

void speakThroughThePage()
{
    passedOn() = QAccessible::installUpdateHandler(&mirrorAndPassOn);
    // Qt sends accessibility events only once the platform says a reader
    // listens, which the web platform never does.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    if (QWidget* focus = QApplication::focusWidget()) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace toolkit
