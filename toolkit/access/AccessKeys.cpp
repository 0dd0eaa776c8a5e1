#include "toolkit/access/AccessKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace toolkit {

namespace {

QString escaped(const QString& caption)
{
    QString result = caption;
    return result.replace(u'&', QStringLiteral("&&"));
}

// With a screen reader, Qt holds each key press back until the reader has seen
// it, but matches Alt+letter at once: the menu that letter opens may then get
// the held-back Alt press, and Alt pressed in an open menu closes it. A new Alt
// press needs a release first, so a menu opened by its key passes over Alt
// presses until Alt comes up. Watches the menu bar and its menus.
class HeldAltFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<QMenuBar*>(watched)) {
            // The bar shows the key's menu while it handles the key.
            if (event->type() == QEvent::Shortcut) {
                openingByKey = true;
                QTimer::singleShot(0, this, [this] { openingByKey = false; });
            }
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            altStillDown = openingByKey;
            openingByKey = false;
            break;
        case QEvent::Hide:
            altStillDown = false;
            break;
        case QEvent::KeyRelease:
            if (isAlt(event))
                altStillDown = false;
            break;
        case QEvent::KeyPress:
            return altStillDown && isAlt(event);
        default:
            break;
        }
        return false;
    }

private:
    static bool isAlt(const QEvent* event) { return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Alt; }

    bool openingByKey = false;
    bool altStillDown = false;
};

// Siblings share one set of keys; each submenu starts its own.
void assignAmong(const QList<QAction*>& actions)
{
    QSet<QChar> taken;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // iconText() is the caption without markers, so a second pass starts afresh.
        const QString caption = action->iconText();
        action->setIconText(caption);
        action->setText(withAccessKey(caption, taken));
        if (QMenu* submenu = action->menu())
            assignAmong(submenu->actions());
    }
}

} // namespace

QString withAccessKey(const QString& caption, QSet<QChar>& taken)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar key = caption.at(i).toUpper();
        if (!key.isLetterOrNumber() || taken.contains(key))
            continue;
        taken.insert(key);
        return escaped(caption.left(i)) + u'&' + escaped(caption.mid(i));
    }
    return escaped(caption);
}

void assignAccessKeys(QMenuBar* menuBar)
{
    assignAmong(menuBar->actions());
    const QObjectList& children = menuBar->children();
    if (std::any_of(children.begin(), children.end(), [](QObject* child) { return dynamic_cast<HeldAltFilter*>(child); }))
        return;
    auto* filter = new HeldAltFilter(menuBar);
    menuBar->installEventFilter(filter);
    for (QAction* title : menuBar->actions()) {
        if (QMenu* menu = title->menu())
            menu->installEventFilter(filter);
    }
}

} // namespace toolkit
