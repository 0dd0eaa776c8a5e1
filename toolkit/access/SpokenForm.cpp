#include "toolkit/access/SpokenForm.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/access/QuietText.h"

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
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

// Letters, the accents a word may carry and the soft hyphens that may break it
// make up a word.
bool inWord(QChar c) { return c.isLetter() || c.isMark() || c == QChar(u'\u00AD'); }

bool isHardSign(QChar c) { return c == u'ъ' || c == u'Ъ'; }

// A letter in the case of the one it stands for.
QChar inCaseOf(QChar model, char16_t lower) { return model.isUpper() ? QChar(lower).toUpper() : QChar(lower); }

QChar spokenLetter(QChar c, bool cyrillicWord)
{
    switch (c.unicode()) {
    case u'ѣ':
    case u'Ѣ':
        return inCaseOf(c, u'е');
    case u'і':
    case u'ѵ':
    case u'ѷ':
    case u'І':
    case u'Ѵ':
    case u'Ѷ':
        return inCaseOf(c, u'и');
    case u'ѳ':
    case u'Ѳ':
        return inCaseOf(c, u'ф');
    // Our texts write і as the Latin i.
    case u'i':
    case u'I':
        return cyrillicWord ? inCaseOf(c, u'и') : c;
    default:
        return c;
    }
}

// A Roman numeral, as the texts may write it with Cyrillic І, Х, С or М
// ("Петръ І", "ХVIII"), in Latin letters; empty if the word is no numeral. A
// word of Cyrillic capitals alone is one only if it holds an І: "С", "СМ" are words.
QString latinNumeral(QStringView word)
{
    static const QString latin = QStringLiteral("IVXLCDM");
    static const QString cyrillic = QStringLiteral("ІХСМ");
    static const QString cyrillicAsLatin = QStringLiteral("IXCM");
    static const QRegularExpression numeral(
        QStringLiteral("^M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"));
    QString result;
    bool numeralLetter = false;
    for (QChar c : word) {
        if (latin.contains(c)) {
            numeralLetter = true;
            result.append(c);
        } else if (const qsizetype at = cyrillic.indexOf(c); at >= 0) {
            numeralLetter = numeralLetter || c == u'І';
            result.append(cyrillicAsLatin.at(at));
        } else {
            return {};
        }
    }
    return numeralLetter && numeral.match(result).hasMatch() ? result : QString();
}

QChar lower(QChar c) { return c.toLower(); }

// Whether the letters before a final -ія make it the plural ending of an
// adjective (русскія, большія, другія, древнія), today -ие, rather than a
// noun's -ия, which stays (линія, вычисленія, магія, энергія, монархія).
bool adjectiveStem(const QString& stem)
{
    static const QString sibilantsAndK = QStringLiteral("кжшчщ");
    static const QString vowels = QStringLiteral("аеёиоуыэюяь");
    static const QStringList nounStems{QStringLiteral("аг"), QStringLiteral("ег"), QStringLiteral("рг"),
                                       QStringLiteral("ьг"), QStringLiteral("лог"), QStringLiteral("ах"),
                                       QStringLiteral("ех"), QStringLiteral("рх")};
    if (stem.size() < 2)
        return false;
    const QChar last = stem.back();
    if (sibilantsAndK.contains(last))
        return true;
    if (last == u'г' || last == u'х')
        return std::none_of(nounStems.begin(), nounStems.end(), [&](const QString& noun) { return stem.endsWith(noun); });
    return last == u'н' && !vowels.contains(stem.at(stem.size() - 2));
}

// Today's endings for the old ones that move the stress, each a letter for a
// letter: -ыя -ые, adjectives' -ія -ие, -аго -ого, -яго -его, and ея её.
// `letters` are the places of the word's letters, past its accents and soft
// hyphens; `written` is the word as written, `spoken` as said so far.
void giveTodaysEnding(QString& spoken, const QList<qsizetype>& letters, QStringView written)
{
    const qsizetype count = letters.size();
    auto letter = [&](qsizetype fromEnd) { return lower(spoken.at(letters.at(count - fromEnd))); };
    auto replace = [&](qsizetype fromEnd, char16_t today) {
        QChar& old = spoken[letters.at(count - fromEnd)];
        old = inCaseOf(old, today);
    };
    if (count == 2 && letter(2) == u'е' && letter(1) == u'я') {
        replace(1, u'ё');
    } else if (count >= 4 && letter(1) == u'я' && letter(2) == u'ы') {
        replace(1, u'е');
    } else if (count >= 4 && letter(1) == u'я' && letter(2) == u'и'
               && lower(written.at(letters.at(count - 2))) != u'и') {
        QString stem;
        for (qsizetype i = 0; i < count - 2; ++i)
            stem.append(lower(spoken.at(letters.at(i))));
        if (adjectiveStem(stem))
            replace(1, u'е');
    } else if (count >= 6 && letter(1) == u'о' && letter(2) == u'г') {
        if (letter(3) == u'а')
            replace(3, u'о');
        else if (letter(3) == u'я')
            replace(3, u'е');
    }
}

// What stands for a word-final hard sign in a text read in step with the
// screen: a word joiner, which espeak-ng passes over keeping the word's
// stress, and which neither Orca nor speech-dispatcher names when a reader
// goes letter by letter (they say the soft hyphen and the zero-width space).
constexpr QChar silentLetter(u'\u2060');

enum class FinalHardSign { Dropped, Silent };

void silenceFinalHardSign(QString& word, qsizetype at, FinalHardSign finalHardSign)
{
    if (finalHardSign == FinalHardSign::Silent) {
        word[at] = silentLetter;
        return;
    }
    // The accents over the hard sign go with it.
    qsizetype end = at + 1;
    while (end < word.size() && word.at(end).isMark())
        ++end;
    word.remove(at, end - at);
}

void appendSpokenWord(QString& spoken, QStringView word, FinalHardSign finalHardSign)
{
    if (const QString numeral = latinNumeral(word); !numeral.isEmpty()) {
        spoken.append(numeral);
        return;
    }
    const bool cyrillicWord
        = std::any_of(word.begin(), word.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
    QString said;
    said.reserve(word.size());
    QList<qsizetype> letters;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word.at(i).isLetter())
            letters.append(i);
        said.append(spokenLetter(word.at(i), cyrillicWord));
    }
    if (cyrillicWord && letters.size() > 1) {
        giveTodaysEnding(said, letters, word);
        if (const qsizetype last = letters.back(); isHardSign(said.at(last)))
            silenceFinalHardSign(said, last, finalHardSign);
    }
    spoken.append(said);
}

QString spokenWith(const QString& written, FinalHardSign finalHardSign)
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
        while (end < written.size() && inWord(written.at(end)))
            ++end;
        appendSpokenWord(spoken, QStringView(written).sliced(start, end - start), finalHardSign);
        start = end;
    }
    return spoken;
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

QString spokenForm(const QString& written) { return spokenWith(written, FinalHardSign::Dropped); }

QString spokenText(const QString& written) { return spokenWith(written, FinalHardSign::Silent); }

void giveSpokenNames(QWidget& window)
{
    speakMenuItems();
    quietSelectionDroppedOnLeaving();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        giveSpokenName(*widget);
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            giveSpokenTabNames(*tabs);
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            giveSpokenItemNames(*box);
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            // Qt names a menu by its window title, which a drop-down menu has none of.
            menu->setAccessibleName(spokenForm(withoutMarkers(menu->title())));
    }
}

void keepWrittenDescription(QWidget& control) { control.setProperty(writtenDescriptionProperty, true); }

void speakMenuItems() { useAccessibleFactory<spokenMenuItemFor>(); }

} // namespace toolkit
