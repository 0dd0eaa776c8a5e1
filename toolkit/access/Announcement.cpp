/*
 * Each top-level window gets at most one tiny child widget that holds its latest announcement.
 * announce() finds or creates it, say() swaps the text and shows it, and the accessible interface
 * gives that text as its name. A UIA notification goes out beside it.
 */
#include "toolkit/access/Announcement.h"

#include "toolkit/access/AccessibleFactory.h"
#include "toolkit/access/SpokenForm.h"
#include "toolkit/access/UiaNotification.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace toolkit {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget& window);
    const QString& text() const { return text_; }
    void say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text_;
};

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Announcer*>(widget())->text() : QString();
    }

    // Readers find it under the application, though the widget's own parent is the window.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

} // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    useAccessibleInterface<Announcer, AccessibleAnnouncer>();
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    // Hidden explicitly, or Qt would show this child along with its window.
    hide();
    window.installEventFilter(this);
}

// Gone with its window: shown again with it, an old result would be told anew.
bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Hide)
        say({});
    return QWidget::eventFilter(watched, event);
}

void Announcer::say(const QString& text)
{
    // show() does nothing on a visible widget, so a second text in a row needs this hide to appear
    // anew.
    hide();
    text_ = text;
    if (!text.isEmpty())
        show();
}

void announce(QWidget& window, const QString& text)
{
    QWidget& top = *window.window();
    // A deeper search could return the announcer of a dialog parented to this window.
    auto* announcer = top.findChild<Announcer*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(top);
    announcer->say(spokenForm(text));
    raiseUiaNotification(top, spokenForm(text));
}

} // namespace toolkit

#include "Announcement.moc"
