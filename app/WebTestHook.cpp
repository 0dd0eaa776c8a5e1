// Built only into the test build of the web page (STARODAVKI_WEB_TEST_HOOK): the
// browser tests read what a control shows, and where on the page it shows, by
// its objectName, as the offscreen window tests do on the desktop; they then
// press keys and click as a user would. Only a control on the screen answers.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>

namespace {

QString shownText(const QWidget& widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* rich = qobject_cast<const QTextEdit*>(&widget))
        return rich->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        return plain->toPlainText();
    return widget.windowTitle();
}

// A window of that name on the screen (the program's windows are children of
// the main window, and would be found among its controls too).
const QWidget* shownWindow(const QString& name)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

// The text, or null where no control of that name is on the screen.
emscripten::val controlText(const std::string& objectName)
{
    const QString name = QString::fromStdString(objectName);
    if (const QWidget* window = shownWindow(name))
        return emscripten::val(shownText(*window).toStdString());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const QWidget* widget : window->findChildren<QWidget*>(name)) {
            if (widget->isVisible())
                return emscripten::val(shownText(*widget).toStdString());
        }
    }
    return emscripten::val::null();
}

emscripten::val rectangle(QRect rect)
{
    emscripten::val result = emscripten::val::object();
    result.set("x", rect.x());
    result.set("y", rect.y());
    result.set("width", rect.width());
    result.set("height", rect.height());
    return result;
}

// Where a shown control, a window's client area (and its frame), an item of an
// open menu or a menu's title in the menu bar is on the page, or null.
emscripten::val controlRect(const std::string& objectName)
{
    const QString name = QString::fromStdString(objectName);
    if (const QWidget* window = shownWindow(name)) {
        emscripten::val result = rectangle(window->geometry());
        result.set("frame", rectangle(window->frameGeometry()));
        return result;
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const QWidget* widget : window->findChildren<QWidget*>(name)) {
            if (widget->isVisible())
                return rectangle(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        }
        if (const auto* menu = qobject_cast<const QMenu*>(window)) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == name)
                    return rectangle(menu->actionGeometry(item).translated(menu->pos()));
            }
        }
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
            for (QAction* title : bar->actions()) {
                if (title->menu() && title->menu()->objectName() == name && bar->isVisible())
                    return rectangle(QRect(bar->mapToGlobal(bar->actionGeometry(title).topLeft()),
                                           bar->actionGeometry(title).size()));
            }
        }
    }
    return emscripten::val::null();
}

// Where the keyboard goes: the active window's name and its focused control's.
emscripten::val keyboardFocus()
{
    emscripten::val result = emscripten::val::object();
    const QWidget* window = QApplication::activeWindow();
    const QWidget* control = QApplication::focusWidget();
    result.set("window", window ? emscripten::val(window->objectName().toStdString()) : emscripten::val::null());
    result.set("control", control ? emscripten::val(control->objectName().toStdString()) : emscripten::val::null());
    return result;
}

// The page's own script knows nothing of it: the tests find it on the page.
const bool published = [] {
    EM_ASM({
        globalThis.starodavkiControlText = (name) => Module.starodavkiControlText(name);
        globalThis.starodavkiControlRect = (name) => Module.starodavkiControlRect(name);
        globalThis.starodavkiFocus = () => Module.starodavkiFocus();
    });
    return true;
}();

} // namespace

EMSCRIPTEN_BINDINGS(starodavki_web_test_hook)
{
    emscripten::function("starodavkiControlText", &controlText);
    emscripten::function("starodavkiControlRect", &controlRect);
    emscripten::function("starodavkiFocus", &keyboardFocus);
}
